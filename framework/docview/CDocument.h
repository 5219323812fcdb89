// A document: the data a program shows in its views, its title and file, and the standard
// document commands (close, save, save as). Documents belong to their template; a document
// ends itself when its last view goes (m_bAutoDelete).
#pragma once
#include "CCmdTarget.h"
#include "CString.h"
#include <vector>

class CView;
class CDocTemplate;
class CFrameWnd;
class CFile;
class CFileException;
class CException;

// A place in a list of views or documents, for GetNext...; NULL past the end.
typedef struct __POSITION* POSITION;

// Positions in the framework's lists, which are vectors: the index of the item plus one, so
// that the first one is not NULL.
template <class T>
inline POSITION AfxFirstPosition(const std::vector<T>& list)
{
    return list.empty() ? NULL : (POSITION)(INT_PTR)1;
}
template <class T>
inline T AfxNextAt(const std::vector<T>& list, POSITION& rPosition)
{
    size_t i = (size_t)(INT_PTR)rPosition - 1;
    if (rPosition == NULL || i >= list.size()) {
        rPosition = NULL;
        return NULL;
    }
    rPosition = i + 1 < list.size() ? (POSITION)(INT_PTR)(i + 2) : NULL;
    return list[i];
}

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Also shows the new title in the document's frames.
    virtual void SetTitle(LPCSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Keeps the full path, titles the document with the file's name and, with bAddToMRU,
    // puts the file at the top of the application's recent-file list.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // --- views -------------------------------------------------------------------------------
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = NULL);
    // Numbers the document's frames (Tolvar1:1, Tolvar1:2) when it has several, and updates
    // their titles.
    void UpdateFrameCounts();

    // --- the life of a document ----------------------------------------------------------------
    // A new, empty document: DeleteContents, no path, not modified.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; reports a failure in the framework's message and
    // gives FALSE.
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    // Destroys every frame that shows the document, empties it and, with m_bAutoDelete,
    // deletes it.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // Asks whether to save a modified document: FALSE when the user cancels or saving fails.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual void OnChangedViewList();
    virtual void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving,
                                         UINT nIDPDefault);
    virtual CFile* GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // Saves under lpszPathName, or under a name the user picks when it is NULL; bReplace makes
    // that the document's new path.
    virtual BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    // The document's own map, then its template's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete;   // delete the document when its last view goes
    BOOL m_bEmbedded;

    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    DECLARE_MESSAGE_MAP()

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    std::vector<CView*> m_viewList;
    BOOL m_bModified;

    friend class CDocTemplate;
};
