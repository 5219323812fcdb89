/*
 * Makes documents and frames from runtime classes and judges how well a file fits the type.
 * Derived classes hold the documents behind GetFirstDocPosition and GetNextDoc, and matching,
 * saving and closing walk them through those two. CreateNewDocument ties the new object to its
 * template, then CreateNewFrame passes the document and the view class on in a CCreateContext
 * while the frame loads. InitialUpdateFrame follows once the frame exists.
 */
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CCreateContext.h"
#include "CFile.h"
#include "CWinApp.h"
#include "AfxText.h"
#include "AfxRes.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass)
{
    m_strDocStrings.LoadString(nIDResource);
}

CDocTemplate::~CDocTemplate() {}

BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const
{
    // The result can be ignored: a missing field leaves rString empty, so the test below covers
    // missing and empty fields alike.
    AfxExtractSubString(rString, m_strDocStrings, (int)index);
    return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = NULL;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = NULL;
    CString path = CFile::GetFullPath(lpszPathName);
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        CDocument* pDoc = GetNextDoc(pos);
        // Documents without a path are new ones and match no file. Both sides are full paths
        // compared without case, so a relative name still finds its open document.
        if (!pDoc->GetPathName().IsEmpty() && pDoc->GetPathName().CompareNoCase(path) == 0) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    // With no extension of its own the type takes any file, as its own.
    CString ext;
    if (!GetDocString(ext, filterExt))
        return yesAttemptNative;
    if (ext[0] != '.')
        ext = CString(".") + ext;
    CString name = CFile::GetNamePart(path);
    // With ".txt", "NOTES.TXT" ends in the same four characters and is native; "notes.doc" is
    // foreign, which still lets this template open it when no other fits better. The length test
    // keeps names shorter than the extension from matching.
    return name.GetLength() >= ext.GetLength() &&
                   name.Right(ext.GetLength()).CompareNoCase(ext) == 0
               ? yesAttemptNative
               : yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == NULL)
        return NULL;
    CDocument* pDocument = (CDocument*)m_pDocClass->CreateObject();
    if (pDocument == NULL) {
        TRACE("Warning: dynamic creation of the document of template %u failed.\n", m_nIDResource);
        return NULL;
    }
    // Sets the back pointer through which the document's destructor later calls RemoveDocument.
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // Lives on the stack, so the frame and the view may use it only while LoadFrame runs and must
    // not keep its address.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    context.m_pLastView = NULL;

    CFrameWnd* pFrame = m_pFrameClass != NULL ? (CFrameWnd*)m_pFrameClass->CreateObject() : NULL;
    if (pFrame == NULL) {
        TRACE("Warning: dynamic creation of the frame of template %u failed.\n", m_nIDResource);
        return NULL;
    }
    // A failed load has already deleted the frame (PostNcDestroy).
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context)) {
        TRACE("Warning: the frame of template %u could not be loaded.\n", m_nIDResource);
        return NULL;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL) {
        // FALSE means a cancelled question or a failed save; the documents after it are then not
        // asked about.
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Closing a document takes it out of the list: work on a copy.
    std::vector<CDocument*> documents;
    POSITION pos = GetFirstDocPosition();
    while (pos != NULL)
        documents.push_back(GetNextDoc(pos));
    for (CDocument* pDoc : documents)
        pDoc->OnCloseDocument();
}
