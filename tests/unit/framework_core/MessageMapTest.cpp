// Message maps: lookup from a class's map to its bases', the unpacking of message arguments,
// the disabled state of unbound commands, and the window's life around its handlers.
#include "Afx.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Shared log of the calls made: handlers append a line and tests compare the whole vector, so both
// order and extra calls matter. It outlives each test, and creating the window already writes to
// it, so a test that checks the messages it sends clears it first.
std::vector<std::string> g_calls;

class CTestException : public CException {
public:
    // Logs the report in place of any message box, so a test can see that the exception reached it
    // without stopping for input.
    int ReportError(UINT = MB_OK, UINT = 0) override
    {
        g_calls.push_back("reported");
        return 0;
    }
};

class CBaseWnd : public CWnd {
public:
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        g_calls.push_back("size " + std::to_string(nType) + " " + std::to_string(cx) + "x" +
                          std::to_string(cy));
    }
    afx_msg void OnTimer(UINT nIDEvent) { g_calls.push_back("timer " + std::to_string(nIDEvent)); }
    afx_msg void OnBase100() { g_calls.push_back("base 100"); }
    afx_msg void OnBase101() { g_calls.push_back("base 101"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_COMMAND(100, OnBase100)
    ON_COMMAND(101, OnBase101)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    bool m_bPostNcDestroy = false;
    // Returned from OnCreate, so it has to be set before CreateEx; -1 refuses the creation.
    int m_nCreateResult = 0;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        // The window name is appended as a C string, so windows of this class need a non-null
        // name.
        g_calls.push_back(std::string("create ") + lpCreateStruct->lpszName);
        return m_nCreateResult;
    }
    afx_msg void OnDerived101() { g_calls.push_back("derived 101"); }
    afx_msg void OnRange(UINT nID) { g_calls.push_back("range " + std::to_string(nID)); }
    afx_msg void OnUpdate102(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    // Declines the update, so the routing goes on as if no entry had matched.
    afx_msg void OnUpdateDecline(CCmdUI* pCmdUI) { pCmdUI->ContinueRouting(); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point)
    {
        g_calls.push_back("move " + std::to_string(nFlags) + " " + std::to_string(point.x) + "," +
                          std::to_string(point.y));
    }
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point)
    {
        g_calls.push_back(std::string("context ") + (pWnd == this ? "self " : "other ") +
                          std::to_string(point.x) + "," + std::to_string(point.y));
    }
    afx_msg void OnThrow() { throw new CTestException; }
    // Only records the call and does not delete the object: the tests hold these windows as a
    // fixture member or a local.
    void PostNcDestroy() override { m_bPostNcDestroy = true; }
    DECLARE_MESSAGE_MAP()
};

// 101 is bound here and in the base map to test precedence; 102 and 103 have update handlers but
// no command handler.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_WM_CREATE()
    ON_COMMAND(101, OnDerived101)
    ON_COMMAND_RANGE(200, 210, OnRange)
    ON_UPDATE_COMMAND_UI(102, OnUpdate102)
    ON_UPDATE_COMMAND_UI(103, OnUpdateDecline)
    ON_WM_MOUSEMOVE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(300, OnThrow)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS);
        ASSERT_TRUE(m_wnd.CreateEx(0, cls, "시험 창", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    }
    void TearDown() override
    {
        // A test may already have destroyed the window, which leaves the handle NULL.
        if (m_wnd.m_hWnd != NULL)
            m_wnd.DestroyWindow();
    }
    CDerivedWnd m_wnd;
};

TEST_F(MessageMapTest, CreationReachesOnCreateWithTheNarrowName)
{
    ASSERT_FALSE(g_calls.empty());
    // Only the first entry is checked, since creation may log further messages after it.
    EXPECT_EQ("create 시험 창", g_calls.front());
    EXPECT_EQ(&m_wnd, CWnd::FromHandlePermanent(m_wnd.m_hWnd));
}

TEST_F(MessageMapTest, CommandsAreFoundInTheClassThenItsBases)
{
    g_calls.clear();
    m_wnd.SendMessage(WM_COMMAND, 100);
    // Both maps bind 101; the derived entry is found first and ends the search, so "base 101" must
    // not appear.
    m_wnd.SendMessage(WM_COMMAND, 101);
    m_wnd.SendMessage(WM_COMMAND, 205);
    m_wnd.SendMessage(WM_COMMAND, 999);  // bound nowhere: default handling, no call
    EXPECT_EQ((std::vector<std::string>{"base 100", "derived 101", "range 205"}), g_calls);
}

TEST_F(MessageMapTest, MessageArgumentsAreUnpacked)
{
    g_calls.clear();
    m_wnd.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480));
    m_wnd.SendMessage(WM_TIMER, 5);
    // The x of -5 travels as the word 0xFFFB and must be sign-extended on unpacking; read as
    // unsigned it would arrive as 65531. MK_SHIFT is the 4 in the expected text.
    m_wnd.SendMessage(WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM((WORD)-5, 7));
    // The keyboard's context-menu request carries (-1, -1).
    m_wnd.SendMessage(WM_CONTEXTMENU, (WPARAM)m_wnd.m_hWnd, MAKELPARAM(0xFFFF, 0xFFFF));
    EXPECT_EQ((std::vector<std::string>{"size 2 640x480", "timer 5", "move 4 -5,7",
                                        "context self -1,-1"}),
              g_calls);
}

TEST_F(MessageMapTest, MenuItemsOfUnboundCommandsAreDisabled)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // The first three items start in the state opposite to the expected one, so a pass proves that
    // DoUpdate changed them. 205 starts enabled and must merely stay so.
    menu.AppendMenu(MF_STRING | MF_GRAYED, 100, "bound");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 102, "update handler only");
    menu.AppendMenu(MF_STRING, 999, "unbound");
    menu.AppendMenu(MF_STRING, 205, "range");
    CCmdUI state;
    state.m_pMenu = &menu;
    for (UINT i = 0; i < 4; ++i) {
        state.m_nIndex = i;
        state.m_nID = menu.GetMenuItemID((int)i);
        // TRUE asks for the item to be disabled when no handler is found for its command, which is
        // what grays 999.
        state.DoUpdate(&m_wnd, TRUE);
    }
    EXPECT_FALSE(menu.GetMenuState(100, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(menu.GetMenuState(102, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(999, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(menu.GetMenuState(205, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(MessageMapTest, AnUpdateHandlerThatDeclinesLeavesTheItemToTheRoute)
{
    CCmdUI state;
    state.m_nID = 103;
    // A handler for 103 exists and runs, yet the result is FALSE because it declined; 102 returns
    // TRUE.
    EXPECT_FALSE(m_wnd.OnCmdMsg(103, (int)CN_UPDATE_COMMAND_UI, &state, NULL));
    state.m_nID = 102;
    EXPECT_TRUE(m_wnd.OnCmdMsg(102, (int)CN_UPDATE_COMMAND_UI, &state, NULL));
}

TEST_F(MessageMapTest, AFrameworkExceptionInAHandlerIsReportedAndTheWindowGoesOn)
{
    g_calls.clear();
    m_wnd.SendMessage(WM_COMMAND, 300);
    // Sent after the throw to show that the window still dispatches commands.
    m_wnd.SendMessage(WM_COMMAND, 100);
    EXPECT_EQ((std::vector<std::string>{"reported", "base 100"}), g_calls);
}

TEST_F(MessageMapTest, DestructionUntiesTheObjectAndCallsPostNcDestroy)
{
    // Kept aside because destruction sets m_hWnd to NULL, and the handle map is looked up
    // afterwards.
    HWND hWnd = m_wnd.m_hWnd;
    EXPECT_TRUE(m_wnd.DestroyWindow());
    EXPECT_TRUE(m_wnd.m_bPostNcDestroy);
    EXPECT_EQ(nullptr, m_wnd.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(WindowCreation, FailingOnCreateFailsCreateExAndEndsTheObject)
{
    CDerivedWnd wnd;
    // A WM_CREATE result of -1 makes Windows destroy the window and return no handle, so
    // PostNcDestroy runs even though CreateEx fails.
    wnd.m_nCreateResult = -1;
    EXPECT_FALSE(wnd.CreateEx(0, AfxRegisterWndClass(0), "x", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_TRUE(wnd.m_bPostNcDestroy);
    EXPECT_EQ(nullptr, wnd.m_hWnd);
}

TEST(WindowCreation, ForeignWindowsGetTemporaryWrappersUntilIdle)
{
    HWND hDesktop = ::GetDesktopWindow();
    CWnd* pWnd = CWnd::FromHandle(hDesktop);
    ASSERT_NE(nullptr, pWnd);
    // A second lookup before the cleanup yields the same wrapper, not a new one.
    EXPECT_EQ(pWnd, CWnd::FromHandle(hDesktop));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hDesktop));
    // pWnd must not be used after this, as temporary wrappers are dropped here; the desktop window
    // itself has to survive.
    AfxDeleteTempMaps();
    EXPECT_TRUE(::IsWindow(hDesktop));
}

}  // namespace
