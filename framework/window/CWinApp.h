// The application: the one object of its kind in a program, found by the framework's entry
// point through its constructor. It keeps the program's name, profile settings, document
// templates and recent-file list, and handles the application-wide commands.
#pragma once
#include "CWinThread.h"
#include "CString.h"

class CDocTemplate;
class CDocManager;
class CDocument;
class CRecentFileList;
class CCommandLineInfo;
class CCmdUI;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // With a NULL name the framework takes string 57344 (AFX_IDS_APP_TITLE) when it starts.
    explicit CWinApp(LPCSTR lpszAppName = NULL);
    ~CWinApp() override;

    LPCSTR m_pszAppName;
    HINSTANCE m_hInstance;
    LPSTR m_lpCmdLine;        // the arguments after the program's name, code page 949
    int m_nCmdShow;           // the show state the program was started with
    LPCSTR m_pszRegistryKey;  // the key under HKCU\Software, once SetRegistryKey ran
    LPCSTR m_pszProfileName;  // the program's sub-key (its name)
    LPCSTR m_pszExeName;
    CDocManager* m_pDocManager;
    CRecentFileList* m_pRecentFileList;
    // The command line being carried out while ProcessShellCommand prints (/p, /pt), so that
    // the print command can read the printer named by /pt; NULL otherwise.
    CCommandLineInfo* m_pCmdInfo;
    UINT m_nNumPreviewPages;  // pages the print preview shows at once (profile "Settings")

    BOOL InitInstance() override;
    int Run() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG lCount) override;

    // --- start-up services -------------------------------------------------------------------
    BOOL Enable3dControls();
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    // Sets up the recent-file list with room for nMaxMRU entries (none with 0) and reads it
    // and the other standard settings from the profile. ExitInstance writes them back, which
    // happens only when the message loop ends because the main window closed.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    // The application owns the template from here on (a NULL one is ignored).
    void AddDocTemplate(CDocTemplate* pTemplate);
    // Fills rCmdInfo from the program's arguments (m_lpCmdLine), split as Windows splits
    // them: quotes group, "/x" and "-x" are switches.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Carries out the command line: File New with nothing; a file opened; with /p or /pt the
    // file opened and printed through its view (ID_FILE_PRINT_DIRECT), then FALSE so that
    // the program ends; /dde hides the main window. FALSE when the action fails (the
    // failure has been reported).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // --- profile (HKCU\Software\<registry key>\<program>\<section>) ---------------------------
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = NULL);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // The program's key, opened for reading and writing (created if need be); NULL without a
    // registry key. The caller closes it.
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCSTR lpszSection);

    // --- documents -------------------------------------------------------------------------------
    // Opens the file as a document (an open one is only brought forward); NULL when it
    // cannot be opened, after the framework's message.
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual void AddToRecentFileList(LPCSTR lpszPathName);
    // The open or save-as dialog of the document manager (see CDocManager).
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    // Asks every modified document whether to save it; FALSE when the user cancels.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount();
    // The printer chosen with the print set-up dialog (or the default one): device mode and
    // names, owned by the application. FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg);
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;

    // Shows a message box for the program; the caption is the application's name.
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // --- application commands ----------------------------------------------------------------
    // The programs bind these three in their own maps.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    // Bound in the application's own map: Exit closes the main window, which ends the loop;
    // a recent file is opened (and taken off the list when it cannot be).
    afx_msg void OnAppExit();
    afx_msg void OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

CWinApp* AFXAPI AfxGetApp();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
LPCSTR AFXAPI AfxGetAppName();
int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
// The framework's start: fills the application object from the process, then runs it.
int AFXAPI AfxWinMain(HINSTANCE hInstance, int nCmdShow);
