// The driver against the probe program: every road a real test takes, input in and what a user
// sees out, including a program that hangs.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "Driver.h"
#include "ProbeIds.h"

#include <commctrl.h>

using namespace e2e;

namespace {

// The point lies half a swatch in from the top-left corner, so colour checks on it keep clear of
// the edges, which are measured separately through BoundsOf.
const POINT kSwatchCenter = {ProbeGeometry::kSwatchLeft + ProbeGeometry::kSwatchSize / 2,
                             ProbeGeometry::kSwatchTop + ProbeGeometry::kSwatchSize / 2};

// Tests that use these members must call StartProbe first, inside ASSERT_NO_FATAL_FAILURE, because
// a fatal assertion in a helper returns only from the helper and the test would run on with null
// handles.
class ProbeTest : public testing::Test {
protected:
    // Activation comes before any input, since keys go to the active window. A second call
    // replaces the Program object only after the new probe has started, so tests that loop end the
    // old process first.
    void StartProbe(std::vector<std::wstring> arguments = {})
    {
        probe = Program::Start(L"Probe", arguments);
        ASSERT_TRUE(probe);
        window = probe->WaitForMainWindow();
        ASSERT_TRUE(window) << Narrow(probe->Describe());
        ASSERT_TRUE(Activate(window));
        status = FindStatusBar(window);
        ASSERT_TRUE(status);
    }

    // The probe reports each input it handled in its first status pane.
    bool WaitForStatus(const std::wstring& text)
    {
        // The probe handles input in its own process and time, so the pane is polled. The whole
        // text must match, trailing spaces included.
        return WaitUntil([&] { return StatusText(status, 0) == text; });
    }

    // Owns the running probe; the two handles below belong to that process and mean nothing once
    // it has ended.
    std::unique_ptr<Program> probe;
    HWND window = nullptr;
    HWND status = nullptr;
};

TEST_F(ProbeTest, ReadsCaptionClassesControlsAndStatusPanes)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    EXPECT_EQ(WindowText(window), L"프로브 창");
    EXPECT_EQ(ClassName(window), L"E2EProbe");
    EXPECT_EQ(ChildText(window, IDC_PROBE_LABEL), L"프로브 라벨");
    EXPECT_EQ(ClassName(Child(window, IDC_PROBE_EDIT)), L"Edit");
    // The bar found by FindStatusBar and the child found by control id must be the same window.
    EXPECT_EQ(Child(window, IDC_PROBE_STATUSBAR), status);
    EXPECT_EQ(StatusPartCount(status), 2);
    EXPECT_EQ(StatusText(status, 0), L"준비");
    EXPECT_EQ(StatusText(status, 1), L"두번째 칸");
}

TEST_F(ProbeTest, KeysWithModifiersReachTheFocusedWindowAndRepaintShows)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    // Seeing the initial blue first proves the window has painted, so the later red and green can
    // only come from the keys.
    EXPECT_TRUE(WaitForClientPixel(window, kSwatchCenter, ProbeColors::kBlue));
    PressKey('R');
    EXPECT_TRUE(WaitForClientPixel(window, kSwatchCenter, ProbeColors::kRed));
    // The program sees the modifier through GetAsyncKeyState while it handles the key.
    PressKey('G', kShift | kCtrl);
    // 71 is the key code of 'G'; S and C stand for the held Shift and Ctrl.
    EXPECT_TRUE(WaitForStatus(L"key 71 SC")) << Narrow(StatusText(status, 0));
    EXPECT_TRUE(WaitForClientPixel(window, kSwatchCenter, ProbeColors::kGreen));

    Capture swatch = CaptureClient(window);
    RECT bounds = swatch.BoundsOf(ProbeColors::kGreen);
    EXPECT_EQ(bounds.left, ProbeGeometry::kSwatchLeft);
    EXPECT_EQ(bounds.top, ProbeGeometry::kSwatchTop);
    // With the corner fixed by the bounds, the count must equal the full square: a partly painted
    // swatch gives fewer pixels, stray green gives more.
    EXPECT_EQ(swatch.Count(ProbeColors::kGreen), ProbeGeometry::kSwatchSize * ProbeGeometry::kSwatchSize);
    EXPECT_TRUE(swatch.SaveBmp(RunDir() + L"\\swatch.bmp"));
}

TEST_F(ProbeTest, ClicksLandWherePointedAndDoubleClicksAreSeen)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    ClickClient(window, {150, 120}, Button::Left, kShift);
    EXPECT_TRUE(WaitForStatus(L"click 150,120 S")) << Narrow(StatusText(status, 0));
    // The mark is painted centred on the click; a one-pixel offset would show here.
    EXPECT_TRUE(WaitForClientPixel(window, {150, 120}, ProbeColors::kMark));
    // The mark's left edge is 3 pixels left of the click: 150 - 3 = 147.
    EXPECT_EQ(CaptureClient(window).BoundsOf(ProbeColors::kMark).left, 147);

    // DoubleClick takes screen coordinates, unlike ClickClient, hence the conversion. The point is
    // far from the previous click, so the two cannot merge into one double click.
    DoubleClick(ClientToScreenPoint(window, {60, 150}));
    // The expected text ends in a space because the modifier letters follow it and no modifier is
    // held.
    EXPECT_TRUE(WaitForStatus(L"dblclick 60,150 ")) << Narrow(StatusText(status, 0));
}

TEST_F(ProbeTest, TypedTextReachesAnEditControl)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    // The click gives the edit control the keyboard focus; without it the text would go elsewhere.
    ClickCenter(Child(window, IDC_PROBE_EDIT));
    TypeText(L"abc 한글");
    EXPECT_TRUE(WaitUntil([&] { return ChildText(window, IDC_PROBE_EDIT) == L"abc 한글"; }))
        << Narrow(ChildText(window, IDC_PROBE_EDIT));
}

TEST_F(ProbeTest, ReadsMenuBarItemsWithTheirStates)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    std::vector<MenuItem> bar = probe->MenuBar(window);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].text, L"파일(&F)");
    // The separator counts as an item, so it takes index 2 of the four.
    ASSERT_EQ(bar[0].submenu.size(), 4u);
    EXPECT_EQ(bar[0].submenu[0].text, L"메시지 상자(&M)\tCtrl+M");
    EXPECT_TRUE(bar[0].submenu[2].separator);

    // Path lookup uses plain text: the ampersand is dropped but the bracketed letter stays, so the
    // bar's first entry would be written 파일(F).
    const MenuItem* disabled = FindMenuItem(bar, {L"상태(S)", L"사용 안 함"});
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->id, (UINT)IDC_PROBE_DISABLED);
    EXPECT_FALSE(disabled->enabled);
    const MenuItem* checked = FindMenuItem(bar, IDC_PROBE_CHECKED);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(checked->enabled);
    EXPECT_TRUE(checked->checked);
    EXPECT_EQ(PlainMenuText(checked->text), L"선택됨(C)");

    // A change the program makes shows in the next read.
    PostMessageW(window, WM_COMMAND, IDC_PROBE_CHECKED, 0);
    // PostMessageW returns before the command is handled, so the menu is read afresh on each poll.
    EXPECT_TRUE(WaitUntil([&] {
        const MenuItem* item = FindMenuItem(probe->MenuBar(window), IDC_PROBE_CHECKED);
        return item && !item->checked;
    }));
}

TEST_F(ProbeTest, MenusOpenedWithRealInputAreRead)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    // The menu bar's popup, opened from the keyboard.
    PressKey('S', kAlt);
    HWND popup = probe->WaitForPopupMenu();
    ASSERT_TRUE(popup) << Narrow(probe->Describe());
    std::vector<MenuItem> items = probe->PopupMenuItems(popup);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].enabled);
    EXPECT_TRUE(items[1].checked);
    // The first Escape closes the popup and the second leaves the menu bar. Waiting for the popup
    // to go keeps the next WaitForPopupMenu from finding the old one.
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(probe->WaitForWindowGone(popup));

    // A context menu on the right button, and a choice made in it with the pointer.
    ClickClient(window, {150, 150}, Button::Right);
    popup = probe->WaitForPopupMenu();
    ASSERT_TRUE(popup) << Narrow(probe->Describe());
    items = probe->PopupMenuItems(popup);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(PlainMenuText(items[0].text), L"하나(1)");
    EXPECT_TRUE(items[0].enabled);
    EXPECT_FALSE(items[1].enabled);
    RECT popupRect;
    GetWindowRect(popup, &popupRect);
    // The first item is the top row of the popup.
    Click({(popupRect.left + popupRect.right) / 2, popupRect.top + 8});
    // The status carries the chosen command's id, which proves the item was chosen and the popup
    // not merely dismissed.
    EXPECT_TRUE(WaitForStatus(L"context " + std::to_wstring(IDC_PROBE_CONTEXT_ONE)))
        << Narrow(StatusText(status, 0));
}

TEST_F(ProbeTest, MenuItemsAreChosenWithTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    ASSERT_TRUE(probe->ChooseMenuItem(window, {L"상태(S)", L"선택됨(C)"}));
    EXPECT_TRUE(WaitUntil([&] {
        const MenuItem* item = FindMenuItem(probe->MenuBar(window), IDC_PROBE_CHECKED);
        return item && !item->checked;
    }));

    ASSERT_TRUE(probe->ChooseMenuItem(window, {L"파일(F)", L"메시지 상자(M)"}));
    HWND box = probe->WaitForMessageBox();
    ASSERT_TRUE(box) << Narrow(probe->Describe());
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(probe->WaitForWindowGone(box));
    // Escape answers a box that has a Cancel button with IDCANCEL, which is 2.
    EXPECT_TRUE(WaitForStatus(L"box 2"));

    EXPECT_FALSE(probe->ChooseMenuItem(window, {L"파일(F)", L"없는 항목"}, 300));
    // Backs out of the popup and then the menu bar, in case the failed choice left them open.
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
}

TEST_F(ProbeTest, MessageBoxIsReadAndAnsweredWithTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    PressKey('M', kCtrl);  // the accelerator
    HWND box = probe->WaitForMessageBox();
    ASSERT_TRUE(box) << Narrow(probe->Describe());
    MessageBoxInfo info = ReadMessageBox(box);
    EXPECT_EQ(info.caption, L"프로브 상자");
    EXPECT_EQ(info.text, L"프로브 메시지입니다");
    ASSERT_EQ(info.buttons.size(), 2u);
    EXPECT_EQ(info.buttons[0].id, IDOK);
    EXPECT_EQ(info.buttons[1].id, IDCANCEL);
    ClickCenter(Child(box, IDCANCEL));
    EXPECT_TRUE(probe->WaitForWindowGone(box));
    EXPECT_TRUE(WaitForStatus(L"box 2"));
}

TEST_F(ProbeTest, BeepsAreCounted)
{
    // The counter is compared relative to this reading, so earlier beeps do not matter; a negative
    // value means there is no counter.
    long before = BellCount();
    ASSERT_GE(before, 0) << "no bell counter on this display (E2E_BELL_FILE); run the tests through ./test";
    ASSERT_NO_FATAL_FAILURE(StartProbe());
    PressKey('B');
    EXPECT_TRUE(WaitForBellCount(before + 1));
    PostMessageW(window, WM_COMMAND, IDC_PROBE_BEEP, 0);
    EXPECT_TRUE(WaitForBellCount(before + 2));
}

TEST_F(ProbeTest, ExitStatusIsSeen)
{
    struct Case {
        int code;
        bool fromMenu;  // exit() in a handler, or the window closed and the loop ended
    };
    // Zero and non-zero codes go through exit(), and 42 through the end of the message loop. Each
    // case waits for its probe to end before the next starts.
    for (Case c : {Case{0, true}, Case{7, true}, Case{42, false}}) {
        ASSERT_NO_FATAL_FAILURE(StartProbe({L"--exit-code", std::to_wstring(c.code)}));
        if (c.fromMenu)
            PostMessageW(window, WM_COMMAND, IDC_PROBE_EXIT, 0);
        else
            PostMessageW(window, WM_CLOSE, 0, 0);
        std::optional<DWORD> code = probe->WaitForExit();
        ASSERT_TRUE(code) << "still running";
        EXPECT_EQ(*code, (DWORD)c.code);
    }
}

TEST_F(ProbeTest, RegistryValuesAreRead)
{
    // Clearing the key makes the first run count 1. The test also deletes it at the end, so this
    // call must succeed when the key is already gone.
    ASSERT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, ProbeRegistry::kKey));
    for (DWORD run = 1; run <= 2; ++run) {
        ASSERT_NO_FATAL_FAILURE(StartProbe());
        // The second run must read 2, so the count survives the process. It is read without
        // polling, which requires the probe to write it before its window is ready.
        EXPECT_EQ(RegistryDword(HKEY_CURRENT_USER, ProbeRegistry::kKey, L"Starts"), std::optional<DWORD>(run));
        probe->Kill();
    }
    EXPECT_EQ(RegistryString(HKEY_CURRENT_USER, ProbeRegistry::kKey, L"Name"), std::optional<std::wstring>(L"프로브"));
    EXPECT_FALSE(RegistryString(HKEY_CURRENT_USER, ProbeRegistry::kKey, L"Starts"));  // a DWORD, not a string
    EXPECT_FALSE(RegistryDword(HKEY_CURRENT_USER, ProbeRegistry::kKey, L"Missing"));
    EXPECT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, ProbeRegistry::kKey));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, ProbeRegistry::kKey));
}

TEST_F(ProbeTest, WatchdogKillsAHungProgramAndReportsWhatItShowed)
{
    StartOptions options;
    // The deadline must leave time for the main window and the box to appear, as both are awaited
    // before the hang.
    options.deadlineMs = 1500;
    std::unique_ptr<Program> hung = Program::Start(L"Probe", options);
    ASSERT_TRUE(hung);
    HWND main = hung->WaitForMainWindow();
    ASSERT_TRUE(main);
    // Posted, not sent: a sent message would block the test until the box closed.
    PostMessageW(main, WM_COMMAND, IDC_PROBE_MESSAGEBOX, 0);
    HWND box = hung->WaitForMessageBox();
    ASSERT_TRUE(box);
    // The command runs inside the box's modal loop and never returns: a hung program with a modal
    // box on screen.
    PostMessageW(main, WM_COMMAND, IDC_PROBE_HANG, 0);
    // The wait is far longer than the 1500 ms deadline, so the watchdog has time to act first.
    EXPECT_TRUE(hung->WaitForExit(10000)) << "the watchdog did not end the program";
    EXPECT_TRUE(hung->TimedOut());
    EXPECT_EQ(hung->ExitCode(), std::optional<DWORD>(kKilledExitCode));
    // The destructor reports the expiry as a failure of the test; this test expects exactly that.
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The reset must happen while the reporter is in scope, or the destructor's failure would
        // count against this test.
        hung.reset();
    }
    ASSERT_EQ(failures.size(), 1);
    std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("watchdog: Probe still running"), std::string::npos) << message;
    EXPECT_NE(message.find("프로브 메시지입니다"), std::string::npos) << message;
    EXPECT_NE(message.find("not answering"), std::string::npos) << message;
}

// Parentheses and dots survive, everything from the tab on is cut, and a doubled ampersand becomes
// a literal one. The menu paths in the tests above rely on this form.
TEST(DriverMenuText, PlainTextDropsMnemonicsAndAcceleratorText)
{
    EXPECT_EQ(PlainMenuText(L"파일(&F)"), L"파일(F)");
    EXPECT_EQ(PlainMenuText(L"열기(&O)...\tCtrl+O"), L"열기(O)...");
    EXPECT_EQ(PlainMenuText(L"A && B"), L"A & B");
}

}  // namespace
