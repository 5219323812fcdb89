// The system's print dialog (and, with bPrintSetupOnly, its printer set-up form). Unlike the
// other common dialogs it works on the wide PRINTDLGW itself: the device mode and device names
// it carries are the printer driver's wide structures, which the framework hands on unchanged
// to CreateDCW and keeps in CWinApp. Narrow access to the names is through the getters below.
//
// The dialog works on the program's printer: DoModal starts from the device mode and names in
// m_pd (CWinApp::GetPrinterDeviceDefaults puts the program's there), and what the user confirms
// becomes the program's printer (CWinApp::m_hDevMode and m_hDevNames). The application owns
// those handles (without an application object the dialog keeps what it got and frees it). A
// printer device context that the dialog returns (PD_RETURNDC) belongs to whoever takes it
// from m_pd.hDC (setting that to NULL); the destructor deletes one that nobody took.
#pragma once
#include "CCommonDialog.h"
#include <commdlg.h>

class CDC;

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);
    ~CPrintDialog() override;

    PRINTDLGW m_pd;

    // IDOK when the user confirmed; IDCANCEL when he cancelled, and when the system could not
    // show the dialog (CommDlgExtendedError tells why; PDERR_NODEFAULTPRN: no printer at all).
    // Call it only when a printer exists: without one Wine shows a blocking box of its own.
    int DoModal() override;
    // A device context for the printer that m_pd names, made from its device names and mode;
    // the caller deletes it. NULL when they are missing or the driver refuses.
    HDC CreatePrinterDC();
    // The device context of the last DoModal or GetDefaults with PD_RETURNDC, or NULL.
    HDC GetPrinterDC() const { return m_pd.hDC; }

    // The printer's names in code page 949 ("" when m_pd names none).
    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;

    // The user's choices after IDOK.
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }

private:
    enum NameField { kDriver, kDevice, kOutput };
    CString GetName(NameField field) const;
    HGLOBAL m_hOwnedDevMode;    // results the dialog keeps itself (no application object)
    HGLOBAL m_hOwnedDevNames;
};
