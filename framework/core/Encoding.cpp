/*
 * Converts between narrow text and UTF-16 in two passes, one to learn the size and one to fill a
 * string of that size. UTF-8 output goes through UTF-16 first.
 */
#include "Encoding.h"

std::wstring AfxToWide(LPCSTR lpsz, int nLength)
{
    if (lpsz == NULL || nLength == 0)
        return std::wstring();
    // Counting here leaves the terminator out; passing -1 on to the API would put an extra zero
    // into the result.
    if (nLength < 0)
        nLength = lstrlenA(lpsz);
    int n = MultiByteToWideChar(AFX_CODE_PAGE, 0, lpsz, nLength, NULL, 0);
    std::wstring result(n, L'\0');
    if (n > 0)
        MultiByteToWideChar(AFX_CODE_PAGE, 0, lpsz, nLength, &result[0], n);
    return result;
}

std::string AfxFromWide(LPCWSTR lpsz, int nLength)
{
    if (lpsz == NULL || nLength == 0)
        return std::string();
    if (nLength < 0)
        nLength = lstrlenW(lpsz);
    // A failed measurement gives 0, and so an empty string.
    int n = WideCharToMultiByte(AFX_CODE_PAGE, 0, lpsz, nLength, NULL, 0, NULL, NULL);
    std::string result(n, '\0');
    if (n > 0)
        WideCharToMultiByte(AFX_CODE_PAGE, 0, lpsz, nLength, &result[0], n, NULL, NULL);
    return result;
}

std::string AfxToUtf8(LPCSTR lpsz)
{
    std::wstring wide = AfxToWide(lpsz);
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), (int)wide.size(), NULL, 0, NULL, NULL);
    std::string result(n, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), (int)wide.size(), &result[0], n, NULL, NULL);
    return result;
}
