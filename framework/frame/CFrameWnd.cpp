/*
 * Carries a frame window from creation to deletion: loading it from one resource id, making its
 * view, laying out, routing commands, showing prompts and closing. Create hands the creation
 * context to the window, OnCreate receives it back and OnCreateClient makes the view from it;
 * InitialUpdateFrame then has to run to activate that view and show the frame. Work that can wait
 * is recorded as bits in m_nIdleFlags and done by OnIdleUpdateCmdUI. Prompts all pass through
 * WM_SETMESSAGESTRING, whose handler remembers the last id shown. A frame deletes itself with its
 * window, so it must not be touched after its destruction.
 */
#include "CFrameWnd.h"
#include "CView.h"
#include "CDocument.h"
#include "CCreateContext.h"
#include "CWinApp.h"
#include "CMenu.h"
#include "CCmdUI.h"
#include "AfxText.h"
#include "Encoding.h"
#include "AfxRes.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {
// Where the multi-document client numbers its window-list items from.
const UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
}

// Only the left value is tested, by Create, which then replaces the other three, so the zeros here
// never reach Windows as a size.
const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// m_nWindow starts at -1 because only numbers above 0 are added to a title, so a lone frame shows
// no ":n".
CFrameWnd::CFrameWnd()
    : m_nWindow(-1), m_bAutoMenuEnable(TRUE), m_hMenuDefault(NULL), m_hAccelTable(NULL),
      m_nIDHelp(0), m_nIdleFlags(0), m_pViewActive(NULL), m_nIDTracking(0), m_nIDLastMessage(0),
      m_bInRecalcLayout(FALSE)
{
}

CFrameWnd::~CFrameWnd() {}

// --- creation ------------------------------------------------------------------------------------

LPCSTR CFrameWnd::GetIconWndClass(DWORD, UINT nIDResource)
{
    HICON hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
    // NULL is no failure here: passed on as the class name, it makes PreCreateWindow register a
    // class with the standard application icon.
    if (hIcon == NULL)
        return NULL;
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                               (HBRUSH)(COLOR_WINDOW + 1), hIcon);
}

// Returns field 0 of the string, so "App\nDoc" would give "App".
CString PASCAL CFrameWnd::LoadFrameTitle(UINT nIDResource)
{
    CString fullString;
    fullString.LoadString(nIDResource);
    CString title;
    AfxExtractSubString(title, fullString, 0);
    return title;
}

void CFrameWnd::SetSmallIcon(UINT nIDResource)
{
    // Shared: the system keeps it for the life of the process.
    HICON hIconSmall = (HICON)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource),
                                           IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                           ::GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    if (hIconSmall != NULL)
        SetIcon(hIconSmall, FALSE);
}

// Runs before the window exists, so a class name or style changed here still takes effect.
// Returning FALSE, when no class could be registered, stops the creation.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1),
                                           ::LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION));
    // A single-document frame names its document first; the multi-document frame takes the
    // bit off again.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    return cs.lpszClass != NULL;
}

// Loads the menu, remembers the title and turns the rectangle into a position and size. pContext
// travels as the creation parameter and comes back in OnCreate as lpCreateParams, so it must stay
// valid until this call returns.
BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle,
                       CCreateContext* pContext)
{
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL) {
        // A value that fits in 16 bits is a resource id made by MAKEINTRESOURCE, not a pointer,
        // and must not be read as text. LoadFrame passes its id this way; a real name is converted
        // to wide characters first.
        hMenu = ((ULONG_PTR)lpszMenuName >> 16) == 0
                    ? ::LoadMenuW(AfxGetResourceHandle(), (LPCWSTR)lpszMenuName)
                    : ::LoadMenuW(AfxGetResourceHandle(), AfxToWide(lpszMenuName).c_str());
    }
    // Kept apart from the window's text, because the title is later rebuilt from this part and the
    // document's name.
    m_strTitle = lpszWindowName;
    // CW_USEDEFAULT in the rectangle's corner stands for the whole default placement.
    BOOL bDefault = rect.left == (LONG)CW_USEDEFAULT;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left,
                    bDefault ? CW_USEDEFAULT : rect.top,
                    bDefault ? CW_USEDEFAULT : rect.right - rect.left,
                    bDefault ? CW_USEDEFAULT : rect.bottom - rect.top,
                    pParentWnd != NULL ? pParentWnd->m_hWnd : NULL, hMenu, (LPVOID)pContext);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    LPCSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    // A failed creation has deleted the object: nothing of it may be touched then.
    if (!Create(lpszClass, LoadFrameTitle(nIDResource), dwDefaultStyle, rectDefault, pParentWnd,
                MAKEINTRESOURCEA(nIDResource), 0L, pContext))
        return FALSE;

    // The menu is read back from the window, which received it in Create. OnUpdateFrameMenu
    // returns to this handle when it is given no other menu.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    // NULL when the resource has no such table; PreTranslateMessage then translates no keys.
    m_hAccelTable = ::LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
    SetSmallIcon(nIDResource);
    // Without a document the frame's children hear at once that they are ready.
    if (pContext == NULL)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    return OnCreateHelper(lpcs, (CCreateContext*)lpcs->lpCreateParams);
}

// Order matters: the base class first, then the client, then the layout, which needs the client to
// exist in order to size it. A result of -1 makes Windows destroy the window, and the frame object
// goes with it in PostNcDestroy.
int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext)) {
        TRACE0("Failed to create the client of a frame.\n");
        return -1;
    }
    // The status bar is made after this (by the program's OnCreate): it gets its idle text
    // once the creation is over.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

// A missing context or view class counts as success and leaves the frame without a view; only a
// view that was asked for and could not be made fails the creation.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != NULL && pContext->m_pNewViewClass != NULL) {
        if (CreateView(pContext, AFX_IDW_PANE_FIRST) == NULL)
            return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    // The cast is not checked, so m_pNewViewClass must name a class derived from CWnd that
    // supports dynamic creation. The view starts with an empty rectangle and gets its size from
    // RecalcLayout.
    CWnd* pView = (CWnd*)pContext->m_pNewViewClass->CreateObject();
    if (pView == NULL) {
        TRACE("Warning: dynamic creation of view %s failed.\n",
              pContext->m_pNewViewClass->m_lpszClassName);
        return NULL;
    }
    // A view whose window fails has deleted itself (PostNcDestroy).
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) {
        TRACE0("Warning: could not create a view for a frame.\n");
        return NULL;
    }
    return pView;
}

// The last message of the window has been handled, so the object can go. This requires frames to
// be allocated with new, never on the stack or as members.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::OnDestroy()
{
    // The window takes its own menu with it; a document type's shared menu must survive.
    if (m_hMenuDefault != NULL && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
}

// --- the view and the document -------------------------------------------------------------------

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    // Activating the view that is already active sends no notifications.
    if (pViewNew == pViewOld)
        return;
    // While the old view hears of its deactivation, no view is active.
    m_pViewActive = NULL;
    if (pViewOld != NULL && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    // Set before the new view is notified, so that GetActiveView already returns it while
    // OnActivateView runs.
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != NULL ? m_pViewActive->GetDocument() : NULL;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

// The order is: choose the view, let all descendants initialise, show the frame, then tell the
// view that it is active. pView stays NULL if a view was active beforehand, and the view
// notifications here are then skipped.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = NULL;
    if (GetActiveView() == NULL) {
        CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        // The first pane may hold some other kind of window, which must not be cast to a view.
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CView))) {
            pView = (CView*)pWnd;
            // Activated silently, since the view has not had its initial update yet; its
            // OnActivateView follows once the frame has been activated.
            SetActiveView(pView, FALSE);
        }
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView != NULL)
            pView->OnActivateFrame(WA_INACTIVE, this);
        // The main window (a single-document frame) is shown the way the program was started;
        // later it is up to the program.
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != NULL && pApp->m_pMainWnd == this) {
            nCmdShow = pApp->m_nCmdShow;
            // The start-up show command is used once. The -1 left here makes a later call let
            // ActivateFrame decide from the window's state.
            pApp->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (pView != NULL)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != NULL)
        pDoc->UpdateFrameCounts();
    // Comes after UpdateFrameCounts so that the title is built once the document has had its
    // chance to number its frames.
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // With -1, a hidden frame is shown normally and a minimised one restored. A frame that is
    // already visible and not minimised keeps -1, so ShowWindow is skipped and a maximised frame
    // stays maximised.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    if ((GetStyle() & WS_CHILD) == 0 && IsWindowVisible()) {
        BringWindowToTop();
        // A popup of the frame (a dialog) stays above it.
        HWND hWndPopup = ::GetLastActivePopup(m_hWnd);
        if (hWndPopup != NULL && hWndPopup != m_hWnd)
            ::BringWindowToTop(hWndPopup);
    }
}

// --- layout --------------------------------------------------------------------------------------

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving the bars and the view can lead back here through further messages; the flag ends such
    // a nested call at once.
    if (m_bInRecalcLayout || m_hWnd == NULL)
        return;
    m_bInRecalcLayout = TRUE;
    // Cleared before the layout rather than after it, so a DelayRecalcLayout made while the bars
    // are being placed survives until the next idle time.
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposDefault);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify)
{
    // Bits are only added: a request with notification (8 + 4 = 12) stays 12 when one without it
    // follows.
    m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised frame has no useful client area, and laying out in it would squeeze the bars and
    // the view to nothing.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// --- title and menu --------------------------------------------------------------------------------

void CFrameWnd::SetTitleText(const CString& title)
{
    // Compared with what was set rather than with the window's text: the multi-document
    // client adds the maximised document's title to that.
    if (m_strTitleShown == title && !m_strTitleShown.IsEmpty())
        return;
    // An empty title gets this far even when it equals the stored one: the stored text starts
    // empty although the window may already have a caption from Create.
    m_strTitleShown = title;
    SetWindowText(title);
}

// Builds the title from m_strTitle, the document's name and the window number. With "App",
// "Report" and m_nWindow 2 it gives "Report:2 - App" under FWS_PREFIXTITLE and "App - Report:2"
// without it. A NULL or empty name leaves just "App".
void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR lpszDocName)
{
    CString title = m_strTitle;
    if ((GetStyle() & FWS_ADDTOTITLE) && lpszDocName != NULL && *lpszDocName != '\0') {
        CString document(lpszDocName);
        if (m_nWindow > 0) {
            char number[16];
            wsprintfA(number, ":%d", m_nWindow);
            document += number;
        }
        if (m_strTitle.IsEmpty())
            title = document;
        else if (GetStyle() & FWS_PREFIXTITLE)
            title = document + " - " + m_strTitle;
        else
            title = m_strTitle + " - " + document;
    }
    SetTitleText(title);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Cleared before the style test, so that a frame that doesn't show document names also drops
    // the request instead of repeating it at each idle time.
    m_nIdleFlags &= ~idleTitle;
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDocument = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && pDocument != NULL ? (LPCSTR)pDocument->GetTitle()
                                                                 : NULL);
}

void CFrameWnd::DelayUpdateFrameTitle()
{
    m_nIdleFlags |= idleTitle;
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU hMenu = hMenuAlt != NULL ? hMenuAlt : m_hMenuDefault;
    // The comparison avoids redrawing the menu bar when the menu is already in place. If there is
    // neither an alternative nor a default menu, the present one stays.
    if (hMenu != NULL && ::GetMenu(m_hWnd) != hMenu) {
        ::SetMenu(m_hWnd, hMenu);
        ::DrawMenuBar(m_hWnd);
    }
    m_nIdleFlags &= ~idleMenu;
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

// Does the postponed work. Each function called clears its own bits, so an override that doesn't
// call the base version must clear them itself or it will run again at every idle time.
LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_nIdleFlags & (idleLayout | idleNotify))
        RecalcLayout(m_nIdleFlags & idleNotify);
    if (m_nIdleFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleMenu)
        OnUpdateFrameMenu(NULL);
    return 0;
}

// --- commands and menus ----------------------------------------------------------------------------

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL hAccel = GetDefaultAccelerator();
        // TRUE tells the caller that the key has been used up and must not be dispatched. The
        // resulting command goes to this frame's window, whichever child has the focus.
        return hAccel != NULL && ::TranslateAcceleratorW(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view first (it passes the command on to its document), then the frame
    // itself, then the application.
    CView* pView = GetActiveView();
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Runs just before a popup opens and sends each command in it through DoUpdate, with this frame as
// the target, so that items are enabled and checked for the present state.
void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pMenu->GetMenuItemID((int)state.m_nIndex);
        // Separators (0), popups (-1: their items are set when they open), the system
        // commands and the window list (0xF000 and up) keep their state.
        if (state.m_nID == 0 || state.m_nID == (UINT)-1 || state.m_nID >= 0xF000)
            continue;
        state.m_pSubMenu = NULL;
        state.DoUpdate(this, m_bAutoMenuEnable);
        // An update handler may have taken items out (the recent-file list): go on after
        // the ones with this command.
        UINT nCount = (UINT)pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            UINT nRemoved = state.m_nIndexMax - nCount;
            // The index steps back by the number of items removed, and the loop's own increment
            // then moves on. If item 5 of 10 deletes itself, nCount is 9 and the index becomes 4;
            // the increment gives 5, the place the following item has slid into.
            state.m_nIndex = state.m_nIndex >= nRemoved ? state.m_nIndex - nRemoved : 0;
            while (state.m_nIndex < nCount &&
                   pMenu->GetMenuItemID((int)state.m_nIndex) == state.m_nID)
                state.m_nIndex++;
        }
        // Refreshed on each pass, because a handler may also have added items.
        state.m_nIndexMax = nCount;
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    if (nFlags == 0xFFFF && hSysMenu == NULL) {
        // The menu has closed.
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
    } else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP))) {
        // For a popup, nItemID is a position and not a command, so it can't be used to find a
        // prompt. Id 0 clears the status bar.
        m_nIDTracking = 0;
    } else if (nItemID >= 0xF000 && nItemID < 0xF1F0) {
        // System commands are 16 apart, since Windows uses the low four bits itself. SC_CLOSE,
        // 0xF060, gives 0x60 >> 4 = 6 and so the string AFX_IDS_SCFIRST + 6.
        m_nIDTracking = AFX_IDS_SCFIRST + ((nItemID - 0xF000) >> 4);
    } else if (nItemID >= AFX_IDM_FIRST_MDICHILD) {
        m_nIDTracking = AFX_IDS_MDICHILD;
    } else {
        m_nIDTracking = nItemID;
    }
    // Moving between items that share a prompt, such as two separators, doesn't set the bar again.
    if (m_nIDTracking != m_nIDLastMessage)
        SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

// --- the status bar ----------------------------------------------------------------------------------

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString full;
    full.LoadString(nID);
    AfxExtractSubString(rMessage, full, 0);
}

void CFrameWnd::SetMessageText(LPCSTR lpszText)
{
    // Sent, not posted: the handler reads lpszText during the call, so the caller's buffer need
    // only last until this returns. Id 0 marks the text as belonging to no command.
    SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)lpszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, (WPARAM)nID);
}

// wParam is a string id and lParam an optional ANSI text that takes precedence over it; with both
// 0 the bar is emptied. Returns the id shown before, so that a caller can put it back.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    CWnd* pMessageBar = GetMessageBar();
    if (pMessageBar == NULL) {
        // A frame inside another (a document window) shows its prompts in that one's bar.
        CFrameWnd* pTop = GetTopLevelFrame();
        // The test against this frame prevents a top-level frame without a status bar from sending
        // the message to itself without end.
        if (pTop != NULL && pTop != this)
            return pTop->SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
        return 0;
    }
    UINT nIDLast = m_nIDLastMessage;
    m_nIDLastMessage = (UINT)wParam;
    m_nIDTracking = (UINT)wParam;
    CString message;
    if (lParam != 0)
        message = (LPCSTR)lParam;
    else if (wParam != 0)
        GetMessageString((UINT)wParam, message);
    std::wstring text = message.ToWide();
    ::SendMessageW(pMessageBar->m_hWnd, WM_SETTEXT, 0, (LPARAM)text.c_str());
    return nIDLast;
}

// Puts back the prompt named by wParam, or the idle message if it is 0; in that case lParam is
// dropped so that a leftover text can't replace the idle message.
LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    return SendMessage(WM_SETMESSAGESTRING, wParam != 0 ? wParam : AFX_IDS_IDLEMESSAGE,
                       wParam != 0 ? lParam : 0);
}

// --- closing, focus and activation ----------------------------------------------------------------

void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        // The main window: every document is asked, then closed, then the frame goes.
        if (!pApp->SaveAllModified())
            return;
        // This may delete the frame, so only pApp is used until m_pMainWnd has shown that the
        // frame still exists.
        pApp->CloseAllDocuments(FALSE);
        // A single-document frame went with its document.
        if (pApp->m_pMainWnd == NULL)
            return;
        DestroyWindow();
        return;
    }
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != NULL && !pDocument->CanCloseFrame(this))
        return;
    // A document that doesn't delete itself outlives its frames, so it is not closed here and only
    // the window is destroyed.
    if (pDocument != NULL && pDocument->m_bAutoDelete) {
        // The document's last frame closes the document, which destroys the frame.
        BOOL bOtherFrame = FALSE;
        POSITION pos = pDocument->GetFirstViewPosition();
        while (pos != NULL) {
            CView* pView = pDocument->GetNextView(pos);
            // Views are compared by frame, not counted: several views inside this one frame still
            // make it the document's last.
            if (pView->GetParentFrame() != this)
                bOtherFrame = TRUE;
        }
        if (!bOtherFrame) {
            pDocument->OnCloseDocument();
            // The frame may be gone by now, so falling through to DestroyWindow would use a
            // deleted object.
            return;
        }
        // Other frames still show the document, which is told that this one is leaving while its
        // window still exists.
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // The frame itself takes no typing, so the focus moves on to the active view, provided that
    // its window exists.
    if (m_pViewActive != NULL && m_pViewActive->m_hWnd != NULL)
        m_pViewActive->SetFocus();
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    // The view that was active when the frame lost the activation gets it back.
    CView* pActiveView = GetActiveView();
    // A multi-document frame may have no view of its own; the view is then taken from its active
    // document window.
    if (pActiveView == NULL) {
        CFrameWnd* pActiveFrame = GetActiveFrame();
        if (pActiveFrame != NULL)
            pActiveView = pActiveFrame->GetActiveView();
    }
    if (pActiveView != NULL) {
        if (nState != WA_INACTIVE && !bMinimized)
            pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
        // Called for deactivation and for a minimised frame as well, whereas OnActivateView above
        // is limited to a real activation.
        pActiveView->OnActivateFrame(nState, this);
    }
}

// --- frames above a window (CWnd members: they need the frames' runtime class) ------------------------

CFrameWnd* CWnd::GetParentFrame() const
{
    if (m_hWnd == NULL)
        return NULL;
    // The search starts at the parent, so a frame never finds itself. For a popup, GetParent
    // returns the owner, so a dialog owned by a frame finds that frame. Windows without a
    // permanent C++ object are passed over and the climb goes on.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return (CFrameWnd*)pWnd;
    }
    return NULL;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (m_hWnd == NULL)
        return NULL;
    CFrameWnd* pFrame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? (CFrameWnd*)this : GetParentFrame();
    // Climbs from frame to frame until one has no frame above it; a document window thus leads to
    // the main frame. The result is NULL if the window is in no frame.
    for (CFrameWnd* pParent; pFrame != NULL && (pParent = pFrame->GetParentFrame()) != NULL;)
        pFrame = pParent;
    return pFrame;
}
