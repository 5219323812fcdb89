/*
 * Moves bytes between a document and a CFile through one buffer of fixed size. Both directions
 * share m_nCur: loading advances it to m_nMax and then refills, storing advances it to the
 * buffer's size and then flushes. Strings and numbers end up in Read or Write. A storing archive
 * made with bNoFlushOnDelete needs Close before it is destroyed, or the bytes still buffered are
 * lost.
 */
#include "CArchive.h"
#include "CFile.h"
#include "CFileException.h"
#include <cstring>

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pDocument(NULL), m_pFile(pFile), m_nMode(nMode),
      m_buffer((size_t)(nBufSize > 0 ? nBufSize : 4096)), m_nCur(0), m_nMax(0)
{
}

CArchive::~CArchive()
{
    // A store archive that was neither closed nor aborted still writes what it holds, unless
    // the caller asked it not to (a failure is being cleaned up).
    if (m_pFile != NULL && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Flush();
        } catch (CException* e) {
            // An exception must not leave a destructor, so a failed write goes unreported here; a
            // caller that has to know calls Close.
            e->Delete();
        }
    }
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    BYTE* p = (BYTE*)lpBuf;
    UINT nRead = 0;
    while (nRead < nMax) {
        if (m_nCur == m_nMax) {
            m_nCur = 0;
            m_nMax = m_pFile->Read(m_buffer.data(), (UINT)m_buffer.size());
            if (m_nMax == 0)
                break;
        }
        size_t n = m_nMax - m_nCur;
        if (n > nMax - nRead)
            n = nMax - nRead;
        memcpy(p + nRead, m_buffer.data() + m_nCur, n);
        m_nCur += n;
        nRead += (UINT)n;
    }
    return nRead;
}

void CArchive::ReadExactly(void* lpBuf, UINT nMax)
{
    if (Read(lpBuf, nMax) != nMax)
        AfxThrowFileException(CFileException::endOfFile, -1, m_pFile->GetFilePath());
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    const BYTE* p = (const BYTE*)lpBuf;
    while (nMax > 0) {
        // A full buffer is written only when more bytes follow. Storing 5000 bytes through 4096
        // writes one full buffer and leaves 904 for the next Flush.
        if (m_nCur == m_buffer.size())
            Flush();
        size_t n = m_buffer.size() - m_nCur;
        if (n > nMax)
            n = nMax;
        memcpy(m_buffer.data() + m_nCur, p, n);
        m_nCur += n;
        p += n;
        nMax -= (UINT)n;
    }
}

void CArchive::Flush()
{
    if (IsStoring() && m_nCur > 0) {
        size_t n = m_nCur;
        // Reset before the write, so that after an exception a later Flush does not write the same
        // bytes again.
        m_nCur = 0;
        m_pFile->Write(m_buffer.data(), (UINT)n);
    }
}

void CArchive::Close()
{
    if (m_pFile != NULL)
        Flush();
    m_pFile = NULL;
}

void CArchive::Abort()
{
    m_pFile = NULL;
}

CArchive& CArchive::operator<<(const CString& str)
{
    DWORD n = (DWORD)str.GetLength();
    *this << n;
    Write((LPCSTR)str, n);
    return *this;
}

CArchive& CArchive::operator>>(CString& str)
{
    DWORD n = 0;
    *this >> n;
    // A length beyond what the file holds is damage, not a reason to allocate gigabytes.
    if (n > m_pFile->GetLength())
        AfxThrowFileException(CFileException::invalidFile, -1, m_pFile->GetFilePath());
    std::vector<char> text(n);
    ReadExactly(text.data(), n);
    str = CString(text.data(), (int)n);
    return *this;
}
