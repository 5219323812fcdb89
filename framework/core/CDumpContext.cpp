/*
 * Sends each inserted value to AfxTrace and returns the context itself, so that insertions chain.
 */
#include "CDumpContext.h"

CDumpContext afxDump;

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz)
{
    // Passed as an argument, so a percent sign in the text is not read as a format.
    AfxTrace("%s", lpsz != NULL ? lpsz : "(null)");
    return *this;
}
CDumpContext& CDumpContext::operator<<(const void* p) { AfxTrace("$%p", p); return *this; }
CDumpContext& CDumpContext::operator<<(int n) { AfxTrace("%d", n); return *this; }
CDumpContext& CDumpContext::operator<<(UINT n) { AfxTrace("%u", n); return *this; }
CDumpContext& CDumpContext::operator<<(long n) { AfxTrace("%ld", n); return *this; }
CDumpContext& CDumpContext::operator<<(DWORD n) { AfxTrace("%lu", n); return *this; }
