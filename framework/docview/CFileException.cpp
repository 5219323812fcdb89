/*
 * Maps Win32 error codes to the framework's file causes, throws them and words them for the user.
 * ThrowOsError runs a code through OsErrorToException and hands the result to
 * AfxThrowFileException; GetErrorMessage later turns the stored cause into a string resource. The
 * order of the cause enum is therefore tied to the order of those strings.
 */
#include "CFileException.h"
#include "AfxRes.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_CANNOT_MAKE:
    case ERROR_NETWORK_ACCESS_DENIED:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_NO_MORE_FILES:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_GEN_FAILURE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return generic;
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName)
{
    // NO_ERROR throws nothing, so control returns to the caller.
    if (lOsError != NO_ERROR)
        AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    // Not even the terminator would fit, so the buffer is left untouched.
    if (nMaxError == 0)
        return FALSE;
    CString text;
    // The cause is an offset into consecutive string ids: diskFull is 13 and loads
    // AFX_IDS_FILE_CAUSE_FIRST + 13. A value outside the enum is worded as generic.
    int cause = m_cause >= none && m_cause <= endOfFile ? m_cause : generic;
    if (!text.LoadString(AFX_IDS_FILE_CAUSE_FIRST + cause)) {
        lpszError[0] = '\0';
        return FALSE;
    }
    if (!m_strFileName.IsEmpty())
        text = m_strFileName + "\n" + text;
    // Copies at most nMaxError - 1 characters and adds the terminator, so a long text is cut to
    // the buffer.
    lstrcpynA(lpszError, text, (int)nMaxError);
    return TRUE;
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}
