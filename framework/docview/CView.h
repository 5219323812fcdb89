// A view: a child window inside a frame that shows a document and takes the user's input for
// it. It paints through OnDraw, hears of changes through OnUpdate and of its activation
// through OnActivateView, and routes the commands it does not handle to its document.
#pragma once
#include "CWnd.h"

class CDocument;
class CFrameWnd;
class CPrintInfo;

// Sent to every window in a new frame once its document is ready (InitialUpdateFrame).
#define WM_INITIALUPDATE 0x0364
// The style views are created with; PreCreateWindow turns the border into a sunken edge.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }

    // A view class with double clicks, redrawing on resize, the arrow and the window colour;
    // WS_BORDER becomes WS_EX_CLIENTEDGE.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The view's own map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;

    // --- what the programs override ------------------------------------------------------------
    virtual void OnDraw(CDC* pDC) = 0;
    // Once, after the document is ready; by default OnUpdate.
    virtual void OnInitialUpdate();
    // The document has changed; by default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view becomes or stops being its frame's active view, also when its document window
    // is activated or deactivated; an activated view takes the focus when its top-level
    // window is active.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    // --- printing (docview/CViewPrint.cpp) ----------------------------------------------------
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Sets up the device context before OnDraw, on screen (pInfo NULL) and for each page.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The framework's preparation of a print job (the print dialog); FALSE to stop it.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

protected:
    CView();
    ~CView() override;

    CDocument* m_pDocument;

    friend class CDocument;
};
