/*
 * Turns an SCODE into narrow text for the user and throws it as an exception. GetErrorMessage asks
 * FormatScode for the system's wording and writes its own when that fails, so it returns FALSE
 * only for a buffer of size 0.
 */
#include "COleException.h"
#include "Encoding.h"
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(COleException, CException)

COleException::COleException(SCODE sc) : m_sc(sc) {}

BOOL PASCAL COleException::FormatScode(SCODE sc, LPSTR lpszError, UINT nMaxError)
{
    if (nMaxError == 0)
        return FALSE;
    lpszError[0] = '\0';
    LPWSTR pText = NULL;
    // The system allocates the buffer and stores its address in pText, hence the cast and the
    // LocalFree below. Inserts are ignored because no arguments are passed for them.
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               NULL, (DWORD)sc, 0, (LPWSTR)&pText, 0, NULL);
    if (n == 0 || pText == NULL)
        return FALSE;
    // The system ends its texts with a line break, which a message box does not need.
    while (n > 0 && (pText[n - 1] == L'\r' || pText[n - 1] == L'\n' || pText[n - 1] == L' '))
        --n;
    // The trimmed length n is passed because pText itself still holds the line break.
    std::string text = AfxFromWide(pText, (int)n);
    ::LocalFree(pText);
    if (text.empty())
        return FALSE;
    snprintf(lpszError, nMaxError, "%s", text.c_str());
    return TRUE;
}

BOOL COleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (nMaxError == 0)
        return FALSE;
    if (!FormatScode(m_sc, lpszError, nMaxError)) {
        // "An OLE error occurred (code 0x...)." in the framework's own words.
        snprintf(lpszError, nMaxError, "OLE 오류가 발생했습니다(코드 0x%08lX).", (unsigned long)m_sc);
    }
    return TRUE;
}

void AFXAPI AfxThrowOleException(SCODE sc)
{
    throw new COleException(sc);
}
