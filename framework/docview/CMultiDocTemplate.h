// The template of a multi-document program: each new or opened document gets its own
// document object and a document window (a CMDIChildWnd) with its view. While one of its
// documents is active the main frame shows the template's menu.
#pragma once
#include "CDocTemplate.h"
#include <vector>

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    // Loads the document string, the menu and the accelerators of nIDResource.
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    HMENU m_hMenuShared;    // shown by the main frame while one of the documents is active
    HACCEL m_hAccelTable;   // NULL when the resource has none
    UINT m_nUntitledCount;  // new documents made so far, for their default titles

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // The document name followed by the next number: Tolvar1, Tolvar2, ...
    void SetDefaultTitle(CDocument* pDocument) override;

protected:
    std::vector<CDocument*> m_docList;
};
