/*
 * Creates and runs the document windows inside the main frame's client. LoadFrame stores the
 * template's menu and calls Create, which sends WM_MDICREATE; OnCreate then takes the creation
 * context back out of the MDI structure. ActivateFrame later shows the hidden window and makes it
 * active. On each activation change OnMDIActivate brings the main frame's menu and title and the
 * active view into line. Activation and destruction are requested from the client by message, so
 * the client's own records stay right.
 */
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "CDocument.h"
#include "CMultiDocTemplate.h"
#include "CCreateContext.h"
#include "CWinApp.h"
#include "Encoding.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() : m_hMenuShared(NULL) {}
CMDIChildWnd::~CMDIChildWnd() {}

// Returns NULL when the window has no parent, or when the grandparent is not a CMDIFrameWnd
// object, so callers must test the result.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // A document window's parent is the client; the client's is the frame.
    HWND hWndClient = ::GetParent(m_hWnd);
    CWnd* pWnd = hWndClient != NULL ? FromHandlePermanent(::GetParent(hWndClient)) : NULL;
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? (CMDIFrameWnd*)pWnd : NULL;
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Both bits are settled before the base class sees the structure, since a window inside the
    // client must be a child and cannot be a popup.
    cs.style &= ~WS_POPUP;
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == NULL) {
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd != NULL && pMainWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
            pParentWnd = (CMDIFrameWnd*)pMainWnd;
    }
    if (pParentWnd == NULL || pParentWnd->m_hWndMDIClient == NULL) {
        TRACE0("Warning: a document window needs a multi-document main frame.\n");
        // No window exists yet, so no WM_NCDESTROY will come to clean up; the call is made by
        // hand. After a FALSE result the caller must not use the object.
        PostNcDestroy();
        return FALSE;
    }

    // CW_USEDEFAULT in left stands for the whole rectangle, because subtracting such edges would
    // give meaningless sizes. An ordinary rectangle of 10, 20, 310, 220 gives x 10, y 20, width
    // 300 and height 200.
    BOOL bDefault = rect.left == (LONG)CW_USEDEFAULT;
    CREATESTRUCT cs;
    cs.dwExStyle = 0;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = rect.left;
    cs.y = bDefault ? CW_USEDEFAULT : rect.top;
    cs.cx = bDefault ? CW_USEDEFAULT : rect.right - rect.left;
    cs.cy = bDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
    // This is what PreCreateWindow sees. The real parent is the client, which receives the
    // creation message below.
    cs.hwndParent = pParentWnd->m_hWnd;
    cs.hMenu = NULL;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    // The client creates the window; the context travels in the MDI creation structure, which
    // the window's WM_CREATE receives as its creation parameters.
    std::wstring className = ((ULONG_PTR)cs.lpszClass >> 16) != 0 ? AfxToWide(cs.lpszClass) : std::wstring();
    // The converted strings must outlive the SendMessageW call, because the creation structure
    // holds only pointers into them.
    std::wstring title = AfxToWide(cs.lpszName);
    MDICREATESTRUCTW mcs;
    // A class given as an atom has a value below 0x10000 and is passed on as it is; only a real
    // string pointer is converted.
    mcs.szClass = ((ULONG_PTR)cs.lpszClass >> 16) != 0 ? className.c_str() : (LPCWSTR)cs.lpszClass;
    mcs.szTitle = title.c_str();
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    // Shown, maximised or not, by ActivateFrame once the view is ready.
    mcs.style = cs.style & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = (LPARAM)cs.lpCreateParams;

    // The hook ties this object to the window while the client is creating it, so that WM_CREATE
    // already reaches OnCreate. It must be set immediately before the message and removed
    // immediately after.
    AfxHookWindowCreate(this);
    HWND hWnd = (HWND)::SendMessageW(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, (LPARAM)&mcs);
    // Cleans up only if creation failed before the window was tied to the object. Otherwise
    // WM_NCDESTROY has done it, and a second PostNcDestroy would work on a deleted object.
    if (!AfxUnhookWindowCreate() && hWnd == NULL) {
        PostNcDestroy();
        return FALSE;
    }
    // A window whose OnCreate failed has had WM_NCDESTROY, and the object is gone.
    return hWnd != NULL;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    // Taken before Create, so that an activation arriving during creation already finds the menu.
    // Without a multi-document template the member stays NULL and the main frame's menu is left
    // alone.
    if (pContext != NULL && pContext->m_pNewDocTemplate != NULL &&
        pContext->m_pNewDocTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)))
        m_hMenuShared = ((CMultiDocTemplate*)pContext->m_pNewDocTemplate)->m_hMenuShared;

    CMDIFrameWnd* pParent = pParentWnd != NULL && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                                ? (CMDIFrameWnd*)pParentWnd
                                : NULL;
    LPCSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    // On failure the object may already be gone, so nothing of it is touched after this point.
    if (!Create(lpszClass, LoadFrameTitle(nIDResource), dwDefaultStyle, rectDefault, pParent,
                pContext))
        return FALSE;
    SetSmallIcon(nIDResource);
    return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // For a window made by WM_MDICREATE the creation parameter is the MDI structure, not the
    // context itself; the context is in its lParam. The structure lives on Create's stack, which
    // is still there because the message is synchronous.
    const MDICREATESTRUCTW* pmcs = (const MDICREATESTRUCTW*)lpcs->lpCreateParams;
    return OnCreateHelper(lpcs, pmcs != NULL ? (CCreateContext*)pmcs->lParam : NULL);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    // The client is looked up first, as the object may be deleted by the time the message returns.
    // TRUE means only that the request was sent.
    HWND hWndClient = ::GetParent(m_hWnd);
    if (hWndClient == NULL)
        return CFrameWnd::DestroyWindow();
    ::SendMessageW(hWndClient, WM_MDIDESTROY, (WPARAM)m_hWnd, 0);
    return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The system's MDI handling of sizing, focus, system commands and activation happens here, so
    // messages such as WM_SIZE and WM_CHILDACTIVATE must not be kept from it.
    return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIACTIVATE, (WPARAM)m_hWnd, 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIMAXIMIZE, (WPARAM)m_hWnd, 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIRESTORE, (WPARAM)m_hWnd, 0);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (nCmdShow == -1 && pFrame != NULL) {
        // A new window follows the one before it: maximised if that one was.
        BOOL bMaximized = FALSE;
        pFrame->MDIGetActive(&bMaximized);
        DWORD dwStyle = GetStyle();
        // If neither style applies, nCmdShow stays -1 and the base class chooses. An explicit
        // value from the caller is never replaced.
        if (bMaximized || (dwStyle & WS_MAXIMIZE))
            nCmdShow = SW_SHOWMAXIMIZED;
        else if (dwStyle & WS_MINIMIZE)
            nCmdShow = SW_SHOWMINIMIZED;
    }
    CFrameWnd::ActivateFrame(nCmdShow);
    // The window is shown first and activated afterwards. The menu update that follows relies on
    // this window being the one MDIGetActive reports.
    MDIActivate();
    if (pFrame != NULL)
        pFrame->OnUpdateFrameMenu(NULL);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    m_nIdleFlags &= ~idleTitle;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // The main frame's title is refreshed even if this window does not carry FWS_ADDTOTITLE
    // itself.
    if (pFrame != NULL)
        pFrame->OnUpdateFrameTitle(TRUE);
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDocument = GetActiveDocument();
    // Kept for comparison, so that an update that leaves the title as it was does not make the
    // client rebuild its list.
    CString before = m_strTitleShown;
    UpdateFrameTitleForDocument(bAddToTitle && pDocument != NULL ? (LPCSTR)pDocument->GetTitle()
                                                                 : NULL);
    // The client's list in the Window popup keeps the title a window had when it was listed
    // (seen under Wine): it is rebuilt when a title changes.
    if (m_strTitleShown != before && ::GetParent(m_hWnd) != NULL)
        ::SendMessageW(::GetParent(m_hWnd), WM_MDIREFRESHMENU, 0, 0);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CView* pView = GetActiveView();
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The View toggles act on the bars of the frame that has them: a document window without
    // them leaves the commands to the main frame.
    if (nID >= ID_VIEW_TOOLBAR && nID <= ID_VIEW_STATUS_BAR && GetControlBar(nID) == NULL)
        return FALSE;
    // CFrameWnd's version is bypassed: the main frame calls this method first and carries on with
    // its own route when it returns FALSE.
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Going from window A to window B, A is called with bActivate FALSE and B as pActivateWnd, and
// only its view is told; B is then called with TRUE and sets menu and title. A NULL pActivateWnd
// means no window follows.
void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    CMDIFrameWnd* pFrame = GetMDIFrame();
    CView* pActiveView = GetActiveView();
    if (!bActivate && pActiveView != NULL)
        pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
    if (pFrame == NULL)
        return;

    if (bActivate) {
        // Windows of one template share a menu, so switching between them leaves the menu bar
        // untouched.
        if (m_hMenuShared != NULL && ::GetMenu(pFrame->m_hWnd) != m_hMenuShared)
            pFrame->MDISetMenu(m_hMenuShared, CMDIFrameWnd::FindWindowMenu(m_hMenuShared));
        OnUpdateFrameTitle(TRUE);
        // The view is told of activation only while the main frame is the active window, not when
        // a document window changes place behind a dialog, for example.
        if (pActiveView != NULL && pFrame->m_hWnd == ::GetActiveWindow())
            pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
    } else if (pActivateWnd == NULL) {
        // The last document window is going: the frame's own menu and title come back.
        HMENU hMenu = pFrame->m_hMenuDefault;
        if (hMenu != NULL && ::GetMenu(pFrame->m_hWnd) != hMenu)
            pFrame->MDISetMenu(hMenu, CMDIFrameWnd::FindWindowMenu(hMenu));
        pFrame->DelayUpdateFrameTitle();
    }
}
