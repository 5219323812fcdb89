// Print preview, shown in the main frame in place of its documents: the frame's pane (the
// multi-document client, or a single-document frame's view) and its bars are hidden, the
// preview bar takes the top and this view the rest, beside the status bar. Each page is drawn
// by the previewed view's own OnPrepareDC and OnPrint, as for the printer: into an enhanced
// metafile whose reference is the printer's device context, so that the view works in the
// printer's units and resolution, and the metafile is then played scaled into a page-shaped
// white area. Without a printer the page is A4 at 300 dots per inch.
//
// The previewed view's hooks run as for printing: OnPreparePrinting (with m_bPreview; zero
// shows nothing), OnBeginPrinting, OnPrepareDC and OnPrint for each page shown, OnEndPrinting
// when the preview closes.
//
// Close (the button, AFX_IDS_PREVIEW_CLOSE, or Escape) brings the frame back as it was: the
// same windows shown, the same active document window and view with the focus, the menu bar
// and the bars. While the preview is shown the menu bar is greyed and the frame's keys are the
// preview's own (Escape, Page Up and Down, the bar's mnemonics).
#pragma once
#include "CView.h"
#include "CDC.h"
#include <vector>

class CPrintInfo;
class CFrameWnd;
class CPreviewBar;

class CPreviewView : public CView {
    DECLARE_DYNAMIC(CPreviewView)
public:
    // Shows pView's preview in its top-level frame. FALSE when the view's OnPreparePrinting
    // stopped it or the preview's windows could not be made (nothing has changed then).
    static BOOL PASCAL Start(CView* pView);

    // The page shown (from 1), and whether a page follows it.
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    BOOL HasNextPage() const { return m_bNextPage; }
    void ShowPage(UINT nPage);
    // Ends the preview; the frame is as it was before it. With bPrint, the previewed view then
    // gets the print command.
    void Close(BOOL bPrint = FALSE);

    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnPreviewPrint();
    afx_msg void OnPreviewNext();
    afx_msg void OnPreviewPrev();
    afx_msg void OnPreviewClose();

    DECLARE_MESSAGE_MAP()

protected:
    CPreviewView();
    ~CPreviewView() override;

private:
    // The view's preparation and OnBeginPrinting; FALSE when OnPreparePrinting said no.
    BOOL Prepare(CView* pView);
    // The previewed view, or NULL once its window is gone (its document closed meanwhile).
    CView* PrintView() const;
    // Replaces the frame's pane, bars and menu with the preview; RestoreFrame puts them back
    // (with bLayout, and the focus, unless the frame itself is going).
    BOOL TakeOverFrame();
    void RestoreFrame(BOOL bLayout);
    void DestroyBar();
    // Runs the view's OnPrepareDC for nPage and, with phPage, its OnPrint into a new metafile.
    // FALSE when the view has no such page (its OnPrepareDC or its page range says so).
    BOOL RenderPage(UINT nPage, HENHMETAFILE* phPage);
    CRect PageRect() const;   // where the whole sheet goes in the client area
    // OnEndPrinting, once.
    void EndPrinting();

    CView* m_pPrintView;
    HWND m_hWndPrintView;
    CPrintInfo* m_pInfo;
    CFrameWnd* m_pFrame;
    CPreviewBar* m_pBar;

    // The printer's device context (its owner is m_pInfo's dialog until the preview takes it),
    // or a screen context standing in for the standard page.
    CDC m_dcPrinter;
    BOOL m_bPrinter;
    CSize m_sizePaper;        // the whole sheet, in printer pixels
    CSize m_sizePrintable;    // the printable area, in printer pixels
    CPoint m_ptPrintable;     // where the printable area starts on the sheet
    CSize m_sizeDpi;

    UINT m_nCurrentPage;
    BOOL m_bNextPage;
    HENHMETAFILE m_hPage;

    // What the frame looked like, to bring it back.
    std::vector<HWND> m_hiddenWindows;
    HWND m_hWndPane;          // the frame's pane, given another id while hidden
    HWND m_hWndFocus;
    CView* m_pActiveViewSaved;
    HMENU m_hMenu;
    std::vector<UINT> m_menuStates;
    BOOL m_bFrameTaken;
    BOOL m_bEnded;
};
