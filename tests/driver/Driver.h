// End-to-end test driver: starts a program under Wine, gives it real input and reads back what a
// user would see. Everything here works from a second process on the same Wine desktop.
//
// Rules the functions follow, measured under Wine 8 on Xvfb with a Wine virtual desktop:
// - Waiting is polling with a timeout (WaitUntil), never a fixed sleep: under load a window, a
//   repaint or a key can take much longer than usual, and a short sleep only hides that.
// - Input goes through SendInput, so it travels the same road as a user's (hardware queue, focus,
//   accelerators, GetAsyncKeyState). It lands on whatever window is under the pointer or has the
//   keyboard focus, which is why tests activate the window first (Activate) and move the pointer
//   out of the way before a window opens (MovePointerAway): a window that opens under the pointer
//   gets a WM_MOUSEMOVE the test did not ask for.
// - Anything that asks the program through a message uses SendMessageTimeout, so a hung program
//   makes a read fail instead of hanging the test.
// - Wine 8 keeps a menu's items in the memory of the process that owns it: GetMenuItemCount and
//   GetMenuItemInfoW on another process's menu fail (count -1, error 1400), even for the handle
//   MN_GETHMENU gives back from a #32768 popup. Menus are therefore read inside the program by a
//   small agent DLL the driver loads into it (see Menus.cpp).
// - A status bar's SB_GETTEXTW is not marshalled across processes by Wine: the buffer must be
//   memory of the target (VirtualAllocEx), read back with ReadProcessMemory.
// - WM_GETTEXT is marshalled; GetWindowTextW of another process's window returns the text the
//   window manager holds, which for an edit control is not what the user typed.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

constexpr DWORD kDefaultTimeoutMs = 5000;
// The exit status of a program the driver had to kill (watchdog, or still running at the end).
constexpr DWORD kKilledExitCode = 0xDEAD;

// ---- Environment (set by the build for each end-to-end test, see cmake/Testing.cmake) ----

std::wstring BinDir();                                   // E2E_BIN_DIR: the built programs
std::wstring RunDir();                                   // E2E_RUN_DIR: captures; created on demand
std::wstring ProgramPath(const std::wstring& name);      // BinDir()\<name>.exe
std::string Narrow(const std::wstring& text);            // UTF-8, for test messages and logs
std::wstring CurrentTestName();                          // "Suite.Test", or "" outside a test

// Polls `condition` every `intervalMs` until it holds or `timeoutMs` passes. Returns whether it held.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kDefaultTimeoutMs, DWORD intervalMs = 10);

// ---- Windows and their texts ----

std::wstring ClassName(HWND window);
// The window's text as the program holds it (WM_GETTEXT); the cached caption if it does not answer.
std::wstring WindowText(HWND window);
HWND Child(HWND parent, int controlId);                  // a direct or deeper child with that id
std::wstring ChildText(HWND parent, int controlId);
// Descendants of `parent`, optionally only those of one class (for example L"msctls_statusbar32").
std::vector<HWND> Descendants(HWND parent, const std::wstring& className = L"");
RECT ClientRectOnScreen(HWND window);
POINT ClientToScreenPoint(HWND window, POINT client);
bool IsForeground(HWND window);
// Makes `window` the foreground window and waits until Wine reports it so.
bool Activate(HWND window, DWORD timeoutMs = kDefaultTimeoutMs);

// Status bars (msctls_statusbar32).
int StatusPartCount(HWND statusBar);
std::wstring StatusText(HWND statusBar, int part);
HWND FindStatusBar(HWND frame);                          // the first status bar inside `frame`

// Message boxes and other #32770 dialogs.
struct DialogButton {
    int id;
    std::wstring text;
    bool enabled;
};
struct MessageBoxInfo {
    std::wstring caption;
    std::wstring text;                                   // the message (static control 0xFFFF, else all statics)
    std::vector<DialogButton> buttons;
};
MessageBoxInfo ReadMessageBox(HWND box);

// ---- Real input (SendInput) ----

enum Modifiers : unsigned { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };
inline Modifiers operator|(Modifiers a, Modifiers b) { return Modifiers(unsigned(a) | unsigned(b)); }
enum class Button { Left, Right, Middle };

// Moves the pointer to a screen point and waits until Wine has it there.
bool MovePointer(POINT screen);
// Parks the pointer in the bottom-right corner of the screen, where no test window opens.
bool MovePointerAway();
void ButtonDown(Button button = Button::Left);
void ButtonUp(Button button = Button::Left);
// Moves there, then presses and releases; modifiers are held around the click until it is handled.
void Click(POINT screen, Button button = Button::Left, Modifiers modifiers = kNone);
void DoubleClick(POINT screen, Button button = Button::Left, Modifiers modifiers = kNone);
void ClickClient(HWND window, POINT client, Button button = Button::Left, Modifiers modifiers = kNone);
void ClickCenter(HWND window);                           // for buttons and other controls
// Presses at `from`, moves in `steps` steps to `to` and releases there.
void Drag(POINT fromScreen, POINT toScreen, int steps = 8, Modifiers modifiers = kNone);
void KeyDown(WORD virtualKey);
void KeyUp(WORD virtualKey);
// Presses and releases one key with modifiers held, e.g. PressKey('M', kCtrl). With modifiers,
// it keeps them held until the program has handled the key (WaitForInputHandled).
void PressKey(WORD virtualKey, Modifiers modifiers = kNone);
// Holds modifiers down across several actions (a drag with Shift, say) until ReleaseModifiers.
// They are pressed in the X server, so pointer moves do not undo them (see Input.cpp).
void HoldModifiers(Modifiers modifiers);
void ReleaseModifiers(Modifiers modifiers);
// Waits until the thread of `window` has handled every input queued so far. It invalidates one
// pixel at the window's client origin without erasing and waits for it to be painted: a thread
// takes WM_PAINT only when no input is waiting. Click, PressKey and Drag do this before they
// release modifiers, since programs read them with GetAsyncKeyState while they handle the input.
bool WaitForInputHandled(HWND window, DWORD timeoutMs = kDefaultTimeoutMs);
// Types text character by character (Unicode key events, so Korean text works too).
void TypeText(const std::wstring& text);
// Releases every modifier and mouse button, so a failed test leaves nothing held down.
void ReleaseAll();

// ---- Pixels ----

// Colours are COLORREF (0x00BBGGRR), as GetPixel gives them.
COLORREF ScreenPixel(POINT screen);
COLORREF ClientPixel(HWND window, POINT client);
// Waits until the client pixel has `color`.
bool WaitForClientPixel(HWND window, POINT client, COLORREF color, DWORD timeoutMs = kDefaultTimeoutMs);

// A copy of part of the screen, taken with BitBlt from the screen DC. (PrintWindow across processes
// returns black under Wine, so what is captured is what is on screen, covered parts included.)
class Capture {
public:
    Capture() = default;
    Capture(int width, int height, std::vector<COLORREF> pixels);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    COLORREF At(int x, int y) const;
    int Count(COLORREF color) const;                     // pixels of exactly that colour
    bool Contains(COLORREF color) const { return Count(color) > 0; }
    // The smallest rectangle holding every pixel of `color`; empty rect when there is none.
    RECT BoundsOf(COLORREF color) const;
    bool SaveBmp(const std::wstring& path) const;        // 24-bit bottom-up BMP
private:
    int width_ = 0, height_ = 0;
    std::vector<COLORREF> pixels_;
};
Capture CaptureScreen();
Capture CaptureScreenRect(const RECT& screen);
Capture CaptureClient(HWND window);
Capture CaptureWindow(HWND window);                      // frame, caption and menu bar included
// Saves the whole screen as RunDir()\<name>.bmp and returns that path ("" if it failed).
std::wstring SaveScreenCapture(const std::wstring& name);

// ---- Registry (the test and the program share one wineserver, hence one registry) ----

std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& key, const std::wstring& value);
std::optional<DWORD> RegistryDword(HKEY root, const std::wstring& key, const std::wstring& value);
bool RegistryKeyExists(HKEY root, const std::wstring& key);
// Removes a key with everything under it; true also when it was not there.
bool DeleteRegistryTree(HKEY root, const std::wstring& key);

// ---- Debug query (framework/window/DebugQuery.h): a debug build's own counters, for leak tests ----

// The answer of the program that owns `window` (one of its framework windows) to `question`, an
// AfxDebugQuery value; nullopt when it does not answer (a release build, or not our window).
std::optional<long> AskDebugQuery(HWND window, int question);

// ---- Bells (MessageBeep reaches the X server as a bell; ./test runs a counter) ----

// The number of bells rung on the test display so far, or -1 when no counter runs (E2E_BELL_FILE).
long BellCount();
// Waits until the count reaches `atLeast`.
bool WaitForBellCount(long atLeast, DWORD timeoutMs = kDefaultTimeoutMs);

// ---- Menus ----

struct MenuItem {
    UINT id = 0;                                         // 0 for separators and popups
    std::wstring text;                                   // with its '&' and "\t" accelerator text
    bool separator = false;
    bool enabled = true;                                 // neither MFS_GRAYED nor MFS_DISABLED
    bool checked = false;
    std::vector<MenuItem> submenu;
    bool hasSubmenu = false;
    RECT rect = {};                                      // on screen: top level of a bar or open popup
};
// Looks an item up by a path of texts without '&' and accelerator text, e.g. {L"파일(F)", L"끝내기(X)"}.
const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, const std::vector<std::wstring>& path);
// Looks an item up by command id anywhere in the tree.
const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, UINT id);
// The text as shown: without '&' markers and without the "\t..." accelerator part.
std::wstring PlainMenuText(const std::wstring& text);

// ---- A program under test ----

struct StartOptions {
    std::vector<std::wstring> arguments;
    // The watchdog's deadline from the start; E2E_DEADLINE_MS overrides the default.
    DWORD deadlineMs = 30000;
    bool movePointerAway = true;                         // before the program opens its first window
};

class Program {
public:
    // Starts BinDir()\<name>.exe. Fails the current test (and returns null) when it cannot.
    static std::unique_ptr<Program> Start(const std::wstring& name, const StartOptions& options = {});
    static std::unique_ptr<Program> Start(const std::wstring& name, const std::vector<std::wstring>& arguments);
    // Kills the program if it still runs; reports a watchdog expiry as a test failure.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::wstring& Name() const { return name_; }
    DWORD ProcessId() const { return processId_; }
    HANDLE Process() const { return process_; }
    bool Running() const;
    // The exit status once it ended within the timeout.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs = kDefaultTimeoutMs);
    std::optional<DWORD> ExitCode() const;
    void Kill();

    // Visible top-level windows of the program, in z-order.
    std::vector<HWND> Windows() const;
    // A visible top-level window of the program of that class (any class when empty) and, when
    // given, that caption.
    HWND WaitForWindow(const std::wstring& className = L"", const std::wstring& caption = L"",
                       DWORD timeoutMs = kDefaultTimeoutMs) const;
    // The first visible top-level window that is not a dialog, popup menu or tooltip.
    HWND WaitForMainWindow(DWORD timeoutMs = kDefaultTimeoutMs) const;
    HWND WaitForMessageBox(DWORD timeoutMs = kDefaultTimeoutMs) const;   // a #32770 of the program
    HWND WaitForPopupMenu(DWORD timeoutMs = kDefaultTimeoutMs) const;    // an open #32768 menu
    // Waits until the window is destroyed or hidden.
    bool WaitForWindowGone(HWND window, DWORD timeoutMs = kDefaultTimeoutMs) const;

    // The menu bar of a window of the program, whole tree. Item states are as the program last set
    // them; a program that updates them on WM_INITMENUPOPUP shows the current state only in the
    // popup that is open (read that with PopupMenuItems).
    std::vector<MenuItem> MenuBar(HWND window);
    // The items of an open popup menu (#32768 window): the handle comes from MN_GETHMENU.
    std::vector<MenuItem> PopupMenuItems(HWND popup);
    // Picks a menu item as a user does, with the mouse: clicks the menu bar item path[0], then the
    // item of each path step in the popup that opens (texts as FindMenuItem takes them). False when
    // a step is not found or not shown; a disabled item is clicked all the same, and does nothing.
    bool ChooseMenuItem(HWND window, const std::vector<std::wstring>& path, DWORD timeoutMs = kDefaultTimeoutMs);

    // What the program shows: its visible windows with classes, texts, status-bar panes and
    // child controls; written into failure messages.
    std::wstring Describe() const;
    bool TimedOut() const;

private:
    Program() = default;
    HWND WaitForMatchingWindow(const std::function<bool(HWND)>& matches, DWORD timeoutMs) const;
    std::vector<MenuItem> ReadMenu(HWND window, HMENU menu);
    bool LoadAgent();
    void WatchdogLoop();

    std::wstring name_;
    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HANDLE stop_ = nullptr;
    HANDLE watchdog_ = nullptr;
    DWORD deadlineMs_ = 30000;
    std::wstring testName_;
    // Written by the watchdog thread before it sets timedOut_, read after.
    std::wstring watchdogReport_;
    volatile LONG timedOut_ = 0;
    ULONG_PTR agentModule_ = 0;                          // the agent's base address in the program
    friend DWORD WINAPI WatchdogThread(void* self);
};

}  // namespace e2e
