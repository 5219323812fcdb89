// A dialog template's initial data (resource type 240, RT_DLGINIT, with the template's id),
// carried out by CWnd::ExecuteDlgInit when a dialog or form is created. The resource is a row
// of entries, each
//     WORD  control id
//     WORD  message
//     DWORD length of the data in bytes
//     BYTE  data[length]
// packed without padding, ended by a zero control id. The framework carries out the list and
// combo boxes' add-string messages, in their 16-bit Windows form as resource editors write them
// (CB_ADDSTRING 0x0403, LB_ADDSTRING 0x0401) or their 32-bit form (0x0143, 0x0180), whose data
// is zero-terminated text in code page 949. Any other entry (0x0376 and 0x0377 are the saved
// state of ActiveX controls) goes to the handler installed below, or is passed over with a
// trace line when there is none.
#pragma once
#include "AfxDefs.h"

class CWnd;

#define AFX_DLGINIT_CB_ADDSTRING16 0x0403
#define AFX_DLGINIT_LB_ADDSTRING16 0x0401
#define AFX_DLGINIT_OLE_STATE 0x0376     // an ActiveX control's saved state (its stream)
#define AFX_DLGINIT_OLE_STORAGE 0x0377   // an ActiveX control's saved state (a storage)

// Takes an entry that ExecuteDlgInit does not carry out itself, for the control nIDC of the
// dialog or form pWnd (whose window and controls exist). Returns FALSE when the entry failed,
// which makes ExecuteDlgInit return FALSE.
typedef BOOL (AFXAPI* AFX_DLGINIT_HANDLER)(CWnd* pWnd, UINT nIDC, UINT nMessage,
                                           const BYTE* pData, DWORD dwLength);

// Installs the handler (the control container does, when it is enabled) and returns the one
// it replaces; NULL takes it away.
AFX_DLGINIT_HANDLER AFXAPI AfxSetDlgInitHandler(AFX_DLGINIT_HANDLER pfnHandler);
