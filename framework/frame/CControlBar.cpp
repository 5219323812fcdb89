/*
 * Measures, paints, docks and drags a bar that sits at a side of a frame window or floats in a
 * window of its own. Measuring and painting start from the bits in m_dwStyle, and a non-NULL
 * m_pMiniFrame means floating, without edge lines or gripper. During layout, WM_SIZEPARENT has
 * CalcFixedLayout give a size, which TakeShare cuts from the remaining rectangle. For a drag, the
 * hit test reports the gripper as a caption, so pressing it starts TrackDrag, which asks
 * DockTargetAt for a side and ends in the frame's DockControlBar or FloatControlBar.
 */
#include "CControlBar.h"
#include "CDockBar.h"
#include "CMiniDockFrameWnd.h"
#include "CFrameWnd.h"
#include <cstdlib>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
END_MESSAGE_MAP()

namespace {
// How near a side the pointer must be let go for the bar to dock there: up to this far outside
// the frame's client area, and this deep inside it (or as deep as the bars already docked).
const int DOCK_REACH_OUTSIDE = 16;
const int DOCK_REACH_INSIDE = 24;

// The outline that follows the pointer while a bar is dragged, drawn by inverting a halftone
// pattern on the screen so that drawing it again takes it away. Thick: the bar would float.
void DrawDragOutline(const CRect& rc, BOOL bThick)
{
    static const WORD halftone[8] = { 0x5555, 0xAAAA, 0x5555, 0xAAAA,
                                      0x5555, 0xAAAA, 0x5555, 0xAAAA };
    // The screen's own device context lets the outline cross window borders, which a drag from one
    // window to another needs.
    HDC hDC = ::GetDC(NULL);
    HBITMAP hbm = ::CreateBitmap(8, 8, 1, 1, halftone);
    HBRUSH hbr = ::CreatePatternBrush(hbm);
    // The old brush is kept so that it can be selected back before the delete: GDI does not delete
    // a brush that is still selected.
    HGDIOBJ hOld = ::SelectObject(hDC, hbr);
    // The vertical strips start t below the top and stop t above the bottom. If they overlapped
    // the horizontal ones, the corners would be inverted twice and vanish.
    int t = bThick ? 3 : 1;
    ::PatBlt(hDC, rc.left, rc.top, rc.Width(), t, PATINVERT);
    ::PatBlt(hDC, rc.left, rc.bottom - t, rc.Width(), t, PATINVERT);
    ::PatBlt(hDC, rc.left, rc.top + t, t, rc.Height() - 2 * t, PATINVERT);
    ::PatBlt(hDC, rc.right - t, rc.top + t, t, rc.Height() - 2 * t, PATINVERT);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hbr);
    ::DeleteObject(hbm);
    ::ReleaseDC(NULL, hDC);
}
}

CControlBar::CControlBar()
    : m_dwStyle(0), m_dwDockStyle(0), m_pDockSite(NULL), m_pDockBar(NULL), m_pDockBarLast(NULL),
      m_pMiniFrame(NULL), m_cxLeftBorder(0), m_cxRightBorder(0), m_cyTopBorder(0),
      m_cyBottomBorder(0)
{
}

CControlBar::~CControlBar()
{
    // In a destructor virtual calls stop at this class, so a PostNcDestroy override of a derived
    // class, such as one that deletes the object, does not run from here.
    DestroyWindow();
}

BOOL CControlBar::CreateBar(LPCSTR lpszClass, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd,
                            UINT nID)
{
    // Set before the window exists, because creation already sends messages such as WM_NCCALCSIZE,
    // whose handler reads m_dwStyle. With WS_CHILD | CBRS_ALIGN_TOP, the alignment lands here and
    // WS_CHILD goes to the window.
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle;
    // The window starts with no size; the frame's next layout gives it one. For a child window the
    // menu argument carries the id by which GetDlgItem finds it.
    return CWnd::CreateEx(0, lpszClass, NULL, dwWindowStyle, 0, 0, 0, 0,
                          pParentWnd != NULL ? pParentWnd->m_hWnd : NULL,
                          (HMENU)(UINT_PTR)nID);
}

void CControlBar::PostNcDestroy()
{
    // The window is gone: a dock bar must not lay it out any more.
    if (m_pDockBar != NULL)
        m_pDockBar->RemoveControlBar(this);
    m_pDockBar = NULL;
    m_pDockBarLast = NULL;
    // Without a floating window IsFloating gives FALSE again. m_pDockSite is kept.
    m_pMiniFrame = NULL;
}

// Before the window exists the bits are just recorded. Later calls run the hook even when the
// style is unchanged. IsFloating decides how the border is measured, so callers that dock or float
// a bar set m_pMiniFrame before they call this.
void CControlBar::SetBarStyle(DWORD dwStyle)
{
    DWORD dwOld = m_dwStyle;
    m_dwStyle = dwStyle & CBRS_ALL;
    if (m_hWnd == NULL)
        return;
    OnBarStyleChange(dwOld, m_dwStyle);
    // The border lines and the gripper live in the non-client area, which is measured anew.
    ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CControlBar::OnBarStyleChange(DWORD, DWORD) {}

// A frame that is already known is kept, so a later call can change the permitted sides without
// moving the bar to another frame.
void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    if (m_pDockSite == NULL)
        m_pDockSite = GetParentFrame();
}

BOOL CControlBar::IsHorzLayout() const
{
    // A bar aligned to no side counts as a row, which is also what makes a bar floated without an
    // alignment lay out horizontally.
    return (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0 ||
           (m_dwStyle & CBRS_ALIGN_ANY) == 0;
}

// May give NULL when no site is set and no parent frame is found; the callers here test for that.
CFrameWnd* CControlBar::GetDockingFrame() const
{
    if (m_pDockSite != NULL)
        return m_pDockSite;
    return GetParentFrame();
}

void CControlBar::DeflateByEdges(CRect& rect) const
{
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += edgeWidth;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += edgeWidth;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= edgeWidth;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= edgeWidth;
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    CalcInsideRect(rect, bHorz, IsFloating());
}

// bFloating is passed in rather than read from the bar so that CalcFixedLayout can work out the
// docked size of a bar that floats at the moment.
void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bFloating) const
{
    // A floating bar sits in its own window's client area: no lines, no gripper.
    if (!bFloating) {
        DeflateByEdges(rect);
        // The gripper lies at the leading end: left in a row, top in a column. GetGripperRect has
        // to place it the same way, or the painted handle would overlap the client area.
        if (m_dwStyle & CBRS_GRIPPER) {
            if (bHorz)
                rect.left += gripperWidth;
            else
                rect.top += gripperWidth;
        }
    }
    // The inner borders belong to the contents, so they apply to a floating bar too.
    rect.left += m_cxLeftBorder;
    rect.top += m_cyTopBorder;
    rect.right -= m_cxRightBorder;
    rect.bottom -= m_cyBottomBorder;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Deflating an empty rectangle turns it inside out by exactly the room the borders need. A row
    // with a gripper and a bottom line, but no inner borders, becomes (8, 0, 0, -2), which gives a
    // size of 8 by 2.
    CRect rect(0, 0, 0, 0);
    CalcInsideRect(rect, bHorz, FALSE);
    CSize size(rect.left - rect.right, rect.top - rect.bottom);
    // The huge length means "fill the side": TakeShare shortens a bar just when its size is less
    // than the room there is.
    if (bStretch) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

// The length and the apply flag are ignored, as the base has no items to wrap into rows.
CSize CControlBar::CalcDynamicLayout(int, BOOL, BOOL)
{
    return CalcFixedLayout(FALSE, TRUE);
}

CRect CControlBar::GetGripperRect() const
{
    if (!(m_dwStyle & CBRS_GRIPPER) || IsFloating() || m_hWnd == NULL)
        return CRect();
    CRect rect;
    GetWindowRect(&rect);
    // Moving the rectangle to the origin turns screen coordinates into window coordinates, the
    // ones OnNcPaint draws in and OnNcHitTest converts the pointer to. A row of 200 by 30 with a
    // bottom line gives a gripper of (0, 0, 8, 28).
    rect.OffsetRect(-rect.left, -rect.top);
    DeflateByEdges(rect);
    if (IsHorzLayout())
        rect.right = rect.left + gripperWidth;
    else
        rect.bottom = rect.top + gripperWidth;
    return rect;
}

// --- layout ------------------------------------------------------------------------------------

CRect CControlBar::TakeShare(AFX_SIZEPARENTPARAMS* pLayout, CSize size)
{
    // A copy of what is left before this bar takes its share, since pLayout->rect shrinks below.
    // The order in which bars are asked therefore decides which of them lies further out.
    CRect avail(pLayout->rect);
    CRect rect(avail);
    BOOL bHorz = TRUE;
    if (m_dwStyle & CBRS_ALIGN_TOP) {
        // Clipping to the room left keeps the remaining rectangle from turning inside out. With 20
        // pixels left, a bar 30 high gets 20 and the next one finds none.
        size.cy = size.cy < avail.Height() ? size.cy : avail.Height();
        rect.bottom = rect.top + size.cy;
        pLayout->rect.top += size.cy;
    } else if (m_dwStyle & CBRS_ALIGN_BOTTOM) {
        size.cy = size.cy < avail.Height() ? size.cy : avail.Height();
        rect.top = rect.bottom - size.cy;
        pLayout->rect.bottom -= size.cy;
    } else if (m_dwStyle & CBRS_ALIGN_LEFT) {
        bHorz = FALSE;
        size.cx = size.cx < avail.Width() ? size.cx : avail.Width();
        rect.right = rect.left + size.cx;
        pLayout->rect.left += size.cx;
    } else if (m_dwStyle & CBRS_ALIGN_RIGHT) {
        bHorz = FALSE;
        size.cx = size.cx < avail.Width() ? size.cx : avail.Width();
        rect.left = rect.right - size.cx;
        pLayout->rect.right -= size.cx;
    } else {
        return CRect();   // not aligned to a side: the bar stays where it is
    }
    if (bHorz) {
        // A bar shorter than its side keeps its own length, yet its full thickness is taken from
        // the layout, so nothing is placed beside it.
        if (size.cx < rect.Width())
            rect.right = rect.left + size.cx;
        // Thicknesses add up while lengths take the maximum: top bars of 200 by 30 and 120 by 26
        // bring the total to 200 by 56.
        pLayout->sizeTotal.cy += size.cy;
        if (pLayout->sizeTotal.cx < size.cx)
            pLayout->sizeTotal.cx = size.cx;
    } else {
        if (size.cy < rect.Height())
            rect.bottom = rect.top + size.cy;
        pLayout->sizeTotal.cx += size.cx;
        if (pLayout->sizeTotal.cy < size.cy)
            pLayout->sizeTotal.cy = size.cy;
    }
    // A NULL handle marks a query: the rectangle and the total are updated but no window moves.
    // The returned handle has to replace the old one, as DeferWindowPos may move its storage.
    if (pLayout->hDWP != NULL)
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, NULL, rect.left, rect.top,
                                         rect.Width(), rect.Height(),
                                         SWP_NOACTIVATE | SWP_NOZORDER);
    return rect;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    // A hidden bar takes no room.
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    AFX_SIZEPARENTPARAMS* pLayout = (AFX_SIZEPARENTPARAMS*)lParam;
    TakeShare(pLayout, CalcFixedLayout(pLayout->bStretch, IsHorzLayout()));
    return 0;
}

// wParam carries the flag that disables items without a handler. Hidden bars are skipped, so their
// items stay stale until they show again.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    CFrameWnd* pTarget = GetDockingFrame();
    if (pTarget != NULL)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

// --- border lines and gripper (non-client area) ---------------------------------------------------

LRESULT CControlBar::OnNcCalcSize(WPARAM, LPARAM lParam)
{
    // The default handling runs first because the borders are taken off the rectangle it leaves.
    LRESULT lResult = Default();
    // Both forms of the message start with the rectangle that becomes the client area.
    CRect rect(*(RECT*)lParam);
    CalcInsideRect(rect, IsHorzLayout());
    // A bar squeezed below the size of its borders gets an empty client area instead of an
    // inverted one.
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    *(RECT*)lParam = rect;
    return lResult;
}

LRESULT CControlBar::OnNcPaint(WPARAM, LPARAM)
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CRect rcClient;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    // The client rectangle is brought into window coordinates before rcWindow itself moves to the
    // origin, since both shifts need its old corner. Excluding it from the clip then keeps the
    // fill off the bar's contents.
    rcClient.OffsetRect(-rcWindow.left, -rcWindow.top);
    rcWindow.OffsetRect(-rcWindow.left, -rcWindow.top);

    HDC hDC = ::GetWindowDC(m_hWnd);
    ::ExcludeClipRect(hDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    ::FillRect(hDC, &rcWindow, ::GetSysColorBrush(COLOR_BTNFACE));
    if (!IsFloating()) {
        // Each line is an etched edge: shadow on the outside, highlight inside.
        UINT nEdges = 0;
        if (m_dwStyle & CBRS_BORDER_LEFT)
            nEdges |= BF_LEFT;
        if (m_dwStyle & CBRS_BORDER_TOP)
            nEdges |= BF_TOP;
        if (m_dwStyle & CBRS_BORDER_RIGHT)
            nEdges |= BF_RIGHT;
        if (m_dwStyle & CBRS_BORDER_BOTTOM)
            nEdges |= BF_BOTTOM;
        if (nEdges != 0)
            ::DrawEdge(hDC, &rcWindow, EDGE_ETCHED, nEdges);
        CRect rcGripper = GetGripperRect();
        if (!rcGripper.IsRectEmpty()) {
            // A raised strip three pixels wide along the bar's short side.
            CRect strip(rcGripper);
            if (IsHorzLayout()) {
                // In an 8-pixel gripper starting at 0, the strip covers 2 to 5 and leaves a gap on
                // both sides.
                strip.left += 2;
                strip.right = strip.left + 3;
                strip.DeflateRect(0, 2);
            } else {
                strip.top += 2;
                strip.bottom = strip.top + 3;
                strip.DeflateRect(2, 0);
            }
            ::DrawEdge(hDC, &strip, BDR_RAISEDINNER, BF_RECT);
        }
    }
    ::ReleaseDC(m_hWnd, hDC);
    return 0;
}

LRESULT CControlBar::OnNcHitTest(WPARAM, LPARAM lParam)
{
    // GetGripperRect is empty for a floating bar or one without a gripper, and an empty rectangle
    // contains no point, so those bars fall through to the default result.
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CPoint point(lParam);
    point.Offset(-rcWindow.left, -rcWindow.top);
    // The gripper is the bar's handle; its messages never reach the default handling, which
    // would move the child window itself.
    if (GetGripperRect().PtInRect(point))
        return HTCAPTION;
    return Default();
}

LRESULT CControlBar::OnNcLButtonDown(WPARAM wParam, LPARAM lParam)
{
    // TrackDrag runs its own message loop and returns when the drag is over, so the button release
    // has been consumed by then.
    if (wParam == HTCAPTION) {
        TrackDrag(CPoint(lParam));
        return 0;
    }
    return Default();
}

LRESULT CControlBar::OnNcLButtonDblClk(WPARAM wParam, LPARAM)
{
    if (wParam != HTCAPTION)
        return Default();
    // A double click on the gripper floats the bar where it is.
    CFrameWnd* pFrame = GetDockingFrame();
    // A bar that was not enabled for docking cannot be floated this way either.
    if (pFrame != NULL && m_dwDockStyle != 0) {
        CRect rect;
        GetWindowRect(&rect);
        pFrame->FloatControlBar(this, rect.TopLeft(), IsHorzLayout() ? CBRS_ALIGN_TOP
                                                                     : CBRS_ALIGN_LEFT);
    }
    return 0;
}

// --- dragging --------------------------------------------------------------------------------------

UINT CControlBar::DockTargetAt(CPoint ptScreen) const
{
    CFrameWnd* pFrame = GetDockingFrame();
    if (pFrame == NULL)
        return 0;
    CRect rcClient;
    pFrame->GetClientRect(&rcClient);
    pFrame->ClientToScreen(&rcClient);

    // Zones can overlap at a corner of the frame; the side whose outer edge is nearest wins. On a
    // tie the side listed earlier in CDockBar::sides keeps its place, as the comparison is strict.
    UINT nBest = 0;
    int nBestDistance = 0;
    for (const auto& side : CDockBar::sides) {
        if (!(m_dwDockStyle & side.dwAlign))
            continue;
        HWND hWndDock = ::GetDlgItem(pFrame->m_hWnd, (int)side.nID);
        if (hWndDock == NULL)
            continue;
        // The dock bar sits at its side of what the frame's layout left; empty, it is a line.
        CRect rc;
        ::GetWindowRect(hWndDock, &rc);
        // An empty dock bar at y = 100 accepts drops from 84 up to, but not including, 124.
        // Holding bars 40 high, it accepts them down to 140.
        int depthY = rc.Height() > DOCK_REACH_INSIDE ? rc.Height() : DOCK_REACH_INSIDE;
        int depthX = rc.Width() > DOCK_REACH_INSIDE ? rc.Width() : DOCK_REACH_INSIDE;
        CRect zone;
        int distance = 0;
        switch (side.dwAlign) {
        case CBRS_ALIGN_TOP:
            zone.SetRect(rcClient.left, rc.top - DOCK_REACH_OUTSIDE, rcClient.right, rc.top + depthY);
            distance = std::abs(ptScreen.y - rc.top);
            break;
        case CBRS_ALIGN_BOTTOM:
            zone.SetRect(rcClient.left, rc.bottom - depthY, rcClient.right,
                         rc.bottom + DOCK_REACH_OUTSIDE);
            distance = std::abs(rc.bottom - ptScreen.y);
            break;
        case CBRS_ALIGN_LEFT:
            // The side zones run along the dock bar's own height, while those for top and bottom
            // span the whole client width.
            zone.SetRect(rc.left - DOCK_REACH_OUTSIDE, rc.top, rc.left + depthX, rc.bottom);
            distance = std::abs(ptScreen.x - rc.left);
            break;
        default:
            zone.SetRect(rc.right - depthX, rc.top, rc.right + DOCK_REACH_OUTSIDE, rc.bottom);
            distance = std::abs(rc.right - ptScreen.x);
            break;
        }
        if (zone.PtInRect(ptScreen) && (nBest == 0 || distance < nBestDistance)) {
            nBest = side.nID;
            nBestDistance = distance;
        }
    }
    return nBest;
}

void CControlBar::TrackDrag(CPoint ptStart)
{
    CFrameWnd* pFrame = GetDockingFrame();
    // A floating bar with no permitted side can still be moved: DockTargetAt then gives 0 and it
    // keeps floating.
    if (pFrame == NULL || m_hWnd == NULL || (m_dwDockStyle == 0 && !IsFloating()))
        return;

    CRect rcStart;
    if (IsFloating())
        m_pMiniFrame->GetWindowRect(&rcStart);
    else
        GetWindowRect(&rcStart);
    // Where the bar was grabbed, counted from its corner, or from the floating window's corner
    // when it has one.
    CSize offset = ptStart - rcStart.TopLeft();
    // The outline takes the shape the bar would have where it is dropped.
    CSize sizeHorz = CalcFixedLayout(FALSE, TRUE);
    CSize sizeVert = CalcFixedLayout(FALSE, FALSE);
    CSize sizeFloat = IsFloating() ? rcStart.Size()
                                   : CMiniDockFrameWnd::CalcWindowSize(this, CalcDynamicLayout(-1, FALSE, FALSE));

    ::SetCapture(m_hWnd);
    // rcShown and bShownThick remember the outline as last drawn. Inverting takes it away only if
    // exactly the same shape is drawn again.
    BOOL bMoved = FALSE, bCancel = FALSE, bShown = FALSE, bShownThick = FALSE;
    UINT nTarget = 0;
    CRect rcShown, rcDrop;
    CPoint ptLast = ptStart;
    for (BOOL bEnd = FALSE; !bEnd;) {
        MSG msg;
        // WM_QUIT is posted again so that the outer message loop also sees it and ends.
        if (!::GetMessageW(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            bCancel = TRUE;
            break;
        }
        // Another window has taken the capture, so the button release might not arrive here; the
        // drag is given up.
        if (::GetCapture() != m_hWnd) {
            bCancel = TRUE;
            break;
        }
        BOOL bUpdate = FALSE;
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            // Mouse messages come to this window while it has the capture; their position is
            // in its client coordinates.
            bEnd = msg.message == WM_LBUTTONUP;
            // Moves and the release take the same path, so the final drop is worked out from the
            // point of release. A release within the click threshold leaves bMoved FALSE, and
            // nothing happens to the bar.
            ptLast = CPoint(msg.lParam);
            ::ClientToScreen(msg.hwnd, &ptLast);
            // A click that hardly moves is no drag.
            if (!bMoved && std::abs(ptLast.x - ptStart.x) < ::GetSystemMetrics(SM_CXDRAG) &&
                std::abs(ptLast.y - ptStart.y) < ::GetSystemMetrics(SM_CYDRAG))
                break;
            bMoved = TRUE;
            bUpdate = TRUE;
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (msg.wParam == VK_ESCAPE)
                bCancel = TRUE;
            else if (msg.wParam == VK_CONTROL)
                bUpdate = bMoved;
            break;
        case WM_RBUTTONDOWN:
            bCancel = TRUE;
            break;
        // Other messages, such as painting and timers, still reach their windows while the drag
        // goes on.
        default:
            ::DispatchMessageW(&msg);
            break;
        }
        if (bCancel)
            break;
        if (!bUpdate)
            continue;

        nTarget = ::GetKeyState(VK_CONTROL) < 0 ? 0 : DockTargetAt(ptLast);
        BOOL bHorzTarget = nTarget == AFX_IDW_DOCKBAR_TOP || nTarget == AFX_IDW_DOCKBAR_BOTTOM;
        // A size of 0 for nTarget means floating. A bar grabbed at x = 300 that turns into a
        // column 30 wide is held at x = 29, its last pixel.
        CSize size = nTarget == 0 ? sizeFloat : bHorzTarget ? sizeHorz : sizeVert;
        // Keep the pointer over the same spot of the bar, as far as the new shape allows.
        CPoint ptGrab(offset.cx < size.cx ? offset.cx : size.cx - 1,
                      offset.cy < size.cy ? offset.cy : size.cy - 1);
        rcDrop = CRect(CPoint(ptLast.x - ptGrab.x, ptLast.y - ptGrab.y), size);
        // The old outline goes before the new one is drawn, because overlapping parts would
        // otherwise cancel out.
        if (bShown)
            DrawDragOutline(rcShown, bShownThick);
        rcShown = rcDrop;
        bShownThick = nTarget == 0;
        DrawDragOutline(rcShown, bShownThick);
        bShown = TRUE;
    }
    // The outline is removed before anything moves, or the inverted pixels would stay on the
    // screen or be laid over changed contents.
    if (bShown)
        DrawDragOutline(rcShown, bShownThick);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (bCancel || !bMoved)
        return;

    // rcDrop is in screen coordinates; the dock bar compares it with the bars it holds to choose
    // the new position.
    if (nTarget != 0)
        pFrame->DockControlBar(this, nTarget, &rcDrop);
    else
        pFrame->FloatControlBar(this, rcDrop.TopLeft(),
                                IsFloating() || IsHorzLayout() ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
}
