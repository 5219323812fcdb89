#include "CFormView.h"
#include "CFrameWnd.h"
#include "COleControlContainer.h"
#include "DialogResource.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pCreateContext(NULL), m_hWndFocus(NULL)
{
}

CFormView::CFormView(LPCSTR lpszTemplateName)
    : m_lpszTemplateName(lpszTemplateName), m_pCreateContext(NULL), m_hWndFocus(NULL)
{
}

CFormView::~CFormView() {}

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, CCreateContext* pContext)
{
    // The window's class and style come from the template; PreCreateWindow is asked only for
    // the border it would give a view of this style.
    CREATESTRUCT cs = {};
    cs.style = dwStyle != 0 ? dwStyle : AFX_WS_DEFAULT_VIEW;
    cs.hwndParent = pParentWnd != NULL ? pParentWnd->m_hWnd : NULL;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    DWORD cbTemplate = 0, cbInit = 0;
    const void* pTemplate = AfxLockDialogResource(m_lpszTemplateName, (LPCWSTR)RT_DIALOG,
                                                  &cbTemplate);
    const void* pInit = AfxLockDialogResource(m_lpszTemplateName, RT_DLGINIT_W, &cbInit);
    if (pTemplate == NULL) {
        TRACE("Error: form template %u not found.\n", (unsigned)(ULONG_PTR)m_lpszTemplateName);
        PostNcDestroy();
        return FALSE;
    }
    // WM_CREATE comes while the dialog manager makes the window: CView::OnCreate then finds
    // the document in the context.
    m_pCreateContext = pContext;
    BOOL bCreated = COleControlContainer::CreateDlgIndirect(this, pTemplate, cbTemplate,
                                                           cs.hwndParent, pInit, cbInit);
    if (!bCreated)
        return FALSE;   // the window is gone, and with it this object
    m_pCreateContext = NULL;

    // The template's size is the content's: the form scrolls in a smaller window.
    RECT rcTemplate;
    ::GetClientRect(m_hWnd, &rcTemplate);
    SetScrollSizes(MM_TEXT, CSize(rcTemplate.right, rcTemplate.bottom));
    ::SetWindowLongPtrW(m_hWnd, GWLP_ID, (LONG_PTR)nID);
    ModifyStyle(WS_BORDER | WS_CAPTION, cs.style & (WS_BORDER | WS_CAPTION));
    ModifyStyleEx(WS_EX_CLIENTEDGE, cs.dwExStyle & WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    SetWindowPos(NULL, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (cs.style & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT lpcs)
{
    // A dialog's WM_CREATE carries no creation parameters of ours.
    CREATESTRUCT cs = *lpcs;
    cs.lpCreateParams = m_pCreateContext;
    return CScrollView::OnCreate(&cs);
}

void CFormView::OnInitialUpdate()
{
    if (!UpdateData(FALSE))
        TRACE("Warning: the form's first data exchange failed.\n");
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::SaveFocusControl()
{
    HWND hWndFocus = ::GetFocus();
    if (hWndFocus != NULL && ::IsChild(m_hWnd, hWndFocus)) {
        m_hWndFocus = hWndFocus;
        return TRUE;
    }
    return FALSE;
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // The focus is in the form already: it stays there, on the control that has it.
    if (SaveFocusControl())
        return;
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnSetFocus(CWnd*)
{
    if (m_hWndFocus != NULL && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus) &&
        ::IsWindowEnabled(m_hWndFocus) && ::IsWindowVisible(m_hWndFocus)) {
        ::SetFocus(m_hWndFocus);
        return;
    }
    m_hWndFocus = NULL;
    // The first control that takes Tab, as a dialog starts.
    HWND hWndFirst = ::GetNextDlgTabItem(m_hWnd, NULL, FALSE);
    if (hWndFirst != NULL)
        ::SetFocus(hWndFirst);
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    // The dialog manager takes every key it is given; the frames' accelerators come first.
    for (CFrameWnd* pFrame = GetParentFrame(); pFrame != NULL; pFrame = pFrame->GetParentFrame()) {
        if (pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    if (::GetWindow(m_hWnd, GW_CHILD) == NULL)
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}
