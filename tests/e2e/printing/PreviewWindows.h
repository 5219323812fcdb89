// What the printing tests of every program look for in a main frame: the framework's print
// preview (its bar, its buttons, the sheet it shows) and the keyboard focus of dialogs.
#pragma once

#include <windows.h>

#include "Driver.h"

namespace e2e::printing {

constexpr UINT kPaneId = 0xE900;        // AFX_IDW_PANE_FIRST: the frame's pane, or the preview
constexpr UINT kPreviewBarId = 0xE80F;
constexpr UINT kPrintId = 0xE107;       // the bar's buttons
constexpr UINT kNextId = 0xE301;
constexpr UINT kPrevId = 0xE302;
constexpr UINT kCloseId = 0xF005;

// A direct child of parent with that id (a view inside a document window has the pane's id
// too, so the driver's deeper search would not do).
HWND DirectChild(HWND parent, UINT id);
// Whether the keyboard focus of window's thread is in window (itself or a control of it).
bool HasFocusIn(HWND window);
// The preview's bar, once the frame shows it: the framework shows it last, when the preview
// is all there. nullptr when it does not come.
HWND WaitForPreviewBar(HWND frame, DWORD timeoutMs = kDefaultTimeoutMs);
// The sheet in the preview's client area (its white), once the preview has painted the grey
// around it; an empty rectangle before.
RECT PreviewSheet(HWND preview);
RECT PreviewSheet(const Capture& previewClient);
// Whether the preview shows an A4 sheet, upright.
bool ShowsA4Sheet(HWND preview);

}  // namespace e2e::printing
