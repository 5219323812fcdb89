// Where things are, and waiting.
#include "Driver.h"

#include <gtest/gtest.h>

namespace e2e {

namespace {

std::wstring Variable(const wchar_t* name)
{
    wchar_t buffer[1024];
    DWORD length = GetEnvironmentVariableW(name, buffer, 1024);
    return length > 0 && length < 1024 ? std::wstring(buffer, length) : std::wstring();
}

// The folder of this test executable: the fallback when the build gave no environment.
std::wstring ExecutableDir()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, length);
    return dir.substr(0, dir.find_last_of(L"\\/"));
}

}  // namespace

std::wstring BinDir()
{
    std::wstring dir = Variable(L"E2E_BIN_DIR");
    // build/tests/bin -> build/bin
    return dir.empty() ? ExecutableDir() + L"\\..\\..\\bin" : dir;
}

std::wstring RunDir()
{
    std::wstring dir = Variable(L"E2E_RUN_DIR");
    if (dir.empty())
        dir = ExecutableDir() + L"\\runs";
    // Creates every missing level; "Z:" and existing levels just fail harmlessly.
    for (size_t at = dir.find_first_of(L"\\/", 3); at != std::wstring::npos; at = dir.find_first_of(L"\\/", at + 1))
        CreateDirectoryW(dir.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

std::wstring ProgramPath(const std::wstring& name)
{
    return BinDir() + L"\\" + name + L".exe";
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), &out[0], size, nullptr, nullptr);
    return out;
}

std::wstring CurrentTestName()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return std::wstring();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised names carry '/', which cannot be in a file name.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':')
            c = '_';
    return std::wstring(name.begin(), name.end());
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs, DWORD intervalMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return condition();
        Sleep(intervalMs);
    }
}

}  // namespace e2e
