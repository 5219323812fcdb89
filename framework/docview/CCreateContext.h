// What a frame needs to know while its window is created, so that it can make its view: the
// view's class, the document it shows and the template that made them. Passed through the
// creation parameters of the frame's and the view's windows.
#pragma once
#include "CObject.h"

class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass;   // the view to create, or NULL for none
    CDocument* m_pCurrentDoc;         // the document the new view shows
    CDocTemplate* m_pNewDocTemplate;  // the template that makes the frame (menu, icon)
    CView* m_pLastView;               // a view whose window this one copies (Window New)
    CFrameWnd* m_pCurrentFrame;       // the frame this one copies (Window New)
};
