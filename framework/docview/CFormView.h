// A view that is a form: a child dialog made from a dialog template, whose controls (ActiveX
// controls among them, through the control container) come from the template, with the
// template's initial data carried out. The form scrolls when its window is smaller than the
// template; it draws nothing of its own (the controls paint themselves, the dialog manager the
// background). Keyboard input goes through the dialog manager first: Tab, the arrow keys and
// Alt with a control's mnemonic move between the controls, after the frames' accelerators.
#pragma once
#include "CScrollView.h"

struct CCreateContext;

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    // Makes the form's window from the template (RT_DIALOG nIDTemplate, with its RT_DLGINIT of
    // the same id) as a child of pParentWnd with the view's id nID, at rect, with the border
    // the view asks for in PreCreateWindow; the template's size is the content's. FALSE when
    // it cannot: the view has then ended itself (PostNcDestroy), like any failed window.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    // The first exchange (UpdateData(FALSE)) moves the members into the controls, then the
    // view's initial update.
    void OnInitialUpdate() override;
    // The form keeps the control that had the focus when the view is deactivated, and gives
    // the focus back to it when the view is activated.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

protected:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCSTR lpszTemplateName);
    ~CFormView() override;

    // Nothing: the controls are the form's picture.
    void OnDraw(CDC* pDC) override;

    LPCSTR m_lpszTemplateName;

private:
    // Remembers the focused control if it is one of the form's; FALSE when the focus is
    // elsewhere.
    BOOL SaveFocusControl();

    CCreateContext* m_pCreateContext;   // the frame's context, for OnCreate
    HWND m_hWndFocus;                   // the form's last focused control
};
