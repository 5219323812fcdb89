// Drevanto's resources as the built program carries them, read from the executable as data:
// what a single-document program of the shell has and has not (the strings' column of the
// table of standard strings), the accelerator table, the document string and the two pictures.
#include <gtest/gtest.h>

#include "Driver.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace e2e;

namespace {

const WORD kKorean = MAKELANGID(LANG_KOREAN, SUBLANG_DEFAULT);

class DrevantoResources : public testing::Test {
protected:
    void SetUp() override
    {
        module = LoadLibraryExW(ProgramPath(L"Drevanto").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(module) << "cannot map " << Narrow(ProgramPath(L"Drevanto"));
    }
    void TearDown() override
    {
        if (module)
            FreeLibrary(module);
    }

    // The Korean string resource, or nothing when there is none.
    std::optional<std::wstring> String(UINT id) const
    {
        // Strings live in blocks of 16; an absent string in a present block is empty.
        HRSRC info = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_STRING), MAKEINTRESOURCEW(id / 16 + 1), kKorean);
        if (!info)
            return std::nullopt;
        const WCHAR* p = static_cast<const WCHAR*>(LockResource(LoadResource(module, info)));
        for (UINT i = 0; i < id % 16; ++i)
            p += 1 + *p;
        if (*p == 0)
            return std::nullopt;
        return std::wstring(p + 1, *p);
    }

    HMODULE module = nullptr;
};

TEST_F(DrevantoResources, TheDocumentStringAndTheTitle)
{
    EXPECT_EQ(L"Drevanto\n\nDrevan\n\n\nDrevanto.Document\nDrevan Document", String(128));
    EXPECT_EQ(L"Drevanto", String(0xE000));   // AFX_IDS_APP_TITLE
}

// Of the standard strings a single-document program that prints has all but the multi-document
// window commands, the toolbar's and the status bar's; no prompt for its own four commands.
TEST_F(DrevantoResources, TheStandardStringsOfASingleDocumentProgramThatPrints)
{
    std::vector<UINT> present = {0xE001, 0xE140, 0xE141, 0xE150, 0xE151, 0xE135, 0xF005,
                                 0xF100};   // idle text, about, exit, panes, split, preview close
    for (UINT id = 0xE100; id <= 0xE107; ++id)   // new .. print
        present.push_back(id);
    present.push_back(0xE109);                   // print preview
    for (UINT id = 0xE110; id <= 0xE125; ++id)   // recent files, edit commands to paste
        present.push_back(id);
    for (UINT id = 0xE128; id <= 0xE12C; ++id)   // repeat .. redo
        present.push_back(id);
    for (UINT id = 0xE700; id <= 0xE705; ++id)   // indicators
        present.push_back(id);
    for (UINT id = 0xEF00; id <= 0xEF06; ++id)   // system-menu commands
        present.push_back(id);
    present.push_back(0xEF12);
    present.push_back(0xEF13);
    for (UINT id : present)
        EXPECT_TRUE(String(id)) << "string " << id;

    const UINT absent[] = {0xE108,                                          // print direct: none
                           0xE130, 0xE131, 0xE132, 0xE133, 0xE134, 0xEF1F,  // window commands
                           0xE800, 0xE801,                                  // toolbar, status bar
                           32771, 32772, 32773, 32774};                     // the speed menu
    for (UINT id : absent)
        EXPECT_FALSE(String(id)) << "string " << id << ": " << Narrow(String(id).value_or(L""));

    EXPECT_EQ(L"준비", String(0xE001));
    EXPECT_EQ(L"현재 열린 문서를 인쇄합니다\n인쇄", String(0xE107));
}

TEST_F(DrevantoResources, AcceleratorTable128HasFourteenEntriesCtrlPAmongThem)
{
    HACCEL table = LoadAcceleratorsW(module, MAKEINTRESOURCEW(128));
    ASSERT_TRUE(table);
    ACCEL entries[32];
    int count = CopyAcceleratorTableW(table, entries, 32);
    const struct {
        BYTE modifiers;
        WORD key, command;
    } expected[] = {
        {FCONTROL, 'N', 0xE100},       {FCONTROL, 'O', 0xE101},       {FCONTROL, 'S', 0xE103},
        {FCONTROL, 'P', 0xE107},       {FCONTROL, 'Z', 0xE12B},       {FCONTROL, 'X', 0xE123},
        {FCONTROL, 'C', 0xE122},       {FCONTROL, 'V', 0xE125},       {FALT, VK_BACK, 0xE12B},
        {FSHIFT, VK_DELETE, 0xE123},   {FCONTROL, VK_INSERT, 0xE122}, {FSHIFT, VK_INSERT, 0xE125},
        {0, VK_F6, 0xE150},            {FSHIFT, VK_F6, 0xE151},
    };
    ASSERT_EQ(int(std::size(expected)), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FVIRTKEY | expected[i].modifiers, entries[i].fVirt & ~0x80);
        EXPECT_EQ(expected[i].key, entries[i].key);
        EXPECT_EQ(expected[i].command, entries[i].cmd);
    }
    DestroyAcceleratorTable(table);
}

// Both pictures are 50x50, 16 colours, run-length encoded; the icon and the about box are there
// though nothing in the program shows the about box.
TEST_F(DrevantoResources, ThePicturesTheIconAndTheAboutBox)
{
    for (UINT id : {130u, 131u}) {
        SCOPED_TRACE(id);
        HRSRC info = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_BITMAP), MAKEINTRESOURCEW(id), kKorean);
        ASSERT_TRUE(info);
        const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, info)));
        EXPECT_EQ(50, header->biWidth);
        EXPECT_EQ(50, header->biHeight);
        EXPECT_EQ(4, header->biBitCount);
        EXPECT_EQ(DWORD(BI_RLE4), header->biCompression);
    }
    EXPECT_TRUE(FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_GROUP_ICON), MAKEINTRESOURCEW(128), kKorean));
    EXPECT_TRUE(FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_DIALOG), MAKEINTRESOURCEW(100), kKorean));
    EXPECT_TRUE(FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_VERSION), MAKEINTRESOURCEW(1), kKorean));
}

}  // namespace
