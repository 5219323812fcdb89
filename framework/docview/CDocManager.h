// The application's documents: its templates, File New and File Open, the open and save
// dialogs, and the work across all documents at exit.
#pragma once
#include "CString.h"
#include <vector>

class CDocTemplate;
class CDocument;

class CDocManager {
public:
    CDocManager();
    virtual ~CDocManager();   // deletes the templates

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    int GetTemplateCount() const { return (int)m_templateList.size(); }
    CDocTemplate* GetTemplate(int nIndex) const { return m_templateList[(size_t)nIndex]; }

    // A new document of the first template (the programs have one), asking nothing.
    virtual void OnFileNew();
    // The open dialog, then the chosen file through OpenDocumentFile.
    virtual void OnFileOpen();
    // Opens the named file with the template that fits it best; a file that is open already
    // only has its window activated. NULL when it cannot be opened (already reported).
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    // Runs the open (bOpenFileDialog) or save-as dialog with the templates' file types and
    // "모든 파일 (*.*)"; fileName is the starting name and, on TRUE, the chosen full path.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                                  BOOL bOpenFileDialog, CDocTemplate* pTemplate);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount() const;

    // The filter argument for the file dialogs ("name|pattern|...||"): the types of the
    // templates that name a filter and an extension, then all files.
    CString BuildFilter(CDocTemplate* pTemplate) const;

protected:
    std::vector<CDocTemplate*> m_templateList;
};
