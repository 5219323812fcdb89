// Menus of a program under test.
//
// Measured under Wine 8: a menu's items live in the owning process's memory, and the menu
// functions of any other process fail on its handle (GetMenuItemCount gives -1, GetMenuItemInfoW
// error 1400), whether the handle comes from GetMenu of the program's window or from MN_GETHMENU
// of an open #32768 popup. GetMenuBarInfo fails the same way. So the driver loads a small agent
// DLL (agent/Agent.cpp) into the program with CreateRemoteThread(LoadLibraryW) and has it read the
// menu into a block of the program's memory, which the driver then copies back.
#include "Driver.h"

#include <psapi.h>

#include "agent/AgentProtocol.h"

namespace e2e {

namespace {

constexpr DWORD kRemoteCallMs = 5000;

std::wstring AgentPath()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, length);
    return dir.substr(0, dir.find_last_of(L"\\/")) + L"\\e2e_agent.dll";
}

// The agent loaded here too: the offset of its export is the same in every process.
HMODULE LocalAgent()
{
    static HMODULE module = LoadLibraryW(AgentPath().c_str());
    return module;
}

std::wstring BaseName(const std::wstring& path)
{
    size_t at = path.find_last_of(L"\\/");
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

// Where `local` (code of a DLL loaded here) is in `process`: the same DLL's base there plus the
// same offset. System DLLs are usually at one address in every process, but nothing promises it.
ULONG_PTR RemoteAddress(HANDLE process, const void* local)
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(local), &module))
        return 0;
    wchar_t name[MAX_PATH];
    GetModuleFileNameW(module, name, MAX_PATH);
    std::wstring wanted = BaseName(name);
    HMODULE modules[512];
    DWORD bytes = 0;
    if (!EnumProcessModules(process, modules, sizeof modules, &bytes))
        return 0;
    for (DWORD i = 0; i < bytes / sizeof(HMODULE); ++i) {
        wchar_t remoteName[MAX_PATH];
        if (GetModuleBaseNameW(process, modules[i], remoteName, MAX_PATH) && _wcsicmp(remoteName, wanted.c_str()) == 0)
            return reinterpret_cast<ULONG_PTR>(modules[i]) + (reinterpret_cast<ULONG_PTR>(local) -
                                                              reinterpret_cast<ULONG_PTR>(module));
    }
    return 0;
}

// Runs `function(argument)` on a new thread of `process`; returns the thread's exit code.
std::optional<DWORD> CallRemote(HANDLE process, ULONG_PTR function, void* argument)
{
    HANDLE thread = CreateRemoteThread(process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(function),
                                       argument, 0, nullptr);
    if (!thread)
        return std::nullopt;
    std::optional<DWORD> result;
    DWORD code = 0;
    if (WaitForSingleObject(thread, kRemoteCallMs) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &code))
        result = code;
    CloseHandle(thread);
    return result;
}

std::vector<MenuItem> BuildTree(const agent::MenuRequest& request, int& at, uint32_t depth)
{
    std::vector<MenuItem> items;
    while (at < request.count && request.items[at].depth == depth) {
        const agent::MenuItemRecord& record = request.items[at++];
        MenuItem item;
        item.text = record.text;
        item.separator = (record.type & MFT_SEPARATOR) != 0;
        item.enabled = (record.state & (MFS_GRAYED | MFS_DISABLED)) == 0;
        item.checked = (record.state & MFS_CHECKED) != 0;
        item.hasSubmenu = record.hasSubmenu != 0;
        item.id = item.hasSubmenu ? 0 : record.id;
        item.rect = {record.left, record.top, record.right, record.bottom};
        if (item.hasSubmenu)
            item.submenu = BuildTree(request, at, depth + 1);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

bool Program::LoadAgent()
{
    if (agentModule_)
        return true;
    if (!LocalAgent())
        return false;
    std::wstring path = AgentPath();
    size_t bytes = (path.size() + 1) * sizeof(wchar_t);
    void* remotePath = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
    if (!remotePath)
        return false;
    std::optional<DWORD> module;
    ULONG_PTR loadLibrary =
        RemoteAddress(process_, reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"),
                                                                              "LoadLibraryW")));
    if (loadLibrary && WriteProcessMemory(process_, remotePath, path.c_str(), bytes, nullptr))
        module = CallRemote(process_, loadLibrary, remotePath);
    VirtualFreeEx(process_, remotePath, 0, MEM_RELEASE);
    // The thread's exit code is LoadLibraryW's result: the agent's base, whole on 32-bit.
    if (!module || !*module)
        return false;
    agentModule_ = *module;
    return true;
}

std::vector<MenuItem> Program::ReadMenu(HWND window, HMENU menu)
{
    if (!LoadAgent())
        return {};
    ULONG_PTR localRead = reinterpret_cast<ULONG_PTR>(GetProcAddress(LocalAgent(), agent::kReadMenuExport));
    if (!localRead)
        return {};
    ULONG_PTR remoteRead = agentModule_ + (localRead - reinterpret_cast<ULONG_PTR>(LocalAgent()));

    auto request = std::make_unique<agent::MenuRequest>();
    request->window = static_cast<uint32_t>(reinterpret_cast<ULONG_PTR>(window));
    request->menu = static_cast<uint32_t>(reinterpret_cast<ULONG_PTR>(menu));
    void* remote = VirtualAllocEx(process_, nullptr, sizeof *request, MEM_COMMIT, PAGE_READWRITE);
    if (!remote)
        return {};
    std::vector<MenuItem> items;
    if (WriteProcessMemory(process_, remote, request.get(), sizeof *request, nullptr) &&
        CallRemote(process_, remoteRead, remote) &&
        ReadProcessMemory(process_, remote, request.get(), sizeof *request, nullptr) && request->count > 0) {
        int at = 0;
        items = BuildTree(*request, at, 0);
    }
    VirtualFreeEx(process_, remote, 0, MEM_RELEASE);
    return items;
}

std::vector<MenuItem> Program::MenuBar(HWND window)
{
    return ReadMenu(window, nullptr);
}

std::vector<MenuItem> Program::PopupMenuItems(HWND popup)
{
    DWORD_PTR menu = 0;
    if (!SendMessageTimeoutW(popup, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 2000, &menu) || !menu)
        return {};
    return ReadMenu(nullptr, reinterpret_cast<HMENU>(menu));
}

bool Program::ChooseMenuItem(HWND window, const std::vector<std::wstring>& path, DWORD timeoutMs)
{
    if (path.empty())
        return false;
    auto clickItem = [](const MenuItem* item) {
        if (!item || IsRectEmpty(&item->rect))
            return false;
        Click({(item->rect.left + item->rect.right) / 2, (item->rect.top + item->rect.bottom) / 2});
        return true;
    };
    std::vector<MenuItem> bar = MenuBar(window);
    if (!clickItem(FindMenuItem(bar, {path[0]})))
        return false;
    for (size_t step = 1; step < path.size(); ++step) {
        // The popup that shows this step's item: with cascades open, the newest one.
        const std::wstring& wanted = path[step];
        std::vector<MenuItem> items;
        bool shown = WaitUntil([&] {
            for (HWND popup : Windows()) {
                if (ClassName(popup) != L"#32768")
                    continue;
                items = PopupMenuItems(popup);
                if (const MenuItem* item = FindMenuItem(items, {wanted}))
                    if (!IsRectEmpty(&item->rect))
                        return true;
            }
            return false;
        }, timeoutMs);
        if (!shown || !clickItem(FindMenuItem(items, {wanted})))
            return false;
    }
    return true;
}

std::wstring PlainMenuText(const std::wstring& text)
{
    std::wstring plain;
    for (size_t i = 0; i < text.size() && text[i] != L'\t'; ++i) {
        if (text[i] == L'&') {
            if (i + 1 < text.size() && text[i + 1] == L'&')
                plain += L'&';
            else
                continue;
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, const std::vector<std::wstring>& path)
{
    const std::vector<MenuItem>* level = &items;
    const MenuItem* found = nullptr;
    for (const std::wstring& step : path) {
        found = nullptr;
        for (const MenuItem& item : *level)
            if (!item.separator && PlainMenuText(item.text) == step) {
                found = &item;
                break;
            }
        if (!found)
            return nullptr;
        level = &found->submenu;
    }
    return found;
}

const MenuItem* FindMenuItem(const std::vector<MenuItem>& items, UINT id)
{
    for (const MenuItem& item : items) {
        if (!item.separator && !item.hasSubmenu && item.id == id)
            return &item;
        if (const MenuItem* inner = FindMenuItem(item.submenu, id))
            return inner;
    }
    return nullptr;
}

}  // namespace e2e
