// A template's initial data (resource type 240): add-strings in order with their Korean texts,
// the hook that takes the other entries, and resources that are cut short or lie about lengths.
#include "DialogTestSupport.h"
#include "DialogResource.h"
#include "TestIds.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Entry {
    UINT nIDC;
    UINT nMessage;
    std::string data;
};
// The handler is a plain function with no context argument, so what it receives is left in these
// two globals for the test to read.
std::vector<Entry> g_handled;
CWnd* g_pHandledFor = NULL;

BOOL AFXAPI RecordEntry(CWnd* pWnd, UINT nIDC, UINT nMessage, const BYTE* pData, DWORD dwLength)
{
    g_pHandledFor = pWnd;
    // The bytes are copied with their length, so the record keeps embedded zeros and does not
    // depend on the resource memory afterwards.
    g_handled.push_back(Entry{nIDC, nMessage, std::string((const char*)pData, dwLength)});
    return TRUE;
}

BOOL AFXAPI RefuseEntry(CWnd*, UINT, UINT, const BYTE*, DWORD) { return FALSE; }

std::vector<std::string> ComboItems(HWND hWndDlg)
{
    CComboBox combo;
    // The handle is only lent to this local object, to use its members on the dialog's control.
    combo.m_hWnd = ::GetDlgItem(hWndDlg, IDC_KIND_COMBO);
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); i++) {
        CString text;
        combo.GetLBText(i, text);
        items.push_back(std::string(text, text.GetLength()));
    }
    // Taken back before the destructor runs, so that it has no window to act on.
    combo.m_hWnd = NULL;
    return items;
}

std::vector<std::string> ListItems(HWND hWndDlg)
{
    HWND hWndList = ::GetDlgItem(hWndDlg, IDC_NAME_LIST);
    std::vector<std::string> items;
    int n = (int)::SendMessageW(hWndList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        WCHAR text[64];
        // LB_GETTEXT returns the length without the zero. It is told no buffer size, so the items
        // may have at most 63 characters.
        int nLength = (int)::SendMessageW(hWndList, LB_GETTEXT, i, (LPARAM)text);
        items.push_back(std::string(CString::FromWide(text, nLength)));
    }
    return items;
}

// The initial data is carried out inside the constructor, through CreateDlg. A handler must
// therefore be installed before an object of this type is made.
struct ListsWindow {
    CDialog dlg;
    explicit ListsWindow(UINT nIDTemplate = IDD_LISTS) : dlg(nIDTemplate)
    {
        EXPECT_TRUE(dlg.CreateDlg(MAKEINTRESOURCE(nIDTemplate), TestMainWindow()));
    }
    ~ListsWindow() { dlg.DestroyWindow(); }
};

TEST(DialogInitDataTest, AddStringsFillTheListsInOrderWithTheirKoreanTexts)
{
    AFX_DLGINIT_HANDLER pfnOld = AfxSetDlgInitHandler(NULL);
    ListsWindow w;
    // The data has been dealt with by now, so the former handler can return before the checks,
    // whatever their result.
    AfxSetDlgInitHandler(pfnOld);
    // The numbers belong to the texts and are not positions: the sixth item, at index 5, begins
    // with 6.
    EXPECT_EQ((std::vector<std::string>{"0 -3차원 막대", "1 -2차원 막대", "2 -3차원 꺽은선",
                                        "3 -2차원 꺽은선", "4 -3차원 영역", "6 -3차원 스텝"}),
              ComboItems(w.dlg.m_hWnd));
    EXPECT_EQ((std::vector<std::string>{"첫째 항목", "둘째"}), ListItems(w.dlg.m_hWnd));
}

TEST(DialogInitDataTest, OtherEntriesGoToTheInstalledHandler)
{
    g_handled.clear();
    AFX_DLGINIT_HANDLER pfnOld = AfxSetDlgInitHandler(&RecordEntry);
    {
        ListsWindow w;
        // Fatal, because the checks below read g_handled[0].
        ASSERT_EQ(1u, g_handled.size());
        EXPECT_EQ(&w.dlg, g_pHandledFor);
        EXPECT_EQ((UINT)IDC_STATE_HOLDER, g_handled[0].nIDC);
        EXPECT_EQ((UINT)AFX_DLGINIT_OLE_STATE, g_handled[0].nMessage);
        EXPECT_EQ(std::string("ST\1\2\3", 5), g_handled[0].data);
        EXPECT_EQ(6u, ComboItems(w.dlg.m_hWnd).size()) << "the add-strings are ours, not its";
    }
    // A handler that refuses its entry makes the whole initial data fail.
    EXPECT_EQ(&RecordEntry, AfxSetDlgInitHandler(&RefuseEntry));
    {
        // The window is created even though the handler refuses its entry. The failure shows only
        // in the result of ExecuteDlgInit, so the data is run once more by hand.
        ListsWindow w;
        DWORD dwSize;
        const void* p = AfxLockDialogResource(MAKEINTRESOURCE(IDD_LISTS),
                                              MAKEINTRESOURCEW(240), &dwSize);
        ASSERT_NE(nullptr, p);
        EXPECT_FALSE(w.dlg.ExecuteDlgInit(const_cast<void*>(p), dwSize));
    }
    AfxSetDlgInitHandler(pfnOld);
}

// One entry in the resource's own layout.
std::string MakeEntry(WORD nIDC, WORD nMessage, DWORD dwLength, const std::string& data)
{
    // The header has eight bytes: control id (2), message (2) and data length (4). The length is
    // passed separately from the data so that a case can state a wrong one.
    std::string entry(8, '\0');
    memcpy(&entry[0], &nIDC, 2);
    memcpy(&entry[2], &nMessage, 2);
    memcpy(&entry[4], &dwLength, 4);
    return entry + data;
}
// The explicit length is needed, since a string made from the bare literal would be empty.
const std::string kEnd("\0\0", 2);

TEST(DialogInitDataTest, MalformedDataStopsSafely)
{
    // Entries before a defect keep their effect: without the closing zero the result is FALSE, yet
    // "ab" is in the list. A missing control does not stop the run either, as "ef" is still added.
    // The length 0xFFFFFFF0 added to a 32-bit pointer would wrap to 16 bytes before it, so it has
    // to be compared with the bytes that remain, not with an end address.
    struct Case {
        const char* name;
        std::string resource;
        BOOL bExpected;
        std::vector<std::string> items;   // what the combo box holds afterwards
    } cases[] = {
        {"only the closing zero", kEnd, TRUE, {}},
        {"a text without its zero", MakeEntry(IDC_KIND_COMBO, 0x0403, 2, "ab") + kEnd, TRUE, {"ab"}},
        {"the 32-bit message", MakeEntry(IDC_KIND_COMBO, CB_ADDSTRING, 3, std::string("cd\0", 3)) + kEnd,
         TRUE, {"cd"}},
        {"empty", "", FALSE, {}},
        {"no closing zero", MakeEntry(IDC_KIND_COMBO, 0x0403, 3, std::string("ab\0", 3)), FALSE, {"ab"}},
        {"half a closing zero", MakeEntry(IDC_KIND_COMBO, 0x0403, 3, std::string("ab\0", 3)) + "\0",
         FALSE, {"ab"}},
        {"header cut short", std::string("\xF2\x03\x03\x04\x05", 5), FALSE, {}},
        {"length past the end", MakeEntry(IDC_KIND_COMBO, 0x0403, 100, std::string("ab\0", 3)) + kEnd,
         FALSE, {}},
        {"length near 4 GB", MakeEntry(IDC_KIND_COMBO, 0x0403, 0xFFFFFFF0u, std::string("ab\0", 3)) + kEnd,
         FALSE, {}},
        {"a control that does not exist",
         MakeEntry(4242, 0x0403, 3, std::string("ab\0", 3)) +
             MakeEntry(IDC_KIND_COMBO, 0x0403, 3, std::string("ef\0", 3)) + kEnd,
         FALSE, {"ef"}},
    };
    // With no handler installed, the outcome depends on the built-in treatment of the entries
    // alone.
    AFX_DLGINIT_HANDLER pfnOld = AfxSetDlgInitHandler(NULL);
    ListsWindow w(IDD_BAD_INIT);   // its own initial data fails; the window stays for the cases
    for (const Case& c : cases) {
        // The combo box is emptied for each case, as the window is shared and items would
        // otherwise pile up.
        SCOPED_TRACE(c.name);
        ::SendDlgItemMessageW(w.dlg.m_hWnd, IDC_KIND_COMBO, CB_RESETCONTENT, 0, 0);
        // A copy exactly as long as the resource, so that reading past it would be noticed by
        // the heap checker rather than find a friendly zero.
        std::vector<char> copy(c.resource.begin(), c.resource.end());
        // For the empty resource data() may be null and the size is 0, so the length has to be
        // judged before a byte is read.
        EXPECT_EQ(c.bExpected, w.dlg.ExecuteDlgInit(copy.data(), (DWORD)copy.size()));
        EXPECT_EQ(c.items, ComboItems(w.dlg.m_hWnd));
    }
    AfxSetDlgInitHandler(pfnOld);
}

} // namespace
