/*
 * Stacks docked bars along one side of a frame and moves bars between these stacks and floating
 * windows. The order of m_bars is the order on screen, from the top or from the left. The frame's
 * DockControlBar picks a dock bar, which takes the bar in, and FloatControlBar takes it out into a
 * new floating window; both then lay the frame out again. The links m_pDockBar and m_pMiniFrame
 * tell where a bar is, and must change together with the list and the parent window.
 */
#include "CDockBar.h"
#include "CMiniDockFrameWnd.h"
#include "CFrameWnd.h"
#include "CCmdUI.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

const CDockBar::Side CDockBar::sides[4] = {
    { CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP },
    { CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM },
    { CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT },
    { CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT },
};

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

namespace {
// A docked bar's border line faces the frame's client area.
DWORD BorderFacingClient(DWORD dwAlign)
{
    switch (dwAlign) {
    case CBRS_ALIGN_TOP: return CBRS_BORDER_BOTTOM;
    case CBRS_ALIGN_BOTTOM: return CBRS_BORDER_TOP;
    case CBRS_ALIGN_LEFT: return CBRS_BORDER_RIGHT;
    default: return CBRS_BORDER_LEFT;
    }
}

CDockBar* FindDockBar(const CFrameWnd* pFrame, UINT nID)
{
    // The permanent map gives the existing C++ object or NULL, and the class check guards the cast
    // in case another child window has the same id.
    CWnd* pWnd = CWnd::FromHandlePermanent(::GetDlgItem(pFrame->m_hWnd, (int)nID));
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CDockBar)) ? (CDockBar*)pWnd : NULL;
}
}

CDockBar::CDockBar() {}

CDockBar::~CDockBar()
{
    // Bars can outlive the dock bar. Clearing their link keeps their own PostNcDestroy from
    // calling into a deleted object.
    for (CControlBar* pBar : m_bars) {
        if (pBar->m_pDockBar == this)
            pBar->m_pDockBar = NULL;
    }
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    LPCSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                           (HBRUSH)(COLOR_BTNFACE + 1));
    // The alignment in dwStyle ends up in m_dwStyle, where it tells this dock bar its side.
    // Clipping the children keeps the background from being erased over the bars.
    return CreateBar(lpszClass, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, pParentWnd, nID);
}

// The object deletes itself with its window, so it must come from new. The base clean-up has to
// run first, as no member may be touched after the delete.
void CDockBar::PostNcDestroy()
{
    CControlBar::PostNcDestroy();
    delete this;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    ASSERT(pBar != NULL && pBar->m_hWnd != NULL);
    // Remembered here because m_pMiniFrame is cleared below, well before the old window may be
    // destroyed.
    CMiniDockFrameWnd* pOldFrame = pBar->m_pMiniFrame;
    // Also done when the bar is already in this dock bar, so that it is not listed twice and is
    // not compared with itself.
    if (pBar->m_pDockBar != NULL)
        pBar->m_pDockBar->RemoveControlBar(pBar);

    // Where along the side: before the first bar that lies beyond the drop point.
    size_t nPos = m_bars.size();
    if (lpRect != NULL) {
        BOOL bHorz = IsHorzLayout();
        for (size_t i = 0; i < m_bars.size(); ++i) {
            CRect rc;
            m_bars[i]->GetWindowRect(&rc);
            // The middle of each bar decides. With a bar from y = 100 to 130, a drop whose top is
            // at 110 goes before it and one at 120 goes after it.
            if (bHorz ? lpRect->top < rc.top + rc.Height() / 2 : lpRect->left < rc.left + rc.Width() / 2) {
                nPos = i;
                break;
            }
        }
    }
    m_bars.insert(m_bars.begin() + (std::ptrdiff_t)nPos, pBar);
    pBar->m_pDockBar = this;
    pBar->m_pDockBarLast = this;
    pBar->m_pMiniFrame = NULL;
    if (m_pDockSite != NULL)
        pBar->m_pDockSite = m_pDockSite;

    ::SetParent(pBar->m_hWnd, m_hWnd);
    // The old side and lines are replaced while bits such as the gripper stay. m_pMiniFrame is
    // NULL by now, so the border is measured as that of a docked bar.
    DWORD dwAlign = m_dwStyle & CBRS_ALIGN_ANY;
    pBar->SetBarStyle((pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | dwAlign |
                      BorderFacingClient(dwAlign));
    // The floating window goes last: destroying it while it was still the parent would destroy the
    // bar as well. Its m_pBar is cleared first so that it no longer refers to the bar.
    if (pOldFrame != NULL) {
        pOldFrame->m_pBar = NULL;
        pOldFrame->DestroyWindow();
    }
}

// A bar that is not in the list does no harm, and a link to another dock bar is left alone. No
// layout happens here; that is up to the caller.
void CDockBar::RemoveControlBar(CControlBar* pBar)
{
    auto it = std::find(m_bars.begin(), m_bars.end(), pBar);
    if (it != m_bars.end())
        m_bars.erase(it);
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = NULL;
}

CSize CDockBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // As thick as the bars it holds, laid side by side across it (nothing when none shows),
    // and as long as its side of the frame.
    CSize size(0, 0);
    // Two visible top bars 30 and 26 high make the dock bar 56 thick. Hidden ones count for
    // nothing, just as ArrangeBars skips them.
    for (CControlBar* pBar : m_bars) {
        if (pBar->m_hWnd == NULL || !(pBar->GetStyle() & WS_VISIBLE))
            continue;
        CSize sizeBar = pBar->CalcFixedLayout(FALSE, bHorz);
        if (bHorz) {
            size.cy += sizeBar.cy;
            size.cx = std::max(size.cx, sizeBar.cx);
        } else {
            size.cx += sizeBar.cx;
            size.cy = std::max(size.cy, sizeBar.cy);
        }
    }
    if (bHorz)
        size.cx = 32767;
    else
        size.cy = 32767;
    return size;
}

void CDockBar::ArrangeBars()
{
    BOOL bHorz = IsHorzLayout();
    int nPos = 0;
    for (CControlBar* pBar : m_bars) {
        if (pBar->m_hWnd == NULL || !(pBar->GetStyle() & WS_VISIBLE))
            continue;
        CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
        // Bars follow each other without gaps: heights of 30 and 26 give 0 to 30 and 30 to 56, the
        // same sum CalcFixedLayout reported.
        CRect rcNew = bHorz ? CRect(0, nPos, size.cx, nPos + size.cy)
                            : CRect(nPos, 0, nPos + size.cx, size.cy);
        nPos += bHorz ? size.cy : size.cx;
        CRect rcOld;
        pBar->GetWindowRect(&rcOld);
        ScreenToClient(&rcOld);
        // A bar already in place is left alone, which saves moving and repainting it in each
        // layout.
        if (rcOld != rcNew)
            ::SetWindowPos(pBar->m_hWnd, NULL, rcNew.left, rcNew.top, rcNew.Width(), rcNew.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT CDockBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* pLayout = (AFX_SIZEPARENTPARAMS*)lParam;
    // Even empty it takes its place (a line along the side), where a dragged bar finds it.
    TakeShare(pLayout, CalcFixedLayout(FALSE, IsHorzLayout()));
    // A query must move nothing. In a real layout the bars are placed in this window's client
    // coordinates, so it does not matter that the dock bar's own move is still deferred.
    if (pLayout->hDWP != NULL)
        ArrangeBars();
    return 0;
}

void CDockBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // The idle message can reach several dock bars of one frame. The first existing one in the
    // order of sides does the work and the others return, so floating bars are refreshed once per
    // round.
    for (const auto& side : CDockBar::sides) {
        CDockBar* pFirst = FindDockBar(pTarget, side.nID);
        if (pFirst == NULL)
            continue;
        if (pFirst != this)
            return;
        break;
    }
    for (CMiniDockFrameWnd* pFrame : CMiniDockFrameWnd::GetFloatingFrames(pTarget)) {
        pFrame->KeepAboveDockSite();
        // The bar's own idle handler runs, so its visibility test and its docking frame apply just
        // as for a docked bar.
        if (pFrame->m_pBar != NULL && pFrame->m_pBar->m_hWnd != NULL)
            ::SendMessageW(pFrame->m_pBar->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)bDisableIfNoHndler, 0);
    }
}

// --- the frame's side of docking -----------------------------------------------------------------

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    // Sides that already have a dock bar are skipped, so repeated calls add sides and create no
    // duplicates.
    for (const auto& side : CDockBar::sides) {
        if (!(dwDockStyle & side.dwAlign) || FindDockBar(this, side.nID) != NULL)
            continue;
        CDockBar* pDockBar = new CDockBar;
        pDockBar->m_pDockSite = this;
        if (!pDockBar->Create(this, WS_CHILD | WS_VISIBLE | side.dwAlign, side.nID))
            TRACE("Warning: the dock bar %u could not be created.\n", side.nID);
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    ASSERT(pBar != NULL);
    CDockBar* pDockBar = NULL;
    if (nDockBarID != 0) {
        pDockBar = FindDockBar(this, nDockBarID);
    } else {
        // The side the bar's own style names, if the bar may dock there; else the first side
        // it may dock on.
        for (int pass = 0; pass < 2 && pDockBar == NULL; ++pass) {
            // For a bar styled left that may dock left or top, the first pass looks for the left
            // dock bar. If the frame has none, the second pass finds the top one.
            DWORD dwWanted = pass == 0 ? pBar->m_dwStyle & pBar->m_dwDockStyle : pBar->m_dwDockStyle;
            for (const auto& side : CDockBar::sides) {
                if ((dwWanted & side.dwAlign) && (pDockBar = FindDockBar(this, side.nID)) != NULL)
                    break;
            }
        }
    }
    // Nothing has been changed yet, so the bar stays where it was.
    if (pDockBar == NULL) {
        TRACE("Warning: no dock bar takes the control bar %d.\n", pBar->GetDlgCtrlID());
        return;
    }
    pBar->m_pDockSite = this;
    pDockBar->DockControlBar(pBar, lpRect);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    ASSERT(pBar != NULL);
    pBar->m_pDockSite = this;
    // A bar that already floats is just moved; dwStyle is ignored and the frame needs no new
    // layout.
    if (pBar->m_pMiniFrame != NULL) {
        pBar->m_pMiniFrame->SetWindowPos(NULL, point.x, point.y, 0, 0,
                                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    CDockBar* pOldDockBar = pBar->m_pDockBar;
    if (pOldDockBar != NULL)
        pOldDockBar->RemoveControlBar(pBar);

    CMiniDockFrameWnd* pFrame = new CMiniDockFrameWnd;
    // Set before the style changes, so that SetBarStyle measures the bar as floating, without
    // lines and gripper.
    pBar->m_pMiniFrame = pFrame;
    pBar->SetBarStyle((pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) |
                      (dwStyle & CBRS_ALIGN_ANY));
    // A failed creation has deleted the window object already.
    if (!pFrame->Create(this, pBar, point)) {
        TRACE0("Warning: the floating window of a control bar could not be created.\n");
        // Must be cleared before docking back, as DockControlBar would otherwise try to destroy
        // the deleted window. A bar that came from a dock bar returns to it; one that did not
        // stays undocked.
        pBar->m_pMiniFrame = NULL;
        if (pOldDockBar != NULL)
            pOldDockBar->DockControlBar(pBar);
    }
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return NULL;
    // GetDlgItem sees direct children, such as a status bar. Docked bars are children of a dock
    // bar and floating ones of another window, so those are searched separately below.
    CWnd* pWnd = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, (int)nID));
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)))
        return (CControlBar*)pWnd;
    for (const auto& side : CDockBar::sides) {
        if (CDockBar* pDockBar = FindDockBar(this, side.nID)) {
            for (CControlBar* pBar : pDockBar->GetBars()) {
                if ((UINT)pBar->GetDlgCtrlID() == nID)
                    return pBar;
            }
        }
    }
    for (CMiniDockFrameWnd* pFrame : CMiniDockFrameWnd::GetFloatingFrames(this)) {
        if (pFrame->m_pBar != NULL && (UINT)pFrame->m_pBar->GetDlgCtrlID() == nID)
            return pFrame->m_pBar;
    }
    return NULL;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    ASSERT(pBar != NULL);
    int nCmdShow = bShow ? SW_SHOWNOACTIVATE : SW_HIDE;
    // Visibility changes before the layout, which reads WS_VISIBLE to decide whether the bar takes
    // room. Showing it without activation leaves the focus where the user had it.
    pBar->ShowWindow(nCmdShow);
    if (pBar->m_pMiniFrame != NULL)
        pBar->m_pMiniFrame->ShowWindow(nCmdShow);
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

void CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    // The command id doubles as the bar's id, and the bar's current visibility is reversed. An id
    // without a bar is ignored.
    if (pBar != NULL)
        ShowControlBar(pBar, (pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == NULL) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The check mark follows the same visibility bit that OnBarCheck reverses, so the menu and the
    // command agree.
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
}
