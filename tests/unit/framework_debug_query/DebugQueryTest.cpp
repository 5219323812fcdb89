// The leak counters a window of ours tells a test through the debug query: each one moves with
// what it counts, so a leak test built on them can fail.
#include "Afx.h"
#include "DebugQuery.h"
#include <gtest/gtest.h>

namespace {

class DebugQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    }
    void TearDown() override { m_wnd.DestroyWindow(); }

    // Asked as a test in another process asks: by the registered name, with a timeout.
    LRESULT Ask(AfxDebugQuery question)
    {
        UINT message = ::RegisterWindowMessageW(AFX_DEBUG_QUERY_MESSAGE_NAME);
        DWORD_PTR answer = 0;
        EXPECT_NE(0, (int)::SendMessageTimeoutW(m_wnd.m_hWnd, message, question, 0,
                                                SMTO_ABORTIFHUNG, 2000, &answer));
        return (LRESULT)answer;
    }

    CWnd m_wnd;
};

TEST_F(DebugQuery, AnswersThatItIsThere)
{
    EXPECT_EQ(1, Ask(afxQueryPresent));
    EXPECT_EQ(-1, Ask(AfxDebugQuery(99)));
}

TEST_F(DebugQuery, FrameworkCountersFollowObjectsAndBorrowedContexts)
{
    LRESULT objects = Ask(afxQueryLiveGdiObjects), borrowed = Ask(afxQueryBorrowedDCs);
    {
        CBrush brush(RGB(1, 2, 3));
        CFont font;
        font.CreatePointFont(120, "굴림");
        EXPECT_EQ(objects + 2, Ask(afxQueryLiveGdiObjects));
        CDC* pDC = m_wnd.GetDC();
        EXPECT_EQ(borrowed + 1, Ask(afxQueryBorrowedDCs));
        m_wnd.ReleaseDC(pDC);
    }
    EXPECT_EQ(objects, Ask(afxQueryLiveGdiObjects));
    EXPECT_EQ(borrowed, Ask(afxQueryBorrowedDCs));
}

// What the framework's counters cannot see: handles made and lost without its objects.
TEST_F(DebugQuery, ProcessCountSeesRawHandles)
{
    LRESULT before = Ask(afxQueryProcessGdiObjects);
    ASSERT_GT(before, 0);
    HBRUSH hBrush = ::CreateSolidBrush(RGB(4, 5, 6));
    HPEN hPen = ::CreatePen(PS_SOLID, 1, RGB(7, 8, 9));
    HDC hMemDC = ::CreateCompatibleDC(NULL);
    EXPECT_LT(before + 2, Ask(afxQueryProcessGdiObjects));
    ::DeleteDC(hMemDC);
    ::DeleteObject(hPen);
    ::DeleteObject(hBrush);
    EXPECT_EQ(before, Ask(afxQueryProcessGdiObjects));
}

}  // namespace
