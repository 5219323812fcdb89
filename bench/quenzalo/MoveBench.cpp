// Moves with the left button down handled per second: Quenzalo's view against a plain Win32
// program with the same drawing per move (PlainTrail), under the same Wine. The left button is
// held for real (both programs ask for its physical state); the moves are posted to the window
// under the pointer in one batch, and a repaint of one pixel, which a thread takes only once its
// queue is empty, tells when the last one has been handled.
//
// Environment: BENCH_BIN_DIR (Windows path of build/bin, with Quenzalo.exe). Arguments:
// [repeats] [moves per run].
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kStamp = 70;

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? value : L"";
}

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForWindow(DWORD processId)
{
    for (int i = 0; i < 1000; ++i) {
        Search search = {processId, nullptr};
        EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        Sleep(10);
    }
    return nullptr;
}

void SendMouse(DWORD flags, POINT screen = {})
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        input.mi.dx = (LONG)(((2LL * screen.x + 1) * 65536) / (2LL * GetSystemMetrics(SM_CXSCREEN)));
        input.mi.dy = (LONG)(((2LL * screen.y + 1) * 65536) / (2LL * GetSystemMetrics(SM_CYSCREEN)));
    }
    SendInput(1, &input, sizeof input);
}

// Waits until the thread of `window` has handled everything queued before.
bool WaitUntilHandled(HWND window)
{
    RECT pixel = {0, 0, 1, 1};
    InvalidateRect(window, &pixel, FALSE);
    for (int i = 0; i < 60000; ++i) {
        if (!GetUpdateRect(window, nullptr, FALSE))
            return true;
        Sleep(1);
    }
    return false;
}

void PostMoves(HWND window, SIZE area, int count)
{
    for (int i = 0; i < count; ++i)
        PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON,
                     MAKELPARAM((i * 7) % (area.cx - kStamp), (i * 13) % (area.cy - kStamp)));
}

// One run: start, press the left button over the drawing window, post `moves` moves, time them.
double MovesPerSecond(const std::wstring& exe, int moves)
{
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
        fprintf(stderr, "cannot start %ls: error %lu\n", exe.c_str(), GetLastError());
        return -1;
    }
    double result = -1;
    HWND frame = WaitForWindow(info.dwProcessId);
    if (frame) {
        SetForegroundWindow(frame);
        Sleep(500);
        // The window that draws: the plain program's own, Quenzalo's view of its first document.
        RECT client;
        GetClientRect(frame, &client);
        POINT middle = {client.right / 3, client.bottom / 3};
        ClientToScreen(frame, &middle);
        HWND target = WindowFromPoint(middle);
        RECT area;
        GetClientRect(target, &area);
        SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, middle);
        Sleep(200);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        for (int i = 0; i < 1000 && GetAsyncKeyState(VK_LBUTTON) >= 0; ++i)
            Sleep(1);
        SIZE size = {area.right, area.bottom};
        PostMoves(target, size, 100);   // warm-up
        WaitUntilHandled(target);
        LARGE_INTEGER frequency, start, end;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        PostMoves(target, size, moves);
        bool handled = WaitUntilHandled(target);
        QueryPerformanceCounter(&end);
        SendMouse(MOUSEEVENTF_LEFTUP);
        double elapsed = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
        if (handled && elapsed > 0)
            result = moves / elapsed;
        else
            fprintf(stderr, "%ls did not handle the moves\n", exe.c_str());
    } else {
        fprintf(stderr, "%ls showed no window\n", exe.c_str());
    }
    TerminateProcess(info.hProcess, 0);
    WaitForSingleObject(info.hProcess, 5000);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return result;
}

// What Sleep(1) costs here: the floor of either program's cost per move.
double SleepMilliseconds()
{
    const int kSleeps = 200;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kSleeps; ++i)
        Sleep(1);
    QueryPerformanceCounter(&end);
    return double(end.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart) / kSleeps;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    int repeats = argc > 1 ? _wtoi(argv[1]) : 5;
    int moves = argc > 2 ? _wtoi(argv[2]) : 2000;
    std::wstring binDir = Environment(L"BENCH_BIN_DIR");
    if (binDir.empty() || repeats < 1 || moves < 1) {
        fprintf(stderr, "usage: quenzalo_moves [repeats] [moves]  (BENCH_BIN_DIR set)\n");
        return 2;
    }
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring benchDir = self;
    benchDir.erase(benchDir.find_last_of(L"\\/") + 1);

    struct Subject {
        const char* label;
        std::wstring exe;
        std::vector<double> runs;
    } subjects[] = {{"Quenzalo", binDir + L"\\Quenzalo.exe", {}}, {"plain Win32", benchDir + L"PlainTrail.exe", {}}};
    // Interleaved, so that a slow phase of the machine hits both alike.
    for (int r = 0; r < repeats; ++r)
        for (Subject& subject : subjects) {
            double rate = MovesPerSecond(subject.exe, moves);
            if (rate < 0)
                return 1;
            subject.runs.push_back(rate);
        }

    double sleep = SleepMilliseconds();
    printf("Moves with the left button down handled per second, median of %d runs of %d moves. Each move\n"
           "pauses 1 ms between its two copies; Sleep(1) takes %.2f ms here, so %.0f is the ceiling.\n\n",
           repeats, moves, sleep, 1000.0 / sleep);
    printf("| program | median | min | max | ms per move |\n|---|---|---|---|---|\n");
    for (const Subject& subject : subjects) {
        double median = Median(subject.runs);
        printf("| %s | %.0f | %.0f | %.0f | %.3f |\n", subject.label, median,
               *std::min_element(subject.runs.begin(), subject.runs.end()),
               *std::max_element(subject.runs.begin(), subject.runs.end()), 1000.0 / median);
    }
    return 0;
}
