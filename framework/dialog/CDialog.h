// A modal dialog made from a dialog template in the program's resources. DoModal runs it with a
// message loop of its own while its owner is disabled; the data exchange (DoDataExchange) moves
// the members into the controls as it opens and back when the user confirms with OK.
#pragma once
#include "CWnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    // nIDTemplate: the template's resource id (RT_DIALOG). pParentWnd: the owner while it runs;
    // NULL makes the main window (or the popup it shows now) the owner.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // Creates the dialog, runs it until EndDialog and destroys it. IDOK or IDCANCEL as the
    // dialog ended (or what EndDialog was given); -1 when the template cannot be found or
    // created, when OnInitDialog ended it with -1, or when the loop was ended from outside
    // (WM_QUIT, which is posted again for the caller's loop).
    virtual int DoModal();
    // Ends the modal loop with nResult; the window goes when DoModal returns.
    void EndDialog(int nResult);

    // WM_INITDIALOG: carries out the template's initial data (ExecuteDlgInit) and moves the
    // members into the controls (UpdateData(FALSE)). TRUE gives the focus to the first control
    // with WS_TABSTOP. A template whose initial data is malformed ends the dialog with -1.
    virtual BOOL OnInitDialog();
    // OK (the button, Enter): moves the controls into the members; only when that succeeds
    // does the dialog end with IDOK. A failed exchange has told the user and kept the dialog.
    virtual void OnOK();
    // Cancel (the button, Escape, the close box): ends with IDCANCEL; the members stay as they were.
    virtual void OnCancel();

    // Moves the focus as Tab and Shift+Tab do, or to the given control (selecting an edit
    // control's text); the default button follows as the dialog manager keeps it.
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);

    // Keyboard input for the dialog and its controls goes through IsDialogMessage: Tab and the
    // arrow keys move the focus, Enter and Escape press OK and Cancel, Alt with a mnemonic
    // picks its control.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The window that owns the dialog while it runs: the parent given (its top-level window
    // when it is a child), else the main window's last active popup, so that a dialog opened
    // from inside another one stays above it. NULL when there is neither.
    HWND FindOwner() const;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    int m_nModalResult;
    BOOL m_bModalEnded;
};
