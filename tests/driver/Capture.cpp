// Pixels as they are on screen, read through the screen DC (the only way that works across
// processes under Wine: PrintWindow of another process's window gives black).
#include "Driver.h"

#include <cstdio>

namespace e2e {

// The vector must hold exactly width * height pixels, top row first: the other methods find a
// pixel at y * width_ + x and rely on that layout.
Capture::Capture(int width, int height, std::vector<COLORREF> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels))
{
}

COLORREF Capture::At(int x, int y) const
{
    // An empty capture is 0 by 0, so every point falls outside it. CLR_INVALID has its high byte
    // set and so equals no RGB colour a test might compare with.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return CLR_INVALID;
    return pixels_[(size_t)y * width_ + x];
}

int Capture::Count(COLORREF color) const
{
    int count = 0;
    for (COLORREF pixel : pixels_)
        count += pixel == color;
    return count;
}

RECT Capture::BoundsOf(COLORREF color) const
{
    // The edges start inside out, so the first match sets all four. Right and bottom are
    // exclusive: a single match at (4, 7) gives {4, 7, 5, 8}.
    RECT bounds = {width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (pixels_[(size_t)y * width_ + x] == color) {
                bounds.left = std::min<LONG>(bounds.left, x);
                bounds.top = std::min<LONG>(bounds.top, y);
                bounds.right = std::max<LONG>(bounds.right, x + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            }
    // Any match makes right at least 1, so 0 means the colour was not found and the inverted start
    // values must not get out.
    if (bounds.right == 0)
        SetRectEmpty(&bounds);
    return bounds;
}

bool Capture::SaveBmp(const std::wstring& path) const
{
    if (Empty())
        return false;
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (width_ * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width_;
    info.biHeight = height_;  // positive: rows bottom-up
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = rowBytes * height_;
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (!out)
        return false;
    fwrite(&file, sizeof file, 1, out);
    fwrite(&info, sizeof info, 1, out);
    // One buffer serves all rows; its padding bytes are never written after this and stay zero.
    std::vector<unsigned char> row(rowBytes, 0);
    // The capture is stored top-down and the file bottom-up, so the last row is written first.
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            COLORREF pixel = pixels_[(size_t)y * width_ + x];
            // A 24-bit BMP pixel is stored blue, green, red.
            row[x * 3] = GetBValue(pixel);
            row[x * 3 + 1] = GetGValue(pixel);
            row[x * 3 + 2] = GetRValue(pixel);
        }
        fwrite(row.data(), 1, rowBytes, out);
    }
    // Closing writes out what is still buffered, so a failure there also makes the result false.
    return fclose(out) == 0;
}

COLORREF ScreenPixel(POINT screen)
{
    HDC dc = GetDC(nullptr);
    COLORREF color = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(nullptr, dc);
    return color;
}

// Reads the screen at that point, so a window lying over this one supplies the colour.
COLORREF ClientPixel(HWND window, POINT client)
{
    return ScreenPixel(ClientToScreenPoint(window, client));
}

bool WaitForClientPixel(HWND window, POINT client, COLORREF color, DWORD timeoutMs)
{
    return WaitUntil([&] { return ClientPixel(window, client) == color; }, timeoutMs);
}

Capture CaptureScreenRect(const RECT& screen)
{
    const int width = screen.right - screen.left, height = screen.bottom - screen.top;
    if (width <= 0 || height <= 0)
        return Capture();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down, so row y is at y
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screenDc = GetDC(nullptr);
    HDC memoryDc = CreateCompatibleDC(screenDc);
    HBITMAP bitmap = CreateDIBSection(screenDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Capture capture;
    // If the bitmap could not be made, the capture stays empty and the cleanup below still runs.
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memoryDc, bitmap);
        BitBlt(memoryDc, 0, 0, width, height, screenDc, screen.left, screen.top, SRCCOPY);
        // GDI may batch the copy; the flush completes it before the bits are read directly from
        // memory.
        GdiFlush();
        const DWORD* quads = static_cast<const DWORD*>(bits);
        // At 32 bits a pixel, rows need no padding, so the bits are one unbroken run of width *
        // height values.
        std::vector<COLORREF> pixels((size_t)width * height);
        // A DIB pixel is 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = RGB((quads[i] >> 16) & 0xFF, (quads[i] >> 8) & 0xFF, quads[i] & 0xFF);
        capture = Capture(width, height, std::move(pixels));
        // A bitmap cannot be deleted while selected into a DC, so the old one goes back first.
        SelectObject(memoryDc, old);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memoryDc);
    ReleaseDC(nullptr, screenDc);
    return capture;
}

Capture CaptureScreen()
{
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return CaptureScreenRect(screen);
}

Capture CaptureClient(HWND window)
{
    return CaptureScreenRect(ClientRectOnScreen(window));
}

Capture CaptureWindow(HWND window)
{
    RECT rect;
    if (!GetWindowRect(window, &rect))
        return Capture();
    return CaptureScreenRect(rect);
}

std::wstring SaveScreenCapture(const std::wstring& name)
{
    std::wstring path = RunDir() + L"\\" + name + L".bmp";
    // An empty capture also counts as a failure here, since SaveBmp refuses it.
    return CaptureScreen().SaveBmp(path) ? path : std::wstring();
}

}  // namespace e2e
