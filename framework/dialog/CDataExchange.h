// Dialog data exchange: DoDataExchange moves values between a dialog's (or a form's) members
// and its controls, in the direction that CWnd::UpdateData gives. Each DDX_ function names one
// control; a value that cannot be taken from it makes the exchange fail there: the user is
// told, the focus goes to that control, and the members after it keep what they had.
#pragma once
#include "CWnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;   // TRUE: controls to members (and validation); FALSE: members to controls
    CWnd* m_pDlgWnd;           // the dialog or form whose controls are exchanged

    // The control with id nIDC, remembered as the one to return to when the exchange fails.
    // A missing control is a program error: it is traced and the exchange fails.
    HWND PrepareCtrl(int nIDC);
    // The same for an edit control, whose text is selected when the exchange fails.
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange: gives the focus to the last prepared control (selecting an edit
    // control's text) and throws CUserException, which UpdateData catches. Whoever calls it
    // has told the user what is wrong.
    [[noreturn]] void Fail();

    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;
};

// Signed 32-bit integer as decimal text. Saving accepts blanks around an optional sign and at
// least one decimal digit, in the range of int; anything else gets the framework's message
// box ("정수를 입력하십시오.") and fails the exchange.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// The position of the checked button among the radio buttons of the group that begins at nIDC
// (the control with WS_GROUP, up to the next control with WS_GROUP; controls of other kinds in
// the group are not counted), -1 when none is checked. Loading checks the button at that
// position and clears the others.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Ties the control to rControl (subclassing it) the first time, so that its messages go
// through the member's message map; later exchanges leave it as it is.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
