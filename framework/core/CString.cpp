/*
 * Implements the parts of the string that need more than a call to std::string: clamped
 * substrings, searches, formatting, resource loading and UTF-16 conversion. Left and Right end in
 * the two-argument Mid, and the character searches end in the substring Find, so range and
 * double-byte handling each live in one place.
 */
#include "CString.h"
#include "Encoding.h"
#include <cstdarg>
#include <cstdio>
#include <vector>

HINSTANCE AFXAPI AfxGetResourceHandle();

int CString::CompareNoCase(LPCSTR lpsz) const
{
    return lstrcmpiW(ToWide().c_str(), AfxToWide(lpsz).c_str());
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength() - nFirst);
}

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    // nFirst must be in range before the count is limited against it: on "ABCDE", Mid(3, 10)
    // becomes two bytes, "DE".
    if (nFirst > GetLength())
        nFirst = GetLength();
    if (nCount < 0)
        nCount = 0;
    if (nCount > GetLength() - nFirst)
        nCount = GetLength() - nFirst;
    return CString(m_str.data() + nFirst, nCount);
}

CString CString::Right(int nCount) const
{
    if (nCount > GetLength())
        nCount = GetLength();
    if (nCount < 0)
        nCount = 0;
    return Mid(GetLength() - nCount, nCount);
}

int CString::Find(char ch, int nStart) const
{
    char sub[2] = {ch, '\0'};
    return Find(sub, nStart);
}

int CString::Find(LPCSTR lpszSub, int nStart) const
{
    size_t subLength = lstrlenA(lpszSub);
    // The scan starts at 0 even for a later nStart, because only a walk from the beginning tells a
    // lead byte from a trail byte.
    for (size_t i = 0; i < m_str.size();) {
        if ((int)i >= nStart && m_str.compare(i, subLength, lpszSub) == 0)
            return (int)i;
        i += IsDBCSLeadByteEx(AFX_CODE_PAGE, (BYTE)m_str[i]) && i + 1 < m_str.size() ? 2 : 1;
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    // Searches forwards, keeping the last hit: for '.' in "a.b.c" it finds 1, then 3.
    for (int i = 0; (i = Find(ch, i)) >= 0; ++i)
        found = i;
    return found;
}

void CString::Format(LPCSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    // The measuring pass uses up its argument list, so it gets a copy.
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(NULL, 0, lpszFormat, copy);
    va_end(copy);
    std::vector<char> buffer((size_t)(n > 0 ? n : 0) + 1);
    vsnprintf(buffer.data(), buffer.size(), lpszFormat, args);
    va_end(args);
    m_str.assign(buffer.data(), (size_t)(n > 0 ? n : 0));
}

BOOL CString::LoadString(UINT nID)
{
    // With a zero length the call hands back a read-only pointer to the resource's own text,
    // which is not terminated; its length comes back as the result.
    LPCWSTR text = NULL;
    int n = LoadStringW(AfxGetResourceHandle(), nID, (LPWSTR)&text, 0);
    if (n <= 0 || text == NULL) {
        Empty();
        return FALSE;
    }
    m_str = AfxFromWide(text, n);
    return TRUE;
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    // Only grows. GetLength reports the enlarged size until ReleaseBuffer cuts it back.
    if (nMinBufLength > GetLength())
        m_str.resize((size_t)nMinBufLength);
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = lstrlenA(m_str.c_str());
    m_str.resize((size_t)nNewLength);
}

std::wstring CString::ToWide() const
{
    return AfxToWide(m_str.data(), GetLength());
}

CString CString::FromWide(LPCWSTR lpsz, int nLength)
{
    std::string s = AfxFromWide(lpsz, nLength);
    return CString(s.data(), (int)s.size());
}
