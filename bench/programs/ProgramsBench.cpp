// The six programs against a plain Win32 twin (PlainTwin.exe, same toolchain, same Wine, same
// run): start-up to the first painted main window, executable size, peak working set after
// start-up, Tolvarin's and Quenzalo's mouse moves handled per second, Drevanto's ticks per second
// at 2, 70 and 300 ms, and Obrina's 6 by 10 build from the button to the chart drawn. Each figure
// is the median of interleaved runs; the ratio is program over twin. Prints a markdown table.
//
// "Painted" and "handled" are read from outside: a window has painted when the system holds no
// update region for it or for any of its descendants and it answers a sent message. Moves are
// posted to the view; a thread takes WM_PAINT only when no posted message waits, so after the
// last move the test invalidates one pixel and waits until it is painted: every move before it
// has been handled then. Ticks are counted as X bells (each tick beeps).
//
// Environment: BENCH_BIN_DIR (Windows path of build/bin), BENCH_BELL_FILE (the bell counter's
// file). Arguments: [repeats].
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const int kPaneId = 0xE900;
std::wstring g_bellFile;

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? value : L"";
}

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return double(counter.QuadPart) / double(frequency.QuadPart);
}

bool Poll(const std::function<bool()>& condition, double seconds = 20)
{
    const double end = Now() + seconds;
    while (!condition()) {
        if (Now() > end)
            return false;
        Sleep(1);
    }
    return true;
}

long Bells()
{
    FILE* in = _wfopen(g_bellFile.c_str(), L"rb");
    if (!in)
        return -1;
    char text[32] = {};
    size_t got = fread(text, 1, sizeof text - 1, in);
    fclose(in);
    return got > 0 ? strtol(text, nullptr, 10) : -1;
}

bool Answers(HWND window)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) != 0;
}

BOOL CALLBACK AnyUnpainted(HWND child, LPARAM result)
{
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(result) = true;
        return FALSE;
    }
    return TRUE;
}

bool Painted(HWND window)
{
    if (!IsWindowVisible(window) || GetUpdateRect(window, nullptr, FALSE))
        return false;
    bool unpainted = false;
    EnumChildWindows(window, AnyUnpainted, LPARAM(&unpainted));
    return !unpainted && Answers(window);
}

// Invalidates one pixel without erasing and waits for it to be painted: the thread has then
// handled every message posted to it before.
bool Drained(HWND window)
{
    RECT pixel = {0, 0, 1, 1};
    InvalidateRect(window, &pixel, FALSE);
    return Poll([&] { return !GetUpdateRect(window, nullptr, FALSE); });
}

class Process {
public:
    Process(const std::wstring& exe, const std::wstring& arguments = L"")
    {
        std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        started_ = Now();
        if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &info_)) {
            fprintf(stderr, "cannot start %ls: error %lu\n", exe.c_str(), GetLastError());
            info_ = {};
        }
    }
    ~Process()
    {
        if (!info_.hProcess)
            return;
        TerminateProcess(info_.hProcess, 0);
        WaitForSingleObject(info_.hProcess, 5000);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    // The largest visible top-level window of the process, once it has painted.
    HWND MainWindow()
    {
        if (!info_.hProcess)
            return nullptr;
        HWND found = nullptr;
        Poll([&] {
            found = Largest();
            return found && Painted(found);
        });
        return found && Painted(found) ? found : nullptr;
    }
    double SecondsSinceStart() const { return Now() - started_; }
    SIZE_T PeakWorkingSet() const
    {
        PROCESS_MEMORY_COUNTERS counters = {};
        counters.cb = sizeof counters;
        return GetProcessMemoryInfo(info_.hProcess, &counters, sizeof counters) ? counters.PeakWorkingSetSize : 0;
    }

private:
    struct Search {
        DWORD processId;
        HWND found;
        long area;
    };
    static BOOL CALLBACK Consider(HWND window, LPARAM param)
    {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        RECT r;
        if (processId == s->processId && IsWindowVisible(window) && GetWindowRect(window, &r)) {
            long area = long(r.right - r.left) * (r.bottom - r.top);
            if (area > s->area)
                s->found = window, s->area = area;
        }
        return TRUE;
    }
    HWND Largest() const
    {
        Search search = {info_.dwProcessId, nullptr, 0};
        EnumWindows(Consider, LPARAM(&search));
        return search.found;
    }

    PROCESS_INFORMATION info_ = {};
    double started_ = 0;
};

HWND MdiView(HWND frame)
{
    HWND client = FindWindowExW(frame, nullptr, L"MDIClient", nullptr);
    HWND child = client ? GetWindow(client, GW_CHILD) : nullptr;
    return child ? GetDlgItem(child, kPaneId) : nullptr;
}

HWND ClientWindowOf(HWND frame, bool multiDocument)
{
    return multiDocument ? MdiView(frame) : frame;
}

// Moves posted to `view` at changing points, with `flags` as their key state; per second.
double MovesPerSecond(HWND view, WPARAM flags, int moves)
{
    if (!view || !Drained(view))
        return -1;
    const double start = Now();
    for (int i = 0; i < moves; ++i)
        PostMessageW(view, WM_MOUSEMOVE, flags, MAKELPARAM(10 + i % 200, 20 + i % 150));
    if (!Drained(view))
        return -1;
    return moves / (Now() - start);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Row {
    std::string figure, unit;
    std::vector<double> program, twin;
};

void Print(const std::vector<Row>& rows)
{
    printf("| figure | program | plain Win32 | ratio |\n|---|---|---|---|\n");
    for (const Row& row : rows) {
        double p = Median(row.program), t = Median(row.twin);
        printf("| %s | %.4g %s | %.4g %s | %.2f |\n", row.figure.c_str(), p, row.unit.c_str(), t, row.unit.c_str(),
               t > 0 ? p / t : 0.0);
    }
}

double FileSizeKb(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    return GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ? data.nFileSizeLow / 1024.0 : -1;
}

// Start-up time in ms and the peak working set in MB once painted.
void StartUp(const std::wstring& exe, const std::wstring& arguments, std::vector<double>& ms, std::vector<double>& mb)
{
    Process process(exe, arguments);
    if (process.MainWindow()) {
        ms.push_back(process.SecondsSinceStart() * 1000);
        mb.push_back(process.PeakWorkingSet() / 1048576.0);
    }
}

double MoveRate(const std::wstring& exe, const std::wstring& arguments, bool multiDocument, bool buttonDown)
{
    Process process(exe, arguments);
    HWND frame = process.MainWindow();
    HWND view = frame ? ClientWindowOf(frame, multiDocument) : nullptr;
    if (!view)
        return -1;
    if (buttonDown) {
        // The view reads the physical button: hold it down over the view, then post the moves.
        SetForegroundWindow(frame);
        // Inside the client area: a press on a caption would start the system's move loop.
        POINT at = {20, 20};
        ClientToScreen(view, &at);
        SetCursorPos(at.x, at.y);
        Poll([&] { return WindowFromPoint(at) == view; }, 5);
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        SendInput(1, &input, sizeof input);
        Poll([] { return GetAsyncKeyState(VK_LBUTTON) < 0; }, 5);
    }
    double rate = MovesPerSecond(view, buttonDown ? MK_LBUTTON : 0, 2000);
    if (buttonDown) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(1, &input, sizeof input);
        Drained(view);
    }
    return rate;
}

double TickRate(const std::wstring& exe, const std::wstring& arguments, UINT command, double seconds)
{
    Process process(exe, arguments);
    HWND frame = process.MainWindow();
    if (!frame)
        return -1;
    if (command)
        PostMessageW(frame, WM_COMMAND, command, 0);
    Sleep(700);
    long before = Bells();
    double start = Now();
    Sleep(DWORD(seconds * 1000));
    long after = Bells();
    return before >= 0 && after >= before ? (after - before) / (Now() - start) : -1;
}

// From the click on the build button to the chart drawn, in ms.
double BuildTime(const std::wstring& exe, const std::wstring& arguments, bool multiDocument)
{
    Process process(exe, arguments);
    HWND frame = process.MainWindow();
    HWND form = frame ? ClientWindowOf(frame, multiDocument) : nullptr;
    HWND cols = form ? GetDlgItem(form, 1000) : nullptr, rows = form ? GetDlgItem(form, 1001) : nullptr;
    HWND button = form ? GetDlgItem(form, 1002) : nullptr, chart = form ? GetDlgItem(form, 1004) : nullptr;
    if (!cols || !rows || !button || !chart)
        return -1;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(cols, WM_SETTEXT, 0, LPARAM(L"10"), SMTO_ABORTIFHUNG, 5000, &answer);
    SendMessageTimeoutW(rows, WM_SETTEXT, 0, LPARAM(L"6"), SMTO_ABORTIFHUNG, 5000, &answer);
    Poll([&] { return Painted(frame); });
    const double start = Now();
    if (!SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 20000, &answer) ||
        !Poll([&] { return Painted(chart); }))
        return -1;
    return (Now() - start) * 1000;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const int repeats = argc > 1 ? _wtoi(argv[1]) : 5;
    const std::wstring bin = Environment(L"BENCH_BIN_DIR");
    g_bellFile = Environment(L"BENCH_BELL_FILE");
    if (bin.empty() || g_bellFile.empty() || Bells() < 0 || repeats < 1) {
        fprintf(stderr, "usage: programs_bench [repeats]  (BENCH_BIN_DIR, BENCH_BELL_FILE set)\n");
        return 2;
    }
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring twin = self;
    twin.erase(twin.find_last_of(L"\\/") + 1);
    twin += L"PlainTwin.exe";
    auto exe = [&](const wchar_t* name) { return bin + L"\\" + name + L".exe"; };

    struct Program {
        const wchar_t* name;
        bool multiDocument;
    } programs[] = {{L"Tolvarin", true}, {L"Drevanto", false}, {L"Sarvin1", false},
                    {L"Sarvin2", false}, {L"Quenzalo", true}, {L"Obrina", true}};

    std::vector<Row> rows;
    for (const Program& p : programs) {
        if (FileSizeKb(exe(p.name)) < 0) {
            fprintf(stderr, "%ls is not built: left out\n", p.name);
            continue;
        }
        char name[32];
        snprintf(name, sizeof name, "%ls", p.name);
        Row start{std::string(name) + ": start-up to the painted main window", "ms", {}, {}};
        Row memory{std::string(name) + ": peak working set after start-up", "MB", {}, {}};
        for (int r = 0; r < repeats; ++r) {
            StartUp(exe(p.name), L"", start.program, memory.program);
            StartUp(twin, L"", start.twin, memory.twin);
        }
        rows.push_back(start);
        rows.push_back(memory);
        rows.push_back({std::string(name) + ": executable size", "KB", {FileSizeKb(exe(p.name))}, {FileSizeKb(twin)}});
    }

    Row moves{"Tolvarin: mouse moves handled", "/s", {}, {}};
    Row drags{"Quenzalo: moves with the button down handled", "/s", {}, {}};
    Row build{"Obrina: 6 by 10 build, button to chart drawn", "ms", {}, {}};
    for (int r = 0; r < repeats; ++r) {
        moves.program.push_back(MoveRate(exe(L"Tolvarin"), L"", true, false));
        moves.twin.push_back(MoveRate(twin, L"coords", false, false));
        drags.program.push_back(MoveRate(exe(L"Quenzalo"), L"", true, true));
        drags.twin.push_back(MoveRate(twin, L"trail", false, true));
        build.program.push_back(BuildTime(exe(L"Obrina"), L"", true));
        build.twin.push_back(BuildTime(twin, L"chart", false));
    }
    rows.push_back(moves);
    rows.push_back(drags);
    rows.push_back(build);

    const struct {
        UINT command, interval;
        double seconds;
    } paces[] = {{32771, 2, 2}, {32772, 70, 2}, {32773, 300, 3}};
    for (const auto& pace : paces) {
        char figure[64];
        snprintf(figure, sizeof figure, "Drevanto: ticks at %u ms", pace.interval);
        Row ticks{figure, "/s", {}, {}};
        for (int r = 0; r < std::min(repeats, 3); ++r) {
            ticks.program.push_back(TickRate(exe(L"Drevanto"), L"", pace.command, pace.seconds));
            ticks.twin.push_back(TickRate(twin, L"stamp " + std::to_wstring(pace.interval), 0, pace.seconds));
        }
        rows.push_back(ticks);
    }

    printf("Median of %d interleaved runs (ticks: of %d); ratio = program / plain Win32.\n\n", repeats,
           std::min(repeats, 3));
    Print(rows);
    return 0;
}
