// The main window of a multi-document program. Its client area (beside the bars) is the
// system's multi-document client, MDICLIENT, child AFX_IDW_PANE_FIRST, which holds the document
// windows, keeps the list of them at the end of the Window popup ("창(&W)", the popup that
// holds the ID_WINDOW_ commands) and arranges them. The frame shows its own menu while no
// document window is open and the active document's template menu while one is, and its title
// names the active document.
#pragma once
#include "CFrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    HWND m_hWndMDIClient;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    // Makes the multi-document client, with the Window popup of the frame's menu (if it has
    // one) for the list of document windows.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    // The popup of hMenuBar that holds a Window command (ID_WINDOW_NEW to ID_WINDOW_SPLIT), or
    // NULL: the one the document-window list is added to.
    static HMENU PASCAL FindWindowMenu(HMENU hMenuBar);

    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = NULL) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    void MDICascade();
    void MDITile(int nType);
    void MDIIconArrange();
    // Puts hFrameMenu in the menu bar, its Window popup (when it has one) taking the list.
    void MDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu);

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The active document window (its view, its document), then the frame, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // "Tolvarin - Tolvar1" while a document window is active and not maximised; with a
    // maximised one the system itself shows "Tolvarin - [Tolvar1]".
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // The active document window's menu, else hMenuAlt or the frame's own.
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;

    afx_msg void OnWindowNew();
    afx_msg void OnMDIWindowCmd(UINT nID);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
