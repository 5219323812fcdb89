// Message maps: a static table per class that binds window messages and command ids to member
// functions, searched from the class's own table to its bases'. An entry records the shape of
// its handler (its signature code), so the dispatcher unpacks wParam/lParam in one place.
#pragma once
#include "AfxDefs.h"
#include <cstring>

class CCmdTarget;
class CWnd;
class CDC;
class CMenu;
class CCmdUI;
class CPoint;

typedef void (CCmdTarget::*AFX_PMSG)();

enum AfxSig : UINT {
    AfxSig_end = 0,
    AfxSig_vv,       // void ()                         commands, control notifications, WM_PAINT...
    AfxSig_cmdui,    // void (CCmdUI*)                  ON_UPDATE_COMMAND_UI
    AfxSig_vw,       // void (UINT)                     ON_COMMAND_RANGE (the id), WM_TIMER
    AfxSig_is,       // int (LPCREATESTRUCT)            WM_CREATE
    AfxSig_bD,       // BOOL (CDC*)                     WM_ERASEBKGND
    AfxSig_vwii,     // void (UINT, int, int)           WM_SIZE
    AfxSig_vwp,      // void (UINT, CPoint)             mouse buttons and moves
    AfxSig_vWp,      // void (CWnd*, CPoint)            WM_CONTEXTMENU
    AfxSig_vW,       // void (CWnd*)                    WM_SETFOCUS, WM_KILLFOCUS
    AfxSig_vMwb,     // void (CMenu*, UINT, BOOL)       WM_INITMENUPOPUP
    AfxSig_vwwh,     // void (UINT, UINT, HMENU)        WM_MENUSELECT
    AfxSig_iWww,     // int (CWnd*, UINT, UINT)         WM_MOUSEACTIVATE
    AfxSig_bWww,     // BOOL (CWnd*, UINT, UINT)        WM_SETCURSOR
    AfxSig_vwww,     // void (UINT, UINT, UINT)         WM_KEYDOWN, WM_KEYUP, WM_CHAR
    AfxSig_vwl,      // void (UINT, LPARAM)             WM_SYSCOMMAND
    AfxSig_vwWb,     // void (UINT, CWnd*, BOOL)        WM_ACTIVATE
    AfxSig_vbw,      // void (BOOL, UINT)               WM_SHOWWINDOW
    AfxSig_vMMI,     // void (MINMAXINFO*)              WM_GETMINMAXINFO
    AfxSig_vwwW,     // void (UINT, UINT, CWnd*)        WM_HSCROLL, WM_VSCROLL (the bar, or NULL)
    AfxSig_vbWW,     // void (BOOL, CWnd*, CWnd*)       WM_MDIACTIVATE, as the child sees it
    AfxSig_lwl,      // LRESULT (WPARAM, LPARAM)        ON_MESSAGE
    AfxSig_vNMHDRpl, // void (NMHDR*, LRESULT*)         ON_NOTIFY
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // WM_COMMAND and WM_NOTIFY entries are matched by code and id
    UINT nCode;      // control notification code, or CN_COMMAND / CN_UPDATE_COMMAND_UI
    UINT nID;        // first command or control id
    UINT nLastID;    // last id of a range (nID otherwise)
    UINT nSig;       // AfxSig of the handler
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* (PASCAL* pfnGetEntries)();
};

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)-1)

// The framework's own message: sent at idle time to the main window and its descendants so
// that control bars can refresh the enabled state of their items.
#define WM_IDLEUPDATECMDUI 0x0363

#define afx_msg

#define DECLARE_MESSAGE_MAP() \
public: \
    static const AFX_MSGMAP messageMap; \
    static const AFX_MSGMAP* PASCAL _GetBaseMessageMap(); \
    static const AFX_MSGMAP_ENTRY* PASCAL _GetMessageEntries(); \
    const AFX_MSGMAP* GetMessageMap() const override;

// The entries live in a function of the class, where `ThisClass` names it, so that the entry
// macros can take a handler's bare name (OnCreate) as well as a qualified one (CView::OnFilePrint).
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* PASCAL theClass::_GetBaseMessageMap() { return &baseClass::messageMap; } \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return &theClass::messageMap; } \
    const AFX_MSGMAP theClass::messageMap = { &theClass::_GetBaseMessageMap, \
                                              &theClass::_GetMessageEntries }; \
    const AFX_MSGMAP_ENTRY* PASCAL theClass::_GetMessageEntries() \
    { \
        typedef theClass ThisClass; \
        (void)static_cast<ThisClass*>(nullptr); \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } \
        }; \
        return _messageEntries; \
    }

// Handlers of every shape are stored in the one pointer type and taken out again, bit for bit,
// as exactly the type they were stored as (the entry's signature code says which).
template <class TPmf>
inline AFX_PMSG AfxStorePmsg(TPmf pmf)
{
    static_assert(sizeof(TPmf) == sizeof(AFX_PMSG), "member-function pointers differ in size");
    AFX_PMSG pfn;
    std::memcpy(&pfn, &pmf, sizeof pfn);
    return pfn;
}
template <class TPmf>
inline TPmf AfxLoadPmsg(AFX_PMSG pfn)
{
    TPmf pmf;
    std::memcpy(&pmf, &pfn, sizeof pmf);
    return pmf;
}

#define AFX_HANDLER(type, memberFxn) AfxStorePmsg<type>(static_cast<type>(&ThisClass::memberFxn))

// --- commands and control notifications ----------------------------------------------------------
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_vv, \
      static_cast<AFX_PMSG>(&ThisClass::memberFxn) },
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSig_vw, \
      AFX_HANDLER(void (CCmdTarget::*)(UINT), memberFxn) },
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), AfxSig_cmdui, \
      AFX_HANDLER(void (CCmdTarget::*)(CCmdUI*), memberFxn) },
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), AfxSig_cmdui, \
      AFX_HANDLER(void (CCmdTarget::*)(CCmdUI*), memberFxn) },
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    { WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_vv, \
      static_cast<AFX_PMSG>(&ThisClass::memberFxn) },
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_vNMHDRpl, \
      AFX_HANDLER(void (CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn) },
#define ON_MESSAGE(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, AfxSig_lwl, \
      AFX_HANDLER(LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn) },

// --- window messages -----------------------------------------------------------------------
#define ON_WM_MSG_(message, sig, type, memberFxn) \
    { message, 0, 0, 0, sig, AFX_HANDLER(type, memberFxn) },

#define ON_WM_CREATE() ON_WM_MSG_(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() ON_WM_MSG_(WM_DESTROY, AfxSig_vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_CLOSE() ON_WM_MSG_(WM_CLOSE, AfxSig_vv, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() ON_WM_MSG_(WM_PAINT, AfxSig_vv, void (CWnd::*)(), OnPaint)
#define ON_WM_ERASEBKGND() ON_WM_MSG_(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE() ON_WM_MSG_(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_TIMER() ON_WM_MSG_(WM_TIMER, AfxSig_vw, void (CWnd::*)(UINT), OnTimer)
#define ON_WM_CONTEXTMENU() \
    ON_WM_MSG_(WM_CONTEXTMENU, AfxSig_vWp, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_SETFOCUS() ON_WM_MSG_(WM_SETFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() ON_WM_MSG_(WM_KILLFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_MOUSEMOVE() \
    ON_WM_MSG_(WM_MOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN() \
    ON_WM_MSG_(WM_LBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() \
    ON_WM_MSG_(WM_LBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
    ON_WM_MSG_(WM_LBUTTONDBLCLK, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
    ON_WM_MSG_(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() \
    ON_WM_MSG_(WM_RBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_INITMENUPOPUP() \
    ON_WM_MSG_(WM_INITMENUPOPUP, AfxSig_vMwb, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MENUSELECT() \
    ON_WM_MSG_(WM_MENUSELECT, AfxSig_vwwh, void (CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_MOUSEACTIVATE() \
    ON_WM_MSG_(WM_MOUSEACTIVATE, AfxSig_iWww, int (CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_SETCURSOR() \
    ON_WM_MSG_(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_KEYDOWN() \
    ON_WM_MSG_(WM_KEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() ON_WM_MSG_(WM_KEYUP, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() ON_WM_MSG_(WM_CHAR, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSCOMMAND() \
    ON_WM_MSG_(WM_SYSCOMMAND, AfxSig_vwl, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_ACTIVATE() \
    ON_WM_MSG_(WM_ACTIVATE, AfxSig_vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_SHOWWINDOW() \
    ON_WM_MSG_(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_GETMINMAXINFO() \
    ON_WM_MSG_(WM_GETMINMAXINFO, AfxSig_vMMI, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_HSCROLL() \
    ON_WM_MSG_(WM_HSCROLL, AfxSig_vwwW, void (CWnd::*)(UINT, UINT, CWnd*), OnHScroll)
#define ON_WM_VSCROLL() \
    ON_WM_MSG_(WM_VSCROLL, AfxSig_vwwW, void (CWnd::*)(UINT, UINT, CWnd*), OnVScroll)
#define ON_WM_MDIACTIVATE() \
    ON_WM_MSG_(WM_MDIACTIVATE, AfxSig_vbWW, void (CWnd::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)
