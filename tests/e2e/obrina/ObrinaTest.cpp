// Obrina end to end: the chart form as a user drives it. Every activation and deactivation of a
// form view beeps (an X bell, counted) and draws three values; every build draws one plus one per
// cell. The model (ObrinaModel) replays those draws from msvcrt's unseeded generator, so each
// step's boxes, list and chart can be checked value for value. The chart's window text is its
// accessible description: type, counts and cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "Driver.h"
#include "ObrinaModel.h"

using namespace e2e;

namespace {

const int kIdView = 0xE900;   // AFX_IDW_PANE_FIRST
const int kIdCols = 1000, kIdRows = 1001, kIdBuild = 1002, kIdList = 1003, kIdChart = 1004;
const int kFileNew = 0xE100;

// A form's windows, found from its document window.
struct Form {
    HWND frame = nullptr, view = nullptr, cols = nullptr, rows = nullptr, build = nullptr,
         list = nullptr, chart = nullptr;
    bool Found() const { return view && cols && rows && build && list && chart; }
};

Form FindForm(HWND childFrame)
{
    Form f;
    f.frame = childFrame;
    f.view = Child(childFrame, kIdView);
    if (f.view) {
        f.cols = Child(f.view, kIdCols);
        f.rows = Child(f.view, kIdRows);
        f.build = Child(f.view, kIdBuild);
        f.list = Child(f.view, kIdList);
        f.chart = Child(f.view, kIdChart);
    }
    return f;
}

// What a user sees of a form.
struct Seen {
    std::wstring cols, rows, list, chart;
    int listIndex = -2;
    bool operator==(const Seen& o) const
    {
        return cols == o.cols && rows == o.rows && list == o.list && chart == o.chart &&
               listIndex == o.listIndex;
    }
};

std::string Show(const Seen& s)
{
    return "cols \"" + Narrow(s.cols) + "\" rows \"" + Narrow(s.rows) + "\" list " +
           std::to_string(s.listIndex) + " \"" + Narrow(s.list) + "\" chart \"" + Narrow(s.chart) +
           "\"";
}

Seen Look(const Form& f)
{
    Seen s;
    s.cols = WindowText(f.cols);
    s.rows = WindowText(f.rows);
    s.list = WindowText(f.list);   // a drop-down list's text is its selected item's
    s.chart = WindowText(f.chart);
    DWORD_PTR index = 0;
    if (SendMessageTimeoutW(f.list, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &index))
        s.listIndex = (int)(LRESULT)index;
    return s;
}

Seen Expected(const FormState& state)
{
    Seen s;
    s.cols = state.colsBox;
    s.rows = state.rowsBox;
    s.list = state.ListText();
    s.chart = state.ChartText();
    s.listIndex = state.listIndex;
    return s;
}

HWND FocusOf(HWND anyWindowOfTheProgram)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(anyWindowOfTheProgram, nullptr);
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// The document windows inside the main frame's client, front first.
std::vector<HWND> DocumentWindows(HWND mainWindow)
{
    std::vector<HWND> result;
    for (HWND client : Descendants(mainWindow, L"MDIClient"))
        for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (IsWindowVisible(h))
                result.push_back(h);
    return result;
}

// The cells of a chart text ("type=1 rows=2 columns=3 cells=40,50,60;70,80,90").
std::vector<int> Cells(const std::wstring& chart)
{
    std::vector<int> cells;
    size_t at = chart.find(L"cells=");
    if (at == std::wstring::npos)
        return cells;
    std::wstringstream in(chart.substr(at + 6));
    int v;
    wchar_t sep;
    while (in >> v) {
        cells.push_back(v);
        in >> sep;
    }
    return cells;
}

int DifferingPixels(const Capture& a, const Capture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return a.Width() * a.Height() + 1;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += a.At(x, y) != b.At(x, y);
    return n;
}

class ObrinaTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(BellCount(), 0) << "the bell counter does not run (E2E_BELL_FILE)";
        m_bells = BellCount();
        program = Program::Start(L"Obrina");
        ASSERT_TRUE(program);
        mainWindow = program->WaitForMainWindow();
        ASSERT_TRUE(mainWindow) << Narrow(program->Describe());
        ASSERT_TRUE(WaitUntil([&] { return !DocumentWindows(mainWindow).empty(); }))
            << Narrow(program->Describe());
        form = FindForm(DocumentWindows(mainWindow).front());
        ASSERT_TRUE(form.Found()) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(mainWindow));
        ASSERT_TRUE(Settle()) << Diff();
        ASSERT_GE(activations, 1);
    }
    void TearDown() override { ReleaseAll(); }

    // Replays the activations the bells tell of, until the form shows what the model says.
    bool Settle(DWORD timeoutMs = kDefaultTimeoutMs)
    {
        return WaitUntil(
            [&] {
                ApplyBells();
                return Look(form) == Expected(state);
            },
            timeoutMs, 20);
    }
    std::string Diff() const
    {
        return "shown:    " + Show(Look(form)) + "\nexpected: " + Show(Expected(state)) +
               "\nafter " + std::to_string(activations) + " activations, " +
               std::to_string(model.Draws()) + " draws\n" + Narrow(program->Describe());
    }
    // Clicks a control until it has the focus: under Wine a click right after another one now
    // and then lands where the pointer was before (a stale X pointer event).
    void ClickToFocus(HWND control)
    {
        bool focused = false;
        for (int attempt = 0; attempt < 3 && !focused; ++attempt) {
            ClickCenter(control);
            focused = WaitUntil([&] { return FocusOf(control) == control; }, 2000);
        }
        ASSERT_TRUE(focused) << Diff();
    }
    // Types text into a box as a user does: click, select what is there, type over it.
    void TypeInto(HWND box, const std::wstring& text)
    {
        ClickToFocus(box);
        PressKey(VK_HOME);
        PressKey(VK_END, kShift);
        if (text.empty())
            PressKey(VK_DELETE);
        else
            TypeText(text);
        ASSERT_TRUE(WaitUntil([&] { return WindowText(box) == text; })) << Diff();
        (box == form.cols ? state.colsBox : state.rowsBox) = text;
    }
    void TypeCounts(const std::wstring& cols, const std::wstring& rows)
    {
        TypeInto(form.cols, cols);
        TypeInto(form.rows, rows);
        ASSERT_TRUE(Settle()) << Diff();
    }
    // Presses the build button; the model builds too. What the build should come to.
    ObrinaModel::Outcome Build()
    {
        // The typing before has been handled, and no stale pointer event of it can take the
        // press elsewhere.
        WaitForInputHandled(form.view);
        ClickCenter(form.build);
        return model.Build(state);
    }

    // Opens the about box and closes it: the main window is deactivated and activated again,
    // which the active view hears of.
    void ReactivateMainWindow()
    {
        PostMessageW(mainWindow, WM_COMMAND, 0xE140, 0);   // ID_APP_ABOUT
        HWND about = program->WaitForWindow(L"#32770");
        ASSERT_TRUE(about) << Narrow(program->Describe());
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(program->WaitForWindowGone(about));
        ASSERT_TRUE(Settle()) << Diff();
    }
    void ApplyBells()
    {
        for (long b = BellCount(); m_bells < b; ++m_bells, ++activations)
            model.Activate(state);
    }

    std::unique_ptr<Program> program;
    HWND mainWindow = nullptr;
    Form form;
    ObrinaModel model;
    FormState state;
    long m_bells = 0;
    int activations = 0;
};

TEST_F(ObrinaTest, StartsWithObrina1FittedToItsForm)
{
    EXPECT_EQ(L"Obrina1", WindowText(form.frame));
    // The form's size in pixels, from where its chart is: 13, 14, 213 x 207 dialog units of
    // a form of 311 x 235.
    RECT chart = ClientRectOnScreen(form.chart);
    RECT view = ClientRectOnScreen(form.view);
    double unitX = (chart.right - chart.left) / 213.0, unitY = (chart.bottom - chart.top) / 207.0;
    EXPECT_NEAR(13 * unitX, chart.left - view.left, 1.5);
    EXPECT_NEAR(14 * unitY, chart.top - view.top, 1.5);
    const int formWidth = (int)(311 * unitX + 0.5), formHeight = (int)(235 * unitY + 0.5);
    // Fitted, shrinking only: each direction is the form's size, or smaller with a scroll bar.
    LONG style = GetWindowLongW(form.view, GWL_STYLE);
    const int width = view.right - view.left + ((style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    const int height = view.bottom - view.top + ((style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    if (style & WS_HSCROLL)
        EXPECT_LT(width, formWidth);
    else
        EXPECT_NEAR(formWidth, width, 2);
    if (style & WS_VSCROLL)
        EXPECT_LT(height, formHeight);
    else
        EXPECT_NEAR(formHeight, height, 2);
    SaveScreenCapture(L"start");
}

TEST_F(ObrinaTest, EveryActivationBeepsOnceAndShowsItsOwnDraws)
{
    // Cells first, to see that activations fill none (they only resize the table).
    TypeCounts(L"6", L"10");
    ASSERT_EQ(ObrinaModel::kBuilt, Build());
    ASSERT_TRUE(Settle()) << Diff();
    // Opening the about box and closing it deactivates and reactivates the main window: the
    // active view hears of the reactivation, once. Go on until the list has shown each of its
    // cases: the item of the drawn type (0 to 4), the last item for a drawn 5 (while the chart
    // has type 5), and nothing for 6 to 9 and 14.
    bool sameItem = false, lastItemForFive = false, nothing = false;
    for (int i = 0; i < 80 && !(sameItem && lastItemForFive && nothing); ++i) {
        const int before = activations;
        const int draws = model.Draws();
        ReactivateMainWindow();
        ASSERT_EQ(before + 1, activations);
        ASSERT_EQ(draws + 3, model.Draws());
        ASSERT_GE(state.cols, 2);
        ASSERT_LE(state.cols, 5);
        ASSERT_GE(state.rows, 2);
        ASSERT_LE(state.rows, 9);
        const int type = state.chart.chartType;
        if (type <= 4)
            sameItem |= state.listIndex == type;
        else if (type == 5)
            lastItemForFive |= WindowText(form.list) == L"6 -3차원 스텝";
        else
            nothing |= WindowText(form.list).empty() && state.listIndex == -1;
    }
    EXPECT_TRUE(sameItem);
    EXPECT_TRUE(lastItemForFive);
    EXPECT_TRUE(nothing);
}

TEST_F(ObrinaTest, TheBuildReadsTheBoxesAndFillsEveryCellWithMultiplesOfItsScale)
{
    struct Case {
        const wchar_t* cols;
        const wchar_t* rows;
    } cases[] = {{L"3", L"4"}, {L"1", L"2"}, {L"6", L"10"}, {L" +2 ", L"007"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.cols) + " x " + Narrow(c.rows));
        TypeCounts(c.cols, c.rows);
        const int draws = model.Draws();
        ASSERT_EQ(ObrinaModel::kBuilt, Build());
        ASSERT_TRUE(Settle()) << Diff();
        EXPECT_EQ(1 + state.rows * state.cols, model.Draws() - draws);
        const int s = model.LastScale();
        for (int v : Cells(WindowText(form.chart))) {
            EXPECT_EQ(0, v % s) << v << " scale " << s;
            EXPECT_GE(v, 40 * s);
            EXPECT_LE(v, 101 * s);
        }
    }
}

TEST_F(ObrinaTest, CountsOutOfRangeOnlyMoveTheFocus)
{
    struct Case {
        const wchar_t* cols;
        const wchar_t* rows;
        bool focusOnColumns;
    } cases[] = {
        {L"0", L"5", true}, {L"7", L"5", true}, {L"3", L"1", false},
        {L"3", L"11", false}, {L"0", L"11", true}, {L"-1", L"99", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.cols) + " x " + Narrow(c.rows));
        TypeCounts(c.cols, c.rows);
        const std::wstring chartBefore = WindowText(form.chart);
        EXPECT_EQ(c.focusOnColumns ? ObrinaModel::kColumnsRejected : ObrinaModel::kRowsRejected,
                  Build());
        HWND expected = c.focusOnColumns ? form.cols : form.rows;
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(form.view) == expected; })) << Diff();
        ASSERT_TRUE(Settle()) << Diff();
        EXPECT_EQ(chartBefore, WindowText(form.chart));
    }
}



TEST_F(ObrinaTest, ABoxWithoutANumberShowsTheFrameworksMessageAndTheBuildGoesOn)
{
    struct Case {
        const wchar_t* cols;
        const wchar_t* rows;
        bool rowsFail;   // the row box is read first
    } cases[] = {{L"3", L"abc", true}, {L"x", L"5", false}, {L"4", L"", true}, {L"12345678901", L"3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.cols) + " x " + Narrow(c.rows));
        TypeCounts(c.cols, c.rows);
        ClickCenter(form.build);
        HWND box = program->WaitForMessageBox();
        ASSERT_TRUE(box) << Diff();
        MessageBoxInfo info = ReadMessageBox(box);
        EXPECT_EQ(L"Obrina", info.caption);
        EXPECT_EQ(L"정수를 입력하십시오.", info.text);
        // The message rings no bell; closing it activates the main window again, and the
        // view hears of it while its exchange ends: the build goes on with what that
        // activation left in the members.
        const long before = BellCount();
        PressKey(VK_RETURN);
        ASSERT_TRUE(program->WaitForWindowGone(box));
        ASSERT_TRUE(WaitForBellCount(before + 1)) << Diff();
        ASSERT_EQ(before, m_bells);
        if (model.Build(state, [&] { ApplyBells(); }) == ObrinaModel::kTypeRefused) {
            // That activation may have cleared the list: then the build's type is -1.
            HWND refusal = program->WaitForMessageBox();
            ASSERT_TRUE(refusal) << Diff();
            EXPECT_EQ(L"지원하지 않는 차트 종류입니다: -1", ReadMessageBox(refusal).text);
            const long beforeRefusal = BellCount();
            PressKey(VK_RETURN);
            ASSERT_TRUE(program->WaitForWindowGone(refusal));
            ASSERT_TRUE(WaitForBellCount(beforeRefusal + 1)) << Diff();
        }
        ASSERT_TRUE(Settle()) << Diff();
        // The exchange ended at the failing box, which has the focus.
        EXPECT_EQ(c.rowsFail ? form.rows : form.cols, FocusOf(form.view));
    }
}

TEST_F(ObrinaTest, ARefusedTypeEndsTheBuildWithTheControlsMessage)
{
    // The list shows nothing after an activation that drew 6 to 9 or 14: the build puts -1.
    for (int i = 0; i < 40 && state.listIndex != -1; ++i)
        ReactivateMainWindow();
    ASSERT_EQ(-1, state.listIndex) << Diff();
    ASSERT_EQ(L"", WindowText(form.list));
    TypeCounts(L"2", L"3");
    ClickCenter(form.build);
    ASSERT_EQ(ObrinaModel::kTypeRefused, model.Build(state));
    HWND box = program->WaitForMessageBox();
    ASSERT_TRUE(box) << Diff();
    MessageBoxInfo info = ReadMessageBox(box);
    EXPECT_EQ(L"Obrina", info.caption);
    EXPECT_EQ(L"지원하지 않는 차트 종류입니다: -1", info.text);
    // The counts put before the refusal stay; no cell was filled, no scale drawn.
    EXPECT_EQ(Show(Expected(state)), Show(Look(form)));
    EXPECT_NE(std::wstring::npos, WindowText(form.chart).find(L"rows=3 columns=2"));
    const long before = BellCount();
    PressKey(VK_RETURN);
    ASSERT_TRUE(program->WaitForWindowGone(box));
    ASSERT_TRUE(WaitForBellCount(before + 1)) << Diff();
    ASSERT_TRUE(Settle()) << Diff();
}

TEST_F(ObrinaTest, TheListBuildsWithItsTypeAndEachKindLooksItsOwn)
{
    TypeCounts(L"4", L"6");
    // Tab goes through the form in its template order: columns, rows, button, list.
    ClickToFocus(form.cols);
    for (HWND next : {form.rows, form.build, form.list}) {
        PressKey(VK_TAB);
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(form.view) == next; })) << Diff();
    }
    ASSERT_TRUE(Settle()) << Diff();
    // Home picks the first kind, each Down the next; each change builds.
    std::vector<Capture> pictures;
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        if (index == 0 && state.listIndex == 0) {
            PressKey(VK_DOWN);   // away and back, so that Home changes the selection
            state.listIndex = 1;
            model.Build(state);
            ASSERT_TRUE(Settle()) << Diff();
        }
        // What shows of the chart: the view may be smaller than the form and cut it off.
        RECT rc, chart = ClientRectOnScreen(form.chart), view = ClientRectOnScreen(form.view);
        IntersectRect(&rc, &chart, &view);
        const Capture before = CaptureScreenRect(rc);
        PressKey(index == 0 ? VK_HOME : VK_DOWN);
        state.listIndex = index;
        ASSERT_EQ(ObrinaModel::kBuilt, model.Build(state));
        ASSERT_TRUE(Settle()) << Diff();
        EXPECT_EQ(index == 5 ? 6 : index, state.chart.chartType);
        // The chart paints when the program's queue is idle, after its data has changed: the
        // picture is taken once it has changed and then holds.
        Capture picture = before;
        ASSERT_TRUE(WaitUntil([&] {
            Capture again = CaptureScreenRect(rc);
            bool settled = DifferingPixels(picture, again) == 0 &&
                           DifferingPixels(before, again) > 0;
            picture = again;
            return settled;
        })) << "the chart did not repaint";
        pictures.push_back(picture);
        pictures.back().SaveBmp(RunDir() + L"\\kind-" + std::to_wstring(index == 5 ? 6 : index) +
                                L".bmp");
    }
    // Every kind differs from every other in a good share of the chart's pixels.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(DifferingPixels(pictures[i], pictures[j]),
                      pictures[i].Width() * pictures[i].Height() / 50)
                << i << " and " << j;
}

TEST_F(ObrinaTest, TheButtonsMnemonicBuilds)
{
    TypeCounts(L"2", L"3");
    PressKey('H', kAlt);   // "확인&H"
    ASSERT_EQ(ObrinaModel::kBuilt, model.Build(state));
    ASSERT_TRUE(Settle()) << Diff();
}

TEST_F(ObrinaTest, EachViewShowsTheDrawsOfItsOwnActivations)
{
    FormState second;
    Form other;
    // Ctrl+N: a second document; then Ctrl+F6 back to the first, and again.
    auto step = [&](WORD key) {
        Form front = FindForm(DocumentWindows(mainWindow).front());
        PressKey(key, kCtrl);
        if (!other.Found()) {
            ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(mainWindow).size() == 2; }));
            other = FindForm(DocumentWindows(mainWindow).front());
            ASSERT_TRUE(other.Found());
            EXPECT_EQ(L"Obrina2", WindowText(other.frame));
        } else {
            ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(mainWindow).front() != front.frame; }));
        }
        // The new activations went, in their order, some to one view and some to the other:
        // find the one split that makes both views show what they show.
        ASSERT_TRUE(WaitUntil(
            [&] {
                const long n = BellCount() - m_bells;
                if (n < 2 || n > 10)
                    return false;   // at least the one's deactivation and the other's activation
                for (long split = 0; split < (1L << n); ++split) {
                    ObrinaModel m = model;
                    FormState a = state, b = second;
                    bool bothHeard[2] = {false, false};
                    for (long i = 0; i < n; ++i) {
                        bool toOther = (split >> i) & 1;
                        m.Activate(toOther ? b : a);
                        bothHeard[toOther] = true;
                    }
                    if (bothHeard[0] && bothHeard[1] && Look(form) == Expected(a) &&
                        Look(other) == Expected(b)) {
                        model = m;
                        state = a;
                        second = b;
                        m_bells += n;
                        activations += (int)n;
                        return true;
                    }
                }
                return false;
            },
            kDefaultTimeoutMs, 50))
            << "first: " << Show(Look(form)) << "\nsecond: " << Show(Look(other));
    };
    step('N');
    step(VK_F6);
    step(VK_F6);
}

TEST_F(ObrinaTest, ARunRepeatsThePreviousRunsValues)
{
    TypeCounts(L"5", L"7");
    ASSERT_EQ(ObrinaModel::kBuilt, Build());
    ASSERT_TRUE(Settle()) << Diff();
    const std::wstring firstRun = WindowText(form.chart);
    const int firstActivations = activations;
    // The same steps in a new process give the same chart, cell for cell.
    program.reset();
    model = ObrinaModel();
    state = FormState();
    activations = 0;
    SetUp();
    ASSERT_EQ(firstActivations, activations);
    TypeCounts(L"5", L"7");
    ASSERT_EQ(ObrinaModel::kBuilt, Build());
    ASSERT_TRUE(Settle()) << Diff();
    EXPECT_EQ(firstRun, WindowText(form.chart));
}

}  // namespace
