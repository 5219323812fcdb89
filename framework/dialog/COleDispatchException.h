// A call into a control's IDispatch that the control refused with exception details
// (DISP_E_EXCEPTION and an EXCEPINFO): thrown by CWnd::InvokeHelper, so that the rest of the
// caller's handler does not run; the framework's dispatcher reports it in a message box whose
// text is the control's own description.
#pragma once
#include "CException.h"
#include "CString.h"
#include <ole2.h>

class COleDispatchException : public CException {
    DECLARE_DYNAMIC(COleDispatchException)
public:
    // lpszDescription: narrow text (code page 949); wCode: the control's error number, if any.
    COleDispatchException(LPCSTR lpszDescription, UINT nHelpID, WORD wCode);
    // Takes over an EXCEPINFO that a control filled in (the deferred part filled in first) and
    // frees its texts.
    static COleDispatchException* PASCAL FromExcepInfo(EXCEPINFO* pInfo);

    // The control's description; when it gave none, the system's text for its code.
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;

    WORD m_wCode;               // 0 when m_scError says what failed
    SCODE m_scError;            // the control's failure code (from m_wCode when it gave none)
    CString m_strDescription;
    CString m_strSource;
    CString m_strHelpFile;
    DWORD m_dwHelpContext;
};

void AFXAPI AfxThrowOleDispatchException(WORD wCode, LPCSTR lpszDescription, UINT nHelpID = 0);
