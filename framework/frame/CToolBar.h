// A row of command buttons on comctl32's toolbar control (ToolbarWindow32), filled from the
// program's toolbar resource and its bitmap. A click sends the button's command to the frame;
// at idle time buttons of commands that nothing handles are disabled. With CBRS_TOOLTIPS the
// part of the command's string after '\n' is the button's tooltip; with CBRS_FLYBY the part
// before it is the frame's status-bar prompt while the pointer rests on the button.
#pragma once
#include "CControlBar.h"
#include <string>
#include <vector>

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    // dwCtrlStyle is the toolbar control's own style (TBSTYLE_FLAT); dwStyle the window style
    // with the bar's CBRS_ bits; rcBorders the inner borders around the buttons.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect rcBorders = CRect(0, 0, 0, 0), UINT nID = AFX_IDW_TOOLBAR);
    // Takes the buttons from toolbar resource nIDResource (type 241: 16-bit words version 1,
    // image width, image height, item count, then the items' command ids, 0 for a separator)
    // and their images from bitmap nIDResource. FALSE when either is missing or malformed.
    BOOL LoadToolBar(UINT nIDResource);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;   // ID_SEPARATOR for a separator
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // The index of the button (not separator) at a point of the client area, or -1.
    int HitTestButton(CPoint point) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, BOOL bLengthIsHeight, BOOL bApply) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Breaks the rows after the items whose flag is set (all of them: one column).
    void SetWraps(const std::vector<bool>& wraps);
    // The wrap flags that fit the items into rows of at most nWidth pixels.
    std::vector<bool> WrapsForWidth(int nWidth) const;
    // The size the buttons take with the given wraps (applied, measured, and left applied).
    CSize SizeWithWraps(const std::vector<bool>& wraps);
    // The window size around buttons that take sizeButtons, docked or floating.
    CSize AddNonClient(CSize sizeButtons, BOOL bHorz, BOOL bFloating) const;
    // Tells the frame which prompt to show for the button under the pointer (flyby).
    void SetFlyby(UINT nID);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hbmImageWell;  // the buttons' images, kept while the control uses them
    CSize m_sizeButton;
    std::wstring m_tipText;  // the text of the tooltip being shown
    UINT m_nFlybyID;         // the command whose prompt the frame shows, or 0
    int m_nFloatWidth;       // the width a floating bar was last given (0: one row)
    std::vector<int> m_itemWidths;  // each item's width in a row
    std::vector<bool> m_wraps;      // the row breaks applied now
    CSize m_sizeRow, m_sizeColumn;  // the buttons' extent in one row and in one column
};
