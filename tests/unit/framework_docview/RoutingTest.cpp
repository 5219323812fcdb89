// The road of a command: the active document window's view, its document, the document
// window, the main frame, the application; the document windows' titles and the menu bar
// that follows the active one.
#include "DocviewTestSupport.h"
#include <gtest/gtest.h>

namespace {

// SendMessage returns only after the command has been handled, so the record is complete by then.
// Clearing first drops what the creation and activation of windows recorded. The high word of the
// id is 0 and there is no control handle, which is how a menu command arrives.
std::vector<std::string> Route(CWnd* pFrame, UINT nID)
{
    Calls().clear();
    pFrame->SendMessage(WM_COMMAND, nID);
    return Calls();
}

std::wstring Text(HWND hWnd)
{
    WCHAR text[256] = L"";
    ::GetWindowTextW(hWnd, text, 256);
    return text;
}

// A menu bar of three popups with the Window popup in the middle, as the framework must find
// it by what it holds.
HMENU MenuWithWindowPopup()
{
    HMENU hBar = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, ID_FILE_NEW, L"새 파일");
    // Becomes position 1 of the bar, where the test of the menu bar looks for the window list.
    HMENU hWindow = ::CreatePopupMenu();
    ::AppendMenuW(hWindow, MF_STRING, ID_WINDOW_CASCADE, L"계단식");
    HMENU hHelp = ::CreatePopupMenu();
    ::AppendMenuW(hHelp, MF_STRING, ID_APP_ABOUT, L"정보");
    ::AppendMenuW(hBar, MF_POPUP, (UINT_PTR)hFile, L"파일");
    ::AppendMenuW(hBar, MF_POPUP, (UINT_PTR)hWindow, L"창");
    ::AppendMenuW(hBar, MF_POPUP, (UINT_PTR)hHelp, L"도움말");
    return hBar;
}

TEST(Routing, ACommandGoesToTheFirstOnTheRouteThatBindsIt)
{
    MdiFixture mdi;
    // Without a path the template makes a new, empty document together with its window and view,
    // so each station of the route exists.
    ASSERT_NE(nullptr, mdi.m_pTemplate->OpenDocumentFile(NULL));
    // ID_TEST_VIEW is bound at every station, so only the order decides who gets it; each
    // following id drops the nearest station. The expected lists hold one name at most, which also
    // shows that a command stops at its first handler.
    struct { UINT id; std::vector<std::string> handledBy; } route[] = {
        {ID_TEST_VIEW, {"view"}},
        {ID_TEST_DOCUMENT, {"document"}},
        {ID_TEST_CHILD_FRAME, {"child frame"}},
        {ID_TEST_FRAME, {"main frame"}},
        {ID_TEST_APP, {"app"}},
        {ID_TEST_UNBOUND, {}},
    };
    for (const auto& step : route)
        EXPECT_EQ(step.handledBy, Route(mdi.m_pFrame, step.id)) << "command " << step.id;
}

TEST(Routing, WithoutADocumentWindowTheFrameAndTheApplicationAreLeft)
{
    MdiFixture mdi;
    // The same id goes to the view when a document is open; here the main frame is the first
    // station left.
    EXPECT_EQ(std::vector<std::string>{"main frame"}, Route(mdi.m_pFrame, ID_TEST_VIEW));
    EXPECT_EQ(std::vector<std::string>{"app"}, Route(mdi.m_pFrame, ID_TEST_APP));
}

TEST(Routing, NewDocumentsAreNumberedAndTheFrameNamesTheActiveOne)
{
    MdiFixture mdi;
    // The fixture brings a template of its own, so the numbers start at 1 in this test whatever
    // other tests have opened.
    CDocument* pFirst = mdi.m_pTemplate->OpenDocumentFile(NULL);
    CDocument* pSecond = mdi.m_pTemplate->OpenDocumentFile(NULL);
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(CString("Tolvar1"), pFirst->GetTitle());
    EXPECT_EQ(CString("Tolvar2"), pSecond->GetTitle());
    CMDIChildWnd* pActive = mdi.m_pFrame->MDIGetActive();
    ASSERT_NE(nullptr, pActive);
    EXPECT_EQ(L"Tolvar2", Text(pActive->m_hWnd));
    EXPECT_EQ(L"DocviewTest - Tolvar2", Text(mdi.m_pFrame->m_hWnd));

    // The document's last window closing closes the document; the title follows at idle time.
    pSecond->OnCloseDocument();
    pFirst->OnCloseDocument();
    // No message loop runs here, so the idle message has to be sent by hand; the check of the
    // title below depends on it.
    mdi.m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(nullptr, mdi.m_pFrame->MDIGetActive());
    EXPECT_EQ(L"DocviewTest", Text(mdi.m_pFrame->m_hWnd));
}

TEST(Routing, WindowNewShowsTheSameDocumentInANumberedSecondWindow)
{
    MdiFixture mdi;
    CDocument* pDoc = mdi.m_pTemplate->OpenDocumentFile(NULL);
    ASSERT_NE(nullptr, pDoc);
    CMDIChildWnd* pFirstWindow = mdi.m_pFrame->MDIGetActive();
    // Sent to the main frame like a menu choice, so the command's routing is tested along with the
    // new window.
    mdi.m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    CMDIChildWnd* pSecondWindow = mdi.m_pFrame->MDIGetActive();
    ASSERT_NE(pFirstWindow, pSecondWindow);
    // One document, two views: the second window must not open or number a document of its own,
    // which is why both titles below say Tolvar1.
    EXPECT_EQ(pDoc, pSecondWindow->GetActiveDocument());
    EXPECT_NE(pFirstWindow->GetActiveView(), pSecondWindow->GetActiveView());
    EXPECT_EQ(L"Tolvar1:1", Text(pFirstWindow->m_hWnd));
    EXPECT_EQ(L"Tolvar1:2", Text(pSecondWindow->m_hWnd));

    // Either window closes alone; the other takes the plain title back.
    pSecondWindow->SendMessage(WM_CLOSE);
    EXPECT_EQ(pFirstWindow, mdi.m_pFrame->MDIGetActive());
    EXPECT_EQ(L"Tolvar1", Text(pFirstWindow->m_hWnd));
}

TEST(Routing, TheViewHearsOfItsDocumentWindowsDeactivation)
{
    MdiFixture mdi;
    mdi.m_pTemplate->OpenDocumentFile(NULL);
    CMDIChildWnd* pFirstWindow = mdi.m_pFrame->MDIGetActive();
    mdi.m_pTemplate->OpenDocumentFile(NULL);
    // Drops what opening the two documents recorded, so that the first entry below belongs to
    // MDIActivate.
    Calls().clear();
    mdi.m_pFrame->MDIActivate(pFirstWindow);
    // Must be an ASSERT: front() on an empty vector is undefined, so the test has to stop here
    // when nothing was recorded.
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ("deactivate", Calls().front());
}

TEST(Routing, TheMenuBarFollowsTheActiveDocumentWindowAndTheWindowListGoesToItsWindowPopup)
{
    HMENU hOwn = ::CreateMenu();
    ::AppendMenuW(hOwn, MF_STRING, ID_FILE_NEW, L"새 파일");
    MdiFixture mdi(hOwn);
    HMENU hShared = MenuWithWindowPopup();
    // Set before a document is opened, so that the document window created from the template finds
    // its menu.
    mdi.m_pTemplate->m_hMenuShared = hShared;

    CDocument* pDoc = mdi.m_pTemplate->OpenDocumentFile(NULL);
    ASSERT_NE(nullptr, pDoc);
    EXPECT_EQ(hShared, ::GetMenu(mdi.m_pFrame->m_hWnd));
    // MenuWithWindowPopup puts the Window popup between two others, so a frame that simply took
    // the first or the last popup would fail here.
    HMENU hWindow = ::GetSubMenu(hShared, 1);
    bool listed = false;
    for (int i = 0; i < ::GetMenuItemCount(hWindow); ++i)
        listed = listed || ::GetMenuItemID(hWindow, i) == 0xFF00;
    EXPECT_TRUE(listed) << "the document window is listed in the Window popup";

    pDoc->OnCloseDocument();
    // The frame's own bar is looked for only after an idle update, which has to be sent because no
    // message loop runs.
    mdi.m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(hOwn, ::GetMenu(mdi.m_pFrame->m_hWnd));
}

}  // namespace
