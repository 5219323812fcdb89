// A bar along a side of a frame window (toolbar, status bar, dock bar) or in a floating window
// of its own. The bar keeps its CBRS_ style in m_dwStyle, never in the window style, where those
// bits mean other things (0x00400000 is WS_DLGFRAME, and the low word belongs to the control
// class). The frame lays its bars out with RepositionBars: each bar answers WM_SIZEPARENT by
// taking its share of what is left at its side. At idle time each visible bar refreshes its
// items (enabled, checked, text) through the commands' update handlers.
#pragma once
#include "CWnd.h"
#include "CSize.h"

class CFrameWnd;
class CDockBar;
class CMiniDockFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    // Takes a new bar style and redraws the border; the window style is not touched.
    void SetBarStyle(DWORD dwStyle);
    // The sides (CBRS_ALIGN_ bits) on which the user may dock the bar; 0: it stays where it is.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const { return m_pMiniFrame != NULL; }
    // TRUE while the bar runs along the top or bottom, or floats in rows.
    BOOL IsHorzLayout() const;
    // The frame that docks the bar and receives its commands and prompts: the one it was
    // docked in, or else the frame it was created in.
    CFrameWnd* GetDockingFrame() const;

    // The window size the bar needs in a row (bHorz) or a column. With bStretch it spans the
    // whole length it is given (its length here is then only a minimum).
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The client size of the bar floating with nLength as its width (or, with bLengthIsHeight,
    // its height); bApply arranges the bar that way. The base keeps its row shape.
    virtual CSize CalcDynamicLayout(int nLength, BOOL bLengthIsHeight, BOOL bApply);
    // Refreshes the bar's items from the update handlers reached through pTarget's routing;
    // with bDisableIfNoHndler items of commands that no map binds are disabled.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // Takes the border lines, the gripper and the inner borders off rect (window to client),
    // as they are now. The second form tells them for a docked bar or a floating one.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    void CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bFloating) const;

    DWORD m_dwStyle;        // CBRS_ bits
    DWORD m_dwDockStyle;    // the sides the bar may be docked on
    CFrameWnd* m_pDockSite; // the frame that docks it, once docking is set up
    CDockBar* m_pDockBar;   // the dock bar it is in now, or NULL
    CDockBar* m_pDockBarLast; // where a floating bar came from, for docking it back
    CMiniDockFrameWnd* m_pMiniFrame; // its floating window, or NULL
    // Inner borders between the edge lines and the bar's contents.
    int m_cxLeftBorder, m_cxRightBorder, m_cyTopBorder, m_cyBottomBorder;

    // The width of the gripper's strip and of one edge line, in pixels.
    enum { gripperWidth = 8, edgeWidth = 2 };

    // Follows the pointer from ptScreen while the left button is held: the bar is then docked
    // on the side the pointer was let go over, or floated where the outline was. Escape (or a
    // lost capture) leaves it as it was; Ctrl held floats it anywhere.
    void TrackDrag(CPoint ptScreen);

protected:
    // Creates the bar's window of class lpszClass: dwStyle's bar bits go to m_dwStyle, its other
    // bits and dwCtrlStyle to the window.
    BOOL CreateBar(LPCSTR lpszClass, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID);
    // Called after the bar's side or floating state changed, before the frame lays it out.
    virtual void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle);
    // Takes the border lines off rect.
    void DeflateByEdges(CRect& rect) const;
    // The gripper's rectangle in window coordinates (empty without one).
    CRect GetGripperRect() const;
    // The dock bar id under ptScreen that this bar may dock in, or 0.
    UINT DockTargetAt(CPoint ptScreen) const;
    // Takes a share of size at the bar's side of what the layout has left, moves the bar
    // there (unless the layout is only a query) and gives the rectangle.
    CRect TakeShare(AFX_SIZEPARENTPARAMS* pLayout, CSize size);
    void PostNcDestroy() override;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    friend class CDockBar;
    friend class CMiniDockFrameWnd;
    friend class CFrameWnd;
};
