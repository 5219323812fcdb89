/*
 * Keeps the list of document templates and passes work on to them: a new document goes to the
 * first, a named file to the best match, and saving or closing to each in turn. File Open sends
 * the chosen name through the application object rather than calling OpenDocumentFile here
 * directly. Templates handed to AddDocTemplate belong to this object from then on. SaveAllModified
 * has to run before CloseAllDocuments, because closing does not ask about unsaved changes.
 */
#include "CDocManager.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CFile.h"
#include "CFileDialog.h"
#include "CWinApp.h"
#include "AfxRes.h"
#include "AfxText.h"

CDocManager::CDocManager() {}

CDocManager::~CDocManager()
{
    for (CDocTemplate* pTemplate : m_templateList)
        delete pTemplate;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The start-up does not test its allocation: a NULL template is simply not kept.
    if (pTemplate != NULL)
        m_templateList.push_back(pTemplate);
}

void CDocManager::OnFileNew()
{
    if (m_templateList.empty()) {
        TRACE0("Error: File New without a document template.\n");
        return;
    }
    m_templateList.front()->OpenDocumentFile(NULL);
}

void CDocManager::OnFileOpen()
{
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE,
                          NULL))
        return;
    AfxGetApp()->OpenDocumentFile(newName);
}

CString CDocManager::BuildFilter(CDocTemplate* pTemplate) const
{
    CString filter;
    for (CDocTemplate* p : m_templateList) {
        if (pTemplate != NULL && p != pTemplate)
            continue;
        CString name, ext;
        // GetDocString is FALSE for an empty field, so a type lacking its name or extension is
        // left out and ext[0] exists below. "Text" with ".txt" or with "txt" gives "Text|*.txt|"
        // either way.
        if (p->GetDocString(name, CDocTemplate::filterName) &&
            p->GetDocString(ext, CDocTemplate::filterExt))
            filter += name + "|*" + (ext[0] == '.' ? CString() : CString(".")) + ext + "|";
    }
    CString allName, allPattern;
    allName.LoadString(AFX_IDS_ALLFILTER);
    allPattern.LoadString(AFX_IDS_ALLFILTER_PATTERN);
    filter += allName + "|" + allPattern + "||";
    return filter;
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                                   BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    // A template's own type comes with its extension as the default; without one (the
    // programs name none) the dialog adds nothing to a typed name.
    CString defExt;
    if (pTemplate != NULL && pTemplate->GetDocString(defExt, CDocTemplate::filterExt) &&
        defExt[0] == '.')
        defExt = defExt.Mid(1);
    // Opening offers the types of all templates; saving offers only that of pTemplate, or all of
    // them when it is NULL.
    CString filter = BuildFilter(bOpenFileDialog ? NULL : pTemplate);
    CFileDialog dlgFile(bOpenFileDialog, defExt.IsEmpty() ? NULL : (LPCSTR)defExt,
                        fileName.IsEmpty() ? NULL : (LPCSTR)fileName, lFlags, filter);
    CString title;
    title.LoadString(nIDSTitle);
    dlgFile.m_ofn.lpstrTitle = title;
    if (dlgFile.DoModal() != IDOK)
        return FALSE;
    // Written only after OK, so a cancelled dialog leaves the caller's starting name as it was.
    fileName = dlgFile.GetPathName();
    return TRUE;
}

CDocument* CDocManager::OpenDocumentFile(LPCSTR lpszFileName)
{
    CDocTemplate* pBestTemplate = NULL;
    CDocument* pOpenDocument = NULL;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (CDocTemplate* pTemplate : m_templateList) {
        CDocument* pMatch = NULL;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pMatch);
        // The strict comparison lets the earlier template win a tie, which makes the order of
        // AddDocTemplate calls matter. A template answering noAttempt cannot beat the starting
        // value, so pBestTemplate stays NULL if none does better.
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
        // No confidence ranks higher than this one, so the remaining templates need not be asked.
        if (match == CDocTemplate::yesAlreadyOpen) {
            pOpenDocument = pMatch;
            break;
        }
    }

    if (pOpenDocument != NULL) {
        // Bring its window to the front instead of opening it twice.
        POSITION pos = pOpenDocument->GetFirstViewPosition();
        CView* pView = pOpenDocument->GetNextView(pos);
        if (pView != NULL) {
            CFrameWnd* pFrame = pView->GetParentFrame();
            if (pFrame != NULL) {
                pFrame->ActivateFrame();
                // The view's frame may not be the main window; then both are activated. When they
                // are the same window the second call is skipped.
                CFrameWnd* pAppFrame = (CFrameWnd*)AfxGetMainWnd();
                if (pAppFrame != NULL && pAppFrame != pFrame)
                    pAppFrame->ActivateFrame();
            }
        }
        return pOpenDocument;
    }
    if (pBestTemplate == NULL) {
        CString prompt;
        AfxFormatString1(prompt, AFX_IDP_FAILED_TO_OPEN_DOC, CFile::GetFullPath(lpszFileName));
        AfxMessageBox(prompt, MB_ICONEXCLAMATION);
        return NULL;
    }
    return pBestTemplate->OpenDocumentFile(lpszFileName);
}

BOOL CDocManager::SaveAllModified()
{
    for (CDocTemplate* pTemplate : m_templateList) {
        // The first refusal ends the walk, so that the caller can give up the exit; documents
        // saved before it stay saved.
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* pTemplate : m_templateList)
        pTemplate->CloseAllDocuments(bEndSession);
}

int CDocManager::GetOpenDocumentCount() const
{
    int n = 0;
    for (CDocTemplate* pTemplate : m_templateList) {
        POSITION pos = pTemplate->GetFirstDocPosition();
        while (pos != NULL) {
            // Called for its effect on pos, which it moves to the next document or to NULL; the
            // document itself is not needed.
            pTemplate->GetNextDoc(pos);
            ++n;
        }
    }
    return n;
}
