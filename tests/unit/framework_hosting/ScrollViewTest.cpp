// The scroll view under a real frame: fitting the frame to the content (shrinking only, or both
// ways), the scroll bars of a view smaller than its content, and scrolling that moves the
// content's child windows (a form's controls).
#include <gtest/gtest.h>

#include "Afx.h"

namespace {

class CTestScrollView : public CScrollView {
    DECLARE_DYNCREATE(CTestScrollView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CTestScrollView, CScrollView)

// The view's area as if it had no scroll bars.
SIZE AreaOf(HWND hView)
{
    RECT rc;
    GetClientRect(hView, &rc);
    LONG style = GetWindowLongW(hView, GWL_STYLE);
    SIZE s = { rc.right + ((style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0),
               rc.bottom + ((style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0) };
    return s;
}

class ScrollViewTest : public ::testing::Test {
protected:
    // A frame whose view area is `area`, showing content of `content`.
    void Make(SIZE area, SIZE content)
    {
        CCreateContext context = { RUNTIME_CLASS(CTestScrollView), NULL, NULL, NULL, NULL };
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(NULL, "스크롤 시험", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     CRect(0, 0, 300, 300), NULL, NULL, 0, &context));
        m_pView = (CTestScrollView*)m_pFrame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        ASSERT_NE(nullptr, m_pView);
        // Grow or shrink the frame until the view has the area asked for.
        SIZE now = AreaOf(m_pView->m_hWnd);
        RECT rc;
        m_pFrame->GetWindowRect(&rc);
        m_pFrame->SetWindowPos(NULL, 0, 0, rc.right - rc.left + area.cx - now.cx,
                               rc.bottom - rc.top + area.cy - now.cy, SWP_NOMOVE | SWP_NOZORDER);
        m_pView->SetScrollSizes(MM_TEXT, content);
        SIZE got = AreaOf(m_pView->m_hWnd);
        ASSERT_EQ(area.cx, got.cx);
        ASSERT_EQ(area.cy, got.cy);
    }
    void TearDown() override
    {
        if (m_pFrame != NULL && ::IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();   // deletes the frame and its view
    }
    CFrameWnd* m_pFrame = NULL;
    CTestScrollView* m_pView = NULL;
};

TEST_F(ScrollViewTest, FittingShrinksOnlyTheDirectionsLargerThanTheContent)
{
    struct Case {
        SIZE area, content, fitted;
    } cases[] = {
        {{500, 400}, {300, 200}, {300, 200}},   // larger both ways: the content's size
        {{500, 150}, {300, 200}, {300, 150}},   // taller content keeps the height
        {{250, 400}, {300, 200}, {250, 200}},
        {{250, 150}, {300, 200}, {250, 150}},   // smaller both ways: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.area.cx) + " x " + std::to_string(c.area.cy));
        Make(c.area, c.content);
        m_pView->ResizeParentToFit(TRUE);
        SIZE got = AreaOf(m_pView->m_hWnd);
        EXPECT_EQ(c.fitted.cx, got.cx);
        EXPECT_EQ(c.fitted.cy, got.cy);
        LONG style = GetWindowLongW(m_pView->m_hWnd, GWL_STYLE);
        if (c.fitted.cx >= c.content.cx && c.fitted.cy >= c.content.cy)
            EXPECT_EQ(0, style & (WS_HSCROLL | WS_VSCROLL));   // all of it shows
        else
            EXPECT_NE(0, style & (c.fitted.cy < c.content.cy ? WS_VSCROLL : WS_HSCROLL));
        m_pFrame->DestroyWindow();
        m_pFrame = NULL;
    }
}

TEST_F(ScrollViewTest, FittingBothWaysTakesTheContentsSize)
{
    Make({250, 150}, {300, 200});
    m_pView->ResizeParentToFit(FALSE);
    SIZE got = AreaOf(m_pView->m_hWnd);
    EXPECT_EQ(300, got.cx);
    EXPECT_EQ(200, got.cy);
}

TEST_F(ScrollViewTest, ScrollingMovesTheContentsChildWindows)
{
    Make({200, 150}, {400, 300});
    HWND hChild = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 250, 200, 20, 10,
                                  m_pView->m_hWnd, NULL, GetModuleHandleW(NULL), NULL);
    LONG style = GetWindowLongW(m_pView->m_hWnd, GWL_STYLE);
    EXPECT_EQ(WS_HSCROLL | WS_VSCROLL, style & (WS_HSCROLL | WS_VSCROLL));
    m_pView->ScrollToPosition(CPoint(100, 60));
    EXPECT_EQ(100, m_pView->GetScrollPosition().x);
    EXPECT_EQ(60, m_pView->GetScrollPosition().y);
    RECT rc;
    GetWindowRect(hChild, &rc);
    MapWindowPoints(NULL, m_pView->m_hWnd, (POINT*)&rc, 2);
    EXPECT_EQ(150, rc.left);
    EXPECT_EQ(140, rc.top);
    // The bars' own commands: a page down, then back to the top.
    m_pView->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(m_pView->GetScrollPosition().y, 60);
    m_pView->SendMessage(WM_VSCROLL, SB_TOP, 0);
    m_pView->SendMessage(WM_HSCROLL, SB_TOP, 0);
    GetWindowRect(hChild, &rc);
    MapWindowPoints(NULL, m_pView->m_hWnd, (POINT*)&rc, 2);
    EXPECT_EQ(250, rc.left);
    EXPECT_EQ(200, rc.top);
    // Scrolling stops at the content's end.
    m_pView->ScrollToPosition(CPoint(10000, 10000));
    RECT client;
    GetClientRect(m_pView->m_hWnd, &client);
    EXPECT_EQ(400 - client.right, m_pView->GetScrollPosition().x);
    EXPECT_EQ(300 - client.bottom, m_pView->GetScrollPosition().y);
}

}  // namespace
