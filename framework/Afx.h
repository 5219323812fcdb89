// Everything a program of ours includes: the whole class library.
#pragma once
#include "AfxDefs.h"
#include "CObject.h"
#include "CDumpContext.h"
#include "CException.h"
#include "CString.h"
#include "CPoint.h"
#include "CSize.h"
#include "CRect.h"
#include "Encoding.h"

#include "CCmdTarget.h"
#include "CCmdUI.h"
#include "CWnd.h"
#include "CMenu.h"
#include "CWinThread.h"
#include "CWinApp.h"

#include "CGdiObject.h"
#include "CPen.h"
#include "CBrush.h"
#include "CFont.h"
#include "CBitmap.h"
#include "CDC.h"
#include "CClientDC.h"
#include "CPaintDC.h"

// --- frames and control bars (framework/frame) ---
// (end of frames)

// --- documents and views (framework/docview) ---
// (end of docview)

// --- dialogs, data exchange, controls, common dialogs (framework/dialog) ---
#include "CDialog.h"
#include "CDataExchange.h"
#include "DialogInitData.h"
#include "CEdit.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CCommonDialog.h"
#include "CFileDialog.h"
#include "CFontDialog.h"
#include "CColorDialog.h"
// (end of dialogs)

// --- control hosting (framework/dialog) ---
#include "EventSinkMap.h"
#include "COleException.h"
#include "COleDispatchException.h"
#include "COleDialogTemplate.h"
#include "COleControlContainer.h"
#include "COleControlSite.h"
// (end of control hosting)
