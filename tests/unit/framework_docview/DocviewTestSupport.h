// What the document framework's tests share: an application that records its message boxes
// and the commands that reach it, and a document, a view and frames that record theirs.
#pragma once
#include "Afx.h"
#include <string>
#include <vector>

// The commands a test routes; each class of the route binds the ones named after it and up.
enum TestCommand : UINT {
    ID_TEST_VIEW = 40001,     // bound in the view, the document, the frames and the application
    ID_TEST_DOCUMENT,         // the document, the frames and the application
    ID_TEST_CHILD_FRAME,      // the document window, the main frame and the application
    ID_TEST_FRAME,            // the main frame and the application
    ID_TEST_APP,              // the application only
    ID_TEST_UNBOUND,          // nobody
};

// Who handled what, in order ("view 40001", "app 40005", ...).
std::vector<std::string>& Calls();

class CTestApp : public CWinApp {
public:
    CTestApp();
    // Message boxes are recorded, not shown: the tests run without anyone to press a button.
    int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;
    std::vector<std::string> m_messages;   // UTF-8, for readable test output

    afx_msg void OnTestView();
    afx_msg void OnTestDocument();
    afx_msg void OnTestChildFrame();
    afx_msg void OnTestFrame();
    afx_msg void OnTestApp();
    DECLARE_MESSAGE_MAP()
};
CTestApp& TestApp();

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    void Serialize(CArchive& ar) override;
    int m_nLoads = 0;
    int m_nStores = 0;

    afx_msg void OnTestView();
    afx_msg void OnTestDocument();
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    void OnDraw(CDC*) override {}
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    afx_msg void OnTestView();
    DECLARE_MESSAGE_MAP()
};

class CTestChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChildFrame)
public:
    afx_msg void OnTestView();
    afx_msg void OnTestDocument();
    afx_msg void OnTestChildFrame();
    DECLARE_MESSAGE_MAP()
};

class CTestMainFrame : public CMDIFrameWnd {
public:
    afx_msg void OnTestView();
    afx_msg void OnTestDocument();
    afx_msg void OnTestChildFrame();
    afx_msg void OnTestFrame();
    DECLARE_MESSAGE_MAP()
};

// A multi-document main frame (menu bar given, or none) that is the application's main window,
// with a template of CTestDoc, CTestChildFrame and CTestView on string 129; both go at the end.
class MdiFixture {
public:
    explicit MdiFixture(HMENU hMenu = NULL);
    ~MdiFixture();
    CTestMainFrame* m_pFrame;
    CMultiDocTemplate* m_pTemplate;
};

// A file of the test's own in the temporary folder, removed with the object.
class TempFile {
public:
    TempFile(const char* name, const std::string& content);
    ~TempFile();
    CString m_path;
};

// Removes the tests' registry key (HKCU\Software\KspDocviewTest) with all below it.
void DeleteTestRegistryKey();
