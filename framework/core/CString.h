// Narrow text in code page 949. Lengths are in bytes, as the C runtime counts them; a Korean
// syllable is two bytes.
#pragma once
#include "AfxDefs.h"
#include <string>

class CString {
public:
    CString() {}
    CString(LPCSTR lpsz) : m_str(lpsz != NULL ? lpsz : "") {}
    CString(LPCSTR lpch, int nLength) : m_str(lpch, (size_t)nLength) {}
    CString(char ch, int nRepeat = 1) : m_str((size_t)nRepeat, ch) {}
    CString(const CString&) = default;
    CString& operator=(const CString&) = default;
    CString& operator=(LPCSTR lpsz) { m_str = lpsz != NULL ? lpsz : ""; return *this; }
    CString& operator=(char ch) { m_str.assign(1, ch); return *this; }

    int GetLength() const { return (int)m_str.size(); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int nIndex) const { return m_str[(size_t)nIndex]; }
    char operator[](int nIndex) const { return m_str[(size_t)nIndex]; }
    void SetAt(int nIndex, char ch) { m_str[(size_t)nIndex] = ch; }
    operator LPCSTR() const { return m_str.c_str(); }

    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    CString& operator+=(LPCSTR lpsz) { if (lpsz != NULL) m_str += lpsz; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }
    friend CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, LPCSTR b) { CString r(a); r += b; return r; }
    friend CString operator+(LPCSTR a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }

    int Compare(LPCSTR lpsz) const { return m_str.compare(lpsz != NULL ? lpsz : ""); }
    // Case-insensitive for ASCII letters only, as file names in these programs need.
    int CompareNoCase(LPCSTR lpsz) const;
    friend bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator!=(const CString& a, LPCSTR b) { return a.Compare(b) != 0; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_str != b.m_str; }

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const { return Mid(0, nCount); }
    CString Right(int nCount) const;
    // Byte positions; -1 when absent. Searches step over double-byte characters, so the second
    // byte of a Korean syllable is never taken for an ASCII character.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR lpszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;

    void Format(LPCSTR lpszFormat, ...);
    // Loads a string resource of the program, converting it from UTF-16. FALSE if absent.
    BOOL LoadString(UINT nID);

    // Room for nMinBufLength bytes and a terminating zero; ReleaseBuffer takes the length back
    // (up to the zero when nNewLength is -1).
    LPSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

    // Conversion at the Win32 boundary.
    std::wstring ToWide() const;
    static CString FromWide(LPCWSTR lpsz, int nLength = -1);

private:
    std::string m_str;
};
