/*
 * Finds a frame's preview windows by control id and judges the sheet from captured pixels, taking
 * the grey surround as the sign that painting has happened.
 */
#include "PreviewWindows.h"

#include <cmath>

namespace e2e::printing {

HWND DirectChild(HWND parent, UINT id)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if ((UINT)GetDlgCtrlID(child) == id)
            return child;
    return nullptr;
}

bool HasFocusIn(HWND window)
{
    GUITHREADINFO info = {};
    // GetGUIThreadInfo fails unless cbSize is set first.
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
           (info.hwndFocus == window || IsChild(window, info.hwndFocus));
}

HWND WaitForPreviewBar(HWND frame, DWORD timeoutMs)
{
    HWND bar = nullptr;
    WaitUntil([&] { return (bar = DirectChild(frame, kPreviewBarId)) != nullptr && IsWindowVisible(bar); },
              timeoutMs);
    // After a timeout bar can still hold a hidden window, so its visibility is tested again.
    return bar != nullptr && IsWindowVisible(bar) ? bar : nullptr;
}

RECT PreviewSheet(HWND preview)
{
    return PreviewSheet(CaptureClient(preview));
}

RECT PreviewSheet(const Capture& previewClient)
{
    if (!previewClient.Contains(GetSysColor(COLOR_APPWORKSPACE)))
        return RECT{};
    return previewClient.BoundsOf(RGB(255, 255, 255));
}

bool ShowsA4Sheet(HWND preview)
{
    RECT sheet = PreviewSheet(preview);
    int width = sheet.right - sheet.left, height = sheet.bottom - sheet.top;
    // The width test comes first, so an empty rectangle never reaches the division; at width 500,
    // heights 698 to 717 pass.
    return width > 100 && std::abs((double)height / width - 297.0 / 210.0) < 0.02;
}

}  // namespace e2e::printing
