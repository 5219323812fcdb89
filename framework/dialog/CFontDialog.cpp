/*
 * Runs the system's wide font dialog on narrow data. The constructor prepares m_cf, DoModal copies
 * it into wide structures on the stack, shows ChooseFontW on those, and converts the results back
 * only after OK. GetColor and GetSize then read m_cf, so a dialog that was cancelled or failed
 * leaves them with their earlier values.
 */
#include "CFontDialog.h"
#include "CDC.h"
#include "Encoding.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace {
// All but the face name is the same in LOGFONTA and LOGFONTW.
template <class TTo, class TFrom>
void CopyMetrics(TTo& to, const TFrom& from)
{
    to.lfHeight = from.lfHeight;
    to.lfWidth = from.lfWidth;
    to.lfEscapement = from.lfEscapement;
    to.lfOrientation = from.lfOrientation;
    to.lfWeight = from.lfWeight;
    to.lfItalic = from.lfItalic;
    to.lfUnderline = from.lfUnderline;
    to.lfStrikeOut = from.lfStrikeOut;
    to.lfCharSet = from.lfCharSet;
    to.lfOutPrecision = from.lfOutPrecision;
    to.lfClipPrecision = from.lfClipPrecision;
    to.lfQuality = from.lfQuality;
    to.lfPitchAndFamily = from.lfPitchAndFamily;
}
}

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter,
                         CWnd* pParentWnd)
    : CCommonDialog(pParentWnd)
{
    memset(&m_cf, 0, sizeof m_cf);
    memset(&m_lf, 0, sizeof m_lf);
    m_cf.lStructSize = sizeof m_cf;
    m_cf.Flags = dwFlags;
    m_cf.lpLogFont = &m_lf;
    if (lplfInitial != NULL) {
        m_lf = *lplfInitial;
        // The pointer is kept, not a copy: the caller's LOGFONT must still exist when DoModal
        // reads and writes it.
        m_cf.lpLogFont = lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter != NULL)
        m_cf.hDC = pdcPrinter->m_hAttribDC != NULL ? pdcPrinter->m_hAttribDC : pdcPrinter->m_hDC;
}

CFontDialog::~CFontDialog() {}

int CFontDialog::DoModal()
{
    // Used without a test, so code that changes lpLogFont must leave it pointing at a LOGFONT.
    const LOGFONTA& lfIn = *m_cf.lpLogFont;
    LOGFONTW lf;
    memset(&lf, 0, sizeof lf);
    CopyMetrics(lf, lfIn);
    // The length is bounded, so a face name that fills its array without a closing zero is not
    // read past the end.
    std::wstring face = AfxToWide(lfIn.lfFaceName, (int)strnlen(lfIn.lfFaceName, LF_FACESIZE));
    // At most 31 of the 32 characters are written; the memset above leaves the last one zero.
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);

    CHOOSEFONTW cf;
    memset(&cf, 0, sizeof cf);
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = m_cf.hwndOwner != NULL ? m_cf.hwndOwner : FindOwner();
    cf.hDC = m_cf.hDC;
    cf.lpLogFont = &lf;
    cf.iPointSize = m_cf.iPointSize;
    // The hook, template and style-name fields are not copied into cf, so the flags that would
    // make the system use them are removed.
    cf.Flags = m_cf.Flags & ~(CF_ENABLEHOOK | CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE | CF_USESTYLE);
    cf.rgbColors = m_cf.rgbColors;
    cf.nFontType = m_cf.nFontType;
    cf.nSizeMin = m_cf.nSizeMin;
    cf.nSizeMax = m_cf.nSizeMax;
    cf.lCustData = m_cf.lCustData;
    // Printer fonts need the printer's device context; without one the screen's fonts are
    // listed, so that the dialog opens rather than failing.
    if ((cf.Flags & CF_PRINTERFONTS) && cf.hDC == NULL)
        cf.Flags = (cf.Flags & ~CF_PRINTERFONTS) | CF_SCREENFONTS;

    if (!::ChooseFontW(&cf)) {
        TraceFailure("ChooseFontW");
        return IDCANCEL;
    }

    LOGFONTA& lfOut = *m_cf.lpLogFont;
    CopyMetrics(lfOut, lf);
    CopyToNarrow(lfOut.lfFaceName, LF_FACESIZE, lf.lfFaceName);
    if (&lfOut != &m_lf)
        m_lf = lfOut;
    m_cf.iPointSize = cf.iPointSize;
    m_cf.rgbColors = cf.rgbColors;
    m_cf.nFontType = cf.nFontType;
    return IDOK;
}

COLORREF CFontDialog::GetColor() const { return m_cf.rgbColors; }
int CFontDialog::GetSize() const { return m_cf.iPointSize; }
