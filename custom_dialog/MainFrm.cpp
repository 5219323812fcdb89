// Sarvin2's main window: the creature command with its stamping, the size tracking and the end
// command. The stamping state is this file's, one set per process.
#include "Afx.h"
#include "Resource.h"
#include "MainFrm.h"

#include <cstdlib>
#include <ctime>

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

// The single-document frame's creation by class, construction and debug checks.
#include "SdiMainFrm.inl"

// The counts that are stamped, bounds included; any other sends the user back to the dialog.
static const int MIN_COUNT = 10;
static const int MAX_COUNT = 30;

// One picture for each creature kind of the dialog: 0, 1 and 2.
static const int CREATURE_KINDS = 3;
static const int PICTURE_SIZE = 50;       // width and height of the source pictures

// Random values are a draw of rand() (0 to RAND_DIVISOR) times a range, divided by RAND_DIVISOR.
static const int RAND_DIVISOR = 32767;
static const int BOTTOM_BAND = 100;       // stamps start at most this far above the bottom edge
static const int SIZE_SHARE = 5;          // a stamp grows by up to this share of the client size
static const int MIN_STAMP_SIZE = 30;     // a stamp's smallest width and height

// The frame's client size as of the last WM_SIZE: it bounds where stamps go and how big they get.
static int g_nClientWidth = 0;
static int g_nClientHeight = 0;
// The pictures are loaded, and the random generator seeded, once per process.
static BOOL g_bBitmapsLoaded = FALSE;

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_COMMAND(ID_WHICH_CREATURE, OnWhichCreature)
    ON_COMMAND(ID_RUN_END, OnRunEnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CMainFrame::OnWhichCreature()
{
    int n;
    int kind;
    for (;;) {
        // The whole client area, background included: the last command's stamps go while the
        // dialog is shown (the frame does not clip its view, so the view repaints too).
        InvalidateRect(NULL, TRUE);
        // OK and Cancel both go on: after Cancel the members hold what was last confirmed.
        m_dlgGogi.DoModal();
        n = m_dlgGogi.m_nCount;
        kind = m_dlgGogi.m_nKind;
        if (n < MIN_COUNT || n > MAX_COUNT)
            continue;
        // No creature chosen (-1, until the user first confirms one) has no picture: it is
        // treated like a rejected count, so the dialog opens again and nothing is drawn. Only a
        // kind that has a picture in the store goes on.
        if (kind < 0 || kind >= CREATURE_KINDS)
            continue;
        break;
    }

    // Built the first time a command gets this far, freed at process exit.
    static CBitmap s_bmPictures[CREATURE_KINDS];

    if (!g_bBitmapsLoaded) {
        // Seeded at the first accepted command, never again: later commands go on with the
        // same sequence.
        srand((unsigned)time(NULL));
        s_bmPictures[0].LoadBitmap(IDB_OCTOPUS);
        s_bmPictures[1].LoadBitmap(IDB_PENGUIN);
        s_bmPictures[2].LoadBitmap(IDB_SEAHORSE);
        g_bBitmapsLoaded = TRUE;
    }

    // The frame's own client area, not the view's: the stamps lie over the view until it
    // repaints.
    CDC* pDC = GetDC();
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    // What this displaces is not put back: the memory context goes with the picture in it, and
    // the picture stays loaded.
    memDC.SelectObject((HGDIOBJ)s_bmPictures[kind]);

    for (int i = 0; i < n; ++i) {
        // Four draws in this order; the product comes first and the division truncates. x may
        // reach the right edge itself, and y lies between 0 and H - 100 whichever is the larger.
        int x = rand() * g_nClientWidth / RAND_DIVISOR;
        int y = rand() * (g_nClientHeight - BOTTOM_BAND) / RAND_DIVISOR;
        int w = rand() * (g_nClientWidth / SIZE_SHARE) / RAND_DIVISOR + MIN_STAMP_SIZE;
        int h = rand() * (g_nClientHeight / SIZE_SHARE) / RAND_DIVISOR + MIN_STAMP_SIZE;
        // AND: the picture's white ground leaves the window as it is; only the creature shows.
        pDC->StretchBlt(x, y, w, h, &memDC, 0, 0, PICTURE_SIZE, PICTURE_SIZE, SRCAND);
    }

    ReleaseDC(pDC);
}

// Ends the process at once: no window is closed and no question is asked.
void CMainFrame::OnRunEnd() { exit(0); }

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    // Every kind of size change, minimising included, overwrites the stored size.
    g_nClientWidth = cx;
    g_nClientHeight = cy;
}
