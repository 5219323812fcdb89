// A frame like the programs' main frames: a toolbar made with the programs' styles and docked at
// the top (or, without docking, left a plain child), a status bar with the programs' indicators,
// and a plain child as the pane that takes the rest. Its map binds some of the toolbar's commands
// so that idle updates have something to tell apart.
#pragma once
#include "Afx.h"
#include "BarsTestIds.h"
#include <gtest/gtest.h>

// The programs' bar styles.
const DWORD TOOLBAR_STYLE = 0x50402834;   // WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOP |
                                          // CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC
const DWORD STATUSBAR_STYLE = 0x50008200; // WS_CHILD | WS_VISIBLE | CBRS_BOTTOM
extern const UINT g_indicators[4];

class CBarsFrame : public CFrameWnd {
public:
    explicit CBarsFrame(BOOL bDocking) : m_bDocking(bDocking) {}

    CStatusBar m_statusBar;
    CToolBar m_toolBar;
    CWnd m_pane;
    BOOL m_bDocking;
    int m_nFileNew = 0;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnFileNew() { ++m_nFileNew; }
    afx_msg void OnFileOpen() {}
    afx_msg void OnUpdateFileOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnAppAbout() {}
    afx_msg void OnUpdateAppAbout(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    // The fixture owns the object.
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()
};

class BarsFrameTest : public ::testing::Test {
protected:
    void SetUp() override { CreateFrame(TRUE); }
    void TearDown() override;
    void CreateFrame(BOOL bDocking);

    // A child's rectangle in the frame's client coordinates.
    CRect RectInFrame(const CWnd* pWnd) const;
    CRect RectInFrame(HWND hWnd) const;
    CRect FrameClient() const;
    // What the frame shows in its message pane.
    CString MessageText() const { return m_pFrame->m_statusBar.GetPaneText(0); }
    // One idle pass of the application, as its message loop runs it.
    void Idle();
    void PumpMessages();

    CBarsFrame* m_pFrame = nullptr;
};
