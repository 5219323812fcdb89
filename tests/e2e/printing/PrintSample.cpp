// A multi-document program whose view has pages of its own, to drive printing and print
// preview where the programs of the system (one blank page each) cannot: the page count
// comes from the command line (/pages:N, default 3), and each page prints a black bar across
// its top whose length tells the page number (page n: n tenths of the width), so that a test
// can tell the pages apart in the preview and in the PDF. On screen the view draws nothing.
// It is a test subject, not a program of the system.
#include "Afx.h"
#include "CMDIFrameWnd.h"
#include "CMDIChildWnd.h"
#include "CMultiDocTemplate.h"
#include "CDocument.h"
#include "CView.h"
#include "CPrintInfo.h"
#include "PrintSampleIds.h"

#include <cstdlib>
#include <cstring>

namespace {
UINT g_nPages = 3;
}

class CSampleDoc : public CDocument {
    DECLARE_DYNCREATE(CSampleDoc)
};
IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

class CSampleChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CSampleChild)
};
IMPLEMENT_DYNCREATE(CSampleChild, CMDIChildWnd)

class CSampleView : public CView {
    DECLARE_DYNCREATE(CSampleView)
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(g_nPages);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        const CRect& r = pInfo->m_rectDraw;
        CRect bar(r.left, r.top, r.left + r.Width() * (int)pInfo->m_nCurPage / 10,
                  r.top + r.Height() / 20);
        pDC->FillSolidRect(&bar, RGB(0, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CSampleView, CView)

BEGIN_MESSAGE_MAP(CSampleView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

class CSampleApp : public CWinApp {
public:
    BOOL InitInstance() override;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSampleApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

BOOL CSampleApp::InitInstance()
{
    // "/pages:N" is ours; everything else is the framework's command line.
    if (m_lpCmdLine != NULL) {
        if (char* p = strstr(m_lpCmdLine, "/pages:")) {
            g_nPages = (UINT)atoi(p + 7);
            memset(p, ' ', strcspn(p, " "));
        }
    }
    AddDocTemplate(new CMultiDocTemplate(IDR_SAMPLE_DOC, RUNTIME_CLASS(CSampleDoc),
                                         RUNTIME_CLASS(CSampleChild), RUNTIME_CLASS(CSampleView)));
    CMDIFrameWnd* pFrame = new CMDIFrameWnd;
    if (!pFrame->LoadFrame(IDR_SAMPLE_FRAME))
        return FALSE;
    m_pMainWnd = pFrame;
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    pFrame->ShowWindow(m_nCmdShow);
    pFrame->UpdateWindow();
    return TRUE;
}

CSampleApp g_application;
