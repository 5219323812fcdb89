/*
 * Runs the message loop that drives the user interface. Run alternates between idle work and
 * PumpMessage, which fetches a message into m_msgCur, offers it to PreTranslateMessage and
 * dispatches it if it was not taken. m_msgCur is shared: IsIdleMessage judges it afterwards, and
 * ExitInstance takes the exit code from it once WM_QUIT has arrived.
 */
#include "CWinThread.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "CMenu.h"
#include "CDC.h"
#include "CGdiObject.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

void CWnd_DeleteTempMap();

// Temporary objects handed out by FromHandle end here, so a pointer to one must not be kept beyond
// the current message.
void AFXAPI AfxDeleteTempMaps()
{
    CWnd_DeleteTempMap();
    CMenu::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
}

CWinThread::CWinThread() : m_pMainWnd(NULL), m_msgCur() {}
CWinThread::~CWinThread() {}

CWinThread* AFXAPI AfxGetThread() { return AfxGetApp(); }

BOOL CWinThread::InitInstance() { return FALSE; }
CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }

int CWinThread::ExitInstance()
{
    return (int)m_msgCur.wParam;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    HWND hWndStop = m_pMainWnd != NULL ? m_pMainWnd->m_hWnd : NULL;
    if (CWnd::WalkPreTranslateTree(hWndStop, pMsg))
        return TRUE;
    // A message for a window outside the main window's tree (a floating bar, a popup) still
    // gets the main window's accelerators.
    if (m_pMainWnd != NULL && pMsg->hwnd != NULL && !::IsChild(hWndStop, pMsg->hwnd) &&
        pMsg->hwnd != hWndStop && ::GetAncestor(pMsg->hwnd, GA_ROOTOWNER) == hWndStop)
        return m_pMainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessageW(&m_msgCur, NULL, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageW(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    // Frequent messages that change nothing a control bar shows do not restart idle work.
    return pMsg->message != WM_TIMER && pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

// Call 0 refreshes the bars and asks for another round; call 1 drops the temporary objects and
// returns FALSE, which ends idle work.
BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        // Control bars refresh the enabled state of their items.
        if (m_pMainWnd != NULL && m_pMainWnd->m_hWnd != NULL && m_pMainWnd->IsWindowVisible()) {
            AfxCallWndProc(m_pMainWnd, m_pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        return TRUE;
    }
    AfxDeleteTempMaps();
    return FALSE;
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        MSG msg;
        while (bIdle && !::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            // Once idle work has ended, a timer message leaves bIdle FALSE and the loop waits
            // again at once. A key press sets the count back to 0, so both idle steps run again.
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
}
