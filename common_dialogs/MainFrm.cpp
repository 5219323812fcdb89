// Sarvin1's main window: its status bar, the file, font and colour commands and the end
// command. The handlers draw straight onto the frame's own device context, which has no
// clip-children style, so the drawing shows over the view and the status bar; nothing of it is
// kept, and the next repaint erases it.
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

// The status bar's panes: the message pane, then the lock-key indicators.
static const UINT statusIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

// The font the next font dialog starts from: all zero until the user first confirms one, then
// the last font confirmed. Lives as long as the process.
static LOGFONT g_logFont;

// The open dialog's file types in the system's form: description and pattern, each ended by a
// zero byte, and an empty string (the literal's own zero) ending the list.
static const char FILE_FILTER[] = "Text File\0 *.txt\0기타 File(dsw, cpp)\0*.dsw;*.cpp\0";
static_assert(sizeof(FILE_FILTER) == 50, "the filter is 50 bytes in code page 949");

static const char SELECTED_FILE_CAPTION[] = "선택된 파일";
static const char FIRST_LINE[] = "괴롭고 고달픈 VC++에로의 길...";
static const char SECOND_LINE[] = "마셔서 괴로음과 고달픔을 잊을수 있다면...";

// Where the lines go, in client pixels: the top-left corner of each.
static const int TEXT_X = 5;
static const int FIRST_LINE_Y = 100;
static const int SECOND_LINE_Y = 200;

// The rectangle the colour command fills, in client pixels; it is cut at the window's edge.
static const int FILL_LEFT = 0;
static const int FILL_TOP = 0;
static const int FILL_RIGHT = 1000;
static const int FILL_BOTTOM = 1000;

// The colour dialog's start, every time: red 1, green 0, blue 0, next to black.
static const COLORREF INITIAL_COLOR = 1;
static const DWORD FONT_DIALOG_FLAGS = CF_SCREENFONTS | CF_PRINTERFONTS | CF_EFFECTS;

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_SELECT, OnFileSelect)
    ON_COMMAND(ID_FONT_DIALOG, OnFontDialog)
    ON_COMMAND(ID_RUN_END, OnRunEnd)
    ON_COMMAND(ID_COLOR_DIALOG, OnColorDialog)
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;

    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_statusBar.SetIndicators(statusIndicators, sizeof(statusIndicators) / sizeof(UINT))) {
        TRACE0("Failed to create status bar\n");
        return -1;
    }
    return 0;
}

void CMainFrame::OnFileSelect()
{
    CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, NULL, NULL);
    // The list goes in as it is, not through the '|' filter argument; no filter index is set,
    // so the dialog starts on the first pair.
    dlg.m_ofn.lpstrFilter = FILE_FILTER;

    if (dlg.DoModal() == IDOK) {
        CString strPath = dlg.GetPathName();
        MessageBox(strPath, SELECTED_FILE_CAPTION, MB_ICONINFORMATION);
    }
}

void CMainFrame::OnFontDialog()
{
    CFontDialog dlg(&g_logFont, FONT_DIALOG_FLAGS, NULL, NULL);
    if (dlg.DoModal() != IDOK)
        return;

    CDC* pDC = GetDC();
    // The dialog has written the chosen font into g_logFont; the font is made from there.
    CFont font;
    font.CreateFontIndirect(&g_logFont);
    HGDIOBJ hOldFont = pDC->SelectObject(font.GetSafeHandle());

    // The device context's own colours, background mode and alignment: each point is the
    // top-left corner of its line.
    pDC->TextOut(TEXT_X, FIRST_LINE_Y, CString(FIRST_LINE));
    pDC->TextOut(TEXT_X, SECOND_LINE_Y, CString(SECOND_LINE));

    pDC->SelectObject(hOldFont);
    ReleaseDC(pDC);
    // The font goes with its object, after the device context has let go of it.
}

void CMainFrame::OnRunEnd()
{
    exit(0);
}

void CMainFrame::OnColorDialog()
{
    CColorDialog dlg(INITIAL_COLOR, 0, NULL);
    if (dlg.DoModal() != IDOK)
        return;

    CDC* pDC = GetDC();
    CBrush brush;
    brush.CreateSolidBrush(dlg.GetColor());
    HGDIOBJ hOldBrush = pDC->SelectObject(brush.GetSafeHandle());

    // Outlined in the device context's default pen, filled with the chosen colour.
    pDC->Rectangle(FILL_LEFT, FILL_TOP, FILL_RIGHT, FILL_BOTTOM);

    pDC->SelectObject(hOldBrush);
    ReleaseDC(pDC);
    UpdateWindow();
    // The brush goes with its object.
}
