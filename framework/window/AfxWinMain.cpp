// The framework's entry point. The program defines no WinMain of its own: its one global
// application object has registered itself during static initialisation, and this finds it.
#include "CWinApp.h"
#include "CWnd.h"
#include "Encoding.h"
#include "CException.h"
#include <cstdlib>
#include <cstring>
#include <shellapi.h>

// The command line after the program's name, as the user typed it, in code page 949.
static LPSTR ArgumentsAfterProgramName()
{
    LPCWSTR p = ::GetCommandLineW();
    if (*p == L'"') {
        for (++p; *p != L'\0' && *p != L'"'; ++p) {
        }
        if (*p == L'"')
            ++p;
    } else {
        while (*p != L'\0' && *p != L' ' && *p != L'\t')
            ++p;
    }
    while (*p == L' ' || *p == L'\t')
        ++p;
    return _strdup(AfxFromWide(p).c_str());
}

static BOOL AfxWinInit(CWinApp* pApp, HINSTANCE hInstance, int nCmdShow)
{
    pApp->m_hInstance = hInstance;
    pApp->m_nCmdShow = nCmdShow;
    pApp->m_lpCmdLine = ArgumentsAfterProgramName();

    WCHAR modulePath[MAX_PATH];
    ::GetModuleFileNameW(hInstance, modulePath, MAX_PATH);
    std::wstring exeName = modulePath;
    size_t slash = exeName.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        exeName.erase(0, slash + 1);
    size_t dot = exeName.rfind(L'.');
    if (dot != std::wstring::npos)
        exeName.erase(dot);
    pApp->m_pszExeName = _strdup(AfxFromWide(exeName.c_str()).c_str());

    if (pApp->m_pszAppName == NULL) {
        CString title;
        title.LoadString(AFX_IDS_APP_TITLE);
        pApp->m_pszAppName = _strdup(title.IsEmpty() ? pApp->m_pszExeName : (LPCSTR)title);
    }

    INITCOMMONCONTROLSEX icc = { sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES };
    ::InitCommonControlsEx(&icc);
    return TRUE;
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || !AfxWinInit(pApp, hInstance, nCmdShow))
        return 1;
    BOOL bInitialized;
    try {
        bInitialized = pApp->InitInstance();
    } catch (CException* e) {
        // A framework exception from start-up work that runs outside any window procedure (a
        // view's first activation, say) is reported like one from a handler; the program then
        // ends as after a failed start.
        e->ReportError();
        e->Delete();
        bInitialized = FALSE;
    }
    if (!bInitialized) {
        // No message loop and no exit processing: a main window that was made but never
        // shown goes, and the program ends.
        if (pApp->m_pMainWnd != NULL && pApp->m_pMainWnd->m_hWnd != NULL)
            pApp->m_pMainWnd->DestroyWindow();
        return 1;
    }
    return pApp->Run();
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow)
{
    return AfxWinMain(hInstance, nCmdShow);
}
