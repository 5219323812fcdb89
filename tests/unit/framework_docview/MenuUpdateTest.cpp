// A popup opening: items whose command nothing handles are disabled, the others enabled;
// separators, submenus, system commands and the window list keep their state; the
// recent-file placeholder becomes the list of recent files, or stays grayed while it is empty.
#include "DocviewTestSupport.h"
#include <gtest/gtest.h>

namespace {

// One menu item as read back from the system. The grayed flag is true for MF_GRAYED as well as
// MF_DISABLED, so the tests do not tell the two apart.
struct Item {
    UINT id;
    std::wstring text;
    bool grayed;
};

// Reads by position, because separators have no useful id and ID_TEST_UNBOUND occurs twice. For a
// submenu the id comes back as (UINT)-1, and GetMenuState puts the number of its items in the high
// byte, so only the masked bits of the state mean anything.
std::vector<Item> Items(HMENU hMenu)
{
    std::vector<Item> items;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
        WCHAR text[256] = L"";
        ::GetMenuStringW(hMenu, i, text, 256, MF_BYPOSITION);
        UINT state = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        items.push_back({::GetMenuItemID(hMenu, i), text, (state & (MF_GRAYED | MF_DISABLED)) != 0});
    }
    return items;
}

class MenuUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp().SetRegistryKey("KspDocviewTest");
        TestApp().LoadStdProfileSettings(0);
        // The tests address these items by position: 0 bound, 1 unbound, 2 separator, 3
        // recent-file placeholder, 4 Exit, 5 submenu, 6 system command, 7 window list entry, 8
        // unbound again. An item added or moved here shifts the indices in both tests.
        m_hPopup = ::CreatePopupMenu();
        ::AppendMenuW(m_hPopup, MF_STRING, ID_TEST_APP, L"bound");
        ::AppendMenuW(m_hPopup, MF_STRING, ID_TEST_UNBOUND, L"unbound");
        ::AppendMenuW(m_hPopup, MF_SEPARATOR, 0, NULL);
        ::AppendMenuW(m_hPopup, MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, L"최근 파일");
        ::AppendMenuW(m_hPopup, MF_STRING, ID_APP_EXIT, L"종료(&X)");
        ::AppendMenuW(m_hPopup, MF_POPUP, (UINT_PTR)::CreatePopupMenu(), L"submenu");
        ::AppendMenuW(m_hPopup, MF_STRING, SC_CLOSE, L"system command");
        ::AppendMenuW(m_hPopup, MF_STRING, 0xFF00, L"1 Tolvar1");
        ::AppendMenuW(m_hPopup, MF_STRING, ID_TEST_UNBOUND, L"unbound again");
    }
    // DestroyMenu takes submenus along, so the popup created inline in SetUp needs no handle of
    // its own. No window owns m_hPopup, so nothing else would destroy it.
    void TearDown() override
    {
        ::DestroyMenu(m_hPopup);
        TestApp().LoadStdProfileSettings(0);
    }
    // Sends what the system sends before it shows a popup, so the update runs without a menu on
    // the screen. The low word of the last argument is the popup's position, and FALSE in the high
    // word says that it is not the system menu.
    void Open() { m_mdi.m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)m_hPopup, MAKELPARAM(0, FALSE)); }

    MdiFixture m_mdi;
    HMENU m_hPopup = NULL;
};

TEST_F(MenuUpdate, UnboundCommandsAreDisabledAndTheEmptyRecentListStaysGrayed)
{
    // Starting from the other state shows that the update sets each item.
    ::EnableMenuItem(m_hPopup, ID_TEST_APP, MF_BYCOMMAND | MF_GRAYED);
    Open();
    std::vector<Item> items = Items(m_hPopup);
    ASSERT_EQ(9u, items.size());
    EXPECT_FALSE(items[0].grayed) << "bound in the application's map";
    EXPECT_TRUE(items[1].grayed) << "bound nowhere";
    EXPECT_EQ((UINT)ID_FILE_MRU_FILE1, items[3].id);
    EXPECT_EQ(L"최근 파일", items[3].text);
    EXPECT_TRUE(items[3].grayed);
    EXPECT_FALSE(items[4].grayed) << "Exit is the framework's own";
    EXPECT_FALSE(items[5].grayed);
    EXPECT_FALSE(items[6].grayed) << "system commands are left alone";
    EXPECT_FALSE(items[7].grayed) << "the window list is left alone";
    EXPECT_TRUE(items[8].grayed);
}

TEST_F(MenuUpdate, TheRecentFilesTakeThePlaceholdersPlaceAndTheItemsAfterThemStillUpdate)
{
    TestApp().LoadStdProfileSettings(4);
    TestApp().AddToRecentFileList("C:\\old.txt");
    TestApp().AddToRecentFileList("C:\\R&D\\new.txt");
    Open();
    std::vector<Item> items = Items(m_hPopup);
    // The placeholder gives way to two paths: 9 - 1 + 2 = 10. What follows position 3 moves down
    // by one, so Exit goes from 4 to 5 and the last unbound item from 8 to 9.
    ASSERT_EQ(10u, items.size());
    EXPECT_EQ((UINT)ID_FILE_MRU_FILE1, items[3].id);
    // A single ampersand in menu text underlines the next letter, so the one in the path has to be
    // doubled to be seen. The one before the digit is meant as the shortcut.
    EXPECT_EQ(L"&1 C:\\R&&D\\new.txt", items[3].text);
    EXPECT_FALSE(items[3].grayed);
    EXPECT_EQ((UINT)ID_FILE_MRU_FILE1 + 1, items[4].id);
    EXPECT_EQ(L"&2 C:\\old.txt", items[4].text);
    EXPECT_FALSE(items[4].grayed);
    EXPECT_EQ((UINT)ID_APP_EXIT, items[5].id);
    // An update that kept the count of 9 from before the insertion would end at position 8 and
    // leave this item enabled.
    EXPECT_TRUE(items[9].grayed) << "the last unbound item was still reached";

    // Opened again, the list is not doubled.
    Open();
    EXPECT_EQ(10u, Items(m_hPopup).size());
}

}  // namespace
