// Drevanto's main window: the animation timer, the speed commands, the context menu and the
// end command. The animation's state is this file's, one set per process.
#include "Afx.h"
#include "Resource.h"
#include "MainFrm.h"

#include <cstdlib>

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

// The single-document frame's creation by class, construction and debug checks.
#include "SdiMainFrm.inl"

// The one timer of the program, and its intervals in milliseconds.
static const UINT ANIMATION_TIMER = 5;
static const UINT FAST_INTERVAL = 2;
static const UINT MEDIUM_INTERVAL = 70;   // also the interval the animation starts with
static const UINT SLOW_INTERVAL = 300;

// Geometry of the stamps, in pixels.
static const int STAMP_SIZE = 70;         // width and height of a stamp, and the row height
static const int PICTURE_SIZE = 50;       // width and height of the source pictures
static const int STAMP_STEP = 10;         // from one stamp to the next in a row
static const int MARGIN = 5;              // left and top margin: where a row and a pass begin

static int g_nX = MARGIN;                 // left edge of the next stamp, client coordinates
static int g_nY = MARGIN;                 // top edge of the next stamp
// The client area's right and bottom edges when the frame was created. Set once: later sizes
// of the window do not change where stamps go.
static int g_nClientWidth = 0;
static int g_nClientHeight = 0;
static BOOL g_bBitmapsLoaded = FALSE;
static BOOL g_bSecondPicture = FALSE;     // the current row's picture: FALSE the first, TRUE the second

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_SPEED_FAST, OnSpeedFast)
    ON_COMMAND(ID_RUN_END, OnRunEnd)
    ON_COMMAND(ID_SPEED_MEDIUM, OnSpeedMedium)
    ON_COMMAND(ID_SPEED_SLOW, OnSpeedSlow)
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;

    // No callback: each tick comes to this window as WM_TIMER.
    SetTimer(ANIMATION_TIMER, MEDIUM_INTERVAL, NULL);

    CRect rect;
    GetClientRect(&rect);
    g_nClientWidth = rect.right;
    g_nClientHeight = rect.bottom;
    return 0;
}

void CMainFrame::OnTimer(UINT nIDEvent)
{
    // The frame's own client area, not the view's: the stamp lies over the view.
    CDC* pDC = GetDC();
    CDC memDC;
    // Made on the first tick, freed at process exit.
    static CBitmap s_bmPictures[2];

    MessageBeep(MB_OK);

    if (!g_bBitmapsLoaded) {
        s_bmPictures[0].LoadBitmap(IDB_PICTURE1);
        s_bmPictures[1].LoadBitmap(IDB_PICTURE2);
        g_bBitmapsLoaded = TRUE;
    }

    memDC.CreateCompatibleDC(pDC);
    // What this displaces is not put back: the memory context goes with the picture in it.
    memDC.SelectObject((HGDIOBJ)s_bmPictures[g_bSecondPicture ? 1 : 0]);
    pDC->StretchBlt(g_nX, g_nY, STAMP_SIZE, STAMP_SIZE, &memDC, 0, 0, PICTURE_SIZE, PICTURE_SIZE,
                    SRCCOPY);
    ReleaseDC(pDC);

    g_nX += STAMP_STEP;
    // The bounds are tested against the next stamp, so a row's first stamp and a pass's first
    // row are drawn whatever the size.
    if (g_nX + STAMP_SIZE > g_nClientWidth) {
        g_nX = MARGIN;
        g_nY += STAMP_SIZE;
        g_bSecondPicture = !g_bSecondPicture;
        if (g_nY + STAMP_SIZE > g_nClientHeight)
            g_nY = MARGIN;
    }

    CFrameWnd::OnTimer(nIDEvent);
}

void CMainFrame::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    // The menu bar's own "속도" popup, not a copy; the chosen command comes back to this frame.
    CMenu* pSpeedMenu = GetMenu()->GetSubMenu(0);
    pSpeedMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this, NULL);
}

// The same timer id on the same window replaces the running timer: only the pace changes.
void CMainFrame::OnSpeedFast() { SetTimer(ANIMATION_TIMER, FAST_INTERVAL, NULL); }
void CMainFrame::OnSpeedMedium() { SetTimer(ANIMATION_TIMER, MEDIUM_INTERVAL, NULL); }
void CMainFrame::OnSpeedSlow() { SetTimer(ANIMATION_TIMER, SLOW_INTERVAL, NULL); }

// Ends the process at once: no window is closed and no question is asked.
void CMainFrame::OnRunEnd() { exit(0); }
