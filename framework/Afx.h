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
#include "CFrameWnd.h"
#include "CMDIFrameWnd.h"
#include "CMDIChildWnd.h"
#include "CControlBar.h"
#include "CToolBar.h"
#include "CStatusBar.h"
// (end of frames)

// --- documents and views (framework/docview) ---
#include "AfxRes.h"
#include "AfxText.h"
#include "CFileException.h"
#include "CFile.h"
#include "CArchive.h"
#include "CCreateContext.h"
#include "CDocument.h"
#include "CView.h"
#include "CPrintInfo.h"
#include "CDocTemplate.h"
#include "CMultiDocTemplate.h"
#include "CSingleDocTemplate.h"
#include "CDocManager.h"
#include "CRecentFileList.h"
#include "CCommandLineInfo.h"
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
// The views built on the container: scroll and form views (framework/docview).
#include "CScrollView.h"
#include "CFormView.h"
// (end of control hosting)
