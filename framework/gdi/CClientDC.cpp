/*
 * Borrows a window's client context for the object's lifetime, counting the loan until it is
 * returned.
 */
#include "CClientDC.h"
#include "CWnd.h"

extern int g_nBorrowedDCs;

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != NULL ? pWnd->m_hWnd : NULL)
{
    if (Attach(::GetDC(m_hWnd)))
        ++g_nBorrowedDCs;
}

CClientDC::~CClientDC()
{
    if (m_hDC != NULL) {
        ::ReleaseDC(m_hWnd, Detach());
        --g_nBorrowedDCs;
    }
}
