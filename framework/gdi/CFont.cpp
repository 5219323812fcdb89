/*
 * Creates fonts through the wide GDI call from narrow font descriptions, and converts such
 * descriptions both ways. CreatePointFont fills a narrow LOGFONT and passes it to
 * CreateFontIndirect, which widens it and gives the handle to Attach, so a failed creation returns
 * FALSE.
 */
#include "CFont.h"
#include "CDC.h"
#include "Encoding.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

void AFXAPI AfxLogFontToWide(const LOGFONTA& in, LOGFONTW& out)
{
    memcpy(&out, &in, offsetof(LOGFONTA, lfFaceName));
    // The spare element keeps a terminator even when the name fills all LF_FACESIZE bytes.
    char face[LF_FACESIZE + 1] = {};
    memcpy(face, in.lfFaceName, LF_FACESIZE);
    std::wstring wide = AfxToWide(face);
    memset(out.lfFaceName, 0, sizeof out.lfFaceName);
    wcsncpy(out.lfFaceName, wide.c_str(), LF_FACESIZE - 1);
}

void AFXAPI AfxLogFontFromWide(const LOGFONTW& in, LOGFONTA& out)
{
    memcpy(&out, &in, offsetof(LOGFONTW, lfFaceName));
    WCHAR face[LF_FACESIZE + 1] = {};
    memcpy(face, in.lfFaceName, sizeof in.lfFaceName);
    std::string narrow = AfxFromWide(face);
    memset(out.lfFaceName, 0, sizeof out.lfFaceName);
    strncpy(out.lfFaceName, narrow.c_str(), LF_FACESIZE - 1);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    LOGFONTW lf;
    AfxLogFontToWide(*lpLogFont, lf);
    return Attach(::CreateFontIndirectW(&lf));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC)
{
    HDC hDC = pDC != NULL ? pDC->m_hDC : ::GetDC(NULL);
    LOGFONTA lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    // nPointSize is in tenths of a point, 720 to the inch: 120 at 96 dpi gives -16, negative to
    // ask for character height, not cell height.
    lf.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 720);
    strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    if (pDC == NULL)
        ::ReleaseDC(NULL, hDC);
    return CreateFontIndirect(&lf);
}
