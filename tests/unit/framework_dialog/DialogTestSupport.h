// What the dialog tests share: the application object and its main window, and a script that
// plays the user while a modal loop (the framework's or the system's) runs on this thread.
#pragma once
#include "Afx.h"
#include <functional>
#include <string>
#include <vector>

// The test program's main window: the owner of dialogs opened without a parent.
CWnd* TestMainWindow();

// Steps run one after the other from a thread timer, which every modal loop on this thread
// dispatches. A step is polled until it returns true (a window appeared, a state was reached);
// one that does not within the time limit fails the script, which then cancels every dialog of
// the thread so that the test goes on. Steps post their input (PostMessage) instead of sending
// it, so that what the input starts (a message box, say) runs in the modal loop rather than
// inside the timer.
class UiScript {
public:
    typedef std::function<bool()> Step;
    explicit UiScript(DWORD dwTimeoutMs = 5000);
    ~UiScript();

    UiScript& Wait(Step step);
    UiScript& Do(std::function<void()> action);
    // Starts the timer; the steps run while the caller sits in a modal loop.
    void Start();
    // Stops the timer (the destructor does too).
    void Stop();

    bool Completed() const { return m_nNext == m_steps.size() && m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Tick();

    std::vector<Step> m_steps;
    size_t m_nNext;
    DWORD m_dwTimeout;
    DWORD m_dwStepStart;
    UINT_PTR m_nTimer;
    bool m_bInTick;
    std::string m_failure;
};

// While it lives, presses OK in every message box (or other foreign dialog) that this thread
// shows, keeping what each said: its caption, a newline, and its static texts.
class MessageBoxCloser {
public:
    MessageBoxCloser();
    ~MessageBoxCloser();
    std::vector<std::string> m_seen;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR m_nTimer;
};

// The caption, a newline, and the texts of the static controls of a dialog, as a message box
// shows its message.
std::string DescribeBox(HWND hWndBox);

// Visible dialog-class (#32770) windows of this thread; with bForeignOnly, only those that
// are not one of our CDialog objects: message boxes and the system's common dialogs.
std::vector<HWND> ThreadDialogs(bool bForeignOnly);
// The visible foreign dialog of this thread whose caption is lpszCaption (code page 949), or
// NULL.
HWND FindForeignDialog(LPCSTR lpszCaption);

// Narrow (code page 949) window text.
std::string TextOf(HWND hWnd);
void SetText(HWND hWnd, LPCSTR lpszText);
// Posts what a button press, a key and an Alt+letter give the dialog.
void PostCommand(HWND hWndDlg, int nID);
void PostKey(HWND hWnd, UINT nVirtKey);
void PostAltLetter(HWND hWnd, char chLetter);
bool IsChecked(HWND hWndDlg, int nID);
