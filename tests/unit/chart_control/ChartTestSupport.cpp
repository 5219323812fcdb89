/*
 * Turns chart drawings and windows into pixel arrays that tests can count, compare and save.
 * RenderChart and CaptureWindow both pass a drawing callback to CaptureDrawing, which owns the GDI
 * objects and returns a plain Picture, so nothing needs releasing afterwards. HostWindow provides
 * a real parent window, and PumpMessages lets pending messages take effect before a test looks at
 * the result.
 */
#include "ChartTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ChartPainter.h"

namespace {

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

// Both sizes must be positive, since Windows creates no bitmap without an area and there would be
// no bits to copy.
Picture CaptureDrawing(int width, int height, const std::function<void(HDC)>& draw) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so its rows can be copied in the order
  // Picture::At expects.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  draw(dc);
  // GDI may batch drawing calls; they must be finished before the bitmap's memory is read
  // directly.
  GdiFlush();
  const DWORD* p = static_cast<const DWORD*>(bits);
  // Rows of 32-bit pixels need no padding, so the whole bitmap is one run of width * height
  // values.
  picture.pixels.assign(p, p + width * height);
  // The top byte carries no colour and may differ between drawing calls, which would upset exact
  // comparisons.
  for (DWORD& pixel : picture.pixels) pixel &= 0xFFFFFF;
  // A bitmap cannot be deleted properly while it is still selected into a DC.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return picture;
}

Picture RenderChart(const ChartData& data, int width, int height) {
  return CaptureDrawing(width, height, [&](HDC dc) {
    const RECT rc = {0, 0, width, height};
    ChartPaint(dc, rc, data);
  });
}

Picture CaptureWindow(HWND hwnd) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return CaptureDrawing(rc.right, rc.bottom, [&](HDC dc) {
    HDC windowDC = GetDC(hwnd);
    BitBlt(dc, 0, 0, rc.right, rc.bottom, windowDC, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, windowDC);
  });
}

void SaveScreenshot(const Picture& picture, const std::string& name) {
  const char* dir = std::getenv("CHART_SCREENSHOT_DIR");
  const std::string path = (dir && *dir ? std::string(dir) + "\\" : std::string()) + name + ".bmp";
  FILE* file = std::fopen(path.c_str(), "wb");
  // Screenshots are a by-product: a file that cannot be opened is skipped without failing the
  // test.
  if (!file) return;
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const int rowBytes = (picture.width * 3 + 3) & ~3;
  BITMAPFILEHEADER fileHeader = {};
  BITMAPINFOHEADER header = {};
  fileHeader.bfType = 0x4D42;
  fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
  fileHeader.bfSize = fileHeader.bfOffBits + rowBytes * picture.height;
  header.biSize = sizeof header;
  header.biWidth = picture.width;
  header.biHeight = picture.height;  // bottom-up
  header.biPlanes = 1;
  header.biBitCount = 24;
  std::fwrite(&fileHeader, sizeof fileHeader, 1, file);
  std::fwrite(&header, sizeof header, 1, file);
  std::vector<unsigned char> row(rowBytes, 0);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const DWORD p = picture.At(x, y);
      row[x * 3] = p & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = (p >> 16) & 0xFF;
    }
    std::fwrite(row.data(), rowBytes, 1, file);
  }
  std::fclose(file);
}

bool Coloured(DWORD pixel) {
  const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  // Greys have equal channels and a spread of 0, while a strong colour such as 0xFF00FF has 255.
  // The margin of 40 keeps slightly tinted pixels from counting.
  return std::max({r, g, b}) - std::min({r, g, b}) > 40;
}

int CountPixels(const Picture& picture, bool (*test)(DWORD)) {
  return static_cast<int>(std::count_if(picture.pixels.begin(), picture.pixels.end(), test));
}

double DifferentShare(const Picture& a, const Picture& b) {
  size_t different = 0;
  // The second picture is read at the first one's indexes, so the sizes must match, and an empty
  // picture would divide zero by zero.
  for (size_t i = 0; i < a.pixels.size(); ++i) different += a.pixels[i] != b.pixels[i];
  return static_cast<double>(different) / a.pixels.size();
}

// The largest value is 240, in row 5, column 1. The taller-bar test relies on it to raise another
// cell to 240 without changing the axis.
ChartData SampleData(int chartType) {
  static const double kValues[6][4] = {
      {120, 80, 40, 60}, {200, 140, 90, 30}, {160, 220, 60, 110},
      {90, 180, 150, 70}, {240, 100, 130, 190}, {60, 160, 210, 140},
  };
  ChartData data;
  data.chartType = chartType;
  data.Resize(6, 4);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 4; ++c) data.SetCell(r, c, kValues[r - 1][c - 1]);
  return data;
}

HostWindow::HostWindow() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = L"ChartTestHost";
  RegisterClassW(&wc);  // fails harmlessly once registered
  // Kept away from the pointer, so that no stray mouse message reaches the chart.
  m_hwnd = CreateWindowExW(0, L"ChartTestHost", L"chart test", WS_POPUP | WS_VISIBLE, 300, 200,
                           420, 380, nullptr, nullptr, wc.hInstance, nullptr);
  PumpMessages();
}

HostWindow::~HostWindow() {
  // A test may already have destroyed the window itself.
  if (IsWindow(m_hwnd)) DestroyWindow(m_hwnd);
  PumpMessages();
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}
