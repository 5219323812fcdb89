#include "CDialog.h"
#include "CWinApp.h"
#include "DialogResource.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {
// The dialog procedure that the dialog manager (DefDlgProc, the procedure under our own) calls.
// Our windows handle their messages in AfxWndProc before it, so it only answers what reaches
// the default handling: WM_INITDIALOG of a window that does not handle it (TRUE, the default
// focus), nothing else.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}
}

BOOL CWnd::CreateDlg(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    DWORD dwSize;
    const DLGTEMPLATE* pTemplate =
        (const DLGTEMPLATE*)AfxLockDialogResource(lpszTemplateName, (LPCWSTR)RT_DIALOG, &dwSize);
    if (pTemplate == NULL) {
        TRACE("Error: dialog template %u not found.\n", (unsigned)(ULONG_PTR)lpszTemplateName);
        return FALSE;
    }
    // The window is tied to this object before its first message (WM_NCCREATE); the dialog
    // manager then creates the controls, sends WM_SETFONT and WM_INITDIALOG through our maps.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(AfxGetResourceHandle(), pTemplate,
                                             pParentWnd != NULL ? pParentWnd->m_hWnd : NULL,
                                             AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (hWnd == NULL) {
        // A control whose class does not exist makes the system give up on the whole dialog.
        TRACE("Error: dialog template %u could not be created.\n",
              (unsigned)(ULONG_PTR)lpszTemplateName);
        return FALSE;
    }
    return m_hWnd == hWnd;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd), m_nModalResult(-1),
      m_bModalEnded(FALSE)
{
}

CDialog::~CDialog() {}

HWND CDialog::FindOwner() const
{
    // A parent object without a window counts as none.
    HWND hWnd = m_pParentWnd != NULL ? m_pParentWnd->m_hWnd : NULL;
    BOOL bParentGiven = hWnd != NULL;
    if (!bParentGiven) {
        CWnd* pMainWnd = AfxGetMainWnd();
        hWnd = pMainWnd != NULL ? pMainWnd->m_hWnd : NULL;
    }
    // A popup cannot be owned by a child window: its top-level window owns it instead.
    while (hWnd != NULL && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    if (!bParentGiven && hWnd != NULL)
        hWnd = ::GetLastActivePopup(hWnd);
    return hWnd;
}

int CDialog::DoModal()
{
    HWND hWndOwner = FindOwner();
    m_nModalResult = -1;
    m_bModalEnded = FALSE;

    // The owner takes no input while the dialog runs; it is disabled before the dialog exists,
    // so that the dialog's activation does not pass through it.
    BOOL bEnableOwner = FALSE;
    if (hWndOwner != NULL && ::IsWindowEnabled(hWndOwner)) {
        ::EnableWindow(hWndOwner, FALSE);
        bEnableOwner = TRUE;
    }

    if (CreateDlg(MAKEINTRESOURCE(m_nIDTemplate),
                  hWndOwner != NULL ? CWnd::FromHandle(hWndOwner) : NULL)) {
        // OnInitDialog may already have ended it.
        if (!m_bModalEnded) {
            ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
            MSG msg;
            while (!m_bModalEnded && m_hWnd != NULL) {
                if (!::GetMessageW(&msg, NULL, 0, 0)) {
                    // Someone ended the program's loop: leave that to the caller's loop.
                    ::PostQuitMessage((int)msg.wParam);
                    m_nModalResult = -1;
                    break;
                }
                // Only input for the dialog and its controls is pre-translated, and the walk
                // stops at the dialog: the main frame's accelerators do not act under a modal
                // dialog.
                BOOL bDone = FALSE;
                if (m_hWnd != NULL && (msg.hwnd == m_hWnd || ::IsChild(m_hWnd, msg.hwnd)))
                    bDone = WalkPreTranslateTree(m_hWnd, &msg);
                if (!bDone) {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageW(&msg);
                }
            }
        }
    }

    // The owner takes over again before the dialog goes, so that the activation returns to
    // it rather than to some other program's window.
    BOOL bWasActive = m_hWnd != NULL && ::GetActiveWindow() == m_hWnd;
    if (bEnableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    if (bWasActive && hWndOwner != NULL)
        ::SetActiveWindow(hWndOwner);
    if (m_hWnd != NULL)
        DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bModalEnded = TRUE;
    // Wakes the loop if it is waiting for a message.
    if (m_hWnd != NULL)
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog()
{
    if (!ExecuteDlgInit(MAKEINTRESOURCE(m_nIDTemplate))) {
        TRACE("Error: the initial data of dialog %u failed; the dialog ends.\n", m_nIDTemplate);
        EndDialog(-1);
        return FALSE;
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl != NULL)
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->m_hWnd, TRUE);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == NULL || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}
