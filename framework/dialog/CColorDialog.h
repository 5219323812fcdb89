// The system's colour dialog. m_cc is the CHOOSECOLOR that the program may change before
// DoModal. The sixteen custom colours are kept for the whole process and shared by every
// colour dialog, as the user expects of them.
#pragma once
#include "CCommonDialog.h"
#include <commdlg.h>

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    // clrInit: the colour the dialog starts from; any colour but 0 (black, the dialog's own
    // start) adds CC_RGBINIT.
    CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);
    ~CColorDialog() override;

    CHOOSECOLOR m_cc;

    int DoModal() override;
    // After IDOK: the chosen colour.
    COLORREF GetColor() const;

    // The process's custom colours, white at first.
    static COLORREF* PASCAL GetSavedCustomColors();
};
