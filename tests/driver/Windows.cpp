// Reading windows of another process: classes, texts, controls, status bars, message boxes.
#include "Driver.h"

#include <commctrl.h>

#include "../../framework/window/DebugQuery.h"

namespace e2e {

namespace {

// How long a read may wait for the program to answer before it counts as not answering.
constexpr UINT kAnswerMs = 2000;

struct DescendantSearch {
    std::wstring className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectDescendant(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<DescendantSearch*>(param);
    if (search->className.empty() || _wcsicmp(ClassName(window).c_str(), search->className.c_str()) == 0)
        search->found.push_back(window);
    return TRUE;
}

}  // namespace

std::wstring ClassName(HWND window)
{
    wchar_t name[256];
    int length = GetClassNameW(window, name, 256);
    return std::wstring(name, length > 0 ? length : 0);
}

std::wstring WindowText(HWND window)
{
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length)) {
        std::wstring text(length + 1, L'\0');
        DWORD_PTR copied = 0;
        if (SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                                kAnswerMs, &copied)) {
            text.resize(copied);
            return text;
        }
    }
    // Not answering: the text the window manager keeps needs no answer.
    wchar_t cached[512];
    int got = GetWindowTextW(window, cached, 512);
    return std::wstring(cached, got > 0 ? got : 0);
}

HWND Child(HWND parent, int controlId)
{
    if (HWND direct = GetDlgItem(parent, controlId))
        return direct;
    for (HWND window : Descendants(parent))
        if (GetDlgCtrlID(window) == controlId)
            return window;
    return nullptr;
}

std::wstring ChildText(HWND parent, int controlId)
{
    HWND child = Child(parent, controlId);
    return child ? WindowText(child) : std::wstring();
}

std::vector<HWND> Descendants(HWND parent, const std::wstring& className)
{
    DescendantSearch search{className, {}};
    EnumChildWindows(parent, CollectDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

RECT ClientRectOnScreen(HWND window)
{
    RECT rect = {};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT ClientToScreenPoint(HWND window, POINT client)
{
    ClientToScreen(window, &client);
    return client;
}

bool IsForeground(HWND window)
{
    return GetForegroundWindow() == window;
}

bool Activate(HWND window, DWORD timeoutMs)
{
    // Under Wine any process may set the foreground window (no foreground lock), and with the
    // virtual desktop it takes effect without a window manager.
    return WaitUntil([&] { return IsForeground(window) || (SetForegroundWindow(window), IsForeground(window)); },
                     timeoutMs, 20);
}

int StatusPartCount(HWND statusBar)
{
    DWORD_PTR parts = 0;
    if (!SendMessageTimeoutW(statusBar, SB_GETPARTS, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &parts))
        return 0;
    return (int)parts;
}

std::wstring StatusText(HWND statusBar, int part)
{
    // Wine does not marshal SB_GETTEXTW between processes: the control writes through the pointer
    // as it is, so the buffer has to live in the program's own memory.
    DWORD processId = 0;
    GetWindowThreadProcessId(statusBar, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return std::wstring();
    std::wstring text;
    DWORD_PTR lengthWord = 0;
    if (SendMessageTimeoutW(statusBar, SB_GETTEXTLENGTHW, part, 0, SMTO_ABORTIFHUNG, kAnswerMs, &lengthWord)) {
        size_t length = LOWORD(lengthWord);
        size_t bytes = (length + 1) * sizeof(wchar_t);
        if (void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE)) {
            DWORD_PTR copied = 0;
            std::wstring buffer(length + 1, L'\0');
            SIZE_T read = 0;
            if (SendMessageTimeoutW(statusBar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                                    kAnswerMs, &copied) &&
                ReadProcessMemory(process, remote, &buffer[0], bytes, &read)) {
                buffer.resize(wcsnlen(buffer.c_str(), length));
                text = buffer;
            }
            VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        }
    }
    CloseHandle(process);
    return text;
}

HWND FindStatusBar(HWND frame)
{
    std::vector<HWND> bars = Descendants(frame, STATUSCLASSNAMEW);
    return bars.empty() ? nullptr : bars.front();
}

MessageBoxInfo ReadMessageBox(HWND box)
{
    MessageBoxInfo info;
    info.caption = WindowText(box);
    std::wstring statics;
    for (HWND child : Descendants(box)) {
        std::wstring cls = ClassName(child);
        int id = GetDlgCtrlID(child);
        if (_wcsicmp(cls.c_str(), L"Button") == 0) {
            info.buttons.push_back({id, WindowText(child), IsWindowEnabled(child) != FALSE});
        } else if (_wcsicmp(cls.c_str(), L"Static") == 0) {
            // The message is the static 0xFFFF; the icon is a static without text.
            std::wstring text = WindowText(child);
            if (id == 0xFFFF)
                info.text = text;
            else if (!text.empty())
                statics += (statics.empty() ? L"" : L"\n") + text;
        }
    }
    if (info.text.empty())
        info.text = statics;
    return info;
}

std::optional<long> AskDebugQuery(HWND window, int question)
{
    static const UINT message = RegisterWindowMessageW(AFX_DEBUG_QUERY_MESSAGE_NAME);
    // A release build leaves the message to the default handling, which answers 0.
    DWORD_PTR present = 0, answer = 0;
    if (!SendMessageTimeoutW(window, message, afxQueryPresent, 0, SMTO_ABORTIFHUNG, kAnswerMs, &present) ||
        present != 1)
        return std::nullopt;
    if (!SendMessageTimeoutW(window, message, WPARAM(question), 0, SMTO_ABORTIFHUNG, kAnswerMs, &answer))
        return std::nullopt;
    return long(answer);
}

}  // namespace e2e
