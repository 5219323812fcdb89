// A file on disk, by Win32 handle. Paths are narrow (code page 949) and converted once, here.
// Read and Write raise CFileException on failure; Open reports into one instead.
#pragma once
#include "CObject.h"
#include "CString.h"

class CFileException;

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoTruncate = 0x0100,
        modeCreate = 0x1000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile();
    CFile(LPCSTR lpszFileName, UINT nOpenFlags);   // raises CFileException when it cannot open
    ~CFile() override;

    HANDLE m_hFile;

    // FALSE when the file cannot be opened; pError (if given) then says why.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    virtual DWORD GetLength() const;
    virtual void Flush();
    virtual void Close();
    // Closes without raising anything, for clean-up after a failure.
    virtual void Abort();

    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;

    // The full path of a file name (relative names against the current folder).
    static CString PASCAL GetFullPath(LPCSTR lpszFileName);
    // The last part of a path: the file's name with its extension.
    static CString PASCAL GetNamePart(LPCSTR lpszPathName);

private:
    CString m_strFileName;
};
