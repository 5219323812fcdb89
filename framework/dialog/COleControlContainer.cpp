#include "COleControlContainer.h"
#include "COleControlSite.h"
#include "CWnd.h"
#include "DialogInitData.h"
#include "CWinApp.h"
#include <map>

namespace {
struct ClsidLess {
    bool operator()(const CLSID& a, const CLSID& b) const { return memcmp(&a, &b, sizeof a) < 0; }
};
typedef std::map<CLSID, AFX_OLECONTROL_CREATEPROC, ClsidLess> ControlTable;
// Made on first use: registrations run from other files' static initialisers.
ControlTable& Controls()
{
    static ControlTable table;
    return table;
}

BOOL g_bContainerEnabled = FALSE;
COleControlContainer* g_pFilling = NULL;   // the innermost container taking over controls

// The initial data's control-state entries: the state goes to the control's creation when the
// window is being made; later, or for a control that could not be created, there is nothing
// more to do with it.
BOOL AFXAPI HandleControlState(CWnd* pWnd, UINT nIDC, UINT nMessage, const BYTE* pData,
                               DWORD dwLength)
{
    if (nMessage != AFX_DLGINIT_OLE_STATE && nMessage != AFX_DLGINIT_OLE_STORAGE) {
        TRACE("Dialog initial data: message 0x%04X for control %u passed over.\n", nMessage, nIDC);
        return TRUE;
    }
    COleControlContainer* pContainer = COleControlContainer::FromWindow(pWnd);
    if (pContainer != NULL && pContainer->CreateControl(nIDC, pData, (UINT)dwLength))
        return TRUE;
    if (COleControlSite::FromContainer(pWnd->m_hWnd, nIDC) == NULL)
        TRACE("Dialog initial data: saved state for control %u, which is no ActiveX control "
              "here; passed over.\n", nIDC);
    return TRUE;
}
}

void AFXAPI AfxRegisterOleControl(REFCLSID clsid, AFX_OLECONTROL_CREATEPROC pfnCreate)
{
    Controls()[clsid] = pfnCreate;
}

AFX_OLECONTROL_CREATEPROC AFXAPI AfxFindOleControl(REFCLSID clsid)
{
    ControlTable::const_iterator it = Controls().find(clsid);
    return it != Controls().end() ? it->second : NULL;
}

void AFXAPI AfxEnableControlContainer(void*)
{
    if (g_bContainerEnabled)
        return;
    // Controls made by the system's factories need OLE on this (the user-interface) thread;
    // the framework never uninitialises it, the process's end does.
    HRESULT hr = ::OleInitialize(NULL);
    if (FAILED(hr))
        TRACE("Warning: OleInitialize failed (0x%08lX); only the framework's own controls can "
              "be hosted.\n", (unsigned long)hr);
    AfxSetDlgInitHandler(&HandleControlState);
    g_bContainerEnabled = TRUE;
}

BOOL AFXAPI AfxIsControlContainerEnabled() { return g_bContainerEnabled; }

namespace {
// Our windows handle their messages before the dialog manager's default handling calls this; it
// only sees what no message map took, and asks for no default focus at WM_INITDIALOG.
INT_PTR CALLBACK ContainerDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
}

BOOL PASCAL COleControlContainer::CreateDlgIndirect(CWnd* pWnd, const void* pTemplate,
                                                    DWORD cbTemplate, HWND hWndParent,
                                                    const void* pInitData, DWORD cbInitData)
{
    COleDialogTemplate tmpl;
    if (!tmpl.Load(pTemplate, cbTemplate)) {
        TRACE("Error: malformed dialog template.\n");
        pWnd->PostNcDestroy();
        return FALSE;
    }
    // Without the container the system gets the template as it is, and gives up on it if it
    // has ActiveX items.
    const DLGTEMPLATE* pSystem = g_bContainerEnabled ? tmpl.GetSystemTemplate()
                                                     : (const DLGTEMPLATE*)pTemplate;
    AfxHookWindowCreate(pWnd);
    HWND hWnd = ::CreateDialogIndirectParamW(AfxGetResourceHandle(), pSystem, hWndParent,
                                             &ContainerDlgProc, 0);
    BOOL bTied = AfxUnhookWindowCreate();
    if (hWnd == NULL) {
        TRACE("Error: the system could not create the window from its dialog template.\n");
        // A window that got as far as being tied has had WM_NCDESTROY, and PostNcDestroy.
        if (!bTied)
            pWnd->PostNcDestroy();
        return FALSE;
    }
    BOOL bInit;
    {
        COleControlContainer container(pWnd, tmpl);
        bInit = pInitData == NULL ||
                pWnd->ExecuteDlgInit(const_cast<void*>(pInitData), cbInitData);
    }
    if (!bInit) {
        TRACE("Error: the initial data of a dialog template failed; its window goes.\n");
        ::DestroyWindow(hWnd);
        return FALSE;
    }
    return TRUE;
}

COleControlContainer::COleControlContainer(CWnd* pWnd, const COleDialogTemplate& tmpl)
    : m_pWnd(pWnd), m_nTemplateItems(tmpl.GetItemCount()), m_bFinished(FALSE),
      m_pPrevious(g_pFilling)
{
    // The system made its controls in template order, each at the bottom of the z-order.
    for (HWND h = ::GetWindow(pWnd->m_hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT))
        m_systemChildren.push_back(h);
    for (const AFX_OLECONTROL_ITEM& item : tmpl.GetOleControls())
        m_items.push_back(Item{ &item, FALSE, NULL });
    g_pFilling = this;
}

COleControlContainer::~COleControlContainer()
{
    Finish();
}

COleControlContainer* PASCAL COleControlContainer::FromWindow(CWnd* pWnd)
{
    for (COleControlContainer* p = g_pFilling; p != NULL; p = p->m_pPrevious) {
        if (p->m_pWnd == pWnd && !p->m_bFinished)
            return p;
    }
    return NULL;
}

BOOL COleControlContainer::CreateControl(UINT nID, const void* pState, UINT cbState)
{
    for (Item& item : m_items) {
        if (item.pItem->nID == nID && !item.bTried) {
            CreateItem(item, pState, cbState);
            return TRUE;
        }
    }
    return FALSE;
}

void COleControlContainer::CreateItem(Item& item, const void* pState, UINT cbState)
{
    item.bTried = TRUE;
    const AFX_OLECONTROL_ITEM& t = *item.pItem;
    if (!g_bContainerEnabled) {
        TRACE("Warning: control %u needs AfxEnableControlContainer; the window opens without "
              "it.\n", t.nID);
        return;
    }
    RECT rect = t.rectDlgUnits;
    ::MapDialogRect(m_pWnd->m_hWnd, &rect);
    COleControlSite* pSite = COleControlSite::Create(m_pWnd->m_hWnd, t.clsid, t.nID, t.dwStyle,
                                                     rect, pState, cbState);
    if (pSite == NULL) {
        TRACE("Warning: control %u (class %ls) could not be created; the window opens without "
              "it.\n", t.nID, t.strClass.c_str());
        return;
    }
    item.hWnd = pSite->GetWindow();
    if (t.dwExStyle != 0)
        ::SetWindowLongW(item.hWnd, GWL_EXSTYLE,
                         ::GetWindowLongW(item.hWnd, GWL_EXSTYLE) | (LONG)t.dwExStyle);
}

void COleControlContainer::Finish()
{
    if (m_bFinished)
        return;
    for (Item& item : m_items) {
        if (!item.bTried)
            CreateItem(item, NULL, 0);
    }
    m_bFinished = TRUE;
    // Tab order is z-order: walk the template's items and put each window after the one
    // before it. The system's controls are in m_systemChildren in their template order.
    std::vector<const Item*> oleAt((size_t)m_nTemplateItems, NULL);
    for (const Item& item : m_items)
        oleAt[(size_t)item.pItem->nTemplateIndex] = &item;
    size_t nextSystem = 0;
    HWND hAfter = HWND_TOP;
    for (const Item* pOle : oleAt) {
        HWND h = NULL;
        if (pOle != NULL)
            h = pOle->hWnd;
        else if (nextSystem < m_systemChildren.size())
            h = m_systemChildren[nextSystem++];
        if (h == NULL || !::IsWindow(h))
            continue;
        ::SetWindowPos(h, hAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        hAfter = h;
    }
    // Off the list of containers being filled.
    for (COleControlContainer** pp = &g_pFilling; *pp != NULL; pp = &(*pp)->m_pPrevious) {
        if (*pp == this) {
            *pp = m_pPrevious;
            break;
        }
    }
}
