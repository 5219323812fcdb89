#include "CPreviewView.h"
#include "CPreviewBar.h"
#include "CPrintInfo.h"
#include "CPrintDialog.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CPreviewView, CView)

BEGIN_MESSAGE_MAP(CPreviewView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_FILE_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnPreviewNext)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPreviewPrev)
    ON_COMMAND(AFX_IDS_PREVIEW_CLOSE, OnPreviewClose)
END_MESSAGE_MAP()

namespace {
// The id the frame's own pane carries while the preview stands in its place, so that the
// frame's layout gives the preview the pane's room.
const UINT AFX_IDW_PANE_SAVE = AFX_IDW_PANE_FIRST + 0xFF;

// The standard page without a printer: A4 (210 x 297 mm) at 300 dots per inch.
const int kStandardDpi = 300;
const int kA4Width = 2480;
const int kA4Height = 3508;

const int kPageMargin = 12;     // grey around the sheet, in screen pixels
const int kShadow = 4;

struct OwnedWindows {
    HWND hWndOwner;
    std::vector<HWND>* pWindows;
};

BOOL CALLBACK CollectOwnedWindow(HWND hWnd, LPARAM lParam)
{
    OwnedWindows* pOwned = (OwnedWindows*)lParam;
    if (::GetWindow(hWnd, GW_OWNER) == pOwned->hWndOwner && ::IsWindowVisible(hWnd))
        pOwned->pWindows->push_back(hWnd);
    return TRUE;
}
}

CPreviewView::CPreviewView()
    : m_pPrintView(NULL), m_hWndPrintView(NULL), m_pInfo(NULL), m_pFrame(NULL), m_pBar(NULL),
      m_bPrinter(FALSE), m_nCurrentPage(1), m_bNextPage(FALSE), m_hPage(NULL),
      m_hWndPane(NULL), m_hWndFocus(NULL), m_pActiveViewSaved(NULL), m_hMenu(NULL),
      m_bFrameTaken(FALSE), m_bEnded(TRUE)
{
}

CPreviewView::~CPreviewView()
{
    EndPrinting();
    if (m_hPage != NULL)
        ::DeleteEnhMetaFile(m_hPage);
}

BOOL PASCAL CPreviewView::Start(CView* pView)
{
    CFrameWnd* pFrame = pView->GetTopLevelFrame();
    if (pFrame == NULL)
        return FALSE;
    CPreviewView* pPreview = new CPreviewView;
    if (pPreview == NULL)
        return FALSE;
    pPreview->m_pFrame = pFrame;
    if (!pPreview->Prepare(pView)) {
        delete pPreview;
        return FALSE;
    }
    // A failed creation has deleted the preview (PostNcDestroy), which ended the printing.
    if (!pPreview->Create(NULL, NULL, WS_CHILD, CRect(0, 0, 0, 0), pFrame, AFX_IDW_PANE_SAVE - 1))
        return FALSE;
    if (!pPreview->TakeOverFrame()) {
        pPreview->DestroyWindow();
        return FALSE;
    }
    pPreview->ShowPage(pPreview->m_pInfo->GetFromPage());
    // Last, so that the bar on screen means the preview is all there.
    pPreview->m_pBar->ShowWindow(SW_SHOW);
    pPreview->m_pFrame->RecalcLayout();
    return TRUE;
}

BOOL CPreviewView::Prepare(CView* pView)
{
    m_pPrintView = pView;
    m_hWndPrintView = pView->m_hWnd;
    m_pInfo = new CPrintInfo;
    m_pInfo->m_bPreview = TRUE;
    if (!pView->OnPreparePrinting(m_pInfo)) {
        delete m_pInfo;
        m_pInfo = NULL;
        return FALSE;
    }

    HDC hPrinter = m_pInfo->m_pPD->m_pd.hDC;
    m_pInfo->m_pPD->m_pd.hDC = NULL;
    if (hPrinter != NULL) {
        m_dcPrinter.Attach(hPrinter);
        m_bPrinter = TRUE;
        m_sizeDpi = CSize(m_dcPrinter.GetDeviceCaps(LOGPIXELSX), m_dcPrinter.GetDeviceCaps(LOGPIXELSY));
        m_sizePrintable = CSize(m_dcPrinter.GetDeviceCaps(HORZRES), m_dcPrinter.GetDeviceCaps(VERTRES));
        m_sizePaper = CSize(m_dcPrinter.GetDeviceCaps(PHYSICALWIDTH),
                            m_dcPrinter.GetDeviceCaps(PHYSICALHEIGHT));
        m_ptPrintable = CPoint(m_dcPrinter.GetDeviceCaps(PHYSICALOFFSETX),
                               m_dcPrinter.GetDeviceCaps(PHYSICALOFFSETY));
        if (m_sizePaper.cx <= 0 || m_sizePaper.cy <= 0) {
            m_sizePaper = m_sizePrintable;
            m_ptPrintable = CPoint(0, 0);
        }
    }
    if (!m_bPrinter || m_sizeDpi.cx <= 0 || m_sizeDpi.cy <= 0 || m_sizePrintable.cx <= 0 ||
        m_sizePrintable.cy <= 0) {
        if (m_bPrinter)
            m_dcPrinter.DeleteDC();
        m_bPrinter = FALSE;
        m_dcPrinter.CreateCompatibleDC(NULL);
        m_sizeDpi = CSize(kStandardDpi, kStandardDpi);
        m_sizePaper = m_sizePrintable = CSize(kA4Width, kA4Height);
        m_ptPrintable = CPoint(0, 0);
    }
    m_dcPrinter.m_bPrinting = TRUE;
    m_bEnded = FALSE;
    pView->OnBeginPrinting(&m_dcPrinter, m_pInfo);
    return TRUE;
}

CView* CPreviewView::PrintView() const
{
    // Its window may have gone while the preview was shown (the document was closed): the
    // object is then deleted too, so it is looked up by its window.
    if (m_hWndPrintView == NULL || !::IsWindow(m_hWndPrintView) ||
        CWnd::FromHandlePermanent(m_hWndPrintView) != m_pPrintView)
        return NULL;
    return m_pPrintView;
}

void CPreviewView::EndPrinting()
{
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    CView* pView = PrintView();
    if (pView != NULL)
        pView->OnEndPrinting(&m_dcPrinter, m_pInfo);
    delete m_pInfo;
    m_pInfo = NULL;
    m_dcPrinter.DeleteDC();
}

// --- the frame -------------------------------------------------------------------------------

BOOL CPreviewView::TakeOverFrame()
{
    HWND hWndFrame = m_pFrame->m_hWnd;
    m_hWndFocus = ::GetFocus();
    m_pActiveViewSaved = m_pFrame->GetActiveView();

    m_pBar = new CPreviewBar;
    if (m_pBar == NULL)
        return FALSE;
    if (!m_pBar->Create(m_pFrame, this)) {
        m_pBar = NULL;   // it has deleted itself
        return FALSE;
    }

    // Everything the frame shows but its status bar gives way: the pane (multi-document
    // client or view), the dock bars and the toolbars in them (a dock bar makes room for the
    // bars in it that are shown, hidden itself or not), and floating bars (owned windows).
    // All are found before any is hidden: hiding a window hides what is inside it from view.
    HWND hWndPane = ::GetDlgItem(hWndFrame, AFX_IDW_PANE_FIRST);
    for (HWND hWnd = ::GetWindow(hWndFrame, GW_CHILD); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd == m_hWnd || hWnd == m_pBar->m_hWnd || ::GetDlgCtrlID(hWnd) == AFX_IDW_STATUS_BAR)
            continue;
        if (::GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE)
            m_hiddenWindows.push_back(hWnd);
        if (hWnd == hWndPane)
            continue;
        for (HWND hWndBar = ::GetWindow(hWnd, GW_CHILD); hWndBar != NULL;
             hWndBar = ::GetWindow(hWndBar, GW_HWNDNEXT))
            if (::GetWindowLongW(hWndBar, GWL_STYLE) & WS_VISIBLE)
                m_hiddenWindows.push_back(hWndBar);
    }
    OwnedWindows owned = {hWndFrame, &m_hiddenWindows};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectOwnedWindow, (LPARAM)&owned);
    for (HWND hWnd : m_hiddenWindows)
        ::ShowWindow(hWnd, SW_HIDE);

    m_hWndPane = hWndPane;
    if (m_hWndPane != NULL)
        ::SetWindowLongPtrW(m_hWndPane, GWLP_ID, AFX_IDW_PANE_SAVE);
    ::SetWindowLongPtrW(m_hWnd, GWLP_ID, AFX_IDW_PANE_FIRST);

    // The menu bar stays (a multi-document frame puts its menu back at every idle time) but
    // offers nothing while the preview is shown.
    m_hMenu = ::GetMenu(hWndFrame);
    int nItems = m_hMenu != NULL ? ::GetMenuItemCount(m_hMenu) : 0;
    for (int i = 0; i < nItems; ++i) {
        m_menuStates.push_back(::GetMenuState(m_hMenu, (UINT)i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
        ::EnableMenuItem(m_hMenu, (UINT)i, MF_BYPOSITION | MF_GRAYED);
    }
    ::DrawMenuBar(hWndFrame);

    m_bFrameTaken = TRUE;
    ShowWindow(SW_SHOW);
    m_pFrame->RecalcLayout();
    m_pFrame->SetActiveView(this);
    SetFocus();
    return TRUE;
}

void CPreviewView::RestoreFrame(BOOL bLayout)
{
    if (!m_bFrameTaken)
        return;
    m_bFrameTaken = FALSE;
    HWND hWndFrame = m_pFrame->m_hWnd;

    ::SetWindowLongPtrW(m_hWnd, GWLP_ID, AFX_IDW_PANE_SAVE - 1);
    if (m_hWndPane != NULL && ::IsWindow(m_hWndPane))
        ::SetWindowLongPtrW(m_hWndPane, GWLP_ID, AFX_IDW_PANE_FIRST);
    if (m_hMenu != NULL && ::IsMenu(m_hMenu)) {
        int nItems = ::GetMenuItemCount(m_hMenu);
        for (int i = 0; i < nItems && i < (int)m_menuStates.size(); ++i)
            ::EnableMenuItem(m_hMenu, (UINT)i, MF_BYPOSITION | m_menuStates[i]);
    }
    if (!bLayout) {
        DestroyBar();
        return;
    }

    // The bar makes no room from here on; it goes last, once the frame is back.
    if (m_pBar != NULL)
        m_pBar->ShowWindow(SW_HIDE);
    ShowWindow(SW_HIDE);
    for (HWND hWnd : m_hiddenWindows)
        if (::IsWindow(hWnd))
            ::ShowWindow(hWnd, SW_SHOWNA);
    m_hiddenWindows.clear();
    ::DrawMenuBar(hWndFrame);
    // The view that was active becomes it again, and the focus goes back where it was.
    CView* pActive = m_pActiveViewSaved;
    if (pActive != NULL && (!::IsWindow(pActive->m_hWnd) ||
                            CWnd::FromHandlePermanent(pActive->m_hWnd) != pActive))
        pActive = NULL;
    m_pFrame->SetActiveView(pActive, FALSE);
    m_pFrame->RecalcLayout();
    if (m_hWndFocus != NULL && ::IsWindow(m_hWndFocus))
        ::SetFocus(m_hWndFocus);
    else if (pActive != NULL)
        pActive->SetFocus();
    DestroyBar();
}

void CPreviewView::DestroyBar()
{
    // Last: while the bar is there, the preview is there.
    if (m_pBar != NULL) {
        m_pBar->DestroyWindow();
        m_pBar = NULL;
    }
}

void CPreviewView::Close(BOOL bPrint)
{
    HWND hWndPrintView = PrintView() != NULL ? m_hWndPrintView : NULL;
    RestoreFrame(TRUE);
    EndPrinting();
    DestroyWindow();
    // This object is gone now.
    if (bPrint && hWndPrintView != NULL && ::IsWindow(hWndPrintView))
        ::SendMessageW(hWndPrintView, WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPreviewView::OnDestroy()
{
    // Destroyed with its frame (the program closing while the preview is shown): the frame
    // is going, but the shared menu it showed stays behind and must be as it was.
    RestoreFrame(FALSE);
    CView::OnDestroy();
}

// --- pages ------------------------------------------------------------------------------------

BOOL CPreviewView::RenderPage(UINT nPage, HENHMETAFILE* phPage)
{
    CView* pView = PrintView();
    if (pView == NULL || m_pInfo == NULL)
        return FALSE;
    // The metafile's frame, in hundredths of a millimetre: the printable area.
    RECT rcFrame = {0, 0, ::MulDiv(m_sizePrintable.cx, 2540, m_sizeDpi.cx),
                    ::MulDiv(m_sizePrintable.cy, 2540, m_sizeDpi.cy)};
    HDC hMeta = ::CreateEnhMetaFileW(m_bPrinter ? m_dcPrinter.m_hDC : NULL, NULL, &rcFrame, NULL);
    if (hMeta == NULL)
        return FALSE;
    CDC dc;
    dc.Attach(hMeta);
    dc.m_bPrinting = TRUE;
    CSize sizeDevice = m_sizePrintable;
    if (!m_bPrinter) {
        // The screen is the metafile's reference: the standard page's 300 dots per inch are
        // mapped onto its pixels, and the view draws in them as on a printer of that kind.
        sizeDevice = CSize(::MulDiv(m_sizePrintable.cx, dc.GetDeviceCaps(LOGPIXELSX), m_sizeDpi.cx),
                           ::MulDiv(m_sizePrintable.cy, dc.GetDeviceCaps(LOGPIXELSY), m_sizeDpi.cy));
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(m_sizePrintable.cx, m_sizePrintable.cy);
        dc.SetViewportExt(sizeDevice.cx, sizeDevice.cy);
    }

    m_pInfo->m_nCurPage = nPage;
    m_pInfo->m_bContinuePrinting = TRUE;
    pView->OnPrepareDC(&dc, m_pInfo);
    BOOL bExists = m_pInfo->m_bContinuePrinting && nPage >= m_pInfo->GetMinPage() &&
                   nPage <= m_pInfo->GetMaxPage();
    if (bExists && phPage != NULL) {
        m_pInfo->m_rectDraw.SetRect(0, 0, sizeDevice.cx, sizeDevice.cy);
        dc.DPtoLP((LPPOINT)(LPRECT)m_pInfo->m_rectDraw, 2);
        pView->OnPrint(&dc, m_pInfo);
    }
    dc.Detach();
    HENHMETAFILE hPage = ::CloseEnhMetaFile(hMeta);
    if (phPage != NULL && bExists)
        *phPage = hPage;
    else if (hPage != NULL)
        ::DeleteEnhMetaFile(hPage);
    return bExists;
}

void CPreviewView::ShowPage(UINT nPage)
{
    if (m_hPage != NULL)
        ::DeleteEnhMetaFile(m_hPage);
    m_hPage = NULL;
    // A view without a page of this number still shows a sheet: an empty one.
    RenderPage(nPage, &m_hPage);
    m_nCurrentPage = nPage;
    m_bNextPage = RenderPage(nPage + 1, NULL);
    if (m_pInfo != NULL)
        m_pInfo->m_nCurPage = nPage;

    if (m_pBar != NULL) {
        CString desc;
        desc.Format(m_pInfo != NULL ? (LPCSTR)m_pInfo->m_strPageDesc : "%u", nPage);
        m_pBar->SetPageState(desc, m_bNextPage,
                             m_pInfo != NULL && nPage > m_pInfo->GetMinPage());
    }
    Invalidate(FALSE);
}

CRect CPreviewView::PageRect() const
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(kPageMargin, kPageMargin);
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return CRect();
    // As large as the room allows, in the sheet's proportions.
    int cx = rc.Width(), cy = rc.Height();
    if ((LONGLONG)cx * m_sizePaper.cy <= (LONGLONG)cy * m_sizePaper.cx)
        cy = ::MulDiv(cx, m_sizePaper.cy, m_sizePaper.cx);
    else
        cx = ::MulDiv(cy, m_sizePaper.cx, m_sizePaper.cy);
    int x = rc.left + (rc.Width() - cx) / 2, y = rc.top + (rc.Height() - cy) / 2;
    return CRect(x, y, x + cx, y + cy);
}

void CPreviewView::OnDraw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcPage = PageRect();
    HDC hDC = pDC->m_hDC;
    int nSaved = ::SaveDC(hDC);
    if (!rcPage.IsRectEmpty()) {
        // The sheet is painted once, so that it does not flicker as the grey goes on.
        ::ExcludeClipRect(hDC, rcPage.left, rcPage.top, rcPage.right, rcPage.bottom);
    }
    pDC->FillSolidRect(&rcClient, ::GetSysColor(COLOR_APPWORKSPACE));
    if (!rcPage.IsRectEmpty()) {
        CRect rcShadow(rcPage.left + kShadow, rcPage.bottom, rcPage.right + kShadow,
                       rcPage.bottom + kShadow);
        pDC->FillSolidRect(&rcShadow, ::GetSysColor(COLOR_3DDKSHADOW));
        rcShadow.SetRect(rcPage.right, rcPage.top + kShadow, rcPage.right + kShadow, rcPage.bottom);
        pDC->FillSolidRect(&rcShadow, ::GetSysColor(COLOR_3DDKSHADOW));
    }
    ::RestoreDC(hDC, nSaved);
    if (rcPage.IsRectEmpty())
        return;

    pDC->FillSolidRect(&rcPage, RGB(255, 255, 255));
    if (m_hPage != NULL) {
        CRect rcPrintable(
            rcPage.left + ::MulDiv(m_ptPrintable.x, rcPage.Width(), m_sizePaper.cx),
            rcPage.top + ::MulDiv(m_ptPrintable.y, rcPage.Height(), m_sizePaper.cy), 0, 0);
        rcPrintable.right = rcPrintable.left + ::MulDiv(m_sizePrintable.cx, rcPage.Width(), m_sizePaper.cx);
        rcPrintable.bottom = rcPrintable.top + ::MulDiv(m_sizePrintable.cy, rcPage.Height(), m_sizePaper.cy);
        nSaved = ::SaveDC(hDC);
        ::IntersectClipRect(hDC, rcPage.left, rcPage.top, rcPage.right, rcPage.bottom);
        ::PlayEnhMetaFile(hDC, m_hPage, &rcPrintable);
        ::RestoreDC(hDC, nSaved);
    }
}

BOOL CPreviewView::OnEraseBkgnd(CDC*)
{
    return TRUE;   // OnDraw paints every pixel
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    Invalidate(FALSE);
}

void CPreviewView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_pBar != NULL)
        m_pBar->EndPrompt();
    CView::OnMouseMove(nFlags, point);
}

// --- keys and commands ---------------------------------------------------------------------------

BOOL CPreviewView::PreTranslateMessage(MSG* pMsg)
{
    // The preview's keys are its own: the frame's accelerators and the document windows'
    // keys (Ctrl+F4, Ctrl+F6) would act on what the preview hides.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
        switch (pMsg->wParam) {
        case VK_ESCAPE: OnPreviewClose(); return TRUE;
        case VK_NEXT: case VK_DOWN: case VK_RIGHT: OnPreviewNext(); return TRUE;
        case VK_PRIOR: case VK_UP: case VK_LEFT: OnPreviewPrev(); return TRUE;
        default:
            // Letters become characters, for the bar's mnemonics.
            ::TranslateMessage(pMsg);
            return TRUE;
        }
    case WM_SYSKEYDOWN:
        // Alt+F4 still closes the program.
        if (pMsg->wParam == VK_F4)
            return FALSE;
        ::TranslateMessage(pMsg);
        return TRUE;
    case WM_CHAR:
    case WM_SYSCHAR: {
        UINT nID = m_pBar != NULL ? m_pBar->CommandFromMnemonic((UINT)pMsg->wParam) : 0;
        if (nID != 0)
            PostMessage(WM_COMMAND, nID);
        return TRUE;
    }
    default:
        // Key releases too: a lone Alt would put the (greyed) menu bar into menu mode.
        return TRUE;
    }
}

void CPreviewView::OnPreviewPrint()
{
    Close(TRUE);
}

void CPreviewView::OnPreviewNext()
{
    if (m_bNextPage)
        ShowPage(m_nCurrentPage + 1);
    SetFocus();
}

void CPreviewView::OnPreviewPrev()
{
    if (m_pInfo != NULL && m_nCurrentPage > m_pInfo->GetMinPage())
        ShowPage(m_nCurrentPage - 1);
    SetFocus();
}

void CPreviewView::OnPreviewClose()
{
    Close(FALSE);
}
