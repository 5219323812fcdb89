// Reading dialog templates for the container: which items are ActiveX controls, what the system
// gets instead, and templates that are malformed.
#include <gtest/gtest.h>

#include "HostingTestSupport.h"

namespace {

const DWORD kChild = WS_CHILD | WS_VISIBLE;

// A form like the chart's: controls before and after an ActiveX item, two ActiveX items.
TemplateBuilder SampleForm(bool extended)
{
    TemplateBuilder t(extended, WS_POPUP, 200, 120);
    t.Item(1000, L"EDIT", L"", kChild | WS_BORDER | WS_TABSTOP, 10, 10, 40, 14)
        .Item(1004, kFakeClass, L"", kChild | WS_TABSTOP, 60, 20, 100, 80)
        .Item(1002, NULL, L"확인&H", kChild | WS_TABSTOP | BS_PUSHBUTTON, 10, 30, 40, 14, {}, 0x0080)
        .Item(1005, L"{6e0b4c51-2a6f-4d7e-9c3b-1f2e3d4c5b6a}", L"", kChild, 1, 2, 3, 4)
        .Item(0xFFFF, L"STATIC", L"항목수(Col)", kChild | SS_LEFT, 10, 50, 36, 8);
    return t;
}

TEST(DialogTemplate, TakesOutTheActiveXItemsAndListsThemInTemplateOrder)
{
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
        std::vector<BYTE> bytes = SampleForm(extended).Build();
        COleDialogTemplate t;
        ASSERT_TRUE(t.Load(bytes.data(), (DWORD)bytes.size()));
        EXPECT_EQ(extended, !!t.IsExtended());
        EXPECT_EQ(5, t.GetItemCount());
        const std::vector<AFX_OLECONTROL_ITEM>& ole = t.GetOleControls();
        ASSERT_EQ(2u, ole.size());
        EXPECT_TRUE(IsEqualCLSID(CLSID_FakeControl, ole[0].clsid));
        EXPECT_EQ(1004u, ole[0].nID);
        EXPECT_EQ(1, ole[0].nTemplateIndex);
        EXPECT_EQ((DWORD)(kChild | WS_TABSTOP), ole[0].dwStyle);
        EXPECT_EQ(60, ole[0].rectDlgUnits.left);
        EXPECT_EQ(20, ole[0].rectDlgUnits.top);
        EXPECT_EQ(160, ole[0].rectDlgUnits.right);
        EXPECT_EQ(100, ole[0].rectDlgUnits.bottom);
        // Class identifiers are read without regard to case.
        EXPECT_TRUE(IsEqualCLSID(CLSID_FakeControl, ole[1].clsid));
        EXPECT_EQ(3, ole[1].nTemplateIndex);

        // The system's copy has the other three, whole, and the system makes them.
        ASSERT_NE(t.GetSystemTemplate(), (const DLGTEMPLATE*)bytes.data());
        HWND hDlg = CreateDialogIndirectParamW(GetModuleHandleW(NULL), t.GetSystemTemplate(), NULL,
                                               NULL, 0);
        ASSERT_NE((HWND)NULL, hDlg);
        std::vector<HWND> children = ChildrenInOrder(hDlg);
        ASSERT_EQ(3u, children.size());
        EXPECT_EQ(1000, GetDlgCtrlID(children[0]));
        EXPECT_EQ(1002, GetDlgCtrlID(children[1]));
        EXPECT_EQ(L"확인&H", Text(children[1]));
        EXPECT_EQ(L"항목수(Col)", Text(children[2]));
        DestroyWindow(hDlg);
        // The system cannot make the original.
        EXPECT_EQ((HWND)NULL, CreateDialogIndirectParamW(GetModuleHandleW(NULL),
                                                         (const DLGTEMPLATE*)bytes.data(), NULL,
                                                         NULL, 0));
    }
}

TEST(DialogTemplate, WithoutActiveXItemsTheSystemGetsTheOriginal)
{
    std::vector<BYTE> bytes = TemplateBuilder(false, WS_POPUP, 50, 50)
                                  .Item(1, L"BUTTON", L"OK", kChild, 1, 1, 20, 10)
                                  .Build();
    COleDialogTemplate t;
    ASSERT_TRUE(t.Load(bytes.data(), (DWORD)bytes.size()));
    EXPECT_EQ((const DLGTEMPLATE*)bytes.data(), t.GetSystemTemplate());
    EXPECT_EQ((DWORD)bytes.size(), t.GetSystemTemplateSize());
    EXPECT_TRUE(t.GetOleControls().empty());
}

TEST(DialogTemplate, CreationDataIsSkippedAsTheSystemReadsIt)
{
    // Eight bytes of creation data after the size word: reading the size as counting itself
    // would put the next item two bytes early and, after the DWORD alignment, on another
    // boundary. The system's copy must be read by the system item for item as we read it.
    std::vector<BYTE> data = {1, 2, 3, 4, 5, 6, 7, 8};
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
        std::vector<BYTE> bytes = TemplateBuilder(extended, WS_POPUP, 100, 100)
                                      .Item(10, L"BUTTON", L"a", kChild, 1, 1, 20, 10, data)
                                      .Item(11, kFakeClass, L"", kChild, 1, 20, 20, 10)
                                      .Item(12, L"STATIC", L"b", kChild, 30, 40, 20, 10)
                                      .Build();
        COleDialogTemplate t;
        ASSERT_TRUE(t.Load(bytes.data(), (DWORD)bytes.size()));
        ASSERT_EQ(1u, t.GetOleControls().size());
        EXPECT_EQ(11u, t.GetOleControls()[0].nID);
        HWND hDlg = CreateDialogIndirectParamW(GetModuleHandleW(NULL), t.GetSystemTemplate(), NULL,
                                               NULL, 0);
        ASSERT_NE((HWND)NULL, hDlg);
        HWND hStatic = GetDlgItem(hDlg, 12);
        ASSERT_NE((HWND)NULL, hStatic);
        EXPECT_EQ(L"b", Text(hStatic));
        DestroyWindow(hDlg);
    }
}

TEST(DialogTemplate, MalformedTemplatesAreRefused)
{
    for (bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
        std::vector<BYTE> bytes = SampleForm(extended).Build();
        COleDialogTemplate t;
        // Cut anywhere: in the header, the font, an item's fixed part, its texts, its data.
        for (size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(t.Load(bytes.data(), (DWORD)n)) << "cut at " << n;
        // More items counted than there are.
        std::vector<BYTE> counted = bytes;
        counted[extended ? 16 : 8] = 6;
        EXPECT_FALSE(t.Load(counted.data(), (DWORD)counted.size()));
        // A text without its terminating zero.
        std::vector<BYTE> unterminated = TemplateBuilder(extended, WS_POPUP, 10, 10)
                                             .Item(1, kFakeClass, L"", kChild, 0, 0, 1, 1)
                                             .Build();
        unterminated.resize(unterminated.size() - 6);   // title zero and data size word
        EXPECT_FALSE(t.Load(unterminated.data(), (DWORD)unterminated.size()));
    }
    COleDialogTemplate t;
    EXPECT_FALSE(t.Load(NULL, 100));
}

TEST(DialogTemplate, BracesWithoutAClassIdentifierAreStillTakenOut)
{
    std::vector<BYTE> bytes = TemplateBuilder(false, WS_POPUP, 50, 50)
                                  .Item(7, L"{not a class}", L"", kChild, 1, 1, 20, 10)
                                  .Item(8, L"STATIC", L"x", kChild, 1, 20, 20, 10)
                                  .Build();
    COleDialogTemplate t;
    ASSERT_TRUE(t.Load(bytes.data(), (DWORD)bytes.size()));
    ASSERT_EQ(1u, t.GetOleControls().size());
    EXPECT_TRUE(IsEqualCLSID(GUID_NULL, t.GetOleControls()[0].clsid));
    EXPECT_EQ(L"{not a class}", t.GetOleControls()[0].strClass);
}

}  // namespace
