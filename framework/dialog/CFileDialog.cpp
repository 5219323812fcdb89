#include "CFileDialog.h"
#include "Encoding.h"
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {
// The bytes of a filter in the system's form, its closing empty string included.
int FilterLength(LPCSTR lpszFilter)
{
    LPCSTR p = lpszFilter;
    while (*p != '\0')
        p += strlen(p) + 1;
    return (int)(p - lpszFilter) + 1;
}

// Wide text of up to nMax characters (its zero included) in a buffer of that size.
std::vector<WCHAR> WideBuffer(LPCSTR lpsz, DWORD nMax)
{
    std::vector<WCHAR> buffer(nMax > 0 ? nMax : 1, L'\0');
    std::wstring text = AfxToWide(lpsz);
    size_t n = text.size() < buffer.size() - 1 ? text.size() : buffer.size() - 1;
    memcpy(buffer.data(), text.data(), n * sizeof(WCHAR));
    return buffer;
}

// Bytes in code page 949 of the first nChars wide characters: the narrow form of the offsets
// that the dialog gives into the path.
WORD NarrowOffset(LPCWSTR lpszPath, WORD nChars)
{
    return (WORD)AfxFromWide(lpszPath, nChars).size();
}
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                         DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog)
{
    memset(&m_ofn, 0, sizeof m_ofn);
    m_szFileName[0] = '\0';
    m_szFileTitle[0] = '\0';
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = dwFlags;
    if (lpszDefExt != NULL) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName != NULL) {
        strncpy(m_szFileName, lpszFileName, sizeof m_szFileName - 1);
        m_szFileName[sizeof m_szFileName - 1] = '\0';
    }
    if (lpszFilter != NULL) {
        // '|' (0x7C) is never the second byte of a code page 949 character, so every one is a
        // separator. The list needs its closing empty string: the CString's own zero is one.
        m_strFilter = lpszFilter;
        for (int i = 0; i < m_strFilter.GetLength(); i++) {
            if (m_strFilter[i] == '|')
                m_strFilter.SetAt(i, '\0');
        }
        if (m_strFilter.IsEmpty() || m_strFilter[m_strFilter.GetLength() - 1] != '\0')
            m_strFilter += '\0';
        m_ofn.lpstrFilter = m_strFilter;
    }
}

CFileDialog::~CFileDialog() {}

int CFileDialog::DoModal()
{
    OPENFILENAMEW ofn;
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = m_ofn.hwndOwner != NULL ? m_ofn.hwndOwner : FindOwner();
    ofn.Flags = m_ofn.Flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE);
    ofn.FlagsEx = m_ofn.FlagsEx;
    ofn.nFilterIndex = m_ofn.nFilterIndex;
    ofn.lCustData = m_ofn.lCustData;

    // Converted with the embedded zeros: each string stays a string of its own.
    std::wstring filter, initialDir, title, defExt;
    if (m_ofn.lpstrFilter != NULL) {
        filter = AfxToWide(m_ofn.lpstrFilter, FilterLength(m_ofn.lpstrFilter));
        ofn.lpstrFilter = filter.c_str();
    }
    if (m_ofn.lpstrInitialDir != NULL) {
        initialDir = AfxToWide(m_ofn.lpstrInitialDir);
        ofn.lpstrInitialDir = initialDir.c_str();
    }
    if (m_ofn.lpstrTitle != NULL) {
        title = AfxToWide(m_ofn.lpstrTitle);
        ofn.lpstrTitle = title.c_str();
    }
    if (m_ofn.lpstrDefExt != NULL) {
        defExt = AfxToWide(m_ofn.lpstrDefExt);
        ofn.lpstrDefExt = defExt.c_str();
    }
    // The wide buffers have as many characters as the narrow ones have bytes; a chosen path
    // whose narrow form (two bytes for a Korean character) does not fit back is refused.
    std::vector<WCHAR> file = WideBuffer(m_ofn.lpstrFile, m_ofn.nMaxFile);
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = (DWORD)file.size();
    std::vector<WCHAR> fileTitle;
    if (m_ofn.lpstrFileTitle != NULL && m_ofn.nMaxFileTitle > 0) {
        fileTitle = WideBuffer("", m_ofn.nMaxFileTitle);
        ofn.lpstrFileTitle = fileTitle.data();
        ofn.nMaxFileTitle = (DWORD)fileTitle.size();
    }

    BOOL bOK = m_bOpenFileDialog ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    if (!bOK) {
        TraceFailure(m_bOpenFileDialog ? "GetOpenFileNameW" : "GetSaveFileNameW");
        return IDCANCEL;
    }

    // A multiple selection is a list of strings (the folder, then the names) ended by an
    // empty one; it is converted as a whole.
    size_t nChars = wcslen(file.data()) + 1;
    if (m_ofn.Flags & OFN_ALLOWMULTISELECT) {
        while (nChars < file.size() && file[nChars] != L'\0')
            nChars += wcslen(&file[nChars]) + 1;
        if (nChars < file.size())
            ++nChars;
    }
    std::string path = AfxFromWide(file.data(), (int)nChars);
    if (path.size() > m_ofn.nMaxFile) {
        TRACE("Error: the chosen path does not fit the file dialog's buffer.\n");
        return IDCANCEL;
    }
    memcpy(m_ofn.lpstrFile, path.data(), path.size());
    m_ofn.nFileOffset = NarrowOffset(file.data(), ofn.nFileOffset);
    m_ofn.nFileExtension = ofn.nFileExtension != 0 ? NarrowOffset(file.data(), ofn.nFileExtension) : 0;
    if (!fileTitle.empty())
        CopyToNarrow(m_ofn.lpstrFileTitle, (int)m_ofn.nMaxFileTitle, fileTitle.data());
    m_ofn.nFilterIndex = ofn.nFilterIndex;
    // The flags that the dialog reports back (read-only box, extension differs).
    m_ofn.Flags = (m_ofn.Flags & ~(OFN_READONLY | OFN_EXTENSIONDIFFERENT)) |
                  (ofn.Flags & (OFN_READONLY | OFN_EXTENSIONDIFFERENT));
    return IDOK;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile); }

CString CFileDialog::GetFileName() const
{
    CString path = GetPathName();
    if (m_ofn.nFileOffset > 0 && m_ofn.nFileOffset <= path.GetLength())
        return path.Mid(m_ofn.nFileOffset);
    int nSlash = path.ReverseFind('\\');
    return nSlash >= 0 ? path.Mid(nSlash + 1) : path;
}

CString CFileDialog::GetFileExt() const
{
    CString path = GetPathName();
    if (m_ofn.nFileExtension == 0 || m_ofn.nFileExtension > path.GetLength())
        return CString();
    return path.Mid(m_ofn.nFileExtension);
}
