// The yardstick for Drevanto's benchmark: the same timer and the same drawing per tick, written
// on plain Win32 with no framework. A tick beeps, takes the window's device context, stretches
// one 50x50 picture onto a 70x70 square through one memory device context, gives the context
// back and moves on, row by row, exactly as Drevanto does. Command 32771 sets the 2 ms pace.
#include <windows.h>

namespace {

const UINT_PTR kTimer = 5;
const UINT kStartInterval = 70;
const UINT kFastInterval = 2;
const UINT kFastCommand = 32771;
const int kStamp = 70, kPicture = 50, kStep = 10, kMargin = 5;

int g_x = kMargin, g_y = kMargin, g_width = 0, g_height = 0;
bool g_second = false;
HBITMAP g_pictures[2];

void Tick(HWND window)
{
    HDC dc = GetDC(window);
    MessageBeep(MB_OK);
    HDC memory = CreateCompatibleDC(dc);
    SelectObject(memory, g_pictures[g_second ? 1 : 0]);
    StretchBlt(dc, g_x, g_y, kStamp, kStamp, memory, 0, 0, kPicture, kPicture, SRCCOPY);
    ReleaseDC(window, dc);
    g_x += kStep;
    if (g_x + kStamp > g_width) {
        g_x = kMargin;
        g_y += kStamp;
        g_second = !g_second;
        if (g_y + kStamp > g_height)
            g_y = kMargin;
    }
    DeleteDC(memory);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        SetTimer(window, kTimer, kStartInterval, nullptr);
        RECT client;
        GetClientRect(window, &client);
        g_width = client.right;
        g_height = client.bottom;
        return 0;
    }
    case WM_TIMER:
        Tick(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kFastCommand)
            SetTimer(window, kTimer, kFastInterval, nullptr);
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
    g_pictures[0] = LoadBitmapW(instance, MAKEINTRESOURCEW(130));
    g_pictures[1] = LoadBitmapW(instance, MAKEINTRESOURCEW(131));
    WNDCLASSW wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = L"PlainStamp";
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"PlainStamp", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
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
