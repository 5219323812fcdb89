// Real input through SendInput: it enters Wine's hardware queue like a user's, so focus, capture,
// accelerators and GetAsyncKeyState behave as they would for a user.
//
// Modifiers are the exception, measured under Wine 8 with the virtual desktop: Wine keeps its key
// state in step with the X server's, and a pointer move over a window (every absolute SendInput
// move warps the X pointer) makes it take Shift, Ctrl and Alt from X again. A modifier pressed only
// through SendInput is then seen as up by the program's GetAsyncKeyState within a few milliseconds.
// So modifiers are pressed in the X server as well, with xdotool (Wine starts a Unix program from
// CreateProcess), besides SendInput. Without xdotool only SendInput is used, which holds only as
// long as the pointer stays still.
#include "Driver.h"

#include <string>

namespace e2e {

namespace {

// Absolute coordinates are 0..65535 over the screen. Aiming at the middle of the pixel lands on
// the right pixel under both roundings (x*65535/(w-1) and x*65536/w; both measured exact on Wine).
LONG Normalised(LONG pixel, int extent)
{
    return (LONG)(((2LL * pixel + 1) * 65536) / (2LL * extent));
}

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.mouseData = data;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

bool IsExtendedKey(WORD vk)
{
    switch (vk) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: case VK_PRIOR:
    case VK_NEXT: case VK_INSERT: case VK_DELETE: case VK_RCONTROL: case VK_RMENU: case VK_DIVIDE:
    case VK_NUMLOCK:
        return true;
    default:
        return false;
    }
}

void SendKey(WORD vk, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = (WORD)MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
    SendInput(1, &input, sizeof input);
}

struct ModifierKey {
    Modifiers flag;
    WORD vk;
    const wchar_t* xName;
};
const ModifierKey kModifierKeys[] = {{kShift, VK_SHIFT, L"shift"}, {kCtrl, VK_CONTROL, L"ctrl"}, {kAlt, VK_MENU, L"alt"}};

const std::wstring& Xdotool()
{
    static const std::wstring path = [] {
        std::wstring candidate = L"Z:\\usr\\bin\\xdotool";
        return GetFileAttributesW(candidate.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : candidate;
    }();
    return path;
}

// Wine hands a Unix program to the host; its process handle cannot be waited on, so the caller
// waits for the effect instead.
bool RunXdotool(const std::wstring& arguments)
{
    std::wstring commandLine = Xdotool() + L" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    // For a Unix program Wine gives no process handle back, and what it leaves as the thread
    // handle is no handle of ours: closing it closes whatever handle of the test has that value
    // (measured: 9 every time, which took the test's standard output with it).
    if (info.hProcess) {
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    return true;
}

bool IsDown(WORD vk)
{
    return GetAsyncKeyState(vk) < 0;
}

// Down: first in X (so that Wine's resync keeps it), then through SendInput, which is what puts the
// key into the focused thread's own key state (GetKeyState, accelerators): the X key event goes to
// whichever Wine window is under the pointer, often the desktop. Up: the same in reverse.
void SetModifiers(Modifiers modifiers, bool up)
{
    if (!modifiers)
        return;
    std::wstring names;
    for (const ModifierKey& key : kModifierKeys)
        if (modifiers & key.flag)
            names += std::wstring(L" ") + key.xName;
    auto throughX = [&] {
        if (Xdotool().empty() || !RunXdotool((up ? L"keyup" : L"keydown") + names))
            return;
        WaitUntil([&] {
            for (const ModifierKey& key : kModifierKeys)
                if ((modifiers & key.flag) && IsDown(key.vk) == up)
                    return false;
            return true;
        }, 3000, 2);
    };
    if (!up)
        throughX();
    for (int i = 0; i < 3; ++i) {
        const ModifierKey& key = kModifierKeys[up ? 2 - i : i];  // released in the reverse order
        if (modifiers & key.flag)
            SendKey(key.vk, up);
    }
    if (up)
        throughX();
}

// The window that gets mouse input at the pointer (unless a window has captured it).
HWND WindowAtPointer()
{
    POINT at;
    GetCursorPos(&at);
    return WindowFromPoint(at);
}

DWORD DownFlag(Button button)
{
    return button == Button::Left ? MOUSEEVENTF_LEFTDOWN
         : button == Button::Right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_MIDDLEDOWN;
}

DWORD UpFlag(Button button)
{
    return button == Button::Left ? MOUSEEVENTF_LEFTUP
         : button == Button::Right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_MIDDLEUP;
}

}  // namespace

bool MovePointer(POINT screen)
{
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    auto there = [&] {
        POINT at;
        return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(screen.x, width), Normalised(screen.y, height));
        // The move is processed asynchronously; a click sent before it lands would hit the old place.
        if (!WaitUntil(there, 2000, 2))
            continue;
        // The move warps the X pointer, and the process of the window under it turns the X pointer
        // events into moves of its own. One it handles late puts the pointer back where an earlier
        // move left it (seen: a double click landing at the previous click). Once that process has
        // handled its input, nothing stale is left.
        WaitForInputHandled(WindowFromPoint(screen), 1000);
        if (there())
            return true;
    }
    return false;
}

bool MovePointerAway()
{
    return MovePointer({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

void ButtonDown(Button button)
{
    SendMouse(DownFlag(button));
}

void ButtonUp(Button button)
{
    SendMouse(UpFlag(button));
}

void Click(POINT screen, Button button, Modifiers modifiers)
{
    MovePointer(screen);
    SetModifiers(modifiers, false);
    HWND target = WindowAtPointer();
    ButtonDown(button);
    ButtonUp(button);
    if (modifiers)
        WaitForInputHandled(target);
    SetModifiers(modifiers, true);
}

void DoubleClick(POINT screen, Button button, Modifiers modifiers)
{
    // Two clicks at the same place well within the double-click time make the second a double click.
    MovePointer(screen);
    SetModifiers(modifiers, false);
    HWND target = WindowAtPointer();
    for (int i = 0; i < 2; ++i) {
        ButtonDown(button);
        ButtonUp(button);
    }
    if (modifiers)
        WaitForInputHandled(target);
    SetModifiers(modifiers, true);
}

void ClickClient(HWND window, POINT client, Button button, Modifiers modifiers)
{
    Click(ClientToScreenPoint(window, client), button, modifiers);
}

void ClickCenter(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void Drag(POINT fromScreen, POINT toScreen, int steps, Modifiers modifiers)
{
    if (steps < 1)
        steps = 1;
    MovePointer(fromScreen);
    SetModifiers(modifiers, false);
    ButtonDown(Button::Left);
    for (int i = 1; i <= steps; ++i)
        MovePointer({fromScreen.x + (toScreen.x - fromScreen.x) * i / steps,
                     fromScreen.y + (toScreen.y - fromScreen.y) * i / steps});
    HWND target = WindowAtPointer();
    ButtonUp(Button::Left);
    if (modifiers)
        WaitForInputHandled(target);
    SetModifiers(modifiers, true);
}

void KeyDown(WORD virtualKey)
{
    SendKey(virtualKey, false);
}

void KeyUp(WORD virtualKey)
{
    SendKey(virtualKey, true);
}

void PressKey(WORD virtualKey, Modifiers modifiers)
{
    SetModifiers(modifiers, false);
    SendKey(virtualKey, false);
    SendKey(virtualKey, true);
    if (modifiers)
        WaitForInputHandled(GetForegroundWindow());
    SetModifiers(modifiers, true);
}

void HoldModifiers(Modifiers modifiers)
{
    e2e::SetModifiers(modifiers, false);
}

void ReleaseModifiers(Modifiers modifiers)
{
    e2e::SetModifiers(modifiers, true);
}

bool WaitForInputHandled(HWND window, DWORD timeoutMs)
{
    // A thread takes its input messages before it takes WM_PAINT, so once a fresh invalid pixel
    // has been painted, every input queued before it has been handled.
    if (!window)
        return false;
    RECT pixel = {0, 0, 1, 1};
    if (!InvalidateRect(window, &pixel, FALSE))
        return false;
    return WaitUntil([&] { return !IsWindow(window) || !GetUpdateRect(window, nullptr, FALSE); }, timeoutMs, 2);
}

void TypeText(const std::wstring& text)
{
    for (wchar_t c : text) {
        INPUT input[2] = {};
        for (int i = 0; i < 2; ++i) {
            input[i].type = INPUT_KEYBOARD;
            input[i].ki.wScan = c;
            input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, input, sizeof(INPUT));
    }
}

void ReleaseAll()
{
    Modifiers held = kNone;
    for (const ModifierKey& key : kModifierKeys)
        if (IsDown(key.vk))
            held = held | key.flag;
    SetModifiers(held, true);
    // X may hold a modifier that Wine no longer counts as down; a key-up there costs nothing.
    if (!held && !Xdotool().empty())
        RunXdotool(L"keyup shift ctrl alt");
    for (Button button : {Button::Left, Button::Right, Button::Middle})
        if (GetAsyncKeyState(button == Button::Left ? VK_LBUTTON : button == Button::Right ? VK_RBUTTON : VK_MBUTTON) < 0)
            ButtonUp(button);
}

}  // namespace e2e
