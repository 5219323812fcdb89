// What a print job or a print preview is doing: its print dialog (the printer, the page range
// the user chose, the printer's device context), the pages the view has, the one being printed
// and the area to draw it in. The framework makes one for each job and hands it to the view's
// printing hooks; a view tells how many pages it has with SetMaxPage (in OnPreparePrinting,
// before the dialog shows the range, or later in OnBeginPrinting) or ends the job page by page
// by clearing m_bContinuePrinting in OnPrepareDC.
#pragma once
#include "CRect.h"
#include "CString.h"

class CPrintDialog;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    // The print dialog of the job (owned): its m_pd holds the page range, the printer and,
    // once the job is prepared, the printer's device context.
    CPrintDialog* m_pPD;
    BOOL m_bPreview;          // a print preview rather than a print job
    BOOL m_bDirect;           // print without the dialog, on the program's printer
    // Set before each page; OnPrepareDC clears it to end the job before m_nCurPage.
    BOOL m_bContinuePrinting;
    UINT m_nCurPage;          // the page being printed or shown, from 1
    UINT m_nNumPreviewPages;  // pages the preview shows at once
    LPVOID m_lpUserData;      // the view's own, untouched by the framework
    CRect m_rectDraw;         // the printable area of the current page, in logical units
    // How the preview names the page it shows; %u stands for the page number.
    CString m_strPageDesc;

    // The view's pages, min to max; a max of 0xFFFF means "not known", and then the job ends
    // after page 1 unless the view says otherwise.
    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    // The pages to print: the range the user chose in the dialog, else all of them.
    UINT GetFromPage() const;
    UINT GetToPage() const;
};
