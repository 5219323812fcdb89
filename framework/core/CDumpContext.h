// Where diagnostic dumps go: the debug trace.
#pragma once
#include "AfxDefs.h"

class CDumpContext {
public:
    CDumpContext& operator<<(LPCSTR lpsz);
    CDumpContext& operator<<(const void* p);
    CDumpContext& operator<<(int n);
    CDumpContext& operator<<(UINT n);
    CDumpContext& operator<<(long n);
    CDumpContext& operator<<(DWORD n);
};

// The dump context of the process, writing to the trace.
extern CDumpContext afxDump;
