// Sarvin1 under test: the program started with its frame placed in the screen's top-left part,
// so that the dialogs it runs can be moved beside it (as a user drags them) and leave the
// frame's drawing uncovered; the system's dialogs read the way a user reads them; and the
// program's leak counters, asked through the framework's debug query.
#pragma once

#include "Driver.h"

#include <memory>
#include <string>
#include <vector>

namespace sarvin1 {

// The program's commands.
constexpr UINT ID_FILE_SELECT = 32771;
constexpr UINT ID_FONT_DIALOG = 32772;
constexpr UINT ID_COLOR_DIALOG = 32773;
constexpr UINT ID_RUN_END = 32774;

// Controls of the system's dialogs (the ids Windows gives them, which Wine keeps).
constexpr int kFileTypes = 0x470;       // open dialog: the file-type combo box (cmb1)
constexpr int kFileName = 0x47c;        // open dialog: the file-name box (cmb13)
constexpr int kFontFace = 0x470;        // font dialog: face (cmb1), style (cmb2), size (cmb3)
constexpr int kFontStyle = 0x471;
constexpr int kFontSize = 0x472;
constexpr int kStrikeOut = 0x410;       // font dialog: the effects' check boxes
constexpr int kUnderline = 0x411;
constexpr int kRed = 706;               // colour dialog: the red, green and blue boxes
constexpr int kGreen = 707;
constexpr int kBlue = 708;

// The menu's texts.
const std::wstring kDialogsMenu = L"대화상자";
const std::wstring kFileItem = L"파일선택";
const std::wstring kFontItem = L"글꼴";
const std::wstring kColorItem = L"색상표";
const std::wstring kRunEndItem = L"실행끝";

class Session {
public:
    // Starts Sarvin1, waits for its frame and places it at (0, 0) in kFrameWidth x kFrameHeight.
    // Fails the test (and returns null) when that does not happen.
    static std::unique_ptr<Session> Start(const e2e::StartOptions& options = {});
    ~Session();

    e2e::Program& Program() { return *program_; }
    HWND Frame() const { return frame_; }
    HWND View() const { return view_; }
    HWND StatusBar() const { return statusBar_; }

    // Picks a menu item with the mouse, e.g. Choose({kDialogsMenu, kFontItem}).
    bool Choose(const std::vector<std::wstring>& path);
    // Runs a command as the menu does, without the menu: WM_COMMAND posted to the frame.
    void Post(UINT command);
    // The dialog the program opened (a #32770 window other than `except`).
    HWND WaitForDialog(HWND except = nullptr, DWORD timeoutMs = e2e::kDefaultTimeoutMs);
    // Moves a dialog beside the frame, as a user drags it off the drawing, and waits until
    // what it uncovered has been repainted.
    bool MoveAside(HWND dialog);
    // Waits until the program has handled every input and drawn every pending repaint.
    bool Settle();
    // The frame's client area as it is on screen.
    e2e::Capture Client() const { return e2e::CaptureClient(frame_); }

    // The framework's debug query (DebugQuery.h); -1 when the program does not answer.
    long Ask(int question) const;

    static constexpr int kFrameWidth = 560;
    static constexpr int kFrameHeight = 420;

private:
    Session() = default;
    std::unique_ptr<e2e::Program> program_;
    HWND frame_ = nullptr;
    HWND view_ = nullptr;
    HWND statusBar_ = nullptr;
};

// Items of a combo box of another process, and its selection.
std::vector<std::wstring> ComboItems(HWND combo);
int ComboSelection(HWND combo);
// Names shown by a list view of another process (the open dialog's file list).
std::vector<std::wstring> ListViewItems(HWND list);
bool IsChecked(HWND button);

// The picture of a message box's icon, as it is on screen; and that of a box of the given
// MB_ICON type shown by the test itself, to compare with.
e2e::Capture MessageBoxIcon(HWND box);
e2e::Capture ReferenceMessageBoxIcon(UINT iconType);
bool SamePixels(const e2e::Capture& a, const e2e::Capture& b);
// For failure messages: where two captures differ.
std::string Difference(const e2e::Capture& a, const e2e::Capture& b);

}  // namespace sarvin1
