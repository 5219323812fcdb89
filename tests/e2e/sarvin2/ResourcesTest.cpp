// Sarvin2's own resources as the built program carries them, read from the executable as data:
// the creature dialog's template item by item, the menu bar, the accelerator table without
// Ctrl+P and the three pictures' formats.
#include <gtest/gtest.h>

#include "Driver.h"

#include <cstring>
#include <cwctype>
#include <iterator>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// Comes to 0x0412: primary language 0x12 with sublanguage 1 shifted left by ten bits.
const WORD kKorean = MAKELANGID(LANG_KOREAN, SUBLANG_DEFAULT);

// A resource type for the wide functions: the RT_ names are integers in a narrow pointer here.
LPCWSTR Type(LPSTR type) { return reinterpret_cast<LPCWSTR>(type); }

// The program's module mapped as data: its resources without running it.
class ProgramResources {
public:
    // Mapping as a data file runs no code of the program. A failed load leaves module_ null, and
    // the resource functions take a null module to mean the running test's own executable, so each
    // test asserts Module() before it reads anything.
    ProgramResources() : module_(LoadLibraryExW(ProgramPath(L"Sarvin2").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ~ProgramResources()
    {
        if (module_)
            FreeLibrary(module_);
    }
    HMODULE Module() const { return module_; }
    // The Korean resource's bytes; empty when it is missing.
    std::vector<BYTE> Data(LPCWSTR type, UINT id) const
    {
        HRSRC info = FindResourceExW(module_, type, MAKEINTRESOURCEW(id), kKorean);
        if (!info)
            return {};
        const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module_, info)));
        // The locked pointer leads into the mapped module, so the bytes are copied and stay valid
        // after the destructor unmaps it.
        return std::vector<BYTE>(bytes, bytes + SizeofResource(module_, info));
    }

private:
    HMODULE module_;
};

// Reads a dialog template: words, 32-bit values, and the ordinal-or-string fields.
class TemplateReader {
public:
    // Only a reference is kept: the vector must outlive the reader.
    explicit TemplateReader(const std::vector<BYTE>& data) : data_(data) {}
    WORD Word()
    {
        // A read past the end gives 0 but still moves at_ on, so callers need no check of their
        // own and Overrun() tells afterwards. With 10 bytes and at_ at 10, the result is 0 and at_
        // becomes 12.
        WORD w = 0;
        if (at_ + 2 <= data_.size())
            memcpy(&w, &data_[at_], 2);
        at_ += 2;
        return w;
    }
    DWORD Dword()
    {
        // The low word comes first in the data. Reading it in its own statement fixes the order,
        // which the operands of | would not.
        DWORD low = Word();
        return low | (DWORD(Word()) << 16);
    }
    // An ordinal is given back as "#<number>", a class name in lower case.
    std::wstring Field()
    {
        // 0xFFFF marks an ordinal in the next word: FFFF 0080 gives "#128". A first word of 0 is
        // an empty string and uses up just that word.
        WORD first = Word();
        if (first == 0xFFFF)
            return L"#" + std::to_wstring(Word());
        std::wstring text;
        // The terminating 0 is consumed too, leaving at_ on the next field. Truncated data also
        // ends the loop, because Word() then returns 0.
        for (WORD c = first; c != 0 && at_ <= data_.size(); c = Word())
            text += wchar_t(c);
        return text;
    }
    // Rounds up to a multiple of 4 counted from the template's start: 33 becomes 36, 36 stays.
    void AlignDword() { at_ = (at_ + 3) & ~size_t(3); }
    // Reading exactly up to the end is no overrun.
    bool Overrun() const { return at_ > data_.size(); }

private:
    const std::vector<BYTE>& data_;
    size_t at_ = 0;
};

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = towlower(c);
    return text;
}

// A control's class by name: the predefined classes may be stored as ordinals 0x80 to 0x82.
std::wstring ClassOf(const std::wstring& field)
{
    // Field() writes ordinals in decimal, so 0x80 arrives here as "#128".
    if (field == L"#128")
        return L"button";
    if (field == L"#129")
        return L"edit";
    if (field == L"#130")
        return L"static";
    return Lower(field);
}

// Holds one expected control. An id of 0xFFFF is the 16-bit form of -1, used by the controls that
// need no id of their own.
struct Item {
    int id;
    const wchar_t* cls;
    const wchar_t* text;
    short x, y, cx, cy;
    DWORD style;
};

TEST(Sarvin2Resources, TheCreatureDialogIsTemplate130AsTabled)
{
    ProgramResources program;
    ASSERT_TRUE(program.Module()) << "cannot map " << Narrow(ProgramPath(L"Sarvin2"));
    std::vector<BYTE> data = program.Data(Type(RT_DIALOG), 130);
    ASSERT_FALSE(data.empty()) << "no Korean dialog 130";

    TemplateReader in(data);
    // An extended template would begin with the words 1 and 0xFFFF, which read as 0xFFFF0001 here.
    EXPECT_EQ(0x80C800C0u, in.Dword()) << "style";   // a standard template, not an extended one
    EXPECT_EQ(0u, in.Dword()) << "extended style";
    WORD count = in.Word();
    // The declarators are evaluated from left to right, so the four reads follow the template's
    // order.
    short x = short(in.Word()), y = short(in.Word()), cx = short(in.Word()), cy = short(in.Word());
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(187, cx);
    EXPECT_EQ(100, cy);
    EXPECT_EQ(L"", in.Field()) << "menu";
    EXPECT_EQ(L"", in.Field()) << "class";
    EXPECT_EQ(L"어떤고기", in.Field()) << "caption";
    // The font size and face are present only because the style contains DS_SETFONT (0x40).
    EXPECT_EQ(10, in.Word()) << "font size";
    EXPECT_EQ(L"굴림체", in.Field()) << "font";

    const Item expected[] = {
        {1, L"button", L"OK", 130, 7, 50, 14, 0x50010001},
        {2, L"button", L"Cancel", 130, 24, 50, 14, 0x50010000},
        {0xFFFF, L"button", L"종류", 7, 15, 77, 61, 0x50000007},
        {1000, L"button", L"문어&M", 19, 25, 37, 10, 0x50020009},
        {1001, L"button", L"펭귄&P", 19, 42, 41, 12, 0x50000009},
        {1002, L"button", L"해마&H", 19, 59, 44, 11, 0x50000009},
        {1003, L"edit", L"", 7, 79, 41, 14, 0x50810080},
        {0xFFFF, L"static", L"마리", 52, 82, 31, 11, 0x50020000},
    };
    // Stops here on a different count, since the loop below reads one template item for each
    // expected row.
    ASSERT_EQ(std::size(expected), count);
    for (const Item& item : expected) {
        SCOPED_TRACE(Narrow(item.text) + " (" + std::to_string(item.id) + ")");
        // Each item starts on a 4-byte boundary, while the strings before it may end on any word.
        in.AlignDword();
        EXPECT_EQ(item.style, in.Dword()) << "style";
        EXPECT_EQ(0u, in.Dword()) << "extended style";
        EXPECT_EQ(item.x, short(in.Word()));
        EXPECT_EQ(item.y, short(in.Word()));
        EXPECT_EQ(item.cx, short(in.Word()));
        EXPECT_EQ(item.cy, short(in.Word()));
        EXPECT_EQ(item.id, in.Word());
        EXPECT_EQ(item.cls, ClassOf(in.Field()));
        EXPECT_EQ(item.text, in.Field());
        WORD extra = in.Word();
        EXPECT_EQ(0, extra) << "creation data";
        // The size is in bytes and is rounded up to whole words, so 3 bytes skip two words and the
        // next item is still read from its start.
        for (WORD i = 0; i < (extra + 1) / 2; ++i)
            in.Word();
    }
    // Missing data reads as zeros, which could match the zeros expected above; this check catches
    // that.
    EXPECT_FALSE(in.Overrun());
}

TEST(Sarvin2Resources, TwoCommandsOnTheBarAndThirteenAcceleratorsWithoutCtrlP)
{
    ProgramResources program;
    ASSERT_TRUE(program.Module());

    // Looked up in Korean, as the system finds it for this program.
    ASSERT_FALSE(program.Data(Type(RT_MENU), 128).empty()) << "no Korean menu 128";
    // LoadMenuW takes no language, hence the separate check for the Korean resource above.
    HMENU menu = LoadMenuW(program.Module(), MAKEINTRESOURCEW(128));
    ASSERT_TRUE(menu);
    const std::pair<UINT, std::wstring> items[] = {{32771, L"어떤고기"}, {32772, L"실행끝"}};
    ASSERT_EQ(2, GetMenuItemCount(menu));
    for (int i = 0; i < 2; ++i) {
        wchar_t text[64] = {};
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_FTYPE;
        info.dwTypeData = text;
        info.cch = 64;
        // TRUE makes i a position on the bar instead of a command id.
        ASSERT_TRUE(GetMenuItemInfoW(menu, i, TRUE, &info));
        EXPECT_EQ(items[i].first, info.wID) << i;
        EXPECT_EQ(items[i].second, std::wstring(text)) << i;
        EXPECT_FALSE(info.hSubMenu) << "a command, not a popup: " << i;
    }
    // A menu attached to no window is not freed by the system while the process runs.
    DestroyMenu(menu);

    ASSERT_FALSE(program.Data(Type(RT_ACCELERATOR), 128).empty()) << "no Korean accelerator table 128";
    HACCEL table = LoadAcceleratorsW(program.Module(), MAKEINTRESOURCEW(128));
    ASSERT_TRUE(table);
    // Has room for more than 13 entries, so a longer table shows up in the count instead of being
    // cut to fit.
    ACCEL entries[32];
    int count = CopyAcceleratorTableW(table, entries, 32);
    EXPECT_EQ(13, count);
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(entries[i].fVirt & FVIRTKEY) << i;
        EXPECT_FALSE(entries[i].key == 'P' && (entries[i].fVirt & FCONTROL)) << "Ctrl+P at " << i;
        // Looks at the command as well, so printing bound to some other key is also found.
        EXPECT_NE(57607, entries[i].cmd) << "the print command at " << i;
    }
    DestroyAcceleratorTable(table);
}

TEST(Sarvin2Resources, ThePicturesAre50By50RunLengthEncoded)
{
    ProgramResources program;
    ASSERT_TRUE(program.Module());
    const struct {
        UINT id;
        WORD bits;
        DWORD compression;
    } pictures[] = {{131, 4, BI_RLE4}, {132, 4, BI_RLE4}, {133, 8, BI_RLE8}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.id);
        std::vector<BYTE> data = program.Data(Type(RT_BITMAP), picture.id);
        ASSERT_GE(data.size(), sizeof(BITMAPINFOHEADER)) << "no Korean bitmap";
        // The resource starts directly with the header, without a bitmap file header. Copying it
        // out avoids relying on the alignment of the bytes.
        BITMAPINFOHEADER header;
        memcpy(&header, data.data(), sizeof header);
        EXPECT_EQ(50, header.biWidth);
        EXPECT_EQ(50, header.biHeight) << "bottom-up";
        EXPECT_EQ(picture.bits, header.biBitCount);
        EXPECT_EQ(picture.compression, header.biCompression);
    }
}

}  // namespace
