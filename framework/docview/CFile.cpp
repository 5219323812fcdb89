/*
 * Wraps a Win32 file handle behind the framework's file calls. Open makes the name absolute,
 * translates the open flags for CreateFileW and stores the handle on success; Read, Write and Seek
 * then work at that handle's file position. Their failures are thrown with the full path attached,
 * while Open reports into the caller's object. Close reports a failure and Abort ignores it, and
 * both leave the handle invalid.
 */
#include "CFile.h"
#include "CFileException.h"
#include "Encoding.h"
#include <vector>

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile(INVALID_HANDLE_VALUE)
{
    // The report lives on the stack, so its fields go into a fresh exception made for the throw.
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    // Abort rather than Close, because Close can throw and a destructor must not.
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
}

CString PASCAL CFile::GetFullPath(LPCSTR lpszFileName)
{
    std::wstring name = AfxToWide(lpszFileName);
    // The size-only call counts the terminator and the filling call does not: C:\a.txt gives 9,
    // then 8. A second result as large as the buffer means the path grew in between, and the name
    // is returned as given.
    DWORD n = ::GetFullPathNameW(name.c_str(), 0, NULL, NULL);
    if (n == 0)
        return CString(lpszFileName);
    std::vector<WCHAR> full(n + 1);
    n = ::GetFullPathNameW(name.c_str(), (DWORD)full.size(), full.data(), NULL);
    if (n == 0 || n >= full.size())
        return CString(lpszFileName);
    return CString::FromWide(full.data(), (int)n);
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    m_strFileName = GetFullPath(lpszFileName);

    DWORD access = 0;
    switch (nOpenFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    default: access = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD share = 0;
    // The flags name what others are denied, Win32 what they are allowed: shareDenyWrite becomes
    // FILE_SHARE_READ. shareCompat is 0 and lands in the default, which shares both.
    switch (nOpenFlags & 0x70) {
    case shareExclusive: share = 0; break;
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    default: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    }
    DWORD creation = OPEN_EXISTING;
    if (nOpenFlags & modeCreate)
        creation = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;

    // An empty name must fail here, not open something the system picks.
    HANDLE h = INVALID_HANDLE_VALUE;
    if (lpszFileName != NULL && *lpszFileName != '\0')
        h = ::CreateFileW(m_strFileName.ToWide().c_str(), access, share, NULL, creation,
                          FILE_ATTRIBUTE_NORMAL, NULL);
    else
        ::SetLastError(ERROR_INVALID_NAME);
    if (h == INVALID_HANDLE_VALUE) {
        if (pError != NULL) {
            pError->m_lOsError = (LONG)::GetLastError();
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    m_hFile = h;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    DWORD nRead = 0;
    if (nCount != 0 && !::ReadFile(m_hFile, lpBuf, nCount, &nRead, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    DWORD nWritten = 0;
    if (nCount == 0)
        return;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &nWritten, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // The call succeeded but wrote less than asked: that counts as a full disk, with -1 because
    // there is no system code.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    DWORD method = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
    DWORD pos = ::SetFilePointer(m_hFile, lOff, NULL, method);
    // 0xFFFFFFFF can also be a real position, so the last error decides.
    if (pos == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (LONG)pos;
}

DWORD CFile::GetLength() const
{
    DWORD size = ::GetFileSize(m_hFile, NULL);
    return size == INVALID_FILE_SIZE ? 0 : size;
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !::FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Close()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    BOOL bOK = ::CloseHandle(m_hFile);
    // Cleared before the throw below, so that the destructor does not close the handle a second
    // time.
    m_hFile = INVALID_HANDLE_VALUE;
    if (!bOK)
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
}

CString PASCAL CFile::GetNamePart(LPCSTR lpszPathName)
{
    CString path(lpszPathName);
    int slash = path.ReverseFind('\\');
    int other = path.ReverseFind('/');
    // The later separator wins: C:\a/b.txt has them at 2 and 4, so the name starts at 5. With
    // neither, both are -1 and the whole string is the name.
    if (other > slash)
        slash = other;
    return path.Mid(slash + 1);
}

CString CFile::GetFileName() const
{
    return GetNamePart(m_strFileName);
}
