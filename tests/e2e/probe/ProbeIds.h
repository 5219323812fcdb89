// Identifiers, colours and places of the probe program, shared with the tests that drive it.
#pragma once

#define IDM_PROBE_MAIN 100
#define IDM_PROBE_CONTEXT 110
#define IDC_PROBE_MESSAGEBOX 1001
#define IDC_PROBE_BEEP 1002
#define IDC_PROBE_EXIT 1003
#define IDC_PROBE_HANG 1004
#define IDC_PROBE_DISABLED 1005
#define IDC_PROBE_CHECKED 1006
#define IDC_PROBE_CONTEXT_ONE 1101
#define IDC_PROBE_CONTEXT_TWO 1102
#define IDC_PROBE_STATUSBAR 300
#define IDC_PROBE_LABEL 301
#define IDC_PROBE_EDIT 302

#ifndef RC_INVOKED
#include <windows.h>

namespace ProbeColors {
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kMark = RGB(255, 0, 255);
}  // namespace ProbeColors

// The coloured swatch the probe paints in its client area (client coordinates).
namespace ProbeGeometry {
constexpr int kSwatchLeft = 220;
constexpr int kSwatchTop = 10;
constexpr int kSwatchSize = 60;
}  // namespace ProbeGeometry

namespace ProbeRegistry {
constexpr const wchar_t* kKey = L"Software\\Local AppWizard-Generated Applications\\Probe\\Settings";
}
#endif
