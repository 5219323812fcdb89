// The toolbar: its resource and images, the enabled state of its buttons at idle time, clicks
// reaching the frame, tooltips and status-bar prompts from the commands' strings.
#include "BarsTestSupport.h"
#include <string>

namespace {

const UINT TOOLBAR_ITEMS[] = { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR,
                               ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
                               ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT };

bool IsEnabled(CToolBar& bar, UINT nID) { return bar.SendMessage(TB_ISBUTTONENABLED, nID) != 0; }

CPoint ItemCenter(CToolBar& bar, UINT nID)
{
    CRect rc;
    bar.GetItemRect(bar.CommandToIndex(nID), &rc);
    return rc.CenterPoint();
}

TEST_F(BarsFrameTest, LoadsTheToolbarResourceWithItsImages)
{
    CToolBar& bar = m_pFrame->m_toolBar;
    ASSERT_EQ(bar.GetCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(bar.GetItemID(i), TOOLBAR_ITEMS[i]) << i;
    EXPECT_EQ((DWORD)bar.SendMessage(TB_GETBUTTONSIZE), (DWORD)MAKELONG(23, 22));

    // Eight images of 16 by 15. The light grey around each became the button face, which the
    // control draws transparent: drawn on magenta, the corner stays magenta, the drawing not.
    HIMAGELIST hImages = (HIMAGELIST)bar.SendMessage(TB_GETIMAGELIST);
    ASSERT_NE(hImages, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(hImages), 8);
    const COLORREF MAGENTA = RGB(255, 0, 255);
    HDC hScreen = ::GetDC(NULL);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hbm = ::CreateCompatibleBitmap(hScreen, 16, 15);
    ::ReleaseDC(NULL, hScreen);
    HGDIOBJ hOld = ::SelectObject(hDC, hbm);
    HBRUSH hbr = ::CreateSolidBrush(MAGENTA);
    RECT rc = { 0, 0, 16, 15 };
    ::FillRect(hDC, &rc, hbr);
    ::DeleteObject(hbr);
    ASSERT_TRUE(ImageList_Draw(hImages, 0, hDC, 0, 0, ILD_TRANSPARENT));
    int nDrawn = 0;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            nDrawn += ::GetPixel(hDC, x, y) != MAGENTA;
    EXPECT_EQ(::GetPixel(hDC, 0, 0), MAGENTA);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hbm);
    ::DeleteDC(hDC);
    EXPECT_GT(nDrawn, 20);
    EXPECT_LT(nDrawn, 16 * 15 - 20);
}

TEST_F(BarsFrameTest, LoadToolBarFailsWithoutAWellFormedResourceAndBitmap)
{
    for (UINT nID : { IDR_BAD_VERSION, IDR_NO_BITMAP, IDR_MISSING }) {
        CToolBar bar;
        ASSERT_TRUE(bar.CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | CBRS_TOP, CRect(0, 0, 0, 0), 0xE810));
        EXPECT_FALSE(bar.LoadToolBar(nID)) << nID;
        EXPECT_EQ(bar.GetCount(), 0) << nID;
    }
}

TEST_F(BarsFrameTest, IdleTimeDisablesButtonsOfCommandsNothingHandles)
{
    CToolBar& bar = m_pFrame->m_toolBar;
    Idle();
    EXPECT_TRUE(IsEnabled(bar, ID_FILE_NEW));       // bound in the frame's map
    EXPECT_FALSE(IsEnabled(bar, ID_FILE_OPEN));     // bound, but its update handler disables it
    EXPECT_TRUE(IsEnabled(bar, ID_APP_ABOUT));
    EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONCHECKED, ID_APP_ABOUT) != 0);
    for (UINT nID : { ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_PRINT })
        EXPECT_FALSE(IsEnabled(bar, nID)) << nID;

    // A floating bar is no descendant of the frame; it is refreshed all the same.
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    m_pFrame->FloatControlBar(&bar, rcFrame.TopLeft() + CSize(100, 100));
    bar.SendMessage(TB_ENABLEBUTTON, ID_FILE_NEW, MAKELONG(FALSE, 0));
    bar.SendMessage(TB_ENABLEBUTTON, ID_FILE_SAVE, MAKELONG(TRUE, 0));
    Idle();
    EXPECT_TRUE(IsEnabled(bar, ID_FILE_NEW));
    EXPECT_FALSE(IsEnabled(bar, ID_FILE_SAVE));

    // A hidden bar is left alone.
    m_pFrame->ShowControlBar(&bar, FALSE, FALSE);
    bar.SendMessage(TB_ENABLEBUTTON, ID_FILE_SAVE, MAKELONG(TRUE, 0));
    Idle();
    EXPECT_TRUE(IsEnabled(bar, ID_FILE_SAVE));
}

TEST_F(BarsFrameTest, ClickSendsTheCommandToTheFrameDockedOrFloating)
{
    CToolBar& bar = m_pFrame->m_toolBar;
    Idle();
    for (int pass = 0; pass < 2; ++pass) {
        CPoint pt = ItemCenter(bar, ID_FILE_NEW);
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        PumpMessages();
        EXPECT_EQ(m_pFrame->m_nFileNew, pass + 1) << (pass == 0 ? "docked" : "floating");
        CRect rcFrame;
        m_pFrame->GetWindowRect(&rcFrame);
        m_pFrame->FloatControlBar(&bar, rcFrame.TopLeft() + CSize(100, 100));
    }
}

TEST_F(BarsFrameTest, TooltipIsThePartOfTheStringAfterTheNewline)
{
    CToolBar& bar = m_pFrame->m_toolBar;
    HWND hTip = (HWND)bar.SendMessage(TB_GETTOOLTIPS);
    ASSERT_NE(hTip, nullptr);   // CBRS_TOOLTIPS gave the control its tooltip
    struct {
        UINT nID;
        const wchar_t* pszTip;
    } cases[] = {
        { ID_FILE_NEW, L"새 파일" }, { ID_APP_ABOUT, L"정보" }, { ID_EDIT_CUT, L"" },   // no string
    };
    for (const auto& c : cases) {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = hTip;
        info.hdr.idFrom = c.nID;
        info.hdr.code = TTN_GETDISPINFOW;
        bar.SendMessage(WM_NOTIFY, c.nID, (LPARAM)&info);
        ASSERT_NE(info.lpszText, nullptr);
        EXPECT_EQ(std::wstring(info.lpszText), c.pszTip) << c.nID;
    }
}

TEST_F(BarsFrameTest, FlybyPromptFollowsThePointerOverTheButtons)
{
    CToolBar& bar = m_pFrame->m_toolBar;
    Idle();
    auto moveTo = [&](CPoint pt) {
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        return MessageText();
    };
    EXPECT_EQ(MessageText(), "준비");
    EXPECT_EQ(moveTo(ItemCenter(bar, ID_FILE_OPEN)), "기존 문서를 엽니다");
    EXPECT_EQ(moveTo(ItemCenter(bar, ID_FILE_NEW)), "새 문서를 작성합니다");
    // A disabled button has its prompt too.
    EXPECT_EQ(moveTo(ItemCenter(bar, ID_FILE_SAVE)), "현재 열린 문서를 저장합니다");
    // Over the gap after Save: back to the idle text.
    CRect rcGap;
    bar.GetItemRect(3, &rcGap);
    EXPECT_EQ(moveTo(rcGap.CenterPoint()), "준비");
    EXPECT_EQ(moveTo(ItemCenter(bar, ID_APP_ABOUT)), "프로그램 정보와 버전 정보, 저작권 정보를 표시합니다");
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(MessageText(), "준비");
}

}
