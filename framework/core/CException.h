// Framework exceptions are thrown as pointers (`throw new CSomeException`), caught as
// `CException*`, reported and then given back with Delete().
#pragma once
#include "CObject.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // Puts the description of the failure into the buffer (narrow, code page 949).
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL);
    // Shows the description in a message box captioned with the application's name.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);
    void Delete();
};

// Thrown where a failure has already been reported to the user (a data-exchange error, for
// one); reporting it again shows nothing.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) override;
};

void AFXAPI AfxThrowUserException();
