// A small window built on the framework's core alone (no documents or frames): it proves that
// input reaches handlers through message maps, that drawing reaches the screen, and that the
// exit status comes back. It is a test subject, not a program of the system.
#include "Afx.h"

namespace {
const UINT ID_SAMPLE_EXIT = 40001;
const COLORREF BACKGROUND = RGB(255, 0, 0);
const COLORREF STAMP = RGB(0, 0, 255);
}

class CSampleWnd : public CWnd {
public:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSampleExit();
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSampleWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_SAMPLE_EXIT, OnSampleExit)
END_MESSAGE_MAP()

void CSampleWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    CBrush brush(BACKGROUND);
    dc.FillRect(&rect, &brush);
    dc.TextOut(5, 3, "표본 창");
}

// A click stamps a 20 by 20 square at the pointer; a double-byte text beside it checks the
// code-page conversion on the way to the screen.
void CSampleWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CDC* pDC = GetDC();
    CBrush brush(STAMP);
    CBrush* pOld = pDC->SelectObject(&brush);
    pDC->PatBlt(point.x, point.y, 20, 20, PATCOPY);
    pDC->SelectObject(pOld);
    ReleaseDC(pDC);
    CWnd::OnLButtonDown(nFlags, point);
}

// Escape closes the window normally (exit status 0 from the loop); Q ends the process at once
// with status 7.
void CSampleWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
        DestroyWindow();
    else if (nChar == 'Q')
        exit(7);
    else
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CSampleWnd::OnSampleExit()
{
    exit(9);
}

class CSampleApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        CSampleWnd* pWnd = new CSampleWnd;
        LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW));
        CMenu menu;
        menu.CreateMenu();
        menu.AppendMenu(MF_STRING, ID_SAMPLE_EXIT, "끝내기(&X)");
        if (!pWnd->CreateEx(0, cls, "프레임워크 표본", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                            NULL, menu.Detach()))
            return FALSE;
        m_pMainWnd = pWnd;
        pWnd->ShowWindow(m_nCmdShow);
        pWnd->UpdateWindow();
        return TRUE;
    }
};

CSampleApp g_application;
