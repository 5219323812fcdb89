// A view whose content is larger than its window may be: it keeps the content's size, shows
// scroll bars in each direction where the window is smaller, and scrolls the content (its
// drawing and its child windows) with them. ResizeParentToFit fits the document window to the
// content instead.
#pragma once
#include "CView.h"
#include "CSize.h"
#include "CPoint.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // The content's size in logical units of nMapMode (only MM_TEXT: pixels), and how far a
    // click in the bar's shaft (sizePage) and on its arrows (sizeLine) scrolls; zero sizes take
    // a tenth of the content and a tenth of that.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    // The content's point shown at the window's top left.
    CPoint GetScrollPosition() const;
    void ScrollToPosition(POINT pt);

    // Sizes the document window (the parent frame) so that this view's area fits the content.
    // bShrinkOnly: in each direction an area larger than the content shrinks to it, and one
    // smaller keeps its size (and scrolls); otherwise it takes the content's size either way.
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);

    // The view's drawing is moved by the scroll position (on screen; printing draws from the
    // content's origin).
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;

    static const SIZE sizeDefault;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);

    DECLARE_MESSAGE_MAP()

protected:
    CScrollView();
    ~CScrollView() override;

    // Shows or hides the bars for the window's size and clamps the position.
    void UpdateBars();
    // The client size the window would have without scroll bars.
    CSize GetClientSizeWithoutBars() const;

    int m_nMapMode;
    CSize m_totalLog;
    CSize m_pageDev;
    CSize m_lineDev;

private:
    void OnScroll(int nBar, UINT nSBCode);
    void ScrollBy(int dx, int dy);
    BOOL m_bInsideUpdate;
};
