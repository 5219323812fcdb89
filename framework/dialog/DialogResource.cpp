/*
 * Finds a resource by number or narrow name and returns its locked bytes with their size. A failed
 * lookup or load gives NULL and size 0.
 */
#include "DialogResource.h"
#include "CWinApp.h"
#include "Encoding.h"

const void* AFXAPI AfxLockDialogResource(LPCSTR lpszName, LPCWSTR lpType, DWORD* pdwSize)
{
    *pdwSize = 0;
    HINSTANCE hInst = AfxGetResourceHandle();
    // Declared outside the branch because lpName may point into it until FindResourceW has run.
    std::wstring name;
    LPCWSTR lpName;
    if (IS_INTRESOURCE(lpszName)) {
        lpName = MAKEINTRESOURCEW((ULONG_PTR)lpszName);
    } else {
        name = AfxToWide(lpszName);
        lpName = name.c_str();
    }
    HRSRC hRes = ::FindResourceW(hInst, lpName, lpType);
    if (hRes == NULL)
        return NULL;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    if (hData == NULL)
        return NULL;
    *pdwSize = ::SizeofResource(hInst, hRes);
    return ::LockResource(hData);
}
