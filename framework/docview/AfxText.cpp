/*
 * Cuts fields out of separated strings and fills message templates, building each result in the
 * caller's string after emptying it.
 */
#include "AfxText.h"

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString,
                                char chSep)
{
    rString.Empty();
    if (lpszFullString == NULL || iSubString < 0)
        return FALSE;
    CString full(lpszFullString);
    int start = 0;
    for (int i = 0; i < iSubString; ++i) {
        int sep = full.Find(chSep, start);
        if (sep < 0)
            return FALSE;
        start = sep + 1;
    }
    // For "a;;b" split at ';', field 1 gives start 2 and end 2: an empty field, yet the result is
    // TRUE.
    int end = full.Find(chSep, start);
    rString = full.Mid(start, (end < 0 ? full.GetLength() : end) - start);
    return TRUE;
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1)
{
    CString format;
    format.LoadString(nIDS);
    rString.Empty();
    for (int i = 0; i < format.GetLength();) {
        int at = format.Find("%1", i);
        if (at < 0) {
            rString += format.Mid(i);
            break;
        }
        rString += format.Mid(i, at - i);
        rString += lpsz1;
        // The search resumes behind the marker in the format, so a %1 inside lpsz1 is not expanded
        // again.
        i = at + 2;
    }
}
