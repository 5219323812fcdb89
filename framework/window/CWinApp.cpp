/*
 * Holds the program-wide services around one application object: message boxes, settings in the
 * registry, documents, recent files and the command line. The constructor stores the object in
 * g_pApp, where the free functions find it, with fallbacks for when it is absent. Settings go
 * through GetAppRegistryKey and GetSectionKey to the typed readers and writers, so SetRegistryKey
 * has to run before LoadStdProfileSettings, or defaults come back. Document requests are forwarded
 * to m_pDocManager, which exists once a first template has been added. ParseCommandLine fills the
 * description that ProcessShellCommand then carries out.
 */
#include "CWinApp.h"
#include "CWnd.h"
#include "CCmdUI.h"
#include "CDocManager.h"
#include "CDocTemplate.h"
#include "CRecentFileList.h"
#include "CCommandLineInfo.h"
#include "Encoding.h"
#include <cstdlib>
#include <cstring>
#include <shellapi.h>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnOpenRecentFile)
END_MESSAGE_MAP()

namespace {
CWinApp* g_pApp = NULL;
}

// The name is copied, so the caller's buffer need not outlive the call. A NULL name stays NULL,
// and AfxGetAppName then gives an empty string.
CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(lpszAppName != NULL ? _strdup(lpszAppName) : NULL), m_hInstance(NULL),
      m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_pszRegistryKey(NULL),
      m_pszProfileName(NULL), m_pszExeName(NULL), m_pDocManager(NULL), m_pRecentFileList(NULL),
      m_pCmdInfo(NULL), m_nNumPreviewPages(0), m_hDevMode(NULL), m_hDevNames(NULL)
{
    // The program's one application object makes itself known here, during static
    // initialisation, before the entry point runs.
    g_pApp = this;
    // Debug builds trace the object's life, so that a test sees where it falls among the
    // program's other static objects (AFX_TRACE_FILE).
    TRACE("CWinApp at %p constructed\n", (void*)this);
}

CWinApp::~CWinApp()
{
    // This runs at process exit, after the framework's function-local statics (the handle
    // maps among them) are gone: what goes here must not reach them. The templates only free
    // plain handles; documents still open (after exit from a handler) are left alone.
    delete m_pDocManager;
    delete m_pRecentFileList;
    // These strings are released with free, so code that fills the members must allocate them with
    // malloc or _strdup, not with new.
    free((void*)m_pszAppName);
    free((void*)m_pszRegistryKey);
    free((void*)m_pszProfileName);
    free((void*)m_pszExeName);
    free(m_lpCmdLine);
    if (m_hDevMode != NULL)
        GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL)
        GlobalFree(m_hDevNames);
    // A later application object may have replaced this one in g_pApp; its registration must
    // survive.
    if (g_pApp == this)
        g_pApp = NULL;
    TRACE("CWinApp at %p destroyed\n", (void*)this);
}

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }
CWnd* AFXAPI AfxGetMainWnd() { return g_pApp != NULL ? g_pApp->m_pMainWnd : NULL; }
// Before m_hInstance is filled in, the module handle of the running executable stands in, so that
// windows and classes can be created that early.
HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return g_pApp != NULL && g_pApp->m_hInstance != NULL ? g_pApp->m_hInstance
                                                         : ::GetModuleHandleW(NULL);
}
HINSTANCE AFXAPI AfxGetResourceHandle() { return AfxGetInstanceHandle(); }
LPCSTR AFXAPI AfxGetAppName()
{
    return g_pApp != NULL && g_pApp->m_pszAppName != NULL ? g_pApp->m_pszAppName : "";
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::Run() { return CWinThread::Run(); }
BOOL CWinApp::OnIdle(LONG lCount) { return CWinThread::OnIdle(lCount); }

BOOL CWinApp::Enable3dControls()
{
    // Windows draws dialogs and controls three-dimensionally by itself.
    return TRUE;
}

// The third argument is ignored. The text and caption are converted because the box is a Unicode
// one.
int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT)
{
    // Owned by the main window's active popup (a modal dialog, say), so the box stays on top
    // of what the user is looking at and disables it while open.
    HWND hWndOwner = NULL;
    if (m_pMainWnd != NULL && m_pMainWnd->m_hWnd != NULL)
        hWndOwner = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    // Without an owner there is no window for the box to disable, so MB_TASKMODAL makes it block
    // the thread's top-level windows instead.
    if (hWndOwner == NULL)
        nType |= MB_TASKMODAL;
    return ::MessageBoxW(hWndOwner, AfxToWide(lpszPrompt).c_str(),
                         AfxToWide(AfxGetAppName()).c_str(), nType);
}

// Goes through the virtual DoMessageBox when there is an application object, so a program can
// replace the box; otherwise a plain box without an owner appears.
int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBoxW(NULL, AfxToWide(lpszText).c_str(), L"", nType | MB_TASKMODAL);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    // The default help number (UINT)-1 means "same as the prompt": prompt 100 without a help
    // number is passed on as help 100.
    return AfxMessageBox(text, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

// --- profile ---------------------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    free((void*)m_pszRegistryKey);
    m_pszRegistryKey = _strdup(lpszRegistryKey);
    // The profile name is taken from the application's name at this moment; a name set later does
    // not move the settings.
    free((void*)m_pszProfileName);
    m_pszProfileName = _strdup(AfxGetAppName());
}

// With registry key "Key" and program name "Prog" this opens HKCU\Software\Key\Prog. Before
// SetRegistryKey has run it gives NULL, which makes readers return their default and writers
// return FALSE.
HKEY CWinApp::GetAppRegistryKey()
{
    if (m_pszRegistryKey == NULL || m_pszProfileName == NULL)
        return NULL;
    CString path = CString("Software\\") + m_pszRegistryKey + "\\" + m_pszProfileName;
    HKEY hKey = NULL;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.ToWide().c_str(), 0, NULL, REG_OPTION_NON_VOLATILE,
                        KEY_READ | KEY_WRITE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return NULL;
    return hKey;
}

// Readers come through here too, so asking for a setting in a section that does not exist creates
// the empty section. The caller closes the returned key.
HKEY CWinApp::GetSectionKey(LPCSTR lpszSection)
{
    HKEY hAppKey = GetAppRegistryKey();
    if (hAppKey == NULL)
        return NULL;
    HKEY hKey = NULL;
    LONG r = RegCreateKeyExW(hAppKey, AfxToWide(lpszSection).c_str(), 0, NULL,
                             REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, NULL, &hKey, NULL);
    // The section's handle stays valid without its parent, so the application key is closed
    // whether or not the section could be opened.
    RegCloseKey(hAppKey);
    return r == ERROR_SUCCESS ? hKey : NULL;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == NULL)
        return (UINT)nDefault;
    DWORD value = 0, type = 0, size = sizeof value;
    LONG r = RegQueryValueExW(hKey, AfxToWide(lpszEntry).c_str(), NULL, &type, (LPBYTE)&value, &size);
    RegCloseKey(hKey);
    // A value of another type or size counts as absent. Negative numbers survive the trip: -1 is
    // stored as 0xFFFFFFFF and reads back as the same bits.
    return r == ERROR_SUCCESS && type == REG_DWORD && size == sizeof value ? (UINT)value
                                                                           : (UINT)nDefault;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == NULL)
        return FALSE;
    DWORD value = (DWORD)nValue;
    LONG r = RegSetValueExW(hKey, AfxToWide(lpszEntry).c_str(), 0, REG_DWORD, (const BYTE*)&value,
                            sizeof value);
    RegCloseKey(hKey);
    return r == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    CString result(lpszDefault);
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == NULL)
        return result;
    std::wstring entry = AfxToWide(lpszEntry);
    // The first query passes no buffer and just learns the type and the size in bytes; the second
    // fetches the text.
    DWORD type = 0, size = 0;
    // A value of another type, or one too long to be a sensible setting, counts as absent.
    if (RegQueryValueExW(hKey, entry.c_str(), NULL, &type, NULL, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size <= 64 * 1024) {
        // One element more than the data needs keeps the text terminated even if it was stored
        // without a terminator: 10 bytes give 5 + 1 = 6 elements, the last one still zero.
        std::wstring text(size / sizeof(WCHAR) + 1, L'\0');
        if (RegQueryValueExW(hKey, entry.c_str(), NULL, &type, (LPBYTE)&text[0], &size) ==
            ERROR_SUCCESS)
            result = CString::FromWide(text.c_str());
    }
    RegCloseKey(hKey);
    return result;
}

// NULL arguments delete: a NULL entry removes the section, a NULL value removes the entry.
// Deleting something that is not there returns FALSE.
BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    if (lpszEntry == NULL) {
        // No entry: the whole section goes.
        HKEY hAppKey = GetAppRegistryKey();
        if (hAppKey == NULL)
            return FALSE;
        // RegDeleteKeyW refuses a key that has sub-keys, so this works for sections that hold
        // values alone.
        LONG r = RegDeleteKeyW(hAppKey, AfxToWide(lpszSection).c_str());
        RegCloseKey(hAppKey);
        return r == ERROR_SUCCESS;
    }
    HKEY hKey = GetSectionKey(lpszSection);
    if (hKey == NULL)
        return FALSE;
    std::wstring entry = AfxToWide(lpszEntry);
    LONG r;
    if (lpszValue == NULL) {
        r = RegDeleteValueW(hKey, entry.c_str());
    } else {
        std::wstring value = AfxToWide(lpszValue);
        // The size is in bytes and includes the terminator: "abc" is written as (3 + 1) * 2 = 8
        // bytes.
        r = RegSetValueExW(hKey, entry.c_str(), 0, REG_SZ, (const BYTE*)value.c_str(),
                           (DWORD)((value.size() + 1) * sizeof(WCHAR)));
    }
    RegCloseKey(hKey);
    return r == ERROR_SUCCESS;
}

// --- documents ---------------------------------------------------------------------------------

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // A second call replaces the list, and entries not yet written to the profile are lost with
    // it.
    delete m_pRecentFileList;
    m_pRecentFileList = NULL;
    if (nMaxMRU != 0) {
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", (int)nMaxMRU);
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->WriteList();
    // Zero is not written, so a page count already in the profile stays there.
    if (m_nNumPreviewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", (int)m_nNumPreviewPages);
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate == NULL)
        return;
    // The manager is made with the first template. A program without templates never gets one,
    // which is why the document methods below test for NULL.
    if (m_pDocManager == NULL)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    return m_pDocManager != NULL ? m_pDocManager->OpenDocumentFile(lpszFileName) : NULL;
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName)
{
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                               BOOL bOpenFileDialog, CDocTemplate* pTemplate)
{
    return m_pDocManager != NULL &&
           m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

BOOL CWinApp::SaveAllModified()
{
    // Without a manager there is nothing to save, so the answer is TRUE and closing may go on.
    return m_pDocManager == NULL || m_pDocManager->SaveAllModified();
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager != NULL)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount()
{
    return m_pDocManager != NULL ? m_pDocManager->GetOpenDocumentCount() : 0;
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager != NULL)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager != NULL)
        m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit()
{
    // As if the user closed the main window: documents are asked, then the loop ends.
    if (m_pMainWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == NULL)
        return;
    // The command number gives the position: ID_FILE_MRU_FIRST + 2 is entry 2. The command range
    // may be longer than the list, hence the bounds test, and slots can be empty.
    int nIndex = (int)(nID - ID_FILE_MRU_FIRST);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() ||
        (*m_pRecentFileList)[nIndex].IsEmpty())
        return;
    // A copy, so that the path does not depend on the list while the document is being opened.
    CString path = (*m_pRecentFileList)[nIndex];
    if (OpenDocumentFile(path) == NULL)
        m_pRecentFileList->Remove(nIndex);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == NULL)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

// --- the command line ----------------------------------------------------------------------------

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // Split as the system splits a command line; a stand-in program name keeps the first
    // argument from being read by the rules for the program's name.
    std::wstring line = L"x " + AfxToWide(m_lpCmdLine != NULL ? m_lpCmdLine : "");
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(line.c_str(), &argc);
    if (argv == NULL)
        return;
    for (int i = 1; i < argc; ++i) {
        CString param = CString::FromWide(argv[i]);
        // A lone "/" or "-" has no switch letter after it and is passed on as an ordinary
        // argument.
        BOOL bFlag = param.GetLength() > 1 && (param[0] == '/' || param[0] == '-');
        rCmdInfo.ParseParam(bFlag ? (LPCSTR)param + 1 : (LPCSTR)param, bFlag, i == argc - 1);
    }
    ::LocalFree(argv);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    BOOL bResult = TRUE;
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Through the application's map, where the program binds File New.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, NULL, NULL))
            OnFileNew();
        // File New reports no result, so the existence of a main window decides whether it worked.
        if (m_pMainWnd == NULL)
            bResult = FALSE;
        break;
    case CCommandLineInfo::FileOpen:
        if (OpenDocumentFile(rCmdInfo.m_strFileName) == NULL)
            bResult = FALSE;
        break;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printed without showing anything; the program ends afterwards.
        m_nCmdShow = SW_HIDE;
        if (OpenDocumentFile(rCmdInfo.m_strFileName) != NULL && m_pMainWnd != NULL) {
            // Set just for the time of the print command. SendMessage returns after the command
            // has been handled, so the pointer cannot outlast rCmdInfo; a posted message would
            // find it NULL.
            m_pCmdInfo = &rCmdInfo;
            m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
            m_pCmdInfo = NULL;
        }
        bResult = FALSE;
        break;
    case CCommandLineInfo::FileDDE:
        // The shell would send its command by dynamic data exchange, which no program of
        // ours takes part in: the window stays hidden.
        m_nCmdShow = SW_HIDE;
        break;
    case CCommandLineInfo::FileNothing:
    default:
        break;
    }
    return bResult;
}
