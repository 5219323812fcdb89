// A document window of a multi-document program: a frame inside the main frame's
// multi-document client, made through WM_MDICREATE and handled by DefMDIChildProc. Its
// activation switches the main frame's menu to its template's and tells its view through
// OnActivateView, on every activation and deactivation.
#pragma once
#include "CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    HMENU m_hMenuShared;    // the template's menu, shown while this window is active

    // Creates the document window in pParentWnd (the main window when NULL) through
    // WM_MDICREATE; the window starts hidden and is shown by ActivateFrame.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CMDIFrameWnd* pParentWnd = NULL,
                CCreateContext* pContext = NULL);
    using CFrameWnd::Create;
    // Icon and title of nIDResource; the menu is the template's (from the context).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    // Document windows go through the client (WM_MDIDESTROY), which keeps its list.
    BOOL DestroyWindow() override;

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    // Shows the window and makes it the active document window.
    void ActivateFrame(int nCmdShow = -1) override;
    // The document's title alone (":n" with several windows on it).
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The view, then the window itself; the main frame goes on from there.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

    DECLARE_MESSAGE_MAP()
};
