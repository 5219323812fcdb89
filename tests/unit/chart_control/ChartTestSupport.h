// Helpers the chart control's tests share: pictures of a chart as pixels, and a host window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ChartData.h"

// A top-down 32-bit picture: pixel (x, y) is 0x00RRGGBB at y * width + x.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<DWORD> pixels;
  DWORD At(int x, int y) const { return pixels[y * width + x]; }
};

// What `draw` paints into a memory DC holding a 32-bit bitmap of this size (initially black).
Picture CaptureDrawing(int width, int height, const std::function<void(HDC)>& draw);
// What ChartPaint draws for `data` at this size.
Picture RenderChart(const ChartData& data, int width, int height);
// The pixels of a window's client area as they are on the screen.
Picture CaptureWindow(HWND hwnd);
// Writes a picture as a 24-bit BMP into CHART_SCREENSHOT_DIR (the working folder when unset).
void SaveScreenshot(const Picture& picture, const std::string& name);

// A clearly coloured pixel: series marks are coloured; background, walls, grid and text are not.
bool Coloured(DWORD pixel);
int CountPixels(const Picture& picture, bool (*test)(DWORD));
// The share of pixels that differ between two pictures of the same size.
double DifferentShare(const Picture& a, const Picture& b);

// Four series over six rows with distinct values, the same in every test.
ChartData SampleData(int chartType);

// A visible top-level window to host charts, destroyed at the end of the scope.
class HostWindow {
 public:
  HostWindow();
  ~HostWindow();
  HWND hwnd() const { return m_hwnd; }

 private:
  HWND m_hwnd;
};

// Handles everything waiting in this thread's queue, paints included.
void PumpMessages();
