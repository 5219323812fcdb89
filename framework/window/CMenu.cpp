/*
 * Wraps menu handles and converts item text between the programs' narrow strings and the wide menu
 * calls. LoadMenu, CreateMenu and CreatePopupMenu all end in Attach, which records the handle in
 * the shared map that FromHandle searches; DestroyMenu, also run by the destructor, undoes this
 * through Detach. The remaining methods pass m_hMenu straight to the system.
 */
#include "CMenu.h"
#include "CWnd.h"
#include "CHandleMap.h"
#include "Encoding.h"

HINSTANCE AFXAPI AfxGetResourceHandle();

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
typedef CHandleMap<CMenu, HMENU, &CMenu::m_hMenu> MenuMap;
MenuMap& Menus()
{
    static MenuMap map;
    return map;
}
}

CMenu::CMenu() : m_hMenu(NULL) {}
CMenu::~CMenu() { DestroyMenu(); }

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) { return Menus().FromHandle(hMenu); }
void PASCAL CMenu::DeleteTempMap() { Menus().DeleteTemporary(); }

BOOL CMenu::Attach(HMENU hMenu)
{
    // A failed load or creation arrives here as NULL and becomes the caller's FALSE.
    if (hMenu == NULL)
        return FALSE;
    Menus().Attach(hMenu, this);
    m_hMenu = hMenu;
    return TRUE;
}

// Ownership passes to the caller: with m_hMenu cleared, the destructor no longer destroys the
// menu.
HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    Menus().Detach(hMenu, this);
    m_hMenu = NULL;
    return hMenu;
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return Attach(::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource)));
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == NULL)
        return FALSE;
    // Detach runs before the system call, so the map no longer holds the handle when it dies, and
    // a second DestroyMenu returns FALSE.
    return ::DestroyMenu(Detach());
}

// The popup still belongs to its parent menu and is destroyed with it; a temporary wrapper
// returned here must not be kept past DeleteTempMap.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // Room for 255 characters and the terminator; longer item text is cut. The result is the
    // length of the converted string, not the wide count n.
    WCHAR text[256];
    int n = ::GetMenuStringW(m_hMenu, nIDItem, text, 256, nFlags);
    rString = CString::FromWide(text, n);
    return rString.GetLength();
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

// Items with text carry it as a string; other kinds (separators, bitmaps) pass it through.
static LPCWSTR ItemText(UINT nFlags, LPCSTR lpszNewItem, std::wstring& storage)
{
    // MF_STRING is zero, so text is recognised by the absence of these flags. For a bitmap or
    // owner-drawn item the pointer carries a handle or a program's own value, which must not be
    // read as characters.
    if ((nFlags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)) != 0)
        return (LPCWSTR)lpszNewItem;
    storage = AfxToWide(lpszNewItem);
    return storage.c_str();
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    // Declared here because ItemText may return a pointer into it, which must stay valid until
    // AppendMenuW returns.
    std::wstring text;
    return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, ItemText(nFlags, lpszNewItem, text));
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    std::wstring text;
    return ::InsertMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, ItemText(nFlags, lpszNewItem, text));
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    std::wstring text;
    return ::ModifyMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, ItemText(nFlags, lpszNewItem, text));
}

// RemoveMenu leaves an item's popup alive for reuse, while DeleteMenu destroys it as well.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd != NULL ? pWnd->m_hWnd : NULL, lpRect);
}
