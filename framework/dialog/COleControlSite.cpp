/*
 * Creates hosted ActiveX controls, follows their windows until they are destroyed, and carries
 * calls and events between them and the program. Create gets a control from the framework's table
 * or, failing that, from COM, then subclasses its window and enters the site in a map keyed by
 * window handle. Calls go from CWnd::InvokeHelper through that map to InvokeHelperV, which turns C
 * arguments into VARIANTs and back. Events arrive at an EventSink, which passes them to OnEvent
 * while its site exists. The window owns the site: WM_NCDESTROY removes the map entry and deletes
 * the site.
 */
#include "COleControlSite.h"
#include "COleClientSite.h"
#include "COleControlContainer.h"
#include "COleDispatchException.h"
#include "COleException.h"
#include "EventSinkMap.h"
#include "Encoding.h"
#include <cstdarg>
#include <cstring>
#include <map>
#include <vector>

namespace {
typedef std::map<HWND, COleControlSite*> SiteMap;
// Maps a control's window to its site. Being a function-local static, the map is built on first
// use, so it does not depend on initialisation order between source files.
SiteMap& Sites()
{
    static SiteMap map;
    return map;
}

// What a hosted control calls with its events. It belongs to the control as much as to the
// site (both hold a reference), so it outlives the site and then ignores what comes.
class EventSink : public IDispatch {
public:
    // The count starts at 1 for the site's own reference, which the site's destructor releases;
    // the control adds its own through AddRef or QueryInterface.
    EventSink(COleControlSite* pSite, REFIID iidEvents) : m_nRefs(1), m_pSite(pSite),
                                                          m_iidEvents(iidEvents) {}
    void Disconnect() { m_pSite = NULL; }
    // Must run before Advise: a connection point usually queries the sink for its event interface
    // there, and QueryInterface refuses an identifier it has not been told.
    void SetEventInterface(REFIID iid) { m_iidEvents = iid; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == NULL)
            return E_POINTER;
        // A control built on connection points asks for its own event interface.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
            (!IsEqualIID(m_iidEvents, GUID_NULL) && IsEqualIID(riid, m_iidEvents))) {
            *ppv = static_cast<IDispatch*>(this);
            // The event interface gets the same pointer as IDispatch, because a dispatch event
            // interface delivers its events through Invoke.
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return (ULONG)InterlockedIncrement(&m_nRefs); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local because m_nRefs no longer exists once the object has
        // deleted itself.
        LONG n = InterlockedDecrement(&m_nRefs);
        if (n == 0)
            delete this;
        return (ULONG)n;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override
    {
        if (pctinfo != NULL)
            *pctinfo = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override
    {
        if (ppTInfo != NULL)
            *ppTInfo = NULL;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    // The event is recognised by its dispatch id alone; interface, locale and flags are ignored.
    // After OnEvent returns, only the local hr is used, so nothing here depends on the site
    // outliving the handler.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* pParams,
                                     VARIANT* pResult, EXCEPINFO*, UINT*) override
    {
        if (pResult != NULL)
            VariantInit(pResult);
        if (m_pSite == NULL)
            return S_OK;   // the site is gone: nobody listens any more
        // An event nobody handles is no error of the control's.
        HRESULT hr = m_pSite->OnEvent(dispid, pParams);
        return hr == DISP_E_MEMBERNOTFOUND ? S_OK : hr;
    }

private:
    // Private, so that code outside the class cannot delete the sink past its reference count;
    // Release is the way to end it.
    virtual ~EventSink() {}
    LONG m_nRefs;
    COleControlSite* m_pSite;
    IID m_iidEvents;
};

const UINT_PTR kSiteSubclassId = 0x4F4C4553;   // "OLES": our subclass on a control's window
}

// Everything a creation step may fill starts as NULL, so the destructor can clean up a site whose
// creation stopped halfway. The sink exists from the start because the control's factory receives
// it during creation.
COleControlSite::COleControlSite(HWND hWndContainer, REFCLSID clsid, UINT nID)
    : m_hWndContainer(hWndContainer), m_clsid(clsid), m_nID(nID), m_hWnd(NULL),
      m_pDispatch(NULL), m_pEventSink(new EventSink(this, GUID_NULL)), m_pObject(NULL),
      m_pClientSite(NULL), m_pEventConnection(NULL), m_dwEventCookie(0)
{
}

// Lets go in a fixed order: first events are cut off, then the connection, the object, the client
// site and the automation pointer are released. The sink is disconnected first, so an event fired
// while the control closes no longer reaches this half-destroyed site.
COleControlSite::~COleControlSite()
{
    static_cast<EventSink*>(m_pEventSink)->Disconnect();
    // CreateForeignControl keeps this pointer only when Advise succeeded, so the cookie is valid
    // here.
    if (m_pEventConnection != NULL) {
        m_pEventConnection->Unadvise(m_dwEventCookie);
        m_pEventConnection->Release();
    }
    if (m_pObject != NULL) {
        // Nothing is saved on closing. Clearing the client site afterwards makes the object drop
        // its reference before ours is released below.
        m_pObject->Close(OLECLOSE_NOSAVE);
        m_pObject->SetClientSite(NULL);
        m_pObject->Release();
    }
    if (m_pClientSite != NULL) {
        m_pClientSite->Disconnect();
        m_pClientSite->Release();
    }
    if (m_pDispatch != NULL)
        m_pDispatch->Release();
    m_pEventSink->Release();
}

COleControlSite* PASCAL COleControlSite::Create(HWND hWndContainer, REFCLSID clsid, UINT nID,
                                                DWORD dwStyle, const RECT& rect,
                                                const void* pState, UINT cbState)
{
    COleControlSite* pSite = new COleControlSite(hWndContainer, clsid, nID);
    // A control has to be a child window whatever its template item says, and WS_POPUP cannot be
    // combined with WS_CHILD.
    dwStyle = (dwStyle | WS_CHILD) & ~WS_POPUP;
    BOOL bCreated = FALSE;
    // COleDialogTemplate stores GUID_NULL when the text in braces does not parse as a class
    // identifier.
    if (IsEqualCLSID(clsid, GUID_NULL)) {
        TRACE("Warning: control %u names no valid class identifier.\n", nID);
    } else if (AFX_OLECONTROL_CREATEPROC pfnCreate = AfxFindOleControl(clsid)) {
        // The control may already fire events inside this call: container and id are set, so
        // OnEvent can route them. The site is not yet in the map, though, so FromControlWindow
        // does not find it until Create has finished.
        HRESULT hr = pfnCreate(hWndContainer, rect, nID, dwStyle, pState, cbState,
                               pSite->m_pEventSink, &pSite->m_hWnd, &pSite->m_pDispatch);
        bCreated = SUCCEEDED(hr) && pSite->m_hWnd != NULL;
        if (!bCreated)
            TRACE("Warning: the control's factory failed (0x%08lX).\n", (unsigned long)hr);
    } else {
        bCreated = pSite->CreateForeignControl(dwStyle, rect, pState, cbState);
    }
    // A factory may fail after making its window, so that window is destroyed here. No subclass is
    // on it yet, so its destruction does not delete the site and the explicit delete is the only
    // one.
    if (!bCreated) {
        if (pSite->m_hWnd != NULL && ::IsWindow(pSite->m_hWnd))
            ::DestroyWindow(pSite->m_hWnd);
        delete pSite;
        return NULL;
    }
    // The site goes with the control's window; the subclass tells it when.
    if (!::SetWindowSubclass(pSite->m_hWnd, &ControlSubclassProc, kSiteSubclassId,
                             (DWORD_PTR)pSite)) {
        TRACE("Warning: control %u cannot be watched; it is left out.\n", nID);
        ::DestroyWindow(pSite->m_hWnd);
        delete pSite;
        return NULL;
    }
    // From here the window owns the site; the returned pointer is valid only until the control's
    // window is destroyed.
    Sites()[pSite->m_hWnd] = pSite;
    return pSite;
}

LRESULT CALLBACK COleControlSite::ControlSubclassProc(HWND hWnd, UINT message, WPARAM wParam,
                                                      LPARAM lParam, UINT_PTR,
                                                      DWORD_PTR dwRefData)
{
    if (message != WM_NCDESTROY)
        return ::DefSubclassProc(hWnd, message, wParam, lParam);
    // The control ends first (it lets go of our event sink), then its site.
    LRESULT lResult = ::DefSubclassProc(hWnd, message, wParam, lParam);
    ::RemoveWindowSubclass(hWnd, &ControlSubclassProc, kSiteSubclassId);
    COleControlSite* pSite = (COleControlSite*)dwRefData;
    // The entry goes before the site is deleted, so that calls made while the control closes
    // cannot look up a dying site, nor a later window with a reused handle find it.
    Sites().erase(hWnd);
    pSite->m_hWnd = NULL;
    delete pSite;
    return lResult;
}

COleControlSite* PASCAL COleControlSite::FromControlWindow(HWND hWnd)
{
    // Uses find rather than the index operator, which would insert an empty entry for each window
    // that is not a control.
    SiteMap::const_iterator it = Sites().find(hWnd);
    return it != Sites().end() ? it->second : NULL;
}

COleControlSite* PASCAL COleControlSite::FromContainer(HWND hWndContainer, UINT nID)
{
    // The map is ordered by control window, so this walks all sites. If two controls of one
    // container share an id, the one with the lower handle value is returned.
    for (const SiteMap::value_type& entry : Sites()) {
        if (entry.second->m_hWndContainer == hWndContainer && entry.second->m_nID == nID)
            return entry.second;
    }
    return NULL;
}

HRESULT COleControlSite::OnEvent(DISPID dispid, DISPPARAMS* pParams)
{
    // The container is asked at each event: it is a window of ours for as long as it exists.
    return AfxDispatchControlEvent(CWnd::FromHandlePermanent(m_hWndContainer), m_nID, dispid,
                                   pParams);
}

// --- a control made by the system's factory ------------------------------------------------------

BOOL COleControlSite::CreateForeignControl(DWORD dwStyle, const RECT& rect, const void* pState,
                                           UINT cbState)
{
    // Only in-process servers and handlers are asked for; a class offered solely by a separate
    // executable fails here.
    HRESULT hr = ::CoCreateInstance(m_clsid, NULL, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
                                    IID_IOleObject, (void**)&m_pObject);
    if (FAILED(hr)) {
        TRACE("Warning: CoCreateInstance failed (0x%08lX).\n", (unsigned long)hr);
        return FALSE;
    }
    COleClientSite* pClientSite = new COleClientSite(m_hWndContainer, rect);
    m_pClientSite = pClientSite;
    // The client site is set before the state is loaded and the control activated, so that the
    // control can already query its container during both.
    m_pObject->SetClientSite(pClientSite);

    // The saved state is the control's stream.
    IPersistStreamInit* pPersist = NULL;
    // This interface is optional: a control without it is activated as it is. A failed load is
    // only traced, and activation still goes ahead.
    if (SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStreamInit, (void**)&pPersist))) {
        IStream* pStream = NULL;
        if (pState != NULL && cbState > 0 &&
            SUCCEEDED(::CreateStreamOnHGlobal(NULL, TRUE, &pStream))) {
            ULONG cbWritten = 0;
            LARGE_INTEGER zero = {};
            pStream->Write(pState, cbState, &cbWritten);
            // Writing leaves the position at the end of the stream; without going back to the
            // start, Load would find no data.
            pStream->Seek(zero, STREAM_SEEK_SET, NULL);
            hr = pPersist->Load(pStream);
            pStream->Release();
        } else {
            // Reached without a saved state, and also when no stream could be made; the control
            // then starts with its defaults.
            hr = pPersist->InitNew();
        }
        pPersist->Release();
        if (FAILED(hr))
            TRACE("Warning: the control did not take its state (0x%08lX).\n", (unsigned long)hr);
    }

    RECT rc = rect;
    // In-place activation is what makes the control create its window, which is then asked for
    // through IOleInPlaceObject. m_hWnd stays NULL when any of these steps fails, and a windowless
    // control is refused for the same reason.
    hr = m_pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, NULL, pClientSite, 0, m_hWndContainer, &rc);
    IOleInPlaceObject* pInPlace = NULL;
    if (SUCCEEDED(hr) &&
        SUCCEEDED(m_pObject->QueryInterface(IID_IOleInPlaceObject, (void**)&pInPlace))) {
        pInPlace->GetWindow(&m_hWnd);
        pInPlace->Release();
    }
    if (m_hWnd == NULL) {
        TRACE("Warning: the control has no window of its own (0x%08lX).\n", (unsigned long)hr);
        return FALSE;
    }
    ::SetWindowLongPtrW(m_hWnd, GWLP_ID, (LONG_PTR)m_nID);
    ::SetWindowLongW(m_hWnd, GWL_STYLE,
                     (::GetWindowLongW(m_hWnd, GWL_STYLE) & ~(WS_TABSTOP | WS_GROUP)) |
                         (LONG)(dwStyle & (WS_TABSTOP | WS_GROUP)));
    // May leave m_pDispatch NULL. The control is still shown, but InvokeHelperV then throws
    // E_NOINTERFACE.
    m_pObject->QueryInterface(IID_IDispatch, (void**)&m_pDispatch);

    // Events: the control's default source interface, through its connection point.
    IProvideClassInfo2* pInfo = NULL;
    IConnectionPointContainer* pPoints = NULL;
    // Stays GUID_NULL when the control does not name a default source interface; it then runs
    // without events, which does not count as a failure.
    IID iidEvents = GUID_NULL;
    if (SUCCEEDED(m_pObject->QueryInterface(IID_IProvideClassInfo2, (void**)&pInfo))) {
        pInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &iidEvents);
        pInfo->Release();
    }
    if (!IsEqualIID(iidEvents, GUID_NULL) &&
        SUCCEEDED(m_pObject->QueryInterface(IID_IConnectionPointContainer, (void**)&pPoints))) {
        static_cast<EventSink*>(m_pEventSink)->SetEventInterface(iidEvents);
        if (SUCCEEDED(pPoints->FindConnectionPoint(iidEvents, &m_pEventConnection)) &&
            FAILED(m_pEventConnection->Advise(m_pEventSink, &m_dwEventCookie))) {
            // Dropping the pointer tells the destructor that there is no connection to undo.
            m_pEventConnection->Release();
            m_pEventConnection = NULL;
        }
        pPoints->Release();
    }
    return TRUE;
}

// --- calls into the control ------------------------------------------------------------------------

namespace {
// Fills v from the next variable argument for the parameter code. FALSE for a code that the
// framework does not pass.
BOOL TakeArg(BYTE code, va_list& argList, VARIANT& v)
{
    VARTYPE vt = (VARTYPE)((code & VTS_BYREF_BIT) ? (VT_BYREF | (code & ~VTS_BYREF_BIT)) : code);
    v.vt = vt;
    // By-reference arguments hand over the caller's own pointer, so the control writes straight
    // into the caller's variable and nothing is copied back after the call.
    if (vt & VT_BYREF) {
        switch (vt & ~VT_BYREF) {
        case VT_I2: case VT_I4: case VT_R8: case VT_BSTR: case VT_DISPATCH: case VT_BOOL:
            v.byref = va_arg(argList, void*);
            return TRUE;
        }
        return FALSE;
    }
    switch (vt) {
    case VT_I2:
        // A short passed through variable arguments is promoted to int, so it must be read as int
        // and narrowed.
        v.iVal = (SHORT)va_arg(argList, int);
        return TRUE;
    case VT_I4:
        v.lVal = va_arg(argList, long);
        return TRUE;
    case VT_R8:
        v.dblVal = va_arg(argList, double);
        return TRUE;
    case VT_BOOL:
        // Automation's true is -1, not 1, so a BOOL of 1 becomes VARIANT_TRUE rather than being
        // copied.
        v.boolVal = va_arg(argList, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
        return TRUE;
    case VT_BSTR: {
        // Our text is narrow, code page 949.
        LPCSTR lpsz = va_arg(argList, LPCSTR);
        v.bstrVal = lpsz != NULL ? ::SysAllocString(AfxToWide(lpsz).c_str()) : NULL;
        return TRUE;
    }
    case VT_DISPATCH:
        v.pdispVal = va_arg(argList, LPDISPATCH);
        if (v.pdispVal != NULL)
            v.pdispVal->AddRef();   // the VARIANT's own reference, cleared after the call
        return TRUE;
    }
    // Marks the VARIANT as holding nothing, so that clearing it later does not touch a value that
    // was never set.
    v.vt = VT_EMPTY;
    return FALSE;
}

// Stores the result into what pvRet points to for vtRet.
void StoreResult(VARTYPE vtRet, VARIANT& result, void* pvRet)
{
    // The control may answer in another type: a VT_I2 of 5 asked for as VT_I4 is converted and
    // stored as the long 5. If conversion fails, the result is cleared before the throw, and pvRet
    // is left untouched.
    if (result.vt != vtRet) {
        HRESULT hr = ::VariantChangeType(&result, &result, 0, vtRet);
        if (FAILED(hr)) {
            ::VariantClear(&result);
            AfxThrowOleException(hr);
        }
    }
    switch (vtRet) {
    case VT_I2:
        *(short*)pvRet = result.iVal;
        break;
    case VT_I4:
        *(long*)pvRet = result.lVal;
        break;
    case VT_R8:
        *(double*)pvRet = result.dblVal;
        break;
    case VT_BOOL:
        *(BOOL*)pvRet = result.boolVal != VARIANT_FALSE;
        break;
    case VT_BSTR:
        *(CString*)pvRet = CString::FromWide(result.bstrVal, (int)::SysStringLen(result.bstrVal));
        break;
    case VT_DISPATCH:
        *(LPDISPATCH*)pvRet = result.pdispVal;   // the caller's reference now
        // Emptying the type keeps the VariantClear below from releasing the reference just given
        // to the caller.
        result.vt = VT_EMPTY;
        break;
    }
    ::VariantClear(&result);
}
}

void COleControlSite::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                    const BYTE* pbParamInfo, va_list argList)
{
    if (m_pDispatch == NULL)
        AfxThrowOleException(E_NOINTERFACE);
    // The parameter codes form a zero-terminated string, one byte for each argument, so its length
    // is the argument count. NULL means no arguments.
    UINT nArgs = pbParamInfo != NULL ? (UINT)strlen((const char*)pbParamInfo) : 0;
    // IDispatch takes the arguments last first.
    AFX_VARIANT_ARGS call(nArgs);
    for (UINT i = 0; i < nArgs; ++i) {
        // With three arguments, the first goes to v[2], the second to v[1] and the third to v[0].
        if (!TakeArg(pbParamInfo[i], argList, call.v[nArgs - 1 - i])) {
            TRACE("Error: InvokeHelper cannot pass parameter code 0x%02X.\n", pbParamInfo[i]);
            AfxThrowOleException(DISP_E_TYPEMISMATCH);
        }
    }
    // A property put names its one value with the put's own dispatch id.
    DISPID dispidPut = DISPID_PROPERTYPUT;
    DISPPARAMS params = { nArgs != 0 ? call.v.data() : NULL, NULL, nArgs, 0 };
    // The named argument refers to v[0], the last one passed. For an indexed property given as
    // index then value, v[0] holds the new value and v[1] the index, as IDispatch expects.
    if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &dispidPut;
        params.cNamedArgs = 1;
    }
    VARIANT result;
    ::VariantInit(&result);
    EXCEPINFO excepInfo;
    // Zeroed because a control may fill in only some of the fields, or none, before it returns an
    // error.
    memset(&excepInfo, 0, sizeof excepInfo);
    UINT nArgErr = (UINT)-1;
    HRESULT hr = m_pDispatch->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params,
                                     vtRet != VT_EMPTY ? &result : NULL, &excepInfo, &nArgErr);
    if (FAILED(hr)) {
        ::VariantClear(&result);
        // Only this code says that the control filled excepInfo; other failures carry nothing but
        // the HRESULT.
        if (hr == DISP_E_EXCEPTION)
            throw COleDispatchException::FromExcepInfo(&excepInfo);
        AfxThrowOleException(hr);
    }
    if (vtRet != VT_EMPTY && pvRet != NULL)
        StoreResult(vtRet, result, pvRet);
    else
        ::VariantClear(&result);
}

void CWnd::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                        const BYTE* pbParamInfo, ...)
{
    // The lookup uses the window handle, so the call works for any CWnd bound to a hosted
    // control's window.
    COleControlSite* pSite = COleControlSite::FromControlWindow(m_hWnd);
    if (pSite == NULL) {
        TRACE("Error: InvokeHelper on a window that is no hosted control.\n");
        AfxThrowOleException(E_NOINTERFACE);
    }
    va_list argList;
    va_start(argList, pbParamInfo);
    // InvokeHelperV reports failures by throwing, so the argument list is ended on this path too
    // before the exception goes on unchanged.
    try {
        pSite->InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}
