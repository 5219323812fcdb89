// Quenzalo driven as a user drives it: the bar-less multi-document frame and its menus, the trail
// of pictures a drag with the left button stamps, the picture chosen with Shift and Ctrl, the
// drawing at the release chosen by how often a view has gained the focus, the double click that
// ends the program, the order of its static objects, and a bounded soak.
//
// Pixels are compared exactly with the program's own pictures: the test reads bitmaps 130 to 132
// out of the built program and stretches them the way the program does, under the same Wine, so a
// copy of the wrong size, place or picture, or one without its white ground, shows.
#include <gtest/gtest.h>

#include "DebugQuery.h"
#include "Driver.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace e2e;

namespace {

const int kViewId = 0xE900;               // AFX_IDW_PANE_FIRST: the view in its document window
const UINT ID_APP_ABOUT = 0xE140;
const UINT ID_FILE_NEW = 0xE100;
const UINT ID_FILE_OPEN = 0xE101;
const UINT ID_FILE_PRINT_SETUP = 0xE106;
const UINT ID_FILE_MRU_FILE1 = 0xE110;
const UINT ID_APP_EXIT = 0xE141;
const UINT ID_WINDOW_NEW = 0xE130;
const UINT ID_WINDOW_ARRANGE = 0xE131;
const UINT ID_WINDOW_CASCADE = 0xE132;
const UINT ID_WINDOW_TILE_HORZ = 0xE133;

const std::wstring kRegistryKey = L"Software\\Local AppWizard-Generated Applications\\Quenzalo";
const std::wstring kRecentFiles = kRegistryKey + L"\\Recent File List";

const COLORREF kWhite = RGB(255, 255, 255);
const int kStampSize = 70;                // a copy in the trail: the 50x50 picture stretched

// The pictures, by resource id.
enum Picture { kGreenFish = 130, kOctopus = 131, kStripedFish = 132 };

const char* Name(int picture)
{
    switch (picture) {
    case kGreenFish: return "green fish (130)";
    case kOctopus: return "octopus (131)";
    case kStripedFish: return "striped fish (132)";
    default: return "no picture";
    }
}

// ---- the pictures as the program draws them ----

// Bitmap `picture` of the built program stretched onto width x height with StretchBlt, as the
// program's handlers copy it; pixels as the screen shows them.
Capture Stretched(int picture, int width, int height)
{
    static std::map<std::tuple<int, int, int>, Capture> made;
    auto key = std::make_tuple(picture, width, height);
    auto found = made.find(key);
    if (found != made.end())
        return found->second;

    static HMODULE program = LoadLibraryExW(ProgramPath(L"Quenzalo").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HBITMAP source = (HBITMAP)LoadImageW(program, MAKEINTRESOURCEW(picture), IMAGE_BITMAP, 0, 0, 0);
    if (!program || !source || width <= 0 || height <= 0)
        return Capture();
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;   // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldFrom = SelectObject(from, source);
    HGDIOBJ oldTo = SelectObject(to, target);
    StretchBlt(to, 0, 0, width, height, from, 0, 0, 50, 50, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels((size_t)width * height);
    const DWORD* quad = static_cast<const DWORD*>(bits);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = RGB((quad[i] >> 16) & 0xFF, (quad[i] >> 8) & 0xFF, quad[i] & 0xFF);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteObject(target);
    DeleteObject(source);
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    return made[key] = Capture(width, height, pixels);
}

// Pixels where `client` differs from `picture` stretched onto `where`, counted over the part of
// `where` inside the client area (a copy is clipped there).
int Mismatches(const Capture& client, int picture, const RECT& where)
{
    Capture expected = Stretched(picture, where.right - where.left, where.bottom - where.top);
    if (expected.Empty())
        return -1;
    int differing = 0;
    for (int y = std::max<LONG>(where.top, 0); y < std::min<LONG>(where.bottom, client.Height()); ++y)
        for (int x = std::max<LONG>(where.left, 0); x < std::min<LONG>(where.right, client.Width()); ++x)
            differing += client.At(x, y) != expected.At(x - where.left, y - where.top);
    return differing;
}

RECT StampAt(POINT at)
{
    return {at.x, at.y, at.x + kStampSize, at.y + kStampSize};
}

// Which picture `where` shows exactly, if any.
int PictureIn(const Capture& client, const RECT& where)
{
    for (int picture : {kGreenFish, kOctopus, kStripedFish})
        if (Mismatches(client, picture, where) == 0)
            return picture;
    return 0;
}

// True when every pixel of the client area outside `drawn` is white.
bool WhiteOutside(const Capture& client, const std::vector<RECT>& drawn = {})
{
    for (int y = 0; y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x) {
            POINT at = {x, y};
            bool inside = false;
            for (const RECT& r : drawn)
                inside |= PtInRect(&r, at) != FALSE;
            if (!inside && client.At(x, y) != kWhite)
                return false;
        }
    return true;
}

bool AllWhite(const Capture& client)
{
    return !client.Empty() && client.Count(kWhite) == client.Width() * client.Height();
}

SIZE ClientSize(HWND window)
{
    RECT r = {};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

void Pause(DWORD ms)
{
    // Waiting for time itself to pass, with nothing to poll for.
    WaitUntil([] { return false; }, ms);
}

// ---- the program ----

class QuenzaloTest : public testing::Test {
protected:
    void TearDown() override { ReleaseAll(); }

    void Start(const std::vector<std::wstring>& arguments = {})
    {
        program = Program::Start(L"Quenzalo", arguments);
        ASSERT_TRUE(program);
        frame = program->WaitForMainWindow();
        ASSERT_TRUE(frame) << Narrow(program->Describe());
        std::vector<HWND> clients = Descendants(frame, L"MDIClient");
        ASSERT_EQ(1u, clients.size()) << Narrow(program->Describe());
        mdiClient = clients[0];
        ASSERT_TRUE(WaitUntil([&] { return DocumentWindows().size() == 1; })) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(frame));
        ASSERT_TRUE(WaitForInputHandled(frame));
    }

    // The document windows, in z-order (the active one first).
    std::vector<HWND> DocumentWindows() const
    {
        std::vector<HWND> windows;
        for (HWND w = GetWindow(mdiClient, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            if (IsWindowVisible(w) && GetWindow(w, GW_OWNER) == nullptr)
                windows.push_back(w);
        return windows;
    }

    HWND ActiveDocumentWindow() const
    {
        DWORD_PTR active = 0;
        SendMessageTimeoutW(mdiClient, WM_MDIGETACTIVE, 0, 0, SMTO_ABORTIFHUNG, 2000, &active);
        return reinterpret_cast<HWND>(active);
    }

    static HWND ViewOf(HWND documentWindow) { return GetDlgItem(documentWindow, kViewId); }

    // The view of the first document window.
    HWND FirstView() const
    {
        std::vector<HWND> windows = DocumentWindows();
        return windows.empty() ? nullptr : ViewOf(windows.back());
    }

    // Ctrl+N, and the new document window's view once that window is the active one.
    HWND NewDocumentWindow()
    {
        std::vector<HWND> before = DocumentWindows();
        PressKey('N', kCtrl);
        HWND view = nullptr;
        WaitUntil([&] {
            HWND active = ActiveDocumentWindow();
            bool isNew = active && std::find(before.begin(), before.end(), active) == before.end();
            view = isNew ? ViewOf(active) : nullptr;
            return view != nullptr;
        });
        if (view)
            Settle(view);
        return view;
    }

    // A point of the MDI client's background, outside every document window.
    POINT BackgroundPoint() const
    {
        RECT client = ClientRectOnScreen(mdiClient);
        return {client.right - 20, client.bottom - 20};
    }

    // ---- input ----
    //
    // Two things of Wine with the virtual desktop that the input helpers allow for, both measured:
    // - A pointer move comes to the program a second time, at the next move of the pointer: the
    //   desktop process turns the X pointer event of each move into a move of its own, late. So
    //   once the pointer leaves the point where the left button went down, the view gets a move at
    //   that point with the button down, and stamps a copy there (the driver's MovePointer puts the
    //   pointer back where it was sent). Tests allow that copy at the press point.
    // - A painted pixel proves handled input only if no paint was already under way; right after
    //   the start the program paints a lot, so the helpers wait twice.

    static void Settle(HWND window)
    {
        WaitForInputHandled(window);
        WaitForInputHandled(window);
    }

    // Makes the program see exactly `wanted` of Shift and Ctrl. A key let go a moment ago can come
    // back: each pointer move makes Wine take the modifiers from the X server again, which may not
    // have had the key-up yet. A move of the pointer shows what X holds.
    static void SettleModifiers(Modifiers wanted)
    {
        POINT at;
        GetCursorPos(&at);
        for (int attempt = 0; attempt < 10; ++attempt) {
            Modifiers down = kNone, up = kNone;
            for (auto key : {std::make_pair(kShift, VK_SHIFT), std::make_pair(kCtrl, VK_CONTROL)}) {
                bool isDown = GetAsyncKeyState(key.second) < 0;
                if (isDown && !(wanted & key.first))
                    down = down | key.first;
                if (!isDown && (wanted & key.first))
                    up = up | key.first;
            }
            if (attempt > 0 && !down && !up)
                return;
            ReleaseModifiers(down);
            HoldModifiers(up);
            MovePointer({at.x + 1, at.y});
            MovePointer(at);
        }
        ADD_FAILURE() << "Shift and Ctrl do not stay as the test holds them";
    }

    // Moves the pointer to a client point of `window` and waits until the program has handled the
    // move (a move with the left button down over a view stamps there).
    void MoveTo(HWND window, POINT client)
    {
        MovePointer(ClientToScreenPoint(window, client));
        Settle(window);
    }

    // Presses the left button at a client point of `window` with `modifiers` held, and nothing
    // else; the modifiers stay held until ReleaseModifiers.
    void PressAt(HWND window, POINT client, Modifiers modifiers = kNone)
    {
        MovePointer(ClientToScreenPoint(window, client));
        SettleModifiers(modifiers);
        Settle(window);
        ButtonDown();
        Settle(window);
    }

    void ReleaseOver(HWND window)
    {
        ButtonUp();
        Settle(window);
    }

    void ClickAt(HWND view, POINT client, Modifiers modifiers = kNone)
    {
        PressAt(view, client, modifiers);
        ReleaseOver(view);
        ReleaseModifiers(modifiers);
    }

    // Puts the document windows side by side, as the Window popup's tile command does.
    void Tile()
    {
        ASSERT_TRUE(program->ChooseMenuItem(frame, {L"창(W)", L"바둑판식(T)"}));
        ASSERT_TRUE(WaitUntil([&] {
            std::vector<HWND> windows = DocumentWindows();
            for (size_t i = 0; i < windows.size(); ++i)
                for (size_t j = i + 1; j < windows.size(); ++j) {
                    RECT ri, rj, overlap;
                    GetWindowRect(windows[i], &ri);
                    GetWindowRect(windows[j], &rj);
                    if (IntersectRect(&overlap, &ri, &rj))
                        return false;
                }
            return true;
        })) << Narrow(program->Describe());
        for (HWND window : DocumentWindows())
            Settle(ViewOf(window));
    }

    // Wipes a view: the repaint erases everything drawn in it.
    static bool Wipe(HWND view)
    {
        InvalidateRect(view, nullptr, TRUE);
        return WaitUntil([&] { return AllWhite(CaptureClient(view)); });
    }

    std::string Saved(const Capture& capture, const char* what)
    {
        std::wstring path = RunDir() + L"\\" + CurrentTestName() + L"-" + std::wstring(what, what + strlen(what)) + L".bmp";
        capture.SaveBmp(path);
        return " (capture: " + Narrow(path) + ")";
    }

    std::unique_ptr<Program> program;
    HWND frame = nullptr;
    HWND mdiClient = nullptr;
};

// ---- the frame and its menus ----

TEST_F(QuenzaloTest, TheFrameHasNoBarsAndADocumentWindowShowsTheWindowPopupAlone)
{
    DeleteRegistryTree(HKEY_CURRENT_USER, kRegistryKey);
    Start();
    HWND view = FirstView();
    ASSERT_TRUE(view);
    EXPECT_EQ(L"Quenza1", WindowText(DocumentWindows()[0]));

    // Neither toolbar nor status bar: the document windows' area fills the frame's client area.
    EXPECT_TRUE(Descendants(frame, L"ToolbarWindow32").empty()) << Narrow(program->Describe());
    EXPECT_TRUE(Descendants(frame, L"msctls_statusbar32").empty()) << Narrow(program->Describe());
    RECT clientArea = ClientRectOnScreen(frame), mdiArea;
    GetWindowRect(mdiClient, &mdiArea);
    EXPECT_TRUE(EqualRect(&clientArea, &mdiArea));

    // The menu bar: "창(&W)" and its four window commands; the framework adds the window list.
    std::vector<MenuItem> bar = program->MenuBar(frame);
    ASSERT_EQ(1u, bar.size()) << "popups in the menu bar";
    EXPECT_EQ(L"창(&W)", bar[0].text);
    const std::vector<std::pair<UINT, std::wstring>> windowItems = {
        {ID_WINDOW_NEW, L"다음 창(&N)"}, {ID_WINDOW_CASCADE, L"계단식(&C)"},
        {ID_WINDOW_TILE_HORZ, L"바둑판식(&T)"}, {ID_WINDOW_ARRANGE, L"아이콘 정렬(&A)"}};
    ASSERT_GE(bar[0].submenu.size(), windowItems.size());
    for (size_t i = 0; i < windowItems.size(); ++i) {
        EXPECT_EQ(windowItems[i].first, bar[0].submenu[i].id) << i;
        EXPECT_EQ(windowItems[i].second, bar[0].submenu[i].text) << i;
    }
    // Nothing in it offers the about box, the file commands or the exit.
    for (UINT id : {ID_APP_ABOUT, ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT})
        EXPECT_FALSE(FindMenuItem(bar, id)) << id;
    PressKey('H', kAlt);
    PressKey(VK_ESCAPE);
    PressKey(VK_F1);
    EXPECT_FALSE(program->WaitForMessageBox(300)) << Narrow(program->Describe());

    // Closing the last document window (Ctrl+F4) brings back menu 128: File and Help, no View.
    ASSERT_TRUE(Activate(frame));
    PressKey(VK_F4, kCtrl);
    ASSERT_TRUE(WaitUntil([&] { return DocumentWindows().empty(); })) << Narrow(program->Describe());
    ASSERT_TRUE(WaitUntil([&] { return program->MenuBar(frame).size() == 2; }));
    bar = program->MenuBar(frame);
    EXPECT_EQ(L"파일(&F)", bar[0].text);
    EXPECT_EQ(L"도움말(&H)", bar[1].text);
    const std::vector<UINT> fileItems = {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_PRINT_SETUP, 0, ID_FILE_MRU_FILE1, 0,
                                         ID_APP_EXIT};
    ASSERT_EQ(fileItems.size(), bar[0].submenu.size());
    for (size_t i = 0; i < fileItems.size(); ++i)
        EXPECT_EQ(fileItems[i], bar[0].submenu[i].id) << i;
    ASSERT_EQ(1u, bar[1].submenu.size());
    EXPECT_EQ(ID_APP_ABOUT, bar[1].submenu[0].id);
    EXPECT_EQ(L"Quenzalo 정보(&A)...", bar[1].submenu[0].text);

    // Only from here does the about box open.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"도움말(H)", L"Quenzalo 정보(A)..."}));
    HWND about = program->WaitForWindow(L"#32770", L"Quenzalo 정보");
    ASSERT_TRUE(about) << Narrow(program->Describe());
    ASSERT_TRUE(Activate(about));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(program->WaitForWindowGone(about));
}

// While a document window is open, menu 129 offers none of these commands: only the accelerator
// table reaches them. Each opens its dialog; Escape cancels it.
TEST_F(QuenzaloTest, NewOpenSaveAndPrintWorkThroughTheAcceleratorsAlone)
{
    Start();
    HWND second = NewDocumentWindow();
    ASSERT_TRUE(second) << Narrow(program->Describe());
    EXPECT_EQ(L"Quenza2", WindowText(ActiveDocumentWindow()));

    const struct {
        WORD key;
        const char* what;
    } dialogs[] = {{'O', "open"}, {'S', "save as"}, {'P', "print"}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(Activate(frame));
        PressKey(d.key, kCtrl);
        HWND dialog = program->WaitForWindow(L"#32770");
        ASSERT_TRUE(dialog) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(dialog));
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(program->WaitForWindowGone(dialog)) << Narrow(program->Describe());
        // A print job the framework reports as cancelled may show one more box: close it too.
        if (HWND box = program->WaitForMessageBox(300)) {
            Activate(box);
            PressKey(VK_ESCAPE);
            program->WaitForWindowGone(box);
        }
    }
    EXPECT_EQ(2u, DocumentWindows().size()) << Narrow(program->Describe());
    EXPECT_TRUE(program->Running());
}

// ---- the trail ----

TEST_F(QuenzaloTest, EachMoveWithTheButtonDownLeavesOneCopyAtTheCursor)
{
    Start();
    HWND view = FirstView();
    ASSERT_TRUE(view);
    SIZE size = ClientSize(view);
    ASSERT_GT(size.cx, 400);
    ASSERT_GT(size.cy, 250);

    // Moves with the button up draw nothing.
    for (POINT p : {POINT{20, 20}, POINT{150, 60}, POINT{200, 150}})
        MoveTo(view, p);
    EXPECT_TRUE(AllWhite(CaptureClient(view)));

    // A press alone draws nothing.
    const POINT pressed = {300, 150};
    PressAt(view, pressed);
    Capture client = CaptureClient(view);
    EXPECT_TRUE(AllWhite(client)) << Saved(client, "press");

    // Each move: one copy, its top-left corner at the cursor. (Wine's second move at the press
    // point, see the input helpers, may add a copy there.)
    std::vector<RECT> drawn = {StampAt(pressed)};
    const POINT first = {40, 40};
    MoveTo(view, first);
    drawn.push_back(StampAt(first));
    client = CaptureClient(view);
    EXPECT_EQ(0, Mismatches(client, kGreenFish, StampAt(first))) << Saved(client, "first");
    EXPECT_TRUE(WhiteOutside(client, drawn)) << Saved(client, "first");

    // The next one overlaps it: its white ground covers what it lies on.
    const POINT second = {first.x + 35, first.y + 35};
    MoveTo(view, second);
    drawn.push_back(StampAt(second));
    client = CaptureClient(view);
    EXPECT_EQ(0, Mismatches(client, kGreenFish, StampAt(second))) << Saved(client, "second");
    EXPECT_TRUE(WhiteOutside(client, drawn)) << Saved(client, "second");

    // At the edge the copy is clipped.
    const POINT edge = {size.cx - 30, size.cy - 20};
    MoveTo(view, edge);
    drawn.push_back(StampAt(edge));
    client = CaptureClient(view);
    EXPECT_EQ(0, Mismatches(client, kGreenFish, StampAt(edge))) << Saved(client, "edge");
    EXPECT_TRUE(WhiteOutside(client, drawn)) << Saved(client, "edge");
    MovePointerAway();
    ReleaseOver(view);
}

// The key state at the press picks the picture; keys pressed or released during the drag change
// nothing (the handlers read them only at the press).
TEST_F(QuenzaloTest, ThePressChoosesThePictureByShiftAndCtrl)
{
    Start();
    HWND view = FirstView();
    ASSERT_TRUE(view);
    POINT background = BackgroundPoint();
    const struct {
        Modifiers atPress;
        int picture;
    } cases[] = {{kNone, kGreenFish}, {kShift, kOctopus}, {kCtrl, kStripedFish}, {kShift | kCtrl, kStripedFish},
                 {kNone, kGreenFish}};
    int x = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.picture));
        PressAt(view, {x, 10}, c.atPress);
        ReleaseModifiers(c.atPress);
        const POINT released = {x, 20};
        MoveTo(view, released);
        // Whatever was not held at the press, now held.
        Modifiers other = Modifiers((kShift | kCtrl) & ~c.atPress);
        HoldModifiers(other);
        const POINT held = {x, 110};
        MoveTo(view, held);
        ReleaseModifiers(other);
        Capture client = CaptureClient(view);
        EXPECT_EQ(c.picture, PictureIn(client, StampAt(released))) << Saved(client, Name(c.picture));
        EXPECT_EQ(c.picture, PictureIn(client, StampAt(held))) << Saved(client, Name(c.picture));
        // Released beside the view, so that the release draws nothing over the next case.
        MovePointer(background);
        ReleaseOver(view);
        x += 100;
    }
}

// Nothing captures the mouse: moves and a release outside the view do not reach it, and a drag
// that began elsewhere stamps once it comes over the view, with the picture of the last press in
// a view (130 before any).
TEST_F(QuenzaloTest, TheViewDoesNotCaptureTheMouse)
{
    Start();
    HWND view = FirstView();
    ASSERT_TRUE(view);
    HWND documentWindow = GetParent(view);
    POINT background = BackgroundPoint();
    ASSERT_EQ(mdiClient, WindowFromPoint(background)) << "the document window covers the test's spot";
    SIZE size = ClientSize(view);

    // A drag from the background into the view, before any press in a view: picture 130, though
    // Ctrl is held at the press that never reaches a view.
    MovePointer(background);
    SettleModifiers(kCtrl);
    ButtonDown();
    Settle(mdiClient);
    ReleaseModifiers(kCtrl);
    const POINT entered = {30, 30};
    MoveTo(view, entered);
    Capture client = CaptureClient(view);
    EXPECT_EQ(kGreenFish, PictureIn(client, StampAt(entered))) << Saved(client, "entered");
    // The release reaches the view and draws there, though the press did not.
    const POINT releasedAt = {150, 30};
    MoveTo(view, releasedAt);
    ReleaseOver(view);
    client = CaptureClient(view);
    RECT third = {releasedAt.x, releasedAt.y, releasedAt.x + size.cx / 3, releasedAt.y + size.cy / 3};
    EXPECT_EQ(0, Mismatches(client, kGreenFish, third)) << Saved(client, "release");

    // A press in the view with Ctrl, then moves over the background and over the document
    // window's caption, and the release there: nothing reaches the view. A release that did would
    // draw from the cursor, which is above the view, down into it.
    ASSERT_TRUE(Wipe(view));
    const POINT pressed = {200, 150};
    PressAt(view, pressed, kCtrl);
    ReleaseModifiers(kCtrl);
    MovePointer(background);
    MovePointer({background.x - 10, background.y - 10});
    POINT caption = ClientToScreenPoint(view, {100, -10});
    ASSERT_EQ(documentWindow, WindowFromPoint(caption));
    MovePointer(caption);
    ReleaseOver(documentWindow);
    Settle(view);
    client = CaptureClient(view);
    // Wine's second move at the press point (see the input helpers) may have left a copy there.
    EXPECT_TRUE(WhiteOutside(client, {StampAt(pressed)})) << Saved(client, "outside");

    // That press chose 132 for every later drag, wherever it starts.
    ASSERT_TRUE(Wipe(view));
    MovePointer(background);
    SettleModifiers(kNone);
    ButtonDown();
    Settle(mdiClient);
    const POINT back = {300, 100};
    MoveTo(view, back);
    client = CaptureClient(view);
    EXPECT_EQ(kStripedFish, PictureIn(client, StampAt(back))) << Saved(client, "back");
    MovePointer(background);
    ReleaseOver(mdiClient);
}

// ---- the release and the focus count ----

// The first document window's view takes the focus once while the program starts, so the count
// is 1 at the first release. Each focus gain of any view adds one; at a multiple of 3 the release
// covers the whole client area, else it draws a third of the client size at the cursor.
TEST_F(QuenzaloTest, TheReleaseDrawsByTheFocusCountOfEveryView)
{
    Start();
    HWND a = FirstView();
    ASSERT_TRUE(a);
    std::unique_ptr<Program> other;

    enum Expect { kThird, kWhole };
    auto clickAndCheck = [&](HWND view, POINT at, Modifiers modifiers, int picture, Expect expect, const char* step) {
        SCOPED_TRACE(step);
        ClickAt(view, at, modifiers);
        SIZE size = ClientSize(view);
        RECT where = expect == kWhole ? RECT{0, 0, size.cx, size.cy}
                                      : RECT{at.x, at.y, at.x + size.cx / 3, at.y + size.cy / 3};
        Capture client = CaptureClient(view);
        EXPECT_EQ(0, Mismatches(client, picture, where)) << Saved(client, step);
        if (expect == kThird) {
            EXPECT_TRUE(WhiteOutside(client, {where})) << Saved(client, step);
        }
        EXPECT_TRUE(Wipe(view));
    };

    clickAndCheck(a, {40, 50}, kNone, kGreenFish, kThird, "count 1, the start");
    HWND b = NewDocumentWindow();                                       // 2: the new window's view
    ASSERT_TRUE(b) << Narrow(program->Describe());
    Tile();
    clickAndCheck(b, {60, 40}, kShift, kOctopus, kThird, "count 2, a new window");
    clickAndCheck(a, {70, 30}, kCtrl, kStripedFish, kWhole, "count 3, a click into an inactive window");
    clickAndCheck(a, {20, 20}, kNone, kGreenFish, kWhole, "count 3, a click into the active window");
    PressKey(VK_F6, kCtrl);                                             // 4: the next window
    ASSERT_TRUE(WaitUntil([&] { return ViewOf(ActiveDocumentWindow()) == b; }));
    clickAndCheck(b, {30, 60}, kNone, kGreenFish, kThird, "count 4, activating another window");

    // 5: back from another program (a second Quenzalo, with a count of its own).
    other = Program::Start(L"Quenzalo", StartOptions{{}, 30000, false});
    ASSERT_TRUE(other);
    HWND otherFrame = other->WaitForMainWindow();
    ASSERT_TRUE(otherFrame);
    // Beside this one, so that no click of the test lands on it.
    RECT ours;
    GetWindowRect(frame, &ours);
    ASSERT_TRUE(SetWindowPos(otherFrame, nullptr, ours.right, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    ASSERT_TRUE(Activate(otherFrame));
    ASSERT_TRUE(Activate(frame));
    Settle(b);
    clickAndCheck(b, {50, 50}, kShift, kOctopus, kThird, "count 5, back from another program");
    PressKey(VK_F6, kCtrl);                                             // 6
    ASSERT_TRUE(WaitUntil([&] { return ViewOf(ActiveDocumentWindow()) == a; }));
    clickAndCheck(a, {10, 10}, kNone, kGreenFish, kWhole, "count 6, activating another window");
}

// The copy at the release is a third of the client width and height: a client area under 3
// pixels high gives nothing, at 3 pixels a line. (A document window is at least 112 pixels wide,
// so only the height gets that small.)
TEST_F(QuenzaloTest, AClientAreaUnderThreePixelsHighGivesTheReleaseNoCopy)
{
    Start();
    HWND view = FirstView();
    ASSERT_TRUE(view);
    HWND documentWindow = GetParent(view);
    RECT window;
    GetWindowRect(documentWindow, &window);
    int frameHeight = (window.bottom - window.top) - ClientSize(view).cy;

    const struct {
        int height;
        bool drawn;
    } cases[] = {{2, false}, {1, false}, {3, true}};
    int x = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "client height " << c.height);
        // Sized as a user sizes it with its border.
        BOOL sized = SetWindowPos(documentWindow, nullptr, 0, 0, window.right - window.left, frameHeight + c.height,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(sized) << GetLastError();
        ASSERT_TRUE(WaitUntil([&] { return ClientSize(view).cy == c.height; })) << ClientSize(view).cy;
        ASSERT_TRUE(Wipe(view));
        // Each click elsewhere: two at one spot would make a double click.
        ClickAt(view, {x, 0});
        x += 50;
        Capture client = CaptureClient(view);
        EXPECT_EQ(c.drawn, !AllWhite(client)) << Saved(client, "release");
    }
}

// ---- several windows ----

// One picture choice and one set of pictures for the whole process: a press in one view sets the
// picture for the drags in all of them, and new windows load nothing.
TEST_F(QuenzaloTest, DocumentWindowsShareOnePictureChoiceAndOneSetOfPictures)
{
    Start();
    HWND a = FirstView();
    ASSERT_TRUE(a);
    std::optional<long> live = AskDebugQuery(a, afxQueryLiveGdiObjects);
    HWND b = NewDocumentWindow();
    ASSERT_TRUE(b);
    HWND c = NewDocumentWindow();
    ASSERT_TRUE(c);
    if (live) {
        EXPECT_GE(*live, 3) << "the three pictures, loaded before any input";
        EXPECT_EQ(*live, AskDebugQuery(c, afxQueryLiveGdiObjects)) << "GDI objects of ours after two more windows";
    }
    // Side by side, so that a drag crosses from one view into the others.
    Tile();
    for (HWND view : {a, b, c}) {
        ASSERT_GE(ClientSize(view).cy, kStampSize + 10);
        ASSERT_TRUE(Wipe(view));
    }

    const struct {
        HWND pressIn;
        Modifiers modifiers;
        int picture;
        std::vector<HWND> dragThrough;
    } drags[] = {{a, kCtrl, kStripedFish, {b, c}}, {c, kShift, kOctopus, {a, b}}, {b, kNone, kGreenFish, {c, a}}};
    int x = 10;
    for (const auto& d : drags) {
        SCOPED_TRACE(Name(d.picture));
        PressAt(d.pressIn, {x, 5}, d.modifiers);
        ReleaseModifiers(d.modifiers);
        for (HWND view : d.dragThrough) {
            const POINT at = {x + 20, 5};
            MoveTo(view, at);
            Capture client = CaptureClient(view);
            EXPECT_EQ(d.picture, PictureIn(client, StampAt(at))) << Saved(client, Name(d.picture));
        }
        MovePointerAway();
        ReleaseOver(d.pressIn);
        x += 100;
    }
}

// ---- the end ----

// The double click's first click runs the press and the release (which draws); its second press
// arrives as a double click and ends the process at once with status 0: no question, and the
// recent-file list of the run is not written back. Closing the main frame, for comparison, writes
// it.
TEST_F(QuenzaloTest, ADoubleClickEndsTheProgramAtOnceWithoutWritingTheRecentFiles)
{
    std::wstring file = RunDir() + L"\\그림 없는 문서.qz";
    FILE* f = _wfopen(file.c_str(), L"wb");
    ASSERT_TRUE(f);
    fclose(f);

    // Closed through the main frame: the list holds the opened file afterwards.
    DeleteRegistryTree(HKEY_CURRENT_USER, kRegistryKey);
    Start({file});
    ASSERT_TRUE(Activate(frame));
    PressKey(VK_F4, kAlt);
    std::optional<DWORD> status = program->WaitForExit();
    ASSERT_TRUE(status) << Narrow(program->Describe());
    EXPECT_EQ(0u, *status);
    EXPECT_TRUE(RegistryString(HKEY_CURRENT_USER, kRecentFiles, L"File1")) << "the closed run wrote its list";

    // Ended by the double click: nothing is written.
    DeleteRegistryTree(HKEY_CURRENT_USER, kRegistryKey);
    Start({file});
    HWND view = FirstView();
    ASSERT_TRUE(view);
    SIZE size = ClientSize(view);
    const POINT at = {60, 40};
    const RECT third = {at.x, at.y, at.x + size.cx / 3, at.y + size.cy / 3};
    MovePointer(ClientToScreenPoint(view, at));
    // The second press must follow the first click within the double-click time; a machine too
    // slow to look at the first click's drawing in that time gets another try.
    bool second = false;
    for (int attempt = 0; attempt < 3 && !second; ++attempt) {
        ButtonDown();
        ButtonUp();
        DWORD clicked = GetTickCount();
        ASSERT_TRUE(WaitForInputHandled(view));
        Capture client = CaptureClient(view);
        ASSERT_EQ(0, Mismatches(client, kGreenFish, third)) << "the first click's release" << Saved(client, "first-click");
        if (GetTickCount() - clicked < GetDoubleClickTime() / 2) {
            ButtonDown();
            second = true;
        } else {
            Pause(GetDoubleClickTime() * 2);
        }
    }
    ASSERT_TRUE(second) << "no second press within the double-click time";
    status = program->WaitForExit();
    ButtonUp();
    ASSERT_TRUE(status) << Narrow(program->Describe());
    EXPECT_EQ(0u, *status);
    EXPECT_FALSE(RegistryString(HKEY_CURRENT_USER, kRecentFiles, L"File1")) << "the list was written back";
}

// The application object is made before the picture array, and the array's elements, from the
// last to the first, are destroyed before the application object, however the program ends. The
// framework traces both in debug builds (AFX_TRACE_FILE).
class QuenzaloStaticOrder : public QuenzaloTest, public testing::WithParamInterface<const char*> {
protected:
    struct Life {
        std::vector<std::string> lines;   // the application's and the bitmaps' trace lines, in order
    };

    static std::vector<std::string> TraceLines(const std::wstring& path)
    {
        std::vector<std::string> lines;
        FILE* in = _wfopen(path.c_str(), L"rb");
        if (!in)
            return lines;
        char line[512];
        while (fgets(line, sizeof line, in)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            if (text.rfind("CWinApp at ", 0) == 0 || text.rfind("CBitmap at ", 0) == 0)
                lines.push_back(text);
        }
        fclose(in);
        return lines;
    }
};

TEST_P(QuenzaloStaticOrder, TheApplicationObjectOutlivesThePictureArray)
{
    const std::string ending = GetParam();
    std::wstring trace = RunDir() + L"\\trace-" + std::wstring(ending.begin(), ending.end()) + L".txt";
    DeleteFileW(trace.c_str());
    SetEnvironmentVariableW(L"AFX_TRACE_FILE", trace.c_str());
    Start();
    SetEnvironmentVariableW(L"AFX_TRACE_FILE", nullptr);
    HWND view = FirstView();
    ASSERT_TRUE(view);
    if (ending == "close") {
        ASSERT_TRUE(Activate(frame));
        PressKey(VK_F4, kAlt);
    } else {
        DoubleClick(ClientToScreenPoint(view, {50, 50}));
    }
    std::optional<DWORD> status = program->WaitForExit();
    ASSERT_TRUE(status) << Narrow(program->Describe());
    EXPECT_EQ(0u, *status);

    std::vector<std::string> lines = TraceLines(trace);
    if (lines.empty())
        GTEST_SKIP() << "no trace: not a debug build";
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    ASSERT_EQ(8u, lines.size()) << all;

    void* app = nullptr;
    void* element[3] = {};
    void* bitmap[3] = {};
    char tail[64];
    ASSERT_EQ(1, sscanf(lines[0].c_str(), "CWinApp at %p constructed%63s", &app, tail)) << all;
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(1, sscanf(lines[1 + i].c_str(), "CBitmap at %p constructed%63s", &element[i], tail)) << all;
    // Destroyed from the last element to the first, each with the bitmap it loaded.
    for (int i = 0; i < 3; ++i) {
        void* destroyed = nullptr;
        ASSERT_EQ(2, sscanf(lines[4 + i].c_str(), "CBitmap at %p destroyed (bitmap %p)", &destroyed, &bitmap[i])) << all;
        EXPECT_EQ(element[2 - i], destroyed) << all;
        EXPECT_NE(nullptr, bitmap[i]) << all;
    }
    void* appDestroyed = nullptr;
    ASSERT_EQ(1, sscanf(lines[7].c_str(), "CWinApp at %p destroyed%63s", &appDestroyed, tail)) << all;
    EXPECT_EQ(app, appDestroyed);
    // One array: its elements lie next to each other.
    ptrdiff_t stride = static_cast<char*>(element[1]) - static_cast<char*>(element[0]);
    EXPECT_GT(stride, 0) << all;
    EXPECT_EQ(stride, static_cast<char*>(element[2]) - static_cast<char*>(element[1])) << all;
}

INSTANTIATE_TEST_SUITE_P(Endings, QuenzaloStaticOrder, testing::Values("close", "doubleclick"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// ---- repaint and soak ----

TEST_F(QuenzaloTest, ARepaintErasesThePicturesWhereItRepaints)
{
    Start();
    HWND view = FirstView();
    ASSERT_TRUE(view);
    SIZE size = ClientSize(view);
    PressAt(view, {10, 10});
    for (int x = 20; x + kStampSize < size.cx; x += 60)
        MoveTo(view, {x, 60});
    MovePointerAway();
    ReleaseOver(view);
    Capture before = CaptureClient(view);
    ASSERT_FALSE(AllWhite(before));

    RECT left = {0, 0, size.cx / 2, size.cy};
    InvalidateRect(view, &left, TRUE);
    ASSERT_TRUE(WaitUntil([&] { return !GetUpdateRect(view, nullptr, FALSE); }));
    // What the screen shows can lag behind the paint: look until the repaint is seen.
    Capture after;
    int repainted = 0, kept = 0;
    WaitUntil([&] {
        after = CaptureClient(view);
        repainted = kept = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x) {
                if (x < left.right)
                    repainted += after.At(x, y) != kWhite;
                else
                    kept += after.At(x, y) != before.At(x, y);
            }
        return repainted == 0;
    }, kDefaultTimeoutMs, 100);
    EXPECT_EQ(0, repainted) << "pixels left in the repainted half" << Saved(after, "after");
    EXPECT_EQ(0, kept) << "pixels changed in the other half" << Saved(after, "after");
}

// Thousands of moves with the button down: every one borrows the window's device context and makes
// a memory one; none may stay behind, nor any drawing object.
TEST_F(QuenzaloTest, ALongDragLeavesNoGdiObjectOrDeviceContextBehind)
{
    Start();
    HWND view = FirstView();
    ASSERT_TRUE(view);
    std::optional<long> live = AskDebugQuery(view, afxQueryLiveGdiObjects);
    if (!live)
        GTEST_SKIP() << "the program does not answer the debug query (not a debug build)";
    long borrowed = *AskDebugQuery(view, afxQueryBorrowedDCs);
    long process = *AskDebugQuery(view, afxQueryProcessGdiObjects);
    SIZE size = ClientSize(view);

    // The button is held for real (the handler asks for its physical state); the moves are sent
    // straight to the view, each handled before the next.
    PressAt(view, {5, 5});
    const int kMoves = 3000;
    for (int i = 0; i < kMoves; ++i) {
        int x = (i * 7) % (size.cx - kStampSize), y = (i * 13) % (size.cy - kStampSize);
        DWORD_PTR result = 0;
        ASSERT_TRUE(SendMessageTimeoutW(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 5000, &result))
            << "move " << i;
    }
    const POINT last = {((kMoves - 1) * 7) % (size.cx - kStampSize), ((kMoves - 1) * 13) % (size.cy - kStampSize)};
    Capture client = CaptureClient(view);
    EXPECT_EQ(kGreenFish, PictureIn(client, StampAt(last))) << "the last move's copy" << Saved(client, "soak");
    MovePointerAway();
    ReleaseOver(view);

    EXPECT_EQ(*live, AskDebugQuery(view, afxQueryLiveGdiObjects)) << "live GDI objects of the framework's";
    EXPECT_EQ(borrowed, *AskDebugQuery(view, afxQueryBorrowedDCs)) << "device contexts not given back";
    long processAfter = *AskDebugQuery(view, afxQueryProcessGdiObjects);
    EXPECT_LE(processAfter, process + 8) << "GDI objects of the process: " << process << " then " << processAfter;
    EXPECT_TRUE(program->Running());
}

}  // namespace
