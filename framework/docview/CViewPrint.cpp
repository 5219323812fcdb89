// Printing: the print command's loop over the pages, its preparation (the print dialog, or the
// program's printer without a dialog), the defaults of the views' printing hooks, the entry to
// print preview, and the program's printer (print set-up, GetPrinterDeviceDefaults).
//
// The print loop, for ID_FILE_PRINT and ID_FILE_PRINT_DIRECT:
//   OnPreparePrinting (default: DoPreparePrinting) -- zero ends the command here
//   StartDoc, with the document's title as the job's name
//   OnBeginPrinting
//   for each page: OnPrepareDC, StartPage, OnPrint (default: OnDraw), EndPage
//   OnEndPrinting
//   EndDoc
// OnPrepareDC comes before StartPage because it is what tells whether the page exists: a view
// whose page count is not known ends the job there, and a page already started would come out
// as an empty sheet.
#include "CView.h"
#include "CPrintInfo.h"
#include "CPrintDialog.h"
#include "CPreviewView.h"
#include "CDocument.h"
#include "CWinApp.h"
#include "CCommandLineInfo.h"
#include "CDC.h"
#include "Encoding.h"

namespace {
// The framework's own messages about printing; AfxMessageBox captions them with the program's
// name. Without a printer the system's print dialog would show a box of its own and wait, so
// the framework looks first and says it in its own words.
const char kNoPrinterMessage[] =
    "설치된 프린터가 없습니다.\n프린터를 설치한 다음 다시 시도하십시오.";
const char kPrintFailedMessage[] = "문서를 인쇄하지 못했습니다.";

void ReportNoPrinter() { AfxMessageBox(kNoPrinterMessage, MB_OK | MB_ICONEXCLAMATION); }
void ReportPrintFailed() { AfxMessageBox(kPrintFailedMessage, MB_OK | MB_ICONEXCLAMATION); }
}

// --- the program's printer -------------------------------------------------------------------

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg)
{
    if (m_hDevNames == NULL) {
        // The system's default printer, asked without any window; it fails at once
        // (PDERR_NODEFAULTPRN) when no printer is installed.
        PRINTDLGW pd;
        memset(&pd, 0, sizeof pd);
        pd.lStructSize = sizeof pd;
        pd.Flags = PD_RETURNDEFAULT;
        if (!::PrintDlgW(&pd))
            return FALSE;
        if (m_hDevMode != NULL)
            ::GlobalFree(m_hDevMode);
        m_hDevMode = pd.hDevMode;
        m_hDevNames = pd.hDevNames;
    }
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    return TRUE;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dlg(TRUE);
    if (!GetPrinterDeviceDefaults(&dlg.m_pd)) {
        ReportNoPrinter();
        return;
    }
    // A confirmed choice becomes the program's printer (CPrintDialog hands it over); a
    // cancelled one changes nothing.
    dlg.DoModal();
}

// --- the views' printing hooks ---------------------------------------------------------------

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A view that has not said how many pages it has prints one.
    if (pInfo != NULL && pInfo->GetMaxPage() == 0xFFFF && pInfo->m_nCurPage > 1)
        pInfo->m_bContinuePrinting = FALSE;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    CPrintDialog* pPD = pInfo->m_pPD;
    // /pt on the command line names the printer, its driver and its port: that one prints,
    // without a dialog, and the program's own printer stays as it is.
    CCommandLineInfo* pCmdInfo = pApp != NULL ? pApp->m_pCmdInfo : NULL;
    if (!pInfo->m_bPreview && pCmdInfo != NULL &&
        pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        pPD->m_pd.hDC = ::CreateDCW(pCmdInfo->m_strDriverName.ToWide().c_str(),
                                    pCmdInfo->m_strPrinterName.ToWide().c_str(),
                                    pCmdInfo->m_strPortName.ToWide().c_str(), NULL);
        if (pPD->m_pd.hDC == NULL) {
            ReportPrintFailed();
            return FALSE;
        }
        return TRUE;
    }
    BOOL bPrinter = pApp != NULL && pApp->GetPrinterDeviceDefaults(&pPD->m_pd);

    if (pInfo->m_bPreview) {
        // The preview lays its pages out on the printer's device context; without a printer
        // it shows a standard page instead.
        if (bPrinter)
            pPD->m_pd.hDC = pPD->CreatePrinterDC();
        return TRUE;
    }
    if (!bPrinter) {
        ReportNoPrinter();
        return FALSE;
    }

    if (pInfo->m_bDirect) {
        pPD->m_pd.hDC = pPD->CreatePrinterDC();
    } else {
        // The dialog offers a page range only when the view knows its pages.
        PRINTDLGW& pd = pPD->m_pd;
        if (pInfo->GetMaxPage() != 0xFFFF && pInfo->GetMinPage() <= pInfo->GetMaxPage()) {
            pd.Flags &= ~PD_NOPAGENUMS;
            pd.nFromPage = (WORD)pInfo->GetMinPage();
            pd.nToPage = (WORD)pInfo->GetMaxPage();
        } else {
            pd.Flags |= PD_NOPAGENUMS;
        }
        if (pPD->DoModal() != IDOK)
            return FALSE;
    }
    if (pPD->m_pd.hDC == NULL) {
        ReportPrintFailed();
        return FALSE;
    }
    return TRUE;
}

// --- the print command -----------------------------------------------------------------------

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* pMsg = GetCurrentMessage();
    printInfo.m_bDirect = pMsg != NULL && pMsg->message == WM_COMMAND &&
                          LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&printInfo))
        return;

    // The job's device context is ours from here on.
    HDC hDC = printInfo.m_pPD->m_pd.hDC;
    printInfo.m_pPD->m_pd.hDC = NULL;
    if (hDC == NULL) {
        // A view's own preparation that found no printer.
        ReportPrintFailed();
        return;
    }
    CDC dcPrint;
    dcPrint.Attach(hDC);
    dcPrint.m_bPrinting = TRUE;

    CString strTitle = m_pDocument != NULL ? m_pDocument->GetTitle() : CString();
    if (strTitle.IsEmpty())
        strTitle = AfxGetAppName();
    std::wstring docName = AfxToWide(strTitle);
    DOCINFOW docInfo;
    memset(&docInfo, 0, sizeof docInfo);
    docInfo.cbSize = sizeof docInfo;
    docInfo.lpszDocName = docName.c_str();

    if (dcPrint.StartDoc(&docInfo) <= 0) {
        dcPrint.DeleteDC();
        ReportPrintFailed();
        return;
    }
    OnBeginPrinting(&dcPrint, &printInfo);

    BOOL bFailed = FALSE;
    UINT nEndPage = printInfo.GetToPage();
    for (printInfo.m_nCurPage = printInfo.GetFromPage(); printInfo.m_nCurPage <= nEndPage;
         ++printInfo.m_nCurPage) {
        printInfo.m_bContinuePrinting = TRUE;
        OnPrepareDC(&dcPrint, &printInfo);
        if (!printInfo.m_bContinuePrinting)
            break;
        // The whole printable area, in the logical units that OnPrepareDC chose.
        printInfo.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES),
                                     dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP((LPPOINT)(LPRECT)printInfo.m_rectDraw, 2);
        if (dcPrint.StartPage() <= 0) {
            bFailed = TRUE;
            break;
        }
        OnPrint(&dcPrint, &printInfo);
        if (dcPrint.EndPage() <= 0) {
            bFailed = TRUE;
            break;
        }
    }

    OnEndPrinting(&dcPrint, &printInfo);
    if (bFailed)
        dcPrint.AbortDoc();
    else if (dcPrint.EndDoc() <= 0)
        bFailed = TRUE;
    dcPrint.DeleteDC();
    if (bFailed)
        ReportPrintFailed();
}

void CView::OnFilePrintPreview()
{
    CPreviewView::Start(this);
}
