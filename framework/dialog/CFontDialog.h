// The system's font dialog on a narrow LOGFONT (face name in code page 949). m_cf is the
// narrow CHOOSEFONT that the program may change before DoModal; its lpLogFont is the caller's
// LOGFONT when one was given (the dialog starts from it and writes the chosen font into it on
// OK, nothing on Cancel), else m_lf.
#pragma once
#include "CCommonDialog.h"
#include <commdlg.h>

class CDC;

class CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    // dwFlags: CF_ flags; CF_INITTOLOGFONTSTRUCT is added when lplfInitial is given.
    // pdcPrinter: the printer whose fonts CF_PRINTERFONTS lists; without one the dialog lists
    // the screen's fonts instead (rather than failing for want of a device context).
    CFontDialog(LPLOGFONT lplfInitial = NULL, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);
    ~CFontDialog() override;

    CHOOSEFONT m_cf;
    LOGFONT m_lf;   // the chosen font after IDOK (also when lpLogFont is the caller's)

    int DoModal() override;

    // After IDOK: the text colour of the dialog's effects (CF_EFFECTS), and the size in tenths
    // of a point.
    COLORREF GetColor() const;
    int GetSize() const;
};
