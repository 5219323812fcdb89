// Tolvarin's view: every mouse move over it beeps and writes the position at its top left
// corner; the right button ends the program at once. Nothing drawn is kept, so a repaint
// erases the text.
#include "Afx.h"
#include "TolvarinDoc.h"
#include "TolvarinView.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _DEBUG
#define new DEBUG_NEW
#undef THIS_FILE
static char THIS_FILE[] = __FILE__;
#endif

#include "ViewSkeleton.inl"

BEGIN_MESSAGE_MAP(CTolvarinView, CView)
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

void CTolvarinView::OnMouseMove(UINT nFlags, CPoint point)
{
    char buffer[100];
    MessageBeep(MB_OK);
    // At most 41 bytes: each coordinate is six characters at the most.
    sprintf(buffer, "마우스 커서 좌표(x, y) : (%d, %d)", (int)point.x, (int)point.y);
    CDC* pDC = GetDC();
    if (pDC != NULL) {
        pDC->TextOut(5, 3, buffer, (int)strlen(buffer));
        ReleaseDC(pDC);
    }
    CWnd::OnMouseMove(nFlags, point);
}

// Nothing of the framework's end runs: no window closes, no document is asked about, and the
// settings (the recent-file list) are not written.
void CTolvarinView::OnRButtonDown(UINT, CPoint)
{
    exit(0);
}
