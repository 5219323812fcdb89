/*
 * Keeps a fixed number of file paths, newest first and without gaps, and carries them between the
 * program's profile and a menu. ReadList fills the places, Add and Remove reorder them in memory,
 * and a change reaches the profile when WriteList runs. UpdateMenu rebuilds the menu items from
 * the places, taking their text from GetDisplayName. An empty string marks a free place, so the
 * first empty one ends the list.
 */
#include "CRecentFileList.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "CFile.h"
#include "CWinApp.h"
#include "Encoding.h"
#include <cstdio>

namespace {
// Longer than any path a user opens: such a value is damage, not a file.
const int MAX_ENTRY_LENGTH = 4096;

// The result is cut to 63 characters if the format yields more. The format "File%d" with n = 3
// gives "File3".
CString EntryName(const CString& format, int n)
{
    char name[64];
    snprintf(name, sizeof name, format, n);
    return CString(name);
}
}

CRecentFileList::CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat,
                                 int nSize, int nMaxDispLen)
    : m_arrNames((size_t)(nSize > 0 ? nSize : 0)), m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat), m_nStart(nStart), m_nMaxDisplayLength(nMaxDispLen)
{
}

CRecentFileList::~CRecentFileList() {}

void CRecentFileList::Add(LPCSTR lpszPathName)
{
    if (m_arrNames.empty() || lpszPathName == NULL || *lpszPathName == '\0')
        return;
    // Full paths are compared, so a relative name finds the entry of the same file.
    CString path = CFile::GetFullPath(lpszPathName);
    // Where it is now, or the last place, which it then takes over.
    size_t at = m_arrNames.size() - 1;
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        if (m_arrNames[i].CompareNoCase(path) == 0) {
            at = i;
            break;
        }
    }
    // Only entries in front of the found place move down. Adding C to A, B, C, D has at = 2 and
    // gives C, A, B, D; adding E has at = 3 and gives E, A, B, C.
    for (size_t i = at; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    for (size_t i = (size_t)nIndex; i + 1 < m_arrNames.size(); ++i)
        m_arrNames[i] = m_arrNames[i + 1];
    // The shift leaves the last value in two places; clearing the last one frees it and keeps the
    // list packed.
    m_arrNames.back().Empty();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex) const
{
    strName.Empty();
    if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[(size_t)nIndex].IsEmpty())
        return FALSE;
    // Lengths are counted in characters, as the user sees them.
    std::wstring path = m_arrNames[(size_t)nIndex].ToWide();
    if ((int)path.size() <= m_nMaxDisplayLength) {
        strName = m_arrNames[(size_t)nIndex];
        return TRUE;
    }
    std::vector<std::wstring> parts;
    for (size_t start = 0;;) {
        size_t sep = path.find_first_of(L"\\/", start);
        parts.push_back(path.substr(start, sep == std::wstring::npos ? std::wstring::npos : sep - start));
        if (sep == std::wstring::npos)
            break;
        start = sep + 1;
    }
    // "C:\...\" and as many of the last parts as fit; the file's name alone when not even it
    // fits behind that.
    std::wstring lead = parts.size() > 1 ? parts.front() + L"\\...\\" : std::wstring();
    std::wstring tail = parts.back();
    // k stops at 1 because the first part is already in lead. With a limit of 30,
    // "C:\Users\kim\Documents\report.txt" has 33 characters: lead takes 7, "Documents\report.txt"
    // makes 27, and adding "kim\" would make 31, so the result is "C:\...\Documents\report.txt".
    for (size_t k = parts.size() - 1; k-- > 1;) {
        std::wstring longer = parts[k] + L"\\" + tail;
        if ((int)(lead.size() + longer.size()) > m_nMaxDisplayLength)
            break;
        tail = longer;
    }
    std::wstring shown =
        (int)(lead.size() + tail.size()) > m_nMaxDisplayLength ? parts.back() : lead + tail;
    strName = CString::FromWide(shown.c_str(), (int)shown.size());
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    // The text must be saved before the item is first deleted below; later calls keep the saved
    // copy.
    if (m_strOriginal.IsEmpty() && pMenu != NULL)
        pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);

    if (m_arrNames.empty() || m_arrNames[0].IsEmpty()) {
        // Entries shown before go; the first item becomes the placeholder again.
        for (size_t i = 1; pMenu != NULL && i < m_arrNames.size(); ++i)
            pMenu->DeleteMenu(pCmdUI->m_nID + (UINT)i, MF_BYCOMMAND);
        if (pMenu != NULL)
            pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (pMenu == NULL)
        return;

    // Every ID the list can use is deleted, not just those in use now, since the list may have
    // been longer last time.
    for (size_t i = 0; i < m_arrNames.size(); ++i)
        pMenu->DeleteMenu(pCmdUI->m_nID + (UINT)i, MF_BYCOMMAND);
    for (int i = 0; i < GetSize(); ++i) {
        CString name;
        if (!GetDisplayName(name, i))
            break;
        // An '&' in a path is shown as itself, not as a mnemonic.
        CString escaped;
        for (int c = 0; c < name.GetLength(); ++c) {
            if (name[c] == '&')
                escaped += '&';
            escaped += name[c];
        }
        char number[16];
        // The digit wraps after nine: with m_nStart 0, the tenth entry (i = 9) gets "&0".
        snprintf(number, sizeof number, "&%u ", (unsigned)((i + 1 + m_nStart) % 10));
        pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++,
                          CString(number) + escaped);
    }
    // The caller's loop goes on after the last item added, and sees the new count.
    pCmdUI->m_nIndex--;
    pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    size_t n = 0;
    // n never runs ahead of i, so values move forward over skipped ones: if only the second and
    // third are usable, they land in places 0 and 1.
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        CString name = pApp->GetProfileString(m_strSectionName, EntryName(m_strEntryFormat, (int)i + 1), "");
        if (!name.IsEmpty() && name.GetLength() <= MAX_ENTRY_LENGTH)
            m_arrNames[n++] = name;
    }
    for (; n < m_arrNames.size(); ++n)
        m_arrNames[n].Empty();
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        CString entry = EntryName(m_strEntryFormat, (int)i + 1);
        // A NULL value deletes the profile entry, so a shortened list leaves no old paths behind.
        pApp->WriteProfileString(m_strSectionName, entry,
                                 m_arrNames[i].IsEmpty() ? NULL : (LPCSTR)m_arrNames[i]);
    }
}
