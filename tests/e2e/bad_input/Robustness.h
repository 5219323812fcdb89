// What the bad-input, soak and storm tests share: the six programs and how their main windows are
// titled, files made for a case, and the counters a leak check reads from another process.
#pragma once

#include "DebugQuery.h"
#include "Driver.h"

#include <string>
#include <vector>

namespace robustness {

struct ProgramInfo {
    const wchar_t* name;
    bool multiDocument;        // frame "Program - Document"; single document "Document - Program"
    const wchar_t* firstTitle; // the default document title of a start without arguments
};

inline const std::vector<ProgramInfo>& Programs()
{
    static const std::vector<ProgramInfo> programs = {
        {L"Tolvarin", true, L"Tolvar1"},  {L"Obrina", true, L"Obrina1"},
        {L"Quenzalo", true, L"Quenza1"},  {L"Drevanto", false, L"제목 없음"},
        {L"Sarvin1", false, L"제목 없음"}, {L"Sarvin2", false, L"제목 없음"},
    };
    return programs;
}

inline bool IsBuilt(const ProgramInfo& program)
{
    return GetFileAttributesW(e2e::ProgramPath(program.name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A test of a program that is not in the tree yet skips rather than fails.
#define SKIP_UNLESS_BUILT(program)                                                          \
    if (!robustness::IsBuilt(program))                                                      \
    GTEST_SKIP() << e2e::Narrow((program).name) << " is not built"

// The main frame's caption when it shows `document`.
inline std::wstring FrameTitle(const ProgramInfo& program, const std::wstring& document)
{
    return program.multiDocument ? std::wstring(program.name) + L" - " + document
                                 : document + L" - " + program.name;
}

// A file in the test's run folder with that content, its full path.
inline std::wstring MakeFile(const std::wstring& name, const std::string& content = "")
{
    CreateDirectoryW(e2e::RunDir().c_str(), nullptr);
    std::wstring path = e2e::RunDir() + L"\\" + name;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    if (!content.empty())
        WriteFile(h, content.data(), DWORD(content.size()), &written, nullptr);
    CloseHandle(h);
    return path;
}

inline long DebugCounter(HWND window, AfxDebugQuery question)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, RegisterWindowMessageW(AFX_DEBUG_QUERY_MESSAGE_NAME), question, 0,
                             SMTO_ABORTIFHUNG, 5000, &answer))
        return -1;
    return long(answer);
}

// Every window of the thread that owns `window`, top-level ones and all their descendants, hidden
// ones included: GetGuiResources counts nothing under Wine, and a leaked window shows here.
inline long ThreadWindowCount(HWND window)
{
    struct Counter {
        static BOOL CALLBACK Child(HWND, LPARAM count)
        {
            ++*reinterpret_cast<long*>(count);
            return TRUE;
        }
        static BOOL CALLBACK Top(HWND top, LPARAM count)
        {
            ++*reinterpret_cast<long*>(count);
            EnumChildWindows(top, Child, count);
            return TRUE;
        }
    };
    long count = 0;
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), Counter::Top, LPARAM(&count));
    return count;
}

// The private bytes of another process: its committed private memory. (GetProcessMemoryInfo
// gives 0 for PrivateUsage of another process under Wine 8, so the address space is walked.)
inline SIZE_T PrivateBytes(HANDLE process)
{
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region = {};
    for (const char* at = nullptr; VirtualQueryEx(process, at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        if (region.RegionSize == 0)
            break;
    }
    return total;
}

}  // namespace robustness
