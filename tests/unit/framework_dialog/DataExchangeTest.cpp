// Data exchange on dialogs made without a modal loop (CreateDlg), so that each case is one
// UpdateData call: integer text, radio groups, controls tied to members.
#include "DialogTestSupport.h"
#include "TestIds.h"
#include <climits>
#include <gtest/gtest.h>

namespace {

// The count and kind of the creature template, exchanged in that order.
class CCountDialog : public CDialog {
public:
    CCountDialog() : CDialog(IDD_CREATURE), m_nCount(10), m_nKind(-1) {}
    int m_nCount;
    int m_nKind;
    CString m_strCount;
    // Selects how the one edit control is exchanged: as text when true, as an integer followed by
    // the radio group when false.
    bool m_bAsText = false;
    // Serves both directions of UpdateData. The order matters to the tests: a count that is
    // refused ends the exchange before the radio group, so m_nKind shows how far it got.
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (m_bAsText) {
            DDX_Text(pDX, IDC_COUNT, m_strCount);
            // Leaves before the integer exchange, which would refuse a text such as "열 마리".
            return;
        }
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDX_Radio(pDX, IDC_OCTOPUS, m_nKind);
    }
};

// Makes the dialog's window (OnInitDialog runs: the members go into the controls) and
// destroys it at the end of the scope.
template <class TDialog>
struct Modeless {
    TDialog dlg;
    // The further arguments go to the dialog's constructor: none for the classes here that name
    // their own template, the template id for a plain CDialog.
    template <class... TArgs>
    explicit Modeless(UINT nIDTemplate, TArgs... args) : dlg(args...)
    {
        // A constructor cannot use the fatal ASSERT macros, since they return. After a failure the
        // object therefore exists with a NULL window, which the destructor allows for.
        EXPECT_TRUE(dlg.CreateDlg(MAKEINTRESOURCE(nIDTemplate), TestMainWindow()));
    }
    ~Modeless()
    {
        if (dlg.m_hWnd != NULL)
            dlg.DestroyWindow();
    }
    HWND Item(int nID) const { return ::GetDlgItem(dlg.m_hWnd, nID); }
};

TEST(DataExchangeTest, IntegerTextIsAWholeDecimalNumberInTheRangeOfInt)
{
    // The pairs around the limits matter most: 2147483647 is taken and 2147483648 refused,
    // -2147483648 is taken and -2147483649 refused. Blanks and tabs may surround the number but
    // not divide it.
    struct Case {
        const char* text;
        bool bAccepted;
        int nValue;
    } cases[] = {
        {"10", true, 10},           {" 25 ", true, 25},        {"-3", true, -3},
        {"+7", true, 7},            {"\t0\t", true, 0},        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"", false, 0},             {"   ", false, 0},         {"abc", false, 0},
        {"12a", false, 0},          {"1 2", false, 0},         {"-", false, 0},
        {"99999999999", false, 0},  {"2147483648", false, 0},  {"-2147483649", false, 0},
        {"１２", false, 0},   // full-width digits are no decimal digits
    };
    Modeless<CCountDialog> m(IDD_CREATURE);
    // The 10 comes from the constructor and got into the control while the window was being
    // created, without an UpdateData call here.
    ASSERT_EQ("10", TextOf(m.Item(IDC_COUNT)));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // No case yields 555, and the checked radio button yields 1 rather than 2, so a member
        // that was left alone can be told from one that was written.
        m.dlg.m_nCount = 555;
        m.dlg.m_nKind = 2;
        ::SendMessageW(m.Item(IDC_PENGUIN), BM_SETCHECK, BST_CHECKED, 0);
        SetText(m.Item(IDC_COUNT), c.text);
        // Has to exist before UpdateData: a refused text brings up a message box, and the call
        // would not return until that is closed.
        MessageBoxCloser closer;
        BOOL bResult = m.dlg.UpdateData(TRUE);
        ::SendMessageW(m.Item(IDC_PENGUIN), BM_SETCHECK, BST_UNCHECKED, 0);
        if (c.bAccepted) {
            EXPECT_TRUE(bResult);
            EXPECT_EQ(c.nValue, m.dlg.m_nCount);
            EXPECT_EQ(1, m.dlg.m_nKind) << "the exchange went on to the radio group";
            EXPECT_TRUE(closer.m_seen.empty());
        } else {
            EXPECT_FALSE(bResult);
            EXPECT_EQ(555, m.dlg.m_nCount);
            EXPECT_EQ(2, m.dlg.m_nKind) << "the exchange ended at the count";
            EXPECT_EQ((std::vector<std::string>{"DlgTest\n정수를 입력하십시오."}), closer.m_seen);
        }
    }
    // Loading writes the decimal text.
    for (int n : {0, -3, INT_MIN, INT_MAX}) {
        // INT_MIN is the hard one, as its positive counterpart does not fit in an int; digits made
        // from a negated value would go wrong.
        m.dlg.m_nCount = n;
        EXPECT_TRUE(m.dlg.UpdateData(FALSE));
        EXPECT_EQ(std::to_string(n), TextOf(m.Item(IDC_COUNT)));
    }
}

TEST(DataExchangeTest, TextExchangeKeepsKoreanTextByteForByte)
{
    Modeless<CCountDialog> m(IDD_CREATURE);
    m.dlg.m_bAsText = true;
    m.dlg.m_strCount = "열 마리";
    EXPECT_TRUE(m.dlg.UpdateData(FALSE));
    // Read as wide text to see the characters the control really holds. Reading back through the
    // narrow conversion could hide a mistake made the same way in both directions.
    EXPECT_EQ(std::wstring(L"\uC5F4 \uB9C8\uB9AC"), [&] {
        WCHAR text[32];
        ::GetWindowTextW(m.Item(IDC_COUNT), text, 32);
        return std::wstring(text);
    }());
    SetText(m.Item(IDC_COUNT), "스물");
    EXPECT_TRUE(m.dlg.UpdateData(TRUE));
    EXPECT_EQ(std::string("스물"), std::string(m.dlg.m_strCount));
}

class CMixedGroupDialog : public CDialog {
public:
    CMixedGroupDialog() : CDialog(IDD_MIXED_GROUP), m_nChoice(-1) {}
    int m_nChoice;
    // Only the group's first button is named; the exchange finds the others itself.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, IDC_RADIO_A, m_nChoice); }
};

TEST(DataExchangeTest, RadioPositionCountsTheGroupsRadioButtonsOnly)
{
    Modeless<CMixedGroupDialog> m(IDD_MIXED_GROUP);
    // IDC_RADIO_NEXT belongs to the following group. It is here to show that neither saving nor
    // loading crosses the border between groups.
    const int radios[] = {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C, IDC_RADIO_NEXT};
    // BM_SETCHECK does not clear the neighbours as a user's click does, so each button is set
    // explicitly. The id 0 matches none of them and clears all.
    auto checkOnly = [&](int nID) {
        for (int r : radios)
            ::SendMessageW(m.Item(r), BM_SETCHECK, r == nID ? BST_CHECKED : BST_UNCHECKED, 0);
    };
    // A check box, a static and a push button stand between the radio buttons.
    ::SendMessageW(m.Item(IDC_CHECK_IN_GROUP), BM_SETCHECK, BST_CHECKED, 0);
    // C is the third radio button and gives 2, however many other controls stand before it. With
    // nothing checked, or only the next group's button, the result is -1.
    struct Case {
        int nChecked;
        int nExpected;
    } saves[] = {{0, -1}, {IDC_RADIO_A, 0}, {IDC_RADIO_B, 1}, {IDC_RADIO_C, 2}, {IDC_RADIO_NEXT, -1}};
    for (const Case& c : saves) {
        SCOPED_TRACE(c.nChecked);
        checkOnly(c.nChecked);
        // A value no case expects, so that the -1 results must really have been written.
        m.dlg.m_nChoice = 77;
        EXPECT_TRUE(m.dlg.UpdateData(TRUE));
        EXPECT_EQ(c.nExpected, m.dlg.m_nChoice);
    }

    // Loading checks the button at the position and clears the rest of the group, leaving the
    // next group and the other controls alone, and the tab stops as they were.
    struct Load {
        // For {1, "010"} the load must clear A, checked beforehand, and check B. Position 3 is one
        // past C: it clears the group and must not run on into IDC_RADIO_NEXT.
        int nValue;
        const char* checked;   // A, B, C
    } loads[] = {{1, "010"}, {2, "001"}, {0, "100"}, {-1, "000"}, {3, "000"}};
    for (const Load& l : loads) {
        SCOPED_TRACE(l.nValue);
        checkOnly(IDC_RADIO_A);
        ::SendMessageW(m.Item(IDC_RADIO_NEXT), BM_SETCHECK, BST_CHECKED, 0);
        // Taken after the buttons are set up and before the load, so a difference can only come
        // from the load. The style word includes WS_TABSTOP.
        std::vector<LONG> styles;
        for (int r : radios)
            styles.push_back(::GetWindowLongW(m.Item(r), GWL_STYLE));
        m.dlg.m_nChoice = l.nValue;
        EXPECT_TRUE(m.dlg.UpdateData(FALSE));
        std::string checked;
        for (int r : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C})
            checked += IsChecked(m.dlg.m_hWnd, r) ? '1' : '0';
        EXPECT_EQ(l.checked, checked);
        EXPECT_TRUE(IsChecked(m.dlg.m_hWnd, IDC_RADIO_NEXT));
        EXPECT_TRUE(IsChecked(m.dlg.m_hWnd, IDC_CHECK_IN_GROUP));
        for (size_t i = 0; i < 4; i++)
            EXPECT_EQ(styles[i], ::GetWindowLongW(m.Item(radios[i]), GWL_STYLE));
    }
}

// A combo box member with a message of its own, to see that the control's messages reach it.
class CPingCombo : public CComboBox {
public:
    // Adding one makes the answer distinctive: 41 comes back as 42 only if the message reached
    // this map, while an unhandled message would normally give 0.
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM) { return (LRESULT)wParam + 1; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPingCombo, CComboBox)
    ON_MESSAGE(WM_APP + 1, OnPing)
END_MESSAGE_MAP()

class CListsDialog : public CDialog {
public:
    CListsDialog() : CDialog(IDD_LISTS) {}
    CPingCombo m_combo;
    int m_nSelChanges = 0;
    // Runs on each UpdateData, in either direction, so it meets a control that is already tied as
    // well as a new one.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_KIND_COMBO, m_combo); }
    afx_msg void OnSelChange() { ++m_nSelChanges; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CListsDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_KIND_COMBO, OnSelChange)
END_MESSAGE_MAP()

TEST(DataExchangeTest, ControlIsTiedToItsMemberOnceForEachWindow)
{
    // One object for two windows in turn. The second run succeeds only if destroying the first
    // window released m_combo.
    CListsDialog dlg;
    for (int nRun = 0; nRun < 2; nRun++) {
        SCOPED_TRACE(nRun);
        ASSERT_TRUE(dlg.CreateDlg(MAKEINTRESOURCE(IDD_LISTS), TestMainWindow()));
        HWND hWndCombo = ::GetDlgItem(dlg.m_hWnd, IDC_KIND_COMBO);
        EXPECT_EQ(hWndCombo, dlg.m_combo.m_hWnd);
        EXPECT_EQ(&dlg.m_combo, CWnd::FromHandlePermanent(hWndCombo));
        // The control was tied during creation. These two calls go through DDX_Control again and
        // must leave that tie as it is.
        EXPECT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_TRUE(dlg.UpdateData(FALSE));
        EXPECT_EQ(&dlg.m_combo, CWnd::FromHandlePermanent(hWndCombo));
        EXPECT_EQ(42, ::SendMessageW(hWndCombo, WM_APP + 1, 41, 0));
        // The control's own behaviour still works through the member.
        EXPECT_EQ(6, dlg.m_combo.GetCount());
        dlg.DestroyWindow();
        // The cleared handle is what lets the next run tie the member to a new window.
        EXPECT_EQ(NULL, dlg.m_combo.m_hWnd);
    }
}

TEST(DataExchangeTest, SelectionMadeByCodeSendsNoChangeNotification)
{
    Modeless<CListsDialog> m(IDD_LISTS);
    CComboBox& combo = m.dlg.m_combo;
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    EXPECT_EQ(3, combo.SetCurSel(3));
    EXPECT_EQ(3, combo.GetCurSel());
    // The six items have the indexes 0 to 5, so 7 is out of range, and the earlier selection of 3
    // is lost.
    EXPECT_EQ(CB_ERR, combo.SetCurSel(7)) << "an index past the items clears the selection";
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    EXPECT_EQ(0, m.dlg.m_nSelChanges);
    // The user's own change is notified, through the same map.
    combo.SetCurSel(0);
    // The arrow key is then sent straight to the combo box and moves the selection one step, from
    // 0 to 1, so exactly one notification is expected.
    combo.SetFocus();
    ::SendMessageW(combo.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(1, combo.GetCurSel());
    EXPECT_EQ(1, m.dlg.m_nSelChanges);
}

TEST(DataExchangeTest, DialogFontsWithKoreanFaceNamesHaveHangulGlyphs)
{
    struct Case {
        UINT nIDTemplate;
        const WCHAR* face;
    } cases[] = {{IDD_CREATURE, L"\uAD74\uB9BC\uCCB4"}, {IDD_LISTS, L"\uAD74\uB9BC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nIDTemplate);
        // The id is given twice: first for creating the window, then for CDialog's constructor.
        Modeless<CDialog> m(c.nIDTemplate, c.nIDTemplate);
        HFONT hFont = (HFONT)::SendMessageW(m.dlg.m_hWnd, WM_GETFONT, 0, 0);
        ASSERT_NE((HFONT)NULL, hFont);
        LOGFONTW lf;
        ASSERT_TRUE(::GetObjectW(hFont, sizeof lf, &lf));
        // This is only the face that was asked for. GetTextFaceW below tells which face the system
        // really selected, and that may be a substitute.
        EXPECT_EQ(std::wstring(c.face), lf.lfFaceName);
        HDC hDC = ::GetDC(m.dlg.m_hWnd);
        // Kept so that the dialog's font can be taken out of the device context again before it is
        // released.
        HGDIOBJ hOld = ::SelectObject(hDC, hFont);
        WCHAR face[LF_FACESIZE];
        ::GetTextFaceW(hDC, LF_FACESIZE, face);
        WORD glyphs[2];
        ::GetGlyphIndicesW(hDC, L"\uB9C8\uB9AC", 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS);
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(m.dlg.m_hWnd, hDC);
        std::string faceUtf8(64, '\0');
        // With -1 as the length the returned count includes the closing zero, which is why c_str()
        // is passed on below.
        faceUtf8.resize(::WideCharToMultiByte(CP_UTF8, 0, face, -1, &faceUtf8[0], 64, NULL, NULL));
        RecordProperty("face_" + std::to_string(c.nIDTemplate), faceUtf8.c_str());
        // GGI_MARK_NONEXISTING_GLYPHS puts 0xFFFF where the font lacks a character.
        EXPECT_NE(0xFFFF, glyphs[0]) << "the font drawn for the template's face has no Hangul";
        EXPECT_NE(0xFFFF, glyphs[1]);
    }
}

} // namespace
