// Sarvin2 driven as a user drives it: the creature dialog from the menu bar, its values from one
// run to the next, the counts it stamps and the ones it sends back, the stamps themselves, the
// end command, Ctrl+P; and a bounded soak of creature commands that looks for leaks.
//
// How stamps are checked: the program seeds the C runtime's generator with the time in seconds at
// its first accepted command and never again, so the test replays the same generator (the same
// C runtime) for each second around that moment, works out every stamp's place and size for the
// client size of the last WM_SIZE, draws the program's own pictures with the same StretchBlt and
// SRCAND onto a white client of that size, and asks for the screen to show exactly that. One seed
// must match pixel for pixel; later commands must match the continued sequence of that seed.
//
// What is compared is the view's client area: the view fills the frame's client area inside a
// sunken edge, which the stamps cover too but the clearing does not repaint (it is the view's
// non-client area), so the edge is left out. Stamps are placed in the frame's client coordinates.
//
// The dialog opens over the frame's client area (its template position is relative to the
// owner's client origin); the test moves it aside at once, so that what it covers is repainted
// before any stamp is drawn and no stamp is lost under it.
#include <gtest/gtest.h>

#include "DebugQuery.h"
#include "Driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

using namespace e2e;

namespace {

const UINT ID_WHICH_CREATURE = 32771;
const int IDC_OCTOPUS = 1000;
const int IDC_PENGUIN = 1001;
const int IDC_SEAHORSE = 1002;
const int IDC_COUNT = 1003;
const int kRadios[] = {IDC_OCTOPUS, IDC_PENGUIN, IDC_SEAHORSE};
const wchar_t kDialogCaption[] = L"어떤고기";
const COLORREF kWhite = RGB(255, 255, 255);
const int kViewId = 0xE900;   // AFX_IDW_PANE_FIRST: the one view of a single-document frame

struct Creature {
    const char* name;
    int kind;          // the dialog's m_nKind
    WORD mnemonic;     // Alt with this letter picks it
    UINT picture;      // its bitmap resource
    COLORREF marker;   // a colour only its picture shows (tools/artwork/README.md)
};
const Creature kOctopus = {"octopus", 0, 'M', 131, RGB(255, 0, 0)};
const Creature kPenguin = {"penguin", 1, 'P', 132, RGB(0, 0, 0)};
const Creature kSeahorse = {"seahorse", 2, 'H', 133, RGB(204, 0, 0)};

std::ostream& operator<<(std::ostream& out, const Creature& creature) { return out << creature.name; }

SIZE ClientSize(HWND window)
{
    RECT r = {};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

bool IsChecked(HWND dialog, int id)
{
    DWORD_PTR state = 0;
    SendMessageTimeoutW(Child(dialog, id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED;
}

// The creature the dialog shows selected: 0, 1, 2, or -1 for none (-2 when more than one).
int ShownKind(HWND dialog)
{
    int kind = -1;
    for (int i = 0; i < 3; ++i)
        if (IsChecked(dialog, kRadios[i]))
            kind = kind == -1 ? i : -2;
    return kind;
}

bool AllWhite(const Capture& capture)
{
    return !capture.Empty() && capture.Count(kWhite) == capture.Width() * capture.Height();
}

// ---- the stamps the program must have drawn ----

struct Stamp {
    int x, y, w, h;
};

// The program's arithmetic: four draws per stamp, signed, the product first, W / 5 and H / 5
// before the multiplication. `skip` draws of the sequence were used by earlier commands.
std::vector<Stamp> PredictStamps(unsigned seed, int skip, int count, SIZE client)
{
    srand(seed);
    for (int i = 0; i < skip; ++i)
        rand();
    const int W = client.cx, H = client.cy;
    std::vector<Stamp> stamps;
    for (int i = 0; i < count; ++i) {
        Stamp s;
        s.x = rand() * W / 32767;
        s.y = rand() * (H - 100) / 32767;
        s.w = rand() * (W / 5) / 32767 + 30;
        s.h = rand() * (H / 5) / 32767 + 30;
        stamps.push_back(s);
    }
    return stamps;
}

// The stamps drawn onto a white client area of that size, the way the program draws them.
Capture Render(SIZE client, HBITMAP picture, const std::vector<Stamp>& stamps)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.cx;
    info.bmiHeader.biHeight = -client.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC targetDc = CreateCompatibleDC(screen);
    HDC pictureDc = CreateCompatibleDC(screen);
    Capture result;
    if (target && bits) {
        HGDIOBJ oldTarget = SelectObject(targetDc, target);
        HGDIOBJ oldPicture = SelectObject(pictureDc, picture);
        PatBlt(targetDc, 0, 0, client.cx, client.cy, WHITENESS);
        for (const Stamp& s : stamps)
            StretchBlt(targetDc, s.x, s.y, s.w, s.h, pictureDc, 0, 0, 50, 50, SRCAND);
        GdiFlush();
        const DWORD* quads = static_cast<const DWORD*>(bits);
        std::vector<COLORREF> pixels((size_t)client.cx * client.cy);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = RGB((quads[i] >> 16) & 0xFF, (quads[i] >> 8) & 0xFF, quads[i] & 0xFF);
        result = Capture(client.cx, client.cy, std::move(pixels));
        SelectObject(pictureDc, oldPicture);
        SelectObject(targetDc, oldTarget);
    }
    DeleteDC(pictureDc);
    DeleteDC(targetDc);
    if (target)
        DeleteObject(target);
    ReleaseDC(nullptr, screen);
    return result;
}

// The part of `capture` at `origin` of that size.
Capture Crop(const Capture& capture, POINT origin, SIZE size)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(capture.At(origin.x + x, origin.y + y));
    return Capture(size.cx, size.cy, std::move(pixels));
}

int Differences(const Capture& a, const Capture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            count += a.At(x, y) != b.At(x, y);
    return count;
}

// For a failure's message: pixels of colours the picture does not have. A stamp ANDed onto white
// shows only the picture's colours (overlapping stamps may show their ANDs as well).
int PixelsNotFrom(const Capture& shown, const Capture& allowedColours)
{
    std::vector<COLORREF> palette;
    for (int y = 0; y < allowedColours.Height(); ++y)
        for (int x = 0; x < allowedColours.Width(); ++x)
            palette.push_back(allowedColours.At(x, y));
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    int count = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            count += !std::binary_search(palette.begin(), palette.end(), shown.At(x, y));
    return count;
}

// The program's own pictures, from its executable mapped as data.
class Pictures {
public:
    Pictures() : module_(LoadLibraryExW(ProgramPath(L"Sarvin2").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ~Pictures()
    {
        for (auto& loaded : loaded_)
            DeleteObject(loaded.second);
        if (module_)
            FreeLibrary(module_);
    }
    HBITMAP Get(UINT id)
    {
        for (auto& loaded : loaded_)
            if (loaded.first == id)
                return loaded.second;
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(module_, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0));
        if (bitmap)
            loaded_.push_back({id, bitmap});
        return bitmap;
    }

private:
    HMODULE module_;
    std::vector<std::pair<UINT, HBITMAP>> loaded_;
};

// ---- the fixture ----

class Sarvin2Test : public testing::Test {
protected:
    // Starts the program and gives its frame that client size at the top left of the screen,
    // clear of where the test puts the dialog.
    void Start(SIZE client = {600, 300}, DWORD deadlineMs = 60000)
    {
        StartOptions options;
        options.deadlineMs = deadlineMs;
        program = Program::Start(L"Sarvin2", options);
        ASSERT_TRUE(program);
        frame = program->WaitForMainWindow();
        ASSERT_TRUE(frame) << Narrow(program->Describe());
        view = Child(frame, kViewId);
        ASSERT_TRUE(view) << Narrow(program->Describe());
        Resize(client);
        ASSERT_TRUE(Activate(frame));
    }

    void Resize(SIZE client)
    {
        RECT outer = {0, 0, client.cx, client.cy};
        AdjustWindowRectEx(&outer, DWORD(GetWindowLongW(frame, GWL_STYLE)), TRUE, DWORD(GetWindowLongW(frame, GWL_EXSTYLE)));
        SetWindowPos(frame, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER);
        ASSERT_TRUE(WaitUntil([&] {
            SIZE now = ClientSize(frame);
            return now.cx == client.cx && now.cy == client.cy;
        })) << "client " << ClientSize(frame).cx << " x " << ClientSize(frame).cy;
    }

    // The creature command from the menu bar, from the keyboard: Alt highlights "어떤고기", the
    // first item, and Enter picks it.
    HWND RunCommand()
    {
        EXPECT_TRUE(Activate(frame));
        PressKey(VK_MENU);
        PressKey(VK_RETURN);
        return WaitForDialog(nullptr);
    }

    // A creature dialog other than `previous`, moved aside once it shows.
    HWND WaitForDialog(HWND previous)
    {
        HWND dialog = nullptr;
        WaitUntil([&] {
            for (HWND window : program->Windows())
                if (window != previous && ClassName(window) == L"#32770" && WindowText(window) == kDialogCaption) {
                    dialog = window;
                    return true;
                }
            return !program->Running();
        });
        if (!dialog) {
            ADD_FAILURE() << "no creature dialog: " << Narrow(program->Describe());
            return nullptr;
        }
        RECT r;
        GetWindowRect(dialog, &r);
        SetWindowPos(dialog, nullptr, 0, GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top) - 8, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT frameRect;
        GetWindowRect(frame, &frameRect);
        GetWindowRect(dialog, &r);
        EXPECT_LE(frameRect.bottom, r.top) << "the dialog still covers the frame";
        return dialog;
    }

    // After OK with a count or creature the frame does not stamp: the dialog opens again at once.
    HWND WaitForReopened(HWND closed)
    {
        EXPECT_TRUE(program->WaitForWindowGone(closed));
        return WaitForDialog(closed);
    }

    // What the dialog offers: the count's text and the selected creature (-1 none).
    static void ExpectShows(HWND dialog, const std::wstring& count, int kind)
    {
        EXPECT_EQ(count, ChildText(dialog, IDC_COUNT));
        EXPECT_EQ(kind, ShownKind(dialog));
    }

    static void Pick(const Creature& creature) { PressKey(creature.mnemonic, kAlt); }

    // Replaces the count box's text the way a user does: click in it, select it all, type.
    static void TypeCount(HWND dialog, const std::wstring& text)
    {
        HWND edit = Child(dialog, IDC_COUNT);
        ClickCenter(edit);
        WaitUntil([&] { return FocusOf(dialog) == edit; });
        PressKey(VK_END);
        PressKey(VK_HOME, kShift);
        TypeText(text);
        WaitUntil([&] { return ChildText(dialog, IDC_COUNT) == text; });
    }

    static void PressOk(HWND dialog) { ClickCenter(Child(dialog, IDOK)); }
    static void PressCancel(HWND dialog) { ClickCenter(Child(dialog, IDCANCEL)); }

    // Ends the dialog with `answer` and waits for the client to show exactly `count` stamps of
    // `creature` for the current client size, continuing the program's random sequence.
    void ExpectStampsAfter(HWND dialog, void (*answer)(HWND), const Creature& creature, int count)
    {
        SIZE client = ClientSize(frame);
        POINT origin = ViewOrigin();
        SIZE viewSize = ClientSize(view);
        if (answer == PressOk) {
            // A key of an earlier choice that Wine delivers late can still change the selection;
            // what is confirmed must be what the test chose.
            WaitForInputHandled(dialog);
            if (ShownKind(dialog) != creature.kind) {
                Pick(creature);
                WaitUntil([&] { return ShownKind(dialog) == creature.kind; });
            }
        }
        time_t before = time(nullptr);
        answer(dialog);
        ASSERT_TRUE(program->WaitForWindowGone(dialog)) << Narrow(program->Describe());
        HBITMAP picture = pictures.Get(creature.picture);
        ASSERT_TRUE(picture);

        std::vector<unsigned> seeds;
        if (seed)
            seeds.push_back(*seed);
        Capture shown, best;
        int bestDifferences = -1;
        unsigned matched = 0;
        bool found = WaitUntil([&] {
            // The first accepted command seeds with the time of that moment.
            if (!seed) {
                seeds.clear();
                for (time_t t = before - 1; t <= time(nullptr); ++t)
                    seeds.push_back(unsigned(t));
            }
            shown = Shown();
            for (unsigned candidate : seeds) {
                Capture expected =
                    Crop(Render(client, picture, PredictStamps(candidate, drawn, count, client)), origin, viewSize);
                int differences = Differences(shown, expected);
                if (bestDifferences < 0 || (differences >= 0 && differences < bestDifferences)) {
                    bestDifferences = differences;
                    best = expected;
                }
                if (differences == 0) {
                    matched = candidate;
                    return true;
                }
            }
            return false;
        }, 5000, 50);
        if (!found) {
            std::wstring name = CurrentTestName();
            shown.SaveBmp(RunDir() + L"\\" + name + L"-shown.bmp");
            best.SaveBmp(RunDir() + L"\\" + name + L"-expected.bmp");
            // Whether the picture's ground left the window alone: only the creature's colours.
            Capture colours = Render({50, 50}, picture, {{0, 0, 50, 50}});
            ADD_FAILURE() << count << " stamps of the " << creature << " on " << client.cx << " x " << client.cy
                          << " do not show: " << bestDifferences << " pixels differ from the closest prediction; "
                          << PixelsNotFrom(shown, colours) << " pixels have no colour of the picture; marker "
                          << (shown.Contains(creature.marker) ? "found" : "missing") << "; captures in "
                          << Narrow(RunDir());
            return;
        }
        seed = matched;
        drawn += 4 * count;
    }

    // The view's client area, where the stamps are compared, and its place in the frame's.
    Capture Shown() const { return CaptureClient(view); }
    bool Blank() const { return AllWhite(Shown()); }
    POINT ViewOrigin() const
    {
        POINT view0 = ClientToScreenPoint(view, {0, 0}), frame0 = ClientToScreenPoint(frame, {0, 0});
        return {view0.x - frame0.x, view0.y - frame0.y};
    }

    std::unique_ptr<Program> program;
    HWND frame = nullptr;
    HWND view = nullptr;
    Pictures pictures;
    std::optional<unsigned> seed;   // the program's, once its first accepted command has been seen
    int drawn = 0;                  // draws of the sequence used so far
};

// ---- the dialog's values ----

TEST_F(Sarvin2Test, TheDialogOffersTheLastConfirmedChoiceAndCancelKeepsIt)
{
    Start();
    HWND dialog = RunCommand();
    ASSERT_TRUE(dialog);
    ExpectShows(dialog, L"10", -1);

    // No creature chosen: the dialog opens again at once, nothing is drawn. Cancel does the same
    // while no creature has ever been confirmed.
    PressOk(dialog);
    dialog = WaitForReopened(dialog);
    ASSERT_TRUE(dialog);
    ExpectShows(dialog, L"10", -1);
    EXPECT_TRUE(WaitUntil([&] { return Blank(); })) << "drawn on";
    Pick(kSeahorse);
    TypeCount(dialog, L"17");
    PressCancel(dialog);
    dialog = WaitForReopened(dialog);
    ASSERT_TRUE(dialog);
    ExpectShows(dialog, L"10", -1);

    Pick(kPenguin);
    EXPECT_EQ(kPenguin.kind, ShownKind(dialog));
    TypeCount(dialog, L"25");
    ExpectStampsAfter(dialog, PressOk, kPenguin, 25);

    // The next run shows them; changes then cancelled stamp the confirmed choice again, at the
    // sequence's next places, and the run after still shows it.
    dialog = RunCommand();
    ASSERT_TRUE(dialog);
    ExpectShows(dialog, L"25", kPenguin.kind);
    EXPECT_TRUE(WaitUntil([&] { return Blank(); })) << "the stamps stay under the dialog";
    Pick(kSeahorse);
    TypeCount(dialog, L"12");
    ExpectStampsAfter(dialog, PressCancel, kPenguin, 25);

    dialog = RunCommand();
    ASSERT_TRUE(dialog);
    ExpectShows(dialog, L"25", kPenguin.kind);
    PressCancel(dialog);
}

TEST_F(Sarvin2Test, TextThatIsNoNumberKeepsTheDialogWithTheFocusInTheBox)
{
    Start();
    HWND dialog = RunCommand();
    ASSERT_TRUE(dialog);
    HWND edit = Child(dialog, IDC_COUNT);
    Pick(kOctopus);
    for (const wchar_t* text : {L"열", L"12a", L""}) {
        SCOPED_TRACE(Narrow(text));
        if (*text)
            TypeCount(dialog, text);
        else {
            ClickCenter(edit);
            PressKey(VK_END);
            PressKey(VK_HOME, kShift);
            PressKey(VK_DELETE);
            ASSERT_TRUE(WaitUntil([&] { return ChildText(dialog, IDC_COUNT).empty(); }));
        }
        PressOk(dialog);
        HWND box = program->WaitForWindow(L"#32770", L"Sarvin2");
        ASSERT_TRUE(box) << Narrow(program->Describe());
        EXPECT_EQ(L"정수를 입력하십시오.", ReadMessageBox(box).text);
        ASSERT_TRUE(Activate(box));
        PressKey(VK_RETURN);
        ASSERT_TRUE(program->WaitForWindowGone(box));
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == edit; })) << "focus on " << FocusOf(dialog);
    }

    // Neither member changed: the count is exchanged first, so the octopus was never read, and
    // with no creature confirmed Cancel opens the dialog again as it was at first.
    PressCancel(dialog);
    dialog = WaitForReopened(dialog);
    ASSERT_TRUE(dialog);
    ExpectShows(dialog, L"10", -1);
    EXPECT_TRUE(WaitUntil([&] { return Blank(); })) << "drawn on";
}

TEST_F(Sarvin2Test, TabCyclesOkCancelAndTheBoxOnly)
{
    Start();
    HWND dialog = RunCommand();
    ASSERT_TRUE(dialog);
    const HWND cycle[] = {Child(dialog, IDOK), Child(dialog, IDCANCEL), Child(dialog, IDC_COUNT)};
    // The first tab stop has the focus as the dialog opens; twice round, the same three.
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == cycle[0]; })) << "focus on " << FocusOf(dialog);
    for (int i = 1; i <= 6; ++i) {
        PressKey(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == cycle[i % 3]; }))
            << "after " << i << " Tabs the focus is on control " << GetDlgCtrlID(FocusOf(dialog));
    }

    // A confirmed creature is loaded into the group without making its button a tab stop.
    Pick(kSeahorse);
    ExpectStampsAfter(dialog, PressOk, kSeahorse, 10);
    dialog = RunCommand();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(kSeahorse.kind, ShownKind(dialog));
    HWND ok = Child(dialog, IDOK), cancel = Child(dialog, IDCANCEL), edit = Child(dialog, IDC_COUNT);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == ok; }));
    for (HWND next : {cancel, edit, ok}) {
        PressKey(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == next; }))
            << "the focus is on control " << GetDlgCtrlID(FocusOf(dialog));
    }
    PressCancel(dialog);
}

// ---- what is stamped ----

TEST_F(Sarvin2Test, EachMnemonicPicksItsCreatureWhichIsStampedByAnd)
{
    Start();
    for (const Creature* creature : {&kOctopus, &kPenguin, &kSeahorse}) {
        SCOPED_TRACE(creature->name);
        HWND dialog = RunCommand();
        ASSERT_TRUE(dialog);
        Pick(*creature);
        EXPECT_EQ(creature->kind, ShownKind(dialog));
        ExpectStampsAfter(dialog, PressOk, *creature, 10);
        EXPECT_TRUE(Shown().Contains(creature->marker));
    }
}

TEST_F(Sarvin2Test, CountsOutsideTenToThirtySendTheUserBackAndDrawNothing)
{
    Start();
    HWND dialog = RunCommand();
    ASSERT_TRUE(dialog);
    Pick(kOctopus);
    // Rejected counts come back in the box; Cancel keeps the rejected count, so it comes back
    // again; nothing is drawn, and the generator is not seeded by them.
    TypeCount(dialog, L"9");
    PressOk(dialog);
    dialog = WaitForReopened(dialog);
    ASSERT_TRUE(dialog);
    ExpectShows(dialog, L"9", kOctopus.kind);
    PressCancel(dialog);
    dialog = WaitForReopened(dialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(L"9", ChildText(dialog, IDC_COUNT));
    for (const wchar_t* rejected : {L"31", L"0", L"-3"}) {
        SCOPED_TRACE(Narrow(rejected));
        TypeCount(dialog, rejected);
        PressOk(dialog);
        dialog = WaitForReopened(dialog);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(rejected, ChildText(dialog, IDC_COUNT));
        EXPECT_TRUE(WaitUntil([&] { return Blank(); })) << "drawn on";
    }

    // The bounds themselves are stamped.
    TypeCount(dialog, L"10");
    ExpectStampsAfter(dialog, PressOk, kOctopus, 10);
    dialog = RunCommand();
    ASSERT_TRUE(dialog);
    TypeCount(dialog, L"30");
    ExpectStampsAfter(dialog, PressOk, kOctopus, 30);
}

// The places and sizes follow the client size of the last WM_SIZE: a wide one, one less than 100
// high (stamps start at or above the top edge), and one restored after minimising (the minimised
// size it had in between is overwritten).
TEST_F(Sarvin2Test, StampsFollowTheClientSizeOfTheLastSizeMessage)
{
    Start({640, 260});
    HWND dialog = RunCommand();
    ASSERT_TRUE(dialog);
    Pick(kSeahorse);
    ExpectStampsAfter(dialog, PressOk, kSeahorse, 10);

    const SIZE sizes[] = {{420, 80}, {300, 200}};
    for (SIZE size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        Resize(size);
        dialog = RunCommand();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(WaitUntil([&] { return Blank(); })) << "not cleared";
        ExpectStampsAfter(dialog, PressOk, kSeahorse, 10);
    }

    ShowWindow(frame, SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(frame) != FALSE; }));
    ShowWindow(frame, SW_RESTORE);
    ASSERT_TRUE(WaitUntil([&] { return !IsIconic(frame) && ClientSize(frame).cx == 300; }));
    dialog = RunCommand();
    ASSERT_TRUE(dialog);
    ExpectStampsAfter(dialog, PressOk, kSeahorse, 10);
}

// ---- the end command and the keys ----

TEST_F(Sarvin2Test, EndOfRunEndsTheProcessWithStatusZero)
{
    Start();
    HWND dialog = RunCommand();
    ASSERT_TRUE(dialog);
    Pick(kPenguin);
    ExpectStampsAfter(dialog, PressOk, kPenguin, 10);
    // "실행끝" is the second item of the bar.
    ASSERT_TRUE(Activate(frame));
    PressKey(VK_MENU);
    PressKey(VK_RIGHT);
    PressKey(VK_RETURN);
    EXPECT_EQ(std::optional<DWORD>(0), program->WaitForExit());
}

TEST_F(Sarvin2Test, CtrlPDoesNothing)
{
    Start();
    PressKey('P', kCtrl);
    // Anything Ctrl+P opened would show by now: the key has been handled.
    ASSERT_TRUE(WaitForInputHandled(frame));
    EXPECT_EQ(std::vector<HWND>{frame}, program->Windows()) << Narrow(program->Describe());
    EXPECT_TRUE(program->Running());
    EXPECT_TRUE(WaitUntil([&] { return Blank(); })) << "drawn on";
}

// ---- soak ----

BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int ThreadWindowCount(HWND window)
{
    int count = 0;
    EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(Sarvin2Test, AThousandCreatureCommandsLeaveGdiObjectsAndDeviceContextsAsTheyWere)
{
    Start({600, 300}, 280000);
    // The first accepted command loads the pictures and seeds; the rest answer as it did.
    HWND dialog = RunCommand();
    ASSERT_TRUE(dialog);
    Pick(kOctopus);
    ExpectStampsAfter(dialog, PressOk, kOctopus, 10);
    if (!AskDebugQuery(frame, afxQueryLiveGdiObjects))
        GTEST_SKIP() << "the program does not answer the debug query (not a debug build)";

    // One creature command: posted to the frame, its dialog answered with OK once it shows.
    const DWORD processId = program->ProcessId();
    HWND previous = nullptr;
    auto command = [&](int i) {
        PostMessageW(frame, WM_COMMAND, ID_WHICH_CREATURE, 0);
        HWND shown = nullptr;
        bool opened = WaitUntil([&] {
            for (HWND w = FindWindowW(L"#32770", kDialogCaption); w; w = FindWindowExW(nullptr, w, L"#32770", kDialogCaption)) {
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                if (owner == processId && w != previous && IsWindowVisible(w)) {
                    shown = w;
                    return true;
                }
            }
            return false;
        }, 5000, 1);
        if (!opened) {
            ADD_FAILURE() << "command " << i << " shows no dialog: " << Narrow(program->Describe());
            return false;
        }
        PostMessageW(shown, WM_COMMAND, IDOK, 0);
        previous = shown;
        if (!WaitUntil([&] { return !IsWindow(shown); }, 5000, 1)) {
            ADD_FAILURE() << "command " << i << ": the dialog stays";
            return false;
        }
        return true;
    };

    // The system makes a few objects of its own once, during the first few dialogs (measured:
    // a dozen, then none over 3,000 more); the baseline comes after them.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(command(i));
    long live = *AskDebugQuery(frame, afxQueryLiveGdiObjects);
    long borrowed = *AskDebugQuery(frame, afxQueryBorrowedDCs);
    long process = *AskDebugQuery(frame, afxQueryProcessGdiObjects);
    int windows = ThreadWindowCount(frame);

    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(command(i));

    // The last command's stamps are drawn once its handler returns, before the answers below.
    EXPECT_EQ(live, *AskDebugQuery(frame, afxQueryLiveGdiObjects)) << "live GDI objects of the framework's";
    EXPECT_EQ(borrowed, *AskDebugQuery(frame, afxQueryBorrowedDCs)) << "device contexts not given back";
    long processAfter = *AskDebugQuery(frame, afxQueryProcessGdiObjects);
    printf("GDI objects of the process: %ld, after 1,000 commands %ld\n", process, processAfter);
    // Some room for the system's own (measured: up to 2 more); one object lost every 60 commands
    // is more than that.
    EXPECT_LE(processAfter, process + 16) << "GDI objects of the process";
    EXPECT_EQ(windows, ThreadWindowCount(frame)) << "windows of the program's thread";
    EXPECT_TRUE(program->Running());
}

}  // namespace
