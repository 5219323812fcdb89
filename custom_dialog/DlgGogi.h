// The creature dialog: which creature to stamp, and how many times. Its two members keep the
// last confirmed choice from one run to the next; the caller tests them after the dialog closes.
#pragma once
#include "Afx.h"
#include "Resource.h"

class CDlgGogi : public CDialog {
public:
    // With no parent the main window owns the dialog while it runs.
    CDlgGogi(CWnd* pParent = NULL);
    ~CDlgGogi() override;

    enum { IDD = IDD_DLGGOGI };
    int m_nCount;   // number of stamps, as decimal text in IDC_COUNT
    int m_nKind;    // 0 octopus, 1 penguin, 2 seahorse, -1 none chosen

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
