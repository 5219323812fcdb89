/*
 * Runs Sarvin1 as a separate process and observes it from outside, through window handles,
 * messages and screen pixels. Session::Start comes first: it fills the handles the other members
 * use and returns null unless the frame has settled. Start and MoveAside finish with Settle, so a
 * capture taken after them shows completed drawing, while Post returns at once and leaves the
 * waiting to its caller. The free functions query controls by messages with a time limit, so a
 * hung program gives an empty or default result instead of blocking the test.
 */
#include "Sarvin1Session.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace e2e;

namespace sarvin1 {

namespace {
constexpr int kViewId = 0xE900;   // AFX_IDW_PANE_FIRST: the one view of a single-document frame
// Limit for each single message, not for reading a whole list.
constexpr UINT kAnswerMs = 5000;

// With a null rectangle and no erase, the query leaves the update region as it is, so polling does
// not disturb the painting. A null or destroyed window counts as having nothing pending.
bool HasPendingPaint(HWND window) { return IsWindow(window) && GetUpdateRect(window, nullptr, FALSE); }
}  // namespace

std::unique_ptr<Session> Session::Start(const StartOptions& options)
{
    std::unique_ptr<Session> session(new Session);
    session->program_ = Program::Start(L"Sarvin1", options);
    if (!session->program_)
        return nullptr;
    session->frame_ = session->program_->WaitForMainWindow();
    if (!session->frame_) {
        ADD_FAILURE() << "Sarvin1 shows no main window\n" << Narrow(session->program_->Describe());
        return nullptr;
    }
    session->view_ = Child(session->frame_, kViewId);
    session->statusBar_ = FindStatusBar(session->frame_);
    SetWindowPos(session->frame_, nullptr, 0, 0, kFrameWidth, kFrameHeight, SWP_NOZORDER);
    // The frame lays out its status bar and its view when it is resized.
    bool placed = WaitUntil([&] {
        // The bar's edges show whether the layout has followed the resize: one still laid out for
        // an 800-pixel frame ends past 560 and keeps the wait going. Without a status bar the wait
        // runs out and Start fails.
        RECT frame, bar;
        GetWindowRect(session->frame_, &frame);
        if (!session->statusBar_ || !GetWindowRect(session->statusBar_, &bar))
            return false;
        return frame.right - frame.left == kFrameWidth && frame.bottom - frame.top == kFrameHeight &&
               bar.right <= frame.right && bar.bottom <= frame.bottom;
    });
    // The order matters: Settle probes the view, so the view must exist, and activation comes
    // earlier so that any repaint it causes is waited for too.
    if (!placed || !session->view_ || !Activate(session->frame_) || !session->Settle()) {
        ADD_FAILURE() << "Sarvin1's frame did not settle at its test place\n" << Narrow(session->program_->Describe());
        return nullptr;
    }
    return session;
}

// The body runs before the members are destroyed, so program_ still exists during this call.
Session::~Session() { ReleaseAll(); }

bool Session::Choose(const std::vector<std::wstring>& path) { return program_->ChooseMenuItem(frame_, path); }

// Posted, not sent: a command that opens a modal dialog would hold a sent message until that
// dialog closed.
void Session::Post(UINT command) { PostMessageW(frame_, WM_COMMAND, command, 0); }

HWND Session::WaitForDialog(HWND except, DWORD timeoutMs)
{
    HWND dialog = nullptr;
    WaitUntil([&] {
        for (HWND window : program_->Windows())
            if (window != except && ClassName(window) == L"#32770") {
                dialog = window;
                return true;
            }
        return false;
    }, timeoutMs, 2);
    return dialog;
}

bool Session::MoveAside(HWND dialog)
{
    RECT frame, old;
    GetWindowRect(frame_, &frame);
    GetWindowRect(dialog, &old);
    // Taken before the move, as the picture that must disappear from the old place.
    const Capture covered = CaptureScreenRect(old);
    const int x = frame.right + 4;
    SetWindowPos(dialog, nullptr, x, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Moved once the screen shows something else where it was.
    return WaitUntil([&] {
        // The new position alone is not enough, because a window can report it before the screen
        // is redrawn. Settle then waits for the frame's own repaint.
        RECT rect;
        return GetWindowRect(dialog, &rect) && rect.left == x && rect.top == 0 &&
               !SamePixels(covered, CaptureScreenRect(old));
    }) && Settle();
}

bool Session::Settle()
{
    // The probe repaints one pixel of the window it is given. The view paints nothing of its own
    // and erases nothing for it, so what the program drew stays; a probe on the frame would
    // make the view's edge repaint over the frame's corner (the frame does not clip children).
    if (!WaitForInputHandled(view_))
        return false;
    // Checked after the input, since handling input can invalidate windows that had nothing
    // pending before.
    return WaitUntil([&] {
        return !HasPendingPaint(frame_) && !HasPendingPaint(view_) && !HasPendingPaint(statusBar_);
    });
}

long Session::Ask(int question) const { return AskDebugQuery(frame_, question).value_or(-1); }

std::vector<std::wstring> ComboItems(HWND combo)
{
    // Wine marshals CB_GETLBTEXT between processes (it knows the text's length beforehand).
    std::vector<std::wstring> items;
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutW(combo, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &count))
        return items;
    // CB_ERR becomes -1 through the signed cast, so a failed count gives no iterations.
    for (int i = 0; i < (int)(LRESULT)count; ++i) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(combo, CB_GETLBTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length);
        // The length excludes the terminator that CB_GETLBTEXT writes: "Arial" reports 5, needs 6
        // and is trimmed back to 5 below.
        std::wstring text((size_t)length + 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(combo, CB_GETLBTEXT, i, (LPARAM)&text[0], SMTO_ABORTIFHUNG, kAnswerMs, &copied);
        text.resize(wcsnlen(text.c_str(), (size_t)length));
        items.push_back(text);
    }
    return items;
}

int ComboSelection(HWND combo)
{
    // Preset so that a timeout reads like a combo box without a selection, -1.
    DWORD_PTR selection = (DWORD_PTR)CB_ERR;
    SendMessageTimeoutW(combo, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &selection);
    return (int)(LRESULT)selection;
}

std::vector<std::wstring> ListViewItems(HWND list)
{
    // List-view messages are not marshalled: the item and its text buffer must be memory of the
    // program that owns the list.
    std::vector<std::wstring> items;
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process)
        return items;
    constexpr int kTextChars = MAX_PATH;
    // One remote block holds the item first and its text right behind it. The item has this
    // process's layout, so both programs need the same pointer size.
    const SIZE_T bytes = sizeof(LVITEMW) + kTextChars * sizeof(wchar_t);
    auto* remote = static_cast<BYTE*>(VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE));
    DWORD_PTR count = 0;
    if (remote && SendMessageTimeoutW(list, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &count)) {
        for (int i = 0; i < (int)(LRESULT)count; ++i) {
            LVITEMW item = {};
            item.iSubItem = 0;
            // An address in the other process; it must not be dereferenced here.
            item.pszText = reinterpret_cast<LPWSTR>(remote + sizeof(LVITEMW));
            item.cchTextMax = kTextChars;
            SIZE_T done = 0;
            DWORD_PTR copied = 0;
            wchar_t text[kTextChars] = {};
            // An item that fails any of the three steps is left out, so later names move up and
            // positions need not match the list view's.
            if (WriteProcessMemory(process, remote, &item, sizeof item, &done) &&
                SendMessageTimeoutW(list, LVM_GETITEMTEXTW, i, (LPARAM)remote, SMTO_ABORTIFHUNG, kAnswerMs, &copied) &&
                ReadProcessMemory(process, remote + sizeof(LVITEMW), text, sizeof text, &done))
                items.push_back(std::wstring(text, wcsnlen(text, kTextChars)));
        }
    }
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return items;
}

bool IsChecked(HWND button)
{
    // Zero is BST_UNCHECKED, so a timeout reads as unchecked, as does the indeterminate state.
    DWORD_PTR state = 0;
    SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &state);
    return state == BST_CHECKED;
}

e2e::Capture MessageBoxIcon(HWND box)
{
    for (HWND child : Descendants(box, L"Static"))
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)) {
            RECT rect;
            GetWindowRect(child, &rect);
            return CaptureScreenRect(rect);
        }
    return Capture();
}

namespace {
struct ReferenceBox {
    UINT type;
    std::wstring caption;
};

// MessageBoxW blocks until its box is closed, so it gets its own thread while the caller looks at
// the screen.
DWORD WINAPI ShowReferenceBox(void* param)
{
    auto* box = static_cast<ReferenceBox*>(param);
    MessageBoxW(nullptr, L"reference", box->caption.c_str(), box->type | MB_SETFOREGROUND);
    return 0;
}
}  // namespace

e2e::Capture ReferenceMessageBoxIcon(UINT iconType)
{
    // The type in the caption helps find this very box: MB_ICONERROR gives "sarvin1 reference icon
    // 16".
    ReferenceBox reference = {iconType, L"sarvin1 reference icon " + std::to_wstring(iconType)};
    HANDLE thread = CreateThread(nullptr, 0, ShowReferenceBox, &reference, 0, nullptr);
    HWND box = nullptr;
    Capture icon;
    if (WaitUntil([&] { return (box = FindWindowW(L"#32770", reference.caption.c_str())) && IsWindowVisible(box); })) {
        // Drawn once its paint is done and two looks agree.
        WaitUntil([&] {
            if (GetUpdateRect(box, nullptr, FALSE))
                return false;
            // The first look is compared with an empty capture, which SamePixels never accepts, so
            // at least two looks are needed.
            Capture previous = icon;
            icon = MessageBoxIcon(box);
            return SamePixels(previous, icon);
        });
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    // The thread reads `reference` through a pointer to this function's local, hence the wait
    // before returning.
    WaitForSingleObject(thread, kDefaultTimeoutMs);
    CloseHandle(thread);
    return icon;
}

bool SamePixels(const e2e::Capture& a, const e2e::Capture& b)
{
    // Two empty captures count as different, so a failed capture cannot pass as a match.
    if (a.Empty() || a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                return false;
    return true;
}

std::string Difference(const e2e::Capture& a, const e2e::Capture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return "sizes " + std::to_string(a.Width()) + "x" + std::to_string(a.Height()) + " and " +
               std::to_string(b.Width()) + "x" + std::to_string(b.Height());
    int count = 0;
    // Starts inside out so that the first differing pixel sets all four edges. Right and bottom
    // are exclusive: a lone difference at (10, 4) gives (10, 4)-(11, 5).
    RECT bounds = {a.Width(), a.Height(), -1, -1};
    char first[64] = "";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) {
                if (count++ == 0)
                    snprintf(first, sizeof first, "(%d, %d) %06lx then %06lx", x, y, a.At(x, y), b.At(x, y));
                bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                          std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
            }
    if (count == 0)
        return "no difference";
    char text[160];
    snprintf(text, sizeof text, "%d pixels differ in (%ld, %ld)-(%ld, %ld), first %s", count, bounds.left,
             bounds.top, bounds.right, bounds.bottom, first);
    return text;
}

}  // namespace sarvin1
