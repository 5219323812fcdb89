#pragma once
#include "CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    // The face name of the narrow LOGFONT is code page 949; it is converted for the wide call.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC = NULL);
    operator HFONT() const { return (HFONT)m_hObject; }
};

// Conversions between the narrow font description the programs hold and the wide one.
void AFXAPI AfxLogFontToWide(const LOGFONTA& in, LOGFONTW& out);
void AFXAPI AfxLogFontFromWide(const LOGFONTW& in, LOGFONTA& out);
