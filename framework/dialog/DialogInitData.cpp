/*
 * Walks a packed list of initial-data entries and applies each one to a control of the window. The
 * resource overload of ExecuteDlgInit finds the bytes and passes them to the other, which fills
 * list and combo boxes itself and offers other messages to the one handler shared by the whole
 * program. A malformed list stops the walk at once, with earlier entries already applied; an entry
 * that merely fails is remembered in the result and the walk goes on.
 */
#include "DialogInitData.h"
#include "CWnd.h"
#include "DialogResource.h"
#include "Encoding.h"
#include <cstring>

namespace {
AFX_DLGINIT_HANDLER g_pfnDlgInitHandler = NULL;

template <class T>
T ReadAt(const BYTE* p)
{
    T value;
    memcpy(&value, p, sizeof value);   // entries are packed: their fields may be unaligned
    return value;
}
}

AFX_DLGINIT_HANDLER AFXAPI AfxSetDlgInitHandler(AFX_DLGINIT_HANDLER pfnHandler)
{
    AFX_DLGINIT_HANDLER pfnOld = g_pfnDlgInitHandler;
    g_pfnDlgInitHandler = pfnHandler;
    return pfnOld;
}

BOOL CWnd::ExecuteDlgInit(LPCSTR lpszResourceName)
{
    DWORD dwSize;
    const void* pResource = AfxLockDialogResource(lpszResourceName, RT_DLGINIT_W, &dwSize);
    // Having no initial data is normal and counts as success.
    if (pResource == NULL)
        return TRUE;
    return ExecuteDlgInit(const_cast<void*>(pResource), dwSize);
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource, DWORD dwSize)
{
    const BYTE* p = (const BYTE*)lpResource;
    const BYTE* pEnd = p + dwSize;
    BOOL bSuccess = TRUE;
    for (;;) {
        // Each pass needs two bytes for an id or the closing zero. In a 20-byte resource, an entry
        // with 10 data bytes takes 8 + 10 = 18 and leaves exactly the 2 for the zero.
        if (pEnd - p < 2) {
            TRACE("Error: dialog initial data without its closing zero.\n");
            return FALSE;
        }
        UINT nIDC = ReadAt<WORD>(p);
        if (nIDC == 0)
            return bSuccess;
        if (pEnd - p < 8) {
            TRACE("Error: dialog initial data cut short in an entry for control %u.\n", nIDC);
            return FALSE;
        }
        UINT nMessage = ReadAt<WORD>(p + 2);
        DWORD dwLength = ReadAt<DWORD>(p + 4);
        p += 8;
        // The length is compared with the bytes left, before p moves, so a huge value cannot carry
        // the pointer past the end.
        if (dwLength > (DWORD)(pEnd - p)) {
            TRACE("Error: dialog initial data for control %u runs past the resource's end.\n", nIDC);
            return FALSE;
        }
        const BYTE* pData = p;
        // p moves to the next entry now, so the continue below can skip this one.
        p += dwLength;

        // Resource editors store the add-string messages in their 16-bit Windows form
        // (CB_ADDSTRING as 0x0403, LB_ADDSTRING as 0x0401); the 32-bit form is taken too.
        if (nMessage == AFX_DLGINIT_CB_ADDSTRING16)
            nMessage = CB_ADDSTRING;
        else if (nMessage == AFX_DLGINIT_LB_ADDSTRING16)
            nMessage = LB_ADDSTRING;
        if (nMessage == CB_ADDSTRING || nMessage == LB_ADDSTRING) {
            HWND hWndCtrl = ::GetDlgItem(m_hWnd, (int)nIDC);
            if (hWndCtrl == NULL) {
                TRACE("Error: dialog initial data for control %u, which does not exist.\n", nIDC);
                bSuccess = FALSE;
                continue;
            }
            // The text ends at its zero byte, or with the data when the zero is missing.
            const void* pZero = memchr(pData, 0, dwLength);
            // Data "abc" plus its zero has dwLength 4 and gives nText 3; bytes after the first
            // zero are ignored.
            int nText = pZero != NULL ? (int)((const BYTE*)pZero - pData) : (int)dwLength;
            std::wstring text = AfxToWide((LPCSTR)pData, nText);
            LRESULT lResult = ::SendMessageW(hWndCtrl, nMessage, 0, (LPARAM)text.c_str());
            // CB_ERR/LB_ERR (-1) and CB_ERRSPACE/LB_ERRSPACE (-2)
            if (lResult < 0) {
                TRACE("Error: control %u refused an item of its initial data.\n", nIDC);
                bSuccess = FALSE;
            }
        } else if (g_pfnDlgInitHandler != NULL) {
            if (!g_pfnDlgInitHandler(this, nIDC, nMessage, pData, dwLength))
                bSuccess = FALSE;
        } else {
            TRACE("Dialog initial data: message 0x%04X for control %u passed over.\n", nMessage,
                  nIDC);
        }
    }
}
