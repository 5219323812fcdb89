// The system's open-file or save-as dialog. m_ofn is the narrow OPENFILENAME that the program
// may change before DoModal; its strings are code page 949, lpstrFilter in the system's form
// (description and pattern strings, each ended by a zero byte, the list ended by an empty
// string). Hooks and custom templates are not offered (their flags are dropped).
#pragma once
#include "CCommonDialog.h"
#include <commdlg.h>

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // bOpenFileDialog: TRUE the open dialog, FALSE save-as. lpszDefExt: appended to a typed
    // name without extension. lpszFileName: the name the dialog starts with. lpszFilter: the
    // list of file types in the form "Text (*.txt)|*.txt|All (*.*)|*.*||".
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
                CWnd* pParentWnd = NULL);
    ~CFileDialog() override;

    OPENFILENAME m_ofn;

    int DoModal() override;

    // After IDOK: the full path of the chosen file, its name with extension, its extension
    // (without the dot; empty when it has none).
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;

protected:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;   // a '|' filter argument in the system's form
    CString m_strDefExt;
    char m_szFileName[2 * MAX_PATH];   // room for a path of MAX_PATH Korean characters
    char m_szFileTitle[MAX_PATH];
};
