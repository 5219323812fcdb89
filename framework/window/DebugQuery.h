// Questions a test can ask a running program of ours from another process, in debug builds, to
// find leaks: under Wine, GetGuiResources counts nothing, and the program's own counters live
// in its memory. Every window of ours answers the registered message named
// AFX_DEBUG_QUERY_MESSAGE_NAME (RegisterWindowMessageW, so both sides get the same number) with
// the number wParam asks for. Release builds do not answer it; the default handling then gives
// 0, which is why afxQueryPresent answers 1.
//
// The header needs only <windows.h>, so that a test can take the names from here.
#pragma once
#include <windows.h>

static const wchar_t AFX_DEBUG_QUERY_MESSAGE_NAME[] = L"AfxDebugQuery";

enum AfxDebugQuery {
    afxQueryPresent = 0,          // 1: the program answers these questions
    afxQueryLiveGdiObjects = 1,   // AfxGetLiveGdiObjectCount: pens, brushes, fonts, bitmaps of ours
    afxQueryBorrowedDCs = 2,      // AfxGetBorrowedDCCount: window DCs lent and not given back
    // Every GDI object of the process, the system's own and its DC cache included, so that
    // what the framework's counters cannot see (raw handles, DCs, regions) shows too.
    afxQueryProcessGdiObjects = 3,
};

// The message's number for this process (registered on first use).
UINT __stdcall AfxGetDebugQueryMessage();
// TRUE, with the answer in *pResult, when message is the debug query; FALSE for any other.
BOOL __stdcall AfxAnswerDebugQuery(UINT message, WPARAM wParam, LRESULT* pResult);
