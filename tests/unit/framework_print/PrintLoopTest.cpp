// The print command from its preparation to its last page, on Wine's default printer: the
// views' hooks in their order, the page loop's end, cancelling the dialog, printing without a
// dialog, and the program's printer kept by the application. Each test that prints sends a
// job to the default printer (the PDF queue under ./test) and skips when Wine lists none.
#include <gtest/gtest.h>

#include "Afx.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "CView.h"

#include <string>
#include <vector>

namespace {

class CPrintTestApp : public CWinApp {
public:
    CPrintTestApp() : CWinApp("PrintTest") {}
};
CPrintTestApp g_app;

bool WineHasPrinter()
{
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgW(&pd))
        return false;
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
    return true;
}

#define REQUIRE_PRINTER() \
    if (!WineHasPrinter()) GTEST_SKIP() << "Wine lists no printer (./test starts the PDF queue)"

// While it lives, answers every dialog this thread shows (the system's print dialog, a
// message box) with one button, and keeps their captions. A dialog that should not have
// opened then fails the test instead of hanging it.
class DialogAnswerer {
public:
    explicit DialogAnswerer(int nButton) : m_nButton(nButton)
    {
        s_pCurrent = this;
        m_nTimer = SetTimer(NULL, 0, 50, OnTimer);
    }
    ~DialogAnswerer()
    {
        KillTimer(NULL, m_nTimer);
        s_pCurrent = nullptr;
    }
    std::vector<std::wstring> m_captions;

private:
    static BOOL CALLBACK Answer(HWND hWnd, LPARAM)
    {
        wchar_t cls[32] = L"";
        GetClassNameW(hWnd, cls, 32);
        if (wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(hWnd))
            return TRUE;
        wchar_t caption[256] = L"";
        GetWindowTextW(hWnd, caption, 256);
        s_pCurrent->m_captions.push_back(caption);
        PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(s_pCurrent->m_nButton, BN_CLICKED),
                     (LPARAM)GetDlgItem(hWnd, s_pCurrent->m_nButton));
        return TRUE;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_pCurrent != nullptr)
            EnumThreadWindows(GetCurrentThreadId(), Answer, 0);
    }
    static DialogAnswerer* s_pCurrent;
    int m_nButton;
    UINT_PTR m_nTimer;
};
DialogAnswerer* DialogAnswerer::s_pCurrent = nullptr;

// A view that writes down each printing hook as the framework calls it.
class CRecordingView : public CView {
public:
    enum Preparation { kCancel, kDirect, kDialog };
    Preparation m_preparation = kDirect;
    UINT m_nMaxPage = 0xFFFF;
    UINT m_nStopAt = 0;   // OnPrepareDC ends the job at this page

    std::vector<std::string> m_calls;
    std::vector<CRect> m_drawRects;
    std::vector<CSize> m_printable;
    bool m_bAlwaysPrinting = true;

    void OnDraw(CDC* pDC) override
    {
        m_calls.push_back("OnDraw");
        m_bAlwaysPrinting = m_bAlwaysPrinting && pDC->IsPrinting();
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        m_calls.push_back("OnPreparePrinting");
        if (m_nMaxPage != 0xFFFF)
            pInfo->SetMaxPage(m_nMaxPage);
        if (m_preparation == kCancel)
            return FALSE;
        pInfo->m_bDirect = m_preparation == kDirect;
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_calls.push_back("OnBeginPrinting");
        m_bAlwaysPrinting = m_bAlwaysPrinting && pDC->IsPrinting();
        CView::OnBeginPrinting(pDC, pInfo);
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_calls.push_back("OnPrepareDC " + std::to_string(pInfo != NULL ? pInfo->m_nCurPage : 0));
        CView::OnPrepareDC(pDC, pInfo);
        if (pInfo != NULL && pInfo->m_nCurPage == m_nStopAt)
            pInfo->m_bContinuePrinting = FALSE;
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_calls.push_back("OnPrint " + std::to_string(pInfo->m_nCurPage));
        m_drawRects.push_back(pInfo->m_rectDraw);
        m_printable.push_back(CSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)));
        CView::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_calls.push_back("OnEndPrinting");
        CView::OnEndPrinting(pDC, pInfo);
    }
};

typedef std::vector<std::string> Calls;

TEST(PrintLoop, PreparationThatSaysNoEndsTheCommandBeforeAnythingBegins)
{
    CRecordingView view;
    view.m_preparation = CRecordingView::kCancel;
    view.OnFilePrint();
    EXPECT_EQ(Calls{"OnPreparePrinting"}, view.m_calls);
}

TEST(PrintLoop, AViewWithoutPagesOfItsOwnPrintsOnePageThroughOnDraw)
{
    REQUIRE_PRINTER();
    DialogAnswerer answerer(IDCANCEL);
    CRecordingView view;
    view.OnFilePrint();
    EXPECT_EQ((Calls{"OnPreparePrinting", "OnBeginPrinting", "OnPrepareDC 1", "OnPrint 1", "OnDraw",
                     "OnPrepareDC 2", "OnEndPrinting"}),
              view.m_calls);
    // Direct printing opens no dialog, and a job that went through shows no message.
    EXPECT_TRUE(answerer.m_captions.empty());
    EXPECT_TRUE(view.m_bAlwaysPrinting);
    ASSERT_EQ(1u, view.m_drawRects.size());
    // The whole printable area of the printer's page (device units: OnPrepareDC set no mapping).
    EXPECT_EQ(CRect(0, 0, view.m_printable[0].cx, view.m_printable[0].cy), view.m_drawRects[0]);
    EXPECT_GT(view.m_printable[0].cx, 1000);
}

TEST(PrintLoop, PagesRunToTheViewsLastPageOrUntilOnPrepareDCEndsTheJob)
{
    REQUIRE_PRINTER();
    DialogAnswerer answerer(IDCANCEL);
    CRecordingView three;
    three.m_nMaxPage = 3;
    three.OnFilePrint();
    EXPECT_EQ((Calls{"OnPreparePrinting", "OnBeginPrinting", "OnPrepareDC 1", "OnPrint 1", "OnDraw",
                     "OnPrepareDC 2", "OnPrint 2", "OnDraw", "OnPrepareDC 3", "OnPrint 3", "OnDraw",
                     "OnEndPrinting"}),
              three.m_calls);

    CRecordingView stopped;
    stopped.m_nMaxPage = 3;
    stopped.m_nStopAt = 2;
    stopped.OnFilePrint();
    EXPECT_EQ((Calls{"OnPreparePrinting", "OnBeginPrinting", "OnPrepareDC 1", "OnPrint 1", "OnDraw",
                     "OnPrepareDC 2", "OnEndPrinting"}),
              stopped.m_calls);
    EXPECT_TRUE(answerer.m_captions.empty());
}

TEST(PrintLoop, CancellingThePrintDialogEndsTheCommandWithoutBeginOrEnd)
{
    REQUIRE_PRINTER();
    DialogAnswerer answerer(IDCANCEL);
    CRecordingView view;
    view.m_preparation = CRecordingView::kDialog;
    view.OnFilePrint();
    EXPECT_EQ(Calls{"OnPreparePrinting"}, view.m_calls);
    // The dialog did show (and was cancelled); no message followed it.
    EXPECT_EQ(1u, answerer.m_captions.size());
}

TEST(PrintLoop, ConfirmingThePrintDialogPrints)
{
    REQUIRE_PRINTER();
    DialogAnswerer answerer(IDOK);
    CRecordingView view;
    view.m_preparation = CRecordingView::kDialog;
    view.OnFilePrint();
    EXPECT_EQ((Calls{"OnPreparePrinting", "OnBeginPrinting", "OnPrepareDC 1", "OnPrint 1", "OnDraw",
                     "OnPrepareDC 2", "OnEndPrinting"}),
              view.m_calls);
    EXPECT_EQ(1u, answerer.m_captions.size());
}

TEST(ProgramPrinter, TheDefaultPrinterIsKeptAndNamedInCodePage949)
{
    REQUIRE_PRINTER();
    PRINTDLGW first = {}, second = {};
    ASSERT_TRUE(g_app.GetPrinterDeviceDefaults(&first));
    ASSERT_TRUE(g_app.GetPrinterDeviceDefaults(&second));
    EXPECT_EQ(g_app.m_hDevNames, first.hDevNames);
    EXPECT_EQ(first.hDevNames, second.hDevNames);
    EXPECT_EQ(first.hDevMode, second.hDevMode);

    CPrintDialog dlg(FALSE);
    dlg.m_pd.hDevNames = first.hDevNames;
    dlg.m_pd.hDevMode = first.hDevMode;
    EXPECT_STREQ("PDF", dlg.GetDeviceName());
    EXPECT_STREQ("CUPS:PDF", dlg.GetPortName());
    EXPECT_STREQ("wineps.drv", dlg.GetDriverName());
    HDC hDC = dlg.CreatePrinterDC();
    ASSERT_NE(nullptr, hDC);
    EXPECT_EQ(DT_RASPRINTER, GetDeviceCaps(hDC, TECHNOLOGY));
    DeleteDC(hDC);
}

TEST(ProgramPrinter, ADialogConfirmedBecomesTheProgramsPrinterACancelledOneChangesNothing)
{
    REQUIRE_PRINTER();
    PRINTDLGW pd = {};
    ASSERT_TRUE(g_app.GetPrinterDeviceDefaults(&pd));
    HGLOBAL hNamesBefore = g_app.m_hDevNames, hModeBefore = g_app.m_hDevMode;
    {
        DialogAnswerer answerer(IDCANCEL);
        CPrintDialog dlg(TRUE);
        g_app.GetPrinterDeviceDefaults(&dlg.m_pd);
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(1u, answerer.m_captions.size());
        EXPECT_EQ(hNamesBefore, g_app.m_hDevNames);
        EXPECT_EQ(hModeBefore, g_app.m_hDevMode);
        EXPECT_EQ(hNamesBefore, dlg.m_pd.hDevNames);
    }
    {
        DialogAnswerer answerer(IDOK);
        CPrintDialog dlg(TRUE);
        g_app.GetPrinterDeviceDefaults(&dlg.m_pd);
        EXPECT_EQ(IDOK, dlg.DoModal());
        // The dialog worked on copies; what it confirmed is the program's printer now.
        EXPECT_NE(hNamesBefore, g_app.m_hDevNames);
        EXPECT_EQ(g_app.m_hDevNames, dlg.m_pd.hDevNames);
        EXPECT_EQ(g_app.m_hDevMode, dlg.m_pd.hDevMode);
        EXPECT_STREQ("PDF", dlg.GetDeviceName());
        // Set-up only: no device context.
        EXPECT_EQ(nullptr, dlg.GetPrinterDC());
    }
}

}  // namespace
