// Tolvarin driven as a user drives it. The shell: the start-up with its first document window,
// the menus and which of their items work, the document windows and the menu bar that follows
// them, the recent-file list and when it is written, the command line's files, the about box,
// the status-bar prompts, saving and opening. The view: every mouse move over it beeps and
// writes the position at its top left corner without erasing; the right button ends the
// program with status 0.
#include <gtest/gtest.h>

#include "DebugQuery.h"
#include "Driver.h"

#include <commctrl.h>

#include <algorithm>

using namespace e2e;

namespace {

const int kPaneId = 0xE900;   // AFX_IDW_PANE_FIRST: the multi-document client, and each view
// Id of the first recent-file item in the File menu. With an empty list the program shows a
// disabled "최근 파일" item under this same id, so finding the id does not by itself mean that a file
// is listed.
const UINT ID_FILE_MRU_FILE1 = 0xE110;
// The fixture deletes this whole tree before and after each test. kRecentFiles lies below it, so
// the recent-file list goes with it.
const wchar_t kProfile[] = L"Software\\Local AppWizard-Generated Applications\\Tolvarin";
const wchar_t kRecentFiles[] = L"Software\\Local AppWizard-Generated Applications\\Tolvarin\\Recent File List";
// The background of an undrawn view. The pixel scans below count any other colour as ink.
const COLORREF kWhite = RGB(255, 255, 255);

// Looks among the frame's direct children and gives null when there is no client. DocumentWindows
// then returns an empty list, because GetWindow on null yields null.
HWND MdiClient(HWND frame)
{
    return FindWindowExW(frame, nullptr, L"MDIClient", nullptr);
}

// The document windows, newest (topmost) first.
std::vector<HWND> DocumentWindows(HWND frame)
{
    std::vector<HWND> windows;
    // GW_CHILD is the top of the z-order and GW_HWNDNEXT goes down from it, which is what makes
    // front() the topmost window for the callers. A hidden child is left out, so the counts in the
    // tests are of what a user would see.
    for (HWND w = GetWindow(MdiClient(frame), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (IsWindowVisible(w))
            windows.push_back(w);
    return windows;
}

// Null when the document window has no child with the view's id, or when the handle passed in is
// null.
HWND ViewOf(HWND documentWindow)
{
    return GetDlgItem(documentWindow, kPaneId);
}

// Sorted, because the z-order changes with each activation: a test can compare against a fixed
// list without knowing which window is on top.
std::vector<std::wstring> Titles(const std::vector<HWND>& windows)
{
    std::vector<std::wstring> titles;
    for (HWND w : windows)
        titles.push_back(WindowText(w));
    std::sort(titles.begin(), titles.end());
    return titles;
}

// Keeps the order of the bar and the ampersands of the mnemonics, so a comparison checks both.
std::vector<std::wstring> PopupTexts(const std::vector<MenuItem>& bar)
{
    std::vector<std::wstring> texts;
    for (const MenuItem& item : bar)
        texts.push_back(item.text);
    return texts;
}

// Where the text of the last move ends on the right, in the view's first rows; -1 when nothing
// is drawn there.
int InkRightEdge(HWND view)
{
    Capture client = CaptureClient(view);
    // Starts below the first column, so ink in column 0 gives 0 and a blank strip keeps -1. The
    // tests rely on that difference when they wait for "> 0" or "== -1".
    int right = -1;
    for (int y = 0; y < 24 && y < client.Height(); ++y)
        for (int x = 0; x < client.Width(); ++x)
            if (client.At(x, y) != kWhite)
                right = std::max(right, x);
    return right;
}

// Finds the first inked column from the left, or with top set the first inked row from above,
// within the top 24 rows. The outer counter a is the coordinate that is returned, so the first hit
// is already the smallest: with top set, a is y and b runs over x; without it, a is x and b runs
// over the 24 rows. A blank strip gives -1.
int InkLeftTop(HWND view, bool top)
{
    Capture client = CaptureClient(view);
    for (int a = 0; a < (top ? 24 : client.Width()); ++a)
        for (int b = 0; b < (top ? client.Width() : 24); ++b)
            if (client.At(top ? b : a, top ? a : b) != kWhite)
                return a;
    return -1;
}

// Asks the program about itself through a registered message, whose number is the same in both
// processes because they register the same name. A window that does not know the message, or does
// not answer within two seconds, leaves 0. A 0 is therefore no proof of a clean count, and a test
// has to ask afxQueryPresent first.
long DebugCounter(HWND window, AfxDebugQuery question)
{
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, RegisterWindowMessageW(AFX_DEBUG_QUERY_MESSAGE_NAME), question, 0,
                        SMTO_ABORTIFHUNG, 2000, &answer);
    return long(answer);
}

// Creates the file in the run's directory, or empties one left there, and returns its full path.
// Without content nothing is written and the file has length zero.
std::wstring TempFile(const std::wstring& name, const std::string& content = "")
{
    std::wstring path = RunDir() + L"\\" + name;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    if (!content.empty())
        WriteFile(h, content.data(), DWORD(content.size()), &written, nullptr);
    // The file was opened with share mode 0, so the program could not open it while this handle is
    // still held.
    CloseHandle(h);
    return path;
}

// A file that cannot be queried gives DWORD(-1), so an expectation of 0 also proves that the file
// exists. Only the low 32 bits are returned, enough for the small files here.
DWORD FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    return GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ? data.nFileSizeLow : DWORD(-1);
}

// A toolbar button's rectangle in the toolbar's client area. The message's RECT must be memory
// of the program (Wine does not carry it across processes).
RECT ToolbarButtonRect(HANDLE process, HWND toolbar, int index)
{
    // Stays all zero when the allocation, the message or the read fails; the caller gets an empty
    // rectangle and no error.
    RECT rect = {};
    void* remote = VirtualAllocEx(process, nullptr, sizeof rect, MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR ok = 0;
    if (remote && SendMessageTimeoutW(toolbar, TB_GETITEMRECT, WPARAM(index), LPARAM(remote),
                                      SMTO_ABORTIFHUNG, 2000, &ok) && ok)
        ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr);
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return rect;
}

class TolvarinTest : public testing::Test {
protected:
    // Cleans up before the test as well as after it: a run that was broken off may have left a
    // recent-file list, which would change the File menu the tests compare.
    void SetUp() override { DeleteRegistryTree(HKEY_CURRENT_USER, kProfile); }
    void TearDown() override { DeleteRegistryTree(HKEY_CURRENT_USER, kProfile); }

    // Starts Tolvarin and waits for its main window with the given title.
    void Start(const std::vector<std::wstring>& arguments = {}, const std::wstring& title = L"Tolvarin - Tolvar1")
    {
        // A test may start the program again after it has exited. The assignment drops the earlier
        // Program, and frame is then set to the new main window.
        program = Program::Start(L"Tolvarin", arguments);
        ASSERT_TRUE(program);
        // The title carries the document's name, so this waits for the first document and not just
        // for a frame. A start with a file has to pass the title that file gives.
        frame = program->WaitForWindow(L"", title);
        ASSERT_TRUE(frame) << Narrow(program->Describe());
        // Keys and clicks are real input and go to the foreground window, so the frame must be in
        // front before a test sends any.
        ASSERT_TRUE(Activate(frame));
    }

    // Opens a popup of the menu bar with its mnemonic (Alt+key), reads it with the states the
    // program has just given it, and closes it again. (The keyboard, not the mouse: a click on the
    // bar soon after one on the same place would be taken for a double click.)
    std::vector<MenuItem> OpenPopup(WORD mnemonic)
    {
        std::vector<MenuItem> items;
        PressKey(mnemonic, kAlt);
        HWND popup = program->WaitForPopupMenu();
        EXPECT_TRUE(popup) << char(mnemonic);
        if (popup)
            items = program->PopupMenuItems(popup);
        // Escape until the program is out of the menu's loop too.
        EXPECT_TRUE(WaitUntil([&] {
            // Asked before each Escape, so that none is sent once the menu is closed; a surplus
            // one would go to the window behind it.
            if (!InMenuMode())
                return true;
            PressKey(VK_ESCAPE);
            // One Escape may close just the popup and leave the bar active. After 300 ms still in
            // the menu, this gives false and the outer wait comes round with another Escape.
            return WaitUntil([&] { return !InMenuMode(); }, 300);
        }));
        return items;
    }

    // Moves the pointer to a point of a window's client area and waits until the program has
    // handled the move.
    void MoveOver(HWND window, POINT client)
    {
        ASSERT_TRUE(MovePointer(ClientToScreenPoint(window, client)));
        // By the time this returns, the move has been taken from the input queue. Tests that
        // expect nothing to happen need this, since there is no change they could wait for.
        ASSERT_TRUE(WaitForInputHandled(frame));
    }

    bool InMenuMode()
    {
        // Reads the state of the frame's thread from the system without sending the program a
        // message. If the call fails the flags stay 0 and the answer is "not in a menu".
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(frame, nullptr), &info);
        return (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
    }

    // Types a path into the open or save-as dialog that the program shows and confirms it.
    void AnswerFileDialog(const std::wstring& caption, const std::wstring& path)
    {
        HWND dialog = program->WaitForWindow(L"#32770", caption);
        ASSERT_TRUE(dialog) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(dialog));
        // Selects the name the dialog proposes, so that the typed path replaces it instead of
        // being added to it.
        PressKey('A', kCtrl);
        TypeText(path);
        PressKey(VK_RETURN);
        ASSERT_TRUE(program->WaitForWindowGone(dialog));
    }

    // Searches all descendants, because the toolbar's parent is a dock bar and not the frame. Null
    // when there is none.
    HWND Toolbar() const
    {
        std::vector<HWND> toolbars = Descendants(frame, L"ToolbarWindow32");
        return toolbars.empty() ? nullptr : toolbars.front();
    }

    HWND WaitForAboutBox()
    {
        return program->WaitForWindow(L"#32770", L"Tolvarin 정보");
    }

    std::unique_ptr<Program> program;
    // Null until Start has found the main window. A test that launches the program without Start,
    // as the one for unopenable paths does, must not use it or the helpers that read it.
    HWND frame = nullptr;
};

TEST_F(TolvarinTest, StartsWithItsFirstDocumentWindowUnderMenu129)
{
    Start();
    EXPECT_EQ(std::vector<std::wstring>{L"Tolvar1"}, Titles(DocumentWindows(frame)));
    ASSERT_TRUE(FindStatusBar(frame));
    EXPECT_EQ(L"준비", StatusText(FindStatusBar(frame), 0));

    std::vector<MenuItem> bar = program->MenuBar(frame);
    EXPECT_EQ((std::vector<std::wstring>{L"파일(&F)", L"편집(&E)", L"보기(&V)", L"창(&W)", L"도움말(&H)"}),
              PopupTexts(bar));

    struct Expected {
        UINT id;
        std::wstring text;
        bool enabled;
    };
    // Opens one popup, drops its separators and compares its leading commands in order with the
    // expected ones. More commands may follow without a failure; fewer stop the check, because the
    // loop indexes both lists together.
    auto check = [&](WORD popup, const std::vector<Expected>& expected) {
        std::vector<MenuItem> items = OpenPopup(popup);
        std::vector<MenuItem> commands;
        for (const MenuItem& item : items)
            if (!item.separator)
                commands.push_back(item);
        ASSERT_GE(commands.size(), expected.size()) << char(popup);
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(expected[i].id, commands[i].id) << char(popup) << " item " << i;
            EXPECT_EQ(expected[i].text, commands[i].text) << char(popup) << " item " << i;
            EXPECT_EQ(expected[i].enabled, commands[i].enabled) << Narrow(commands[i].text);
        }
    };
    // The recent-file item is the disabled placeholder here, since SetUp has deleted the list.
    check('F', {{0xE100, L"새 파일(&N)\tCtrl+N", true},
                       {0xE101, L"열기(&O)...\tCtrl+O", true},
                       {0xE102, L"닫기(&C)", true},
                       {0xE103, L"저장(&S)\tCtrl+S", true},
                       {0xE104, L"다른 이름으로 저장(&A)...", true},
                       {0xE107, L"인쇄(&P)...\tCtrl+P", true},
                       {0xE109, L"인쇄 미리 보기(&V)", true},
                       {0xE106, L"인쇄 설정(&R)...", true},
                       {ID_FILE_MRU_FILE1, L"최근 파일", false},
                       {0xE141, L"종료(&X)", true}});
    // Nothing handles the Edit commands.
    check('E', {{0xE12B, L"취소(&U)\tCtrl+Z", false},
                       {0xE123, L"잘라내기(&T)\tCtrl+X", false},
                       {0xE122, L"복사(&C)\tCtrl+C", false},
                       {0xE125, L"붙여넣기(&P)\tCtrl+V", false}});
    // The last entry is the list of open document windows that is appended to this popup: number 1
    // is the start-up document.
    check('W', {{0xE130, L"다음 창(&N)", true},
                     {0xE132, L"계단식(&C)", true},
                     {0xE133, L"바둑판식(&T)", true},
                     {0xE131, L"아이콘 정렬(&A)", true},
                     {0xFF00, L"&1 Tolvar1", true}});
    check('H', {{0xE140, L"Tolvarin 정보(&A)...", true}});

    // The toolbar's buttons follow the same rule.
    HWND toolbar = Toolbar();
    ASSERT_TRUE(toolbar);
    // TB_ISBUTTONENABLED takes a command id, not a position, so the same ids as in the menus serve
    // here.
    for (UINT id : {0xE100u, 0xE101u, 0xE103u, 0xE107u, 0xE140u})
        EXPECT_TRUE(SendMessageW(toolbar, TB_ISBUTTONENABLED, id, 0)) << std::hex << id;
    for (UINT id : {0xE123u, 0xE122u, 0xE125u})
        EXPECT_FALSE(SendMessageW(toolbar, TB_ISBUTTONENABLED, id, 0)) << std::hex << id;
}

TEST_F(TolvarinTest, EachMoveOverAViewBeepsAndWritesThePositionOverTheOldText)
{
    Start();
    HWND view = ViewOf(DocumentWindows(frame).front());
    ASSERT_TRUE(view);
    // The baseline for the rest: if something were already drawn, the waits for ink below would
    // succeed without a move.
    EXPECT_EQ(-1, InkRightEdge(view)) << "nothing drawn before the first move";

    // A negative count means that bells cannot be counted here. The checks of the beep are then
    // skipped and those of the drawing still run.
    long bells = BellCount();
    MoveOver(view, {123, 45});
    if (bells >= 0) {
        EXPECT_TRUE(WaitForBellCount(bells + 1));
    }
    EXPECT_TRUE(WaitUntil([&] { return InkRightEdge(view) > 0; }));
    // The text starts at (5, 3); its first glyph's ink a pixel or two further in.
    int left = InkLeftTop(view, false), top = InkLeftTop(view, true);
    EXPECT_TRUE(left >= 5 && left <= 8) << left;
    EXPECT_TRUE(top >= 3 && top <= 8) << top;
    // The right edge and the whole picture are both kept before the next move. The picture shows
    // that something new was drawn, the edge that the old text's end is still there.
    int wide = InkRightEdge(view);
    Capture first = CaptureClient(view);

    // A narrower text leaves the wider one's end visible: nothing is erased first.
    bells = BellCount();
    MoveOver(view, {9, 45});
    if (bells >= 0) {
        EXPECT_TRUE(WaitForBellCount(bells + 1));
    }
    // The right edge is expected to stay the same, so it cannot tell when the second text has
    // arrived. Any changed pixel in the first 24 rows can. Without this wait the comparison of the
    // edges would also pass before the program had drawn.
    EXPECT_TRUE(WaitUntil([&] {
        Capture now = CaptureClient(view);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < now.Width(); ++x)
                if (now.At(x, y) != first.At(x, y))
                    return true;
        return false;
    })) << "the new position was drawn";
    EXPECT_EQ(wide, InkRightEdge(view));

    // A button held changes nothing.
    bells = BellCount();
    ButtonDown(Button::Left);
    MoveOver(view, {60, 70});
    // Released before the count is checked. An assertion that fails inside MoveOver leaves only
    // MoveOver, so this line still runs and no button stays down for what follows.
    ButtonUp(Button::Left);
    if (bells >= 0) {
        EXPECT_TRUE(WaitForBellCount(bells + 1));
    }

    // A repaint erases it.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"창(W)", L"계단식(C)"}));
    // Cascading repaints the view, but a pointer resting over it could make it draw a position
    // again. With the pointer gone the view can stay blank.
    MovePointerAway();
    EXPECT_TRUE(WaitUntil([&] { return InkRightEdge(view) == -1; }));
}

TEST_F(TolvarinTest, MovesElsewhereNeitherBeepNorDraw)
{
    Start();
    HWND view = ViewOf(DocumentWindows(frame).front());
    HWND client = MdiClient(frame);
    HWND statusBar = FindStatusBar(frame);
    std::vector<HWND> toolbars = Descendants(frame, L"ToolbarWindow32");
    ASSERT_TRUE(view && client && statusBar && !toolbars.empty());
    // Two coordinate systems: clientRect is relative to the client window and goes to MoveOver,
    // while viewFrame is in screen coordinates and goes to MovePointer directly.
    RECT clientRect, viewFrame;
    GetClientRect(client, &clientRect);
    GetWindowRect(DocumentWindows(frame).front(), &viewFrame);

    long bells = BellCount();
    MoveOver(toolbars.front(), {3, 3});
    MoveOver(statusBar, {20, 8});
    MoveOver(client, {clientRect.right - 10, clientRect.bottom - 10});   // the empty client area
    MoveOver(frame, {-2, -2});                                            // the frame's border
    // Halfway along the caption and 8 pixels below its upper edge: a window from x 100 to 500 with
    // its top at 60 gives (300, 68).
    POINT caption = {(viewFrame.left + viewFrame.right) / 2, viewFrame.top + 8};
    ASSERT_TRUE(MovePointer(caption));                                    // the document window's caption
    ASSERT_TRUE(WaitForInputHandled(frame));
    MovePointerAway();
    ASSERT_TRUE(WaitForInputHandled(frame));
    EXPECT_EQ(bells, BellCount());
    EXPECT_EQ(-1, InkRightEdge(view));
    // A right-button press outside the views does not end the program.
    ClickClient(client, {clientRect.right - 10, clientRect.bottom - 10}, Button::Right);
    // Without this the next line could ask before the click has reached the program, and would
    // pass whatever the click does.
    ASSERT_TRUE(WaitForInputHandled(frame));
    EXPECT_TRUE(program->Running());
}

TEST_F(TolvarinTest, MovesLeakNothing)
{
    Start();
    HWND view = ViewOf(DocumentWindows(frame).front());
    ASSERT_EQ(1, DebugCounter(view, afxQueryPresent)) << "a debug build answers";
    // One move before the counters are read, so that anything the first drawing creates and keeps
    // belongs to the starting level.
    MoveOver(view, {10, 10});
    long objects = DebugCounter(view, afxQueryLiveGdiObjects);
    long borrowed = DebugCounter(view, afxQueryBorrowedDCs);
    long process = DebugCounter(view, afxQueryProcessGdiObjects);
    // Each step changes x by 3, from 20 up to 317, while y runs through 30 to 36, so each one is a
    // real move. One object left behind per move would raise a counter by 100.
    for (int i = 0; i < 100; ++i)
        MoveOver(view, {20 + i * 3, 30 + i % 7});
    EXPECT_EQ(objects, DebugCounter(view, afxQueryLiveGdiObjects));
    EXPECT_EQ(borrowed, DebugCounter(view, afxQueryBorrowedDCs));
    EXPECT_EQ(process, DebugCounter(view, afxQueryProcessGdiObjects));
}

TEST_F(TolvarinTest, TheRightButtonEndsAtOnceAndTheRecentListStaysAsItWas)
{
    std::wstring before = TempFile(L"before.txt");
    std::wstring opened = TempFile(L"opened.txt");
    // Leaves exactly one known entry in the list: the tree is removed and the key made anew, with
    // the keys above it.
    ASSERT_TRUE(DeleteRegistryTree(HKEY_CURRENT_USER, kProfile));
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, kRecentFiles, 0, nullptr, 0, KEY_WRITE,
                                             nullptr, &key, nullptr));
    // The size is in bytes and includes the terminating null: a path of 20 characters is stored as
    // 42 bytes.
    RegSetValueExW(key, L"File1", 0, REG_SZ, (const BYTE*)before.c_str(),
                   DWORD((before.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);

    Start({opened}, L"Tolvarin - opened.txt");
    // A second window first: the end comes from any view.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"창(W)", L"다음 창(N)"}));
    ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(frame).size() == 2; }));
    ClickClient(ViewOf(DocumentWindows(frame).front()), {40, 40}, Button::Right);
    // An optional is compared, so a program that has not ended in time fails just as one with
    // another status does.
    EXPECT_EQ(std::optional<DWORD>(0), program->WaitForExit());
    // A normal exit would have written opened.txt as File1. The old path still there and no File2
    // show that this way out skips the writing.
    EXPECT_EQ(std::optional<std::wstring>(before), RegistryString(HKEY_CURRENT_USER, kRecentFiles, L"File1"));
    EXPECT_FALSE(RegistryString(HKEY_CURRENT_USER, kRecentFiles, L"File2"));
}

TEST_F(TolvarinTest, AFileOnTheCommandLineOpensAndExitWritesItToTheRecentList)
{
    // Hangul and a space in the name test that the argument arrives whole. The content does not
    // matter to the checks.
    std::wstring path = TempFile(L"보고서 1.txt", "anything at all");
    Start({path}, L"Tolvarin - 보고서 1.txt");
    EXPECT_EQ(std::vector<std::wstring>{L"보고서 1.txt"}, Titles(DocumentWindows(frame)));
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"파일(F)", L"종료(X)"}));
    EXPECT_EQ(std::optional<DWORD>(0), program->WaitForExit());
    std::optional<std::wstring> recent = RegistryString(HKEY_CURRENT_USER, kRecentFiles, L"File1");
    ASSERT_TRUE(recent);
    // Compared without regard to case, as Windows treats paths.
    EXPECT_EQ(0, lstrcmpiW(path.c_str(), recent->c_str())) << Narrow(*recent);

    // The next start lists it, and it opens from there.
    Start();
    std::vector<MenuItem> file = OpenPopup('F');
    const MenuItem* item = FindMenuItem(file, ID_FILE_MRU_FILE1);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->enabled);
    EXPECT_EQ(0u, item->text.find(L"&1 ")) << Narrow(item->text);
    // The directory part may be shortened in the menu, so only the end of the text is compared.
    // The tail has 10 characters: in an item of 30 it must be found at position 20.
    const std::wstring tail = L"\\보고서 1.txt";
    EXPECT_EQ(item->text.size() - tail.size(), item->text.rfind(tail)) << Narrow(item->text);
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"파일(F)", PlainMenuText(item->text)}));
    EXPECT_TRUE(program->WaitForWindow(L"", L"Tolvarin - 보고서 1.txt"));
    // The start-up document stays open beside the file.
    EXPECT_EQ(2u, DocumentWindows(frame).size());
}

TEST_F(TolvarinTest, ADamagedRecentListStartsCleanly)
{
    std::wstring kept = TempFile(L"kept.txt");
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, kRecentFiles, 0, nullptr, 0, KEY_WRITE,
                                             nullptr, &key, nullptr));
    // Three entries that cannot be used come before the good one: an empty string, a string of
    // 40000 characters and a number instead of text. The good entry must survive although the ones
    // before it are dropped.
    std::wstring huge(40000, L'x');
    DWORD number = 5;
    RegSetValueExW(key, L"File1", 0, REG_SZ, (const BYTE*)L"", sizeof(wchar_t));
    RegSetValueExW(key, L"File2", 0, REG_SZ, (const BYTE*)huge.c_str(), DWORD((huge.size() + 1) * sizeof(wchar_t)));
    RegSetValueExW(key, L"File3", 0, REG_DWORD, (const BYTE*)&number, sizeof number);
    RegSetValueExW(key, L"File4", 0, REG_SZ, (const BYTE*)kept.c_str(), DWORD((kept.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    Start();
    std::vector<MenuItem> file = OpenPopup('F');
    std::vector<std::wstring> recent;
    for (const MenuItem& item : file)
        if (item.id >= ID_FILE_MRU_FILE1 && item.id < ID_FILE_MRU_FILE1 + 16)
            recent.push_back(item.text);
    // One item alone would also fit the placeholder of an empty list, which has the first of these
    // ids. The next check, that it ends in the file's name, rules that out; 9 is the length of
    // "\kept.txt".
    ASSERT_EQ(1u, recent.size());
    EXPECT_EQ(recent.front().size() - 9, recent.front().rfind(L"\\kept.txt")) << Narrow(recent.front());
}

TEST_F(TolvarinTest, TheToolbarDocksElsewhereForTheRunAndStartsAtTheTopAgain)
{
    // Control ids of the dock bars at the top and left edges of the frame. Where the toolbar is
    // docked is read from the id of its parent.
    const int kDockTop = 0xE81B, kDockLeft = 0xE81C;
    Start();
    HWND toolbar = Toolbar();
    ASSERT_TRUE(toolbar);
    ASSERT_EQ(kDockTop, GetDlgCtrlID(GetParent(toolbar)));
    RECT bar;
    GetWindowRect(toolbar, &bar);
    RECT client = ClientRectOnScreen(frame);
    // In screen coordinates: from 4 pixels inside the toolbar's left end, at half its height, to 6
    // pixels inside the frame's left edge, halfway down.
    Drag({bar.left + 4, (bar.top + bar.bottom) / 2}, {client.left + 6, (client.top + client.bottom) / 2});
    EXPECT_TRUE(WaitUntil([&] { return GetDlgCtrlID(GetParent(toolbar)) == kDockLeft; }))
        << GetDlgCtrlID(GetParent(toolbar));
    // An ordinary exit, the one that writes the recent-file list. The toolbar back at the top
    // afterwards shows that its place is not carried over to the next run.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"파일(F)", L"종료(X)"}));
    EXPECT_EQ(std::optional<DWORD>(0), program->WaitForExit());

    Start();
    ASSERT_TRUE(Toolbar());
    EXPECT_EQ(kDockTop, GetDlgCtrlID(GetParent(Toolbar())));
}

TEST_F(TolvarinTest, APathThatCannotBeOpenedIsReportedAndNoMainWindowShows)
{
    CreateDirectoryW((RunDir() + L"\\a folder").c_str(), nullptr);
    // A missing file, a missing folder, a name of 300 characters, longer than the classic
    // 260-character path limit, and a folder that exists but cannot be read as a file, hence its
    // different message.
    struct Case {
        std::wstring path;
        std::wstring says;
    } cases[] = {
        {RunDir() + L"\\없는 파일.txt", L"파일을 찾을 수 없습니다"},
        {RunDir() + L"\\no such folder\\file.txt", L"파일을 찾을 수 없습니다"},
        {RunDir() + L"\\" + std::wstring(300, L'x') + L".txt", L"파일을 찾을 수 없습니다"},
        {RunDir() + L"\\a folder", L"파일을 읽을 수 없습니다"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.path.substr(0, 80)));
        // Not the fixture's Start, which would wait for a main window that must not appear here.
        program = Program::Start(L"Tolvarin", {c.path});
        ASSERT_TRUE(program);
        HWND box = program->WaitForMessageBox();
        ASSERT_TRUE(box) << Narrow(program->Describe());
        MessageBoxInfo info = ReadMessageBox(box);
        EXPECT_EQ(L"Tolvarin", info.caption);
        EXPECT_NE(std::wstring::npos, info.text.find(c.says)) << Narrow(info.text);
        // Only the part after the last backslash is looked for, so the message may show the path
        // in full or just the name.
        EXPECT_NE(std::wstring::npos, info.text.find(c.path.substr(c.path.rfind(L'\\') + 1)))
            << Narrow(info.text);
        EXPECT_EQ(std::vector<HWND>{box}, program->Windows()) << "no main window beside the message";
        ASSERT_TRUE(Activate(box));
        PressKey(VK_RETURN);
        std::optional<DWORD> status = program->WaitForExit();
        ASSERT_TRUE(status);
        EXPECT_NE(0u, *status);
    }
}

TEST_F(TolvarinTest, TheAboutBoxOpensFromTheMenuAndTheToolbarAndClosesEveryWay)
{
    Start();
    std::vector<HWND> toolbars = Descendants(frame, L"ToolbarWindow32");
    ASSERT_FALSE(toolbars.empty());
    // The toolbar's last button is About.
    HWND toolbar = toolbars.front();
    int buttons = int(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
    // The About button is addressed as buttons - 1, here index 10. A changed toolbar stops the
    // test here instead of having it click another button.
    ASSERT_EQ(11, buttons);

    enum class Open { Menu, Toolbar };
    enum class Close { OkButton, Enter, Escape, CloseBox };
    struct Way {
        Open open;
        Close close;
    } ways[] = {{Open::Menu, Close::OkButton}, {Open::Toolbar, Close::Enter},
                {Open::Menu, Close::Escape}, {Open::Toolbar, Close::CloseBox}};
    // Four rounds cover the four ways to close, and each way to open is used twice.
    for (const Way& way : ways) {
        if (way.open == Open::Menu) {
            ASSERT_TRUE(program->ChooseMenuItem(frame, {L"도움말(H)", L"Tolvarin 정보(A)..."}));
        } else {
            RECT button = ToolbarButtonRect(program->Process(), toolbar, buttons - 1);
            ClickClient(toolbar, {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        }
        HWND about = WaitForAboutBox();
        ASSERT_TRUE(about) << Narrow(program->Describe());
        std::vector<HWND> statics = Descendants(about, L"Static");
        bool version = false, icon = false;
        for (HWND s : statics) {
            version = version || WindowText(s) == L"Tolvarin 버전 1.0";
            // The kind of a static control is a number in the low style bits, not a flag, so it is
            // masked out and compared as a whole.
            icon = icon || (GetWindowLongW(s, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        }
        EXPECT_TRUE(version);
        EXPECT_TRUE(icon);
        ASSERT_TRUE(Activate(about));
        switch (way.close) {
        case Close::OkButton: ClickCenter(GetDlgItem(about, IDOK)); break;
        case Close::Enter: PressKey(VK_RETURN); break;
        case Close::Escape: PressKey(VK_ESCAPE); break;
        // Posted, so the test does not wait inside the call while the dialog closes; the wait
        // below does that.
        case Close::CloseBox: PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        }
        EXPECT_TRUE(program->WaitForWindowGone(about));
        // The next round opens the box from the frame again, which needs it in front.
        ASSERT_TRUE(Activate(frame));
    }
    EXPECT_TRUE(program->Running());
    EXPECT_EQ(std::vector<std::wstring>{L"Tolvar1"}, Titles(DocumentWindows(frame)));
}

TEST_F(TolvarinTest, WindowNewShowsTheDocumentTwiceAndEachViewAnswersForItself)
{
    Start();
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"창(W)", L"다음 창(N)"}));
    ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(frame).size() == 2; }));
    EXPECT_EQ((std::vector<std::wstring>{L"Tolvar1:1", L"Tolvar1:2"}), Titles(DocumentWindows(frame)));
    EXPECT_EQ(L"Tolvarin - Tolvar1", WindowText(frame));
    // Tiled, the two views do not cover each other, so a move over one cannot land on the other.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"창(W)", L"바둑판식(T)"}));
    std::vector<HWND> windows = DocumentWindows(frame);
    HWND first = ViewOf(windows[0]), second = ViewOf(windows[1]);
    // Both views must be blank first, so that ink seen later comes from the moves below.
    ASSERT_TRUE(WaitUntil([&] { return InkRightEdge(first) == -1 && InkRightEdge(second) == -1; }));
    MoveOver(first, {30, 30});
    EXPECT_TRUE(WaitUntil([&] { return InkRightEdge(first) > 0; }));
    // Checked after the first view has drawn, so the move has certainly been handled by then.
    EXPECT_EQ(-1, InkRightEdge(second));
    MoveOver(second, {30, 30});
    EXPECT_TRUE(WaitUntil([&] { return InkRightEdge(second) > 0; }));
    EXPECT_LT(0, InkRightEdge(first)) << "the other view keeps its text";
}

TEST_F(TolvarinTest, WithoutDocumentWindowsMenu128AndTheBareTitleComeBack)
{
    Start();
    // Close closes the document, with all its windows.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"창(W)", L"다음 창(N)"}));
    // Both windows have to exist before Close is chosen, otherwise the test would not show that
    // one command takes them both.
    ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(frame).size() == 2; }));
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"파일(F)", L"닫기(C)"}));
    ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(frame).empty(); }));
    EXPECT_TRUE(WaitUntil([&] { return WindowText(frame) == L"Tolvarin"; })) << Narrow(WindowText(frame));
    std::vector<MenuItem> bar;
    EXPECT_TRUE(WaitUntil([&] {
        // Keeps the last reading for the comparison after the wait. The bar changes from five
        // popups to three, so the count tells when the other menu is in place.
        bar = program->MenuBar(frame);
        return bar.size() == 3;
    }));
    EXPECT_EQ((std::vector<std::wstring>{L"파일(&F)", L"보기(&V)", L"도움말(&H)"}), PopupTexts(bar));
    std::vector<MenuItem> file = OpenPopup('F');
    std::vector<UINT> ids;
    for (const MenuItem& item : file)
        if (!item.separator)
            ids.push_back(item.id);
    // New, Open, print set-up, the recent-file placeholder and Exit: the commands that need no
    // document.
    EXPECT_EQ((std::vector<UINT>{0xE100, 0xE101, 0xE106, ID_FILE_MRU_FILE1, 0xE141}), ids);

    // Save and Print belong to a document: with none, their buttons are off and their keys
    // do nothing.
    EXPECT_TRUE(WaitUntil([&] { return !SendMessageW(Toolbar(), TB_ISBUTTONENABLED, 0xE103, 0); }));
    EXPECT_FALSE(SendMessageW(Toolbar(), TB_ISBUTTONENABLED, 0xE107, 0));
    PressKey('S', kCtrl);
    PressKey('P', kCtrl);
    ASSERT_TRUE(WaitForInputHandled(frame));
    // A save or print dialog would be a second window in this list.
    EXPECT_EQ(std::vector<HWND>{frame}, program->Windows());

    // The about box opens from menu 128 too.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"도움말(H)", L"Tolvarin 정보(A)..."}));
    HWND about = WaitForAboutBox();
    ASSERT_TRUE(about);
    ASSERT_TRUE(Activate(about));
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(program->WaitForWindowGone(about));

    // Ctrl+N: the next document, numbered on.
    ASSERT_TRUE(Activate(frame));
    ASSERT_TRUE(WaitForInputHandled(frame));
    PressKey('N', kCtrl);
    // The number goes on from the closed Tolvar1 and is not used again.
    EXPECT_TRUE(program->WaitForWindow(L"", L"Tolvarin - Tolvar2"));
    EXPECT_EQ(std::vector<std::wstring>{L"Tolvar2"}, Titles(DocumentWindows(frame)));
    EXPECT_EQ(5u, program->MenuBar(frame).size());
}

TEST_F(TolvarinTest, TheStatusBarShowsThePromptOfTheHighlightedItem)
{
    Start();
    HWND statusBar = FindStatusBar(frame);
    ASSERT_TRUE(statusBar);
    // A path of one text opens the popup and chooses nothing in it.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"파일(F)"}));
    ASSERT_TRUE(program->WaitForPopupMenu());
    PressKey(VK_DOWN);   // the first item, New
    EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar, 0) == L"새 문서를 작성합니다"; }))
        << Narrow(StatusText(statusBar, 0));
    PressKey(VK_RIGHT);  // the Edit popup opens with its first item (disabled) highlighted
    EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar, 0) == L"마지막으로 한 동작을 취소합니다"; }))
        << Narrow(StatusText(statusBar, 0));
    // The first Escape closes the popup, the second leaves the menu bar; then the idle text comes
    // back.
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar, 0) == L"준비"; }))
        << Narrow(StatusText(statusBar, 0));
}

TEST_F(TolvarinTest, TheViewCommandsHideAndShowEachBar)
{
    Start();
    HWND statusBar = FindStatusBar(frame);
    HWND toolbar = Descendants(frame, L"ToolbarWindow32").front();
    ASSERT_TRUE(statusBar && toolbar);
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"보기(V)", L"상태 표시줄(S)"}));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(statusBar); }));
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"보기(V)", L"도구 모음(T)"}));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(toolbar); }));
    // The popup is read while both bars are hidden, so both items must be unchecked and their
    // order does not matter.
    std::vector<MenuItem> view = OpenPopup('V');
    ASSERT_EQ(2u, view.size());
    EXPECT_FALSE(view[0].checked);
    EXPECT_FALSE(view[1].checked);
    // The same commands again bring the bars back: each one toggles.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"보기(V)", L"상태 표시줄(S)"}));

    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"보기(V)", L"도구 모음(T)"}));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(statusBar) && IsWindowVisible(toolbar); }));
}

TEST_F(TolvarinTest, ASavedDocumentIsAnEmptyFileThatOpensAgain)
{
    Start();
    std::wstring path = RunDir() + L"\\저장한 문서";
    // A file left by an earlier run would bring up a question about replacing it, and would hide a
    // save that wrote nothing.
    DeleteFileW(path.c_str());
    // Save on a new document asks for a name; no extension is added to it.
    PressKey('S', kCtrl);
    AnswerFileDialog(L"다른 이름으로 저장", path);
    EXPECT_TRUE(program->WaitForWindow(L"", L"Tolvarin - 저장한 문서"));
    EXPECT_EQ(0u, FileSize(path));

    // The document is closed first, as its title is the one awaited after opening; left open, it
    // would satisfy that wait at once.
    ASSERT_TRUE(program->ChooseMenuItem(frame, {L"파일(F)", L"닫기(C)"}));
    ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(frame).empty(); }));
    PressKey('O', kCtrl);
    AnswerFileDialog(L"열기", path);
    EXPECT_TRUE(program->WaitForWindow(L"", L"Tolvarin - 저장한 문서"));
    EXPECT_EQ(std::vector<std::wstring>{L"저장한 문서"}, Titles(DocumentWindows(frame)));
    // Opening must not have written to the file either.
    EXPECT_EQ(0u, FileSize(path));
}

}  // namespace
