// Damaged recent-file lists in the registry. Tolvarin: an entry whose file is gone gives the
// framework's message when chosen, leaves the list, and the program goes on (empty, over-long
// and mistyped entries are Tolvarin's own test). The single-document programs keep a list too,
// with no menu to show it: a damaged one starts them cleanly, with no message.
#include <gtest/gtest.h>

#include "Robustness.h"

using namespace e2e;
using namespace robustness;

namespace {

// Plants a recent-file list in the registry, starts a program on it and judges the program by its
// windows and whether it keeps running. WriteRecentList has to run before Program::Start, so that
// the list is in place when the process comes up. The Tolvarin test also ends the program normally
// and reads the list back; the parameterized one only watches the start. Both use the program's
// own per-user profile key and delete it when they finish.
const UINT ID_FILE_MRU_FILE1 = 0xE110;

std::wstring ProfileKey(const std::wstring& program)
{
    return L"Software\\Local AppWizard-Generated Applications\\" + program;
}

// Clears the whole profile key first, so no value of an earlier run mixes with the entries.
// ASSERT_EQ only returns from this function, which is why callers wrap it in
// ASSERT_NO_FATAL_FAILURE.
void WriteRecentList(const std::wstring& program, const std::vector<std::wstring>& entries)
{
    DeleteRegistryTree(HKEY_CURRENT_USER, ProfileKey(program));
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, (ProfileKey(program) + L"\\Recent File List").c_str(),
                                             0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr));
    // Value names count from 1: entries[0] becomes File1. The size is in bytes with the
    // terminating null, so three characters take (3 + 1) * 2 = 8 and an empty entry still takes 2.
    for (size_t i = 0; i < entries.size(); ++i)
        RegSetValueExW(key, (L"File" + std::to_wstring(i + 1)).c_str(), 0, REG_SZ, (const BYTE*)entries[i].c_str(),
                       DWORD((entries[i].size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

TEST(RecentFiles, TolvarinsEntryForAFileThatIsGoneIsReportedAndLeavesTheList)
{
    const std::wstring gone = RunDir() + L"\\지워진 문서.txt";
    const std::wstring kept = MakeFile(L"남은 문서.txt");
    // Nothing here creates this file; the call removes one that may be left over, and its failure
    // is ignored.
    DeleteFileW(gone.c_str());
    ASSERT_NO_FATAL_FAILURE(WriteRecentList(L"Tolvarin", {gone, kept}));
    std::unique_ptr<Program> program = Program::Start(L"Tolvarin");
    ASSERT_TRUE(program);
    HWND frame = program->WaitForWindow(L"", L"Tolvarin - Tolvar1");
    ASSERT_TRUE(frame) << Narrow(program->Describe());
    ASSERT_TRUE(Activate(frame));
    // What the File popup's first recent entry sends.
    PostMessageW(frame, WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    HWND box = program->WaitForMessageBox();
    ASSERT_TRUE(box) << Narrow(program->Describe());
    MessageBoxInfo info = ReadMessageBox(box);
    EXPECT_EQ(L"Tolvarin", info.caption);
    EXPECT_NE(std::wstring::npos, info.text.find(L"파일을 찾을 수 없습니다")) << Narrow(info.text);
    ASSERT_TRUE(Activate(box));
    PressKey(VK_RETURN);
    ASSERT_TRUE(program->WaitForWindowGone(box));
    EXPECT_TRUE(program->Running());
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"파일(F)", L"종료(X)"}));
    EXPECT_EQ(std::optional<DWORD>(0), program->WaitForExit());
    const std::wstring recent = ProfileKey(L"Tolvarin") + L"\\Recent File List";
    // The kept file was written as File2; it must have moved up to File1, with no File2 left.
    std::optional<std::wstring> first = RegistryString(HKEY_CURRENT_USER, recent, L"File1");
    ASSERT_TRUE(first);
    EXPECT_EQ(0, lstrcmpiW(kept.c_str(), first->c_str())) << Narrow(*first);
    EXPECT_FALSE(RegistryString(HKEY_CURRENT_USER, recent, L"File2"));
    DeleteRegistryTree(HKEY_CURRENT_USER, ProfileKey(L"Tolvarin"));
}

class DamagedRecentList : public testing::TestWithParam<ProgramInfo> {};

TEST_P(DamagedRecentList, StartsCleanlyWithNoMessage)
{
    const ProgramInfo& info = GetParam();
    SKIP_UNLESS_BUILT(info);
    // An empty entry, one far beyond MAX_PATH, a missing file and one of blanks only.
    ASSERT_NO_FATAL_FAILURE(
        WriteRecentList(info.name, {L"", std::wstring(40000, L'x'), RunDir() + L"\\없는 파일.txt", L"   "}));
    std::unique_ptr<Program> program = Program::Start(info.name);
    ASSERT_TRUE(program);
    HWND frame = program->WaitForWindow(L"", FrameTitle(info, info.firstTitle));
    ASSERT_TRUE(frame) << Narrow(program->Describe());
    ASSERT_TRUE(WaitForInputHandled(frame));
    // #32770 is the window class of dialogs, message boxes included.
    for (HWND window : program->Windows())
        EXPECT_NE(L"#32770", ClassName(window)) << Narrow(program->Describe());
    EXPECT_TRUE(program->Running());
    program.reset();
    DeleteRegistryTree(HKEY_CURRENT_USER, ProfileKey(info.name));
}

std::vector<ProgramInfo> SingleDocumentPrograms()
{
    std::vector<ProgramInfo> programs;
    for (const ProgramInfo& info : Programs())
        if (!info.multiDocument)
            programs.push_back(info);
    return programs;
}

// The program's name replaces the index as the test's suffix.
INSTANTIATE_TEST_SUITE_P(SingleDocumentPrograms, DamagedRecentList, testing::ValuesIn(SingleDocumentPrograms()),
                         [](const testing::TestParamInfo<ProgramInfo>& p) { return Narrow(p.param.name); });

}  // namespace
