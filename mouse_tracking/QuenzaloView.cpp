// Quenzalo's view: dragging with the left button stamps a trail of the picture chosen at the
// press (Shift, Ctrl), the release draws it once more, over the whole view or a third of its
// size at the cursor depending on how often a view has gained the focus, and a double click
// ends the program. Nothing drawn is kept, so a repaint erases it.
#include "Afx.h"
#include "Resource.h"
#include "QuenzaloDoc.h"
#include "QuenzaloView.h"

#include <cstdlib>

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

#include "ViewSkeleton.inl"

// Which element of g_bmPictures a press chooses.
static const int PICTURE_NO_KEY = 0;      // neither Shift nor Ctrl: picture 130
static const int PICTURE_SHIFT = 1;       // Shift alone: picture 131
static const int PICTURE_CTRL = 2;        // Ctrl, with or without Shift: picture 132
static const int PICTURE_COUNT = 3;

// Sizes in pixels.
static const int PICTURE_SIZE = 50;       // width and height of the pictures
static const int STAMP_SIZE = 70;         // width and height of a copy in the trail
// The release copies the picture onto a third of the client width and height...
static const int RELEASE_DIVISOR = 3;
// ...except when the focus count is a multiple of this: then over the whole client area.
static const int FOCUS_CYCLE = 3;

// The pause between the two copies of a stamp, in milliseconds.
static const DWORD STAMP_PAUSE = 1;

// One set for the whole process, shared by every view of every document window. The picture
// array is constructed after the application object and destroyed before it (see the link
// order in CMakeLists.txt).
static CBitmap g_bmPictures[PICTURE_COUNT];   // 130, 131, 132 once loaded; empty until then
static int g_nSelectedPicture = PICTURE_NO_KEY;
static int g_nFocusCount = 0;                 // focus gains of any view; never reset
static BOOL g_bBitmapsLoaded = FALSE;

BEGIN_MESSAGE_MAP(CQuenzaloView, CView)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

// Nothing of the framework's end runs: no window closes, no document is asked about, and the
// settings (the recent-file list) are not written. The exit-time destructors still run: the
// pictures go first, then the application object.
void CQuenzaloView::OnLButtonDblClk(UINT, CPoint)
{
    exit(0);
}

// The keys are read as they are now, not from the message's flags. The press draws nothing
// and does not capture the mouse.
void CQuenzaloView::OnLButtonDown(UINT nFlags, CPoint point)
{
    g_nSelectedPicture = PICTURE_NO_KEY;
    if (GetAsyncKeyState(VK_SHIFT) < 0)
        g_nSelectedPicture = PICTURE_SHIFT;
    if (GetAsyncKeyState(VK_CONTROL) < 0)
        g_nSelectedPicture = PICTURE_CTRL;
    CWnd::OnLButtonDown(nFlags, point);
}

void CQuenzaloView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CDC memDC;
    CDC* pDC = GetDC();
    if (pDC != NULL) {
        memDC.CreateCompatibleDC(pDC);
        memDC.SelectObject(g_bmPictures[g_nSelectedPicture].GetSafeHandle());
        // The default mix mode; it governs pens and brushes, not the copy.
        pDC->SetROP2(R2_COPYPEN);
        CRect rect;
        GetClientRect(&rect);
        if (g_nFocusCount % FOCUS_CYCLE == 0)
            pDC->StretchBlt(0, 0, rect.right, rect.bottom, &memDC, 0, 0, PICTURE_SIZE, PICTURE_SIZE,
                            SRCCOPY);
        else
            pDC->StretchBlt(point.x, point.y, rect.right / RELEASE_DIVISOR,
                            rect.bottom / RELEASE_DIVISOR, &memDC, 0, 0, PICTURE_SIZE, PICTURE_SIZE,
                            SRCCOPY);
        ReleaseDC(pDC);
    }
    CWnd::OnLButtonUp(nFlags, point);
}

// The physical left button, not the message's flags, decides: a drag that began anywhere
// stamps as soon as the cursor moves over a view.
void CQuenzaloView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (GetAsyncKeyState(VK_LBUTTON) < 0) {
        CDC memDC;
        CDC* pDC = GetDC();
        if (pDC != NULL) {
            // The mix mode governs pens and brushes only: the copies replace what is there.
            pDC->SetROP2(R2_XORPEN);
            memDC.CreateCompatibleDC(pDC);
            memDC.SelectObject(g_bmPictures[g_nSelectedPicture].GetSafeHandle());
            pDC->StretchBlt(point.x, point.y, STAMP_SIZE, STAMP_SIZE, &memDC, 0, 0, PICTURE_SIZE,
                            PICTURE_SIZE, SRCCOPY);
            Sleep(STAMP_PAUSE);
            // The same pixels again.
            pDC->StretchBlt(point.x, point.y, STAMP_SIZE, STAMP_SIZE, &memDC, 0, 0, PICTURE_SIZE,
                            PICTURE_SIZE, SRCCOPY);
            ReleaseDC(pDC);
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CQuenzaloView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    ++g_nFocusCount;
}

// A view's first WM_SIZE comes while its document window is made, before any mouse input,
// so the pictures are there before anything draws. A picture that fails to load stays empty,
// and the load is not tried again.
void CQuenzaloView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (!g_bBitmapsLoaded) {
        g_bmPictures[PICTURE_NO_KEY].LoadBitmap(IDB_PICTURE1);
        g_bmPictures[PICTURE_SHIFT].LoadBitmap(IDB_PICTURE2);
        g_bmPictures[PICTURE_CTRL].LoadBitmap(IDB_PICTURE3);
        g_bBitmapsLoaded = TRUE;
    }
}
