// Drevanto's main window. The single-document template creates it by class; from its creation
// on, a timer stamps one picture per tick onto its client area, row by row, and its one menu,
// "속도", sets the pace or ends the program. The same menu opens as the context menu.
#pragma once
#include "Afx.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSpeedFast();
    afx_msg void OnRunEnd();
    afx_msg void OnSpeedMedium();
    afx_msg void OnSpeedSlow();
    DECLARE_MESSAGE_MAP()
};
