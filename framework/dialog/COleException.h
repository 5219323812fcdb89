// A failed OLE call (an HRESULT), thrown where a call into a control fails without telling
// more: the control gave no exception details, or the call could not be made at all.
#pragma once
#include "CException.h"
#include <ole2.h>

class COleException : public CException {
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE sc);
    // The system's text for the code, or the framework's own words with the code in hex.
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
    // The system's text for sc in code page 949; FALSE when the system has none.
    static BOOL PASCAL FormatScode(SCODE sc, LPSTR lpszError, UINT nMaxError);

    SCODE m_sc;
};

void AFXAPI AfxThrowOleException(SCODE sc);
