#include "EventSinkMap.h"
#include "CCmdTarget.h"
#include "CException.h"
#include <cstring>

// The root of every event-sink map chain: no entries, no base.
static const AFX_EVENTSINKMAP_ENTRY* PASCAL NoEventSinkEntries()
{
    static const AFX_EVENTSINKMAP_ENTRY entries[] = { { 0, 0, NULL, (AFX_PMSG)0, NULL } };
    return entries;
}
static const AFX_EVENTSINKMAP* PASCAL NoBaseEventSinkMap() { return NULL; }
const AFX_EVENTSINKMAP CCmdTarget::eventsinkMap = { &NoBaseEventSinkMap, &NoEventSinkEntries };

const AFX_EVENTSINKMAP_ENTRY* AFXAPI AfxFindEventSinkEntry(const AFX_EVENTSINKMAP* pMap,
                                                           UINT nCtlID, DISPID dispid)
{
    for (; pMap != NULL; pMap = pMap->pfnGetBaseMap()) {
        for (const AFX_EVENTSINKMAP_ENTRY* e = pMap->pfnGetEntries(); e->pbParams != NULL; ++e) {
            if (e->nCtlID == nCtlID && e->dispid == dispid)
                return e;
        }
    }
    return NULL;
}

AFX_VARIANT_ARGS::AFX_VARIANT_ARGS(size_t n) : v(n)
{
    for (VARIANT& x : v)
        VariantInit(&x);
}

AFX_VARIANT_ARGS::~AFX_VARIANT_ARGS()
{
    for (VARIANT& x : v)
        VariantClear(&x);
}

namespace {
// Converts an event's arguments (pParams, last first) to the entry's parameter codes, first
// first. A by-reference argument is only passed on: it must be of the code's type exactly.
HRESULT ConvertArgs(const BYTE* pbParams, DISPPARAMS* pParams, AFX_VARIANT_ARGS* pOut)
{
    UINT nArgs = (UINT)pOut->v.size();
    UINT nGiven = pParams != NULL ? pParams->cArgs : 0;
    if (nGiven != nArgs)
        return DISP_E_BADPARAMCOUNT;
    for (UINT i = 0; i < nArgs; ++i) {
        // IDispatch passes the arguments last first.
        VARIANT& src = pParams->rgvarg[nArgs - 1 - i];
        BYTE code = pbParams[i];
        if (code & VTS_BYREF_BIT) {
            VARTYPE vt = (VARTYPE)(VT_BYREF | (code & ~VTS_BYREF_BIT));
            if (src.vt != vt)
                return DISP_E_TYPEMISMATCH;
            pOut->v[i] = src;   // the pointer only: nothing to clear
        } else if (FAILED(VariantChangeType(&pOut->v[i], &src, 0, code))) {
            return DISP_E_TYPEMISMATCH;
        }
    }
    return S_OK;
}
}

HRESULT AFXAPI AfxDispatchControlEvent(CCmdTarget* pTarget, UINT nCtlID, DISPID dispid,
                                       DISPPARAMS* pParams)
{
    if (pTarget == NULL)
        return DISP_E_MEMBERNOTFOUND;
    const AFX_EVENTSINKMAP_ENTRY* e =
        AfxFindEventSinkEntry(pTarget->GetEventSinkMap(), nCtlID, dispid);
    if (e == NULL)
        return DISP_E_MEMBERNOTFOUND;
    AFX_VARIANT_ARGS converted(strlen((const char*)e->pbParams));
    HRESULT hr = ConvertArgs(e->pbParams, pParams, &converted);
    if (FAILED(hr)) {
        TRACE("Warning: event %ld of control %u does not fit its handler's parameters.\n",
              (long)dispid, nCtlID);
        return hr;
    }
    try {
        hr = e->pfnCall(pTarget, e->pfn, converted.v.data(), (UINT)converted.v.size());
    } catch (CException* pException) {
        // The handler is ours, the caller is the control's code: the exception stops here.
        pException->ReportError();
        pException->Delete();
        return DISP_E_EXCEPTION;
    }
    if (FAILED(hr))
        TRACE("Warning: the handler of event %ld of control %u takes other parameters.\n",
              (long)dispid, nCtlID);
    return hr;
}
