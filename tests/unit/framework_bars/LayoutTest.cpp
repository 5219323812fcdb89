// Layout of the bars in a frame (RepositionBars through WM_SIZEPARENT), the bar styles kept
// apart from the window styles, the View toggles by child id, docking on each side, floating,
// and dragging by the gripper or the floating window's caption.
#include "BarsTestSupport.h"
#include <vector>

namespace {

HWND DockBarOf(CFrameWnd* pFrame, UINT nID) { return ::GetDlgItem(pFrame->m_hWnd, (int)nID); }

// The state a View item would get from the frame's update handler.
class CMenuItemProbe : public CCmdUI {
public:
    int m_nCheck = -1;
    int m_nEnabled = -1;
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        m_nEnabled = bOn ? 1 : 0;
    }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
};

int ViewItemCheck(CFrameWnd* pFrame, UINT nID)
{
    CMenuItemProbe probe;
    probe.m_nID = nID;
    probe.DoUpdate(pFrame, TRUE);
    return probe.m_nEnabled == 0 ? -1 : probe.m_nCheck;
}

class BarLayoutTest : public BarsFrameTest, public ::testing::WithParamInterface<BOOL> {
protected:
    void SetUp() override { CreateFrame(GetParam()); }
};

// Docked in the top dock bar or a plain child of the frame: the same places.
TEST_P(BarLayoutTest, ToolbarOnTopStatusBarAtBottomPaneBetween)
{
    CBarsFrame* f = m_pFrame;
    HWND hTop = GetParam() ? DockBarOf(f, AFX_IDW_DOCKBAR_TOP) : f->m_toolBar.m_hWnd;
    ASSERT_NE(hTop, nullptr);
    CRect client = FrameClient();
    CRect rcTop = RectInFrame(hTop);
    CRect rcStatus = RectInFrame(&f->m_statusBar);
    CRect rcTool = RectInFrame(&f->m_toolBar);

    EXPECT_EQ(rcTop.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rcTool.TopLeft(), CPoint(0, 0));
    // Gripper, border line, and buttons of 23 by 22.
    EXPECT_EQ(rcTool.Height(), 22 + CControlBar::edgeWidth);
    EXPECT_GE(rcTool.Width(), 8 * 23 + CControlBar::gripperWidth);
    EXPECT_EQ(rcStatus, CRect(0, client.bottom - rcStatus.Height(), client.right, client.bottom));
    EXPECT_GT(rcStatus.Height(), 10);
    EXPECT_EQ(RectInFrame(&f->m_pane), CRect(0, rcTop.bottom, client.right, rcStatus.top));

    // Hidden bars take nothing.
    f->ShowControlBar(&f->m_toolBar, FALSE, FALSE);
    EXPECT_EQ(RectInFrame(&f->m_pane), CRect(0, 0, client.right, rcStatus.top));
    f->ShowControlBar(&f->m_statusBar, FALSE, FALSE);
    EXPECT_EQ(RectInFrame(&f->m_pane), client);
    f->ShowControlBar(&f->m_toolBar, TRUE, FALSE);
    f->ShowControlBar(&f->m_statusBar, TRUE, FALSE);
    EXPECT_EQ(RectInFrame(&f->m_pane), CRect(0, rcTop.bottom, client.right, rcStatus.top));

    // A frame of another size lays them out anew.
    f->SetWindowPos(NULL, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    client = FrameClient();
    EXPECT_EQ(RectInFrame(&f->m_statusBar).bottom, client.bottom);
    EXPECT_EQ(RectInFrame(&f->m_pane).right, client.right);
}

INSTANTIATE_TEST_SUITE_P(DockedOrNot, BarLayoutTest, ::testing::Values(TRUE, FALSE));

TEST_F(BarsFrameTest, BarStyleBitsNeverReachTheWindowStyle)
{
    CBarsFrame* f = m_pFrame;
    // The window gets the control's styles that the bar asks for and none of the bar's own
    // bits, which mean other things there: CBRS_GRIPPER would be WS_DLGFRAME, CBRS_ALIGN_TOP
    // TBSTYLE_CUSTOMERASE, CBRS_FLYBY CCS_ADJUSTABLE. The control may add styles of its own.
    struct {
        CControlBar* pBar;
        DWORD dwBarStyle;
        DWORD dwAsked;
    } cases[] = {
        { &f->m_toolBar, TOOLBAR_STYLE,
          TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER },
        { &f->m_statusBar, STATUSBAR_STYLE,
          SBARS_SIZEGRIP | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER },
    };
    for (const auto& c : cases) {
        DWORD dwStyle = c.pBar->GetStyle();
        EXPECT_EQ(dwStyle & 0xFFFF0000, (DWORD)(WS_CHILD | WS_VISIBLE)) << c.dwBarStyle;
        EXPECT_EQ(dwStyle & c.dwAsked, c.dwAsked) << c.dwBarStyle;
        EXPECT_EQ(dwStyle & c.dwBarStyle & CBRS_ALL & ~c.dwAsked, 0u) << c.dwBarStyle;
        EXPECT_EQ(c.pBar->GetBarStyle(), c.dwBarStyle & CBRS_ALL);
    }
}

TEST_F(BarsFrameTest, ViewCommandsToggleTheBarWithTheirChildId)
{
    CBarsFrame* f = m_pFrame;
    EXPECT_EQ(f->GetControlBar(ID_VIEW_TOOLBAR), &f->m_toolBar);
    EXPECT_EQ(f->GetControlBar(ID_VIEW_STATUS_BAR), &f->m_statusBar);
    EXPECT_EQ(ViewItemCheck(f, ID_VIEW_TOOLBAR), 1);

    f->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(f->m_toolBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(RectInFrame(&f->m_pane).top, 0);
    EXPECT_EQ(ViewItemCheck(f, ID_VIEW_TOOLBAR), 0);
    EXPECT_EQ(ViewItemCheck(f, ID_VIEW_STATUS_BAR), 1);

    f->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_EQ(RectInFrame(&f->m_pane), FrameClient());
    EXPECT_EQ(ViewItemCheck(f, ID_VIEW_STATUS_BAR), 0);

    f->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    f->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(f->m_toolBar.GetStyle() & WS_VISIBLE);
    EXPECT_GT(RectInFrame(&f->m_pane).top, 0);
    EXPECT_EQ(ViewItemCheck(f, ID_VIEW_TOOLBAR), 1);
    EXPECT_EQ(ViewItemCheck(f, ID_VIEW_STATUS_BAR), 1);
}

TEST_F(BarsFrameTest, ViewItemOfAMissingBarIsDisabled)
{
    m_pFrame->m_statusBar.DestroyWindow();
    EXPECT_EQ(m_pFrame->GetControlBar(ID_VIEW_STATUS_BAR), nullptr);
    EXPECT_EQ(ViewItemCheck(m_pFrame, ID_VIEW_STATUS_BAR), -1);
}

struct DockCase {
    UINT nDockBarID;
    DWORD dwAlign;
    DWORD dwBorder;   // the bar's line faces the pane
};

class DockSideTest : public BarsFrameTest, public ::testing::WithParamInterface<DockCase> {};

TEST_P(DockSideTest, DocksAsRowOrColumnAndThePaneMakesRoom)
{
    const DockCase& c = GetParam();
    CBarsFrame* f = m_pFrame;
    CToolBar& bar = f->m_toolBar;
    f->DockControlBar(&bar, c.nDockBarID);

    HWND hDock = DockBarOf(f, c.nDockBarID);
    EXPECT_EQ(::GetParent(bar.m_hWnd), hDock);
    EXPECT_EQ(bar.GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY), c.dwAlign | c.dwBorder);
    EXPECT_EQ(f->GetControlBar(AFX_IDW_TOOLBAR), &bar);

    CRect rcBar = RectInFrame(&bar);
    CRect rcDock = RectInFrame(hDock);
    CRect rcPane = RectInFrame(&f->m_pane);
    CRect rcStatus = RectInFrame(&f->m_statusBar);
    BOOL bHorz = c.dwAlign == CBRS_ALIGN_TOP || c.dwAlign == CBRS_ALIGN_BOTTOM;
    if (bHorz) {
        EXPECT_GT(rcBar.Width(), rcBar.Height());
        EXPECT_EQ(rcDock.Height(), rcBar.Height());
    } else {
        // One column: every button under the one before.
        EXPECT_EQ(rcBar.Width(), 23 + CControlBar::edgeWidth);
        EXPECT_GT(rcBar.Height(), 8 * 22);
        EXPECT_EQ(rcDock.Width(), rcBar.Width());
    }
    switch (c.dwAlign) {
    case CBRS_ALIGN_TOP: EXPECT_EQ(rcPane.top, rcDock.bottom); break;
    case CBRS_ALIGN_BOTTOM:
        EXPECT_EQ(rcPane.bottom, rcDock.top);
        EXPECT_EQ(rcDock.bottom, rcStatus.top);
        break;
    case CBRS_ALIGN_LEFT:
        EXPECT_EQ(rcPane.left, rcDock.right);
        EXPECT_EQ(rcPane.top, 0);
        break;
    default:
        EXPECT_EQ(rcPane.right, rcDock.left);
        EXPECT_EQ(rcDock.right, FrameClient().right);
        break;
    }
    // The other sides are empty and take nothing.
    for (UINT nID : { AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                      AFX_IDW_DOCKBAR_RIGHT }) {
        if (nID == c.nDockBarID)
            continue;
        CRect rcOther = RectInFrame(DockBarOf(f, nID));
        EXPECT_TRUE(rcOther.Width() == 0 || rcOther.Height() == 0) << nID;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachSide, DockSideTest,
    ::testing::Values(DockCase{ AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP, CBRS_BORDER_BOTTOM },
                      DockCase{ AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM, CBRS_BORDER_TOP },
                      DockCase{ AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT, CBRS_BORDER_RIGHT },
                      DockCase{ AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT, CBRS_BORDER_LEFT }));

TEST_F(BarsFrameTest, FloatsInAToolWindowOwnedByTheFrameAndDocksBack)
{
    CBarsFrame* f = m_pFrame;
    CToolBar& bar = f->m_toolBar;
    CRect rcFrame;
    f->GetWindowRect(&rcFrame);
    CPoint ptFloat(rcFrame.left + 150, rcFrame.top + 150);
    f->FloatControlBar(&bar, ptFloat);

    ASSERT_TRUE(bar.IsFloating());
    HWND hMini = ::GetParent(bar.m_hWnd);
    EXPECT_NE(hMini, f->m_hWnd);
    EXPECT_EQ(::GetWindow(hMini, GW_OWNER), f->m_hWnd);
    EXPECT_TRUE(::GetWindowLongW(hMini, GWL_STYLE) & WS_POPUP);
    EXPECT_TRUE(::GetWindowLongW(hMini, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(::IsWindowVisible(hMini));
    CRect rcMini;
    ::GetWindowRect(hMini, &rcMini);
    EXPECT_EQ(rcMini.TopLeft(), ptFloat);
    // One row of buttons filling the window's client area, without gripper or border lines.
    CRect rcClient;
    ::GetClientRect(hMini, &rcClient);
    CRect rcBar;
    bar.GetWindowRect(&rcBar);
    EXPECT_EQ(rcBar.Size(), rcClient.Size());
    EXPECT_EQ(rcBar.Height(), 22);
    EXPECT_EQ(RectInFrame(&f->m_pane).top, 0);
    EXPECT_EQ(f->GetControlBar(AFX_IDW_TOOLBAR), &bar);

    // The View toggle hides and shows the floating window with the bar.
    f->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(::IsWindowVisible(hMini));
    EXPECT_EQ(ViewItemCheck(f, ID_VIEW_TOOLBAR), 0);
    f->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(::IsWindowVisible(hMini));

    // Its close box hides the bar too.
    ::SendMessageW(hMini, WM_CLOSE, 0, 0);
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
    f->ShowControlBar(&bar, TRUE, FALSE);

    f->DockControlBar(&bar);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(::GetParent(bar.m_hWnd), DockBarOf(f, AFX_IDW_DOCKBAR_TOP));
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_EQ(RectInFrame(&f->m_pane).top, RectInFrame(&bar).bottom);
}

TEST_F(BarsFrameTest, FloatingWindowIsKeptAboveItsFrame)
{
    CBarsFrame* f = m_pFrame;
    CRect rcFrame;
    f->GetWindowRect(&rcFrame);
    f->FloatControlBar(&f->m_toolBar, rcFrame.TopLeft() + CSize(100, 100));
    HWND hMini = ::GetParent(f->m_toolBar.m_hWnd);
    auto miniIsAbove = [&] {
        for (HWND h = ::GetWindow(f->m_hWnd, GW_HWNDPREV); h != NULL; h = ::GetWindow(h, GW_HWNDPREV))
            if (h == hMini)
                return true;
        return false;
    };
    EXPECT_TRUE(miniIsAbove());
    // The frame gets the activation back from a window of its own, as after a modal dialog:
    // Wine raises it above the floating window, and the next idle time puts that back above.
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, AFX_WND_CLASS, "dialog", WS_POPUP | WS_VISIBLE | WS_CAPTION,
                                rcFrame.left + 20, rcFrame.top + 20, 200, 100, f->m_hWnd, NULL));
    ::SetActiveWindow(dialog.m_hWnd);
    PumpMessages();
    ::SetActiveWindow(f->m_hWnd);
    dialog.DestroyWindow();
    PumpMessages();
    bool bRaisedOver = !miniIsAbove();
    Idle();
    EXPECT_TRUE(miniIsAbove()) << (bRaisedOver ? "was below" : "stayed above");
}

TEST_F(BarsFrameTest, FloatingBarReshapesIntoRows)
{
    CBarsFrame* f = m_pFrame;
    CToolBar& bar = f->m_toolBar;
    CRect rcFrame;
    f->GetWindowRect(&rcFrame);
    f->FloatControlBar(&bar, CPoint(rcFrame.left + 100, rcFrame.top + 100));
    HWND hMini = ::GetParent(bar.m_hWnd);
    ASSERT_TRUE(::GetWindowLongW(hMini, GWL_STYLE) & WS_THICKFRAME);
    CRect rcRow;
    ::GetWindowRect(hMini, &rcRow);

    // Narrower from the right edge: more rows, the window snapped to them.
    CRect rc = rcRow;
    rc.right = rc.left + rcRow.Width() / 2;
    ::SendMessageW(hMini, WM_SIZING, WMSZ_RIGHT, (LPARAM)&rc);
    EXPECT_EQ(rc.TopLeft(), rcRow.TopLeft());
    EXPECT_LE(rc.Width(), rcRow.Width() / 2);
    EXPECT_GT(rc.Height(), rcRow.Height());
    int nRows = (int)bar.SendMessage(TB_GETROWS);
    EXPECT_GT(nRows, 1);
    ::SetWindowPos(hMini, NULL, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcClient;
    bar.GetClientRect(&rcClient);
    for (int i = 0; i < bar.GetCount(); ++i) {
        CRect rcItem;
        bar.GetItemRect(i, &rcItem);
        if (bar.GetItemID(i) != ID_SEPARATOR) {
            EXPECT_LE(rcItem.right, rcClient.right) << i;
            EXPECT_LE(rcItem.bottom, rcClient.bottom) << i;
        }
    }

    // Taller from the bottom edge: fewer columns again.
    CRect rcTall = rc;
    rcTall.bottom = rcTall.top + rc.Height() * 2;
    ::SendMessageW(hMini, WM_SIZING, WMSZ_BOTTOM, (LPARAM)&rcTall);
    EXPECT_LT(rcTall.Width(), rc.Width());
    EXPECT_GT((int)bar.SendMessage(TB_GETROWS), nRows);
    EXPECT_LE(rcTall.Height(), rc.Height() * 2);
}

// Drags driven by the mouse messages the captured bar would get.
class DragTest : public BarsFrameTest {
protected:
    // Posts a move to ptTo and the button's release there (screen points), then drags from
    // ptFrom as a press there would.
    void Drag(CPoint ptFrom, CPoint ptTo, bool bEscape = false)
    {
        CToolBar& bar = m_pFrame->m_toolBar;
        CPoint pt = ptTo;
        bar.ScreenToClient(&pt);
        bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        if (bEscape)
            bar.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        bar.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        bar.TrackDrag(ptFrom);
        PumpMessages();
    }
    // Along the short side: the left end of a row, the top of a column.
    CPoint GripperCenter()
    {
        CRect rc;
        m_pFrame->m_toolBar.GetWindowRect(&rc);
        if (m_pFrame->m_toolBar.IsHorzLayout())
            return CPoint(rc.left + CControlBar::gripperWidth / 2, rc.top + rc.Height() / 2);
        return CPoint(rc.left + rc.Width() / 2, rc.top + CControlBar::gripperWidth / 2);
    }
    CPoint ClientPoint(int x, int y)
    {
        CPoint pt(x, y);
        m_pFrame->ClientToScreen(&pt);
        return pt;
    }
};

TEST_F(DragTest, GripperDragDocksOnTheSideLetGoOverOrFloats)
{
    CBarsFrame* f = m_pFrame;
    CToolBar& bar = f->m_toolBar;
    CRect client = FrameClient();
    int yMiddle = client.Height() / 2;

    struct {
        CPoint pt;
        UINT nDockBarID;   // 0: floating
    } cases[] = {
        { ClientPoint(4, yMiddle), AFX_IDW_DOCKBAR_LEFT },
        { ClientPoint(client.right - 4, yMiddle), AFX_IDW_DOCKBAR_RIGHT },
        { ClientPoint(client.Width() / 2, RectInFrame(&f->m_statusBar).top - 4), AFX_IDW_DOCKBAR_BOTTOM },
        { ClientPoint(client.Width() / 2, 4), AFX_IDW_DOCKBAR_TOP },
        { ClientPoint(client.Width() / 2, yMiddle), 0 },
    };
    for (const auto& c : cases) {
        if (bar.IsFloating())
            f->DockControlBar(&bar);
        Drag(GripperCenter(), c.pt);
        if (c.nDockBarID != 0) {
            EXPECT_EQ(::GetParent(bar.m_hWnd), DockBarOf(f, c.nDockBarID)) << c.nDockBarID;
        } else {
            ASSERT_TRUE(bar.IsFloating());
            // The window lies where its outline was, under the pointer.
            CRect rcWindow;
            ::GetWindowRect(::GetParent(bar.m_hWnd), &rcWindow);
            EXPECT_TRUE(rcWindow.PtInRect(c.pt));
        }
    }
}

TEST_F(DragTest, CaptionDragOfTheFloatingWindowDocksItBack)
{
    CBarsFrame* f = m_pFrame;
    CToolBar& bar = f->m_toolBar;
    Drag(GripperCenter(), ClientPoint(FrameClient().Width() / 2, FrameClient().Height() / 2));
    ASSERT_TRUE(bar.IsFloating());
    HWND hMini = ::GetParent(bar.m_hWnd);

    // Moved around while floating: still floating, somewhere else.
    CRect rcMini;
    ::GetWindowRect(hMini, &rcMini);
    CPoint ptCaption(rcMini.left + 20, rcMini.top + ::GetSystemMetrics(SM_CYSMCAPTION) / 2);
    Drag(ptCaption, ptCaption + CSize(30, 20));
    ASSERT_TRUE(bar.IsFloating());
    CRect rcMoved;
    ::GetWindowRect(hMini, &rcMoved);
    EXPECT_EQ(rcMoved.TopLeft(), rcMini.TopLeft() + CSize(30, 20));

    // Escape leaves it where it is.
    ptCaption = ptCaption + CSize(30, 20);
    Drag(ptCaption, ClientPoint(4, FrameClient().Height() / 2), true);
    EXPECT_TRUE(bar.IsFloating());

    Drag(ptCaption, ClientPoint(FrameClient().Width() / 2, 2));
    EXPECT_EQ(::GetParent(bar.m_hWnd), DockBarOf(f, AFX_IDW_DOCKBAR_TOP));
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_EQ(RectInFrame(&f->m_pane).top, RectInFrame(&bar).bottom);
}

TEST_F(DragTest, DoubleClicksFloatTheBarAndDockItBack)
{
    CBarsFrame* f = m_pFrame;
    CToolBar& bar = f->m_toolBar;
    f->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    CRect rcDocked;
    bar.GetWindowRect(&rcDocked);
    CPoint pt = GripperCenter();
    ASSERT_EQ(bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)), HTCAPTION);

    // On the gripper: floating where the bar was.
    bar.SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(pt.x, pt.y));
    ASSERT_TRUE(bar.IsFloating());
    HWND hMini = ::GetParent(bar.m_hWnd);
    CRect rcMini;
    ::GetWindowRect(hMini, &rcMini);
    EXPECT_EQ(rcMini.TopLeft(), rcDocked.TopLeft());

    // On the floating window's caption: back on the side it came from.
    ::SendMessageW(hMini, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(rcMini.left + 10, rcMini.top + 5));
    EXPECT_EQ(::GetParent(bar.m_hWnd), DockBarOf(f, AFX_IDW_DOCKBAR_LEFT));
    EXPECT_FALSE(::IsWindow(hMini));
}

TEST_F(DragTest, ClickOnTheGripperWithoutMovingChangesNothing)
{
    CToolBar& bar = m_pFrame->m_toolBar;
    CRect before = RectInFrame(&bar);
    Drag(GripperCenter(), GripperCenter() + CSize(1, 0));
    EXPECT_EQ(RectInFrame(&bar), before);
    EXPECT_FALSE(bar.IsFloating());
}

}
