// A small plain-Win32 program for proving the end-to-end driver: it draws, takes keys, clicks and
// menu commands, shows a message box, beeps, writes the registry and exits with a status of the
// test's choosing. It uses no framework so that a fault it shows is the driver's or Wine's.
//
// Command line: Probe.exe [--exit-code N]   (the status of File > Exit and of closing the window)
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <cstdlib>

#include "ProbeIds.h"

namespace {

// Set by wWinMain before the window exists; the exit command and WM_DESTROY both read it, so
// either way of ending gives the same status.
int g_exitCode = 0;
// WM_PAINT reads this, so a change shows only after the window is invalidated, as the R and G keys
// do.
COLORREF g_background = ProbeColors::kBlue;
HWND g_status = nullptr;
HWND g_edit = nullptr;
HMENU g_context = nullptr;

// The message is sent, not posted, and the status bar keeps its own copy of the text, so callers
// may pass a buffer on their stack.
void SetStatus(int part, const wchar_t* text)
{
    SendMessageW(g_status, SB_SETTEXTW, part, reinterpret_cast<LPARAM>(text));
}

// The modifiers as the program sees them while it handles the input.
void ModifierText(wchar_t* out, size_t size)
{
    // A negative value means the top bit is set: the key is down now. Shift with Alt gives "SA";
    // the longest result, "SCA", needs four characters with its terminator.
    swprintf(out, size, L"%s%s%s", GetAsyncKeyState(VK_SHIFT) < 0 ? L"S" : L"",
             GetAsyncKeyState(VK_CONTROL) < 0 ? L"C" : L"", GetAsyncKeyState(VK_MENU) < 0 ? L"A" : L"");
}

void ReportMouse(const wchar_t* what, LPARAM lParam)
{
    wchar_t mods[8];
    ModifierText(mods, 8);
    wchar_t text[64];
    // The casts keep the sign of coordinates left of or above the client area: 65531 in the low
    // word reads as -5.
    swprintf(text, 64, L"%ls %d,%d %ls", what, (short)LOWORD(lParam), (short)HIWORD(lParam), mods);
    SetStatus(0, text);
}

void RecordStart()
{
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ProbeRegistry::kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return;
    // Stays 0 when the value does not exist yet, so the first run writes 1.
    DWORD starts = 0, size = sizeof starts;
    RegQueryValueExW(key, L"Starts", nullptr, nullptr, reinterpret_cast<BYTE*>(&starts), &size);
    ++starts;
    RegSetValueExW(key, L"Starts", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&starts), sizeof starts);
    const wchar_t* name = L"프로브";
    // REG_SZ data is counted in bytes with the terminator: three characters and the null make 8.
    RegSetValueExW(key, L"Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                   (DWORD)((wcslen(name) + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

void OnCommand(HWND hwnd, int id)
{
    switch (id) {
    case IDC_PROBE_MESSAGEBOX: {
        // The box runs its own message loop, so the status text changes only once it is answered:
        // "box 1" for OK, "box 2" for Cancel.
        int answer = MessageBoxW(hwnd, L"프로브 메시지입니다", L"프로브 상자", MB_OKCANCEL | MB_ICONINFORMATION);
        wchar_t text[32];
        swprintf(text, 32, L"box %d", answer);
        SetStatus(0, text);
        break;
    }
    case IDC_PROBE_BEEP:
        MessageBeep(MB_OK);
        SetStatus(0, L"beep");
        break;
    case IDC_PROBE_EXIT:
        // Ends at once, as the programs under test do from some handlers.
        exit(g_exitCode);
    case IDC_PROBE_HANG:
        // A handler that never returns: the window stops answering, as a hung program does.
        for (;;)
            Sleep(50);
    case IDC_PROBE_CHECKED: {
        HMENU menu = GetMenu(hwnd);
        UINT state = GetMenuState(menu, IDC_PROBE_CHECKED, MF_BYCOMMAND);
        CheckMenuItem(menu, IDC_PROBE_CHECKED, MF_BYCOMMAND | ((state & MF_CHECKED) ? MF_UNCHECKED : MF_CHECKED));
        break;
    }
    default:
        break;
    }
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        g_status = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd,
                                   reinterpret_cast<HMENU>(IDC_PROBE_STATUSBAR), nullptr, nullptr);
        // Right edges, not widths: part 0 ends at 200 and -1 stretches part 1 to the window's
        // edge.
        int parts[] = {200, -1};
        SendMessageW(g_status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
        SetStatus(0, L"준비");
        SetStatus(1, L"두번째 칸");
        CreateWindowExW(0, L"STATIC", L"프로브 라벨", WS_CHILD | WS_VISIBLE, 10, 10, 120, 20, hwnd,
                        reinterpret_cast<HMENU>(IDC_PROBE_LABEL), nullptr, nullptr);
        g_edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 40, 200,
                                 24, hwnd, reinterpret_cast<HMENU>(IDC_PROBE_EDIT), nullptr, nullptr);
        return 0;
    }
    case WM_SIZE:
        // The status bar works out its place from its parent when it gets this message, so the
        // zero arguments suffice; without it the bar would not follow a resize.
        SendMessageW(g_status, WM_SIZE, 0, 0);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Also marks the window as painted; without this call WM_PAINT would keep coming.
        HDC dc = BeginPaint(hwnd, &ps);
        HBRUSH brush = CreateSolidBrush(g_background);
        RECT area = {ProbeGeometry::kSwatchLeft, ProbeGeometry::kSwatchTop,
                     ProbeGeometry::kSwatchLeft + ProbeGeometry::kSwatchSize,
                     ProbeGeometry::kSwatchTop + ProbeGeometry::kSwatchSize};
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == 'R' || wParam == 'G') {
            g_background = wParam == 'R' ? ProbeColors::kRed : ProbeColors::kGreen;
            // Erasing the whole client area also removes the marks that earlier clicks left.
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        if (wParam == 'B')
            MessageBeep(MB_OK);
        {
            wchar_t mods[8], text[32];
            ModifierText(mods, 8);
            // With no modifier held the text ends in a space: R gives "key 82 ".
            swprintf(text, 32, L"key %u %ls", (unsigned)wParam, mods);
            SetStatus(0, text);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        // Paints a small mark where the click landed, so the test can find it in the pixels.
        HDC dc = GetDC(hwnd);
        HBRUSH brush = CreateSolidBrush(ProbeColors::kMark);
        int x = (short)LOWORD(lParam), y = (short)HIWORD(lParam);
        // Right and bottom are exclusive, so the mark is 7 by 7 pixels: a click at 50,50 fills 47
        // to 53.
        RECT mark = {x - 3, y - 3, x + 4, y + 4};
        FillRect(dc, &mark, brush);
        DeleteObject(brush);
        ReleaseDC(hwnd, dc);
        ReportMouse(L"click", lParam);
        // Takes the focus back from the edit field, which would otherwise receive the keys that
        // WM_KEYDOWN reports.
        SetFocus(hwnd);
        return 0;
    }
    // The first press of the pair has already come as WM_LBUTTONDOWN, drawn its mark and reported
    // "click"; this replaces that text.
    case WM_LBUTTONDBLCLK:
        ReportMouse(L"dblclick", lParam);
        return 0;
    case WM_RBUTTONUP: {
        POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        ClientToScreen(hwnd, &at);
        // TPM_RETURNCMD hands back the chosen id instead of sending WM_COMMAND, so OnCommand does
        // not see it; dismissing the menu gives "context 0".
        int id = TrackPopupMenu(GetSubMenu(g_context, 0), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd,
                                nullptr);
        wchar_t text[32];
        swprintf(text, 32, L"context %d", id);
        SetStatus(0, text);
        return 0;
    }
    case WM_COMMAND:
        // Notifications from the edit field arrive here too and fall through to OnCommand's
        // default case.
        OnCommand(hwnd, LOWORD(wParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(g_exitCode);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    // Stopping one short of the end guarantees a value to read: a trailing --exit-code is ignored,
    // and of several the last wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (wcscmp(argv[i], L"--exit-code") == 0)
            g_exitCode = _wtoi(argv[i + 1]);
    LocalFree(argv);

    // Registers the status bar's class, which WM_CREATE needs.
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    RecordStart();

    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // Without CS_DBLCLKS the second press would come as another WM_LBUTTONDOWN.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"E2EProbe";
    RegisterClassExW(&wc);

    g_context = LoadMenuW(instance, MAKEINTRESOURCEW(IDM_PROBE_CONTEXT));
    HWND hwnd = CreateWindowExW(0, L"E2EProbe", L"프로브 창", WS_OVERLAPPEDWINDOW, 100, 80, 400, 300, nullptr,
                                LoadMenuW(instance, MAKEINTRESOURCEW(IDM_PROBE_MAIN)), instance, nullptr);
    if (!hwnd)
        return 99;
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);

    HACCEL accel = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDM_PROBE_MAIN));
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A translated key has already been delivered as a command; dispatching it as well would
        // report it as a key press too.
        if (!TranslateAcceleratorW(hwnd, accel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return (int)msg.wParam;
}
