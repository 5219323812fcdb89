/*
 * Builds a live frame for each bar test, measures it and takes it down again. CreateFrame creates
 * the window, OnCreate fills it with pane, toolbar and status bar while that call is still
 * running, and the layout is then settled before the test body starts. The fixture and the global
 * application object share the frame pointer until TearDown.
 */
#include "BarsTestSupport.h"

namespace {
class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("BarsTest") {}
};
CTestApp g_app;
}

// The leading separator is pane 0, the one MessageText reads.
const UINT g_indicators[4] = { ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                               ID_INDICATOR_SCRL };

BEGIN_MESSAGE_MAP(CBarsFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_UPDATE_COMMAND_UI(ID_APP_ABOUT, OnUpdateAppAbout)
END_MESSAGE_MAP()

int CBarsFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The class has to be registered before the pane is created from it.
    AfxEndDeferRegisterClass(AFX_WND_CLASS);
    if (!m_pane.CreateEx(0, AFX_WND_CLASS, NULL, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                         (HMENU)(UINT_PTR)AFX_IDW_PANE_FIRST))
        return -1;
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, TOOLBAR_STYLE) || !m_toolBar.LoadToolBar(128))
        return -1;
    if (!m_statusBar.Create(this, STATUSBAR_STYLE) || !m_statusBar.SetIndicators(g_indicators, 4))
        return -1;
    if (m_bDocking) {
        // The order matters: the bar and the frame must both allow docking before the bar can be
        // docked.
        m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_toolBar);
    }
    return 0;
}

void BarsFrameTest::CreateFrame(BOOL bDocking)
{
    // Stored before creation is checked, so TearDown also deletes a frame whose creation failed.
    m_pFrame = new CBarsFrame(bDocking);
    ASSERT_TRUE(m_pFrame->Create(NULL, "BarsTest", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 CRect(60, 60, 660, 460)));
    g_app.m_pMainWnd = m_pFrame;
    m_pFrame->RecalcLayout();
    PumpMessages();
}

void BarsFrameTest::TearDown()
{
    g_app.m_pMainWnd = NULL;   // its end is not the end of a message loop here
    if (m_pFrame != nullptr) {
        m_pFrame->DestroyWindow();
        // Destroying the window does not free the object, because PostNcDestroy is overridden to
        // do nothing.
        delete m_pFrame;
    }
    PumpMessages();
}

CRect BarsFrameTest::RectInFrame(HWND hWnd) const
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    m_pFrame->ScreenToClient(&rect);
    return rect;
}

CRect BarsFrameTest::RectInFrame(const CWnd* pWnd) const { return RectInFrame(pWnd->m_hWnd); }

CRect BarsFrameTest::FrameClient() const
{
    CRect rect;
    m_pFrame->GetClientRect(&rect);
    return rect;
}

void BarsFrameTest::Idle()
{
    g_app.OnIdle(0);
}

void BarsFrameTest::PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}
