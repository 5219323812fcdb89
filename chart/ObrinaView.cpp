/*
 * Drives the chart control from a form with two count boxes and a type list. For a build, typed
 * counts pass through the data exchange into m_nRows and m_nCols, are checked there, and then go
 * to the chart. Activation runs the other way, from random numbers to the members and the chart,
 * then to the boxes. Cells are filled only in OnBuildChart, which the button and the list both
 * reach.
 */
#include "Afx.h"
#include "ObrinaDoc.h"
#include "ObrinaView.h"

#include <cstdlib>

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

IMPLEMENT_DYNCREATE(CObrinaView, CFormView)

BEGIN_MESSAGE_MAP(CObrinaView, CFormView)
    ON_BN_CLICKED(IDC_BUTTON_BUILD, OnBuildChart)
    ON_CBN_SELCHANGE(IDC_COMBO_CHARTTYPE, OnSelchangeChartType)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CObrinaView, CFormView)
    ON_EVENT(CObrinaView, IDC_CHART, 1550, OnChartEvent, VTS_PDISPATCH VTS_PI4)
END_EVENTSINK_MAP()

CObrinaView::CObrinaView() : CFormView(IDD_CHART_FORM)
{
    m_nRows = 0;
    m_nCols = 0;
}

CObrinaView::~CObrinaView() {}

// UpdateData runs this both ways: TRUE reads the boxes into the counts, FALSE writes them back.
// The control lines bind the members to the form's windows, so the list and chart members are
// usable only after a first pass.
void CObrinaView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMBO_CHARTTYPE, m_comboChartType);
    DDX_Control(pDX, IDC_EDIT_ROWS, m_editRows);
    DDX_Control(pDX, IDC_EDIT_COLS, m_editCols);
    DDX_Text(pDX, IDC_EDIT_ROWS, m_nRows);
    DDX_Text(pDX, IDC_EDIT_COLS, m_nCols);
    DDX_Control(pDX, IDC_CHART, m_chart);
}

BOOL CObrinaView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFormView::PreCreateWindow(cs);
}

void CObrinaView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    ResizeParentToFit(TRUE);
}

BOOL CObrinaView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CObrinaView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CObrinaView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CObrinaView::OnPrint(CDC*, CPrintInfo*) {}

void CObrinaView::AssertValid() const { CFormView::AssertValid(); }
void CObrinaView::Dump(CDumpContext& dc) const { CFormView::Dump(dc); }

CObrinaDoc* CObrinaView::GetDocument() const
{
    ASSERT(m_pDocument->IsKindOf(RUNTIME_CLASS(CObrinaDoc)));
    return (CObrinaDoc*)m_pDocument;
}

void CObrinaView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // Activation and deactivation alike: the flag is not looked at.
    MessageBeep(0);
    // With rand() giving 0 to 32767, columns come out as 2 to 4, and 5 only at 32767 itself; rows
    // likewise as 2 to 8, or 9. Both stay inside the limits OnBuildChart checks.
    int nCols = rand() * 3 / 32767 + 2;
    int nRows = rand() * 7 / 32767 + 2;
    // Gives 0 to 10, or 11 at the very top; 10 and 11 become 14, the pie, because the control
    // refuses types 10 to 13.
    int nType = rand() * 11 / 32767;
    if (nType > 9)
        nType = 14;

    m_nCols = nCols;
    m_chart.SetColumnCount((short)nCols);
    m_nRows = nRows;
    m_chart.SetRowCount((short)nRows);
    // An index past the six items clears the list's selection.
    m_comboChartType.SetCurSel(nType);
    m_chart.SetChartType(nType);
    UpdateData(FALSE);

    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CObrinaView::OnBuildChart()
{
    int nType = m_comboChartType.GetCurSel();
    UpdateData(TRUE);
    int nCols = m_nCols;
    int nRows = m_nRows;
    // A count out of range puts the focus in its box and returns before the chart is touched, so
    // the old chart stays.
    if (nCols < 1 || nCols > 6) {
        m_editCols.SetFocus();
        return;
    }
    if (nRows < 2 || nRows > 10) {
        m_editRows.SetFocus();
        return;
    }
    // The list has no item for type 5: its sixth item is type 6.
    if (nType == 5)
        nType = 6;

    m_chart.SetRowCount((short)nRows);
    m_chart.SetColumnCount((short)nCols);
    m_chart.SetChartType(nType);

    // One scale serves the whole build, so its cells stay comparable. For example, 16384 here
    // gives 5 + 1 = 6, and 16384 in the loop gives 30 + 40 = 70, so that cell is 420.
    int nScale = rand() * 10 / 32767 + 1;
    for (int nRow = 1; nRow <= nRows; nRow++) {
        for (int nCol = 1; nCol <= nCols; nCol++) {
            int nValue = (rand() * 61 / 32767 + 40) * nScale;
            char szValue[12];
            _itoa(nValue, szValue, 10);
            m_chart.SetCurrentRow((short)nRow);
            m_chart.SetCurrentColumn((short)nCol);
            m_chart.SetCellData(szValue);
        }
    }
}

void CObrinaView::OnSelchangeChartType()
{
    OnBuildChart();
}

void CObrinaView::OnChartEvent(LPDISPATCH*, long*) {}
