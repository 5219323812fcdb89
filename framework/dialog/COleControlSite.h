// The place of one hosted ActiveX control in its container window (a form or dialog): the
// control's window and automation object, and the event sink through which the control's events
// reach the container's event-sink map. A site lives as long as the control's window: it is
// found by that window (FromControlWindow, which CWnd::InvokeHelper uses on the wrapper object
// bound to the control) and goes with it at its WM_NCDESTROY.
#pragma once
#include "CWnd.h"
#include <ole2.h>
#include <ocidl.h>

class COleClientSite;

class COleControlSite {
public:
    // Makes the site for control nID of the window hWndContainer and creates the control at
    // rect (pixels in the container's client area) with the saved state (pState, cbState
    // bytes; NULL for a new one). The factory of the class identifier in the framework's table
    // makes it, else the system's (CoCreateInstance, in-place activated). NULL when it cannot be
    // created; the reason is traced.
    static COleControlSite* PASCAL Create(HWND hWndContainer, REFCLSID clsid, UINT nID,
                                          DWORD dwStyle, const RECT& rect, const void* pState,
                                          UINT cbState);

    // The site of the control whose window is hWnd, or NULL (not a hosted control).
    static COleControlSite* PASCAL FromControlWindow(HWND hWnd);
    // The site of control nID in the container window hWndContainer, or NULL.
    static COleControlSite* PASCAL FromContainer(HWND hWndContainer, UINT nID);

    HWND GetWindow() const { return m_hWnd; }
    HWND GetContainerWindow() const { return m_hWndContainer; }
    UINT GetID() const { return m_nID; }
    IDispatch* GetDispatch() const { return m_pDispatch; }

    // Calls the control's IDispatch (see CWnd::InvokeHelper for the arguments). Throws a
    // COleDispatchException when the control refuses with details, a COleException otherwise.
    void InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                       const BYTE* pbParamInfo, va_list argList);

    // An event from the control: given to the container window's event-sink map.
    HRESULT OnEvent(DISPID dispid, DISPPARAMS* pParams);

private:
    COleControlSite(HWND hWndContainer, REFCLSID clsid, UINT nID);
    ~COleControlSite();
    COleControlSite(const COleControlSite&) = delete;
    void operator=(const COleControlSite&) = delete;

    BOOL CreateForeignControl(DWORD dwStyle, const RECT& rect, const void* pState, UINT cbState);
    // The control window's last message: the site lets go of the control and goes.
    static LRESULT CALLBACK ControlSubclassProc(HWND hWnd, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR uIdSubclass,
                                                DWORD_PTR dwRefData);

    HWND m_hWndContainer;
    CLSID m_clsid;
    UINT m_nID;
    HWND m_hWnd;
    IDispatch* m_pDispatch;
    IDispatch* m_pEventSink;        // ours, handed to the control; points back to the site
    IOleObject* m_pObject;          // a control made by the system's factory; NULL for ours
    COleClientSite* m_pClientSite;  // what such a control sees of us
    IConnectionPoint* m_pEventConnection;
    DWORD m_dwEventCookie;
};
