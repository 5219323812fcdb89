// The status bar: its panes from the indicator table, the message pane's text through the
// window text and the frame's prompts, and the lock-key indicators at idle time.
#include "BarsTestSupport.h"

namespace {

TEST_F(BarsFrameTest, IndicatorPanesAreSizedToTheirTexts)
{
    CStatusBar& bar = m_pFrame->m_statusBar;
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetItemID(0), (UINT)ID_SEPARATOR);
    EXPECT_EQ(bar.CommandToIndex(ID_INDICATOR_SCRL), 3);
    EXPECT_EQ(bar.GetPaneText(0), "준비");

    CRect rcClient;
    bar.GetClientRect(&rcClient);
    CRect rc[4];
    for (int i = 0; i < 4; ++i)
        bar.GetItemRect(i, &rc[i]);
    // The message pane stretches; SCRL is wider than CAP; the last pane reaches the end.
    EXPECT_GT(rc[0].Width(), rcClient.Width() / 2);
    EXPECT_GT(rc[3].Width(), rc[1].Width());
    EXPECT_GT(rc[1].Width(), 10);
    EXPECT_EQ(rc[3].right, rcClient.right);

    // Wider frame, wider message pane; the indicators keep their widths.
    m_pFrame->SetWindowPos(NULL, 0, 0, 800, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcWide[2];
    bar.GetItemRect(0, &rcWide[0]);
    bar.GetItemRect(1, &rcWide[1]);
    EXPECT_GT(rcWide[0].Width(), rc[0].Width());
    EXPECT_EQ(rcWide[1].Width(), rc[1].Width());
}

TEST_F(BarsFrameTest, SetIndicatorsFailsWhenAStringIsMissing)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(m_pFrame, WS_CHILD | CBRS_BOTTOM, 0xE811));
    const UINT ids[] = { ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NO_TEXT };
    EXPECT_FALSE(bar.SetIndicators(ids, 3));
    EXPECT_EQ(bar.GetCount(), 3);
    EXPECT_TRUE(bar.SetIndicators(g_indicators, 4));
}

TEST_F(BarsFrameTest, WindowTextIsTheMessagePane)
{
    CStatusBar& bar = m_pFrame->m_statusBar;
    bar.SetWindowText("파일을 여는 중");
    EXPECT_EQ(bar.GetPaneText(0), "파일을 여는 중");
    CString text;
    bar.GetWindowText(text);
    EXPECT_EQ(text, "파일을 여는 중");

    // The frame's prompts land there: the part of the string before '\n', then the idle text.
    m_pFrame->SetMessageText(ID_VIEW_STATUS_BAR);
    EXPECT_EQ(bar.GetPaneText(0), "상태 표시줄을 표시하거나 감춥니다");
    m_pFrame->SendMessage(WM_POPMESSAGESTRING);
    EXPECT_EQ(bar.GetPaneText(0), "준비");
    bar.SetPaneText(0, "");
    EXPECT_EQ(bar.GetPaneText(0), "");
}

// Sets the toggle state of a lock key for this thread, as the system keeps it.
void SetToggled(int vk, bool bOn)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[vk] = (BYTE)((keys[vk] & ~1) | (bOn ? 1 : 0));
    ::SetKeyboardState(keys);
}

TEST_F(BarsFrameTest, LockIndicatorsShowWhileTheirKeyIsOn)
{
    CStatusBar& bar = m_pFrame->m_statusBar;
    struct {
        int vk;
        const char* pszText;
    } keys[] = { { VK_CAPITAL, "CAP" }, { VK_NUMLOCK, "NUM" }, { VK_SCROLL, "SCRL" } };
    BYTE saved[256];
    ::GetKeyboardState(saved);
    for (int i = 0; i < 3; ++i) {
        SetToggled(keys[i].vk, true);
        Idle();
        EXPECT_EQ(bar.GetPaneText(i + 1), keys[i].pszText);
        SetToggled(keys[i].vk, false);
        Idle();
        EXPECT_EQ(bar.GetPaneText(i + 1), "") << keys[i].pszText;
    }
    ::SetKeyboardState(saved);
}

}
