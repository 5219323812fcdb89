/*
 * Supplies the default reporting of exceptions: ReportError asks the virtual GetErrorMessage for a
 * text and shows a fixed sentence when that returns FALSE, as the base version does.
 */
#include "CException.h"
#include <cstdio>

int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp);

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (nMaxError > 0)
        lpszError[0] = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    char text[512];
    if (!GetErrorMessage(text, sizeof text)) {
        // "An unknown error occurred." in the framework's own words.
        snprintf(text, sizeof text, "%s", "알 수 없는 오류가 발생했습니다.");
    }
    (void)nMessageID;
    return AfxMessageBox(text, nType, 0);
}

void CException::Delete()
{
    // Needs an object made with new; the caller must not touch it afterwards.
    delete this;
}

int CUserException::ReportError(UINT, UINT)
{
    return 0;
}

void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}
