#include "CToolBar.h"
#include "CFrameWnd.h"
#include "CCmdUI.h"
#include "CWinApp.h"
#include "Encoding.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

namespace {
// The toolbar resource type: 16-bit words version 1, image width, image height, item count,
// then one command id per item (0 for a separator).
const WORD RT_TOOLBAR_RESOURCE = 241;

// The buttons' images from bitmap nID. Its light grey (192, 192, 192) becomes the button face
// colour of the running system, which the toolbar control then treats as transparent.
HBITMAP LoadButtonBitmap(HINSTANCE hInst, UINT nID)
{
    HRSRC hRsrc = ::FindResourceW(hInst, MAKEINTRESOURCEW(nID), (LPCWSTR)RT_BITMAP);
    if (hRsrc == NULL)
        return NULL;
    DWORD cb = ::SizeofResource(hInst, hRsrc);
    const BITMAPINFOHEADER* pHeader =
        (const BITMAPINFOHEADER*)::LockResource(::LoadResource(hInst, hRsrc));
    if (pHeader == NULL || cb < sizeof(BITMAPINFOHEADER) || pHeader->biSize < sizeof(BITMAPINFOHEADER))
        return NULL;
    DWORD nColors = 0;
    if (pHeader->biBitCount <= 8)
        nColors = pHeader->biClrUsed != 0 ? pHeader->biClrUsed : 1u << pHeader->biBitCount;
    DWORD cbInfo = pHeader->biSize + nColors * (DWORD)sizeof(RGBQUAD);
    if (pHeader->biCompression == BI_BITFIELDS && pHeader->biSize == sizeof(BITMAPINFOHEADER))
        cbInfo += 3 * sizeof(DWORD);
    if (cbInfo >= cb)
        return NULL;

    std::vector<BYTE> info((const BYTE*)pHeader, (const BYTE*)pHeader + cbInfo);
    RGBQUAD* pColors = (RGBQUAD*)(info.data() + pHeader->biSize);
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    for (DWORD i = 0; i < nColors; ++i) {
        RGBQUAD& c = pColors[i];
        if (c.rgbRed == 192 && c.rgbGreen == 192 && c.rgbBlue == 192) {
            c.rgbRed = GetRValue(face);
            c.rgbGreen = GetGValue(face);
            c.rgbBlue = GetBValue(face);
        }
    }
    HDC hDC = ::GetDC(NULL);
    HBITMAP hbm = ::CreateDIBitmap(hDC, (const BITMAPINFOHEADER*)info.data(), CBM_INIT,
                                   (const BYTE*)pHeader + cbInfo, (const BITMAPINFO*)info.data(),
                                   DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hDC);
    return hbm;
}

// The state of one button as the update handlers set it.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        HWND hWnd = m_pOther->m_hWnd;
        BOOL bEnabled = ::SendMessageW(hWnd, TB_ISBUTTONENABLED, m_nID, 0) != 0;
        // Only a change is sent: the control redraws the button each time.
        if (bEnabled != (bOn != FALSE))
            ::SendMessageW(hWnd, TB_ENABLEBUTTON, m_nID, MAKELONG(bOn != FALSE, 0));
    }
    void SetCheck(int nCheck) override
    {
        HWND hWnd = m_pOther->m_hWnd;
        BOOL bChecked = ::SendMessageW(hWnd, TB_ISBUTTONCHECKED, m_nID, 0) != 0;
        if (bChecked != (nCheck != 0))
            ::SendMessageW(hWnd, TB_CHECKBUTTON, m_nID, MAKELONG(nCheck != 0, 0));
    }
    void SetText(LPCSTR) override {}
};
}

CToolBar::CToolBar()
    : m_hbmImageWell(NULL), m_sizeButton(23, 22), m_nFlybyID(0), m_nFloatWidth(0)
{
}

CToolBar::~CToolBar()
{
    // The control draws from its copy of the images until its window is gone.
    DestroyWindow();
    if (m_hbmImageWell != NULL)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders,
                        UINT nID)
{
    m_cxLeftBorder = rcBorders.left;
    m_cyTopBorder = rcBorders.top;
    m_cxRightBorder = rcBorders.right;
    m_cyBottomBorder = rcBorders.bottom;
    // The bar places itself (no parent alignment, no own sizing) and draws its own edges.
    DWORD dwCtrl = dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (dwStyle & CBRS_TOOLTIPS)
        dwCtrl |= TBSTYLE_TOOLTIPS;
    if (!CreateBar(TOOLBARCLASSNAMEA, dwStyle, dwCtrl, pParentWnd, nID))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Clicks go to the frame as commands wherever the bar is docked or floating: the control
    // keeps sending them to this window, whatever its parent becomes.
    if (CFrameWnd* pFrame = GetDockingFrame())
        SendMessage(TB_SETPARENT, (WPARAM)pFrame->m_hWnd, 0);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    ASSERT(m_hWnd != NULL);
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResourceW(hInst, MAKEINTRESOURCEW(nIDResource),
                                  MAKEINTRESOURCEW(RT_TOOLBAR_RESOURCE));
    if (hRsrc == NULL)
        return FALSE;
    DWORD cb = ::SizeofResource(hInst, hRsrc);
    const WORD* pData = (const WORD*)::LockResource(::LoadResource(hInst, hRsrc));
    if (pData == NULL || cb < 4 * sizeof(WORD) || pData[0] != 1)
        return FALSE;
    int cxImage = pData[1], cyImage = pData[2], nItems = pData[3];
    if (cxImage <= 0 || cyImage <= 0 || cb < (DWORD)(4 + nItems) * sizeof(WORD))
        return FALSE;
    const WORD* pItems = pData + 4;

    HBITMAP hbm = LoadButtonBitmap(hInst, nIDResource);
    if (hbm == NULL)
        return FALSE;
    BITMAP bm;
    ::GetObjectW(hbm, sizeof bm, &bm);
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(cxImage, cyImage));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(cxImage + 7, cyImage + 7));
    TBADDBITMAP addBitmap = { NULL, (UINT_PTR)hbm };
    LRESULT nFirstImage = SendMessage(TB_ADDBITMAP, (WPARAM)(bm.bmWidth / cxImage), (LPARAM)&addBitmap);
    if (nFirstImage < 0) {
        ::DeleteObject(hbm);
        return FALSE;
    }
    if (m_hbmImageWell != NULL)
        ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbm;

    std::vector<TBBUTTON> buttons((size_t)nItems);
    int nImage = (int)nFirstImage;
    for (int i = 0; i < nItems; ++i) {
        TBBUTTON& b = buttons[(size_t)i];
        b.idCommand = pItems[i];
        b.fsState = TBSTATE_ENABLED;
        if (pItems[i] == ID_SEPARATOR) {
            b.fsStyle = TBSTYLE_SEP;
            b.iBitmap = 0;   // the control's own separator width
        } else {
            b.fsStyle = TBSTYLE_BUTTON;
            b.iBitmap = nImage++;
        }
    }
    if (!SendMessage(TB_ADDBUTTONSW, (WPARAM)nItems, (LPARAM)buttons.data()))
        return FALSE;

    DWORD dwSize = (DWORD)SendMessage(TB_GETBUTTONSIZE, 0, 0);
    m_sizeButton = CSize(LOWORD(dwSize), HIWORD(dwSize));
    int nCount = GetCount();
    m_wraps.assign((size_t)nCount, false);
    m_itemWidths.resize((size_t)nCount);
    for (int i = 0; i < nCount; ++i) {
        CRect rc;
        GetItemRect(i, &rc);
        m_itemWidths[(size_t)i] = rc.Width();
    }
    m_sizeColumn = SizeWithWraps(WrapsForWidth(m_sizeButton.cx));
    m_sizeRow = SizeWithWraps(std::vector<bool>((size_t)nCount, false));
    OnBarStyleChange(m_dwStyle, m_dwStyle);
    return TRUE;
}

int CToolBar::GetCount() const { return (int)::SendMessageW(m_hWnd, TB_BUTTONCOUNT, 0, 0); }

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button = {};
    if (!::SendMessageW(m_hWnd, TB_GETBUTTON, (WPARAM)nIndex, (LPARAM)&button))
        return ID_SEPARATOR;
    return (button.fsStyle & TBSTYLE_SEP) ? ID_SEPARATOR : (UINT)button.idCommand;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    return (int)::SendMessageW(m_hWnd, TB_COMMANDTOINDEX, nIDFind, 0);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!::SendMessageW(m_hWnd, TB_GETITEMRECT, (WPARAM)nIndex, (LPARAM)lpRect))
        ::SetRectEmpty(lpRect);
}

int CToolBar::HitTestButton(CPoint point) const
{
    // Disabled buttons count: their prompt is shown too. Separators are the bar's own.
    int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        if (GetItemID(i) == ID_SEPARATOR)
            continue;
        CRect rc;
        GetItemRect(i, &rc);
        if (rc.PtInRect(point))
            return i;
    }
    return -1;
}

// --- layout ------------------------------------------------------------------------------------

void CToolBar::SetWraps(const std::vector<bool>& wraps)
{
    for (size_t i = 0; i < wraps.size() && i < m_wraps.size(); ++i) {
        if (m_wraps[i] == wraps[i])
            continue;
        TBBUTTONINFOW info = {};
        info.cbSize = sizeof info;
        info.dwMask = TBIF_STATE | TBIF_BYINDEX;
        SendMessage(TB_GETBUTTONINFOW, i, (LPARAM)&info);
        if (wraps[i])
            info.fsState |= TBSTATE_WRAP;
        else
            info.fsState &= ~TBSTATE_WRAP;
        SendMessage(TB_SETBUTTONINFOW, i, (LPARAM)&info);
        m_wraps[i] = wraps[i];
    }
}

std::vector<bool> CToolBar::WrapsForWidth(int nWidth) const
{
    // A button that does not fit starts a new row; a separator that does not fit ends its row
    // (the control then leaves a gap before the next one), so no row starts with a gap.
    std::vector<bool> wraps(m_itemWidths.size(), false);
    int x = 0;
    for (size_t i = 0; i < m_itemWidths.size(); ++i) {
        int cx = m_itemWidths[i];
        if (GetItemID((int)i) == ID_SEPARATOR) {
            if (x + cx > nWidth) {
                wraps[i] = true;
                x = 0;
            } else {
                x += cx;
            }
            continue;
        }
        if (x > 0 && x + cx > nWidth) {
            wraps[i - 1] = true;
            x = 0;
        }
        x += cx;
    }
    return wraps;
}

CSize CToolBar::SizeWithWraps(const std::vector<bool>& wraps)
{
    SetWraps(wraps);
    // The buttons' extent; a separator that ends a row is blank and adds no width.
    CSize size(0, 0);
    int nCount = GetCount();
    for (int i = 0; i < nCount; ++i) {
        CRect rc;
        GetItemRect(i, &rc);
        if (GetItemID(i) != ID_SEPARATOR && rc.right > size.cx)
            size.cx = rc.right;
        if (rc.bottom > size.cy)
            size.cy = rc.bottom;
    }
    return size;
}

CSize CToolBar::AddNonClient(CSize sizeButtons, BOOL bHorz, BOOL bFloating) const
{
    CRect rect(0, 0, 0, 0);
    CalcInsideRect(rect, bHorz, bFloating);
    return CSize(sizeButtons.cx + rect.left - rect.right, sizeButtons.cy + rect.top - rect.bottom);
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // The layout cuts a stretched length down to what it has.
    return CControlBar::CalcFixedLayout(bStretch, bHorz) + (bHorz ? m_sizeRow : m_sizeColumn);
}

CSize CToolBar::CalcDynamicLayout(int nLength, BOOL bLengthIsHeight, BOOL bApply)
{
    if (m_itemWidths.empty())
        return CControlBar::CalcDynamicLayout(nLength, bLengthIsHeight, bApply);
    CSize frame = AddNonClient(CSize(0, 0), TRUE, TRUE);
    std::vector<bool> saved = m_wraps;
    // Trying arrangements must not show on the screen.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    std::vector<bool> wraps;
    if (nLength < 0) {
        wraps = WrapsForWidth(m_nFloatWidth > 0 ? m_nFloatWidth : 32767);
    } else if (!bLengthIsHeight) {
        wraps = WrapsForWidth(nLength - frame.cx);
    } else {
        // The narrowest arrangement that the height holds, trying each width at which a
        // single row could break; one row when even that is too tall.
        int cyMax = nLength - frame.cy;
        wraps = WrapsForWidth(32767);
        std::vector<int> widths;
        int x = 0;
        for (int cx : m_itemWidths)
            widths.push_back(x += cx);
        for (size_t i = widths.size(); i-- > 0;) {
            std::vector<bool> trial = WrapsForWidth(widths[i]);
            if (SizeWithWraps(trial).cy > cyMax)
                break;
            wraps = trial;
        }
    }
    CSize sizeButtons = SizeWithWraps(wraps);
    if (bApply)
        m_nFloatWidth = sizeButtons.cx;
    else
        SetWraps(saved);
    SendMessage(WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_hWnd, NULL, TRUE);
    return AddNonClient(sizeButtons, TRUE, TRUE);
}

void CToolBar::OnBarStyleChange(DWORD, DWORD)
{
    if (m_itemWidths.empty())
        return;
    if (IsFloating())
        CalcDynamicLayout(-1, FALSE, TRUE);
    else if (IsHorzLayout())
        SetWraps(std::vector<bool>(m_itemWidths.size(), false));
    else
        SetWraps(WrapsForWidth(m_sizeButton.cx));
}

// --- idle update, tooltips, prompts and dragging ------------------------------------------------------

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    int nCount = GetCount();
    state.m_nIndexMax = (UINT)nCount;
    for (int i = 0; i < nCount; ++i) {
        UINT nID = GetItemID(i);
        if (nID == ID_SEPARATOR)
            continue;
        state.m_nIndex = (UINT)i;
        state.m_nID = nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The control's tooltip asks this window for a button's text, with the command as the
    // tool's id. Answered here, it never goes on to the control's parent.
    NMHDR* pNMHDR = (NMHDR*)lParam;
    if (pNMHDR->code == TTN_GETDISPINFOW) {
        NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)lParam;
        UINT nID = (UINT)pNMHDR->idFrom;
        if (pInfo->uFlags & TTF_IDISHWND)
            nID = (UINT)::GetDlgCtrlID((HWND)pNMHDR->idFrom);
        CString text;
        if (nID != 0 && text.LoadString(nID)) {
            int nNewline = text.Find('\n');
            text = nNewline >= 0 ? text.Mid(nNewline + 1) : CString();
        }
        m_tipText = AfxToWide(text);
        pInfo->hinst = NULL;
        pInfo->lpszText = &m_tipText[0];
        pInfo->szText[0] = L'\0';
        *pResult = 0;
        return TRUE;
    }
    return CControlBar::OnNotify(wParam, lParam, pResult);
}

void CToolBar::SetFlyby(UINT nID)
{
    if (nID == m_nFlybyID)
        return;
    m_nFlybyID = nID;
    CFrameWnd* pFrame = GetDockingFrame();
    if (pFrame == NULL || pFrame->m_hWnd == NULL)
        return;
    if (nID != 0)
        ::SendMessageW(pFrame->m_hWnd, WM_SETMESSAGESTRING, nID, 0);
    else
        ::SendMessageW(pFrame->m_hWnd, WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dwStyle & CBRS_FLYBY) {
        int nIndex = HitTestButton(point);
        SetFlyby(nIndex >= 0 ? GetItemID(nIndex) : 0);
        if (nIndex >= 0) {
            // Leaving the bar is reported once, whichever way the pointer goes.
            TRACKMOUSEEVENT track = { sizeof track, TME_LEAVE, m_hWnd, 0 };
            ::TrackMouseEvent(&track);
        }
    }
    CControlBar::OnMouseMove(nFlags, point);
}

LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    SetFlyby(0);
    return Default();
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Between and beside the buttons the bar itself is grabbed.
    if (HitTestButton(point) < 0 && (m_dwDockStyle != 0 || IsFloating())) {
        ClientToScreen(&point);
        TrackDrag(point);
        return;
    }
    CControlBar::OnLButtonDown(nFlags, point);
}
