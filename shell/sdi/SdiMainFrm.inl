// The skeleton of a single-document program's CMainFrame, the same in every such program: a
// plain frame window that the single-document template creates by class, with nothing of its
// own but the base's checks. The program's MainFrm.cpp includes this after its THIS_FILE, so
// that the objects made through the runtime class are recorded as made in MainFrm; the program
// declares the class (these six operations, then its own members and handlers) in MainFrm.h.

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

// Members, where the program has any, are made after the base and go before it.
CMainFrame::CMainFrame() {}
CMainFrame::~CMainFrame() {}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFrameWnd::PreCreateWindow(cs) ? TRUE : FALSE;
}

void CMainFrame::AssertValid() const { CFrameWnd::AssertValid(); }
void CMainFrame::Dump(CDumpContext& dc) const { CFrameWnd::Dump(dc); }
