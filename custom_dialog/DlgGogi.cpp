// The creature dialog. It tests nothing itself: any whole number is taken as the count and no
// creature at all is taken as -1; the main frame decides what it stamps.
#include "Afx.h"
#include "DlgGogi.h"

CDlgGogi::CDlgGogi(CWnd* pParent)
    : CDialog(CDlgGogi::IDD, pParent)
{
    m_nCount = 10;
    m_nKind = -1;
}

CDlgGogi::~CDlgGogi() {}

void CDlgGogi::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The count goes first: text that is no number stops the exchange there, before the
    // creature is read, so that neither member changes.
    DDX_Text(pDX, IDC_COUNT, m_nCount);
    // The position among the group's radio buttons, counting radio buttons only.
    DDX_Radio(pDX, IDC_OCTOPUS, m_nKind);
}

BEGIN_MESSAGE_MAP(CDlgGogi, CDialog)
END_MESSAGE_MAP()
