// The bell count kept by tests/tools/bellcount on the test display. The counter replaces its file
// atomically, so a read sees either the old number or the new one.
#include "Driver.h"

#include <cstdio>
#include <cstdlib>

namespace e2e {

long BellCount()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(L"E2E_BELL_FILE", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return -1;
    FILE* in = _wfopen(path, L"rb");
    if (!in)
        return -1;
    char text[32] = {};
    size_t got = fread(text, 1, sizeof text - 1, in);
    fclose(in);
    if (got == 0)
        return -1;
    return strtol(text, nullptr, 10);
}

bool WaitForBellCount(long atLeast, DWORD timeoutMs)
{
    return WaitUntil([&] { return BellCount() >= atLeast; }, timeoutMs);
}

}  // namespace e2e
