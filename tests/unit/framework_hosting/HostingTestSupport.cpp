/*
 * Builds dialog templates and initial data byte by byte, and supplies the fake control that the
 * hosting tests place in those dialogs. Two factories enter the framework's table during static
 * initialization; a template that names the fake's class leads the container to FakeCreate, which
 * makes a window and a FakeDispatch. Creations and calls are recorded in the single FakeControls
 * object, which also holds the answers FakeDispatch gives. That state outlives a test, so Reset
 * has to run between tests. The window helpers at the end only read or pump real windows.
 */
#include "HostingTestSupport.h"

#include <cstring>

// The same identifier is spelled again as text in kFakeClass. The table is keyed by this binary
// form while templates carry the text, so the two have to change together; the failing class is
// paired in the same way.
const CLSID CLSID_FakeControl = {
    0x6E0B4C51, 0x2A6F, 0x4D7E, {0x9C, 0x3B, 0x1F, 0x2E, 0x3D, 0x4C, 0x5B, 0x6A}};
static const CLSID CLSID_FailingControl = {
    0x6E0B4C52, 0x2A6F, 0x4D7E, {0x9C, 0x3B, 0x1F, 0x2E, 0x3D, 0x4C, 0x5B, 0x6A}};
const wchar_t kFakeClass[] = L"{6E0B4C51-2A6F-4D7E-9C3B-1F2E3D4C5B6A}";
const wchar_t kFailingClass[] = L"{6E0B4C52-2A6F-4D7E-9C3B-1F2E3D4C5B6A}";
const wchar_t kUnknownClass[] = L"{6E0B4C53-2A6F-4D7E-9C3B-1F2E3D4C5B6A}";

// --- templates -------------------------------------------------------------------------------------

namespace {
// Low byte first, as Windows reads templates: 0x1234 is stored as 34 12. Put32 builds on this with
// the low word first.
void Put16(std::vector<BYTE>& b, WORD w) { b.push_back(LOBYTE(w)); b.push_back(HIBYTE(w)); }
void Put32(std::vector<BYTE>& b, DWORD d) { Put16(b, LOWORD(d)); Put16(b, HIWORD(d)); }
// Writes the terminating zero too, so an empty string still takes two bytes.
void PutText(std::vector<BYTE>& b, const std::wstring& s)
{
    for (wchar_t c : s)
        Put16(b, (WORD)c);
    Put16(b, 0);
}
// Pads by the offset from the start of the vector, so it is right only when b holds the template
// from its first byte.
void Align(std::vector<BYTE>& b) { while (b.size() % 4) b.push_back(0); }
}

TemplateBuilder::TemplateBuilder(bool extended, DWORD style, short cx, short cy)
    : m_extended(extended), m_style(style), m_cx(cx), m_cy(cy)
{
}

TemplateBuilder& TemplateBuilder::Item(UINT id, const wchar_t* className, const wchar_t* text,
                                       DWORD style, short x, short y, short cx, short cy,
                                       const std::vector<BYTE>& creationData, WORD atom)
{
    m_items.push_back(ItemData{ id, className ? className : L"", text ? text : L"", atom, style,
                                x, y, cx, cy, creationData });
    return *this;
}

std::vector<BYTE> TemplateBuilder::Build() const
{
    std::vector<BYTE> b;
    // The font block is written for every template, so the style has to announce it; without
    // DS_SETFONT the font's bytes would be read as the first item.
    DWORD style = m_style | DS_SETFONT;
    if (m_extended) {
        // Version 1 and the 0xFFFF signature stand where a plain template has its style, and are
        // how a reader tells the two layouts apart.
        Put16(b, 1);
        Put16(b, 0xFFFF);
        Put32(b, 0);            // help id
        Put32(b, 0);            // extended style
        Put32(b, style);
    } else {
        Put32(b, style);
        Put32(b, 0);
    }
    Put16(b, (WORD)m_items.size());
    Put16(b, 0); Put16(b, 0); Put16(b, (WORD)m_cx); Put16(b, (WORD)m_cy);
    Put16(b, 0);                // no menu
    Put16(b, 0);                // the standard class
    PutText(b, L"");            // no caption
    Put16(b, 10);               // points
    // Only the extended layout has weight, italic and character set between the point size and the
    // face name.
    if (m_extended) {
        Put16(b, FW_NORMAL);
        b.push_back(0);         // italic
        b.push_back(1);         // DEFAULT_CHARSET
    }
    PutText(b, L"굴림");
    for (const ItemData& item : m_items) {
        // Each item has to start on a 4-byte boundary, and the texts or creation data before it
        // can end anywhere: at 58 bytes, two zeros are added.
        Align(b);
        if (m_extended) {
            Put32(b, 0);
            Put32(b, 0);
            Put32(b, item.style);
        } else {
            Put32(b, item.style);
            Put32(b, 0);
        }
        Put16(b, (WORD)item.x); Put16(b, (WORD)item.y);
        Put16(b, (WORD)item.cx); Put16(b, (WORD)item.cy);
        // The identifier is 32 bits wide in an extended item but 16 in a plain one, where the
        // upper half is dropped.
        if (m_extended)
            Put32(b, item.id);
        else
            Put16(b, (WORD)item.id);
        // 0xFFFF in place of the first character marks a class given by atom; className is then
        // not written at all.
        if (item.atom != 0) {
            Put16(b, 0xFFFF);
            Put16(b, item.atom);
        } else {
            PutText(b, item.className);
        }
        PutText(b, item.text);
        Put16(b, (WORD)item.data.size());
        b.insert(b.end(), item.data.begin(), item.data.end());
    }
    return b;
}

DlgInitBuilder& DlgInitBuilder::Entry(WORD id, WORD message, const std::vector<BYTE>& data)
{
    // Entries follow one another without padding: three bytes of data make an entry of 2 + 2 + 4 +
    // 3 = 11 bytes.
    Put16(m_bytes, id);
    Put16(m_bytes, message);
    Put32(m_bytes, (DWORD)data.size());
    m_bytes.insert(m_bytes.end(), data.begin(), data.end());
    return *this;
}

std::vector<BYTE> DlgInitBuilder::Build() const
{
    // Works on a copy, so the closing zero never enters m_bytes and more entries can be added
    // after a Build.
    std::vector<BYTE> b = m_bytes;
    Put16(b, 0);
    return b;
}

// --- the fake control ------------------------------------------------------------------------------

FakeControls& FakeControls::Get()
{
    static FakeControls controls;
    return controls;
}

// Gives back the references FakeCreate took and frees the copied arguments and texts. Pointers are
// emptied along with what they own, so a second Reset in a row does nothing.
void FakeControls::Reset()
{
    for (FakeControlInstance& c : created) {
        if (c.sink != NULL)
            c.sink->Release();
        if (c.dispatch != NULL)
            c.dispatch->Release();
    }
    created.clear();
    for (FakeCall& call : calls)
        for (VARIANT& v : call.args)
            VariantClear(&v);
    calls.clear();
    invokeResult = S_OK;
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    exception = EXCEPINFO();
    deferredDescription = false;
    VariantClear(&result);
}

namespace {
// Run by the caller of Invoke when it wants the details. The new string becomes the caller's, and
// the pointer is cleared so that the details are not filled in twice.
HRESULT STDAPICALLTYPE FillInDescription(EXCEPINFO* pInfo)
{
    pInfo->bstrDescription = SysAllocString(L"나중에 채운 설명");
    pInfo->pfnDeferredFillIn = NULL;
    return S_OK;
}

class FakeDispatch : public IDispatch {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because m_refs is gone after the delete.
        ULONG n = --m_refs;
        if (n == 0)
            delete this;
        return n;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* p) override { *p = 0; return S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT*) override
    {
        FakeControls& f = FakeControls::Get();
        // The call is recorded before the answer is chosen, so refused calls show up in calls as
        // well.
        FakeCall call{ dispid, flags, {}, {}, result != NULL };
        for (UINT i = 0; i < params->cArgs; ++i) {
            VARIANT copy;
            // VariantCopy clears its destination first, so that has to be a valid empty VARIANT.
            // For a by-reference argument it copies just the pointer, so a recorded one should not
            // be followed once the caller's variable is gone.
            VariantInit(&copy);
            VariantCopy(&copy, &params->rgvarg[i]);
            call.args.push_back(copy);
        }
        for (UINT i = 0; i < params->cNamedArgs; ++i)
            call.named.push_back(params->rgdispidNamedArgs[i]);
        // Copies the VARIANTs bit for bit; the recorded call now owns their strings, and Reset
        // clears them.
        f.calls.push_back(call);
        // A by-reference long is the control's to write: it writes 99.
        for (UINT i = 0; i < params->cArgs; ++i)
            if (params->rgvarg[i].vt == (VT_BYREF | VT_I4))
                *params->rgvarg[i].plVal = 99;
        // The texts are allocated anew for each call because the caller frees what it receives,
        // while f.exception keeps its own for the next call and for Reset.
        if (f.invokeResult == DISP_E_EXCEPTION && exception != NULL) {
            *exception = f.exception;
            exception->bstrDescription = f.exception.bstrDescription != NULL
                                             ? SysAllocString(f.exception.bstrDescription)
                                             : NULL;
            exception->bstrSource = SysAllocString(L"FakeControl");
            exception->pfnDeferredFillIn = f.deferredDescription ? &FillInDescription : NULL;
        }
        // Copied rather than moved, so the same result answers any number of calls. A failed call
        // leaves the caller's VARIANT untouched.
        if (SUCCEEDED(f.invokeResult) && result != NULL)
            VariantCopy(result, &f.result);
        return f.invokeResult;
    }

private:
    virtual ~FakeDispatch() {}
    ULONG m_refs = 1;
};

HRESULT FakeCreate(HWND parent, const RECT& rc, UINT id, DWORD style, const void* state,
                   UINT cbState, IDispatch* sink, HWND* phWnd, IDispatch** ppDispatch)
{
    // The static makes the registration happen once per process; registering the same class name
    // again would fail.
    static const bool registered = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(NULL);
        wc.lpszClassName = L"FakeControlWindow";
        return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    // The rectangle holds edges but the window takes a size: left 10 and right 60 give a width of
    // 50. For a child window the menu argument carries the control's identifier.
    HWND hWnd = CreateWindowExW(0, L"FakeControlWindow", L"", style, rc.left, rc.top,
                                rc.right - rc.left, rc.bottom - rc.top, parent,
                                (HMENU)(UINT_PTR)id, GetModuleHandleW(NULL), NULL);
    if (hWnd == NULL)
        return E_FAIL;
    FakeControlInstance c;
    c.hWnd = hWnd;
    c.hWndParent = parent;
    c.rect = rc;
    c.id = id;
    c.style = style;
    // Kept apart from the bytes so that a test can tell no state from a state of zero length.
    c.hadState = state != NULL;
    if (state != NULL)
        c.state.assign((const BYTE*)state, (const BYTE*)state + cbState);
    c.sink = sink;
    // This reference keeps the sink usable by tests until Reset; sink must not be NULL.
    sink->AddRef();
    c.dispatch = new FakeDispatch;
    // The object is born with one reference, which goes to the container through ppDispatch. This
    // second one belongs to the created list and keeps the object alive after its window is
    // destroyed.
    c.dispatch->AddRef();
    FakeControls::Get().created.push_back(c);
    *phWnd = hWnd;
    *ppDispatch = c.dispatch;
    return S_OK;
}

HRESULT FailingCreate(HWND, const RECT&, UINT, DWORD, const void*, UINT, IDispatch*, HWND* phWnd,
                      IDispatch** ppDispatch)
{
    *phWnd = NULL;
    *ppDispatch = NULL;
    // Nothing is added to created, so a test can see that no control came into being.
    return E_OUTOFMEMORY;
}

// Its constructor runs before main, so both classes are in the table before any test creates a
// dialog.
struct Registration {
    Registration()
    {
        AfxRegisterOleControl(CLSID_FakeControl, &FakeCreate);
        AfxRegisterOleControl(CLSID_FailingControl, &FailingCreate);
    }
} g_registration;
}

// --- windows ---------------------------------------------------------------------------------------

TestParentWindow::TestParentWindow()
{
    m_hWnd = CreateWindowExW(0, L"STATIC", L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                             NULL, NULL, GetModuleHandleW(NULL), NULL);
}

TestParentWindow::~TestParentWindow()
{
    DestroyWindow(m_hWnd);
}

std::vector<HWND> ChildrenInOrder(HWND hWnd)
{
    std::vector<HWND> children;
    for (HWND h = GetWindow(hWnd, GW_CHILD); h != NULL; h = GetWindow(h, GW_HWNDNEXT))
        children.push_back(h);
    return children;
}

RECT RectInParent(HWND hWnd)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    // A RECT is handed over as its two corner points, hence the count of 2; NULL means that they
    // start as screen coordinates.
    MapWindowPoints(NULL, GetParent(hWnd), (POINT*)&rc, 2);
    return rc;
}

std::wstring Text(HWND hWnd)
{
    wchar_t text[512] = {};
    // The 512 includes the terminating zero, so longer texts are cut to 511 characters.
    SendMessageW(hWnd, WM_GETTEXT, 512, (LPARAM)text);
    return text;
}

void PumpMessages()
{
    MSG msg;
    // Runs until the queue is empty, including messages posted by the handlers it dispatches to,
    // and does not wait for new ones.
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
