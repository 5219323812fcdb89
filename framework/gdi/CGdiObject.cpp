#include "CGdiObject.h"
#include "CHandleMap.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {
typedef CHandleMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject> GdiMap;
// Never destroyed: objects of static storage (a program's pictures) give their handles back
// at process exit, after the function-local statics are gone.
GdiMap& Objects()
{
    static GdiMap* s_pMap = new GdiMap;
    return *s_pMap;
}
int g_nLiveObjects = 0;
}

int g_nBorrowedDCs = 0;

int AFXAPI AfxGetLiveGdiObjectCount() { return g_nLiveObjects; }
int AFXAPI AfxGetBorrowedDCCount() { return g_nBorrowedDCs; }

CGdiObject::CGdiObject() : m_hObject(NULL) {}
CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return Objects().FromHandle(hObject); }
void PASCAL CGdiObject::DeleteTempMap() { Objects().DeleteTemporary(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == NULL)
        return FALSE;
    DeleteObject();
    Objects().Attach(hObject, this);
    m_hObject = hObject;
    ++g_nLiveObjects;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (Objects().Detach(hObject, this))
        --g_nLiveObjects;
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL)
        return FALSE;
    // A temporary wrapper never reaches here with a handle: the map clears it first.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return ::GetObjectW(m_hObject, nCount, lpObject);
}
