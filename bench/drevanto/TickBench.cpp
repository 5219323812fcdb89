// Ticks per second at the fast pace (2 ms timer): Drevanto against a plain Win32 program with the
// same timer and drawing, under the same Wine. Every tick beeps, and the X server counts the
// bells (tests/tools/bellcount), so the count needs nothing from inside either program.
//
// Environment: BENCH_BIN_DIR (Windows path of build/bin, with Drevanto.exe), BENCH_BELL_FILE
// (Windows path of the bell counter's file). Arguments: [repeats] [seconds per run].
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const UINT kFastCommand = 32771;   // ID_SPEED_FAST in Drevanto, the same in the plain program

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? value : L"";
}

long Bells(const std::wstring& file)
{
    FILE* in = _wfopen(file.c_str(), L"rb");
    if (!in)
        return -1;
    char text[32] = {};
    size_t got = fread(text, 1, sizeof text - 1, in);
    fclose(in);
    return got > 0 ? strtol(text, nullptr, 10) : -1;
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
    if (processId == search->processId && IsWindowVisible(window) && GetMenu(window) != nullptr) {
        search->found = window;
        return FALSE;
    }
    if (processId == search->processId && IsWindowVisible(window) && search->found == nullptr)
        search->found = window;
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

// One run: start, switch to the fast pace, let it settle, count bells over `seconds`.
double TicksPerSecond(const std::wstring& exe, const std::wstring& bellFile, double seconds)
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
    HWND window = WaitForWindow(info.dwProcessId);
    if (window) {
        PostMessageW(window, WM_COMMAND, kFastCommand, 0);
        Sleep(500);
        long before = Bells(bellFile);
        LARGE_INTEGER frequency, start, end;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        Sleep(DWORD(seconds * 1000));
        long after = Bells(bellFile);
        QueryPerformanceCounter(&end);
        double elapsed = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
        if (before >= 0 && after >= before)
            result = double(after - before) / elapsed;
    } else {
        fprintf(stderr, "%ls showed no window\n", exe.c_str());
    }
    TerminateProcess(info.hProcess, 0);
    WaitForSingleObject(info.hProcess, 5000);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return result;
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
    double seconds = argc > 2 ? _wtof(argv[2]) : 2.0;
    std::wstring binDir = Environment(L"BENCH_BIN_DIR");
    std::wstring bellFile = Environment(L"BENCH_BELL_FILE");
    if (binDir.empty() || bellFile.empty() || Bells(bellFile) < 0 || repeats < 1 || seconds <= 0) {
        fprintf(stderr, "usage: drevanto_ticks [repeats] [seconds]  (BENCH_BIN_DIR, BENCH_BELL_FILE set)\n");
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
    } subjects[] = {{"Drevanto", binDir + L"\\Drevanto.exe", {}},
                    {"plain Win32", benchDir + L"PlainStamp.exe", {}}};
    // Interleaved, so that a slow phase of the machine hits both alike.
    for (int r = 0; r < repeats; ++r)
        for (Subject& subject : subjects) {
            double rate = TicksPerSecond(subject.exe, bellFile, seconds);
            if (rate < 0)
                return 1;
            subject.runs.push_back(rate);
        }

    printf("Ticks per second at the 2 ms timer, median of %d runs of %.1f s. A 2 ms timer asks for 500;\n"
           "Windows and Wine time nothing below 10 ms, so 100 is the ceiling.\n\n",
           repeats, seconds);
    printf("| program | median | min | max |\n|---|---|---|---|\n");
    for (const Subject& subject : subjects)
        printf("| %s | %.0f | %.0f | %.0f |\n", subject.label, Median(subject.runs),
               *std::min_element(subject.runs.begin(), subject.runs.end()),
               *std::max_element(subject.runs.begin(), subject.runs.end()));
    return 0;
}
