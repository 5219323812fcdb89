/*
 * Runs the system colour dialog on a wide structure built from m_cc for each call. The constructor
 * prepares m_cc, DoModal copies its settings across, and the chosen colour returns to m_cc, where
 * GetColor reads it.
 */
#include "CColorDialog.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd)
{
    memset(&m_cc, 0, sizeof m_cc);
    m_cc.lStructSize = sizeof m_cc;
    m_cc.rgbResult = clrInit;
    m_cc.Flags = dwFlags;
    if (clrInit != 0)
        m_cc.Flags |= CC_RGBINIT;
    m_cc.lpCustColors = GetSavedCustomColors();
}

CColorDialog::~CColorDialog() {}

COLORREF* PASCAL CColorDialog::GetSavedCustomColors()
{
    // Static because the dialog writes edited custom colours through this pointer, and later
    // dialogs must find them.
    static COLORREF colors[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return colors;
}

int CColorDialog::DoModal()
{
    CHOOSECOLORW cc;
    memset(&cc, 0, sizeof cc);
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = m_cc.hwndOwner != NULL ? m_cc.hwndOwner : FindOwner();
    cc.rgbResult = m_cc.rgbResult;
    cc.lpCustColors = m_cc.lpCustColors != NULL ? m_cc.lpCustColors : GetSavedCustomColors();
    // The hook and template fields are not copied, so their flags must go too.
    cc.Flags = m_cc.Flags & ~(CC_ENABLEHOOK | CC_ENABLETEMPLATE | CC_ENABLETEMPLATEHANDLE);
    cc.lCustData = m_cc.lCustData;
    if (!::ChooseColorW(&cc)) {
        TraceFailure("ChooseColorW");
        return IDCANCEL;
    }
    // Reached only on success; a cancel leaves the earlier colour.
    m_cc.rgbResult = cc.rgbResult;
    return IDOK;
}

COLORREF CColorDialog::GetColor() const { return m_cc.rgbResult; }
