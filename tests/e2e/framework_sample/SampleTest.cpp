// A small window on the framework's core, driven as a user drives it: input reaches handlers
// through message maps, the drawing comes back as pixels, and the exit status is seen.
#include <gtest/gtest.h>

#include "Driver.h"

using namespace e2e;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

class SampleTest : public testing::Test {
protected:
    void SetUp() override
    {
        program = Program::Start(L"FrameworkSample");
        ASSERT_TRUE(program);
        window = program->WaitForMainWindow();
        ASSERT_TRUE(window) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(window));
        ASSERT_TRUE(WaitForClientPixel(window, {150, 80}, kRed)) << Narrow(program->Describe());
    }

    std::unique_ptr<Program> program;
    HWND window = nullptr;
};

TEST_F(SampleTest, PaintsAndAClickStampsAtThePointer)
{
    EXPECT_EQ(L"프레임워크 표본", WindowText(window));
    ClickClient(window, {100, 60});
    EXPECT_TRUE(WaitForClientPixel(window, {110, 70}, kBlue));
    EXPECT_EQ(kRed, ClientPixel(window, {98, 58}));
    EXPECT_EQ(kRed, ClientPixel(window, {121, 81}));
}

TEST_F(SampleTest, ExitStatusComesBackByEachRoad)
{
    // Escape destroys the window, which ends the message loop normally.
    PressKey(VK_ESCAPE);
    EXPECT_EQ(std::optional<DWORD>(0), program->WaitForExit());
}

TEST_F(SampleTest, AKeyHandlerThatCallsExitEndsWithItsStatus)
{
    PressKey('Q');
    EXPECT_EQ(std::optional<DWORD>(7), program->WaitForExit());
}

TEST_F(SampleTest, AMenuCommandReachesItsHandler)
{
    std::vector<MenuItem> bar = program->MenuBar(window);
    const MenuItem* item = FindMenuItem(bar, 40001);
    ASSERT_TRUE(item);
    EXPECT_EQ(L"끝내기(&X)", item->text);
    PressKey('X', kAlt);
    EXPECT_EQ(std::optional<DWORD>(9), program->WaitForExit());
}

}  // namespace
