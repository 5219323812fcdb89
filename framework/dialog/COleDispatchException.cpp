/*
 * Turns the failure details of a call into an exception that owns its texts, and later into a
 * message. FromExcepInfo constructs the object, then overwrites the fields that the EXCEPINFO
 * fills; GetErrorMessage prefers the stored description and otherwise borrows COleException's
 * text.
 */
#include "COleDispatchException.h"
#include "COleException.h"
#include <cstdio>

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

namespace {
// The text of a BSTR, which the EXCEPINFO owns and we free here.
CString TakeText(BSTR& bstr)
{
    CString s = bstr != NULL ? CString::FromWide(bstr, (int)SysStringLen(bstr)) : CString();
    SysFreeString(bstr);
    bstr = NULL;
    return s;
}
}

// The code is packed into a failure SCODE: wCode 1000 (0x03E8) gives 0x800A03E8, while 0 leaves
// m_scError at 0.
COleDispatchException::COleDispatchException(LPCSTR lpszDescription, UINT nHelpID, WORD wCode)
    : m_wCode(wCode), m_scError(wCode != 0 ? MAKE_SCODE(SEVERITY_ERROR, FACILITY_CONTROL, wCode) : 0),
      m_strDescription(lpszDescription), m_dwHelpContext(nHelpID)
{
}

COleDispatchException* PASCAL COleDispatchException::FromExcepInfo(EXCEPINFO* pInfo)
{
    // Must run before any field is read, since it may supply the texts and codes used below.
    if (pInfo->pfnDeferredFillIn != NULL)
        pInfo->pfnDeferredFillIn(pInfo);
    COleDispatchException* e = new COleDispatchException(NULL, pInfo->dwHelpContext, pInfo->wCode);
    if (pInfo->scode != 0)
        e->m_scError = pInfo->scode;
    e->m_strDescription = TakeText(pInfo->bstrDescription);
    e->m_strSource = TakeText(pInfo->bstrSource);
    e->m_strHelpFile = TakeText(pInfo->bstrHelpFile);
    return e;
}

BOOL COleDispatchException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = m_dwHelpContext;
    if (nMaxError == 0)
        return FALSE;
    if (!m_strDescription.IsEmpty()) {
        snprintf(lpszError, nMaxError, "%s", (LPCSTR)m_strDescription);
        return TRUE;
    }
    COleException fallback(m_scError != 0 ? m_scError : E_FAIL);
    // NULL keeps the fallback from overwriting the help context stored above with 0.
    return fallback.GetErrorMessage(lpszError, nMaxError, NULL);
}

void AFXAPI AfxThrowOleDispatchException(WORD wCode, LPCSTR lpszDescription, UINT nHelpID)
{
    throw new COleDispatchException(lpszDescription, nHelpID, wCode);
}
