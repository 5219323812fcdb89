/*
 * Wraps GDI device contexts and keeps a map from each attached handle to its object, so that a
 * handle coming back from Windows finds the same wrapper. Output and state changes go to m_hDC,
 * while most queries, such as text measurements and coordinate conversions, go to m_hAttribDC;
 * Attach makes the two equal. m_kind records whether the object made its context and must delete
 * it. Contexts borrowed from a window are counted in g_nBorrowedDCs and go back through
 * ReleaseBorrowed. Narrow strings are converted to UTF-16 before they reach GDI.
 */
#include "CDC.h"
#include "CGdiObject.h"
#include "CPen.h"
#include "CBrush.h"
#include "CFont.h"
#include "CBitmap.h"
#include "CHandleMap.h"
#include "Encoding.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

extern int g_nBorrowedDCs;

namespace {
typedef CHandleMap<CDC, HDC, &CDC::m_hDC> DCMap;
DCMap& Contexts()
{
    // Built on first use, so a context attached while static objects are being constructed already
    // finds its map.
    static DCMap map;
    return map;
}
}

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE), m_kind(kWrapped) {}

CDC::~CDC()
{
    // Only a context made by CreateDC or CreateCompatibleDC is deleted here; a wrapped one belongs
    // to whoever supplied the handle.
    if (m_kind == kCreated)
        DeleteDC();
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    CDC* pDC = Contexts().FromHandle(hDC);
    // The map is told only about m_hDC, so a wrapper it has just made still lacks its attribute
    // handle. One that is already set is kept.
    if (pDC != NULL && pDC->m_hAttribDC == NULL)
        pDC->m_hAttribDC = hDC;
    return pDC;
}

void PASCAL CDC::DeleteTempMap() { Contexts().DeleteTemporary(); }

CDC* PASCAL CDC::FromBorrowedHandle(HDC hDC)
{
    if (hDC == NULL)
        return NULL;
    // Each count taken here is given back by ReleaseBorrowed, so every successful call needs its
    // matching release. A NULL handle is not counted.
    ++g_nBorrowedDCs;
    return FromHandle(hDC);
}

int PASCAL CDC::ReleaseBorrowed(CDC* pDC, HWND hWnd)
{
    if (pDC == NULL || pDC->m_hDC == NULL)
        return 0;
    --g_nBorrowedDCs;
    // hWnd must be the window the context was obtained from. The wrapper itself is not deleted
    // here.
    return ::ReleaseDC(hWnd, pDC->m_hDC);
}

BOOL CDC::Attach(HDC hDC)
{
    if (hDC == NULL)
        return FALSE;
    // m_kind is left alone, so an attached handle counts as wrapped until a creating method marks
    // it otherwise.
    Contexts().Attach(hDC, this);
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    Contexts().Detach(hDC, this);
    m_hDC = m_hAttribDC = NULL;
    // Giving up the handle also gives up the duty to delete it: the destructor will then leave the
    // context alone, and the caller owns it.
    m_kind = kWrapped;
    return hDC;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    if (!Attach(::CreateCompatibleDC(pDC != NULL ? pDC->m_hDC : NULL)))
        return FALSE;
    // Set only after Attach has succeeded, so a failed creation leaves nothing for the destructor
    // to delete.
    m_kind = kCreated;
    return TRUE;
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                   const void* lpInitData)
{
    std::wstring driver = AfxToWide(lpszDriverName), device = AfxToWide(lpszDeviceName),
                 output = AfxToWide(lpszOutput);
    // A null name must reach Windows as NULL, not as the empty string that its conversion would be
    // passed as.
    HDC hDC = ::CreateDCW(lpszDriverName != NULL ? driver.c_str() : NULL,
                          lpszDeviceName != NULL ? device.c_str() : NULL,
                          lpszOutput != NULL ? output.c_str() : NULL, (const DEVMODEW*)lpInitData);
    if (!Attach(hDC))
        return FALSE;
    m_kind = kCreated;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    // Detach comes first, so the map has dropped the handle before Windows can reuse its value for
    // another context.
    return ::DeleteDC(Detach());
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (pObject == NULL || pObject->m_hObject == NULL)
        return NULL;
    // Returns the wrapper of the object that was selected before, which the caller selects again
    // before deleting its own. NULL means nothing was selected.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject));
}

// The wrapper classes add nothing to CGdiObject, so a wrapper of the right kind is one.
CPen* CDC::SelectObject(CPen* pPen) { return (CPen*)SelectObject((CGdiObject*)pPen); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return (CBrush*)SelectObject((CGdiObject*)pBrush); }
CFont* CDC::SelectObject(CFont* pFont) { return (CFont*)SelectObject((CGdiObject*)pFont); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return (CBitmap*)SelectObject((CGdiObject*)pBitmap);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    // An empty handle selects nothing, and the context keeps what it has.
    if (hObject == NULL)
        return NULL;
    return ::SelectObject(m_hDC, hObject);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount)
{
    std::wstring text = AfxToWide(lpszString, nCount);
    // The length is that of the converted text, since a multibyte character can take several bytes
    // in nCount but fewer UTF-16 units.
    return ::TextOutW(m_hDC, x, y, text.c_str(), (int)text.size());
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    return TextOut(x, y, str, str.GetLength());
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    std::wstring text = AfxToWide(lpszString, nCount);
    // With DT_CALCRECT nothing is drawn and lpRect receives the size the text needs.
    return ::DrawTextW(m_hDC, text.c_str(), (int)text.size(), lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    std::wstring text = AfxToWide(lpszString, nCount);
    // Stays zero if the measurement fails, so the caller gets an empty size instead of stray
    // values.
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(m_hAttribDC, text.c_str(), (int)text.size(), &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
BOOL CDC::GetTextMetrics(LPTEXTMETRICW lpMetrics) const
{
    return ::GetTextMetricsW(m_hAttribDC, lpMetrics);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // A null source suits raster operations that read no source, such as BLACKNESS or WHITENESS.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL, xSrc,
                    ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != NULL ? pSrcDC->m_hDC : NULL,
                        xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }

CPoint CDC::MoveTo(int x, int y)
{
    // The old position is returned so that a caller can restore it; it reads (0, 0) if the call
    // fails.
    POINT old = {0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
}

BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    ::FillRect(m_hDC, lpRect, pBrush != NULL ? (HBRUSH)pBrush->m_hObject : NULL);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // Opaque text output with no characters paints just the rectangle in the background colour, so
    // no brush has to be made. The previous background colour is put back afterwards.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
    ::SetBkColor(m_hDC, old);
}

COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }

int CDC::SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
int CDC::SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT old = {0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT old = {0, 0};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    // Extents take effect only in the MM_ISOTROPIC and MM_ANISOTROPIC modes, so SetMapMode must
    // come first.
    SIZE old = {0, 0};
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return old;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return old;
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }
int CDC::SaveDC() { return ::SaveDC(m_hDC); }
// Takes a value returned by SaveDC, or a negative number counted back from the present state: -1
// restores the latest save.
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    // The clip region can only shrink this way; bracket the call with SaveDC and RestoreDC to get
    // the wider one back.
    return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
}

// A print job runs StartDoc, then StartPage and EndPage around each page, then EndDoc; AbortDoc
// ends it early. StartDoc returns zero or less on failure.
int CDC::StartDoc(LPDOCINFOW lpDocInfo) { return ::StartDocW(m_hDC, lpDocInfo); }
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
