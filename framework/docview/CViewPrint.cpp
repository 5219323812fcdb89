// The views' printing hooks and commands. Print set-up lives here too, with the printing.
#include "CView.h"
#include "CPrintInfo.h"
#include "CWinApp.h"
#include "CDC.h"

CPrintInfo::CPrintInfo()
    : m_bPreview(FALSE), m_bDirect(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1),
      m_nMinPage(1), m_nMaxPage(0xFFFF)
{
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    if (pInfo != NULL)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

// Until printing is built, every print job stops at its preparation.
BOOL CView::DoPreparePrinting(CPrintInfo*)
{
    return FALSE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (OnPreparePrinting(&info)) {
        OnBeginPrinting(NULL, &info);
        OnEndPrinting(NULL, &info);
    }
}

void CView::OnFilePrintPreview()
{
    CPrintInfo info;
    info.m_bPreview = TRUE;
    OnPreparePrinting(&info);
}

void CWinApp::OnFilePrintSetup() {}
