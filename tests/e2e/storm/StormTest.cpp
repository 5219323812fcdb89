// A seeded storm of random input against each program, bounded in time and count: commands of
// its menus, key presses and mouse events over its view. The ways to end a program are left
// out (its exit and "실행끝" commands, Alt and the menu keys, the close box: the pointer stays in
// the view's client area; the right button in Tolvarin; a double click in Quenzalo), and any
// popup menu is closed at once. Dialogs the commands open are answered or cancelled. The storm
// fails on a crash (the process is gone), a hang (the frame does not answer a sent message) or a
// message box other than the framework's own messages the programs give. STORM_SEED replays a
// run; the failure names the seed and the last actions.
#include <gtest/gtest.h>

#include "Robustness.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

using namespace e2e;
using namespace robustness;

namespace {

const DWORD kStormMs = 12000;
const int kMaxActions = 3000;
const UINT ID_APP_EXIT = 0xE141;
const UINT ID_FILE_CLOSE = 0xE102;   // in a single-document program it would close the frame
const UINT kPrintCommands[] = {0xE106, 0xE107, 0xE108, 0xE109};   // set-up, print, direct, preview
const int kPaneId = 0xE900;

// The messages the programs give: the framework's file, document and printer messages (Ctrl+P
// with no printer installed), its data exchange message, the chart's refusal.
bool IsAllowedMessage(const std::wstring& text)
{
    for (const wchar_t* allowed : {L"파일", L"문서", L"프린터", L"정수를 입력하십시오.", L"지원하지 않는 차트 종류입니다"})
        if (text.find(allowed) != std::wstring::npos)
            return true;
    return false;
}

void CollectCommands(const std::vector<MenuItem>& items, bool multiDocument, std::vector<UINT>& commands)
{
    for (const MenuItem& item : items) {
        if (item.hasSubmenu)
            CollectCommands(item.submenu, multiDocument, commands);
        if (item.separator || item.id == 0 || item.id == ID_APP_EXIT ||
            item.text.find(L"끝") != std::wstring::npos || item.text.find(L"종료") != std::wstring::npos ||
            (!multiDocument && item.id == ID_FILE_CLOSE) ||
            std::find(std::begin(kPrintCommands), std::end(kPrintCommands), item.id) != std::end(kPrintCommands))
            continue;
        if (std::find(commands.begin(), commands.end(), item.id) == commands.end())
            commands.push_back(item.id);
    }
}

class Storm : public testing::TestWithParam<ProgramInfo> {
protected:
    void TearDown() override { ReleaseAll(); }

    std::string Report() const
    {
        std::ostringstream out;
        out << "seed " << seed << " (STORM_SEED replays it), " << actions << " actions; the last:\n";
        for (const std::string& a : recent)
            out << "  " << a << "\n";
        return out.str() + Narrow(program->Describe());
    }
    void Note(const std::string& action)
    {
        ++actions;
        recent.push_back(action);
        if (recent.size() > 15)
            recent.pop_front();
    }

    // The view if there is one, else the frame's client area (a multi-document frame without
    // documents): where the pointer may go.
    HWND Target() const
    {
        if (!GetParam().multiDocument)
            return Child(frame, kPaneId) ? Child(frame, kPaneId) : frame;
        for (HWND client : Descendants(frame, L"MDIClient")) {
            HWND child = GetWindow(client, GW_CHILD);
            for (; child; child = GetWindow(child, GW_HWNDNEXT))
                if (IsWindowVisible(child) && GetDlgItem(child, kPaneId))
                    return GetDlgItem(child, kPaneId);
            return client;
        }
        return frame;
    }

    POINT RandomPoint(HWND window)
    {
        RECT r = ClientRectOnScreen(window);
        // A margin inside, so that no press lands on a border or a scroll bar of the view.
        const int w = std::max<int>(1, r.right - r.left - 24), h = std::max<int>(1, r.bottom - r.top - 24);
        return {r.left + 12 + int(random() % unsigned(w)), r.top + 12 + int(random() % unsigned(h))};
    }

    // Closes popup menus and answers dialogs; fails on a message the programs do not give.
    void Tidy()
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 30000) {
            bool busy = false;
            for (HWND window : program->Windows()) {
                const std::wstring cls = ClassName(window);
                if (cls == L"#32768") {
                    busy = true;
                    PressKey(VK_ESCAPE);
                } else if (cls == L"#32770") {
                    busy = true;
                    Answer(window);
                    if (HasFatalFailure())
                        return;
                }
            }
            if (!busy)
                return;
            WaitUntil([&] { return !program->Running(); }, 50);
        }
        FAIL() << "a dialog or menu would not close\n" << Report();
    }

    void Answer(HWND dialog)
    {
        const MessageBoxInfo info = ReadMessageBox(dialog);
        const std::wstring about = std::wstring(GetParam().name) + L" 정보";
        if (info.caption == GetParam().name) {
            ASSERT_TRUE(IsAllowedMessage(info.text)) << "an unexpected message: " << Narrow(info.text) << "\n" << Report();
        } else {
            ASSERT_NE(L"Debug Assertion", info.caption) << Narrow(info.text) << "\n" << Report();
        }
        // Messages are confirmed; the creature dialog is now and then confirmed too, every other
        // dialog cancelled. The creature dialog comes back, Cancel or not, until a creature has
        // been confirmed once: a creature is picked first.
        const bool creature = Child(dialog, 1003) && Child(dialog, 1000) && Child(dialog, 1002);
        const bool confirm = info.caption == GetParam().name || (creature && random() % 2);
        if (creature) {
            DWORD_PTR answer = 0;
            SendMessageTimeoutW(Child(dialog, 1000 + int(random() % 3)), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
        }
        Note("answer \"" + Narrow(info.caption) + "\" " + (confirm ? "OK" : "Cancel"));
        PostMessageW(dialog, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
        if (!program->WaitForWindowGone(dialog, 2000))
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        if (!program->WaitForWindowGone(dialog, 2000))
            PostMessageW(dialog, WM_CLOSE, 0, 0);
    }

    void CheckAlive()
    {
        ASSERT_TRUE(program->Running()) << "the program ended, status " << program->ExitCode().value_or(0) << "\n"
                                        << Report();
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeoutW(frame, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &answer))
            << "the frame stopped answering\n" << Report();
    }

    void Act()
    {
        const bool tolvarin = std::wstring(GetParam().name) == L"Tolvarin";
        const bool quenzalo = std::wstring(GetParam().name) == L"Quenzalo";
        HWND target = Target();
        const unsigned kind = random() % 100;
        if (kind < 12 && !commands.empty()) {
            // As the menu would: only while no dialog is up. It is sent, so that the dialog it
            // may open is there before the next action; the wait ends when the dialog holds it.
            if (program->Windows().size() != 1)
                return;
            const UINT id = commands[random() % commands.size()];
            Note("command " + std::to_string(id));
            DWORD_PTR answer = 0;
            SendMessageTimeoutW(frame, WM_COMMAND, id, 0, SMTO_NORMAL, 500, &answer);
        } else if (kind < 45) {
            static const WORD keys[] = {'A', 'B', 'Z', '0', '1', '5', '9', VK_SPACE, VK_TAB, VK_RETURN,
                                        VK_ESCAPE, VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN,
                                        VK_HOME, VK_END, VK_F1, VK_F2, VK_F4, VK_F5, VK_F6, VK_F12,
                                        VK_OEM_MINUS, VK_INSERT};
            // Not Ctrl+P: a storm's Enter in the print dialog would print (printing has tests of its own).
            static const WORD ctrlKeys[] = {'N', 'O', 'S', 'Z', 'X', 'C', 'V', VK_F4, VK_F6, VK_TAB, VK_INSERT};
            const unsigned mode = random() % 10;
            if (mode < 2) {
                const WORD key = ctrlKeys[random() % std::size(ctrlKeys)];
                Note("Ctrl+key " + std::to_string(key));
                PressKey(key, kCtrl);
            } else {
                const WORD key = keys[random() % std::size(keys)];
                Note(std::string(mode < 3 ? "Shift+" : "") + "key " + std::to_string(key));
                // Shift+F10 asks for a context menu, as the menu key does: not with Shift.
                PressKey(key, mode < 3 && key != VK_F10 ? kShift : kNone);
            }
        } else if (kind < 70) {
            POINT p = RandomPoint(target);
            Note("move " + std::to_string(p.x) + "," + std::to_string(p.y));
            MovePointer(p);
        } else if (kind < 85) {
            POINT p = RandomPoint(target);
            if (quenzalo && GetTickCount() - lastPress < 700)
                return;   // two presses inside the double-click time would end it
            lastPress = GetTickCount();
            Note("click " + std::to_string(p.x) + "," + std::to_string(p.y));
            Click(p);
        } else if (kind < 93) {
            POINT from = RandomPoint(target), to = RandomPoint(target);
            if (quenzalo && GetTickCount() - lastPress < 700)
                return;
            lastPress = GetTickCount();
            const Modifiers held = random() % 3 == 0 ? kShift : random() % 3 == 0 ? kCtrl : kNone;
            Note("drag " + std::to_string(from.x) + "," + std::to_string(from.y) + " to " + std::to_string(to.x) +
                 "," + std::to_string(to.y) + " modifiers " + std::to_string(held));
            Drag(from, to, 2 + int(random() % 10), held);
        } else if (kind < 96 && !tolvarin) {
            POINT p = RandomPoint(target);
            Note("right click " + std::to_string(p.x) + "," + std::to_string(p.y));
            Click(p, Button::Right);
            if (HWND popup = program->WaitForPopupMenu(1000)) {
                PressKey(VK_ESCAPE);
                program->WaitForWindowGone(popup, 2000);
            }
        } else if (kind < 98 && !quenzalo) {
            POINT p = RandomPoint(target);
            Note("double click " + std::to_string(p.x) + "," + std::to_string(p.y));
            DoubleClick(p);
        } else {
            POINT p = RandomPoint(target);
            Note("middle click");
            Click(p, Button::Middle);
        }
    }

    std::unique_ptr<Program> program;
    HWND frame = nullptr;
    std::vector<UINT> commands;
    std::mt19937 random;
    unsigned seed = 0;
    int actions = 0;
    DWORD lastPress = 0;
    std::deque<std::string> recent;
};

TEST_P(Storm, RandomInputNeverCrashesHangsOrShowsAnUnexpectedMessage)
{
    const ProgramInfo& info = GetParam();
    SKIP_UNLESS_BUILT(info);
    char fixed[32] = {};
    seed = GetEnvironmentVariableA("STORM_SEED", fixed, sizeof fixed) ? unsigned(strtoul(fixed, nullptr, 10))
                                                                      : 20261218u + unsigned(std::hash<std::wstring>()(info.name) % 100000);
    random.seed(seed);
    StartOptions options;
    options.deadlineMs = 120000;
    program = Program::Start(info.name, options);
    ASSERT_TRUE(program);
    frame = program->WaitForMainWindow();
    ASSERT_TRUE(frame) << Narrow(program->Describe());
    CollectCommands(program->MenuBar(frame), info.multiDocument, commands);
    ASSERT_TRUE(Activate(frame));

    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kStormMs && actions < kMaxActions) {
        if (!IsForeground(frame) && program->Windows().size() == 1)
            Activate(frame, 2000);
        ASSERT_NO_FATAL_FAILURE(Act());
        ASSERT_NO_FATAL_FAILURE(Tidy());
        if (actions % 10 == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckAlive());
        }
    }
    ReleaseAll();
    ASSERT_NO_FATAL_FAILURE(Tidy());
    ASSERT_NO_FATAL_FAILURE(CheckAlive());
    std::printf("%s: %d actions, seed %u\n", Narrow(info.name).c_str(), actions, seed);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, Storm, testing::ValuesIn(Programs()),
                         [](const testing::TestParamInfo<ProgramInfo>& p) { return Narrow(p.param.name); });

}  // namespace
