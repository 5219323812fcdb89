#include "DebugQuery.h"
#include "CGdiObject.h"

UINT __stdcall AfxGetDebugQueryMessage()
{
    static UINT s_nMessage = ::RegisterWindowMessageW(AFX_DEBUG_QUERY_MESSAGE_NAME);
    return s_nMessage;
}

namespace {
// The number of live GDI objects in this process. Windows tells it through GetGuiResources;
// Wine 8 answers 0 there, but takes a handle's table slot alone (its low word, with a zero high
// word) for the object in that slot, so the table can be walked: 65536 calls, about a
// millisecond.
LRESULT ProcessGdiObjects()
{
    DWORD nObjects = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    if (nObjects != 0)
        return (LRESULT)nObjects;
    for (ULONG_PTR nSlot = 1; nSlot <= 0xFFFF; ++nSlot)
        if (::GetObjectType((HGDIOBJ)nSlot) != 0)
            ++nObjects;
    return (LRESULT)nObjects;
}
}

BOOL __stdcall AfxAnswerDebugQuery(UINT message, WPARAM wParam, LRESULT* pResult)
{
    if (message == 0 || message != AfxGetDebugQueryMessage())
        return FALSE;
    switch (wParam) {
    case afxQueryPresent: *pResult = 1; break;
    case afxQueryLiveGdiObjects: *pResult = AfxGetLiveGdiObjectCount(); break;
    case afxQueryBorrowedDCs: *pResult = AfxGetBorrowedDCCount(); break;
    case afxQueryProcessGdiObjects: *pResult = ProcessGdiObjects(); break;
    default: *pResult = -1; break;
    }
    return TRUE;
}
