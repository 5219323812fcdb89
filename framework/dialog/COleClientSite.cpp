/*
 * Answers a hosted control's calls to its container with one reference-counted object behind two
 * interfaces. The shared state is the container window and a rectangle: GetWindow,
 * CanInPlaceActivate and GetWindowContext answer from them, and OnPosRectChange replaces the
 * rectangle. Disconnect clears the window while the object lives on for as long as references to
 * it remain.
 */
#include "COleClientSite.h"

// The count starts at 1 for the creator, who gives that reference up with Release; the destructor
// is private, so outside code cannot delete the object.
COleClientSite::COleClientSite(HWND hWndContainer, const RECT& rect)
    : m_nRefs(1), m_hWndContainer(hWndContainer), m_rect(rect)
{
}

HRESULT STDMETHODCALLTYPE COleClientSite::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == NULL)
        return E_POINTER;
    // Both bases contain an IUnknown, so a plain cast would be ambiguous. IUnknown always goes
    // through IOleClientSite, because COM compares these pointers to tell whether two interfaces
    // belong to the same object.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite))
        *ppv = static_cast<IOleClientSite*>(this);
    else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceSite))
        *ppv = static_cast<IOleInPlaceSite*>(this);
    else {
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE COleClientSite::AddRef() { return (ULONG)InterlockedIncrement(&m_nRefs); }

ULONG STDMETHODCALLTYPE COleClientSite::Release()
{
    // The result is kept in a local because m_nRefs no longer exists after the delete.
    LONG n = InterlockedDecrement(&m_nRefs);
    if (n == 0)
        delete this;
    return (ULONG)n;
}

HRESULT STDMETHODCALLTYPE COleClientSite::SaveObject() { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE COleClientSite::GetMoniker(DWORD, DWORD, IMoniker** ppmk)
{
    if (ppmk != NULL)
        *ppmk = NULL;
    return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE COleClientSite::GetContainer(IOleContainer** ppContainer)
{
    if (ppContainer != NULL)
        *ppContainer = NULL;
    return E_NOINTERFACE;
}
HRESULT STDMETHODCALLTYPE COleClientSite::ShowObject() { return S_OK; }
HRESULT STDMETHODCALLTYPE COleClientSite::OnShowWindow(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE COleClientSite::RequestNewObjectLayout() { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE COleClientSite::GetWindow(HWND* phwnd)
{
    if (phwnd == NULL)
        return E_POINTER;
    *phwnd = m_hWndContainer;
    // After Disconnect the handle is NULL, and the control gets E_FAIL with it.
    return m_hWndContainer != NULL ? S_OK : E_FAIL;
}
HRESULT STDMETHODCALLTYPE COleClientSite::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE COleClientSite::CanInPlaceActivate()
{
    // S_FALSE refuses the activation although it is a success code, so a SUCCEEDED test would not
    // notice the refusal.
    return m_hWndContainer != NULL ? S_OK : S_FALSE;
}
HRESULT STDMETHODCALLTYPE COleClientSite::OnInPlaceActivate() { return S_OK; }
HRESULT STDMETHODCALLTYPE COleClientSite::OnUIActivate() { return S_OK; }

HRESULT STDMETHODCALLTYPE COleClientSite::GetWindowContext(IOleInPlaceFrame** ppFrame,
                                                           IOleInPlaceUIWindow** ppDoc,
                                                           LPRECT lprcPosRect, LPRECT lprcClipRect,
                                                           LPOLEINPLACEFRAMEINFO lpFrameInfo)
{
    if (ppFrame == NULL || ppDoc == NULL || lprcPosRect == NULL || lprcClipRect == NULL)
        return E_POINTER;
    // No frame or document window to negotiate menus and tools with.
    *ppFrame = NULL;
    *ppDoc = NULL;
    *lprcPosRect = m_rect;
    *lprcClipRect = m_rect;
    if (lpFrameInfo != NULL) {
        // A NULL table with a count of 0 tells the control that the container has no accelerators.
        lpFrameInfo->fMDIApp = FALSE;
        lpFrameInfo->hwndFrame = m_hWndContainer;
        lpFrameInfo->haccel = NULL;
        lpFrameInfo->cAccelEntries = 0;
    }
    return S_OK;
}
HRESULT STDMETHODCALLTYPE COleClientSite::Scroll(SIZE) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE COleClientSite::OnUIDeactivate(BOOL) { return S_OK; }
HRESULT STDMETHODCALLTYPE COleClientSite::OnInPlaceDeactivate() { return S_OK; }
HRESULT STDMETHODCALLTYPE COleClientSite::DiscardUndoState() { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE COleClientSite::DeactivateAndUndo() { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE COleClientSite::OnPosRectChange(LPCRECT lprcPosRect)
{
    // The control's request is accepted unchanged; a later GetWindowContext returns it as both
    // position and clip rectangle.
    if (lprcPosRect != NULL)
        m_rect = *lprcPosRect;
    return S_OK;
}
