/*
 * Shows the print preview's row of buttons and its page label along the top of a frame. Create
 * builds the controls from one table and fixes the bar's height; the frame's layout message then
 * places the bar and takes its strip from the free area. Clicks are posted to the target window as
 * commands, and keys pressed in the bar are offered to that window too. Moving the pointer over a
 * button puts its prompt in the frame's message line, which is restored when the pointer leaves or
 * the bar is destroyed.
 */
#include "CPreviewBar.h"
#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Encoding.h"

IMPLEMENT_DYNAMIC(CPreviewBar, CWnd)

BEGIN_MESSAGE_MAP(CPreviewBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
struct PreviewButton {
    UINT nID;
    const char* pszText;     // with its mnemonic
    char chMnemonic;
    const char* pszPrompt;   // when the program's string table has no prompt for nID
};

// Drives the creation of the buttons, left to right, the mnemonic lookup and the fallback prompts.
// chMnemonic must be the capital form of the letter after & in the text.
const PreviewButton kButtons[] = {
    {ID_FILE_PRINT, "인쇄(&P)...", 'P', "현재 열린 문서를 인쇄합니다"},
    {AFX_ID_PREVIEW_NEXT, "다음 페이지(&N)", 'N', "다음 페이지를 표시합니다"},
    {AFX_ID_PREVIEW_PREV, "이전 페이지(&V)", 'V', "이전 페이지를 표시합니다"},
    {AFX_IDS_PREVIEW_CLOSE, "닫기(&C)", 'C', "인쇄 미리 보기를 닫습니다"},
};

const int kMargin = 3;
const int kGap = 6;
}

CPreviewBar::CPreviewBar()
    : m_pFrame(NULL), m_hWndTarget(NULL), m_hFont(NULL), m_hWndPage(NULL), m_nIDPrompt(0),
      m_cyBar(0)
{
}

CPreviewBar::~CPreviewBar()
{
    // The buttons use this font without owning it, so it goes only with the object, after the
    // window's end.
    if (m_hFont != NULL)
        ::DeleteObject(m_hFont);
}

BOOL CPreviewBar::Create(CFrameWnd* pFrame, CWnd* pTarget)
{
    m_pFrame = pFrame;
    // Kept as a handle, so PreTranslateMessage can look the window up again and find NULL once it
    // is gone.
    m_hWndTarget = pTarget->m_hWnd;
    LPCSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                           (HBRUSH)(COLOR_BTNFACE + 1));
    // Shown by the preview once the frame is ready for it.
    if (!CreateEx(0, lpszClass, NULL, WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0,
                  pFrame->m_hWnd, (HMENU)(UINT_PTR)AFX_IDW_PREVIEW_BAR))
        return FALSE;

    // The programs' dialogs are in 굴림 9 points; the bar matches them.
    HDC hScreen = ::GetDC(NULL);
    // Negative asks for the character height rather than the cell height: at 96 dpi, 9 points give
    // -12.
    int nHeight = -::MulDiv(9, ::GetDeviceCaps(hScreen, LOGPIXELSY), 72);
    m_hFont = ::CreateFontW(nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, HANGUL_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_SWISS, AfxToWide("굴림").c_str());
    // Selected so that the text is measured in the font the buttons will show; the old one goes
    // back before the DC is released.
    HGDIOBJ hOldFont = ::SelectObject(hScreen, m_hFont);
    TEXTMETRICW tm;
    ::GetTextMetricsW(hScreen, &tm);
    int cyButton = tm.tmHeight + 10;
    // With a text height of 16 a button is 26 high and the bar 32.
    m_cyBar = cyButton + 2 * kMargin;

    int x = kMargin;
    for (const PreviewButton& button : kButtons) {
        std::wstring text = AfxToWide(button.pszText);
        SIZE size;
        ::GetTextExtentPoint32W(hScreen, text.c_str(), (int)text.size(), &size);
        int cxButton = size.cx + 24;
        HWND hWnd = ::CreateWindowExW(0, L"BUTTON", text.c_str(),
                                      WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, kMargin,
                                      cxButton, cyButton, m_hWnd, (HMENU)(UINT_PTR)button.nID,
                                      AfxGetInstanceHandle(), NULL);
        ::SendMessageW(hWnd, WM_SETFONT, (WPARAM)m_hFont, FALSE);
        // A text 50 wide makes a button of 74, so the one after a button at 3 starts at 83.
        x += cxButton + kGap;
    }
    // The id -1 marks the label as no command; OnSetCursor relies on it to show no prompt there.
    m_hWndPage = ::CreateWindowExW(0, L"STATIC", NULL,
                                   WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX,
                                   x + kGap, kMargin, 160, cyButton, m_hWnd, (HMENU)(UINT_PTR)-1,
                                   AfxGetInstanceHandle(), NULL);
    ::SendMessageW(m_hWndPage, WM_SETFONT, (WPARAM)m_hFont, FALSE);
    ::SelectObject(hScreen, hOldFont);
    ::ReleaseDC(NULL, hScreen);
    return TRUE;
}

void CPreviewBar::PostNcDestroy()
{
    // The bar owns itself, so it must be made with new and not touched after its window is
    // destroyed.
    delete this;
}

// Disabling a button here also switches off its letter, since CommandFromMnemonic checks the
// button's state.
void CPreviewBar::SetPageState(LPCSTR lpszPage, BOOL bCanNext, BOOL bCanPrev)
{
    ::SetWindowTextW(m_hWndPage, AfxToWide(lpszPage).c_str());
    ::EnableWindow(::GetDlgItem(m_hWnd, AFX_ID_PREVIEW_NEXT), bCanNext);
    ::EnableWindow(::GetDlgItem(m_hWnd, AFX_ID_PREVIEW_PREV), bCanPrev);
}

UINT CPreviewBar::CommandFromMnemonic(UINT nChar) const
{
    for (const PreviewButton& button : kButtons) {
        if (nChar == (UINT)button.chMnemonic || nChar == (UINT)(button.chMnemonic - 'A' + 'a')) {
            HWND hWnd = ::GetDlgItem(m_hWnd, button.nID);
            // A disabled button gives 0, the same answer as a letter that belongs to no button.
            return hWnd != NULL && ::IsWindowEnabled(hWnd) ? button.nID : 0;
        }
    }
    return 0;
}

BOOL CPreviewBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A zero lParam means the command came from a menu or accelerator, not from a button.
    if (HIWORD(wParam) != BN_CLICKED || lParam == 0)
        return CWnd::OnCommand(wParam, lParam);
    // Posted: Close destroys this bar, which must not happen inside the button's own click.
    ::PostMessageW(m_hWndTarget, WM_COMMAND, LOWORD(wParam), 0);
    return TRUE;
}

BOOL CPreviewBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    CWnd* pTarget = CWnd::FromHandlePermanent(m_hWndTarget);
    return pTarget != NULL && pTarget->PreTranslateMessage(pMsg);
}

LRESULT CPreviewBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    // Hidden, it takes no room: before the preview shows it, and while the frame is put back.
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    AFX_SIZEPARENTPARAMS* pLayout = (AFX_SIZEPARENTPARAMS*)lParam;
    RECT& rect = pLayout->rect;
    // Never more than the height still free, so the remaining area cannot turn negative.
    int cy = m_cyBar < rect.bottom - rect.top ? m_cyBar : rect.bottom - rect.top;
    if (pLayout->hDWP != NULL)
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, NULL, rect.left, rect.top,
                                         rect.right - rect.left, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Done even when hDWP is NULL and nothing is moved, so a measuring pass gets the same result:
    // a bar of 32 moves top from 0 to 32.
    rect.top += cy;
    pLayout->sizeTotal.cy += cy;
    return 0;
}

BOOL CPreviewBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The system asks the parent first for each of its children under the pointer.
    UINT nID = 0;
    if (pWnd != NULL && pWnd->m_hWnd != m_hWnd && ::GetParent(pWnd->m_hWnd) == m_hWnd)
        nID = (UINT)::GetDlgCtrlID(pWnd->m_hWnd);
    ShowPrompt(nID == (UINT)-1 ? 0 : nID);
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CPreviewBar::EndPrompt()
{
    ShowPrompt(0);
}

void CPreviewBar::ShowPrompt(UINT nID)
{
    // The cursor message repeats as the mouse moves; an unchanged id stops here, so the message
    // line is not rewritten each time.
    if (nID == m_nIDPrompt || m_pFrame == NULL)
        return;
    m_nIDPrompt = nID;
    if (nID == 0) {
        m_pFrame->SendMessage(WM_POPMESSAGESTRING, 0, 0);
        return;
    }
    CString prompt;
    m_pFrame->GetMessageString(nID, prompt);
    // The program's own string for the command comes first, the table's text only when there is
    // none.
    if (prompt.IsEmpty()) {
        for (const PreviewButton& button : kButtons)
            if (button.nID == nID)
                prompt = button.pszPrompt;
    }
    m_pFrame->SetMessageText(prompt);
}

void CPreviewBar::OnDestroy()
{
    // Before the base class, while m_hWnd and the frame's message line can still be used.
    EndPrompt();
    CWnd::OnDestroy();
}
