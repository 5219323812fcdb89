// The yardstick for Quenzalo's benchmark: the same drawing per mouse move, written on plain Win32
// with no framework. While the left button is down, each move takes the window's device context,
// sets its mix mode, makes a memory device context with the 50x50 picture, stretches it onto a
// 70x70 square at the cursor, pauses 1 ms, copies it again, and gives everything back, exactly as
// Quenzalo's view does.
#include <windows.h>
#include <windowsx.h>

namespace {

const int kStamp = 70, kPicture = 50;
HBITMAP g_picture;

void Stamp(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    SetROP2(dc, R2_XORPEN);
    HDC memory = CreateCompatibleDC(dc);
    SelectObject(memory, g_picture);
    StretchBlt(dc, x, y, kStamp, kStamp, memory, 0, 0, kPicture, kPicture, SRCCOPY);
    Sleep(1);
    StretchBlt(dc, x, y, kStamp, kStamp, memory, 0, 0, kPicture, kPicture, SRCCOPY);
    ReleaseDC(window, dc);
    DeleteDC(memory);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
        if (GetAsyncKeyState(VK_LBUTTON) < 0)
            Stamp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show)
{
    g_picture = LoadBitmapW(instance, MAKEINTRESOURCEW(130));
    WNDCLASSW wc = {};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = L"PlainTrail";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"PlainTrail", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}
