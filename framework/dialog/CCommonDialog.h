// The base of the framework's wrappers of the system's standard dialogs (file, font, colour).
// Each keeps the system's narrow structure (OPENFILENAME, CHOOSEFONT, CHOOSECOLOR) open for the
// program to change before DoModal, converts it with code page 949 for the wide function, runs
// that function (which is modal to the owner by itself) and converts the results back.
// DoModal gives IDOK when the user confirmed, IDCANCEL otherwise: a dialog that the system
// could not run is reported as a cancel too (with a trace line).
#pragma once
#include "CDialog.h"

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    // pParentWnd: the owner; NULL makes the main window (or the popup it shows) the owner.
    explicit CCommonDialog(CWnd* pParentWnd);
    ~CCommonDialog() override;

protected:
    // Wide text into a narrow buffer of nDestSize bytes, cut (at a character's boundary) so
    // that its terminating zero fits.
    static void PASCAL CopyToNarrow(LPSTR lpszDest, int nDestSize, LPCWSTR lpszSource);
    // Traces why the system's dialog did not run; nothing when the user only cancelled.
    static void PASCAL TraceFailure(LPCSTR lpszFunction);
};
