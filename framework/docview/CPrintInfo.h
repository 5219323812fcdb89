// What a print job or a print preview is doing: the pages, the one being printed and the
// area to draw it in. The views' printing hooks receive it.
#pragma once
#include "CRect.h"
#include "CString.h"

class CPrintInfo {
public:
    CPrintInfo();

    BOOL m_bPreview;        // a print preview rather than a print job
    BOOL m_bDirect;         // print without the print dialog (ID_FILE_PRINT_DIRECT)
    BOOL m_bContinuePrinting;
    UINT m_nCurPage;
    UINT m_nMinPage;
    UINT m_nMaxPage;
    CRect m_rectDraw;       // the printable area of the current page, in logical units

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
};
