// Tolvarin's toolbar and status bar as a user meets them.
#include <gtest/gtest.h>

#include "Driver.h"

using namespace e2e;

namespace {

const int kToolBarId = 0xE800;     // AFX_IDW_TOOLBAR, the View toggle's id
const int kDockBarTopId = 0xE81B;  // AFX_IDW_DOCKBAR_TOP
const int kDockBarLeftId = 0xE81C; // AFX_IDW_DOCKBAR_LEFT
const int kMdiClientId = 0xE900;   // AFX_IDW_PANE_FIRST
// Buttons are 23 pixels wide, separators 8: New, Open, Save, gap, Cut, Copy, Paste, gap, Print,
// gap, About.
const int kButtonLeft[] = { 0, 23, 46, -1, 77, 100, 123, -1, 154, -1, 185 };

RECT WindowRectOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

class BarsInTolvarinTest : public testing::Test {
protected:
    void SetUp() override
    {
        program = Program::Start(L"Tolvarin");
        ASSERT_TRUE(program);
        frame = program->WaitForMainWindow();
        ASSERT_TRUE(frame) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(frame));
        toolBar = Child(frame, kToolBarId);
        statusBar = FindStatusBar(frame);
        ASSERT_TRUE(toolBar && statusBar) << Narrow(program->Describe());
        ASSERT_TRUE(WaitUntil([&] { return StatusText(statusBar, 0) == L"준비"; }));
    }
    void TearDown() override { ReleaseAll(); }

    // The centre of toolbar item `index` on the screen, from the bar's client corner.
    POINT ButtonCenter(int index) const
    {
        return ClientToScreenPoint(toolBar, { kButtonLeft[index] + 11, 11 });
    }
    POINT Gripper() const
    {
        RECT rect = WindowRectOf(toolBar);
        return { rect.left + 4, (rect.top + rect.bottom) / 2 };
    }
    // A point of the frame's client area, given from its top-left corner.
    POINT InFrame(int x, int y) const { return ClientToScreenPoint(frame, { x, y }); }
    RECT MdiClientRect() const { return WindowRectOf(Child(frame, kMdiClientId)); }
    int FrameWidth() const
    {
        RECT client = ClientRectOnScreen(frame);
        return client.right - client.left;
    }
    int FrameHeight() const
    {
        RECT client = ClientRectOnScreen(frame);
        return client.bottom - client.top;
    }
    // A point on the caption of a floating window, just above its client area.
    POINT CaptionOf(HWND floating) const
    {
        RECT client = ClientRectOnScreen(floating);
        return { client.left + 20, client.top - GetSystemMetrics(SM_CYSMCAPTION) / 2 };
    }
    // Waits until the program has handled everything a change of its windows under the pointer
    // brought about. A window made or destroyed under the X pointer leaves pointer events with
    // the position of that moment; handled after the test's next move, they would put the
    // pointer back there, and the next press would land at the old place (seen).
    void Settle() const { ASSERT_TRUE(WaitForInputHandled(frame)); }
    // Drags the toolbar by its gripper into the middle of the frame; its floating window then.
    HWND FloatToolBar()
    {
        Drag(Gripper(), InFrame(FrameWidth() / 2, FrameHeight() / 2));
        HWND floating = nullptr;
        bool bFloating = WaitUntil([&] {
            floating = GetAncestor(toolBar, GA_PARENT);
            return floating != nullptr && GetWindow(floating, GW_OWNER) == frame;
        });
        EXPECT_TRUE(bFloating) << Narrow(program->Describe());
        Settle();
        return bFloating ? floating : nullptr;
    }
    HWND VisibleTooltip() const
    {
        for (HWND window : program->Windows())
            if (ClassName(window) == L"tooltips_class32")
                return window;
        return nullptr;
    }

    std::unique_ptr<Program> program;
    HWND frame = nullptr;
    HWND toolBar = nullptr;
    HWND statusBar = nullptr;
};

TEST_F(BarsInTolvarinTest, PointerOverAButtonShowsItsPromptAndTooltip)
{
    struct {
        int index;
        const wchar_t* prompt;
        const wchar_t* tooltip;
    } buttons[] = {
        { 1, L"기존 문서를 엽니다", L"열기" },
        { 4, L"선택 부분을 잘라내어 클립보드에 넣습니다", L"잘라내기" },   // disabled, all the same
        { 10, L"프로그램 정보와 버전 정보, 저작권 정보를 표시합니다", L"정보" },
    };
    for (const auto& b : buttons) {
        ASSERT_TRUE(MovePointer(ButtonCenter(b.index)));
        EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar, 0) == b.prompt; }))
            << Narrow(StatusText(statusBar, 0));
        HWND tip = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            tip = VisibleTooltip();
            return tip != nullptr && WindowText(tip) == b.tooltip;
        })) << Narrow(program->Describe());
        // Off the bar the prompt goes back to the idle text.
        ASSERT_TRUE(MovePointer(InFrame(300, 5)));
        ASSERT_TRUE(MovePointerAway());
        EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar, 0) == L"준비"; }))
            << Narrow(StatusText(statusBar, 0));
    }
}

TEST_F(BarsInTolvarinTest, CapIndicatorFollowsTheCapsLockKey)
{
    // The indicator panes are 1 (CAP), 2 (NUM) and 3 (SCRL).
    bool bOn = StatusText(statusBar, 1) == L"CAP";
    for (int i = 0; i < 2; ++i) {
        PressKey(VK_CAPITAL);
        bOn = !bOn;
        EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar, 1) == (bOn ? L"CAP" : L""); }))
            << "Caps Lock " << (bOn ? "on" : "off") << ": " << Narrow(StatusText(statusBar, 1));
    }
    if (bOn)
        PressKey(VK_CAPITAL);
}

TEST_F(BarsInTolvarinTest, ToolbarDragsIntoAFloatingWindowAndBack)
{
    LONG mdiTopDocked = MdiClientRect().top;
    HWND floating = FloatToolBar();
    ASSERT_TRUE(floating);
    EXPECT_TRUE(GetWindowLongW(floating, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(WaitUntil([&] { return MdiClientRect().top < mdiTopDocked; }));

    // Back by its caption onto the top edge of the frame's client area.
    Drag(CaptionOf(floating), InFrame(FrameWidth() / 2, 3));
    EXPECT_TRUE(WaitUntil([&] { return GetParent(toolBar) == Child(frame, kDockBarTopId); }))
        << Narrow(program->Describe());
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(floating); }));
    EXPECT_TRUE(WaitUntil([&] { return MdiClientRect().top == mdiTopDocked; }));
    Settle();

    // Onto the left edge: a column of buttons there.
    Drag(Gripper(), InFrame(3, FrameHeight() / 2));
    ASSERT_TRUE(WaitUntil([&] { return GetParent(toolBar) == Child(frame, kDockBarLeftId); }))
        << Narrow(program->Describe());
    RECT column = {};
    EXPECT_TRUE(WaitUntil([&] {
        column = WindowRectOf(toolBar);
        return column.bottom - column.top > 5 * (column.right - column.left);
    })) << Narrow(program->Describe());
    EXPECT_TRUE(WaitUntil([&] { return MdiClientRect().left >= column.right; }));
}

TEST_F(BarsInTolvarinTest, FloatingToolbarStillCommandsTheFrame)
{
    HWND floating = FloatToolBar();
    ASSERT_TRUE(floating);
    // A window that has just been created under the pointer can leave Wine a stale pointer
    // event that takes the first press elsewhere; the box is modal, so a second click on the
    // button cannot open a second one.
    HWND aboutBox = NULL;
    for (int attempt = 0; attempt < 3 && aboutBox == NULL; ++attempt) {
        Settle();
        Click(ButtonCenter(10));
        aboutBox = program->WaitForWindow(L"#32770", L"Tolvarin 정보", 2000);
    }
    ASSERT_TRUE(aboutBox) << Narrow(program->Describe());
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(program->WaitForWindowGone(aboutBox));
    // The frame came to the front with the activation it got back; the floating window is put
    // above it again.
    POINT caption = CaptionOf(floating);
    EXPECT_TRUE(WaitUntil([&] { return GetAncestor(WindowFromPoint(caption), GA_ROOT) == floating; }))
        << Narrow(program->Describe());
}

}  // namespace
