// A document template: what a kind of document is made of (its document, frame and view
// classes) and its resources under one id: the seven-field document string, the menu shown
// while one of its documents is active, and the icon of its frames.
#pragma once
#include "CCmdTarget.h"
#include "CString.h"
#include "CDocument.h"

class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // The fields of the document string, in their order in the resource.
    enum DocStringIndex {
        windowTitle,        // title of a single-document main window
        docName,            // root of the default titles of new documents
        fileNewName,        // the type's name in a choice of types on File New
        filterName,         // the type's entry in the open and save dialogs
        filterExt,          // the extension of the type's files
        regFileTypeId,      // identifier for registering the type with the shell
        regFileTypeName     // its name there
    };
    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign,
                      yesAttemptNative, yesAlreadyOpen };

    ~CDocTemplate() override;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;

    // FALSE, with rString empty, when the field is empty or absent.
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);

    // How well the template fits a file; an open document of that file is yesAlreadyOpen.
    virtual Confidence MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch);
    virtual CDocument* CreateNewDocument();
    // A frame with its view on pDoc, loaded from the template's resources; pOther is a frame
    // to copy (Window New). NULL when the frame cannot be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // A new document (lpszPathName NULL) or the named file, in a frame; NULL on failure (the
    // failure has been reported).
    virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    // Titles a new document: the document name with a number, or "제목 없음" without one.
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);
};
