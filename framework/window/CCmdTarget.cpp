/*
 * Routes commands to handlers through message maps. OnCmdMsg searches the object's own map and
 * then its bases with AfxFindMessageEntry, and either reports the entry found or passes it to
 * DispatchCmdMsg, which calls the handler with the arguments its signature code selects.
 * Separately, the wait-cursor pair keeps the replaced cursor in m_hcurSaved.
 */
#include "CCmdTarget.h"
#include "CCmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP CCmdTarget::messageMap = { &CCmdTarget::_GetBaseMessageMap,
                                            &CCmdTarget::_GetMessageEntries };
const AFX_MSGMAP* PASCAL CCmdTarget::_GetBaseMessageMap() { return NULL; }
const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::_GetMessageEntries()
{
    static const AFX_MSGMAP_ENTRY entries[] = { { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } };
    return entries;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return &CCmdTarget::messageMap; }
const AFX_EVENTSINKMAP* CCmdTarget::GetEventSinkMap() const { return &eventsinkMap; }

CCmdTarget::CCmdTarget() : m_hcurSaved(NULL) {}
CCmdTarget::~CCmdTarget() {}

const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage,
                                                  UINT nCode, UINT nID)
{
    for (; pMap != NULL; pMap = pMap->pfnGetBaseMap != NULL ? (*pMap->pfnGetBaseMap)() : NULL) {
        // The derived map is read first, so its entry hides a base's for the same command. No
        // length is stored: a table must end with AfxSig_end.
        for (const AFX_MSGMAP_ENTRY* e = (*pMap->pfnGetEntries)(); e->nSig != AfxSig_end; ++e) {
            // The id range includes both ends: an entry for 100 to 103 matches 103 but not 104.
            if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID)
                return e;
        }
    }
    return NULL;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, (UINT)nCode, nID);
    if (e == NULL)
        return FALSE;
    // A query ends here with nothing called; TRUE means only that a handler is bound.
    if (pHandlerInfo != NULL) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = e->pfn;
        return TRUE;
    }
    return DispatchCmdMsg(this, nID, nCode, e->pfn, pExtra, e->nSig);
}

BOOL PASCAL CCmdTarget::DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int, AFX_PMSG pfn,
                                       void* pExtra, UINT nSig)
{
    switch (nSig) {
    case AfxSig_vv:
        (pTarget->*pfn)();
        return TRUE;
    case AfxSig_vw:
        (pTarget->*AfxLoadPmsg<void (CCmdTarget::*)(UINT)>(pfn))(nID);
        return TRUE;
    case AfxSig_cmdui: {
        // The cast is unchecked, so whoever sends an update command must pass a CCmdUI as pExtra,
        // as CCmdUI::DoUpdate does.
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // An update handler may decline (ContinueRouting): the route then goes on to the next
        // target, as if this one had no handler.
        pCmdUI->m_bContinueRouting = FALSE;
        (pTarget->*AfxLoadPmsg<void (CCmdTarget::*)(CCmdUI*)>(pfn))(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    default:
        TRACE("Error: command handler of unknown signature %u.\n", nSig);
        return FALSE;
    }
}

void CCmdTarget::BeginWaitCursor()
{
    // SetCursor returns the cursor it replaced; EndWaitCursor puts that back, or the arrow if it
    // was NULL.
    m_hcurSaved = ::SetCursor(::LoadCursorW(NULL, (LPCWSTR)IDC_WAIT));
}

void CCmdTarget::EndWaitCursor()
{
    ::SetCursor(m_hcurSaved != NULL ? m_hcurSaved : ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW));
    m_hcurSaved = NULL;
}
