// Print preview and printing of a view with pages of its own (the PrintSample program: page
// n prints a black bar n tenths of the printable width long across its top), driven as a user
// drives them: the preview shows each page as it prints, its bar pages through them, Close
// brings the documents back, and its Print button prints every page to the PDF queue.
#include <gtest/gtest.h>

#include "Driver.h"
#include "PreviewWindows.h"
#include "PrintQueue.h"

#include <cmath>

using namespace e2e;
using namespace e2e::printing;

namespace {

// The menu bar's text pixels: black while its items can be chosen, grey when they are greyed.
// (Read from the screen: reading another process's menu needs the driver's agent in it.)
int MenuBarTextPixels(HWND frame, COLORREF color)
{
    RECT client = ClientRectOnScreen(frame);
    RECT band = {client.left, client.top - GetSystemMetrics(SM_CYMENU), client.right, client.top};
    return CaptureScreenRect(band).Count(color);
}

struct PageShot {
    RECT page = {};      // the white sheet in the preview's client area
    double bar = 0;      // the black bar's length, as a share of the sheet's width
};

// Finds the sheet (the white area) in the preview and measures the bar along its top.
PageShot ShootPage(HWND preview)
{
    PageShot shot;
    Capture capture = CaptureClient(preview);
    shot.page = PreviewSheet(capture);
    int width = shot.page.right - shot.page.left;
    if (width <= 0)
        return shot;
    int y = shot.page.top + 2, black = 0;
    for (int x = shot.page.left; x < shot.page.right; ++x)
        if (capture.At(x, y) == RGB(0, 0, 0))
            ++black;
    shot.bar = (double)black / width;
    return shot;
}

class FrameworkPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        if (!StartServer())
            GTEST_SKIP() << "no CUPS server (tests/tools/cups/start needs root and the cups packages)";
        program = Program::Start(L"PrintSample");
        ASSERT_TRUE(program);
        frame = program->WaitForMainWindow();
        ASSERT_TRUE(frame) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(frame));
        client = DirectChild(frame, kPaneId);
        ASSERT_TRUE(client && ClassName(client) == L"MDIClient") << Narrow(program->Describe());
        document = (HWND)SendMessageW(client, WM_MDIGETACTIVE, 0, 0);
        ASSERT_TRUE(document);
    }

    void TearDown() override { ReleaseAll(); }

    // File > Print Preview, as the user picks it.
    HWND OpenPreview()
    {
        PressKey('F', kAlt);
        if (!program->WaitForPopupMenu())
            return nullptr;
        PressKey('V');
        return WaitForPreviewBar(frame);
    }

    HWND Preview() const { return DirectChild(frame, kPaneId); }

    std::wstring PageText(HWND bar) const
    {
        for (HWND child : Descendants(bar, L"Static"))
            return WindowText(child);
        return L"";
    }

    std::unique_ptr<Program> program;
    HWND frame = nullptr;
    HWND client = nullptr;
    HWND document = nullptr;
};

TEST_F(FrameworkPrinting, PreviewShowsEachPageAsItPrintsAndCloseBringsTheDocumentsBack)
{
    RECT clientBefore;
    GetWindowRect(client, &clientBefore);   // (its client area changes with its scroll bars)
    HWND bar = OpenPreview();
    ASSERT_TRUE(bar) << Narrow(program->Describe());
    HWND preview = Preview();
    ASSERT_TRUE(preview && preview != client);
    EXPECT_FALSE(IsWindowVisible(client));
    EXPECT_EQ(L"인쇄(&P)...", WindowText(GetDlgItem(bar, kPrintId)));
    EXPECT_EQ(L"다음 페이지(&N)", WindowText(GetDlgItem(bar, kNextId)));
    EXPECT_EQ(L"이전 페이지(&V)", WindowText(GetDlgItem(bar, kPrevId)));
    EXPECT_EQ(L"닫기(&C)", WindowText(GetDlgItem(bar, kCloseId)));

    // Page 1: an A4 sheet (the PDF queue's page) with the bar a tenth of its width.
    ASSERT_TRUE(WaitUntil([&] { return PageText(bar) == L"페이지 1"; })) << Narrow(PageText(bar));
    // (The sheet is there once the preview has painted: polled.)
    EXPECT_TRUE(WaitUntil([&] { return ShowsA4Sheet(preview); })) << Narrow(program->Describe());
    EXPECT_NEAR(0.1, ShootPage(preview).bar, 0.02);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(bar, kPrevId)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(bar, kNextId)));

    // Page Down, then the bar's button, then Page Up: each page is drawn by its own OnPrint.
    PressKey(VK_NEXT);
    ASSERT_TRUE(WaitUntil([&] { return PageText(bar) == L"페이지 2"; }));
    EXPECT_TRUE(WaitUntil([&] { return std::abs(ShootPage(preview).bar - 0.2) < 0.02; }));
    ClickCenter(GetDlgItem(bar, kNextId));
    ASSERT_TRUE(WaitUntil([&] { return PageText(bar) == L"페이지 3"; }));
    EXPECT_TRUE(WaitUntil([&] { return std::abs(ShootPage(preview).bar - 0.3) < 0.02; }));
    // The last page: nothing follows it.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(bar, kNextId)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(bar, kPrevId)));
    PressKey(VK_NEXT);
    PressKey(VK_PRIOR);
    EXPECT_TRUE(WaitUntil([&] { return PageText(bar) == L"페이지 2"; }));

    // Escape closes it: the same document window is active and has the focus again, the
    // menu is back.
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(preview); })) << Narrow(program->Describe());
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_TRUE(IsWindowVisible(client));
    EXPECT_EQ(client, DirectChild(frame, kPaneId));
    RECT clientAfter;
    GetWindowRect(client, &clientAfter);
    EXPECT_TRUE(EqualRect(&clientBefore, &clientAfter))
        << "the documents' room is as it was: " << clientBefore.top << "," << clientBefore.bottom << " then "
        << clientAfter.top << "," << clientAfter.bottom;
    EXPECT_EQ(document, (HWND)SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
    EXPECT_TRUE(HasFocusIn(document));
    EXPECT_TRUE(WaitUntil([&] { return MenuBarTextPixels(frame, RGB(0, 0, 0)) > 20; }));
}

TEST_F(FrameworkPrinting, WhileThePreviewIsShownTheMenuAndTheFramesKeysOfferNothing)
{
    ASSERT_GT(MenuBarTextPixels(frame, RGB(0, 0, 0)), 20);
    HWND bar = OpenPreview();
    ASSERT_TRUE(bar) << Narrow(program->Describe());
    // Greyed: no black text left in the menu bar.
    EXPECT_TRUE(WaitUntil([&] { return MenuBarTextPixels(frame, RGB(0, 0, 0)) == 0; }));
    EXPECT_GT(MenuBarTextPixels(frame, GetSysColor(COLOR_GRAYTEXT)), 5);
    // Ctrl+N would make a document in the hidden client; Ctrl+F4 would close the one shown.
    PressKey('N', kCtrl);
    PressKey(VK_F4, kCtrl);
    HWND preview = Preview();
    PressKey('C', kAlt);   // the bar's Close, by its mnemonic
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(preview); })) << Narrow(program->Describe());
    EXPECT_EQ(document, (HWND)SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
    int documents = 0;
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ++documents;
    EXPECT_EQ(1, documents);
}

TEST_F(FrameworkPrinting, PrintFromThePreviewClosesItAndPrintsEveryPage)
{
    HWND bar = OpenPreview();
    ASSERT_TRUE(bar) << Narrow(program->Describe());
    PrintQueue queue;
    PressKey('P', kAlt);
    HWND dialog = program->WaitForWindow(L"#32770", L"인쇄");
    ASSERT_TRUE(dialog) << Narrow(program->Describe());
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_TRUE(IsWindowVisible(client));
    // Its OK button, as the user clicks it.
    ClickCenter(GetDlgItem(dialog, IDOK));
    PdfReport pdf = queue.WaitForPdf("Page1");
    ASSERT_TRUE(pdf.found) << pdf.error;
    EXPECT_EQ(3, pdf.pages);
    ASSERT_EQ(3u, pdf.ink.size()) << pdf.file;
    // Page n's bar is n tenths long: each page its own, in order.
    EXPECT_GT(pdf.ink[0], 0.0);
    EXPECT_NEAR(2.0, pdf.ink[1] / pdf.ink[0], 0.3);
    EXPECT_NEAR(3.0, pdf.ink[2] / pdf.ink[0], 0.3);
}

}  // namespace
