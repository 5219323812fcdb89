// The bar of print preview: a row of push buttons (Print, Next page, Previous page, Close) and
// the number of the page shown, along the top of the main frame while the preview is shown. It
// takes its strip of the frame through WM_SIZEPARENT like any control bar, shows each button's
// prompt in the frame's status bar while the pointer rests on it, and hands the buttons'
// commands to its preview view.
#pragma once
#include "CWnd.h"

class CFrameWnd;

// Its child id among the frame's bars, and the commands of the preview's own buttons (Print is
// ID_FILE_PRINT, Close AFX_IDS_PREVIEW_CLOSE, whose string is the programs' prompt for it).
#define AFX_IDW_PREVIEW_BAR 0xE80F
#define AFX_ID_PREVIEW_NEXT 0xE301
#define AFX_ID_PREVIEW_PREV 0xE302

class CPreviewBar : public CWnd {
    DECLARE_DYNAMIC(CPreviewBar)
public:
    CPreviewBar();
    ~CPreviewBar() override;

    // Makes the bar in pFrame; its buttons' commands go to pTarget.
    BOOL Create(CFrameWnd* pFrame, CWnd* pTarget);
    // Shows the page's description and which of the page buttons can be pressed.
    void SetPageState(LPCSTR lpszPage, BOOL bCanNext, BOOL bCanPrev);
    // The pointer has left the buttons: the status bar goes back to its idle text.
    void EndPrompt();

    // The bar's own mnemonics (the frame has no menu to take Alt+letter in the preview):
    // the command of the button whose mnemonic nChar is, or 0.
    UINT CommandFromMnemonic(UINT nChar) const;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Keys pressed while a button has the focus are the preview's too.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void ShowPrompt(UINT nID);

    CFrameWnd* m_pFrame;
    HWND m_hWndTarget;
    HFONT m_hFont;
    HWND m_hWndPage;        // the page's description
    UINT m_nIDPrompt;       // the button whose prompt the status bar shows, or 0
    int m_cyBar;
};
