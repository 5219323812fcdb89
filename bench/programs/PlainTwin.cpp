// The yardstick of the programs' benchmark: one plain Win32 window, no framework, doing the work
// of the program it stands beside, chosen by its first argument:
//   (none)       paints its client area white with a line of text: start-up and memory
//   coords       every mouse move beeps, formats the position, takes the window's device
//                context and writes the text at (5, 3): Tolvarin's view
//   trail        a mouse move with the physical left button down stretches a 50 by 50 picture
//                onto 70 by 70 at the pointer through a memory device context, twice around a
//                1 ms pause: Quenzalo's view
//   stamp <ms>   a timer of that interval; each tick beeps and stamps, row by row: Drevanto
//   chart        two count boxes (1000 columns, 1001 rows), a build button (1002) and a chart
//                window (1004) that the button fills with random values and repaints as bars
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

// wWinMain turns the command line into one mode, makes the shared picture, registers both window
// classes and then pumps messages until WM_QUIT. The mode must be settled before the window is
// created, because WM_CREATE reads it to start the timer or to add the chart form. After that,
// ticks and mouse moves draw straight to the window, outside WM_PAINT, while the build button only
// fills the cells and leaves the drawing to the chart window's next WM_PAINT. The window
// procedures run on the thread that pumps, so the globals they share need no lock.
enum class Mode { Paint, Coords, Trail, Stamp, Chart };
Mode g_mode = Mode::Paint;
UINT g_interval = 70;
HBITMAP g_picture = nullptr;
// The size is read once, in WM_CREATE, so resizing the window later does not change where the
// stamps wrap.
int g_x = 5, g_y = 5, g_width = 0, g_height = 0;
int g_rows = 0, g_cols = 0;
// Stored row by row: with 10 columns, row 2, column 3 is at 2 * 10 + 3 = 23.
std::vector<int> g_cells;

const int kPicture = 50, kStamp = 70;
// BuildTime in ProgramsBench.cpp finds the controls by these same numbers, so both places must
// change together.
const int kCols = 1000, kRows = 1001, kBuild = 1002, kChart = 1004;

void StampAt(HDC dc, int x, int y)
{
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, g_picture);
    StretchBlt(dc, x, y, kStamp, kStamp, memory, 0, 0, kPicture, kPicture, SRCCOPY);
    // A bitmap can be selected into only one device context at a time, so the picture is released
    // here for the next stamp to use.
    SelectObject(memory, old);
    DeleteDC(memory);
}

void Tick(HWND window)
{
    MessageBeep(MB_OK);
    HDC dc = GetDC(window);
    StampAt(dc, g_x, g_y);
    ReleaseDC(window, dc);
    g_x += 10;
    // With a client width of 624 the last stamp of a row is at x = 545; the next, 555 + 70 = 625,
    // would cross the edge and starts a new row.
    if (g_x + kStamp > g_width) {
        g_x = 5;
        g_y += kStamp;
        if (g_y + kStamp > g_height)
            g_y = 5;
    }
}

void PaintChart(HWND chart)
{
    PAINTSTRUCT ps;
    // BeginPaint clears the update region, which is what the benchmark polls to see that the chart
    // is drawn.
    HDC dc = BeginPaint(chart, &ps);
    RECT client;
    GetClientRect(chart, &client);
    FillRect(dc, &client, HBRUSH(GetStockObject(WHITE_BRUSH)));
    // Starting at 1 keeps the division below valid while there are no cells.
    int maximum = 1;
    for (int value : g_cells)
        maximum = value > maximum ? value : maximum;
    const int groups = g_rows > 0 ? g_rows : 1, perGroup = g_cols > 0 ? g_cols : 1;
    const int groupWidth = (client.right - 20) / groups;
    for (int col = 0; col < g_cols; ++col) {
        // The remainders keep each part within a byte: column 10 gives 400 % 256 = 144, 90 + 0 =
        // 90 and 200 - 150 = 50.
        HBRUSH brush = CreateSolidBrush(RGB(40 * col % 256, 90 + 16 * col % 160, 200 - 15 * col % 200));
        HGDIOBJ old = SelectObject(dc, brush);
        for (int row = 0; row < g_rows; ++row) {
            const int value = g_cells[row * g_cols + col];
            // Each group is cut into one slot more than it has bars, which leaves a gap before the
            // next. With 6 rows, 10 columns and a client width of 418, a group is 66 wide and a
            // bar 6, so row 2, column 3 starts at 10 + 132 + 18 = 160.
            const int x = 10 + row * groupWidth + col * groupWidth / (perGroup + 1);
            // y grows downwards, so the largest value ends 10 pixels below the top edge and half
            // of it reaches midway.
            const int top = client.bottom - 10 - (client.bottom - 20) * value / maximum;
            Rectangle(dc, x, top, x + groupWidth / (perGroup + 1), client.bottom - 10);
        }
        // A brush must be out of the device context before it is deleted.
        SelectObject(dc, old);
        DeleteObject(brush);
    }
    EndPaint(chart, &ps);
}

LRESULT CALLBACK ChartProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PaintChart(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Build(HWND window)
{
    // Empty or non-numeric text reads as 0, which the range check below refuses.
    g_cols = int(GetDlgItemInt(window, kCols, nullptr, TRUE));
    g_rows = int(GetDlgItemInt(window, kRows, nullptr, TRUE));
    if (g_cols < 1 || g_rows < 1 || g_cols > 100 || g_rows > 100)
        return;
    g_cells.resize(size_t(g_rows * g_cols));
    for (int& cell : g_cells)
        cell = rand() % 100 + 1;
    // This only marks the chart for repainting, so BuildTime still has to wait for the paint after
    // its click returns.
    InvalidateRect(GetDlgItem(window, kChart), nullptr, TRUE);
}

void CreateChartForm(HWND window)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // For a child window the menu argument carries the control's id.
    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"2", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 60, 22,
                    window, HMENU(INT_PTR(kCols)), instance, nullptr);
    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"2", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 80, 10, 60, 22,
                    window, HMENU(INT_PTR(kRows)), instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"확인", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 150, 10, 70, 22,
                    window, HMENU(INT_PTR(kBuild)), instance, nullptr);
    CreateWindowExW(0, L"PlainChart", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 40, 420, 300, window,
                    HMENU(INT_PTR(kChart)), instance, nullptr);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        RECT client;
        GetClientRect(window, &client);
        g_width = client.right;
        g_height = client.bottom;
        if (g_mode == Mode::Stamp)
            SetTimer(window, 1, g_interval, nullptr);
        if (g_mode == Mode::Chart)
            CreateChartForm(window);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        FillRect(dc, &ps.rcPaint, HBRUSH(GetStockObject(WHITE_BRUSH)));
        if (g_mode == Mode::Paint)
            TextOutW(dc, 5, 3, L"plain Win32", 11);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_MOUSEMOVE: {
        // The casts keep the sign: 0xFFF6 is -10, not 65526.
        const int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
        if (g_mode == Mode::Coords) {
            char buffer[100];
            MessageBeep(MB_OK);
            // The program's text is code page 949 too, and goes out wide.
            sprintf(buffer, "\xB8\xB6\xBF\xEC\xBD\xBA \xC4\xBF\xBC\xAD \xC1\xC2\xC7\xA5(x, y) : (%d, %d)", x, y);
            wchar_t wide[100];
            // A source length of -1 converts the terminating null too, and the count includes it;
            // TextOutW must not draw it.
            int length = MultiByteToWideChar(949, 0, buffer, -1, wide, 100) - 1;
            HDC dc = GetDC(window);
            if (dc) {
                TextOutW(dc, 5, 3, wide, length);
                ReleaseDC(window, dc);
            }
        } else if (g_mode == Mode::Trail && GetAsyncKeyState(VK_LBUTTON) < 0) {
            // The button is read as it is when the move is handled, so MK_LBUTTON in a posted move
            // is not enough.
            HDC dc = GetDC(window);
            if (dc) {
                SetROP2(dc, R2_XORPEN);
                StampAt(dc, x, y);
                // This blocks the window's own thread, which puts a floor under the time per move.
                Sleep(1);
                StampAt(dc, x, y);
                ReleaseDC(window, dc);
            }
        }
        return 0;
    }
    case WM_TIMER:
        Tick(window);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kBuild && HIWORD(wParam) == BN_CLICKED)
            Build(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HBITMAP MakePicture()
{
    HDC screen = GetDC(nullptr);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // would yield another.
    HBITMAP picture = CreateCompatibleBitmap(screen, kPicture, kPicture);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, picture);
    RECT all = {0, 0, kPicture, kPicture};
    FillRect(memory, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    Ellipse(memory, 5, 10, 45, 40);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc > 1 && !wcscmp(argv[1], L"coords"))
        g_mode = Mode::Coords;
    else if (argc > 1 && !wcscmp(argv[1], L"trail"))
        g_mode = Mode::Trail;
    else if (argc > 2 && !wcscmp(argv[1], L"stamp"))
        g_mode = Mode::Stamp, g_interval = UINT(_wtoi(argv[2]));
    else if (argc > 1 && !wcscmp(argv[1], L"chart"))
        g_mode = Mode::Chart;
    // The arguments are one block, freed once the interval has been parsed out of it.
    LocalFree(argv);
    g_picture = MakePicture();

    WNDCLASSW chart = {};
    chart.lpfnWndProc = ChartProc;
    chart.hInstance = instance;
    chart.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    chart.lpszClassName = L"PlainChart";
    RegisterClassW(&chart);
    WNDCLASSW main = chart;
    main.lpfnWndProc = WindowProc;
    // With no class brush the system erases nothing, so WM_PAINT fills the background itself.
    main.hbrBackground = nullptr;
    main.lpszClassName = L"PlainTwin";
    RegisterClassW(&main);
    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 100, L"파일(&F)");
    HWND window = CreateWindowExW(0, L"PlainTwin", L"Plain Win32", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 640, 480, nullptr, menu, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG msg;
    // The result is 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DeleteObject(g_picture);
    return int(msg.wParam);
}
