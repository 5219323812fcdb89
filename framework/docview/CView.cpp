/*
 * Ties a window to a document for the window's lifetime. OnCreate attaches the view to the
 * document in the creation context, OnDestroy releases it as the frame's active view, and
 * PostNcDestroy deletes the object, whose destructor detaches it from the document. In between,
 * painting goes through OnPrepareDC to OnDraw.
 */
#include "CView.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CCreateContext.h"
#include "CPaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(NULL) {}

CView::~CView()
{
    if (m_pDocument != NULL)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                           ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    if (cs.style & WS_BORDER) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return cs.lpszClass != NULL;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The frame passes its creation context on to the view it makes.
    CCreateContext* pContext = (CCreateContext*)lpcs->lpCreateParams;
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    // Done before the base handler, so that the frame doesn't keep a pointer to a view about to be
    // deleted.
    if (pFrame != NULL && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(NULL, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // The view must be allocated with new, and nothing may use it after this call.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // Runs before OnDraw on the same context, so an origin set here, as CScrollView does, applies
    // to the drawing.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnInitialUpdate()
{
    OnUpdate(NULL, 0, NULL);
}

void CView::OnUpdate(CView* pSender, LPARAM, CObject*)
{
    // The sending view is expected to show its own change already; a NULL sender repaints every
    // view.
    if (pSender != this)
        Invalidate(TRUE);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    if (!bActivate)
        return;
    HWND hWndTop = ::GetAncestor(m_hWnd, GA_ROOT);
    // SetFocus would activate an inactive top-level window, so a view in the background leaves the
    // focus alone.
    if (hWndTop != NULL && hWndTop == ::GetActiveWindow())
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    // A click makes this the frame's active view, or gives the focus back to it.
    CFrameWnd* pParentFrame = GetParentFrame();
    if (pParentFrame != NULL) {
        HWND hWndFocus = ::GetFocus();
        // An already active view that lost the focus is activated directly, as the frame sees no
        // change of view. Focus in a child window stays there.
        if (pParentFrame->GetActiveView() == this && m_hWnd != hWndFocus &&
            !::IsChild(m_hWnd, hWndFocus))
            OnActivateView(TRUE, this, this);
        else
            pParentFrame->SetActiveView(this);
    }
    return nResult;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != NULL && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
