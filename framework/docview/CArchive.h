// A buffered stream of a document's data to or from a CFile, in one direction. Loading reads
// from the file only when the document asks for bytes, so a document that reads nothing leaves
// the file untouched.
#pragma once
#include "CString.h"
#include <vector>

class CFile;
class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Raise CFileException when the file fails; Read returns fewer bytes at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    // Writes what is buffered (when storing) and detaches from the file.
    void Close();
    // Detaches without writing, for clean-up after a failure.
    void Abort();

    CArchive& operator<<(BYTE b) { Write(&b, sizeof b); return *this; }
    CArchive& operator<<(WORD w) { Write(&w, sizeof w); return *this; }
    CArchive& operator<<(DWORD dw) { Write(&dw, sizeof dw); return *this; }
    CArchive& operator<<(LONG l) { Write(&l, sizeof l); return *this; }
    CArchive& operator<<(int n) { Write(&n, sizeof n); return *this; }
    // A length-prefixed string: a 32-bit byte count, then the code page 949 bytes.
    CArchive& operator<<(const CString& str);
    CArchive& operator>>(BYTE& b) { ReadExactly(&b, sizeof b); return *this; }
    CArchive& operator>>(WORD& w) { ReadExactly(&w, sizeof w); return *this; }
    CArchive& operator>>(DWORD& dw) { ReadExactly(&dw, sizeof dw); return *this; }
    CArchive& operator>>(LONG& l) { ReadExactly(&l, sizeof l); return *this; }
    CArchive& operator>>(int& n) { ReadExactly(&n, sizeof n); return *this; }
    CArchive& operator>>(CString& str);

    CDocument* m_pDocument;   // the document being serialized

private:
    CArchive(const CArchive&) = delete;
    void operator=(const CArchive&) = delete;
    // Reads nMax bytes or raises CFileException (endOfFile).
    void ReadExactly(void* lpBuf, UINT nMax);

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_nCur;   // next byte of the buffer to read or write
    size_t m_nMax;   // bytes in the buffer when loading
};
