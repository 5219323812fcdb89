// A device context: a window's (borrowed with CWnd::GetDC), a paint one, a memory one made
// with CreateCompatibleDC, or a printer's. A CDC deletes a device context it created; a
// borrowed one goes back with CWnd::ReleaseDC.
#pragma once
#include "CObject.h"
#include "CString.h"
#include "CRect.h"

class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CWnd;

class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    CDC();
    ~CDC() override;

    HDC m_hDC;        // where output goes
    HDC m_hAttribDC;  // what attribute queries read (the same context except in preview)
    BOOL m_bPrinting;
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    static CDC* PASCAL FromHandle(HDC hDC);
    static void PASCAL DeleteTempMap();
    // A window's device context lent by CWnd::GetDC, and its return; counted, so that tests
    // can see a device context that was never given back.
    static CDC* PASCAL FromBorrowedHandle(HDC hDC);
    static int PASCAL ReleaseBorrowed(CDC* pDC, HWND hWnd);
    BOOL Attach(HDC hDC);
    HDC Detach();

    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                  const void* lpInitData);
    BOOL DeleteDC();
    BOOL IsPrinting() const { return m_bPrinting; }

    // Each returns the object of the same kind that was selected before (a temporary wrapper
    // when it is not one of ours), or NULL on failure.
    CGdiObject* SelectObject(CGdiObject* pObject);
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CGdiObject* SelectStockObject(int nIndex);

    // Text in code page 949; nCount is its length in bytes.
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRICW lpMetrics) const;

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);

    int SetROP2(int nDrawMode);
    int GetROP2() const;
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetWindowOrg(int x, int y);
    CSize SetViewportExt(int cx, int cy);
    CSize SetWindowExt(int cx, int cy);
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    int GetDeviceCaps(int nIndex) const;
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);
    int IntersectClipRect(int x1, int y1, int x2, int y2);

    // Printing.
    int StartDoc(LPDOCINFOW lpDocInfo);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

private:
    enum Kind { kWrapped, kCreated };
    Kind m_kind;
};
