// The debug aids behind ASSERT, ASSERT_VALID and TRACE. They exist in release builds too (the
// macros simply do not call them there), so mixed builds still link.
#include "CObject.h"
#include "Encoding.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Trace lines go to the debugger and, when AFX_TRACE_FILE names a file, are appended to it in
// UTF-8, so that a test run can read what a program traced.
void AfxTrace(LPCSTR lpszFormat, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, lpszFormat);
    vsnprintf(buffer, sizeof buffer, lpszFormat, args);
    va_end(args);

    OutputDebugStringW(AfxToWide(buffer).c_str());
    WCHAR path[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(L"AFX_TRACE_FILE", path, MAX_PATH);
    if (n > 0 && n < MAX_PATH) {
        HANDLE h = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (h != INVALID_HANDLE_VALUE) {
            std::string text = AfxToUtf8(buffer);
            DWORD written;
            WriteFile(h, text.data(), (DWORD)text.size(), &written, NULL);
            CloseHandle(h);
        }
    }
}

// Reports a failed assertion. Returns TRUE when the user asks to debug (the caller then breaks
// into the debugger); Abort ends the process.
BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    AfxTrace("Assertion failed: %s, line %d\n", lpszFileName, nLine);
    char text[512];
    snprintf(text, sizeof text, "Assertion failed!\n\nFile: %s\nLine: %d", lpszFileName, nLine);
    int choice = MessageBoxW(NULL, AfxToWide(text).c_str(), L"Debug Assertion",
                             MB_ABORTRETRYIGNORE | MB_ICONHAND | MB_TASKMODAL | MB_SETFOREGROUND);
    if (choice == IDABORT)
        std::_Exit(3);
    return choice == IDRETRY;
}

void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine)
{
    if (pOb == NULL) {
        AfxTrace("ASSERT_VALID fails with NULL pointer.\n");
        if (AfxAssertFailedLine(lpszFileName, nLine))
            AfxDebugBreak();
        return;
    }
    pOb->AssertValid();
}
