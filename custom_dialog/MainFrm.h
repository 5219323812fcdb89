// Sarvin2's main window. The single-document template creates it by class. Its menu command
// "어떤고기" asks for a creature and a count with the creature dialog and stamps that creature's
// picture the given number of times, at random places and sizes, straight onto its client
// area; "실행끝" ends the program.
#pragma once
#include "Afx.h"
#include "DlgGogi.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    // The one creature dialog, made with no parent. It keeps the last confirmed count and
    // creature, which the next command offers again.
    CDlgGogi m_dlgGogi;

protected:
    afx_msg void OnWhichCreature();
    afx_msg void OnRunEnd();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
