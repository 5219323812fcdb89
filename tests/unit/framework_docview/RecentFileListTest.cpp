// The recent-file list: newest first, no path twice, four places; read from and written to the
// program's profile, where damaged values are passed over; the menu's short form of long paths.
#include "DocviewTestSupport.h"
#include <gtest/gtest.h>

namespace {

// Has to agree with the key given to SetRegistryKey in SetUp and with the section name given to
// m_list; otherwise the helpers below would look at other values than the list does.
const wchar_t kSection[] = L"Software\\KspDocviewTest\\DocviewTest\\Recent File List";

// Free places are part of the result, as empty strings: a list of four that holds one path
// compares as that path and three times "".
std::vector<std::string> Entries(const CRecentFileList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back((LPCSTR)list[i]);
    return entries;
}

class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp().SetRegistryKey("KspDocviewTest");
        // Values left by a run that was broken off before its TearDown would otherwise show up in
        // ReadList.
        DeleteTestRegistryKey();
    }
    void TearDown() override { DeleteTestRegistryKey(); }

    // RegCreateKeyExW makes the missing keys on the way to the section, so this works right after
    // SetUp has deleted them all. The type is free so that a test can store something other than a
    // string.
    void SetValue(const wchar_t* name, DWORD type, const void* data, DWORD size)
    {
        HKEY hKey;
        ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExW(HKEY_CURRENT_USER, kSection, 0, NULL, 0,
                                                   KEY_WRITE, NULL, &hKey, NULL));
        ::RegSetValueExW(hKey, name, 0, type, (const BYTE*)data, size);
        ::RegCloseKey(hKey);
    }
    void SetString(const wchar_t* name, const std::wstring& value)
    {
        // The registry counts bytes and wants the closing zero included: an empty string is stored
        // as (0 + 1) * 2 = 2 bytes.
        SetValue(name, REG_SZ, value.c_str(), (DWORD)((value.size() + 1) * sizeof(WCHAR)));
    }
    // Asks only whether the value exists, without fetching its data. A section that is not there
    // counts as a missing value.
    bool HasValue(const wchar_t* name)
    {
        HKEY hKey;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, kSection, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        bool found = ::RegQueryValueExW(hKey, name, NULL, NULL, NULL, NULL) == ERROR_SUCCESS;
        ::RegCloseKey(hKey);
        return found;
    }

    // Four places, kept in the profile as File1 to File4: the format's number is the place counted
    // from 1, while operator[] and Remove count from 0.
    CRecentFileList m_list{0, "Recent File List", "File%d", 4};
};

TEST_F(RecentFiles, NewestFirstNoPathTwiceTheOldestFallsOff)
{
    for (const char* path : {"C:\\a.txt", "C:\\b.txt", "C:\\c.txt", "C:\\d.txt"})
        m_list.Add(path);
    EXPECT_EQ((std::vector<std::string>{"C:\\d.txt", "C:\\c.txt", "C:\\b.txt", "C:\\a.txt"}),
              Entries(m_list));
    m_list.Add("c:\\B.TXT");   // the same file in other letters moves up
    // The newer spelling replaces the older one, and the other paths keep their order among
    // themselves.
    EXPECT_EQ((std::vector<std::string>{"c:\\B.TXT", "C:\\d.txt", "C:\\c.txt", "C:\\a.txt"}),
              Entries(m_list));
    // The list is full, so the path in the last place, C:\a.txt, has to go.
    m_list.Add("C:\\e.txt");
    EXPECT_EQ((std::vector<std::string>{"C:\\e.txt", "c:\\B.TXT", "C:\\d.txt", "C:\\c.txt"}),
              Entries(m_list));
    // Place 1 holds c:\B.TXT. The two paths after it move up and the last place becomes free, so
    // no gap is left in the middle.
    m_list.Remove(1);
    EXPECT_EQ((std::vector<std::string>{"C:\\e.txt", "C:\\d.txt", "C:\\c.txt", ""}), Entries(m_list));
}

TEST_F(RecentFiles, MissingEmptyWrongAndOverLongValuesArePassedOver)
{
    DWORD number = 7;
    SetString(L"File1", L"");
    SetValue(L"File2", REG_DWORD, &number, sizeof number);
    SetString(L"File3", std::wstring(40000, L'x'));
    // The one good path stands in the last value, so reading has to get past an empty string, a
    // number and 40000 characters, and then put the path in the first place instead of the fourth.
    SetString(L"File4", L"C:\\문서\\보고서.txt");
    m_list.ReadList();
    EXPECT_EQ((std::vector<std::string>{"C:\\문서\\보고서.txt", "", "", ""}), Entries(m_list));
}

TEST_F(RecentFiles, WritingPutsTheListBackAndTakesFreePlacesAway)
{
    // Two paths fill only File1 and File2, so this older value survives unless WriteList deletes
    // the values of free places.
    SetString(L"File3", L"C:\\stale.txt");
    m_list.Add("C:\\one.txt");
    m_list.Add("C:\\two.txt");
    m_list.WriteList();
    // A second list object shows that the paths come from the registry and not from the memory of
    // m_list.
    CRecentFileList again(0, "Recent File List", "File%d", 4);
    again.ReadList();
    EXPECT_EQ((std::vector<std::string>{"C:\\two.txt", "C:\\one.txt", "", ""}), Entries(again));
    EXPECT_FALSE(HasValue(L"File3"));
}

TEST_F(RecentFiles, LongPathsAreShortenedFromTheMiddle)
{
    // The limit is 30 characters, and as many of the last folders are kept as fit. "C:\...\My
    // Documents\letter.txt" is 7 + 13 + 10 = 30, so "user\" no longer fits. In the next case 7 + 9
    // * 2 + 5 = 30 again, so the folders from f on stay. The Korean path has 22 characters and
    // stays whole, though it takes more than 30 bytes. A file name that is too long by itself is
    // shown whole, without its folder.
    struct Case {
        const char* path;
        const char* shown;
    } cases[] = {
        {"C:\\short\\file.txt", "C:\\short\\file.txt"},
        {"C:\\Documents and Settings\\user\\My Documents\\letter.txt", "C:\\...\\My Documents\\letter.txt"},
        {"C:\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l\\m\\n\\o.txt", "C:\\...\\f\\g\\h\\i\\j\\k\\l\\m\\n\\o.txt"},
        // Korean counts by character, not by byte.
        {"C:\\한국어로된아주긴폴더이름\\문서.txt", "C:\\한국어로된아주긴폴더이름\\문서.txt"},
        {"C:\\folder\\a name that is much longer than thirty characters.txt",
         "a name that is much longer than thirty characters.txt"},
    };
    for (const Case& c : cases) {
        // A new list for each case keeps the path under test at place 0.
        CRecentFileList list(0, "Recent File List", "File%d", 4);
        list.Add(c.path);
        CString shown;
        ASSERT_TRUE(list.GetDisplayName(shown, 0));
        EXPECT_EQ(std::string(c.shown), std::string((LPCSTR)shown)) << AfxToUtf8(c.path);
    }
}

}  // namespace
