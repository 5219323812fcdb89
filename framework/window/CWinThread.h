// The user-interface thread: its main window and its message loop.
#pragma once
#include "CCmdTarget.h"

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd;   // the window whose closing ends the message loop
    MSG m_msgCur;

    virtual BOOL InitInstance();
    // The message loop: runs until WM_QUIT, then returns what ExitInstance gives.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Idle work between messages; returns TRUE while it wants to be called again.
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // Takes one message from the queue and dispatches it; FALSE on WM_QUIT.
    BOOL PumpMessage();
    virtual CWnd* GetMainWnd();
};

CWinThread* AFXAPI AfxGetThread();
