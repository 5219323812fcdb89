// Loaded into a program under test by the driver, to read what only the program's own process can
// read under Wine 8: its menus. The driver runs E2EReadMenu on a thread it creates in the program
// (CreateRemoteThread); the function touches nothing but the request block it is given.
#include <windows.h>

#include "AgentProtocol.h"

using namespace e2e::agent;

namespace {

void Walk(HWND window, HMENU menu, uint32_t depth, MenuRequest* request)
{
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (request->count >= kMaxMenuItems) {
            request->truncated = 1;
            return;
        }
        MenuItemRecord& record = request->items[request->count++];
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = record.text;
        info.cch = kMenuTextLength;
        record.text[0] = L'\0';
        GetMenuItemInfoW(menu, i, TRUE, &info);
        record.text[kMenuTextLength - 1] = L'\0';
        record.depth = depth;
        record.id = info.wID;
        record.type = info.fType;
        record.state = info.fState;
        record.hasSubmenu = info.hSubMenu != nullptr;
        // Where the item is on screen, so the driver can click it: a menu bar's items always, a
        // popup's while it is open (a popup's own window is found by the menu; hence no window).
        RECT rect = {};
        if (depth == 0 && !GetMenuItemRect(window, menu, i, &rect))
            SetRectEmpty(&rect);
        record.left = rect.left;
        record.top = rect.top;
        record.right = rect.right;
        record.bottom = rect.bottom;
        if (info.hSubMenu)
            Walk(window, info.hSubMenu, depth + 1, request);
    }
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI E2EReadMenu(void* parameter)
{
    auto* request = static_cast<MenuRequest*>(parameter);
    HWND window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(request->window));
    HMENU menu = reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(request->menu));
    if (!menu)
        menu = GetMenu(window);
    request->count = 0;
    request->truncated = 0;
    if (!menu || !IsMenu(menu)) {
        request->count = -1;
        return 0;
    }
    Walk(window, menu, 0, request);
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
