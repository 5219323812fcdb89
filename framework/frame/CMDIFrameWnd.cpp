/*
 * Runs the main window around the system's MDICLIENT window. OnCreateClient makes the client, and
 * most other methods either send it a message or ask it, through MDIGetActive, which document
 * window is active. Commands go to that window first and then to the frame. Menu and title are
 * worked out afresh from the active window, both when something is known to have changed and at
 * idle time, so a missed notification corrects itself.
 */
#include "CMDIFrameWnd.h"
#include "CMDIChildWnd.h"
#include "CDocument.h"
#include "CDocTemplate.h"
#include "CMenu.h"
#include "CCmdUI.h"
#include "CWinApp.h"
#include "AfxRes.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_SIZE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

namespace {
// Where the client numbers the document windows' items in the Window popup.
const UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
}

// The client handle is NULL until CreateClient has run, yet messages arrive before that;
// MDIGetActive and PreTranslateMessage therefore test it.
CMDIFrameWnd::CMDIFrameWnd() : m_hWndMDIClient(NULL) {}
CMDIFrameWnd::~CMDIFrameWnd() {}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The base class goes first, so that a prefix flag it may add is still removed below.
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The application's title comes first: "Tolvarin - Tolvar1".
    cs.style &= ~FWS_PREFIXTITLE;
    return TRUE;
}

HMENU PASCAL CMDIFrameWnd::FindWindowMenu(HMENU hMenuBar)
{
    if (hMenuBar == NULL)
        return NULL;
    // A failed count is -1, and the loop then does not run. Only the popups directly on the bar
    // are searched, not their submenus.
    int nCount = ::GetMenuItemCount(hMenuBar);
    for (int i = 0; i < nCount; ++i) {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (hPopup == NULL)
            continue;
        int nItems = ::GetMenuItemCount(hPopup);
        for (int j = 0; j < nItems; ++j) {
            // An item that opens a submenu reports 0xFFFFFFFF as its identifier, which lies above
            // the range and is passed over.
            UINT nID = ::GetMenuItemID(hPopup, j);
            if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_SPLIT)
                return hPopup;
        }
    }
    return NULL;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // Looks at the menu the frame has during creation. Menus put up later bring their own popup
    // through MDISetMenu.
    HMENU hWindowMenu = FindWindowMenu(::GetMenu(m_hWnd));
    return CreateClient(lpcs, hWindowMenu != NULL ? CMenu::FromHandle(hWindowMenu) : NULL);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs;
    ccs.hWindowMenu = pWindowMenu != NULL ? pWindowMenu->m_hMenu : NULL;
    // The client counts up from here: the first document window's item is 0xFF00, the second
    // 0xFF01. Commands of the program must stay clear of these numbers.
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    // The system's own window: it is not tied to an object of ours.
    m_hWndMDIClient = ::CreateWindowExW(
        WS_EX_CLIENTEDGE, L"MDICLIENT", NULL,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL | MDIS_ALLCHILDSTYLES,
        0, 0, 0, 0, m_hWnd, (HMENU)(UINT_PTR)AFX_IDW_PANE_FIRST, AfxGetInstanceHandle(), &ccs);
    if (m_hWndMDIClient == NULL) {
        TRACE0("Warning: could not create the multi-document client.\n");
        return FALSE;
    }
    // The client was made with zero size; it gets its place from RecalcLayout, which OnSize calls.
    return TRUE;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefFrameProcW needs the client's handle to do its part, such as activating the document
    // window picked from the Window popup's list. A WM_COMMAND nobody handles must therefore end
    // up here.
    return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnSize(UINT nType, int, int)
{
    // Not the default handling: it would give the client the whole client area, bars included.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// --- the document windows ----------------------------------------------------------------------

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL bMaximized = FALSE;
    HWND hWnd = m_hWndMDIClient != NULL
                    ? (HWND)::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized)
                    : NULL;
    // Only a window that already has an object of ours is accepted, and its class is checked,
    // which makes the cast at the end valid.
    CWnd* pWnd = hWnd != NULL ? FromHandlePermanent(hWnd) : NULL;
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
        // Both results are cleared together: a caller that gets NULL also gets FALSE for the
        // maximised state.
        pWnd = NULL;
        bMaximized = FALSE;
    }
    if (pbMaximized != NULL)
        *pbMaximized = bMaximized;
    return (CMDIChildWnd*)pWnd;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)pWndActivate->m_hWnd, 0);
}

// A zero wParam starts from the active document window, and a zero lParam moves to the next one
// rather than the previous.
void CMDIFrameWnd::MDINext() { ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 0); }
void CMDIFrameWnd::MDICascade() { ::SendMessageW(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }
void CMDIFrameWnd::MDITile(int nType) { ::SendMessageW(m_hWndMDIClient, WM_MDITILE, (WPARAM)nType, 0); }
void CMDIFrameWnd::MDIIconArrange() { ::SendMessageW(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); }

// The menu is changed through the client and not with SetMenu, since a maximised document window
// has its system menu and buttons in the bar and the client must move them. The message does not
// redraw the bar, hence DrawMenuBar at the end.
void CMDIFrameWnd::MDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu)
{
    ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, (WPARAM)hFrameMenu, (LPARAM)hWindowMenu);
    // A Window popup that replaces none (the frame's own menu has none) gets the list only
    // when the client is asked to rebuild it (seen under Wine).
    ::SendMessageW(m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    ::DrawMenuBar(m_hWnd);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActiveChild = MDIGetActive();
    // Never NULL: without a document window the frame itself is the active frame.
    return pActiveChild != NULL ? (CFrameWnd*)pActiveChild : (CFrameWnd*)this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* pActiveChild = MDIGetActive();
    return pActiveChild != NULL ? pActiveChild->GetActiveDocument() : NULL;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active window is looked up for each command, so routing follows a switch of windows at
    // once. A command it declines falls through to the frame.
    CMDIChildWnd* pActiveChild = MDIGetActive();
    if (pActiveChild != NULL && pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        // The program's own accelerators come before the system's, so a table entry for Ctrl+F4
        // would win. They are sent to the main frame, whose OnCmdMsg passes them to the active
        // document window.
        if (m_hAccelTable != NULL && ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg))
            return TRUE;
        // Ctrl+F4, Ctrl+F6 and the document window's system menu.
        if (m_hWndMDIClient != NULL && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
            return TRUE;
    }
    return FALSE;
}

// --- title and menu ----------------------------------------------------------------------------------

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // The pending flag is cleared even when the style below says the title is not to be changed;
    // the request counts as dealt with.
    m_nIdleFlags &= ~idleTitle;
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActiveChild = MDIGetActive(&bMaximized);
    CDocument* pDocument = pActiveChild != NULL ? pActiveChild->GetActiveDocument() : NULL;
    // The client shows a maximised document window's title itself, in brackets.
    if (bAddToTitle && pDocument != NULL && !bMaximized)
        UpdateFrameTitleForDocument(pDocument->GetTitle());
    else
        UpdateFrameTitleForDocument(NULL);
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    m_nIdleFlags &= ~idleMenu;
    CMDIChildWnd* pActiveChild = MDIGetActive();
    // The order is the active window's menu, then hMenuAlt, then the default. A document window
    // without a menu of its own thus leaves the frame's in place.
    HMENU hMenu = pActiveChild != NULL && pActiveChild->m_hMenuShared != NULL
                      ? pActiveChild->m_hMenuShared
                      : (hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault);
    // This runs at every idle update, so the comparison matters: without it the menu would be set
    // and the bar redrawn each time.
    if (hMenu != NULL && ::GetMenu(m_hWnd) != hMenu)
        MDISetMenu(hMenu, FindWindowMenu(hMenu));
}

LRESULT CMDIFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // Document windows come and go in ways the frame does not always hear of at once (the
    // client activates the next one by itself): menu and title follow at idle time.
    OnUpdateFrameMenu(NULL);
    // TRUE asks for the document's name; OnUpdateFrameTitle itself leaves it out when there is no
    // document or the window is maximised.
    OnUpdateFrameTitle(TRUE);
    return 0;
}

// --- the Window commands -------------------------------------------------------------------------

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pActiveChild = MDIGetActive();
    CDocument* pDocument = pActiveChild != NULL ? pActiveChild->GetActiveDocument() : NULL;
    // Goes from window to document to template, and a gap anywhere in the chain ends in the
    // warning below.
    CDocTemplate* pTemplate = pDocument != NULL ? pDocument->GetDocTemplate() : NULL;
    if (pTemplate == NULL) {
        TRACE0("Warning: Window New without an active document.\n");
        return;
    }
    // The new window shows the same document, with the active window passed along as the one to
    // follow.
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, pActiveChild);
    if (pFrame == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_FRAME);
        return;
    }
    // Comes last because the window has been created hidden and its view still has to be
    // initialised before it is shown.
    pTemplate->InitialUpdateFrame(pFrame, pDocument);
}

void CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    // The message map sends a whole range of identifiers here, so a new command within that range
    // needs its own case or it is swallowed without effect.
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); break;
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); break;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); break;
    default: break;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    // Serves ID_WINDOW_NEW as well, but asks only for an active window; OnWindowNew checks for the
    // document and its template itself.
    pCmdUI->Enable(MDIGetActive() != NULL);
}
