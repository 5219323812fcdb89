// One side of a frame that control bars dock on: a child of the frame along its top, bottom,
// left or right edge (child ids AFX_IDW_DOCKBAR_TOP and so on), as thick as the bars docked in
// it and thin as a line while it holds none. The bars are its children, one row (or column)
// each. The frame makes its dock bars in CFrameWnd::EnableDocking; they delete themselves
// with their windows.
#pragma once
#include "CControlBar.h"
#include <vector>

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    CDockBar();
    ~CDockBar() override;

    // A frame's sides in the order its dock bars are made and laid out: the top and bottom
    // ones span the frame's whole width, the left and right ones what is left between them.
    struct Side {
        DWORD dwAlign;
        UINT nID;
    };
    static const Side sides[4];

    // dwStyle: the window style with the one CBRS_ALIGN_ bit of the side.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Takes pBar out of wherever it was (another dock bar, its floating window) and docks it
    // here: before the first bar that lies after lpRect's top-left corner along the side, or
    // last. Its side and border follow this side's; its window becomes this one's child.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = NULL);
    // Forgets pBar (which is then laid out by nobody until docked or floated again).
    void RemoveControlBar(CControlBar* pBar);
    const std::vector<CControlBar*>& GetBars() const { return m_bars; }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // A dock bar shows no commands; the frame's first dock bar hands the idle refresh on to
    // the frame's floating bars, which are not the frame's descendants (and keeps their
    // windows above the frame).
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    void PostNcDestroy() override;
    // Places the visible bars in their rows (or columns) within a client area of this size.
    void ArrangeBars();

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    std::vector<CControlBar*> m_bars;
};
