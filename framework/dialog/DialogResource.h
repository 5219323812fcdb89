// Finding the resources that dialogs are made from: templates (RT_DIALOG) and their initial
// data (RT_DLGINIT, type 240), named as the programs name them, by number
// (MAKEINTRESOURCE) or by a narrow name in code page 949.
#pragma once
#include "AfxDefs.h"

#define RT_DLGINIT_W MAKEINTRESOURCEW(240)

// The resource's bytes in the program's resources (AfxGetResourceHandle), and their count in
// *pdwSize; NULL when there is no such resource. Resources stay loaded for the process's life.
const void* AFXAPI AfxLockDialogResource(LPCSTR lpszName, LPCWSTR lpType, DWORD* pdwSize);
