// Obrina's view: the chart form. Each activation and deactivation beeps and gives the chart
// random counts and a random type; the build button and the chart-type list read the typed
// counts, check them, size the chart, set its type and fill every cell with random values.
#pragma once
#include "Afx.h"
#include "MSChart.h"
#include "Resource.h"

class CObrinaDoc;

class CObrinaView : public CFormView {
protected:
    CObrinaView();
    DECLARE_DYNCREATE(CObrinaView)

public:
    CComboBox m_comboChartType;
    CEdit m_editRows;
    CEdit m_editCols;
    int m_nRows;
    int m_nCols;
    CMSChart m_chart;

    // The view's document; asserts (debug builds) that it is a CObrinaDoc.
    CObrinaDoc* GetDocument() const;

    ~CObrinaView() override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg void OnBuildChart();
    afx_msg void OnSelchangeChartType();
    afx_msg void OnChartEvent(LPDISPATCH* ppObject, long* pValue);

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
