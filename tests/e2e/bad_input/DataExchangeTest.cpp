// Texts that are no whole number in the range of int, in every integer box of Sarvin2 (the
// creature count) and Obrina (the column and row counts): each gives the framework's message,
// captioned with the program's name; the largest int is taken as a number, and the program's own
// range check then sends the user back without a message. (Other texts are the programs' tests.)
#include <gtest/gtest.h>

#include "Robustness.h"

using namespace e2e;
using namespace robustness;

namespace {

const wchar_t kMessage[] = L"정수를 입력하십시오.";
const wchar_t* const kNoNumbers[] = {L"", L"   ", L"abc", L"99999999999", L"-2147483649"};
const wchar_t kLargest[] = L"2147483647";

bool SetText(HWND control, const wchar_t* text)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(control, WM_SETTEXT, 0, LPARAM(text), SMTO_ABORTIFHUNG, 5000, &answer) && answer;
}

bool Press(HWND button)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 200, &answer) || IsWindow(button);
}

// The framework's message, confirmed; fails when it is not there or says something else.
void ConfirmMessage(Program& program, const wchar_t* caption)
{
    HWND box = program.WaitForWindow(L"#32770", caption);
    ASSERT_TRUE(box) << Narrow(program.Describe());
    EXPECT_EQ(kMessage, ReadMessageBox(box).text);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(program.WaitForWindowGone(box));
}

bool HasWindowCaptioned(Program& program, const std::wstring& caption)
{
    for (HWND window : program.Windows())
        if (WindowText(window) == caption)
            return true;
    return false;
}

TEST(DataExchange, Sarvin2sCountTakesOnlyAWholeNumberInRange)
{
    std::unique_ptr<Program> program = Program::Start(L"Sarvin2");
    ASSERT_TRUE(program);
    HWND frame = program->WaitForMainWindow();
    ASSERT_TRUE(frame);
    PostMessageW(frame, WM_COMMAND, 32771, 0);   // the creature command
    HWND dialog = program->WaitForWindow(L"#32770", L"어떤고기");
    ASSERT_TRUE(dialog) << Narrow(program->Describe());
    ASSERT_TRUE(Press(Child(dialog, 1000)));
    for (const wchar_t* text : kNoNumbers) {
        SCOPED_TRACE(Narrow(text));
        ASSERT_TRUE(SetText(Child(dialog, 1003), text));
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        ASSERT_NO_FATAL_FAILURE(ConfirmMessage(*program, L"Sarvin2"));
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays";
    }
    // A number, but no count of 10 to 30: the dialog opens again, with no message.
    ASSERT_TRUE(SetText(Child(dialog, 1003), kLargest));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(program->WaitForWindowGone(dialog));
    HWND again = program->WaitForWindow(L"#32770", L"어떤고기");
    ASSERT_TRUE(again) << Narrow(program->Describe());
    ASSERT_TRUE(WaitForInputHandled(again));
    EXPECT_FALSE(HasWindowCaptioned(*program, L"Sarvin2")) << Narrow(program->Describe());
    EXPECT_TRUE(program->Running());
}

TEST(DataExchange, ObrinasCountsTakeOnlyAWholeNumberInRange)
{
    std::unique_ptr<Program> program = Program::Start(L"Obrina");
    ASSERT_TRUE(program);
    HWND frame = program->WaitForMainWindow();
    ASSERT_TRUE(frame);
    HWND form = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (HWND client : Descendants(frame, L"MDIClient"))
            if (HWND child = GetWindow(client, GW_CHILD))
                form = GetDlgItem(child, 0xE900);
        return form != nullptr;
    }));
    HWND build = Child(form, 1002);
    for (int box : {1000, 1001}) {
        const int other = box == 1000 ? 1001 : 1000;
        for (const wchar_t* text : kNoNumbers) {
            SCOPED_TRACE(std::to_string(box) + " " + Narrow(text));
            ASSERT_TRUE(SetText(Child(form, other), L"3"));
            ASSERT_TRUE(SetText(Child(form, box), text));
            PostMessageW(build, BM_CLICK, 0, 0);
            ASSERT_NO_FATAL_FAILURE(ConfirmMessage(*program, L"Obrina"));
            // Closing the message activates the view again, and the build goes on with what it
            // then holds: a list it left without a choice gives the chart's refusal after it.
            ASSERT_TRUE(WaitForInputHandled(frame));
            HWND refusal = nullptr;
            for (HWND window : program->Windows())
                if (WindowText(window) == L"Obrina")
                    refusal = window;
            if (refusal) {
                EXPECT_NE(std::wstring::npos, ReadMessageBox(refusal).text.find(L"지원하지 않는 차트 종류"));
                PostMessageW(refusal, WM_COMMAND, IDOK, 0);
                ASSERT_TRUE(program->WaitForWindowGone(refusal));
            }
        }
        SCOPED_TRACE(std::to_string(box) + " largest");
        ASSERT_TRUE(SetText(Child(form, box), kLargest));
        PostMessageW(build, BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitForInputHandled(frame));
        EXPECT_FALSE(HasWindowCaptioned(*program, L"Obrina")) << Narrow(program->Describe());
        EXPECT_TRUE(WaitUntil([&] {
            GUITHREADINFO info = {};
            info.cbSize = sizeof info;
            GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info);
            return info.hwndFocus == Child(form, box);
        })) << "the focus goes to the box out of range";
    }
    EXPECT_TRUE(program->Running());
}

}  // namespace
