// Bad command lines for every program: each one either opens as a document (a readable file of
// any size or content, or a switch the framework does not know, which it passes over) or shows
// the framework's message captioned with the program's name and ends with a failed start, never
// a crash, a hang or a main window beside the message. (Tolvarin's missing file, missing folder,
// over-long path and folder are its own tests.)
#include <gtest/gtest.h>

#include "Robustness.h"

using namespace e2e;
using namespace robustness;

namespace {

struct Case {
    const char* name;
    std::wstring argument;
    std::wstring title;     // the document the main window shows; empty: the message and the end
    std::wstring says;      // the message holds this text
    bool tolvarinHasIt;
};

class CommandLine : public testing::TestWithParam<ProgramInfo> {
protected:
    static void SetUpTestSuite()
    {
        CreateDirectoryW(RunDir().c_str(), nullptr);
        CreateDirectoryW((RunDir() + L"\\폴더").c_str(), nullptr);
        // 100 MB, sparse where the file system allows it: only the length matters.
        std::wstring big = MakeFile(L"big.bin");
        HANDLE h = CreateFileW(big.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        LARGE_INTEGER size;
        size.QuadPart = 100LL * 1024 * 1024;
        SetFilePointerEx(h, size, nullptr, FILE_BEGIN);
        SetEndOfFile(h);
        CloseHandle(h);
        MakeFile(L"빈 파일.txt");
        MakeFile(L"한국어 경로의 문서.txt", "\xEC\x95\x88\xEB\x85\x95");
        MakeFile(L"locked.txt", "held by the test");
    }

    std::vector<Case> Cases() const
    {
        const std::wstring dir = RunDir();
        const std::wstring notFound = L"파일을 찾을 수 없습니다";
        const std::wstring unreadable = L"파일을 읽을 수 없습니다";
        return {
            {"missing file", dir + L"\\없는 파일.txt", L"", notFound, true},
            {"folder", dir + L"\\폴더", L"", unreadable, true},
            {"locked file", dir + L"\\locked.txt", L"", unreadable, false},
            {"empty file", dir + L"\\빈 파일.txt", L"빈 파일.txt", L"", false},
            {"100 MB file", dir + L"\\big.bin", L"big.bin", L"", false},
            {"300-character path", dir + L"\\" + std::wstring(300, L'가') + L".txt", L"", notFound, true},
            {"Korean path", dir + L"\\한국어 경로의 문서.txt", L"한국어 경로의 문서.txt", L"", false},
            {"unknown switch", L"/zzz", GetParam().firstTitle, L"", false},
        };
    }
};

TEST_P(CommandLine, EachCaseOpensOrEndsWithTheFrameworksMessage)
{
    const ProgramInfo& info = GetParam();
    SKIP_UNLESS_BUILT(info);
    // Held without sharing for the whole test: the program cannot open it.
    HANDLE lock = CreateFileW((RunDir() + L"\\locked.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    for (const Case& c : Cases()) {
        if (c.tolvarinHasIt && std::wstring(info.name) == L"Tolvarin")
            continue;
        SCOPED_TRACE(c.name);
        StartOptions options;
        options.arguments = {c.argument};
        std::unique_ptr<Program> program = Program::Start(info.name, options);
        ASSERT_TRUE(program);
        if (!c.title.empty()) {
            HWND frame = program->WaitForWindow(L"", FrameTitle(info, c.title), 15000);
            EXPECT_TRUE(frame) << Narrow(program->Describe());
            DWORD_PTR answer = 0;
            EXPECT_TRUE(frame && SendMessageTimeoutW(frame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer));
            for (HWND window : program->Windows())
                EXPECT_NE(L"#32770", ClassName(window)) << Narrow(program->Describe());
            EXPECT_TRUE(program->Running());
            continue;
        }
        HWND box = program->WaitForMessageBox(15000);
        ASSERT_TRUE(box) << Narrow(program->Describe());
        MessageBoxInfo message = ReadMessageBox(box);
        EXPECT_EQ(info.name, message.caption);
        EXPECT_NE(std::wstring::npos, message.text.find(c.says)) << Narrow(message.text);
        for (HWND window : program->Windows())
            EXPECT_EQ(L"#32770", ClassName(window)) << "no main window beside the message\n"
                                                    << Narrow(program->Describe());
        ASSERT_TRUE(Activate(box));
        PressKey(VK_RETURN);
        std::optional<DWORD> status = program->WaitForExit(10000);
        ASSERT_TRUE(status) << Narrow(program->Describe());
        EXPECT_NE(0u, *status);
        EXPECT_NE(kKilledExitCode, *status);
        EXPECT_GT(0x80000000u, *status) << "a crash, not a failed start";
    }
    CloseHandle(lock);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, CommandLine, testing::ValuesIn(Programs()),
                         [](const testing::TestParamInfo<ProgramInfo>& p) { return Narrow(p.param.name); });

}  // namespace
