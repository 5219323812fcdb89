// Hosting ActiveX controls in windows made from dialog templates (forms, dialogs).
//
// After AfxEnableControlContainer, a template item whose class is a class identifier in braces
// is created by the framework rather than by the system's dialog manager:
//   1. COleDialogTemplate takes such items out of the copy of the template that the system gets;
//   2. once the system has made the window and its other controls, a COleControlContainer for
//      that window takes the items over; the window's initial data (CWnd::ExecuteDlgInit) hands
//      each control's saved state (message 0x0376, or 0x0377) to it, which creates that control
//      with its state at once;
//   3. Finish creates the controls that had no state and puts all of them into their template
//      places in the tab order (the windows' z-order).
// Each control is created at its item's place and size, converted from dialog units with
// MapDialogRect, with its item's id and style. A control that cannot be created is left out
// with a trace line; the window opens without it.
//
// Controls are found by class identifier first in the framework's table of in-process controls
// (AfxRegisterOleControl; our chart control registers itself there), then through the system
// (CoCreateInstance).
#pragma once
#include "COleDialogTemplate.h"
#include <oaidl.h>
#include <vector>

class CWnd;
class COleControlSite;

// What an in-process control offers the container: create the control as a child of hWndParent
// at rc (pixels) with id and style, from its saved state (pState, cbState bytes; NULL for a new
// one), sending its events to pEventSink (IDispatch::Invoke with DISPATCH_METHOD and the event's
// dispatch id). On S_OK, *phWnd is its window and *ppDispatch its automation object (the caller
// releases it).
typedef HRESULT (*AFX_OLECONTROL_CREATEPROC)(HWND hWndParent, const RECT& rc, UINT nID,
                                             DWORD dwStyle, const void* pState, UINT cbState,
                                             IDispatch* pEventSink, HWND* phWnd,
                                             IDispatch** ppDispatch);

// Adds a control to the framework's table; a later registration of the same class replaces the
// earlier. Safe to call from static initialisation.
void AFXAPI AfxRegisterOleControl(REFCLSID clsid, AFX_OLECONTROL_CREATEPROC pfnCreate);
// NULL when the class is not in the table.
AFX_OLECONTROL_CREATEPROC AFXAPI AfxFindOleControl(REFCLSID clsid);

// Lets templates create ActiveX controls from here on: initialises OLE for the thread (once) and
// takes over the initial data's control-state entries. The argument is reserved (NULL).
void AFXAPI AfxEnableControlContainer(void* pReserved = NULL);
BOOL AFXAPI AfxIsControlContainerEnabled();

class COleControlContainer {
public:
    // Creates pWnd's window, tied to it from its first message, from a dialog template in
    // memory as the system's dialog manager would (a child of hWndParent when the template
    // says WS_CHILD, else owned by it), with the template's ActiveX controls; then carries out
    // the initial data (pInitData, cbInitData bytes; NULL for none), the controls' saved states
    // among it. The dialog procedure asks for no default focus: the window's owner gives it.
    // FALSE when the template is malformed, the system cannot make the window or the initial
    // data fails: like a failed CWnd::CreateEx, no window is left and PostNcDestroy has run.
    static BOOL PASCAL CreateDlgIndirect(CWnd* pWnd, const void* pTemplate, DWORD cbTemplate,
                                         HWND hWndParent, const void* pInitData,
                                         DWORD cbInitData);

    // pWnd: the window the system has just made from tmpl's system template.
    COleControlContainer(CWnd* pWnd, const COleDialogTemplate& tmpl);
    // Finishes, when the caller has not.
    ~COleControlContainer();

    // Creates the item nID with its saved state, if it is one of the template's controls and
    // not yet created. FALSE when nID is none of them.
    BOOL CreateControl(UINT nID, const void* pState, UINT cbState);
    // Creates the items not yet created, without state, and orders the window's children as the
    // template orders its items.
    void Finish();

    // The container that is now taking over pWnd's controls, or NULL.
    static COleControlContainer* PASCAL FromWindow(CWnd* pWnd);

private:
    COleControlContainer(const COleControlContainer&) = delete;
    void operator=(const COleControlContainer&) = delete;

    struct Item {
        const AFX_OLECONTROL_ITEM* pItem;
        BOOL bTried;
        HWND hWnd;                     // the control's window once created
    };
    void CreateItem(Item& item, const void* pState, UINT cbState);

    CWnd* m_pWnd;
    int m_nTemplateItems;
    std::vector<HWND> m_systemChildren;   // the system's controls in template order
    std::vector<Item> m_items;
    BOOL m_bFinished;
    COleControlContainer* m_pPrevious;    // containers can nest (a form made inside a form's making)
};
