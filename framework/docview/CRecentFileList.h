// The recent-file list: the last files opened or saved, newest first, kept in the program's
// registry profile (one value per entry, "File1" to "FileN" in its section) and shown in the
// File popups in place of the item ID_FILE_MRU_FILE1, as "&1 path", "&2 path", ...
#pragma once
#include "CString.h"
#include <vector>

class CCmdUI;

// Entries longer than this many characters are shown abbreviated in the menu.
#define AFX_ABBREV_FILENAME_LEN 30

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
    virtual ~CRecentFileList();

    int GetSize() const { return (int)m_arrNames.size(); }
    // Entries are full paths; an empty one is a free place (the list is kept packed).
    const CString& operator[](int nIndex) const { return m_arrNames[(size_t)nIndex]; }

    // Puts the file first; a path that is already listed (letter case aside) moves up, and the
    // oldest entry falls off a full list.
    virtual void Add(LPCSTR lpszPathName);
    virtual void Remove(int nIndex);

    // The entry as the menu shows it: the whole path when it is short enough, else the drive
    // and as many of the last parts as fit behind "...", and at least the file's name. FALSE
    // for an empty entry.
    BOOL GetDisplayName(CString& strName, int nIndex) const;
    // The File popup's items in place of the placeholder: one item per entry, or the
    // placeholder grayed when the list is empty.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    // Fills the list from the profile, leaving out values that are missing, empty or too long
    // to be a path; WriteList puts it back (and removes values of free places).
    virtual void ReadList();
    virtual void WriteList();

protected:
    std::vector<CString> m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;   // the placeholder item's text, for showing it again
};
