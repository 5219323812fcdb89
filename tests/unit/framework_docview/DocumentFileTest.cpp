// A document's file: saving writes nothing of its own, opening reads nothing, and a file that
// cannot be opened or written is reported in the framework's words with the file's path.
#include "DocviewTestSupport.h"
#include <gtest/gtest.h>

namespace {

// The application object is shared by all tests, so each one starts with no messages and a recent
// file list of its own, kept under a registry key that is deleted afterwards.
class DocumentFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp().m_messages.clear();
        // Must come before the settings are loaded, as it decides where they are read from.
        TestApp().SetRegistryKey("KspDocviewTest");
        TestApp().LoadStdProfileSettings(4);
    }
    void TearDown() override
    {
        TestApp().LoadStdProfileSettings(0);
        DeleteTestRegistryKey();
    }
    CString TempPath(const char* name)
    {
        WCHAR dir[MAX_PATH];
        ::GetTempPathW(MAX_PATH, dir);
        // The temporary folder's path ends in a backslash, so the name is simply appended; an
        // empty name gives the folder itself.
        return CString::FromWide(dir) + name;
    }
    std::string OnlyMessage()
    {
        EXPECT_EQ(1u, TestApp().m_messages.size());
        // The expectation above does not stop the test, so an empty list has to be handled before
        // front() is called.
        return TestApp().m_messages.empty() ? std::string() : TestApp().m_messages.front();
    }
};

TEST_F(DocumentFile, SavingWritesNothingAndOpeningReadsNothing)
{
    CTestDoc doc;
    CString path = TempPath("docview-saved.tlv");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    HANDLE h = ::CreateFileW(path.ToWide().c_str(), GENERIC_READ, FILE_SHARE_READ, NULL,
                             OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    // The document's Serialize only counts its calls, so a size above zero would be something the
    // framework wrote.
    EXPECT_EQ(0u, ::GetFileSize(h, NULL));
    ::CloseHandle(h);
    EXPECT_EQ(1, doc.m_nStores);
    ::DeleteFileW(path.ToWide().c_str());

    // Any readable file opens, whatever it holds.
    TempFile other("docview-other.bin", std::string("\x00\xff garbage \x1a", 12));
    CTestDoc opened;
    EXPECT_TRUE(opened.OnOpenDocument(other.m_path));
    EXPECT_EQ(1, opened.m_nLoads);
    EXPECT_FALSE(opened.IsModified());
    EXPECT_TRUE(TestApp().m_messages.empty());
}

TEST_F(DocumentFile, ThePathNamesTheDocumentAndGoesToTheRecentFiles)
{
    TempFile file("docview 문서.txt", "");
    CTestDoc doc;
    doc.SetPathName(file.m_path);
    EXPECT_EQ(CString("docview 문서.txt"), doc.GetTitle());
    // The newest path is at index 0.
    EXPECT_EQ(file.m_path, (*TestApp().m_pRecentFileList)[0]);
}

TEST_F(DocumentFile, FailuresAreReportedWithThePath)
{
    struct Case {
        CString path;
        bool save;
        const char* says;
    } cases[] = {
        {TempPath("docview-missing.txt"), false, "파일을 찾을 수 없습니다"},
        {TempPath("no such folder\\file.txt"), false, "파일을 찾을 수 없습니다"},
        {TempPath("no such folder\\file.txt"), true, "파일을 찾을 수 없습니다"},
        {TempPath(""), false, "파일을 읽을 수 없습니다"},   // a folder
    };
    for (const Case& c : cases) {
        // Cleared for each case, since OnlyMessage expects exactly one.
        TestApp().m_messages.clear();
        CTestDoc doc;
        BOOL bResult = c.save ? doc.OnSaveDocument(c.path) : doc.OnOpenDocument(c.path);
        SCOPED_TRACE(AfxToUtf8(c.path));
        EXPECT_FALSE(bResult);
        std::string message = OnlyMessage();
        std::string path = AfxToUtf8(CFile::GetFullPath(c.path));
        // Position 0 means that the message begins with the full path; the reason may stand
        // anywhere after it.
        EXPECT_EQ(0u, message.find(path)) << message;
        EXPECT_NE(std::string::npos, message.find(AfxToUtf8(c.says))) << message;
    }
}

}  // namespace
