// Drevanto driven as a user drives it: the single-document start-up, the stamping timer seen
// through the bell counter and the pixels of the client area, the speed menu from the menu bar
// and as the context menu, and the end command.
//
// Where stamps go: a stamp is the 50x50 picture stretched to 70x70, so a picture's marker pixel
// (tools/artwork/README.md) lands 1.4 times as far into the stamp. Stamps of a row overlap: each
// leaves a 10-pixel strip of the one before it, and the row's last stamp shows whole. The
// butterfly's strip shows its magenta wing and no pure blue; the fish's strip the reverse.
#include <gtest/gtest.h>

#include "DebugQuery.h"
#include "Driver.h"
#include "PrintQueue.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

using namespace e2e;

namespace {

const UINT ID_SPEED_FAST = 32771;
const UINT ID_SPEED_MEDIUM = 32772;
const UINT ID_SPEED_SLOW = 32773;
const UINT ID_RUN_END = 32774;
const int kViewId = 0xE900;   // AFX_IDW_PANE_FIRST: the one view of a single-document frame

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kButterflyMarker = RGB(255, 0, 255);   // source (15, 20) of picture 130
const COLORREF kFishMarker = RGB(0, 0, 255);          // source (20, 19) of picture 131

// The framework's title of a new, unnamed document, and the title rule of a single-document
// main window: the document's title, then field 1 of string 128.
const std::wstring kUntitled = L"제목 없음";
std::wstring FrameTitle(const std::wstring& documentTitle) { return documentTitle + L" - Drevanto"; }

enum class Picture { None, Butterfly, Fish, Both };

const char* Name(Picture picture)
{
    switch (picture) {
    case Picture::None: return "nothing";
    case Picture::Butterfly: return "butterfly";
    case Picture::Fish: return "fish";
    default: return "both pictures";
    }
}

std::ostream& operator<<(std::ostream& out, Picture picture) { return out << Name(picture); }

// What the strip a stamp at (x, y) leaves under the next one shows.
Picture StripAt(const Capture& client, int x, int y)
{
    bool butterfly = false, fish = false;
    for (int dy = 0; dy < 70; ++dy)
        for (int dx = 0; dx < 10; ++dx) {
            COLORREF c = client.At(x + dx, y + dy);
            butterfly |= c == kButterflyMarker;
            fish |= c == kFishMarker;
        }
    return butterfly && fish ? Picture::Both : butterfly ? Picture::Butterfly : fish ? Picture::Fish : Picture::None;
}

// What a whole stamp at (x, y) shows at its pictures' marker points.
Picture WholeStampAt(const Capture& client, int x, int y)
{
    bool butterfly = client.At(x + 21, y + 28) == kButterflyMarker;
    bool fish = client.At(x + 28, y + 27) == kFishMarker;
    return butterfly && fish ? Picture::Both : butterfly ? Picture::Butterfly : fish ? Picture::Fish : Picture::None;
}

// The frame's client area as the stamps see it. The view's sunken edge, two pixels of the frame's
// client area on each side, counts as undrawn (white): no stamp or margin test looks there.
Capture StampArea(HWND frame)
{
    Capture client = CaptureClient(frame);
    RECT inner = {};
    if (HWND view = Child(frame, kViewId)) {
        GetClientRect(view, &inner);
        MapWindowPoints(view, frame, reinterpret_cast<POINT*>(&inner), 2);
    }
    std::vector<COLORREF> pixels;
    pixels.reserve(size_t(client.Width()) * size_t(client.Height()));
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            pixels.push_back(PtInRect(&inner, {x, y}) ? client.At(x, y) : kWhite);
    return Capture(client.Width(), client.Height(), pixels);
}

// True when no pixel of the rectangle (clipped to the capture) has been drawn on.
bool AllWhite(const Capture& client, RECT area)
{
    for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, client.Height()); ++y)
        for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, client.Width()); ++x)
            if (client.At(x, y) != kWhite)
                return false;
    return true;
}

// The right edge of what has been drawn in the row at y (0 when nothing).
int RowFrontier(const Capture& client, int y)
{
    for (int x = client.Width() - 1; x >= 0; --x)
        for (int dy = 0; dy < 70 && y + dy < client.Height(); ++dy)
            if (client.At(x, y + dy) != kWhite)
                return x + 1;
    return 0;
}

// The stamp positions of one pass for a client area of width x height when the frame was made:
// a row's first stamp at the margin, then every 10 pixels while the stamp fits; rows 70 apart.
struct Layout {
    std::vector<int> xs, ys;
    int Ticks() const { return int(xs.size() * ys.size()); }
};

Layout StampLayout(int width, int height)
{
    Layout layout;
    for (int x = 5; x == 5 || x + 70 <= width; x += 10)
        layout.xs.push_back(x);
    for (int y = 5; y == 5 || y + 70 <= height; y += 70)
        layout.ys.push_back(y);
    return layout;
}

SIZE ClientSize(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

// Bells rung while `during` runs, per second of it.
double BellRate(const std::function<void()>& during)
{
    long before = BellCount();
    DWORD start = GetTickCount();
    during();
    DWORD elapsed = GetTickCount() - start;
    return double(BellCount() - before) * 1000.0 / double(elapsed ? elapsed : 1);
}

// What a debug build of the program tells about itself (DebugQuery.h); nullopt when it does not
// answer (a release build).
std::optional<LRESULT> Ask(HWND window, AfxDebugQuery question)
{
    static const UINT message = RegisterWindowMessageW(AFX_DEBUG_QUERY_MESSAGE_NAME);
    DWORD_PTR present = 0, answer = 0;
    if (!SendMessageTimeoutW(window, message, afxQueryPresent, 0, SMTO_ABORTIFHUNG, 5000, &present) || present != 1)
        return std::nullopt;
    if (!SendMessageTimeoutW(window, message, question, 0, SMTO_ABORTIFHUNG, 5000, &answer))
        return std::nullopt;
    return LRESULT(answer);
}

void Pause(DWORD ms)
{
    // Waiting for time itself to pass, with nothing to poll for.
    WaitUntil([] { return false; }, ms);
}

struct FrameSearch {
    DWORD processId;
    HWND found;
};

// The program's visible window with a menu bar: its main frame.
BOOL CALLBACK FindFrame(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<FrameSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) && GetMenu(window) != nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A program started with a STARTUPINFO of the test's choosing (the driver always passes the
// default one): an initial window size, a show state. Killed if it still runs at the end.
class StartedWithInfo {
public:
    StartedWithInfo(const std::wstring& name, DWORD flags, WORD show, SIZE size)
    {
        MovePointerAway();
        std::wstring path = ProgramPath(name);
        std::wstring commandLine = L"\"" + path + L"\"";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = flags;
        startup.wShowWindow = show;
        startup.dwXSize = DWORD(size.cx);
        startup.dwYSize = DWORD(size.cy);
        PROCESS_INFORMATION info = {};
        std::wstring workDir = RunDir();
        if (CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, workDir.c_str(),
                           &startup, &info)) {
            CloseHandle(info.hThread);
            process_ = info.hProcess;
            processId_ = info.dwProcessId;
        } else {
            ADD_FAILURE() << "cannot start " << Narrow(path) << ": error " << GetLastError();
        }
    }
    ~StartedWithInfo()
    {
        if (process_) {
            if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT)
                TerminateProcess(process_, kKilledExitCode);
            WaitForSingleObject(process_, 5000);
            CloseHandle(process_);
        }
    }
    explicit operator bool() const { return process_ != nullptr; }

    HWND WaitForMainWindow() const
    {
        FrameSearch search = {processId_, nullptr};
        WaitUntil([&] {
            EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        });
        return search.found;
    }

private:
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
};

class DrevantoTest : public testing::Test {
protected:
    void Start(const std::vector<std::wstring>& arguments = {})
    {
        bellsAtStart = BellCount();
        program = Program::Start(L"Drevanto", arguments);
        ASSERT_TRUE(program);
        frame = program->WaitForMainWindow();
        ASSERT_TRUE(frame) << Narrow(program->Describe());
        view = Child(frame, kViewId);
        ASSERT_TRUE(view) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(frame));
    }

    void RequireBellCount()
    {
        if (BellCount() < 0)
            GTEST_SKIP() << "no bell counter on this display (E2E_BELL_FILE)";
    }

    // Waits until `count` more bells have rung since the program started.
    bool WaitForTicks(long count, DWORD timeoutMs = kDefaultTimeoutMs)
    {
        return WaitForBellCount(bellsAtStart + count, timeoutMs);
    }

    // The "속도" popup of the menu bar, opened from the keyboard (Alt, then Down).
    HWND OpenSpeedMenuFromMenuBar()
    {
        PressKey(VK_MENU);
        PressKey(VK_DOWN);
        return program->WaitForPopupMenu();
    }

    // The context menu, opened with a right click at a screen point.
    HWND OpenContextMenuAt(POINT screen)
    {
        Click(screen, Button::Right);
        return program->WaitForPopupMenu();
    }

    // Picks an item of an open speed popup the way a user does. The first item has no mnemonic:
    // it is already highlighted in a popup opened from the menu bar, and Down highlights it in a
    // context menu, where nothing is highlighted at first.
    void Pick(HWND popup, UINT command, bool firstHighlighted)
    {
        switch (command) {
        case ID_SPEED_FAST:
            if (!firstHighlighted)
                PressKey(VK_DOWN);
            PressKey(VK_RETURN);
            break;
        case ID_SPEED_MEDIUM: PressKey('M'); break;
        case ID_SPEED_SLOW: PressKey('S'); break;
        case ID_RUN_END: PressKey('K'); break;
        }
        program->WaitForWindowGone(popup);
    }

    POINT ViewPoint(POINT client) const { return ClientToScreenPoint(view, client); }

    long bellsAtStart = 0;
    std::unique_ptr<Program> program;
    HWND frame = nullptr;
    HWND view = nullptr;
};

// ---- start-up ----

TEST_F(DrevantoTest, StartsWithOneFrameOneViewAndTheSpeedMenuOnly)
{
    Start();
    EXPECT_EQ(FrameTitle(kUntitled), WindowText(frame));
    EXPECT_EQ(1u, program->Windows().size()) << Narrow(program->Describe());

    // The view fills the client area and is the frame's only child.
    std::vector<HWND> children = Descendants(frame);
    EXPECT_EQ(1u, children.size()) << Narrow(program->Describe());
    RECT viewRect;
    GetWindowRect(view, &viewRect);
    RECT clientRect = ClientRectOnScreen(frame);
    EXPECT_TRUE(EqualRect(&clientRect, &viewRect));

    // One popup, four items in this order, no separator; nothing offers the about box.
    std::vector<MenuItem> bar = program->MenuBar(frame);
    ASSERT_EQ(1u, bar.size());
    EXPECT_EQ(L"속도", bar[0].text);
    const std::vector<std::pair<UINT, std::wstring>> expected = {
        {ID_SPEED_FAST, L"빠르게"}, {ID_SPEED_MEDIUM, L"중간&M"}, {ID_SPEED_SLOW, L"느리게&S"}, {ID_RUN_END, L"실행끝&K"}};
    ASSERT_EQ(expected.size(), bar[0].submenu.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, bar[0].submenu[i].id) << i;
        EXPECT_EQ(expected[i].second, bar[0].submenu[i].text) << i;
    }
    EXPECT_FALSE(FindMenuItem(bar, 0xE140));   // ID_APP_ABOUT
    PressKey(VK_F1);
    PressKey('H', kAlt);
    EXPECT_FALSE(program->WaitForMessageBox(300));
    EXPECT_EQ(1u, program->Windows().size()) << Narrow(program->Describe());
}

TEST_F(DrevantoTest, AReadableFileOnTheCommandLineOpensIntoTheOneDocument)
{
    std::wstring path = RunDir() + L"\\아무 파일.txt";
    FILE* f = _wfopen(path.c_str(), L"wb");
    ASSERT_TRUE(f);
    fputs("anything at all; the document reads none of it", f);
    fclose(f);

    Start({path});
    EXPECT_EQ(FrameTitle(L"아무 파일.txt"), WindowText(frame));
    EXPECT_EQ(1u, program->Windows().size()) << Narrow(program->Describe());
    EXPECT_TRUE(program->Running());
}

TEST_F(DrevantoTest, AFileThatCannotBeOpenedEndsTheProgramBeforeItsLoop)
{
    program = Program::Start(L"Drevanto", {RunDir() + L"\\없는 폴더\\없는 파일.txt"});
    ASSERT_TRUE(program);
    HWND box = program->WaitForMessageBox();
    ASSERT_TRUE(box) << Narrow(program->Describe());
    EXPECT_EQ(L"Drevanto", ReadMessageBox(box).caption);
    // The frame exists while the framework reports, but it is never shown.
    for (HWND window : program->Windows())
        EXPECT_EQ(L"#32770", ClassName(window)) << Narrow(program->Describe());
    ASSERT_TRUE(Activate(box));
    PressKey(VK_RETURN);
    // The framework's status for a start-up that failed; a crash on the way out would give
    // another.
    EXPECT_EQ(std::optional<DWORD>(1), program->WaitForExit());
}

// The framework shows the new main frame in the start state; the start-up's own show call is
// SW_SHOW, which leaves the window as it is: still minimized, still maximized.
TEST(DrevantoStartState, TheStartUpsShowKeepsAMinimizedOrMaximizedStart)
{
    const struct {
        WORD show;
        bool iconic, zoomed;
    } cases[] = {{SW_SHOWMINIMIZED, true, false}, {SW_SHOWMAXIMIZED, false, true}, {SW_SHOWNORMAL, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.show);
        long bells = BellCount();
        StartedWithInfo started(L"Drevanto", STARTF_USESHOWWINDOW, c.show, {});
        ASSERT_TRUE(started);
        HWND frame = started.WaitForMainWindow();
        ASSERT_TRUE(frame);
        // The start-up is over once the message loop dispatches the first tick.
        if (bells >= 0)
            EXPECT_TRUE(WaitForBellCount(bells + 1));
        else
            Pause(1000);
        EXPECT_EQ(c.iconic, IsIconic(frame) != FALSE);
        EXPECT_EQ(c.zoomed, IsZoomed(frame) != FALSE);
    }
}

// ---- the animation ----

TEST_F(DrevantoTest, TheFirstTickBeepsAndStampsTheButterflyAtTheMargin)
{
    RequireBellCount();
    Start();
    ASSERT_TRUE(WaitForTicks(1));
    // The first stamp's strip stays visible for the whole first row.
    EXPECT_TRUE(WaitUntil([&] { return StripAt(StampArea(frame), 5, 5) == Picture::Butterfly; }))
        << StripAt(StampArea(frame), 5, 5);
    Capture client = StampArea(frame);
    EXPECT_TRUE(AllWhite(client, {0, 0, 5, client.Height()}));   // the left margin
    EXPECT_TRUE(AllWhite(client, {0, 0, client.Width(), 5}));    // the top margin
}

// Client areas set at creation: the worked example's, and one whose last stamp and last row end
// exactly on the right and bottom edges (a stamp that just fits is drawn).
struct PassCase {
    const char* name;
    SIZE client;
    size_t stampsPerRow;
    int lastX;
    std::vector<int> rows;
};

class DrevantoPassTest : public testing::TestWithParam<PassCase> {};

// The first row is the butterfly's, the second the fish's, 70 lower at the left margin; after
// the last row the pass begins again at the top. Enlarging the window later changes nothing of
// where stamps go.
TEST_P(DrevantoPassTest, RowsWrapWithTheOtherPictureAndPassesReturnToTheTop)
{
    if (BellCount() < 0)
        GTEST_SKIP() << "no bell counter on this display (E2E_BELL_FILE)";
    const PassCase& c = GetParam();
    RECT outer = {0, 0, c.client.cx, c.client.cy};
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, TRUE, 0);
    StartedWithInfo started(L"Drevanto", STARTF_USESIZE, 0, {outer.right - outer.left, outer.bottom - outer.top});
    ASSERT_TRUE(started);
    HWND frame = started.WaitForMainWindow();
    ASSERT_TRUE(frame);
    SIZE size = ClientSize(frame);
    ASSERT_EQ(c.client.cx, size.cx);
    ASSERT_EQ(c.client.cy, size.cy);
    Layout layout = StampLayout(size.cx, size.cy);
    ASSERT_EQ(c.stampsPerRow, layout.xs.size());
    ASSERT_EQ(c.lastX, layout.xs.back());
    ASSERT_EQ(c.rows, layout.ys);
    const int right = c.lastX + 70, bottom = c.rows.back() + 70;

    // The first row is complete once the second has begun.
    Capture client;
    ASSERT_TRUE(WaitUntil([&] {
        client = StampArea(frame);
        return StripAt(client, 5, 75) != Picture::None;
    }, 10000));
    EXPECT_EQ(Picture::Fish, StripAt(client, 5, 75));
    for (size_t i = 0; i + 1 < layout.xs.size(); ++i)
        EXPECT_EQ(Picture::Butterfly, StripAt(client, layout.xs[i], 5)) << "strip at x " << layout.xs[i];
    EXPECT_EQ(Picture::Butterfly, WholeStampAt(client, c.lastX, 5));
    EXPECT_TRUE(AllWhite(client, {right, 0, size.cx, size.cy}));

    // Enlarge the window, wipe the view and let a pass and a half go by at the fast pace (the
    // command posted: the menus have tests of their own). Every row is drawn again, the top row
    // too, with the picture of its place in the pass; nothing lands outside the first area.
    ASSERT_TRUE(SetWindowPos(frame, nullptr, 0, 0, 700, 560, SWP_NOMOVE | SWP_NOZORDER));
    ASSERT_TRUE(WaitUntil([&] { return ClientSize(frame).cx > 600; }));
    PostMessageW(frame, WM_COMMAND, ID_SPEED_FAST, 0);
    HWND view = Child(frame, kViewId);
    ASSERT_TRUE(view);
    long bellsBeforeWipe = BellCount();
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_TRUE(WaitForBellCount(bellsBeforeWipe + layout.Ticks() * 3 / 2, 20000));
    client = StampArea(frame);
    for (size_t row = 0; row < c.rows.size(); ++row)
        EXPECT_EQ(row % 2 ? Picture::Fish : Picture::Butterfly, StripAt(client, 5, c.rows[row])) << "row " << row;
    EXPECT_TRUE(AllWhite(client, {right, 0, client.Width(), client.Height()}));
    EXPECT_TRUE(AllWhite(client, {0, bottom, client.Width(), client.Height()}));
}

INSTANTIATE_TEST_SUITE_P(ClientAreas, DrevantoPassTest,
                         testing::Values(PassCase{"WorkedExample", {300, 200}, 23, 225, {5, 75}},
                                         PassCase{"StampsEndOnTheEdges", {305, 285}, 24, 235, {5, 75, 145, 215}}),
                         [](const testing::TestParamInfo<PassCase>& info) { return info.param.name; });

// ---- speeds ----

enum class Road { MenuBar, ContextMenu };

class DrevantoSpeedTest : public DrevantoTest, public testing::WithParamInterface<Road> {
protected:
    void Choose(UINT command)
    {
        HWND popup = GetParam() == Road::MenuBar ? OpenSpeedMenuFromMenuBar() : OpenContextMenuAt(ViewPoint({400, 300}));
        ASSERT_TRUE(popup) << Narrow(program->Describe());
        Pick(popup, command, GetParam() == Road::MenuBar);
    }
};

TEST_P(DrevantoSpeedTest, FastMediumAndSlowChangeOnlyThePace)
{
    RequireBellCount();
    Start();

    // Well into the first row at the medium pace of the start: 30 stamps.
    ASSERT_TRUE(WaitForTicks(30, 10000));

    // Slow: the row goes on from where it was. With the view wiped after the change, the stamps
    // that follow lie well into the row; a fresh start would put them at the margin.
    Choose(ID_SPEED_SLOW);
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_TRUE(WaitForBellCount(BellCount() + 2));
    Capture client = StampArea(frame);
    int leftmost = 0;
    while (leftmost < client.Width() && AllWhite(client, {leftmost, 5, leftmost + 1, 75}))
        ++leftmost;
    EXPECT_GT(leftmost, 5 + 20 * 10) << "the first stamp after the change";
    double slow = BellRate([] { Pause(1500); });

    Choose(ID_SPEED_FAST);
    double fast = BellRate([] { Pause(1500); });

    // Medium gives back the pace of the start.
    Choose(ID_SPEED_MEDIUM);
    double medium = BellRate([] { Pause(1500); });

    EXPECT_GT(fast, medium);
    EXPECT_GT(medium, slow);
    printf("ticks per second: slow %.1f, medium %.1f, fast %.1f\n", slow, medium, fast);
}

INSTANTIATE_TEST_SUITE_P(Roads, DrevantoSpeedTest, testing::Values(Road::MenuBar, Road::ContextMenu),
                         [](const testing::TestParamInfo<Road>& info) {
                             return info.param == Road::MenuBar ? "MenuBar" : "ContextMenu";
                         });

// ---- the context menu ----

TEST_F(DrevantoTest, TheContextMenuIsTheSpeedMenuWithItsCornerAtTheCursor)
{
    Start();
    RECT window;
    GetWindowRect(frame, &window);
    const struct {
        const char* where;
        POINT screen;
    } places[] = {
        {"over the view", ViewPoint({120, 90})},
        {"over the view, lower right", ViewPoint({500, 350})},
        {"over the caption",
         {window.left + (window.right - window.left) / 3,
          window.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        HWND popup = OpenContextMenuAt(place.screen);
        ASSERT_TRUE(popup) << Narrow(program->Describe());
        RECT r;
        GetWindowRect(popup, &r);
        EXPECT_EQ(place.screen.x, r.left);
        EXPECT_EQ(place.screen.y, r.top);
        std::vector<MenuItem> items = program->PopupMenuItems(popup);
        ASSERT_EQ(4u, items.size());
        EXPECT_EQ(ID_SPEED_FAST, items[0].id);
        EXPECT_EQ(ID_RUN_END, items[3].id);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(program->WaitForWindowGone(popup));
    }
}

TEST_F(DrevantoTest, TheKeyboardsContextMenuOpensInTheScreensTopLeftCorner)
{
    Start();
    for (auto key : {std::make_pair(WORD(VK_F10), kShift), std::make_pair(WORD(VK_APPS), kNone)}) {
        SCOPED_TRACE(key.first);
        PressKey(key.first, key.second);
        HWND popup = program->WaitForPopupMenu();
        ASSERT_TRUE(popup) << Narrow(program->Describe());
        RECT r;
        GetWindowRect(popup, &r);
        EXPECT_EQ(0, r.left);
        EXPECT_EQ(0, r.top);
        EXPECT_EQ(4u, program->PopupMenuItems(popup).size());
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(program->WaitForWindowGone(popup));
    }
}

// ---- the end command ----

TEST_P(DrevantoSpeedTest, EndOfRunEndsTheProcessWithStatusZeroMidAnimation)
{
    RequireBellCount();
    Start();
    ASSERT_TRUE(WaitForTicks(3));
    Choose(ID_RUN_END);
    EXPECT_EQ(std::optional<DWORD>(0), program->WaitForExit());
}

// ---- ticks go on ----

TEST_F(DrevantoTest, TicksGoOnWhileAMenuIsOpenAndWhileMinimized)
{
    RequireBellCount();
    Start();
    ASSERT_TRUE(WaitForTicks(1));

    HWND popup = OpenSpeedMenuFromMenuBar();
    ASSERT_TRUE(popup);
    long bells = BellCount();
    EXPECT_TRUE(WaitForBellCount(bells + 5)) << "while the menu bar's popup is open";
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    program->WaitForWindowGone(popup);

    popup = OpenContextMenuAt(ViewPoint({200, 200}));
    ASSERT_TRUE(popup);
    bells = BellCount();
    EXPECT_TRUE(WaitForBellCount(bells + 5)) << "while the context menu is open";
    PressKey(VK_ESCAPE);
    program->WaitForWindowGone(popup);

    // Minimized, the ticks and the position go on: after the restore, which repaints the view
    // white, the next stamp lies well beyond where the row was (or in a later row).
    int lastStamp = RowFrontier(StampArea(frame), 5) - 70;
    ShowWindow(frame, SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(frame) != FALSE; }));
    bells = BellCount();
    EXPECT_TRUE(WaitForBellCount(bells + 8)) << "while minimized";
    ShowWindow(frame, SW_RESTORE);
    ASSERT_TRUE(WaitUntil([&] { return !IsIconic(frame); }));
    POINT first = {-1, -1};
    ASSERT_TRUE(WaitUntil([&] {
        Capture client = StampArea(frame);
        for (int row = 5; row + 70 <= client.Height(); row += 70)
            for (int x = 0; x < client.Width(); ++x)
                if (!AllWhite(client, {x, row, x + 1, row + 70})) {
                    first = {x, row};
                    return true;
                }
        return false;
    }));
    if (first.y == 5) {
        EXPECT_GE(first.x, lastStamp + 8 * 10) << "the row's last stamp was at " << lastStamp;
    }
}

// A tick borrows the frame's device context and makes one memory context, and the pictures are
// made once: hundreds of ticks later the program holds no more than after its first.
TEST_F(DrevantoTest, TicksLeaveNoDeviceContextOrDrawingObjectBehind)
{
    RequireBellCount();
    Start();
    // Measured once the fast pace runs: opening the menu makes the system's menu objects.
    HWND popup = OpenSpeedMenuFromMenuBar();
    ASSERT_TRUE(popup);
    Pick(popup, ID_SPEED_FAST, true);
    ASSERT_TRUE(WaitForBellCount(BellCount() + 20));
    std::optional<LRESULT> live = Ask(frame, afxQueryLiveGdiObjects);
    if (!live)
        GTEST_SKIP() << "the program does not answer the debug query (not a debug build)";
    LRESULT borrowed = *Ask(frame, afxQueryBorrowedDCs);
    LRESULT process = *Ask(frame, afxQueryProcessGdiObjects);

    ASSERT_TRUE(WaitForBellCount(BellCount() + 500, 20000));

    EXPECT_EQ(*live, Ask(frame, afxQueryLiveGdiObjects)) << "live GDI objects of the framework's";
    EXPECT_EQ(borrowed, *Ask(frame, afxQueryBorrowedDCs)) << "device contexts not given back";
    LRESULT processAfter = *Ask(frame, afxQueryProcessGdiObjects);
    EXPECT_LE(processAfter, process + 8) << "GDI objects of the process: " << process << " then " << processAfter;
}

// ---- document commands ----

TEST_F(DrevantoTest, NewAndOpenKeepTheOneFrameAndView)
{
    std::wstring path = RunDir() + L"\\drevanto-open.txt";
    FILE* f = _wfopen(path.c_str(), L"wb");
    ASSERT_TRUE(f);
    fclose(f);
    Start();

    PressKey('N', kCtrl);
    Pause(200);
    EXPECT_EQ(FrameTitle(kUntitled), WindowText(frame));
    EXPECT_EQ(std::vector<HWND>{frame}, program->Windows());
    EXPECT_EQ(view, Child(frame, kViewId));

    PressKey('O', kCtrl);
    HWND dialog = program->WaitForMessageBox();
    ASSERT_TRUE(dialog) << Narrow(program->Describe());
    TypeText(path);
    PressKey(VK_RETURN);
    EXPECT_TRUE(program->WaitForWindowGone(dialog));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(frame) == FrameTitle(L"drevanto-open.txt"); }))
        << Narrow(WindowText(frame));
    EXPECT_EQ(std::vector<HWND>{frame}, program->Windows());
    EXPECT_EQ(view, Child(frame, kViewId));
    EXPECT_TRUE(IsWindow(view));
}

// Ctrl+P reaches the view's print command: the view draws nothing, so the page is blank
// whatever the stamps show on the screen.
TEST_F(DrevantoTest, CtrlPRunsTheViewsPrintCommand)
{
    if (!printing::StartServer())
        GTEST_SKIP() << "no CUPS server (tests/tools/cups/start needs root and the cups packages)";
    ASSERT_NO_FATAL_FAILURE(Start());
    printing::PrintQueue queue;
    PressKey('P', kCtrl);
    HWND dialog = program->WaitForWindow(L"#32770", L"인쇄");
    ASSERT_TRUE(dialog) << Narrow(program->Describe());
    ClickCenter(GetDlgItem(dialog, IDOK));
    printing::PdfReport pdf = queue.WaitForPdf();
    ASSERT_TRUE(pdf.found) << pdf.error;
    EXPECT_EQ(1, pdf.pages);
    EXPECT_TRUE(pdf.blank) << pdf.file;
    EXPECT_EQ(std::vector<HWND>{frame}, program->Windows());
}

}  // namespace
