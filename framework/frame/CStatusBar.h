// The line of panes along the bottom of a frame, on comctl32's status bar control
// (msctls_statusbar32). Pane 0, for ID_SEPARATOR, is the stretchy message pane where the frame
// shows its idle text and prompts (its window text is that pane's text: the frame sets it with
// SetWindowText). The other panes are indicators as wide as the text of their string resource;
// the lock-key indicators (CAP, NUM, SCRL) show their text only while that lock is on.
#pragma once
#include "CControlBar.h"
#include <string>
#include <vector>

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id. Pane 0 gets the idle text (string 57345); each indicator gets the text
    // of its string resource. FALSE when one of those strings is missing (its pane stays).
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return (int)m_panes.size(); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Indicators follow their commands' update handlers; without one, a lock-key indicator
    // follows its key's toggle state.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Shows pane nIndex's own text, or leaves the pane blank.
    void ShowIndicator(int nIndex, BOOL bOn);

protected:
    struct Pane {
        UINT nID;
        int cxWidth;        // the pane's width (0 for the stretchy one)
        CString strText;    // an indicator's text from its string resource
    };
    // Gives the control the panes' right edges for the bar's present width.
    void UpdateParts();
    BOOL SetPaneTextW(int nIndex, LPCWSTR lpszText);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    std::vector<Pane> m_panes;
    int m_cyBar;   // the control's own height for its font
};
