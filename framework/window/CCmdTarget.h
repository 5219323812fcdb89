// Anything that can receive commands: windows, documents, document templates, the application.
#pragma once
#include "CObject.h"
#include "MessageMap.h"

struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

struct AFX_EVENTSINKMAP;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Looks nID up for nCode in this object's message map and its bases'. With pHandlerInfo it
    // only reports the handler it would call (how menus and buttons learn whether a command is
    // bound); without, it calls the handler. Derived classes route further (views to their
    // document, frames to their view and the application).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Shows the wait cursor while long work runs (TRUE), or takes it away (FALSE).
    void BeginWaitCursor();
    void EndWaitCursor();

    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* PASCAL _GetBaseMessageMap();
    static const AFX_MSGMAP_ENTRY* PASCAL _GetMessageEntries();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Event-sink maps (control events delivered by dispatch id); CCmdTarget's has no entries.
    // The map's type and macros are in framework/dialog/EventSinkMap.h.
    static const AFX_EVENTSINKMAP eventsinkMap;
    virtual const AFX_EVENTSINKMAP* GetEventSinkMap() const;

protected:
    // Calls a command handler of the given signature.
    static BOOL PASCAL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn,
                                      void* pExtra, UINT nSig);

private:
    HCURSOR m_hcurSaved;
};

// The first entry that binds nMessage (with code and id for WM_COMMAND and WM_NOTIFY) in the
// map or its bases, or NULL.
const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage,
                                                  UINT nCode, UINT nID);
