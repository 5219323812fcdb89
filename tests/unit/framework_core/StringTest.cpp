// Narrow text is code page 949 whatever the process's ANSI code page: byte counts and
// conversions at the Win32 boundary.
#include "Afx.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

TEST(CodePage949, KoreanTextHasTheByteCountsOfCodePage949)
{
    EXPECT_EQ(33u, strlen("마우스 커서 좌표(x, y) : (%d, %d)"));
    EXPECT_EQ(2u, strlen("가"));
    CString text("선택된 파일");
    EXPECT_EQ(11, text.GetLength());
}

TEST(CodePage949, ConversionsRoundTripWithoutTheAnsiCodePage)
{
    const char* samples[] = {"", "ASCII only", "괴롭고 고달픈 VC++에로의 길...", "기타 File(dsw, cpp)"};
    for (const char* sample : samples) {
        std::wstring wide = AfxToWide(sample);
        EXPECT_EQ(std::string(sample), AfxFromWide(wide.c_str())) << sample;
    }
    EXPECT_EQ(std::wstring(L"\uAD34\uB86D"), AfxToWide("괴롭"));
    // With an explicit length, embedded zeros are kept (filter lists rely on it).
    const char list[] = "가\0b\0";
    EXPECT_EQ(std::wstring(L"\uAC00\0b\0", 4), AfxToWide(list, sizeof list - 1));
}

TEST(CString, FindStepsOverDoubleByteCharacters)
{
    // The second byte of U+AC02 in code page 949 is 'A' (0x81 0x41).
    CString text("\x81" "A-A");
    EXPECT_EQ(3, text.Find('A'));
    EXPECT_EQ(2, text.Find('-'));
    EXPECT_EQ(3, text.ReverseFind('A'));
    EXPECT_EQ(-1, CString("\x81" "A").Find('A'));
}

TEST(CString, EditingAndFormatting)
{
    CString s;
    s.Format("(%d, %d)", -12345, 678);
    EXPECT_STREQ("(-12345, 678)", (LPCSTR)s);
    EXPECT_STREQ("-12345", (LPCSTR)s.Mid(1, 6));
    EXPECT_STREQ("678)", (LPCSTR)s.Right(4));
    EXPECT_STREQ("", (LPCSTR)s.Mid(40));
    CString path("C:\\dir\\파일.txt");
    EXPECT_STREQ("파일.txt", (LPCSTR)path.Mid(path.ReverseFind('\\') + 1));
    char* buffer = s.GetBuffer(20);
    strcpy(buffer, "abc");
    s.ReleaseBuffer();
    EXPECT_EQ(3, s.GetLength());
    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_EQ(0, CString("File").CompareNoCase("fILE"));
}

}  // namespace
