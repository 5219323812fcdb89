// The seven fields of a template's document string, and the default titles they give.
#include "DocviewTestSupport.h"
#include <gtest/gtest.h>

namespace {

// An empty field and a string that does not exist look the same to the caller: empty text and
// FALSE.
TEST(DocString, FieldsOfTheTwoKindsOfDocumentString)
{
    struct Case {
        UINT id;
        // In the order of DocStringIndex, which counts from 0; the failure text counts from 1.
        const char* fields[7];
    } cases[] = {
        {129, {"", "Tolvar", "Tolvar", "", "", "Tolvarin.Document", "Tolvar Document"}},
        {130, {"Drevanto", "", "Drevan", "", "", "Drevanto.Document", "Drevan Document"}},
        {999, {"", "", "", "", "", "", ""}},   // no string at all
    };
    for (const Case& c : cases) {
        CMultiDocTemplate docTemplate(c.id, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                      RUNTIME_CLASS(CTestView));
        for (int i = 0; i < 7; ++i) {
            CString field;
            BOOL bFound = docTemplate.GetDocString(field, (CDocTemplate::DocStringIndex)i);
            EXPECT_EQ(CString(c.fields[i]), field) << "string " << c.id << " field " << i + 1;
            // The result tells whether the field holds anything: for 130 the first field gives
            // TRUE and the second, which is empty, FALSE.
            EXPECT_EQ(*c.fields[i] != '\0', bFound != FALSE);
        }
    }
}

TEST(DocString, DefaultTitlesComeFromTheDocumentName)
{
    CMultiDocTemplate multi(129, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                            RUNTIME_CLASS(CTestView));
    // String 130 has an empty second field, the document name, so this template has nothing to
    // number.
    CSingleDocTemplate single(130, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFrameWnd),
                              RUNTIME_CLASS(CTestView));
    CTestDoc doc;
    multi.SetDefaultTitle(&doc);
    EXPECT_EQ(CString("Tolvar1"), doc.GetTitle());
    // The count is raised before it is used: 0 gave "Tolvar1" above, and 41 gives "Tolvar42".
    multi.m_nUntitledCount = 41;
    multi.SetDefaultTitle(&doc);
    EXPECT_EQ(CString("Tolvar42"), doc.GetTitle());
    // No document name: the framework's own word, without a number.
    single.SetDefaultTitle(&doc);
    EXPECT_EQ(CString("제목 없음"), doc.GetTitle());
}

}  // namespace
