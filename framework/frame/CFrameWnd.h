// A frame window: the window around a program's views and control bars. LoadFrame makes it
// from one resource id (menu, accelerators, icon and title); the frame then lays out its bars
// and its view, routes commands (active view, which passes them to its document, then the
// frame, then the application), enables menu items by whether anything handles them, shows
// command prompts in its status bar and keeps its title up to date with the active document.
#pragma once
#include "CWnd.h"
#include "CString.h"

class CView;
class CDocument;
class CControlBar;
struct CCreateContext;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Lets Windows pick the position and size.
    static const CRect rectDefault;

    // Creates the frame window with its class, title, menu (a resource name) and context.
    // FALSE when PreCreateWindow or OnCreate fails (the object has then been deleted).
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCSTR lpszMenuName = NULL,
                DWORD dwExStyle = 0, CCreateContext* pContext = NULL);
    using CWnd::Create;
    // Creates the frame from resource nIDResource: menu nIDResource, accelerator table
    // nIDResource, icon nIDResource and, as its title, the first newline-separated field of
    // string nIDResource (the whole string when it has no newline). FALSE when the window
    // cannot be created.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);

    // --- the view and the document -----------------------------------------------------------
    CView* GetActiveView() const { return m_pViewActive; }
    // Makes pViewNew the view that gets commands and the focus; with bNotify both views hear
    // of it through OnActivateView.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this one, or in a multi-document frame the active
    // document window.
    virtual CFrameWnd* GetActiveFrame();
    // Makes a view of class pContext->m_pNewViewClass as child nID (AFX_IDW_PANE_FIRST).
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // The document is ready: its first view becomes the active one, every view gets
    // OnInitialUpdate and, with bMakeVisible, the frame is shown and activated.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the frame (nCmdShow -1: normal, or restored when minimised) and brings it forward.
    virtual void ActivateFrame(int nCmdShow = -1);

    // --- layout ------------------------------------------------------------------------------
    // Lays the control bars out along the client area and gives the rest to the view (or the
    // multi-document client), the child AFX_IDW_PANE_FIRST.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);

    // --- title and menu ----------------------------------------------------------------------
    // With FWS_ADDTOTITLE the title carries the active document's: "Tolvarin - Tolvar1" in a
    // multi-document frame, "제목 없음 - Drevanto" (document first, FWS_PREFIXTITLE) in a
    // single-document one; a document with several windows adds ":n" for each.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCSTR lpszDocName);
    // The title is brought up to date at the next idle time.
    void DelayUpdateFrameTitle();
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    virtual HACCEL GetDefaultAccelerator();

    // --- the status bar --------------------------------------------------------------------------
    // The status bar (child AFX_IDW_STATUS_BAR) of this frame or of the frame it lives in.
    virtual CWnd* GetMessageBar();
    void SetMessageText(LPCSTR lpszText);
    // The prompt of command or string nID: the part of its string before '\n'.
    void SetMessageText(UINT nID);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // Control bars and docking (implemented with the bars).
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    CControlBar* GetControlBar(UINT nID);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    afx_msg void OnBarCheck(UINT nID);                  // ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI); // ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ...)

    // --- framework overrides ------------------------------------------------------------------
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;
    // Called from OnCreate with the creation context: makes the view it names.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    // The number of this frame among its document's frames (1, 2, ...), or -1 when it is the
    // only one.
    int m_nWindow;
    // Menu items whose command nothing handles are disabled.
    BOOL m_bAutoMenuEnable;
    HMENU m_hMenuDefault;   // the menu the frame was loaded with
    HACCEL m_hAccelTable;
    UINT m_nIDHelp;         // the resource id it was loaded from

    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };
    UINT m_nIdleFlags;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

protected:
    // Runs the creation that OnCreate starts, with the context the window was created with.
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The window class of a frame with the icon nIDResource.
    LPCSTR GetIconWndClass(DWORD dwDefaultStyle, UINT nIDResource);
    // The title LoadFrame gives the frame: the first field of string nIDResource.
    static CString PASCAL LoadFrameTitle(UINT nIDResource);
    // The small image of icon nIDResource for the caption and the task list.
    void SetSmallIcon(UINT nIDResource);
    // Sets the title only when it changes, so that nothing flickers at idle time.
    void SetTitleText(const CString& title);

    CString m_strTitle;
    CString m_strTitleShown;  // what SetTitleText last gave the window
    CView* m_pViewActive;
    UINT m_nIDTracking;       // the prompt the status bar should show (the menu item's)
    UINT m_nIDLastMessage;    // the prompt it shows
    BOOL m_bInRecalcLayout;
};
