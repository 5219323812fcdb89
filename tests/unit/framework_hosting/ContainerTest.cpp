// The container creating a template's ActiveX controls in a window: place, size, style, tab
// order, the saved state from the initial data, and controls that cannot be created.
#include <gtest/gtest.h>

#include "ChartControl.h"
#include "ChartData.h"
#include "ChartState.h"
#include "HostingTestSupport.h"

namespace {

// The visible style matters beyond appearance: GetNextDlgTabItem passes over hidden items, so the
// check of the Tab key needs it.
const DWORD kChild = WS_CHILD | WS_VISIBLE;

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Control containment has to be enabled before a template with ActiveX items is created,
        // so it stands in SetUp and not in the single tests.
        AfxEnableControlContainer();
        FakeControls::Get().Reset();
    }
    void TearDown() override
    {
        // Some tests destroy the window themselves or expect its creation to fail, so there may be
        // none left. It goes before the Reset, so that the fake controls end while their records
        // still exist.
        if (m_wnd.m_hWnd != NULL)
            m_wnd.DestroyWindow();
        FakeControls::Get().Reset();
    }
    // Creates m_wnd from a template. Empty initial data is passed as NULL with length 0, the form
    // for a dialog without any. With no parent given, the fixture's parent window serves, which
    // templates with WS_CHILD need.
    BOOL Create(const std::vector<BYTE>& tmpl, const std::vector<BYTE>& init = {},
                HWND hWndParent = NULL)
    {
        return COleControlContainer::CreateDlgIndirect(
            &m_wnd, tmpl.data(), (DWORD)tmpl.size(), hWndParent ? hWndParent : m_parent.hwnd(),
            init.empty() ? NULL : init.data(), (DWORD)init.size());
    }
    // Declared before m_wnd and so destroyed after it: members go in reverse order, and the parent
    // has to outlast its child.
    TestParentWindow m_parent;
    CWnd m_wnd;
};

TEST_F(ContainerTest, CreatesEachControlAtItsItemsPlaceInTabOrder)
{
    // Each ActiveX item has a static twin at the same place in dialog units: the control's
    // window must cover exactly what the system made of the twin.
    std::vector<BYTE> tmpl = TemplateBuilder(false, WS_CHILD, 300, 200)
                                 .Item(1000, L"EDIT", L"", kChild | WS_TABSTOP, 236, 29, 40, 14)
                                 .Item(1004, kFakeClass, L"", kChild | WS_TABSTOP, 13, 14, 213, 207)
                                 .Item(1002, L"BUTTON", L"확인&H", kChild | WS_TABSTOP, 234, 85, 43, 14)
                                 .Item(1005, kFakeClass, L"", kChild, 7, 9, 11, 13)
                                 .Item(2004, L"STATIC", L"", kChild, 13, 14, 213, 207)
                                 .Item(2005, L"STATIC", L"", kChild, 7, 9, 11, 13)
                                 .Build();
    ASSERT_TRUE(Create(tmpl));
    HWND hWnd = m_wnd.m_hWnd;
    EXPECT_EQ(m_parent.hwnd(), ::GetParent(hWnd));
    // Holds only the fake controls: of the six items two are ActiveX, and the system makes the
    // other four by itself.
    const std::vector<FakeControlInstance>& made = FakeControls::Get().created;
    ASSERT_EQ(2u, made.size());
    for (const FakeControlInstance& c : made) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(hWnd, c.hWndParent);
        EXPECT_EQ(hWnd, ::GetParent(c.hWnd));
        EXPECT_EQ((int)c.id, ::GetDlgCtrlID(c.hWnd));
        // A twin's id is the control's id plus 1000: 1004 is compared with 2004, and 1005 with
        // 2005. Comparing with a real static avoids computing pixels from dialog units, which
        // depend on the font.
        RECT twin = RectInParent(::GetDlgItem(hWnd, (int)c.id + 1000));
        // Two things have to match the twin: the rectangle handed to the control at its creation,
        // and, below, the place its window really has.
        EXPECT_TRUE(EqualRect(&twin, &c.rect));
        RECT actual = RectInParent(c.hWnd);
        EXPECT_TRUE(EqualRect(&twin, &actual));
        EXPECT_FALSE(c.hadState);
    }
    // The item's style reaches the control unchanged, with WS_TABSTOP for 1004 and without it for
    // 1005.
    EXPECT_EQ((DWORD)(kChild | WS_TABSTOP), made[0].style);
    EXPECT_EQ((DWORD)kChild, made[1].style);

    // The order of the child windows is the tab order. Controls simply added behind the system's
    // items would come after 2005; here 1004 has to stand between 1000 and 1002, and 1005 right
    // after 1002.
    std::vector<HWND> order = ChildrenInOrder(hWnd);
    ASSERT_EQ(6u, order.size());
    const int expected[] = {1000, 1004, 1002, 1005, 2004, 2005};
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(expected[i], ::GetDlgCtrlID(order[i])) << i;
    // The dialog manager's Tab walks them in that order.
    EXPECT_EQ(made[0].hWnd, ::GetNextDlgTabItem(hWnd, ::GetDlgItem(hWnd, 1000), FALSE));
    // From 1004 the next stop is the button. 1005 has no WS_TABSTOP, so Tab would pass over it.
    EXPECT_EQ(::GetDlgItem(hWnd, 1002), ::GetNextDlgTabItem(hWnd, made[0].hWnd, FALSE));

    // The sites know their controls, and go with their windows.
    COleControlSite* pSite = COleControlSite::FromControlWindow(made[0].hWnd);
    ASSERT_NE(nullptr, pSite);
    EXPECT_EQ(pSite, COleControlSite::FromContainer(hWnd, 1004));
    EXPECT_EQ(1004u, pSite->GetID());
    EXPECT_EQ(made[0].dispatch, pSite->GetDispatch());
    // Kept in a local, like hWnd above, because the lookups after DestroyWindow need the old
    // handles as keys.
    HWND hControl = made[0].hWnd;
    m_wnd.DestroyWindow();
    EXPECT_EQ(nullptr, COleControlSite::FromControlWindow(hControl));
    EXPECT_EQ(nullptr, COleControlSite::FromContainer(hWnd, 1004));
}

TEST_F(ContainerTest, TheInitialDataHandsEachControlItsSavedState)
{
    std::vector<BYTE> tmpl = TemplateBuilder(true, WS_POPUP, 100, 100)
                                 .Item(1003, L"COMBOBOX", L"", kChild | CBS_DROPDOWNLIST, 1, 1, 50, 50)
                                 .Item(1004, kFakeClass, L"", kChild, 1, 20, 20, 20)
                                 .Item(1005, kFakeClass, L"", kChild, 30, 20, 20, 20)
                                 .Item(1006, kFakeClass, L"", kChild, 60, 20, 20, 20)
                                 .Build();
    // The entries name 1005 before 1004, against the order of the template, so that the order of
    // creation and the tab order can be told apart below. States come under both 0x0376 and
    // 0x0377, and the combo box has an entry of another kind among them.
    std::vector<BYTE> init = DlgInitBuilder()
                                 .Entry(1003, 0x0403, {'a', 0})
                                 .Entry(1005, 0x0376, {1, 2, 3})
                                 .Entry(1004, 0x0377, {4})
                                 .Entry(1005, 0x0376, {9, 9})     // only the first one counts
                                 .Entry(1003, 0x0376, {5})        // no ActiveX control: passed over
                                 .Entry(1999, 0x0376, {6})        // no control at all
                                 .Build();
    ASSERT_TRUE(Create(tmpl, init));
    const std::vector<FakeControlInstance>& made = FakeControls::Get().created;
    ASSERT_EQ(3u, made.size());
    // Created as their states come, the one without a state last.
    EXPECT_EQ(1005u, made[0].id);
    EXPECT_EQ((std::vector<BYTE>{1, 2, 3}), made[0].state);
    EXPECT_EQ(1004u, made[1].id);
    EXPECT_EQ((std::vector<BYTE>{4}), made[1].state);
    EXPECT_EQ(1006u, made[2].id);
    EXPECT_FALSE(made[2].hadState);
    // The controls were made as 1005, 1004, 1006, yet the windows stand as in the template: 1003,
    // 1004, 1005, 1006. Each control has to be put at its item's place, whenever it is made.
    std::vector<HWND> order = ChildrenInOrder(m_wnd.m_hWnd);
    ASSERT_EQ(4u, order.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(1003 + i, ::GetDlgCtrlID(order[(size_t)i]));
}

TEST_F(ContainerTest, MalformedInitialDataFailsTheWindowCleanly)
{
    std::vector<BYTE> tmpl = TemplateBuilder(false, WS_POPUP, 100, 100)
                                 .Item(1004, kFakeClass, L"", kChild, 1, 20, 20, 20)
                                 .Item(1005, kFakeClass, L"", kChild, 30, 20, 20, 20)
                                 .Build();
    struct Case {
        const char* what;
        std::vector<BYTE> init;
    };
    std::vector<BYTE> runsPast = DlgInitBuilder().Entry(1004, 0x0376, {1, 2, 3, 4}).Build();
    runsPast.resize(runsPast.size() - 4);   // length 4, two bytes of data and no end
    // Each case breaks off at another point: after a complete entry, inside the data, and inside
    // the header. In the last one 0xEC, 0x03 is the id 1004 with its low byte first (3 * 256 +
    // 236), and 0x76 is only the first half of the next number.
    const Case cases[] = {
        {"no closing zero", DlgInitBuilder().Entry(1004, 0x0376, {7}).BuildUnclosed()},
        {"data running past the end", runsPast},
        {"an entry cut in its header", {0xEC, 0x03, 0x76}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count of two below is for one case, so the records of the case before have to go.
        FakeControls::Get().Reset();
        // The initial data fails, and the window with it, as any failed creation; its
        // controls had been made (with no state) and go with it.
        EXPECT_FALSE(Create(tmpl, c.init));
        EXPECT_EQ((HWND)NULL, m_wnd.m_hWnd);
        ASSERT_EQ(2u, FakeControls::Get().created.size());
        for (const FakeControlInstance& made : FakeControls::Get().created) {
            // The records keep the handles after the windows are gone, so this can show that
            // neither a window nor its site is left behind.
            EXPECT_FALSE(::IsWindow(made.hWnd));
            EXPECT_EQ(nullptr, COleControlSite::FromControlWindow(made.hWnd));
        }
    }
}

// Views delete themselves in PostNcDestroy: a failed creation must end the object exactly once.
class CCountingWnd : public CWnd {
public:
    // Counts where a view would delete itself. The object lives on the stack of the test and has
    // to survive its end, so that the count can be read afterwards.
    void PostNcDestroy() override { ++m_nEnded; }
    int m_nEnded = 0;
};

TEST_F(ContainerTest, AFailedCreationEndsTheObjectOnce)
{
    std::vector<BYTE> good = TemplateBuilder(false, WS_POPUP, 50, 50)
                                 .Item(1004, kFakeClass, L"", kChild, 1, 1, 20, 20)
                                 .Build();
    // The last three bytes belong to the only item, so the header still announces an item that is
    // no longer complete.
    std::vector<BYTE> cut(good.begin(), good.end() - 3);
    // Well formed, but its window class is not registered, so it passes any check of the layout
    // and fails only when the system creates the item.
    std::vector<BYTE> unknownSystemClass = TemplateBuilder(false, WS_POPUP, 50, 50)
                                               .Item(1, L"NoSuchWindowClass", L"", kChild, 1, 1, 9, 9)
                                               .Build();
    std::vector<BYTE> badInit = DlgInitBuilder().Entry(1004, 0x0376, {1}).BuildUnclosed();
    // The cases fail at different stages. Where no window was ever made, no WM_NCDESTROY can
    // arrive, and the creation itself has to end the object. Where the window existed, its
    // destruction already does that, and a second call must not follow.
    struct Case {
        const char* what;
        const std::vector<BYTE>* tmpl;
        const std::vector<BYTE>* init;
    } cases[] = {
        {"malformed template", &cut, NULL},
        {"the system refuses the template", &unknownSystemClass, NULL},
        {"malformed initial data", &good, &badInit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that the count starts at 0.
        CCountingWnd wnd;
        EXPECT_FALSE(COleControlContainer::CreateDlgIndirect(
            &wnd, c.tmpl->data(), (DWORD)c.tmpl->size(), NULL, c.init ? c.init->data() : NULL,
            c.init ? (DWORD)c.init->size() : 0));
        EXPECT_EQ((HWND)NULL, wnd.m_hWnd);
        EXPECT_EQ(1, wnd.m_nEnded);
    }
}

TEST_F(ContainerTest, AControlThatCannotBeCreatedIsLeftOut)
{
    std::vector<BYTE> tmpl = TemplateBuilder(false, WS_POPUP, 100, 100)
                                 .Item(1, L"EDIT", L"", kChild | WS_TABSTOP, 1, 1, 20, 10)
                                 .Item(2, kFailingClass, L"", kChild, 1, 20, 20, 20)
                                 .Item(3, kUnknownClass, L"", kChild, 1, 40, 20, 20)
                                 .Item(4, L"{no class}", L"", kChild, 1, 60, 20, 20)
                                 .Item(5, kFakeClass, L"", kChild, 30, 20, 20, 20)
                                 .Item(6, L"BUTTON", L"b", kChild | WS_TABSTOP, 30, 60, 20, 10)
                                 .Build();
    // 2 and 3 have a saved state and 4 has none, so failures are met both among the controls
    // created as their states come and among those created after them.
    std::vector<BYTE> init = DlgInitBuilder().Entry(2, 0x0376, {1}).Entry(3, 0x0376, {2}).Build();
    ASSERT_TRUE(Create(tmpl, init));
    std::vector<HWND> order = ChildrenInOrder(m_wnd.m_hWnd);
    // Six items less the three that fail. The others keep their order, and the window is created
    // all the same.
    ASSERT_EQ(3u, order.size());
    EXPECT_EQ(1, ::GetDlgCtrlID(order[0]));
    EXPECT_EQ(5, ::GetDlgCtrlID(order[1]));
    EXPECT_EQ(6, ::GetDlgCtrlID(order[2]));
}

TEST_F(ContainerTest, TheChartControlIsCreatedThroughItsRegistration)
{
    ChartData data = ChartDefaultData();
    data.chartType = kChart3DStep;
    data.Resize(2, 3);
    // Rows and columns count from 1: this is the last cell of a table of 2 by 3, the 123 at the
    // end of the text expected below. The other cells keep their default values.
    data.SetCell(2, 3, 123);
    // The state is written by the chart's own code, so this test goes the whole way: serialized,
    // carried in the initial data, and read by the control as it is created.
    std::vector<unsigned char> state = ChartState_Serialize(data);
    std::vector<BYTE> tmpl = TemplateBuilder(false, WS_CHILD, 311, 235)
                                 .Item(1004, L"{3A2B370C-BA0A-11D1-B137-0000F8753F5D}", L"",
                                       kChild | WS_TABSTOP, 13, 14, 213, 207)
                                 .Build();
    std::vector<BYTE> init =
        DlgInitBuilder().Entry(1004, 0x0376, std::vector<BYTE>(state.begin(), state.end())).Build();
    ASSERT_TRUE(Create(tmpl, init));
    HWND hChart = ::GetDlgItem(m_wnd.m_hWnd, 1004);
    ASSERT_NE((HWND)NULL, hChart);
    // The chart's window text describes the data it holds. Type 6 is kChart3DStep, and the rows
    // are separated by semicolons, so one comparison covers type, size and cells.
    EXPECT_EQ(L"type=6 rows=2 columns=3 cells=20,35,30;40,25,123", Text(hChart));
    EXPECT_NE(nullptr, COleControlSite::FromControlWindow(hChart));
}

}  // namespace
