#include "CMiniDockFrameWnd.h"
#include "CControlBar.h"
#include "CDockBar.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CMiniDockFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
    ON_MESSAGE(WM_SIZING, OnSizing)
END_MESSAGE_MAP()

namespace {
const DWORD MINIFRAME_EX_STYLE = WS_EX_TOOLWINDOW;

DWORD MiniFrameStyle(const CControlBar* pBar)
{
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (pBar->GetBarStyle() & CBRS_SIZE_DYNAMIC)
        dwStyle |= WS_THICKFRAME;
    return dwStyle;
}

BOOL CALLBACK CollectFloatingFrame(HWND hWnd, LPARAM lParam)
{
    auto* pFound = (std::pair<HWND, std::vector<CMiniDockFrameWnd*>*>*)lParam;
    if (::GetWindow(hWnd, GW_OWNER) != pFound->first)
        return TRUE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pFound->second->push_back((CMiniDockFrameWnd*)pWnd);
    return TRUE;
}
}

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_pBar(NULL), m_pDockSite(NULL) {}

CSize PASCAL CMiniDockFrameWnd::CalcWindowSize(const CControlBar* pBar, CSize sizeBar)
{
    RECT rect = { 0, 0, sizeBar.cx, sizeBar.cy };
    ::AdjustWindowRectEx(&rect, MiniFrameStyle(pBar), FALSE, MINIFRAME_EX_STYLE);
    return CSize(rect.right - rect.left, rect.bottom - rect.top);
}

std::vector<CMiniDockFrameWnd*> PASCAL CMiniDockFrameWnd::GetFloatingFrames(const CWnd* pDockSite)
{
    std::vector<CMiniDockFrameWnd*> frames;
    if (pDockSite == NULL || pDockSite->m_hWnd == NULL)
        return frames;
    std::pair<HWND, std::vector<CMiniDockFrameWnd*>*> found(pDockSite->m_hWnd, &frames);
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectFloatingFrame, (LPARAM)&found);
    return frames;
}

BOOL CMiniDockFrameWnd::Create(CFrameWnd* pDockSite, CControlBar* pBar, CPoint ptTopLeft)
{
    m_pDockSite = pDockSite;
    m_pBar = pBar;
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                           (HBRUSH)(COLOR_BTNFACE + 1));
    CString title;
    pBar->GetWindowText(title);
    CSize sizeBar = pBar->CalcDynamicLayout(-1, FALSE, TRUE);
    CSize size = CalcWindowSize(pBar, sizeBar);
    // Owned by the frame: it stays above it, and goes when the frame goes.
    if (!CreateEx(MINIFRAME_EX_STYLE, lpszClass, title, MiniFrameStyle(pBar), ptTopLeft.x,
                  ptTopLeft.y, size.cx, size.cy, pDockSite->m_hWnd, NULL))
        return FALSE;
    ::SetParent(pBar->m_hWnd, m_hWnd);
    ::SetWindowPos(pBar->m_hWnd, NULL, 0, 0, sizeBar.cx, sizeBar.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (pBar->GetStyle() & WS_VISIBLE)
        ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CMiniDockFrameWnd::KeepAboveDockSite()
{
    if (m_hWnd == NULL || m_pDockSite == NULL || m_pDockSite->m_hWnd == NULL)
        return;
    HWND hWndSite = m_pDockSite->m_hWnd;
    for (HWND hWnd = ::GetWindow(hWndSite, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
        if (hWnd == m_hWnd)
            return;
    }
    // Right above the frame: after whatever lies above it, or at the top.
    HWND hWndAbove = ::GetWindow(hWndSite, GW_HWNDPREV);
    ::SetWindowPos(m_hWnd, hWndAbove != NULL ? hWndAbove : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CMiniDockFrameWnd::PostNcDestroy()
{
    if (m_pBar != NULL && m_pBar->m_pMiniFrame == this)
        m_pBar->m_pMiniFrame = NULL;
    delete this;
}

void CMiniDockFrameWnd::FitToBar(CSize sizeBar)
{
    CSize size = CalcWindowSize(m_pBar, sizeBar);
    SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniDockFrameWnd::OnSize(UINT, int cx, int cy)
{
    if (m_pBar != NULL && m_pBar->m_hWnd != NULL && ::GetParent(m_pBar->m_hWnd) == m_hWnd)
        ::SetWindowPos(m_pBar->m_hWnd, NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniDockFrameWnd::OnClose()
{
    // The close box hides the bar; the frame's View command shows it here again.
    if (m_pDockSite != NULL && m_pBar != NULL)
        m_pDockSite->ShowControlBar(m_pBar, FALSE, FALSE);
}

int CMiniDockFrameWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

LRESULT CMiniDockFrameWnd::OnNcLButtonDown(WPARAM wParam, LPARAM lParam)
{
    if (wParam != HTCAPTION || m_pBar == NULL)
        return Default();
    // Our own drag instead of the system's move: the bar may land on a side of the frame, and
    // then this window is destroyed before the call returns.
    m_pBar->TrackDrag(CPoint(lParam));
    return 0;
}

LRESULT CMiniDockFrameWnd::OnNcLButtonDblClk(WPARAM wParam, LPARAM)
{
    if (wParam != HTCAPTION || m_pBar == NULL || m_pDockSite == NULL)
        return Default();
    // A double click on the caption docks the bar back on the side it came from.
    CControlBar* pBar = m_pBar;
    if (pBar->m_dwDockStyle != 0) {
        UINT nID = pBar->m_pDockBarLast != NULL ? (UINT)pBar->m_pDockBarLast->GetDlgCtrlID() : 0;
        m_pDockSite->DockControlBar(pBar, nID);
    }
    return 0;
}

LRESULT CMiniDockFrameWnd::OnSizing(WPARAM wParam, LPARAM lParam)
{
    if (m_pBar == NULL || !(m_pBar->GetBarStyle() & CBRS_SIZE_DYNAMIC))
        return Default();
    // The bar is rearranged in as many rows as the new width (or height) asks for, and the
    // window snaps to that shape, anchored on the side opposite the dragged edge.
    RECT* pRect = (RECT*)lParam;
    CSize frame = CalcWindowSize(m_pBar, CSize(0, 0));
    BOOL bByHeight = wParam == WMSZ_TOP || wParam == WMSZ_BOTTOM;
    int nLength = bByHeight ? (pRect->bottom - pRect->top) - frame.cy
                            : (pRect->right - pRect->left) - frame.cx;
    CSize size = CalcWindowSize(m_pBar, m_pBar->CalcDynamicLayout(nLength, bByHeight, TRUE));
    if (wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT)
        pRect->left = pRect->right - size.cx;
    else
        pRect->right = pRect->left + size.cx;
    if (wParam == WMSZ_TOP || wParam == WMSZ_TOPLEFT || wParam == WMSZ_TOPRIGHT)
        pRect->top = pRect->bottom - size.cy;
    else
        pRect->bottom = pRect->top + size.cy;
    return TRUE;
}
