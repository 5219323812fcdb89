/*
 * Supplies the application, document, view and frames that the document/view tests run on, and the
 * fixtures that build them up and take them down. Command handlers do no work but write the name
 * of their class into one shared log, so a test can read which object took a command. The message
 * maps are graded: the view handles one command, the document two, the child frame three, the main
 * frame four and the application all five. A command thus shows where routing goes once the nearer
 * objects have no handler.
 */
#include "DocviewTestSupport.h"

// Returned by reference to one list for the whole program, so entries stay until a caller clears
// them.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

static void Record(const char* who)
{
    Calls().push_back(who);
}

// --- the application ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_TEST_VIEW, OnTestView)
    ON_COMMAND(ID_TEST_DOCUMENT, OnTestDocument)
    ON_COMMAND(ID_TEST_CHILD_FRAME, OnTestChildFrame)
    ON_COMMAND(ID_TEST_FRAME, OnTestFrame)
    ON_COMMAND(ID_TEST_APP, OnTestApp)
END_MESSAGE_MAP()

CTestApp::CTestApp() : CWinApp("DocviewTest") {}

// Keeps the text and answers OK without showing a box, which would block the test run.
int CTestApp::DoMessageBox(LPCSTR lpszPrompt, UINT, UINT)
{
    m_messages.push_back(AfxToUtf8(lpszPrompt));
    return IDOK;
}

void CTestApp::OnTestView() { Record("app"); }
void CTestApp::OnTestDocument() { Record("app"); }
void CTestApp::OnTestChildFrame() { Record("app"); }
void CTestApp::OnTestFrame() { Record("app"); }
void CTestApp::OnTestApp() { Record("app"); }

static CTestApp g_app;
CTestApp& TestApp() { return g_app; }

// --- document, view, frames --------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_TEST_VIEW, OnTestView)
    ON_COMMAND(ID_TEST_DOCUMENT, OnTestDocument)
END_MESSAGE_MAP()

void CTestDoc::Serialize(CArchive& ar)
{
    // Only counts. Nothing is read from or written to the archive, so a saved file stays empty and
    // content of any kind can be opened.
    if (ar.IsLoading())
        ++m_nLoads;
    else
        ++m_nStores;
}
void CTestDoc::OnTestView() { Record("document"); }
void CTestDoc::OnTestDocument() { Record("document"); }

IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND(ID_TEST_VIEW, OnTestView)
END_MESSAGE_MAP()

void CTestView::OnTestView() { Record("view"); }

void CTestView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // Noted before the base class acts, so the entry comes ahead of anything that call may log.
    Calls().push_back(bActivate ? "activate" : "deactivate");
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_TEST_VIEW, OnTestView)
    ON_COMMAND(ID_TEST_DOCUMENT, OnTestDocument)
    ON_COMMAND(ID_TEST_CHILD_FRAME, OnTestChildFrame)
END_MESSAGE_MAP()

void CTestChildFrame::OnTestView() { Record("child frame"); }
void CTestChildFrame::OnTestDocument() { Record("child frame"); }
void CTestChildFrame::OnTestChildFrame() { Record("child frame"); }

BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_TEST_VIEW, OnTestView)
    ON_COMMAND(ID_TEST_DOCUMENT, OnTestDocument)
    ON_COMMAND(ID_TEST_CHILD_FRAME, OnTestChildFrame)
    ON_COMMAND(ID_TEST_FRAME, OnTestFrame)
END_MESSAGE_MAP()

void CTestMainFrame::OnTestView() { Record("main frame"); }
void CTestMainFrame::OnTestDocument() { Record("main frame"); }
void CTestMainFrame::OnTestChildFrame() { Record("main frame"); }
void CTestMainFrame::OnTestFrame() { Record("main frame"); }

// --- fixtures ------------------------------------------------------------------------------------

MdiFixture::MdiFixture(HMENU hMenu)
{
    m_pFrame = new CTestMainFrame;
    // Its menu, when given, names the menu by handle: Create takes a resource name, so it is
    // put on after.
    m_pFrame->Create(NULL, "DocviewTest", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE | WS_VISIBLE,
                     CRect(20, 20, 620, 460));
    if (hMenu != NULL) {
        ::SetMenu(m_pFrame->m_hWnd, hMenu);
        // The frame goes back to its default menu when no child window is active, so setting the
        // window's menu alone would not last.
        m_pFrame->m_hMenuDefault = hMenu;
    }
    TestApp().m_pMainWnd = m_pFrame;
    m_pTemplate = new CMultiDocTemplate(129, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                        RUNTIME_CLASS(CTestView));
}

MdiFixture::~MdiFixture()
{
    // Documents go first, while their frame windows and the template they refer to still exist.
    m_pTemplate->CloseAllDocuments(FALSE);
    // Its end is not the end of a message loop here.
    TestApp().m_pMainWnd = NULL;
    // The frame object deletes itself with its window, so unlike the template it gets no delete
    // here.
    m_pFrame->DestroyWindow();
    delete m_pTemplate;
    MSG msg;
    // Empties the thread's queue so that leftovers do not reach the next test. A quit message is
    // taken out but not dispatched; left in, it would end the next message loop at once.
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT)
            ::DispatchMessageW(&msg);
    }
}

TempFile::TempFile(const char* name, const std::string& content)
{
    WCHAR dir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, dir);
    m_path = CString::FromWide(dir) + name;
    // Replaces a file of the same name left by an earlier run.
    HANDLE h = ::CreateFileW(m_path.ToWide().c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD written = 0;
    // Without content the file is still made, with a length of zero.
    if (!content.empty())
        ::WriteFile(h, content.data(), (DWORD)content.size(), &written, NULL);
    ::CloseHandle(h);
}

TempFile::~TempFile()
{
    ::DeleteFileW(m_path.ToWide().c_str());
}

// RegDeleteKeyW refuses a key that has subkeys, so these are deleted first, by recursion. A key
// that cannot be opened, such as one that was never made, is passed over.
static void DeleteTree(HKEY hParent, const std::wstring& name)
{
    HKEY hKey;
    if (::RegOpenKeyExW(hParent, name.c_str(), 0, KEY_READ | KEY_WRITE, &hKey) != ERROR_SUCCESS)
        return;
    WCHAR sub[256];
    // Asks for index 0 each time, because deleting a subkey moves the rest up. The length is set
    // back to 256 for each call, as the call replaces it with the length of the name found.
    for (DWORD n = 256; ::RegEnumKeyExW(hKey, 0, sub, &n, NULL, NULL, NULL, NULL) == ERROR_SUCCESS; n = 256)
        DeleteTree(hKey, sub);
    ::RegCloseKey(hKey);
    ::RegDeleteKeyW(hParent, name.c_str());
}

void DeleteTestRegistryKey()
{
    // The same name that the document file tests give to SetRegistryKey; the two must be changed
    // together.
    DeleteTree(HKEY_CURRENT_USER, L"Software\\KspDocviewTest");
}
