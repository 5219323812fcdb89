/*
 * Scrolls a view whose content may exceed its window. The position is stored in the window's
 * scroll bars alone: scroll messages pass through OnScroll to ScrollToPosition, which moves the
 * bars and then shifts the pixels by the distance the bars really went. UpdateBars recalculates
 * ranges and visibility whenever the content or window size changes. OnPrepareDC applies the same
 * position to drawing, so painted and shifted content line up.
 */
#include "CScrollView.h"
#include "CFrameWnd.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = { 0, 0 };

CScrollView::CScrollView()
    : m_nMapMode(MM_TEXT), m_totalLog(0, 0), m_pageDev(0, 0), m_lineDev(0, 0),
      m_bInsideUpdate(FALSE)
{
}

CScrollView::~CScrollView() {}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage,
                                 const SIZE& sizeLine)
{
    // Positions are used directly as pixels by ScrollWindowEx and the viewport origin, which holds
    // only for MM_TEXT.
    ASSERT(nMapMode == MM_TEXT);
    ASSERT(sizeTotal.cx >= 0 && sizeTotal.cy >= 0);
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_pageDev = sizePage;
    // The defaults chain: a width of 1200 gives a page of 120 and then a line of 12. The page must
    // therefore be settled before the line.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalLog.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalLog.cy / 10;
    m_lineDev = sizeLine;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd != NULL)
        UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT));
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CPoint old = GetScrollPosition();
    ::SetScrollPos(m_hWnd, SB_HORZ, pt.x, TRUE);
    ::SetScrollPos(m_hWnd, SB_VERT, pt.y, TRUE);
    CPoint now = GetScrollPosition();   // the bars keep it within their range
    // The distance comes from the positions read back, not from pt. If the bar stands at 90 and
    // can reach 100, a request for 150 scrolls by 10, not 60.
    ScrollBy(now.x - old.x, now.y - old.y);
}

void CScrollView::ScrollBy(int dx, int dy)
{
    // Child windows (a form's controls) move with the content.
    if (dx != 0 || dy != 0)
        ::ScrollWindowEx(m_hWnd, -dx, -dy, NULL, NULL, NULL, NULL,
                         SW_INVALIDATE | SW_ERASE | SW_SCROLLCHILDREN);
}

CSize CScrollView::GetClientSizeWithoutBars() const
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    CSize size(rc.right, rc.bottom);
    // The window style tells which bars are showing now; their thickness is added back so the
    // result doesn't depend on the current bars.
    DWORD dwStyle = (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
    if (dwStyle & WS_VSCROLL)
        size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
    if (dwStyle & WS_HSCROLL)
        size.cy += ::GetSystemMetrics(SM_CYHSCROLL);
    return size;
}

void CScrollView::UpdateBars()
{
    if (m_bInsideUpdate || m_hWnd == NULL)
        return;
    m_bInsideUpdate = TRUE;   // showing a bar resizes the client area, which comes back here
    CSize client = GetClientSizeWithoutBars();
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    // A bar in one direction takes room from the other, which may then need its bar too.
    BOOL bHorz = client.cx < m_totalLog.cx;
    BOOL bVert = client.cy < m_totalLog.cy;
    // With 17-pixel bars, a 300 x 200 client and 290 x 400 content, only the vertical bar is
    // needed at first. It leaves 283 pixels of width, less than 290, so the horizontal bar
    // follows.
    if (bHorz && !bVert)
        bVert = client.cy - cyBar < m_totalLog.cy;
    if (bVert && !bHorz)
        bHorz = client.cx - cxBar < m_totalLog.cx;
    CSize view(client.cx - (bVert ? cxBar : 0), client.cy - (bHorz ? cyBar : 0));

    CPoint old = GetScrollPosition();
    SCROLLINFO si = { sizeof si, SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0 };
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range is inclusive, hence the - 1. For a height of 400 and a view of 183, nMax is 399
    // and the last reachable position is 399 - 182 = 217, which is 400 - 183. A direction without
    // a bar goes back to position 0.
    si.nMax = bHorz ? m_totalLog.cx - 1 : 0;
    si.nPage = bHorz ? (UINT)view.cx : 0;
    si.nPos = bHorz ? old.x : 0;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
    si.nMax = bVert ? m_totalLog.cy - 1 : 0;
    si.nPage = bVert ? (UINT)view.cy : 0;
    si.nPos = bVert ? old.y : 0;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    ::ShowScrollBar(m_hWnd, SB_HORZ, bHorz);
    ::ShowScrollBar(m_hWnd, SB_VERT, bVert);
    CPoint now = GetScrollPosition();   // clamped to the new ranges
    m_bInsideUpdate = FALSE;
    // If the window grew, the old position may now be out of range; the content has to follow the
    // bars back.
    ScrollBy(now.x - old.x, now.y - old.y);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CWnd* pScrollBar)
{
    if (pScrollBar != NULL)   // a scroll-bar control of a form, not ours
        CView::OnHScroll(nSBCode, 0, pScrollBar);
    else
        OnScroll(SB_HORZ, nSBCode);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT, CWnd* pScrollBar)
{
    if (pScrollBar != NULL)
        CView::OnVScroll(nSBCode, 0, pScrollBar);
    else
        OnScroll(SB_VERT, nSBCode);
}

void CScrollView::OnScroll(int nBar, UINT nSBCode)
{
    SCROLLINFO si = { sizeof si, SIF_ALL, 0, 0, 0, 0, 0 };
    if (!::GetScrollInfo(m_hWnd, nBar, &si))
        return;
    const int nLine = nBar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    int nPos = si.nPos;
    switch (nSBCode) {
    case SB_TOP: nPos = si.nMin; break;
    // nMax lies past the last reachable position, and the line and page steps can also leave the
    // range; ScrollToPosition brings them back through the bars.
    case SB_BOTTOM: nPos = si.nMax; break;
    // The line size can be 0 for tiny content, so an arrow click moves at least one pixel.
    case SB_LINEUP: nPos -= nLine > 0 ? nLine : 1; break;
    case SB_LINEDOWN: nPos += nLine > 0 ? nLine : 1; break;
    case SB_PAGEUP: nPos -= (int)si.nPage; break;
    case SB_PAGEDOWN: nPos += (int)si.nPage; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nPos = si.nTrackPos; break;   // 32 bits, unlike the message's
    default: return;
    }
    // Both coordinates are read so that the other direction keeps its position.
    CPoint pt = GetScrollPosition();
    (nBar == SB_HORZ ? pt.x : pt.y) = nPos;
    ScrollToPosition(pt);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    pDC->SetMapMode(m_nMapMode);
    if (!pDC->IsPrinting()) {
        CPoint pt = GetScrollPosition();
        // At scroll position 40, content at x = 100 appears at x = 60 in the window.
        pDC->SetViewportOrg(-pt.x, -pt.y);
    }
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL || m_hWnd == NULL)
        return;
    CSize area = GetClientSizeWithoutBars();
    // SetScrollSizes has to come first: the content size starts at 0 x 0, and the frame would
    // shrink by the view's whole area. With bShrinkOnly, an area of 500 x 300 and content of 400 x
    // 600 give 400 x 300, so the frame loses 100 pixels of width and keeps its height.
    CSize wanted = m_totalLog;
    if (bShrinkOnly) {
        if (area.cx < wanted.cx)
            wanted.cx = area.cx;
        if (area.cy < wanted.cy)
            wanted.cy = area.cy;
    }
    // The frame grows or shrinks by what the view's area is to change.
    RECT rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    int cx = rcFrame.right - rcFrame.left + wanted.cx - area.cx;
    int cy = rcFrame.bottom - rcFrame.top + wanted.cy - area.cy;
    pFrame->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
