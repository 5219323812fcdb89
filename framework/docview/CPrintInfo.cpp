/*
 * Keeps a job's page limits in the print dialog it owns and works out from there which pages to
 * print.
 */
#include "CPrintInfo.h"
#include "CPrintDialog.h"

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE)), m_bPreview(FALSE), m_bDirect(FALSE),
      m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(1), m_lpUserData(NULL),
      m_strPageDesc("페이지 %u")
{
    // The range lives in the dialog's structure, where the dialog shows and changes it.
    SetMinPage(1);
    SetMaxPage(0xFFFF);
}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

void CPrintInfo::SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = (WORD)nMinPage; }
// The cast keeps the low 16 bits: 70000 would be stored as 4464.
void CPrintInfo::SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = (WORD)nMaxPage; }
UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }
UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }

UINT CPrintInfo::GetFromPage() const
{
    return m_pPD->PrintRange() ? (UINT)m_pPD->GetFromPage() : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    // With no range chosen and no SetMaxPage call this is 0xFFFF, a limit and not a page count.
    return m_pPD->PrintRange() ? (UINT)m_pPD->GetToPage() : GetMaxPage();
}
