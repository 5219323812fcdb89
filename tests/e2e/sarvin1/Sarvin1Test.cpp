// Sarvin1 driven as a user drives it: the status bar and the menu, the file, font and colour
// commands with what they show and draw, the repaint that erases the drawing, the standard keys
// of the single-document shell and the end command.
//
// The dialogs open over the frame. A test that looks at the drawing first moves each dialog
// beside the frame (as a user drags it away): when a dialog closes over the frame, the
// repaint of what it covered would erase part of the drawing, as it does for the user.
#include <gtest/gtest.h>

#include "PrintQueue.h"
#include "Sarvin1Session.h"

#include <algorithm>
#include <functional>

using namespace e2e;
using namespace sarvin1;

namespace {

const std::wstring kIdleText = L"준비";
const std::wstring kUntitledTitle = L"제목 없음 - Sarvin1";
const std::wstring kSelectedFileCaption = L"선택된 파일";

std::unique_ptr<Session> StartSarvin1()
{
    std::unique_ptr<Session> session = Session::Start();
    if (session) {
        EXPECT_EQ(kUntitledTitle, WindowText(session->Frame()));
    }
    return session;
}

// ---- status bar and menu ----

TEST(Sarvin1StatusBar, ShowsTheIdleTextAndTheLockIndicators)
{
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    HWND bar = s->StatusBar();
    ASSERT_EQ(4, StatusPartCount(bar));
    EXPECT_EQ(kIdleText, StatusText(bar, 0));
    // Each lock indicator shows its text while its lock is on.
    const struct { int pane; BYTE key; const wchar_t* text; } indicators[] = {
        {1, VK_CAPITAL, L"CAP"}, {2, VK_NUMLOCK, L"NUM"}, {3, VK_SCROLL, L"SCRL"}};
    for (const auto& indicator : indicators) {
        bool on = (GetKeyState(indicator.key) & 1) != 0;
        EXPECT_TRUE(WaitUntil([&] { return StatusText(bar, indicator.pane) == (on ? indicator.text : L""); }))
            << Narrow(indicator.text) << " while the lock is " << (on ? "on" : "off");
    }

    // Caps Lock on and off again.
    bool capsOn = (GetKeyState(VK_CAPITAL) & 1) != 0;
    for (int press = 0; press < 2; ++press) {
        PressKey(VK_CAPITAL);
        capsOn = !capsOn;
        EXPECT_TRUE(WaitUntil([&] { return StatusText(bar, 1) == (capsOn ? L"CAP" : L""); }))
            << "after Caps Lock press " << press + 1 << ": \"" << Narrow(StatusText(bar, 1)) << "\"";
    }
    EXPECT_EQ(kIdleText, StatusText(bar, 0));
}

TEST(Sarvin1Menu, HasTheDialogsPopupAndTheEndCommandOnTheBar)
{
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    std::vector<MenuItem> bar = s->Program().MenuBar(s->Frame());
    ASSERT_EQ(2u, bar.size());

    EXPECT_EQ(kDialogsMenu, bar[0].text);
    ASSERT_TRUE(bar[0].hasSubmenu);
    const std::vector<MenuItem>& items = bar[0].submenu;
    ASSERT_EQ(4u, items.size());
    const struct { UINT id; const wchar_t* text; } expected[] = {
        {ID_FILE_SELECT, L"파일선택"}, {ID_FONT_DIALOG, L"글꼴"}, {ID_COLOR_DIALOG, L"색상표"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i].id, items[i].id) << i;
        EXPECT_EQ(expected[i].text, items[i].text) << i;
        EXPECT_TRUE(items[i].enabled) << i;
    }
    EXPECT_TRUE(items[3].separator);

    EXPECT_EQ(kRunEndItem, bar[1].text);
    EXPECT_FALSE(bar[1].hasSubmenu);
    EXPECT_EQ(ID_RUN_END, bar[1].id);
    EXPECT_TRUE(bar[1].enabled);
}

TEST(Sarvin1Menu, ItemsShowNoPrompt)
{
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    HWND bar = s->StatusBar();
    ASSERT_EQ(kIdleText, StatusText(bar, 0));

    std::vector<MenuItem> menu = s->Program().MenuBar(s->Frame());
    const MenuItem* popupItem = FindMenuItem(menu, {kDialogsMenu});
    ASSERT_TRUE(popupItem);
    Click({(popupItem->rect.left + popupItem->rect.right) / 2, (popupItem->rect.top + popupItem->rect.bottom) / 2});
    HWND popup = s->Program().WaitForPopupMenu();
    ASSERT_TRUE(popup);
    std::vector<MenuItem> items = s->Program().PopupMenuItems(popup);
    for (const std::wstring& text : {kFileItem, kFontItem, kColorItem}) {
        const MenuItem* item = FindMenuItem(items, {text});
        ASSERT_TRUE(item) << Narrow(text);
        MovePointer({(item->rect.left + item->rect.right) / 2, (item->rect.top + item->rect.bottom) / 2});
        // The frame takes the highlighted item's prompt at once, while the menu handles the move.
        ASSERT_TRUE(WaitForInputHandled(popup));
        EXPECT_EQ(L"", StatusText(bar, 0)) << "while " << Narrow(text) << " is highlighted";
    }
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(s->Program().WaitForWindowGone(popup));
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar, 0) == kIdleText; }));
}

// ---- the file command ----

// A folder of the run with one file of each kind the filter tells apart.
std::wstring FileFixture()
{
    std::wstring folder = RunDir() + L"\\files";
    CreateDirectoryW(RunDir().c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wchar_t* name : {L"a.txt", L"b.cpp", L"c.dsw", L"d.dat"}) {
        HANDLE file = CreateFileW((folder + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        CloseHandle(file);
    }
    return folder;
}

// The names the open dialog lists. Each folder it shows gets a list window of its own.
std::vector<std::wstring> ShownFiles(HWND dialog)
{
    std::vector<HWND> lists = Descendants(dialog, L"SysListView32");
    return lists.size() == 1 ? ListViewItems(lists[0]) : std::vector<std::wstring>();
}

bool Lists(const std::vector<std::wstring>& items, const std::wstring& name)
{
    return std::find(items.begin(), items.end(), name) != items.end();
}

std::string Joined(const std::vector<std::wstring>& items)
{
    std::string all;
    for (const std::wstring& item : items)
        all += (all.empty() ? "" : ", ") + Narrow(item);
    return all;
}

TEST(Sarvin1File, TheDialogOffersTheProgramsTwoFileTypes)
{
    std::wstring folder = FileFixture();
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->Choose({kDialogsMenu, kFileItem}));
    HWND dialog = s->WaitForDialog();
    ASSERT_TRUE(dialog) << Narrow(s->Program().Describe());
    HWND types = Child(dialog, kFileTypes);
    ASSERT_TRUE(types);
    EXPECT_EQ((std::vector<std::wstring>{L"Text File", L"기타 File(dsw, cpp)"}), ComboItems(types));
    EXPECT_EQ(0, ComboSelection(types));

    // Into the fixture folder: the first type's pattern " *.txt" shows the text file alone.
    ASSERT_TRUE(Activate(dialog));
    TypeText(folder + L"\\");
    PressKey(VK_RETURN);
    std::vector<std::wstring> shown;
    EXPECT_TRUE(WaitUntil([&] { shown = ShownFiles(dialog); return Lists(shown, L"a.txt"); })) << Joined(shown);
    EXPECT_FALSE(Lists(shown, L"b.cpp") || Lists(shown, L"c.dsw") || Lists(shown, L"d.dat")) << Joined(shown);

    // The second type, "*.dsw;*.cpp", picked with the keyboard.
    PressKey('T', kAlt);
    PressKey(VK_DOWN);
    EXPECT_TRUE(WaitUntil([&] { return ComboSelection(types) == 1; }));
    EXPECT_TRUE(WaitUntil([&] {
        shown = ShownFiles(dialog);
        return Lists(shown, L"b.cpp") && Lists(shown, L"c.dsw") && !Lists(shown, L"a.txt");
    })) << Joined(shown);
    EXPECT_FALSE(Lists(shown, L"d.dat")) << Joined(shown);

    PressKey(VK_ESCAPE);
    EXPECT_TRUE(s->Program().WaitForWindowGone(dialog));
}

// No #32770 window of the program is open.
bool NoDialog(Session& s)
{
    for (HWND window : s.Program().Windows())
        if (ClassName(window) == L"#32770")
            return false;
    return true;
}

TEST(Sarvin1File, AConfirmedNameIsShownWithItsFullPathAndCancelShowsNothing)
{
    std::wstring folder = FileFixture();
    const Capture information = ReferenceMessageBoxIcon(MB_ICONINFORMATION);
    ASSERT_FALSE(information.Empty());
    ASSERT_FALSE(SamePixels(information, ReferenceMessageBoxIcon(MB_ICONWARNING)));
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    // The dialog asks for no existing file: a typed name of one that is not there is shown too.
    for (const wchar_t* name : {L"a.txt", L"없는 파일.txt"}) {
        SCOPED_TRACE(Narrow(name));
        ASSERT_TRUE(s->Choose({kDialogsMenu, kFileItem}));
        HWND dialog = s->WaitForDialog();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(Activate(dialog));
        std::wstring path = folder + L"\\" + name;
        TypeText(path);
        PressKey(VK_RETURN);

        HWND box = s->WaitForDialog(dialog);
        ASSERT_TRUE(box) << Narrow(s->Program().Describe());
        MessageBoxInfo info = ReadMessageBox(box);
        EXPECT_EQ(kSelectedFileCaption, info.caption);
        EXPECT_EQ(path, info.text);
        ASSERT_EQ(1u, info.buttons.size());
        EXPECT_EQ(IDOK, info.buttons[0].id);
        EXPECT_EQ(s->Frame(), GetWindow(box, GW_OWNER));
        // Once the box has painted its icon, it is the information icon.
        EXPECT_TRUE(WaitUntil([&] { return SamePixels(MessageBoxIcon(box), information); })) << "not the information icon";
        EXPECT_FALSE(IsWindow(dialog) && IsWindowVisible(dialog)) << "the file dialog has closed before the box";

        ASSERT_TRUE(Activate(box));
        PressKey(VK_RETURN);
        EXPECT_TRUE(s->Program().WaitForWindowGone(box));
        ASSERT_TRUE(s->Settle());
        EXPECT_TRUE(NoDialog(*s));
        // Nothing is opened: the document keeps its title.
        EXPECT_EQ(kUntitledTitle, WindowText(s->Frame()));
    }

    ASSERT_TRUE(s->Choose({kDialogsMenu, kFileItem}));
    HWND dialog = s->WaitForDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(Activate(dialog));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(s->Program().WaitForWindowGone(dialog));
    // The handler has returned once the frame has handled what came after the dialog.
    ASSERT_TRUE(s->Settle());
    EXPECT_TRUE(NoDialog(*s)) << Narrow(s->Program().Describe());
    EXPECT_EQ(kUntitledTitle, WindowText(s->Frame()));
}

// ---- drawing: what the font and colour commands leave on the frame ----
//
// The screen shows a window's drawing a little after the program made it (Wine copies each
// window's surface to the screen in its own time), so every look at the drawing polls.

// Opens a dialog of the "대화상자" menu with the mouse and gives it the keyboard.
HWND OpenDialog(Session& s, const std::wstring& item)
{
    if (!s.Choose({kDialogsMenu, item}))
        return nullptr;
    HWND dialog = s.WaitForDialog();
    return dialog && Activate(dialog) ? dialog : nullptr;
}

// Ends the dialog with a key (Enter confirms, Escape cancels) and waits until the handler has
// returned.
bool EndDialog(Session& s, HWND dialog, WORD key)
{
    PressKey(key);
    return s.Program().WaitForWindowGone(dialog) && s.Settle();
}

struct FontChoice {
    std::wstring face, style, size;
    bool strikeOut = false, underline = false;
};

FontChoice ReadFontDialog(HWND dialog)
{
    return {WindowText(Child(dialog, kFontFace)), WindowText(Child(dialog, kFontStyle)),
            WindowText(Child(dialog, kFontSize)), IsChecked(Child(dialog, kStrikeOut)),
            IsChecked(Child(dialog, kUnderline))};
}

// Types a choice into the font dialog as a user does, through the labels' mnemonics; the text
// colour of the effects is moved colourSteps entries down its list.
void TypeFontChoice(const std::wstring& face, const std::wstring& size, bool toggleUnderline, int colourSteps)
{
    PressKey('F', kAlt);
    TypeText(face);
    PressKey('S', kAlt);
    TypeText(size);
    if (toggleUnderline)
        PressKey('U', kAlt);
    PressKey('C', kAlt);
    for (int i = 0; i < colourSteps; ++i)
        PressKey(VK_DOWN);
}

// Shows the colour dialog's own part and types red, green and blue into it.
bool TypeColourChoice(Session& s, HWND dialog, int red, int green, int blue)
{
    PressKey('D', kAlt);
    if (!WaitUntil([&] { return IsWindowVisible(Child(dialog, kRed)) != FALSE; }) || !s.MoveAside(dialog) ||
        !Activate(dialog))
        return false;
    const struct { WORD key; int value; } boxes[] = {{'R', red}, {'G', green}, {'B', blue}};
    for (const auto& box : boxes) {
        PressKey(box.key, kAlt);
        TypeText(std::to_wstring(box.value));
    }
    return true;
}

std::wstring DialogColour(HWND dialog)
{
    return ChildText(dialog, kRed) + L"," + ChildText(dialog, kGreen) + L"," + ChildText(dialog, kBlue);
}

// The inside of the view on the frame's client area: the view's sunken edge and the status bar
// are left out.
RECT ViewInside(Session& s)
{
    RECT bar;
    GetWindowRect(s.StatusBar(), &bar);
    POINT barTop = {bar.left, bar.top};
    ScreenToClient(s.Frame(), &barTop);
    RECT client;
    GetClientRect(s.Frame(), &client);
    return {4, 4, client.right - 4, barTop.y - 4};
}

// The part of a client-area capture inside the view.
Capture Inside(const Capture& client, const RECT& inside)
{
    std::vector<COLORREF> pixels;
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x)
            pixels.push_back(client.At(x, y));
    return Capture(inside.right - inside.left, inside.bottom - inside.top, std::move(pixels));
}

// The inside of the view as it is with the two lines drawn on `background` as this process
// draws them: 굴림 at 48 points, underlined, in the device context's defaults (black on opaque
// white), the first at (5, 100), the second at (5, 200). Wine renders the same font the same
// in every process, so the program's drawing matches it pixel for pixel when its texts, font
// and places are right, and the effects' colour has not been used.
Capture ExpectedLines(const RECT& inside, COLORREF background)
{
    const int width = inside.right, height = inside.bottom;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    LOGFONTW font = {};
    font.lfHeight = -MulDiv(48, GetDeviceCaps(dc, LOGPIXELSY), 72);
    font.lfWeight = FW_NORMAL;
    font.lfUnderline = TRUE;
    font.lfCharSet = HANGUL_CHARSET;
    wcscpy(font.lfFaceName, L"굴림");
    HFONT hFont = CreateFontIndirectW(&font);
    HGDIOBJ oldFont = SelectObject(dc, hFont);
    const std::wstring first = L"괴롭고 고달픈 VC++에로의 길...";
    const std::wstring second = L"마셔서 괴로음과 고달픔을 잊을수 있다면...";
    TextOutW(dc, 5, 100, first.c_str(), (int)first.size());
    TextOutW(dc, 5, 200, second.c_str(), (int)second.size());
    std::vector<COLORREF> pixels((size_t)width * height);
    const auto* bgra = static_cast<const BYTE*>(bits);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = RGB(bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]);
    SelectObject(dc, oldFont);
    DeleteObject(hFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return Inside(Capture(width, height, std::move(pixels)), inside);
}

bool AllOf(const Capture& part, COLORREF colour) { return part.Count(colour) == part.Width() * part.Height(); }

// Waits until a fresh look at the inside of the view satisfies `good`; gives the last look.
Capture WaitForInside(Session& s, const RECT& inside, const std::function<bool(const Capture&)>& good)
{
    Capture part;
    WaitUntil([&] { part = Inside(s.Client(), inside); return good(part); });
    return part;
}

Capture WaitForLines(Session& s, const RECT& inside, const Capture& expected)
{
    return WaitForInside(s, inside, [&](const Capture& part) { return SamePixels(expected, part); });
}

// Resizes the frame to a new width, as a user does, and waits for the repaint.
bool Resize(Session& s, int width)
{
    RECT rect;
    GetWindowRect(s.Frame(), &rect);
    SetWindowPos(s.Frame(), nullptr, 0, 0, width, rect.bottom - rect.top, SWP_NOMOVE | SWP_NOZORDER);
    return WaitUntil([&] { GetWindowRect(s.Frame(), &rect); return rect.right - rect.left == width; }) && s.Settle();
}

const COLORREF kWhite = RGB(255, 255, 255);

TEST(Sarvin1Font, DrawsBothLinesInTheChosenFontAndTheNextDialogStartsFromIt)
{
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    const RECT inside = ViewInside(*s);

    // The first dialog of the run starts from an all-zero font: no face the dialog knows (it
    // shows its first), regular, no effects.
    HWND dialog = OpenDialog(*s, kFontItem);
    ASSERT_TRUE(dialog) << Narrow(s->Program().Describe());
    ASSERT_TRUE(s->MoveAside(dialog));
    FontChoice first = ReadFontDialog(dialog);
    EXPECT_EQ(0, ComboSelection(Child(dialog, kFontFace))) << Narrow(first.face);
    EXPECT_EQ(0, ComboSelection(Child(dialog, kFontStyle))) << Narrow(first.style);
    EXPECT_FALSE(first.underline);
    EXPECT_FALSE(first.strikeOut);

    // 굴림 at 48 points, underlined, with red as the effects' colour (ten entries down). The lines
    // overlap nothing at this size.
    TypeFontChoice(L"굴림", L"48", true, 9);
    ASSERT_TRUE(EndDialog(*s, dialog, VK_RETURN));
    const Capture expected = ExpectedLines(inside, kWhite);
    Capture drawn = WaitForLines(*s, inside, expected);
    EXPECT_TRUE(SamePixels(expected, drawn)) << Difference(expected, drawn);

    // A repaint erases them.
    ASSERT_TRUE(Resize(*s, Session::kFrameWidth + 1));
    EXPECT_TRUE(AllOf(WaitForInside(*s, inside, [&](const Capture& c) { return AllOf(c, kWhite); }), kWhite));

    // The next dialog starts from the choice; cancelled, it draws nothing.
    dialog = OpenDialog(*s, kFontItem);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(s->MoveAside(dialog));
    FontChoice next = ReadFontDialog(dialog);
    EXPECT_EQ(L"굴림", next.face);
    EXPECT_EQ(L"48", next.size);
    EXPECT_TRUE(next.underline);
    EXPECT_FALSE(next.strikeOut);
    ASSERT_TRUE(EndDialog(*s, dialog, VK_ESCAPE));
    EXPECT_TRUE(AllOf(Inside(s->Client(), inside), kWhite));
}

TEST(Sarvin1Colour, FillsTheRectangleOverViewAndStatusBarAndStartsFromOneEveryTime)
{
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    const RECT inside = ViewInside(*s);
    const COLORREF chosen = RGB(200, 100, 50);

    HWND dialog = OpenDialog(*s, kColorItem);
    ASSERT_TRUE(dialog) << Narrow(s->Program().Describe());
    EXPECT_EQ(L"1,0,0", DialogColour(dialog)) << "red 1, green 0, blue 0";
    ASSERT_TRUE(TypeColourChoice(*s, dialog, 200, 100, 50));
    ASSERT_TRUE(EndDialog(*s, dialog, VK_RETURN));

    // The rectangle (0, 0, 1000, 1000) reaches past the client area: its outline, in the
    // default pen, shows along the top and left edges only; the rest is the chosen colour, the
    // status bar included.
    RECT client;
    GetClientRect(s->Frame(), &client);
    const int width = client.right, height = client.bottom, barMiddle = (inside.bottom + 4 + height) / 2;
    const struct { int x, y; COLORREF colour; const char* where; } samples[] = {
        {0, 0, RGB(0, 0, 0), "top-left corner"},
        {width / 2, 0, RGB(0, 0, 0), "top edge"},
        {0, height / 2, RGB(0, 0, 0), "left edge"},
        {1, 1, chosen, "inside the corner"},
        {width / 2, height / 3, chosen, "the view"},
        {width - 1, inside.bottom, chosen, "the view's bottom-right"},
        {width / 2, barMiddle, chosen, "the status bar's message pane"},
        {width - 20, barMiddle, chosen, "the status bar's last indicator"},
        {width - 1, height - 1, chosen, "the client area's bottom-right corner"},
    };
    auto filledAsExpected = [&](const Capture& c) {
        for (const auto& sample : samples)
            if (c.At(sample.x, sample.y) != sample.colour)
                return false;
        return AllOf(Inside(c, inside), chosen);
    };
    Capture filled;
    WaitUntil([&] { return filledAsExpected(filled = s->Client()); });
    for (const auto& sample : samples)
        EXPECT_EQ(sample.colour, filled.At(sample.x, sample.y)) << sample.where << " (" << sample.x << ", " << sample.y << ")";
    EXPECT_TRUE(AllOf(Inside(filled, inside), chosen));

    // The next dialog starts from 1 again, not from the colour chosen; cancelled, it draws
    // nothing.
    dialog = OpenDialog(*s, kColorItem);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(L"1,0,0", DialogColour(dialog));
    ASSERT_TRUE(s->MoveAside(dialog));
    filled = s->Client();
    ASSERT_TRUE(EndDialog(*s, dialog, VK_ESCAPE));
    Capture afterCancel = s->Client();
    EXPECT_TRUE(SamePixels(filled, afterCancel)) << Difference(filled, afterCancel);

    // A repaint erases it, over the view and the status bar.
    ASSERT_TRUE(Resize(*s, Session::kFrameWidth + 1));
    Capture repainted;
    WaitUntil([&] {
        repainted = s->Client();
        return repainted.Count(chosen) == 0 && AllOf(Inside(repainted, inside), kWhite);
    });
    EXPECT_EQ(0, repainted.Count(chosen));
    EXPECT_TRUE(AllOf(Inside(repainted, inside), kWhite));
}

TEST(Sarvin1Drawing, EachCommandDrawsOverWhatIsThere)
{
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    const RECT inside = ViewInside(*s);
    const COLORREF chosen = RGB(40, 160, 220);

    HWND dialog = OpenDialog(*s, kFontItem);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(s->MoveAside(dialog));
    TypeFontChoice(L"굴림", L"48", true, 0);
    ASSERT_TRUE(EndDialog(*s, dialog, VK_RETURN));
    const Capture onWhite = ExpectedLines(inside, kWhite);
    ASSERT_TRUE(SamePixels(onWhite, WaitForLines(*s, inside, onWhite)));

    // The rectangle hides the lines.
    dialog = OpenDialog(*s, kColorItem);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(TypeColourChoice(*s, dialog, 40, 160, 220));
    ASSERT_TRUE(EndDialog(*s, dialog, VK_RETURN));
    Capture covered = WaitForInside(*s, inside, [&](const Capture& c) { return AllOf(c, chosen); });
    EXPECT_TRUE(AllOf(covered, chosen)) << covered.Count(chosen) << " of the view's pixels in the colour";

    // The next lines go on top of the rectangle, which stays around them.
    dialog = OpenDialog(*s, kFontItem);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(s->MoveAside(dialog));
    ASSERT_TRUE(EndDialog(*s, dialog, VK_RETURN));
    const Capture onColour = ExpectedLines(inside, chosen);
    Capture drawn = WaitForLines(*s, inside, onColour);
    EXPECT_TRUE(SamePixels(onColour, drawn)) << Difference(onColour, drawn);
}

// ---- the shell's keys and the end command ----

TEST(Sarvin1Keys, NewAndOpenKeepTheOneFrame)
{
    std::wstring folder = FileFixture();
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    const HWND frame = s->Frame(), view = s->View();

    PressKey('N', kCtrl);
    ASSERT_TRUE(s->Settle());
    EXPECT_EQ(kUntitledTitle, WindowText(frame));
    EXPECT_EQ(std::vector<HWND>{frame}, s->Program().Windows());
    EXPECT_EQ(view, Child(frame, 0xE900));

    PressKey('O', kCtrl);
    HWND dialog = s->WaitForDialog();
    ASSERT_TRUE(dialog) << Narrow(s->Program().Describe());
    ASSERT_TRUE(Activate(dialog));
    TypeText(folder + L"\\a.txt");
    PressKey(VK_RETURN);
    EXPECT_TRUE(s->Program().WaitForWindowGone(dialog));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(frame) == L"a.txt - Sarvin1"; })) << Narrow(WindowText(frame));
    EXPECT_EQ(std::vector<HWND>{frame}, s->Program().Windows());
    EXPECT_EQ(view, Child(frame, 0xE900));
}

TEST(Sarvin1Keys, CtrlPPrintsTheViewsOneBlankPage)
{
    if (!printing::StartServer())
        GTEST_SKIP() << "no CUPS server (tests/tools/cups/start needs root and the cups packages)";
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    printing::PrintQueue queue;
    PressKey('P', kCtrl);
    HWND dialog = s->Program().WaitForWindow(L"#32770", L"인쇄");
    ASSERT_TRUE(dialog) << Narrow(s->Program().Describe());
    ClickCenter(GetDlgItem(dialog, IDOK));
    printing::PdfReport pdf = queue.WaitForPdf();
    ASSERT_TRUE(pdf.found) << pdf.error;
    EXPECT_EQ(1, pdf.pages);
    EXPECT_TRUE(pdf.blank) << pdf.file;
    EXPECT_EQ(kUntitledTitle, WindowText(s->Frame()));
    EXPECT_EQ(std::vector<HWND>{s->Frame()}, s->Program().Windows());
}

TEST(Sarvin1RunEnd, EndsTheProcessWithStatusZero)
{
    auto s = StartSarvin1();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->Choose({kRunEndItem}));
    std::optional<DWORD> status = s->Program().WaitForExit();
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_EQ(0u, *status);
}

}  // namespace
