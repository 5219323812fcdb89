/*
 * Plays the user for modal dialogs on the thread that runs them, and gives them an application and
 * a main window. Script steps and the pressing of OK in foreign dialogs are driven by thread
 * timers, which go on firing inside a modal loop. Such a timer carries no object, so the callbacks
 * find theirs through state kept here: a map from timer id to script, and a single pointer for the
 * closer. A script is built, started just before the modal call and stopped right after it.
 */
#include "DialogTestSupport.h"
#include <gtest/gtest.h>
#include <map>

namespace {

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("DlgTest") {}
};
CTestApp g_app;

CWnd g_mainWindow;

// The main window lives for the whole test program.
class MainWindowEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        LPCSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW),
                                               (HBRUSH)(COLOR_WINDOW + 1));
        ASSERT_TRUE(g_mainWindow.CreateEx(0, lpszClass, "DlgTest", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                          40, 40, 500, 400, NULL, NULL));
        // Reached only if the window was made, since a failed assertion leaves SetUp at once.
        g_app.m_pMainWnd = &g_mainWindow;
        ::SetForegroundWindow(g_mainWindow.m_hWnd);
    }
    void TearDown() override
    {
        g_app.m_pMainWnd = NULL;   // its end is not the end of a message loop here
        g_mainWindow.DestroyWindow();
    }
};
::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new MainWindowEnvironment);

// Scripts by their timer: a script may run a modal loop of its own from one of its steps.
std::map<UINT_PTR, UiScript*>& RunningScripts()
{
    static std::map<UINT_PTR, UiScript*> scripts;
    return scripts;
}

// Returns TRUE for every window, because FALSE would end the enumeration at the first match.
BOOL CALLBACK CollectDialog(HWND hWnd, LPARAM lParam)
{
    // The list to append to, and whether dialogs that belong to a framework object are to be left
    // out.
    auto* pFound = (std::pair<std::vector<HWND>*, bool>*)lParam;
    WCHAR className[16];
    // A class name longer than 15 characters is cut to fit, which cannot turn it into the short
    // name compared here.
    if (::IsWindowVisible(hWnd) && ::GetClassNameW(hWnd, className, 16) &&
        lstrcmpW(className, L"#32770") == 0 &&
        (!pFound->second || CWnd::FromHandlePermanent(hWnd) == NULL))
        pFound->first->push_back(hWnd);
    return TRUE;
}

} // namespace

CWnd* TestMainWindow() { return &g_mainWindow; }

UiScript::UiScript(DWORD dwTimeoutMs)
    : m_nNext(0), m_dwTimeout(dwTimeoutMs), m_dwStepStart(0), m_nTimer(0), m_bInTick(false)
{
}

UiScript::~UiScript() { Stop(); }

UiScript& UiScript::Wait(Step step)
{
    m_steps.push_back(step);
    return *this;
}

UiScript& UiScript::Do(std::function<void()> action)
{
    // Wraps the action as a step that is done on its first call, so it never runs twice. The
    // action is captured by value, as the caller's object is gone by the time the timer fires.
    m_steps.push_back([action]() {
        action();
        return true;
    });
    return *this;
}

// The time limit of the first step counts from here. m_nNext is not set back, so a script plays
// once.
void UiScript::Start()
{
    m_dwStepStart = ::GetTickCount();
    m_nTimer = ::SetTimer(NULL, 0, 20, &UiScript::OnTimer);
    RunningScripts()[m_nTimer] = this;
}

void UiScript::Stop()
{
    // Zero means not running, so the destructor may call this again after the test did.
    if (m_nTimer != 0) {
        ::KillTimer(NULL, m_nTimer);
        RunningScripts().erase(m_nTimer);
    }
    m_nTimer = 0;
}

void CALLBACK UiScript::OnTimer(HWND, UINT, UINT_PTR nIDEvent, DWORD)
{
    // A timer message that was already queued when the timer was killed finds no entry and is
    // dropped.
    auto it = RunningScripts().find(nIDEvent);
    if (it != RunningScripts().end())
        it->second->Tick();
}

void UiScript::Tick()
{
    // A step may run a modal loop, which dispatches this same timer. Without the flag the step
    // would be started again from inside itself.
    if (m_bInTick)
        return;
    m_bInTick = true;
    if (m_failure.empty() && m_nNext < m_steps.size()) {
        // One step a tick. Windows delivers timer messages after posted ones, so input posted by a
        // step is normally handled before the next step looks.
        if (m_steps[m_nNext]()) {
            ++m_nNext;
            // Every step gets the whole limit anew. The unsigned difference stays right when the
            // tick count wraps round to zero.
            m_dwStepStart = ::GetTickCount();
        } else if (::GetTickCount() - m_dwStepStart > m_dwTimeout) {
            // m_nNext counts from zero, so a script of 5 steps stuck at index 2 reports "step 3 of
            // 5 timed out".
            m_failure = "step " + std::to_string(m_nNext + 1) + " of " +
                        std::to_string(m_steps.size()) + " timed out";
        }
    } else if (m_failure.empty() && ::GetTickCount() - m_dwStepStart > m_dwTimeout) {
        // Setting the failure also makes Completed() false, although all steps have run.
        m_failure = "the modal loop did not end after the last step";
    }
    // Rescue: whatever is still open is cancelled until the caller's modal call returns.
    if (!m_failure.empty()) {
        // Repeated on every tick, because closing one dialog may bring back the loop of another
        // beneath it.
        for (HWND hWnd : ThreadDialogs(false))
            ::PostMessageW(hWnd, WM_COMMAND, IDCANCEL, 0);
    }
    m_bInTick = false;
}

namespace {
// Holds one closer at a time; a second one would take the place of the first.
MessageBoxCloser* g_pCloser = NULL;

BOOL CALLBACK AppendStaticText(HWND hWnd, LPARAM lParam)
{
    WCHAR className[16];
    std::string text = TextOf(hWnd);
    // Empty statics are passed over, such as the one that holds a message box's icon.
    if (::GetClassNameW(hWnd, className, 16) && lstrcmpiW(className, L"Static") == 0 &&
        !text.empty())
        *(std::string*)lParam += "\n" + text;
    return TRUE;
}
}

MessageBoxCloser::MessageBoxCloser()
{
    g_pCloser = this;
    m_nTimer = ::SetTimer(NULL, 0, 20, &MessageBoxCloser::OnTimer);
}

MessageBoxCloser::~MessageBoxCloser()
{
    ::KillTimer(NULL, m_nTimer);
    g_pCloser = NULL;
}

void CALLBACK MessageBoxCloser::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    // A tick may still be queued after the closer has been destroyed.
    if (g_pCloser == NULL)
        return;
    for (HWND hWnd : ThreadDialogs(true)) {
        // A box that was pressed already may still be visible at the next tick.
        if (::GetPropW(hWnd, L"closing") != NULL)
            continue;
        ::SetPropW(hWnd, L"closing", (HANDLE)1);
        g_pCloser->m_seen.push_back(DescribeBox(hWnd));
        PostCommand(hWnd, IDOK);
    }
}

std::string DescribeBox(HWND hWndBox)
{
    std::string text = TextOf(hWndBox);
    ::EnumChildWindows(hWndBox, AppendStaticText, (LPARAM)&text);
    return text;
}

std::vector<HWND> ThreadDialogs(bool bForeignOnly)
{
    std::vector<HWND> found;
    // May live on the stack, as the enumeration calls back only until it returns.
    std::pair<std::vector<HWND>*, bool> param(&found, bForeignOnly);
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectDialog, (LPARAM)&param);
    return found;
}

HWND FindForeignDialog(LPCSTR lpszCaption)
{
    for (HWND hWnd : ThreadDialogs(true)) {
        if (TextOf(hWnd) == lpszCaption)
            return hWnd;
    }
    return NULL;
}

std::string TextOf(HWND hWnd)
{
    CWnd wnd;
    wnd.m_hWnd = hWnd;
    CString text;
    wnd.GetWindowText(text);
    // The object only borrows the handle. It must let go before its destructor runs, which would
    // otherwise destroy the window.
    wnd.m_hWnd = NULL;
    return std::string(text, text.GetLength());
}

void SetText(HWND hWnd, LPCSTR lpszText) { ::SetWindowTextW(hWnd, AfxToWide(lpszText).c_str()); }

void PostCommand(HWND hWndDlg, int nID)
{
    ::PostMessageW(hWndDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                   (LPARAM)::GetDlgItem(hWndDlg, nID));
}

void PostKey(HWND hWnd, UINT nVirtKey)
{
    // The key data holds the repeat count 1 in the low word and the scan code from bit 16: Tab,
    // scan code 15, gives 0x000F0001. The key-up message adds the two top bits, for a key that was
    // down and is now released.
    UINT nScan = ::MapVirtualKeyW(nVirtKey, 0);
    ::PostMessageW(hWnd, WM_KEYDOWN, nVirtKey, 1 | (nScan << 16));
    ::PostMessageW(hWnd, WM_KEYUP, nVirtKey, 1 | (nScan << 16) | 0xC0000000);
}

void PostAltLetter(HWND hWnd, char chLetter)
{
    // What TranslateMessage makes of Alt+letter: WM_SYSCHAR with the context bit (Alt down).
    ::PostMessageW(hWnd, WM_SYSCHAR, (WPARAM)chLetter, 1 | (1 << 29));
}

// For an id the dialog does not have, the message returns 0, which reads as not checked.
bool IsChecked(HWND hWndDlg, int nID)
{
    return ::SendDlgItemMessageW(hWndDlg, nID, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
