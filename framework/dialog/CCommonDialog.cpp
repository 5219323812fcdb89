/*
 * Holds what the dialog wrappers share: a base built without a template, a bounded copy into
 * narrow buffers and a failure trace.
 */
#include "CCommonDialog.h"
#include "Encoding.h"
#include <commdlg.h>
#include <cstring>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

// Common dialogs come from the system, not from a template of ours.
CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog(0, pParentWnd) {}
CCommonDialog::~CCommonDialog() {}

void PASCAL CCommonDialog::CopyToNarrow(LPSTR lpszDest, int nDestSize, LPCWSTR lpszSource)
{
    // With size 0 the unsigned limit below would wrap round, and not even the terminator would
    // fit.
    if (nDestSize <= 0)
        return;
    std::string text = AfxFromWide(lpszSource);
    size_t nFit = 0;
    for (size_t i = 0; i < text.size();) {
        size_t nChar = ::IsDBCSLeadByteEx(AFX_CODE_PAGE, (BYTE)text[i]) ? 2 : 1;
        // With 4 bytes, "a" and one Korean syllable fit; a second syllable is dropped whole.
        if (i + nChar > (size_t)nDestSize - 1)
            break;
        i += nChar;
        nFit = i;
    }
    memcpy(lpszDest, text.data(), nFit);
    lpszDest[nFit] = '\0';
}

void PASCAL CCommonDialog::TraceFailure(LPCSTR lpszFunction)
{
    DWORD dwError = ::CommDlgExtendedError();
    if (dwError != 0)
        TRACE("Error: %s failed with common-dialog error 0x%lX.\n", lpszFunction, dwError);
    (void)lpszFunction;
}
