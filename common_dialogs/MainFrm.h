// Sarvin1's main window. The single-document template creates it by class; it carries a status
// bar, and its menu runs the system's file, font and colour dialogs and acts on the choice:
// the chosen path in a message box, two lines of text in the chosen font, a rectangle in the
// chosen colour. "실행끝" on the menu bar ends the program.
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
    CStatusBar m_statusBar;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnFileSelect();
    afx_msg void OnFontDialog();
    afx_msg void OnRunEnd();
    afx_msg void OnColorDialog();
    DECLARE_MESSAGE_MAP()
};
