#include "CStatusBar.h"
#include "CFrameWnd.h"
#include "CCmdUI.h"
#include "Encoding.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {
// Room around an indicator's text inside its pane's sunken edge.
const int PANE_PADDING = 10;

// The lock key an indicator stands for, or 0.
int LockKeyOf(UINT nID)
{
    switch (nID) {
    case ID_INDICATOR_CAPS: return VK_CAPITAL;
    case ID_INDICATOR_NUM: return VK_NUMLOCK;
    case ID_INDICATOR_SCRL: return VK_SCROLL;
    default: return 0;
    }
}

// The state of one indicator as the update handlers set it: disabled is blank.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        ((CStatusBar*)m_pOther)->ShowIndicator((int)m_nIndex, bOn);
    }
    void SetCheck(int) override {}
    void SetText(LPCSTR lpszText) override
    {
        ((CStatusBar*)m_pOther)->SetPaneText((int)m_nIndex, lpszText);
    }
};
}

CStatusBar::CStatusBar() : m_cyBar(20) {}

CStatusBar::~CStatusBar()
{
    DestroyWindow();
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The control places nothing itself once it has measured its height; a size grip goes with
    // a bar at the bottom of a frame the user can resize.
    DWORD dwCtrl = CCS_NOPARENTALIGN | CCS_NODIVIDER;
    if ((dwStyle & CBRS_ALIGN_BOTTOM) && pParentWnd != NULL &&
        (pParentWnd->GetStyle() & WS_THICKFRAME))
        dwCtrl |= SBARS_SIZEGRIP;
    if (!CreateBar(STATUSCLASSNAMEA, dwStyle, dwCtrl, pParentWnd, nID))
        return FALSE;
    // Without CCS_NORESIZE the control has just given itself the height its font needs.
    CRect rect;
    GetWindowRect(&rect);
    if (rect.Height() > 0)
        m_cyBar = rect.Height();
    ModifyStyle(0, CCS_NORESIZE);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    ASSERT(m_hWnd != NULL && nIDCount >= 0);
    BOOL bResult = TRUE;
    m_panes.clear();
    HFONT hFont = (HFONT)SendMessage(WM_GETFONT, 0, 0);
    if (hFont == NULL)
        hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOldFont = ::SelectObject(hDC, hFont);
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane = { lpIDArray[i], PANE_PADDING, CString() };
        if (pane.nID != ID_SEPARATOR) {
            if (!pane.strText.LoadString(pane.nID)) {
                TRACE("Warning: no string for the status bar's indicator %u.\n", pane.nID);
                bResult = FALSE;
            }
            std::wstring text = AfxToWide(pane.strText);
            SIZE size = { 0, 0 };
            ::GetTextExtentPoint32W(hDC, text.c_str(), (int)text.size(), &size);
            pane.cxWidth = size.cx + PANE_PADDING;
        }
        m_panes.push_back(pane);
    }
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(m_hWnd, hDC);

    UpdateParts();
    for (int i = 0; i < GetCount(); ++i) {
        UINT nID = m_panes[(size_t)i].nID;
        if (nID == ID_SEPARATOR) {
            CString idle;
            if (i == 0)
                idle.LoadString(AFX_IDS_IDLEMESSAGE);
            SetPaneText(i, idle);
        } else {
            int vk = LockKeyOf(nID);
            ShowIndicator(i, vk == 0 || (::GetKeyState(vk) & 1) != 0);
        }
    }
    return bResult;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].nID : ID_SEPARATOR;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[(size_t)i].nID == nIDFind)
            return i;
    }
    return -1;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!::SendMessageW(m_hWnd, SB_GETRECT, (WPARAM)nIndex, (LPARAM)lpRect))
        ::SetRectEmpty(lpRect);
}

void CStatusBar::UpdateParts()
{
    std::vector<int> edges;
    if (m_panes.empty()) {
        edges.push_back(-1);
    } else {
        CRect rect;
        GetClientRect(&rect);
        int cxGrip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
        int cxFixed = cxGrip;
        for (size_t i = 1; i < m_panes.size(); ++i)
            cxFixed += m_panes[i].cxWidth;
        // Pane 0 takes what the indicators leave; the last pane runs to the end, under the grip.
        int x = 0;
        for (size_t i = 0; i < m_panes.size(); ++i) {
            int cx = m_panes[i].cxWidth;
            if (i == 0 && m_panes[0].nID == ID_SEPARATOR)
                cx = rect.Width() - cxFixed > 0 ? rect.Width() - cxFixed : 0;
            x += cx;
            edges.push_back(i + 1 == m_panes.size() ? -1 : x);
        }
    }
    SendMessage(SB_SETPARTS, (WPARAM)edges.size(), (LPARAM)edges.data());
}

BOOL CStatusBar::SetPaneTextW(int nIndex, LPCWSTR lpszText)
{
    // Unchanged text is not sent again: the control would repaint the pane at every idle time.
    LRESULT nInfo = SendMessage(SB_GETTEXTLENGTHW, (WPARAM)nIndex, 0);
    std::wstring current((size_t)LOWORD(nInfo) + 1, L'\0');
    SendMessage(SB_GETTEXTW, (WPARAM)nIndex, (LPARAM)&current[0]);
    current.resize(LOWORD(nInfo));
    if (current == lpszText)
        return TRUE;
    // The message pane has no sunken edge of its own.
    UINT nFlags = nIndex == 0 && !m_panes.empty() && m_panes[0].nID == ID_SEPARATOR ? SBT_NOBORDERS : 0;
    return (BOOL)SendMessage(SB_SETTEXTW, (WPARAM)(nIndex | nFlags), (LPARAM)lpszText);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText)
{
    if (nIndex < 0 || (nIndex >= GetCount() && nIndex != 0))
        return FALSE;
    return SetPaneTextW(nIndex, AfxToWide(lpszNewText != NULL ? lpszNewText : "").c_str());
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    LRESULT nInfo = ::SendMessageW(m_hWnd, SB_GETTEXTLENGTHW, (WPARAM)nIndex, 0);
    std::wstring text((size_t)LOWORD(nInfo) + 1, L'\0');
    ::SendMessageW(m_hWnd, SB_GETTEXTW, (WPARAM)nIndex, (LPARAM)&text[0]);
    rString = CString::FromWide(text.c_str(), LOWORD(nInfo));
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    CString text;
    GetPaneText(nIndex, text);
    return text;
}

void CStatusBar::ShowIndicator(int nIndex, BOOL bOn)
{
    if (nIndex >= 0 && nIndex < GetCount())
        SetPaneText(nIndex, bOn ? (LPCSTR)m_panes[(size_t)nIndex].strText : "");
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // Always the whole width, as high as the control wants to be.
    CSize size = CControlBar::CalcFixedLayout(TRUE, bHorz);
    size.cy += m_cyBar;
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetCount();
    for (int i = 0; i < GetCount(); ++i) {
        UINT nID = m_panes[(size_t)i].nID;
        if (nID == ID_SEPARATOR)
            continue;
        state.m_nIndex = (UINT)i;
        state.m_nID = nID;
        // An indicator with no handler is never disabled for that alone.
        if (!state.DoUpdate(pTarget, FALSE)) {
            int vk = LockKeyOf(nID);
            if (vk != 0)
                ShowIndicator(i, (::GetKeyState(vk) & 1) != 0);
        }
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    UpdateParts();
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // The window text is the message pane's text.
    SetPaneTextW(0, lParam != 0 ? (LPCWSTR)lParam : L"");
    return TRUE;
}
