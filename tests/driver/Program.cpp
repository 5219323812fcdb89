// Starting a program under test, finding its windows, seeing it end, and the watchdog that ends it
// when a test would otherwise wait for it forever.
#include "Driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace e2e {

namespace {

// Runs one program under test as a child process and owns it until the Program object is
// destroyed. Start creates the process and then a watchdog thread, which sleeps on the stop event
// and the process handle together. The window waits poll the process's visible top-level windows
// and give up early once it has ended. At the deadline the watchdog writes a report, sets a flag
// and kills the process, which also ends a window search in the test thread. The destructor has to
// stop and join the watchdog before it reads the report or closes the handles both threads use.
struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

// Returning TRUE keeps the enumeration going, so a process with several visible windows yields
// them all.
BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window))
        search->found.push_back(window);
    return TRUE;
}

// Turns a b into "a b" and say "hi" into "say \"hi\"". An empty argument becomes "", since
// otherwise it would vanish from the command line.
std::wstring Quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    for (wchar_t c : argument) {
        if (c == L'"')
            quoted += L'\\';
        quoted += c;
    }
    return quoted + L"\"";
}

// The variable wins over the deadline a test asked for: 5000 gives 5000 ms. Unset, 32 characters
// or longer, not a number, or 0 gives the fallback.
DWORD DeadlineFromEnvironment(DWORD fallback)
{
    wchar_t text[32];
    DWORD length = GetEnvironmentVariableW(L"E2E_DEADLINE_MS", text, 32);
    DWORD value = length > 0 && length < 32 ? wcstoul(text, nullptr, 10) : 0;
    return value ? value : fallback;
}

// #32770 is the system's dialog class, message boxes included, and #32768 its menu class.
bool IsDialogOrPopup(HWND window)
{
    std::wstring cls = ClassName(window);
    return cls == L"#32770" || cls == L"#32768" || _wcsicmp(cls.c_str(), TOOLTIPS_CLASSW) == 0;
}

// WM_NULL asks for nothing, so a reply only shows that the window's thread still handles messages.
bool Answers(HWND window)
{
    DWORD_PTR ignored;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, &ignored) != 0;
}

std::wstring RectText(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    wchar_t text[64];
    swprintf(text, 64, L"(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

}  // namespace

// The object arrives as the thread parameter; it outlives the thread because the destructor joins
// it first.
DWORD WINAPI WatchdogThread(void* self)
{
    static_cast<Program*>(self)->WatchdogLoop();
    return 0;
}

std::unique_ptr<Program> Program::Start(const std::wstring& name, const std::vector<std::wstring>& arguments)
{
    StartOptions options;
    options.arguments = arguments;
    return Start(name, options);
}

// Returns null after recording a non-fatal test failure, so the caller must check the result
// before using it.
std::unique_ptr<Program> Program::Start(const std::wstring& name, const StartOptions& options)
{
    std::wstring path = ProgramPath(name);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ADD_FAILURE() << "program not built: " << Narrow(path);
        return nullptr;
    }
    if (options.movePointerAway)
        MovePointerAway();

    std::wstring commandLine = Quoted(path);
    for (const std::wstring& argument : options.arguments)
        commandLine += L" " + Quoted(argument);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    // The run folder as current folder: whatever the program writes by a relative name stays there.
    std::wstring workDir = RunDir();
    // CreateProcessW may write into the command line, hence the mutable buffer instead of c_str().
    if (!CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, workDir.c_str(), &startup,
                        &info)) {
        ADD_FAILURE() << "cannot start " << Narrow(commandLine) << ": error " << GetLastError();
        return nullptr;
    }
    // Only the process handle is kept. While it is open the process id cannot be reused, so
    // matching windows by id stays reliable.
    CloseHandle(info.hThread);

    std::unique_ptr<Program> program(new Program());
    program->name_ = name;
    program->process_ = info.hProcess;
    program->processId_ = info.dwProcessId;
    program->deadlineMs_ = DeadlineFromEnvironment(options.deadlineMs);
    program->testName_ = CurrentTestName();
    // Manual-reset and initially unset: once set it stays set, even if the watchdog has not begun
    // to wait.
    program->stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Started last, because the thread reads the fields filled in above.
    program->watchdog_ = CreateThread(nullptr, 0, WatchdogThread, program.get(), 0, nullptr);
    return program;
}

void Program::WatchdogLoop()
{
    HANDLE handles[] = {stop_, process_};
    // Anything but a timeout means the program ended or the destructor called, so there is nothing
    // to report.
    if (WaitForMultipleObjects(2, handles, FALSE, deadlineMs_) != WAIT_TIMEOUT)
        return;
    // Description and picture are taken before the boxes are closed, or they would miss what the
    // program was stuck on.
    std::wstring report = L"watchdog: " + name_ + L" still running " + std::to_wstring(deadlineMs_) +
                          L" ms after it started; it showed:\n" + Describe();
    std::wstring capture = SaveScreenCapture((testName_.empty() ? L"" : testName_ + L"-") + name_ + L"-watchdog");
    if (!capture.empty())
        report += L"screen saved to " + capture + L"\n";
    // Stray modal boxes first: one left open can hold input for the next program on the display.
    for (HWND window : Windows())
        if (ClassName(window) == L"#32770")
            PostMessageW(window, WM_CLOSE, 0, 0);
    // The closes were posted, not sent, so a hung program cannot block this thread. It gets one
    // second to act on them, then is killed regardless.
    WaitUntil([&] {
        for (HWND window : Windows())
            if (ClassName(window) == L"#32770")
                return false;
        return true;
    }, 1000);
    // Recorded before the kill: whoever sees the program end must also see why.
    watchdogReport_ = report;
    InterlockedExchange(&timedOut_, 1);
    TerminateProcess(process_, kKilledExitCode);
    // TerminateProcess returns before the process is gone, so wait for the real end.
    WaitForSingleObject(process_, 5000);
    std::string text = Narrow(report);
    fprintf(stderr, "%s", text.c_str());
    fflush(stderr);
}

Program::~Program()
{
    SetEvent(stop_);
    WaitForSingleObject(watchdog_, INFINITE);
    // Checked only after the join: a program the watchdog killed is no longer running and skips
    // this branch, its report being added below.
    if (Running()) {
        // A failing test's program is still showing why: keep a picture and a description.
        if (testing::Test::HasFailure()) {
            std::wstring capture = SaveScreenCapture((testName_.empty() ? L"" : testName_ + L"-") + name_);
            std::string text = Narrow(name_ + L" at the failure:\n" + Describe() +
                                      (capture.empty() ? L"" : L"screen saved to " + capture + L"\n"));
            printf("%s", text.c_str());
            fflush(stdout);
        }
        Kill();
    }
    ReleaseAll();
    if (timedOut_)
        ADD_FAILURE() << Narrow(watchdogReport_);
    CloseHandle(watchdog_);
    CloseHandle(stop_);
    CloseHandle(process_);
}

bool Program::Running() const
{
    return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Program::WaitForExit(DWORD timeoutMs)
{
    if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0)
        return std::nullopt;
    return ExitCode();
}

std::optional<DWORD> Program::ExitCode() const
{
    // The running check comes first because GetExitCodeProcess succeeds on a live process too,
    // giving 259 (STILL_ACTIVE) as if it were a status.
    DWORD code = 0;
    if (Running() || !GetExitCodeProcess(process_, &code))
        return std::nullopt;
    return code;
}

// A program that has already ended keeps its own exit code. The watchdog kills with the same code,
// so only TimedOut tells the two apart.
void Program::Kill()
{
    if (Running()) {
        TerminateProcess(process_, kKilledExitCode);
        WaitForSingleObject(process_, 5000);
    }
}

bool Program::TimedOut() const
{
    return timedOut_ != 0;
}

// A snapshot: a window in it may be gone by the time the caller uses it.
std::vector<HWND> Program::Windows() const
{
    WindowSearch search{processId_, {}};
    EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Null means either that time ran out or that the program ended. The result travels in found,
// because the polling also stops with true when the program has ended.
HWND Program::WaitForMatchingWindow(const std::function<bool(HWND)>& matches, DWORD timeoutMs) const
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : Windows())
            if (matches(window)) {
                found = window;
                return true;
            }
        return !Running();  // an ended program opens no more windows
    }, timeoutMs);
    return found;
}

// An empty class name or caption matches anything; otherwise the whole string must match, case
// included.
HWND Program::WaitForWindow(const std::wstring& className, const std::wstring& caption, DWORD timeoutMs) const
{
    return WaitForMatchingWindow([&](HWND window) {
        return (className.empty() || ClassName(window) == className) &&
               (caption.empty() || WindowText(window) == caption);
    }, timeoutMs);
}

// The main window is the first one without an owner that is no dialog, menu or tooltip, so a
// program whose main window is a dialog is not found.
HWND Program::WaitForMainWindow(DWORD timeoutMs) const
{
    return WaitForMatchingWindow([](HWND window) { return !IsDialogOrPopup(window) && !GetWindow(window, GW_OWNER); },
                                 timeoutMs);
}

HWND Program::WaitForMessageBox(DWORD timeoutMs) const
{
    return WaitForWindow(L"#32770", L"", timeoutMs);
}

HWND Program::WaitForPopupMenu(DWORD timeoutMs) const
{
    return WaitForWindow(L"#32768", L"", timeoutMs);
}

// Hidden counts as gone, even if the window still exists.
bool Program::WaitForWindowGone(HWND window, DWORD timeoutMs) const
{
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeoutMs);
}

// Called from the watchdog as well as the test thread, often on a hung program, so each top-level
// window is probed once and its controls are read accordingly.
std::wstring Program::Describe() const
{
    std::wstring out;
    if (!Running()) {
        std::optional<DWORD> code = ExitCode();
        return L"  (" + name_ + L" has ended, status " + (code ? std::to_wstring(*code) : L"?") + L")\n";
    }
    std::vector<HWND> windows = Windows();
    if (windows.empty())
        out += L"  (no visible window)\n";
    for (HWND window : windows) {
        bool answers = Answers(window);
        auto text = [&](HWND w) {
            if (answers)
                return WindowText(w);
            // For another process's window GetWindowTextW reads the stored caption without sending
            // a message, so it cannot hang here.
            wchar_t cached[256];
            int got = GetWindowTextW(w, cached, 256);
            return std::wstring(cached, got > 0 ? got : 0);
        };
        out += L"  [" + ClassName(window) + L"] \"" + text(window) + L"\" " + RectText(window) +
               (answers ? L"" : L" (not answering)") + L"\n";
        for (HWND child : Descendants(window)) {
            if (!IsWindowVisible(child))
                continue;
            std::wstring cls = ClassName(child);
            out += L"    [" + cls + L" " + std::to_wstring(GetDlgCtrlID(child)) + L"] \"" + text(child) + L"\"";
            // Skipped for a silent window, where each request would wait out its timeout.
            if (answers && _wcsicmp(cls.c_str(), STATUSCLASSNAMEW) == 0) {
                int parts = StatusPartCount(child);
                for (int i = 0; i < parts; ++i)
                    out += L" |" + StatusText(child, i);
            }
            out += L"\n";
        }
    }
    return out;
}

}  // namespace e2e
