/*
 * Ties C++ objects to window handles and turns window messages into member calls. CreateEx arms a
 * hook that subclasses the new window before its first message, so AfxWndProc finds the object
 * from then on. AfxCallWndProc records the message in g_currentMessage and calls WindowProc;
 * OnWndMsg unpacks the arguments by the map entry's signature, and unhandled messages go to the
 * previous window procedure. WM_NCDESTROY ends the tie, after which PostNcDestroy may delete the
 * object. Other methods mostly wrap Windows calls on m_hWnd, converting text between narrow and
 * wide.
 */
#include "CWnd.h"
#include "CWinApp.h"
#include "CMenu.h"
#include "CDC.h"
#include "CFont.h"
#include "CHandleMap.h"
#include "CException.h"
#include "Encoding.h"
#include "DebugQuery.h"
#include <cstdio>
#include <map>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {
typedef CHandleMap<CWnd, HWND, &CWnd::m_hWnd> WndMap;
// A function-local static is built at first use, so the map is ready even for a window object used
// during static initialisation.
WndMap& Windows()
{
    static WndMap map;
    return map;
}

// The message being dispatched now, for Default(); saved and restored around nested dispatch.
MSG g_currentMessage;

// The object that the next window created on this thread is tied to.
CWnd* g_pWndInit = NULL;
// Installed by the first AfxHookWindowCreate and kept from then on.
HHOOK g_hHookCbt = NULL;

// The class name of a CREATESTRUCT may be an atom rather than text.
bool IsAtom(LPCSTR lpsz) { return ((ULONG_PTR)lpsz >> 16) == 0; }
}

void CWnd_DeleteTempMap() { Windows().DeleteTemporary(); }

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL) {}

CWnd::~CWnd()
{
    // The map is asked because an object may merely borrow a handle, as the local CWnd objects
    // further down do; such an object must not destroy the window.
    if (m_hWnd != NULL && Windows().LookupPermanent(m_hWnd) == this) {
        TRACE("Warning: a CWnd is destroyed while its window still exists.\n");
        // In a destructor, virtual calls stop at CWnd, so the WM_NCDESTROY this causes reaches the
        // empty PostNcDestroy below and not an override that would delete the object a second
        // time.
        DestroyWindow();
    }
}

HWND CWnd::GetSafeHwnd() const { return m_hWnd; }

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) { return Windows().FromHandle(hWnd); }
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) { return Windows().LookupPermanent(hWnd); }

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL)
        return FALSE;
    Windows().Attach(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

// Gives up the tie without touching the window or its procedure; UnsubclassWindow restores the
// procedure first.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    Windows().Detach(hWnd, this);
    m_hWnd = NULL;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // The object goes into the map before the procedure is exchanged, because AfxWndProc looks
    // there and gives messages for unknown windows to DefWindowProcW.
    if (!Attach(hWnd))
        return FALSE;
    WNDPROC old = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    // If the window already had AfxWndProc, it must not be stored as the previous procedure:
    // DefWindowProc would call it and the message would come round again without end.
    if (old != AfxWndProc)
        m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWnd = ::GetDlgItem(pParent->m_hWnd, (int)nID);
    return hWnd != NULL && SubclassWindow(hWnd);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper != NULL)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;
    return Detach();
}

// --- creation ------------------------------------------------------------------------------

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    // Windows calls the hook before the new window receives its first message, so the object sees
    // WM_NCCREATE and WM_CREATE as well.
    if (code == HCBT_CREATEWND && g_pWndInit != NULL) {
        CWnd* pWnd = g_pWndInit;
        // Cleared before subclassing, so that another window created in the course of this one is
        // not tied to the same object.
        g_pWndInit = NULL;
        pWnd->SubclassWindow((HWND)wParam);
    }
    return ::CallNextHookEx(g_hHookCbt, code, wParam, lParam);
}

// Arms the hook for the next window. The hook belongs to the thread that made the first call, so
// windows with objects have to be created on that thread.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    if (g_hHookCbt == NULL)
        g_hHookCbt = ::SetWindowsHookExW(WH_CBT, AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
    g_pWndInit = pWnd;
}

// Disarms the pointer and leaves the hook installed. TRUE means the hook took the object and tied
// it to a window; FALSE means creation ended before a window came into being.
BOOL AFXAPI AfxUnhookWindowCreate()
{
    BOOL bTied = g_pWndInit == NULL;
    g_pWndInit = NULL;
    return bTied;
}

LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                                  HICON hIcon)
{
    // The name encodes the parameters, so each combination is registered once.
    static std::map<std::string, std::string> registered;
    char name[96];
    snprintf(name, sizeof name, "Afx:%x:%x:%p:%p:%p", (unsigned)(ULONG_PTR)AfxGetInstanceHandle(),
             nClassStyle, (void*)hCursor, (void*)hbrBackground, (void*)hIcon);
    auto it = registered.find(name);
    if (it != registered.end())
        return it->second.c_str();
    std::wstring wideName = AfxToWide(name);
    WNDCLASSW wc = {};
    wc.style = nClassStyle;
    // The class itself has just the default procedure; AfxWndProc is put in by the hook, window by
    // window, and this one becomes m_pfnSuper.
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = wideName.c_str();
    if (!::RegisterClassW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return NULL;
    // The returned text belongs to the map. Its entries are not erased and a std::map does not
    // move them, so callers may keep the pointer.
    return (registered[name] = name).c_str();
}

BOOL AFXAPI AfxEndDeferRegisterClass(LPCSTR lpszClassName)
{
    WNDCLASSW existing;
    std::wstring wideName = AfxToWide(lpszClassName);
    if (::GetClassInfoW(AfxGetInstanceHandle(), wideName.c_str(), &existing))
        return TRUE;
    WNDCLASSW wc = {};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    // Windows takes a system colour as a brush when its index is raised by one, so that index 0
    // differs from a NULL brush.
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = wideName.c_str();
    return ::RegisterClassW(&wc) != 0;
}

// Called by CreateEx before the window exists. An override may change cs, and returning FALSE
// calls creation off.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL) {
        AfxEndDeferRegisterClass(AFX_WND_CLASS);
        cs.lpszClass = AFX_WND_CLASS;
    }
    return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // The rectangle becomes a position and a size: left 10 and right 110 give a width of 100. For
    // a child window, Windows takes the identifier in the place of the menu handle.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd != NULL ? pParentWnd->m_hWnd : NULL,
                    (HMENU)(UINT_PTR)nID, (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        // No window will send WM_NCDESTROY in this case, so the object is told here. An object
        // that deletes itself in PostNcDestroy is gone when CreateEx returns FALSE.
        PostNcDestroy();
        return FALSE;
    }

    // Both wide strings live in locals, because CreateWindowExW receives pointers into them. An
    // atom is no address and must not be read as text.
    std::wstring className = IsAtom(cs.lpszClass) ? std::wstring() : AfxToWide(cs.lpszClass);
    std::wstring windowName = AfxToWide(cs.lpszName);
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle,
                                  IsAtom(cs.lpszClass) ? (LPCWSTR)cs.lpszClass : className.c_str(),
                                  cs.lpszName != NULL ? windowName.c_str() : NULL, cs.style, cs.x,
                                  cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                  cs.lpCreateParams);
    // AfxUnhookWindowCreate stands first so that it also runs after a success. If it reports a tie
    // and hWnd is NULL, the object may already have deleted itself, so no member is touched from
    // here on.
    if (!AfxUnhookWindowCreate() && hWnd == NULL) {
        // The window never got to us (no class, say): nothing else will end this object.
        PostNcDestroy();
        return FALSE;
    }
    // A window whose creation failed inside (OnCreate gave -1) has already had WM_NCDESTROY,
    // and with it PostNcDestroy.
    return hWnd != NULL;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    // WM_NCDESTROY arrives before this call returns, and the object may be deleted by then; code
    // after a DestroyWindow call must allow for that.
    return ::DestroyWindow(m_hWnd);
}

void CWnd::PostNcDestroy() {}

// --- dispatch --------------------------------------------------------------------------------

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Permanent objects alone receive messages here. After Detach the lookup fails and the window
    // gets default treatment.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
#ifdef _DEBUG
    // A test's question about leaks (DebugQuery.h), answered before any map sees it.
    LRESULT lAnswer;
    if (AfxAnswerDebugQuery(message, wParam, &lAnswer))
        return lAnswer;
#endif
    return AfxCallWndProc(pWnd, hWnd, message, wParam, lParam);
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers often send messages themselves, so dispatch nests. Restoring the outer message at
    // the end lets Default() in the outer handler still pass on its own message.
    MSG saved = g_currentMessage;
    g_currentMessage.hwnd = hWnd;
    g_currentMessage.message = message;
    g_currentMessage.wParam = wParam;
    g_currentMessage.lParam = lParam;

    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        // A handler that raised a framework exception ends there; the user is told, and the
        // message loop goes on.
        e->ReportError();
        e->Delete();
    }

    // Placed after the catch, so a handler that throws during WM_NCDESTROY still leaves the object
    // untied.
    if (message == WM_NCDESTROY) {
        // The window's last message: untie it, let the object end itself, and end the message
        // loop when it was the main window.
        CWinThread* pThread = AfxGetThread();
        pWnd->m_pfnSuper = NULL;
        // Must come before PostNcDestroy: it clears m_hWnd and the map entry, so a destructor run
        // there finds no window left to destroy.
        pWnd->Detach();
        if (pThread != NULL && pThread->m_pMainWnd == pWnd) {
            pThread->m_pMainWnd = NULL;
            ::PostQuitMessage(0);
        }
        // The last use of pWnd, since an override may delete the object.
        pWnd->PostNcDestroy();
    }
    g_currentMessage = saved;
    return lResult;
}

const MSG* PASCAL CWnd::GetCurrentMessage() { return &g_currentMessage; }

// Passes on the message as it arrived, whatever the handler did to its own parameters. Calling a
// default handler directly, outside its message, would therefore repeat whichever message is
// current.
LRESULT CWnd::Default()
{
    const MSG& m = g_currentMessage;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// A FALSE from OnWndMsg means "not handled" and leads to the previous procedure; for a handled
// message the default runs only if the handler asks for it.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    // Menus and accelerators send no control handle; their code (0 or 1) is not a
    // notification, so both count as a plain command.
    int nCode = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
    // Identifier 0 names no command, so the message is left to the default procedure.
    if (nID == 0)
        return FALSE;
    // Routing goes through the virtual OnCmdMsg, so an override can offer the command to other
    // objects. An accelerator with wParam 0x00010064 and no control handle arrives as command 100.
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    // A notification is matched by both its code and the control's identifier, in this window's
    // map.
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), WM_NOTIFY, pNMHDR->code,
                                                    (UINT)pNMHDR->idFrom);
    if (e == NULL)
        return FALSE;
    (this->*AfxLoadPmsg<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(e->pfn))(pNMHDR, pResult);
    return TRUE;
}

// Commands and notifications have routes of their own; other messages are looked up by number. The
// entry's nSig must agree with the handler's real type, because the pointer is cast to the type
// that the signature selects.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        if (!OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }

    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), message, 0, 0);
    if (e == NULL)
        return FALSE;

    typedef CWnd W;
    AFX_PMSG pfn = e->pfn;
    switch (e->nSig) {
    case AfxSig_vv:
        (this->*AfxLoadPmsg<void (W::*)()>(pfn))();
        break;
    case AfxSig_vw:
        (this->*AfxLoadPmsg<void (W::*)(UINT)>(pfn))((UINT)wParam);
        break;
    case AfxSig_is: {
        // Our windows are Unicode; handlers see the creation data in narrow form.
        const CREATESTRUCTW* pcsw = (const CREATESTRUCTW*)lParam;
        // The strings stay alive until the handler returns; it must copy what it wants to keep.
        // The handler also works on a copy of the structure, so its changes do not reach Windows.
        std::string name = AfxFromWide(pcsw->lpszName);
        std::string className =
            ((ULONG_PTR)pcsw->lpszClass >> 16) != 0 ? AfxFromWide(pcsw->lpszClass) : std::string();
        CREATESTRUCTA cs;
        cs.lpCreateParams = pcsw->lpCreateParams;
        cs.hInstance = pcsw->hInstance;
        cs.hMenu = pcsw->hMenu;
        cs.hwndParent = pcsw->hwndParent;
        cs.cy = pcsw->cy;
        cs.cx = pcsw->cx;
        cs.y = pcsw->y;
        cs.x = pcsw->x;
        cs.style = pcsw->style;
        cs.lpszName = pcsw->lpszName != NULL ? name.c_str() : NULL;
        cs.lpszClass = ((ULONG_PTR)pcsw->lpszClass >> 16) != 0 ? className.c_str()
                                                                : (LPCSTR)pcsw->lpszClass;
        cs.dwExStyle = pcsw->dwExStyle;
        lResult = (this->*AfxLoadPmsg<int (W::*)(LPCREATESTRUCT)>(pfn))(&cs);
        break;
    }
    case AfxSig_bD:
        lResult = (this->*AfxLoadPmsg<BOOL (W::*)(CDC*)>(pfn))(CDC::FromHandle((HDC)wParam));
        break;
    // The casts to short keep the sign: a low word of 0xFFFF arrives as -1 and not as 65535.
    case AfxSig_vwii:
        (this->*AfxLoadPmsg<void (W::*)(UINT, int, int)>(pfn))(
            (UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    case AfxSig_vwp:
        (this->*AfxLoadPmsg<void (W::*)(UINT, CPoint)>(pfn))((UINT)wParam, CPoint(lParam));
        break;
    case AfxSig_vWp:
        (this->*AfxLoadPmsg<void (W::*)(CWnd*, CPoint)>(pfn))(FromHandle((HWND)wParam),
                                                                    CPoint(lParam));
        break;
    case AfxSig_vW:
        (this->*AfxLoadPmsg<void (W::*)(CWnd*)>(pfn))(FromHandle((HWND)wParam));
        break;
    case AfxSig_vMwb:
        (this->*AfxLoadPmsg<void (W::*)(CMenu*, UINT, BOOL)>(pfn))(
            CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_vwwh:
        (this->*AfxLoadPmsg<void (W::*)(UINT, UINT, HMENU)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), (HMENU)lParam);
        break;
    case AfxSig_iWww:
        lResult = (this->*AfxLoadPmsg<int (W::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_bWww:
        lResult = (this->*AfxLoadPmsg<BOOL (W::*)(CWnd*, UINT, UINT)>(pfn))(
            FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwww:
        (this->*AfxLoadPmsg<void (W::*)(UINT, UINT, UINT)>(pfn))(
            (UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwl:
        (this->*AfxLoadPmsg<void (W::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    case AfxSig_vwWb:
        (this->*AfxLoadPmsg<void (W::*)(UINT, CWnd*, BOOL)>(pfn))(
            LOWORD(wParam), FromHandle((HWND)lParam), (BOOL)HIWORD(wParam));
        break;
    case AfxSig_vbw:
        (this->*AfxLoadPmsg<void (W::*)(BOOL, UINT)>(pfn))((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_vMMI:
        (this->*AfxLoadPmsg<void (W::*)(MINMAXINFO*)>(pfn))((MINMAXINFO*)lParam);
        break;
    case AfxSig_vwwW:
        (this->*AfxLoadPmsg<void (W::*)(UINT, UINT, CWnd*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), FromHandle((HWND)lParam));
        break;
    // WM_MDIACTIVATE names the window being activated in lParam and the one losing activation in
    // wParam; the flag is TRUE when this window is the one activated.
    case AfxSig_vbWW:
        (this->*AfxLoadPmsg<void (W::*)(BOOL, CWnd*, CWnd*)>(pfn))(
            (HWND)lParam == m_hWnd, FromHandle((HWND)lParam), FromHandle((HWND)wParam));
        break;
    case AfxSig_lwl:
        lResult = (this->*AfxLoadPmsg<LRESULT (W::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    // FALSE sends the message to the default procedure, as if the map had no entry.
    default:
        TRACE("Error: message handler of unknown signature %u.\n", e->nSig);
        return FALSE;
    }
    *pResult = lResult;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers the message to the target window first and then to its parents, up to and including
// hWndStop. With a NULL hWndStop the walk goes on until there is no parent. Windows without a
// permanent object are passed over.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// --- attributes --------------------------------------------------------------------------------

DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }
DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE); }

static BOOL ModifyLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongW(hWnd, nIndex);
    // Removal comes before addition, so a bit named in both ends up set: style 0x5 with 0x1
    // removed and 0x3 added gives 0x7.
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongW(hWnd, nIndex, (LONG)dwNewStyle);
    // Windows keeps some style data cached, such as the frame; a caller passes SWP_FRAMECHANGED
    // here to have it worked out anew. Size, position and order stay as they are.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetTopLevelParent() const
{
    HWND hWnd = m_hWnd;
    // The climb stops at the first window without WS_CHILD, so the owner of a popup or dialog is
    // not mistaken for its parent.
    for (HWND h; (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) && (h = ::GetParent(hWnd)) != NULL;)
        hWnd = h;
    return FromHandle(hWnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd != NULL && ::IsChild(m_hWnd, pWnd->m_hWnd); }

// Direct children are searched before deeper levels, so a direct child wins over a nested window
// with the same identifier. With bOnlyPerm, a match that has no permanent object is passed over
// and the search goes on.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    for (HWND h = ::GetTopWindow(m_hWnd); h != NULL; h = ::GetNextWindow(h, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(h) == nID) {
            CWnd* p = bOnlyPerm ? FromHandlePermanent(h) : FromHandle(h);
            if (p != NULL)
                return p;
        }
    }
    for (HWND h = ::GetTopWindow(m_hWnd); h != NULL; h = ::GetNextWindow(h, GW_HWNDNEXT)) {
        // The local object borrows the handle for the recursive call without entering the map.
        // Resetting m_hWnd afterwards leaves its destructor nothing to act on.
        CWnd child;
        child.m_hWnd = h;
        CWnd* p = child.GetDescendantWindow(nID, bOnlyPerm);
        child.m_hWnd = NULL;
        if (p != NULL)
            return p;
    }
    return NULL;
}

// Visits each child before that child's own descendants. The next sibling is fetched after the
// message has been handled, so a handler should leave the windows and their order alone.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm)
{
    for (HWND h = ::GetTopWindow(m_hWnd); h != NULL; h = ::GetNextWindow(h, GW_HWNDNEXT)) {
        if (!bOnlyPerm) {
            ::SendMessageW(h, message, wParam, lParam);
        } else if (CWnd* p = FromHandlePermanent(h)) {
            // Calls the object directly, bypassing the window procedure; nested dispatch still
            // works because AfxCallWndProc saves the current message.
            AfxCallWndProc(p, h, message, wParam, lParam);
        }
        if (bDeep && ::GetTopWindow(h) != NULL) {
            CWnd child;
            child.m_hWnd = h;
            child.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            child.m_hWnd = NULL;
        }
    }
}

void CWnd::SetWindowText(LPCSTR lpszString)
{
    ::SetWindowTextW(m_hWnd, AfxToWide(lpszString).c_str());
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthW(m_hWnd);
    std::wstring text((size_t)n + 1, L'\0');
    // The count is replaced by what was really copied, as the reported length may be larger than
    // the text.
    n = ::GetWindowTextW(m_hWnd, &text[0], n + 1);
    rString = CString::FromWide(text.c_str(), n);
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    CString text;
    GetWindowText(text);
    if (nMaxCount <= 0)
        return 0;
    // One place is kept for the terminator: with nMaxCount 5, a text of 10 is cut to 4 characters.
    // The return value leaves the terminator out.
    int n = text.GetLength() < nMaxCount - 1 ? text.GetLength() : nMaxCount - 1;
    memcpy(lpszStringBuf, (LPCSTR)text, (size_t)n);
    lpszStringBuf[n] = '\0';
    return n;
}

// The narrow text can differ in length from the UTF-16 text that Windows counts, so it is
// converted and then measured.
int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString)
{
    ::SetDlgItemTextW(m_hWnd, nID, AfxToWide(lpszString).c_str());
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    // Emptied first, so a missing control gives an empty string and 0.
    rString.Empty();
    if (hWnd != NULL) {
        CWnd item;
        item.m_hWnd = hWnd;
        item.GetWindowText(rString);
        item.m_hWnd = NULL;
    }
    return rString.GetLength();
}

// A NULL font makes the control go back to the system font. The window does not take ownership, so
// the font must live as long as the window uses it.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)(pFont != NULL ? pFont->m_hObject : NULL), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return (CFont*)CGdiObject::FromHandle((HGDIOBJ)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return (HICON)::SendMessageW(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                 (LPARAM)hIcon);
}

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
// A RECT has the layout of two points, so both corners are converted in one call.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, NULL, (LPPOINT)lpRect, 2);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)lpRect, 2);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}
// NULL for pWndInsertAfter equals HWND_TOP, which raises the window unless nFlags contains
// SWP_NOZORDER.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter != NULL ? pWndInsertAfter->m_hWnd : NULL, x, y,
                          cx, cy, nFlags);
}
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, NULL, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* PASCAL CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* PASCAL CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }

// The device context is on loan and has to go back through ReleaseDC, which gives it up for this
// window.
CDC* CWnd::GetDC() { return CDC::FromBorrowedHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromBorrowedHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return CDC::ReleaseBorrowed(pDC, m_hWnd); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                        void (CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (lpszCaption == NULL)
        lpszCaption = AfxGetAppName();
    return ::MessageBoxW(m_hWnd, AfxToWide(lpszText).c_str(), AfxToWide(lpszCaption).c_str(), nType);
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu != NULL ? pMenu->m_hMenu : NULL); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

// Lays out the bars along the edges and gives the rest to the window nIDLeftOver. Each bar in the
// identifier range gets WM_SIZEPARENT in turn with the same structure, whose rect is the space
// still free, so the order of the child windows decides which bar takes its share first.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag,
                          LPRECT lpRectParam, LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient != NULL)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    // A query passes no deferral handle, since nothing is to be moved. The 8 is a starting size,
    // and Windows enlarges the list when needed.
    layout.hDWP = nFlag == reposQuery ? NULL : ::BeginDeferWindowPos(8);

    HWND hWndLeftOver = NULL;
    for (HWND h = ::GetTopWindow(m_hWnd); h != NULL; h = ::GetNextWindow(h, GW_HWNDNEXT)) {
        UINT nID = (UINT)::GetDlgCtrlID(h);
        if (nID == nIDLeftOver)
            hWndLeftOver = h;
        else if (nID >= nIDFirst && nID <= nIDLast && FromHandlePermanent(h) != NULL)
            ::SendMessageW(h, WM_SIZEPARENT, 0, (LPARAM)&layout);
    }

    // Answers with the space the bars would leave and returns before anything is placed.
    if (nFlag == reposQuery) {
        if (lpRectParam != NULL)
            *lpRectParam = layout.rect;
        return;
    }
    if (nFlag == reposExtra && lpRectParam != NULL) {
        // The caller keeps a border of its own inside the rest.
        layout.rect.left += lpRectParam->left;
        // lpRectParam holds border widths here, not a rectangle: widths of 2 turn a rest of (0,
        // 28, 400, 300) into (2, 30, 398, 298).
        layout.rect.top += lpRectParam->top;
        layout.rect.right -= lpRectParam->right;
        layout.rect.bottom -= lpRectParam->bottom;
    }
    if (hWndLeftOver != NULL && layout.hDWP != NULL) {
        RECT& r = layout.rect;
        // Each deferral may return a different handle, and NULL on failure; the old one must not
        // be used again. The moves then take place together in EndDeferWindowPos.
        layout.hDWP = ::DeferWindowPos(layout.hDWP, hWndLeftOver, NULL, r.left, r.top,
                                       r.right - r.left, r.bottom - r.top,
                                       SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (layout.hDWP != NULL)
        ::EndDeferWindowPos(layout.hDWP);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

// --- default handlers --------------------------------------------------------------------------
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
// DefWindowProcW answers WM_CLOSE by destroying the window, so an override that wants to refuse
// closing simply does not call this version.
void CWnd::OnClose() { Default(); }
// The default validates the update region. An override has to do so as well, usually by
// BeginPaint, or WM_PAINT keeps coming back.
void CWnd::OnPaint() { Default(); }
// The default fills the background with the class brush; an override that paints everything itself
// returns TRUE without calling this.
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
// Moving, sizing, minimising and closing from the title bar happen in the default, so an override
// must pass on the commands it does not handle.
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
