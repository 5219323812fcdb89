/*
 * Holds a document's path, title, modified flag and views, and carries it through opening, saving
 * and closing. Loading and storing run Serialize over a CArchive on a CFile, and failures are
 * turned into messages by ReportSaveLoadException. A save passes from DoFileSave, which picks the
 * target, through DoSave, which may prompt, to OnSaveDocument, which writes. AddView and
 * RemoveView keep the links between view and document in step, and losing the last view closes the
 * document. With m_bAutoDelete set, closing deletes the object, so callers must not touch it
 * afterwards.
 */
#include "CDocument.h"
#include "CView.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CFile.h"
#include "CFileException.h"
#include "CArchive.h"
#include "CWinApp.h"
#include "AfxText.h"
#include "AfxRes.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument()
    : m_bAutoDelete(TRUE), m_bEmbedded(FALSE), m_pDocTemplate(NULL), m_bModified(FALSE)
{
}

CDocument::~CDocument()
{
    // Views that outlive their document must not reach it any more.
    for (CView* pView : m_viewList)
        pView->m_pDocument = NULL;
    m_viewList.clear();
    if (m_pDocTemplate != NULL)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU)
{
    // Stored as a full path, so that a later change of the current directory does not matter and
    // CDocTemplate::MatchDocType can compare it. The title is taken from the stored path and
    // therefore has to follow it.
    m_strPathName = CFile::GetFullPath(lpszPathName);
    SetTitle(CFile::GetNamePart(m_strPathName));
    if (bAddToMRU && AfxGetApp() != NULL)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

// --- views ---------------------------------------------------------------------------------------

POSITION CDocument::GetFirstViewPosition() const
{
    return AfxFirstPosition(m_viewList);
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    return AfxNextAt(m_viewList, rPosition);
}

void CDocument::AddView(CView* pView)
{
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    for (auto it = m_viewList.begin(); it != m_viewList.end(); ++it) {
        if (*it == pView) {
            m_viewList.erase(it);
            // Cleared before OnChangedViewList, which may delete this document. For the same
            // reason, and because the erase has invalidated the iterator, the method returns
            // straight afterwards.
            pView->m_pDocument = NULL;
            OnChangedViewList();
            return;
        }
    }
}

void CDocument::OnChangedViewList()
{
    // The last view gone: the document goes with it.
    if (m_viewList.empty() && m_bAutoDelete) {
        OnCloseDocument();
        // The document may be deleted by now, so UpdateFrameCounts must not be reached.
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A copy, because a view's OnUpdate may add or remove views, which would invalidate iterators
    // into m_viewList.
    std::vector<CView*> views = m_viewList;
    for (CView* pView : views) {
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::UpdateFrameCounts()
{
    std::vector<CFrameWnd*> frames;
    for (CView* pView : m_viewList) {
        if (pView->m_hWnd == NULL)
            continue;
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame == NULL)
            continue;
        // A frame can hold several views of the document but must be counted once, or a single
        // split window would be numbered.
        bool known = false;
        for (CFrameWnd* p : frames)
            known = known || p == pFrame;
        if (!known)
            frames.push_back(pFrame);
    }
    // One frame shows the plain title; several are numbered in the order of their views.
    int n = 0;
    for (CFrameWnd* pFrame : frames) {
        // Views in frames A, B, A give A number 1 and B number 2. A lone frame gets -1, for no
        // number, which also clears a number left from when there were more.
        pFrame->m_nWindow = frames.size() > 1 ? ++n : -1;
        pFrame->OnUpdateFrameTitle(TRUE);
    }
}

// --- the life of a document ----------------------------------------------------------------------

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The returned file belongs to the caller, who hands it back through ReleaseFile. On NULL the
// reason is in pError, if the open itself failed.
CFile* CDocument::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CFile* pFile = new CFile;
    if (pFile == NULL)
        return NULL;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return NULL;
    }
    return pFile;
}

void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (bAbort) {
        pFile->Abort();
    } else {
        try {
            pFile->Close();
        } catch (CException* e) {
            delete pFile;
            throw e;
        }
    }
    delete pFile;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (pFile == NULL) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Only after the file is open: a name that cannot be opened leaves the present contents
    // untouched.
    DeleteContents();
    SetModifiedFlag(TRUE);   // a failure half way leaves a document that has changed
    try {
        CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
        loadArchive.m_pDocument = this;
        Serialize(loadArchive);
        loadArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        // Drops what Serialize had read before the failure, so no half-loaded data remains.
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName)
{
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite |
                                            CFile::shareExclusive, &fe);
    if (pFile == NULL) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    try {
        // When Serialize throws, the archive is destroyed before the handler runs;
        // bNoFlushOnDelete keeps its destructor from writing the rest of an incomplete document.
        CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
        saveArchive.m_pDocument = this;
        Serialize(saveArchive);
        // Writes the last buffered bytes, so it has to come before the file is released. Being
        // inside the try block, a full disk at this point is still reported.
        saveArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    // Reached only on success; a failed save leaves the flag as it was, so closing will ask again.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving,
                                        UINT nIDPDefault)
{
    // A failure the user has already been told of says nothing more.
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    // Stays in force for exceptions that are not file errors and for causes not listed below.
    UINT nIDP = nIDPDefault;
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        switch (((CFileException*)e)->m_cause) {
        case CFileException::fileNotFound:
        case CFileException::badPath:
            nIDP = AFX_IDP_FAILED_INVALID_PATH;
            break;
        case CFileException::diskFull:
            nIDP = AFX_IDP_FAILED_DISK_FULL;
            break;
        case CFileException::accessDenied:
        case CFileException::sharingViolation:
            // The same cause needs two texts: a sharing violation gives the read message on
            // opening and the write message on saving.
            nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
            break;
        default:
            break;
        }
    }
    CString path = lpszPathName != NULL ? CFile::GetFullPath(lpszPathName) : CString(m_strTitle);
    CString prompt;
    AfxFormatString1(prompt, nIDP, path);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
}

void CDocument::DeleteContents() {}

void CDocument::OnCloseDocument()
{
    // Destroying the frames destroys the views, which would end the document half way.
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // Each pass takes out at least the front view, either with its frame or by RemoveView, so the
    // loop ends. The list is read afresh each time because destroying one frame may remove several
    // views.
    while (!m_viewList.empty()) {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();
        }
        // A view that did not go with its frame is let go of here.
        if (!m_viewList.empty() && m_viewList.front() == pView)
            RemoveView(pView);
    }
    // Put back before the final test, so a document that is not deleted automatically survives,
    // emptied, with its setting intact.
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : CFile::GetNamePart(m_strPathName);
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    // TRUE means the caller may go on. Answering No lands in the default case and gives up the
    // changes; Cancel, or a save that fails or is cancelled in its dialog, returns FALSE and stops
    // the closing.
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg)
{
    // Another frame still shows the document: this one can go without a question.
    for (CView* pView : m_viewList) {
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != NULL && pFrame != pFrameArg)
            return TRUE;
    }
    // No other frame shows the document, so closing this one would end it and the user is asked
    // about changes first.
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoFileSave()
{
    DWORD attributes = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES
                                               : ::GetFileAttributesW(m_strPathName.ToWide().c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the read-only bit included, so it must be ruled
    // out first. A read-only file goes to the save dialog for another name, while a path whose
    // file has vanished is simply written again.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return DoSave(NULL);
    return DoSave(m_strPathName.IsEmpty() ? NULL : (LPCSTR)m_strPathName);
}

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace)
{
    // NULL and an empty string both lead to the dialog.
    CString newName(lpszPathName);
    if (newName.IsEmpty()) {
        // The dialog starts with the file's name, or the title of a new document.
        newName = m_strPathName.IsEmpty() ? m_strTitle : CFile::GetNamePart(m_strPathName);
        CWinApp* pApp = AfxGetApp();
        if (pApp == NULL ||
            !pApp->DoPromptFileName(newName, AFX_IDS_SAVEFILE,
                                    OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT,
                                    FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName)) {
        if (lpszPathName == NULL) {
            // A file that this save created holds nothing usable.
            ::DeleteFileW(CFile::GetFullPath(newName).ToWide().c_str());
        }
        return FALSE;
    }
    // Done after the write succeeded, so a failed save keeps the old path and title. With bReplace
    // FALSE the data goes to newName while the document keeps its own name.
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(NULL);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first, so a command handled both here and in the template
    // stops here; the template sees only what is left over.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != NULL && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
