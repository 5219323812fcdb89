// The small tool window a floating control bar lives in: a popup owned by the frame that docks
// the bar, with a caption to drag it by (back onto a side of the frame, too) and a close box
// that hides the bar. With CBRS_SIZE_DYNAMIC its border reshapes the bar into rows. It never
// takes the activation from the frame, so the frame's keys and menus stay in force. It
// deletes itself with its window.
#pragma once
#include "CWnd.h"
#include <vector>

class CControlBar;
class CFrameWnd;

class CMiniDockFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();

    // Makes the window at ptTopLeft (screen) around pBar, which becomes its child, shaped as
    // the bar last floated (one row the first time). Shown if the bar is visible.
    BOOL Create(CFrameWnd* pDockSite, CControlBar* pBar, CPoint ptTopLeft);
    // The window size that holds a bar of window size sizeBar.
    static CSize PASCAL CalcWindowSize(const CControlBar* pBar, CSize sizeBar);
    // The floating windows owned by pDockSite.
    static std::vector<CMiniDockFrameWnd*> PASCAL GetFloatingFrames(const CWnd* pDockSite);

    // Puts the window back above its frame if it has got below it. Windows keeps owned windows
    // above their owner; Wine 8 does so only for owners that are popups themselves, so a frame
    // raised by its activation (after a modal dialog, say) covers its floating bars.
    void KeepAboveDockSite();

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite;

protected:
    void PostNcDestroy() override;
    // Fits the window to the bar's size, keeping its top-left corner.
    void FitToBar(CSize sizeBar);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSizing(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    friend class CControlBar;
};
