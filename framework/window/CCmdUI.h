// The state of one user-interface item (a menu item, a toolbar button, a status pane) that
// shows a command. Update handlers set it; DoUpdate gives the item the standard rule that a
// command no map binds is shown disabled.
#pragma once
#include "CCmdTarget.h"

class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() {}

    UINT m_nID;
    UINT m_nIndex;       // position of the item in its menu or bar
    CMenu* m_pMenu;      // the menu, when the item is a menu item
    CMenu* m_pSubMenu;   // the item's own popup, if it opens one
    CWnd* m_pOther;      // the bar, when the item is not a menu item
    UINT m_nIndexMax;
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 clear, 1 checked
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's routing for an update handler; when there is none and
    // bDisableIfNoHandler is set, enables the item exactly when some map binds the command.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};
