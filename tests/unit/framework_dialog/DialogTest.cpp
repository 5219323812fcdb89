// Modal dialogs from templates: the exchange as the dialog opens and on OK, the ways to cancel,
// a rejected count, the keyboard, the owner, and templates that cannot be made.
#include "DialogTestSupport.h"
#include "TestIds.h"
#include <gtest/gtest.h>

namespace {

// The count is exchanged before the kind, and a count that is no number ends the exchange there,
// so a rejected OK leaves both members as they were.
class CCreatureDialog : public CDialog {
public:
    explicit CCreatureDialog(CWnd* pParentWnd = NULL)
        : CDialog(IDD_CREATURE, pParentWnd), m_nCount(10), m_nKind(-1)
    {
    }
    int m_nCount;
    // Zero-based place in the radio group: 0 octopus, 1 penguin, 2 seahorse, and -1 when none is
    // checked.
    int m_nKind;

    // Serves both directions: members to controls as the dialog opens, controls to members on OK.
    // Cancelling does not store anything.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        // Takes the id of the group's first button only; the others are found by walking the
        // group, and the checked one's position becomes the value.
        DDX_Radio(pDX, IDC_OCTOPUS, m_nKind);
    }
};

HWND Item(CWnd& dlg, int nID) { return ::GetDlgItem(dlg.m_hWnd, nID); }
// Scripts wait for visible rather than merely created, because by then the opening exchange has
// filled the controls.
bool IsOpen(CWnd& dlg) { return dlg.m_hWnd != NULL && ::IsWindowVisible(dlg.m_hWnd); }
// Gives 0 when no window of this thread has the focus, so a script can poll it while the focus is
// moving.
int FocusId() { return ::GetDlgCtrlID(::GetFocus()); }

// Which radio buttons of the creature dialog are checked, as "octopus,penguin,seahorse" bits.
std::string Radios(CWnd& dlg)
{
    std::string s;
    // The ids run in group order, so the place of the '1' equals m_nKind: "010" goes with 1, "000"
    // with -1.
    for (int nID : {IDC_OCTOPUS, IDC_PENGUIN, IDC_SEAHORSE})
        s += IsChecked(dlg.m_hWnd, nID) ? '1' : '0';
    return s;
}

// Whatever can only be seen while the dialog is open is copied into locals by the script and
// checked after DoModal has returned, when the controls are gone.
TEST(DialogTest, OpensWithTheMembersAndOkStoresTheControls)
{
    CCreatureDialog dlg;
    HWND hWndMain = TestMainWindow()->m_hWnd;
    std::string count, radios;
    int nFocus = 0;
    HWND hWndOwner = NULL, hWndActive = NULL;
    BOOL bOwnerEnabled = TRUE;
    UiScript script;
    script.Wait([&] { return IsOpen(dlg); })
        .Do([&] {
            count = TextOf(Item(dlg, IDC_COUNT));
            radios = Radios(dlg);
            nFocus = FocusId();
            hWndOwner = ::GetWindow(dlg.m_hWnd, GW_OWNER);
            bOwnerEnabled = ::IsWindowEnabled(hWndMain);
            hWndActive = ::GetActiveWindow();
            ::PostMessageW(Item(dlg, IDC_PENGUIN), BM_CLICK, 0, 0);
            // The text is set at once, while the click above is only posted. The next step
            // therefore waits for the radio button before OK is pressed; otherwise OK could store
            // the old kind.
            SetText(Item(dlg, IDC_COUNT), "25");
        })
        .Wait([&] { return IsChecked(dlg.m_hWnd, IDC_PENGUIN); })
        .Do([&] { PostCommand(dlg.m_hWnd, IDOK); });
    script.Start();
    int nResult = dlg.DoModal();
    script.Stop();
    // A script that timed out cancels the dialog and leaves some locals unset, so the checks below
    // would only mislead.
    ASSERT_TRUE(script.Completed()) << script.Failure();

    EXPECT_EQ("10", count);
    EXPECT_EQ("000", radios);
    EXPECT_EQ(IDOK, nFocus) << "the first control with a tab stop has the focus";
    EXPECT_EQ(hWndMain, hWndOwner);
    EXPECT_FALSE(bOwnerEnabled);
    EXPECT_NE(hWndMain, hWndActive);
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(25, dlg.m_nCount);
    EXPECT_EQ(1, dlg.m_nKind);
    EXPECT_EQ(NULL, dlg.m_hWnd);
    EXPECT_TRUE(::IsWindowEnabled(hWndMain));
    // Windows gives the activation back to the owner only if the owner is enabled again before the
    // dialog's window is destroyed.
    EXPECT_EQ(hWndMain, ::GetActiveWindow());

    // The next run opens with what was confirmed.
    UiScript again;
    // The same object is run again with 25 and 1 in its members, so the box must show "25" and the
    // buttons "010".
    again.Wait([&] { return IsOpen(dlg); })
        .Do([&] {
            count = TextOf(Item(dlg, IDC_COUNT));
            radios = Radios(dlg);
            PostCommand(dlg.m_hWnd, IDCANCEL);
        });
    again.Start();
    nResult = dlg.DoModal();
    again.Stop();
    ASSERT_TRUE(again.Completed()) << again.Failure();
    EXPECT_EQ("25", count);
    EXPECT_EQ("010", radios);
    EXPECT_EQ(IDCANCEL, nResult);
}

TEST(DialogTest, CancelButtonEscapeAndCloseBoxLeaveTheMembers)
{
    struct Case {
        const char* name;
        // Gets the dialog's window. The Escape case ignores it and posts to the focused control,
        // as a real key would arrive, leaving the modal loop to turn the key into a cancel.
        std::function<void(HWND)> cancel;
    } cases[] = {
        {"Cancel button", [](HWND hWnd) { PostCommand(hWnd, IDCANCEL); }},
        {"Escape", [](HWND) { PostKey(::GetFocus(), VK_ESCAPE); }},
        {"close box", [](HWND hWnd) { ::PostMessageW(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCreatureDialog dlg;
        // 17 and 2 differ both from the constructor's 10 and -1 and from the 99 and 0 entered
        // below, so a reset shows up as well as a stored edit.
        dlg.m_nCount = 17;
        dlg.m_nKind = 2;
        UiScript script;
        script.Wait([&] { return IsOpen(dlg); })
            .Do([&] {
                ::PostMessageW(Item(dlg, IDC_OCTOPUS), BM_CLICK, 0, 0);
                SetText(Item(dlg, IDC_COUNT), "99");
            })
            .Wait([&] { return IsChecked(dlg.m_hWnd, IDC_OCTOPUS); })
            .Do([&] { c.cancel(dlg.m_hWnd); });
        script.Start();
        int nResult = dlg.DoModal();
        script.Stop();
        ASSERT_TRUE(script.Completed()) << script.Failure();
        EXPECT_EQ(IDCANCEL, nResult);
        EXPECT_EQ(17, dlg.m_nCount);
        EXPECT_EQ(2, dlg.m_nKind);
    }
}

// One DoModal call sees two presses of OK: the first is refused with a message box, the second
// succeeds after the text is corrected.
TEST(DialogTest, TextThatIsNoNumberKeepsTheDialogOpenWithTheFocusInTheBox)
{
    CCreatureDialog dlg;
    std::string box;
    HWND hWndDlg = NULL, hWndBoxOwner = NULL;
    int nFocusAfter = 0, nCountAfter = 0, nKindAfter = 0;
    // Starts at 99 so that the expected selection, 0 to 3 for the three letters of "abc", cannot
    // come from values that were never filled in.
    DWORD dwSelStart = 99, dwSelEnd = 99;
    bool bStillOpen = false;
    HWND hWndBox = NULL;
    UiScript script;
    script.Wait([&] { return IsOpen(dlg); })
        .Do([&] {
            ::PostMessageW(Item(dlg, IDC_PENGUIN), BM_CLICK, 0, 0);
            SetText(Item(dlg, IDC_COUNT), "abc");
        })
        .Wait([&] { return IsChecked(dlg.m_hWnd, IDC_PENGUIN); })
        .Do([&] { PostCommand(dlg.m_hWnd, IDOK); })
        .Wait([&] { return (hWndBox = FindForeignDialog("DlgTest")) != NULL; })
        .Do([&] {
            // Read before OK is posted to the box, since its window and its owner cannot be asked
            // for once it has closed.
            box = DescribeBox(hWndBox);
            hWndDlg = dlg.m_hWnd;
            hWndBoxOwner = ::GetWindow(hWndBox, GW_OWNER);
            PostCommand(hWndBox, IDOK);
        })
        .Wait([&] { return !::IsWindow(hWndBox) && FocusId() == IDC_COUNT; })
        .Do([&] {
            // The step before waited for two things: the box is gone and the focus is back in the
            // count box. Only then are the selection and the members final.
            nFocusAfter = FocusId();
            ::SendMessageW(Item(dlg, IDC_COUNT), EM_GETSEL, (WPARAM)&dwSelStart, (LPARAM)&dwSelEnd);
            bStillOpen = IsOpen(dlg);
            nCountAfter = dlg.m_nCount;
            nKindAfter = dlg.m_nKind;
            // Blanks around the number are accepted, and 30 is stored. The penguin button is still
            // checked from the first attempt, so the kind becomes 1 this time.
            SetText(Item(dlg, IDC_COUNT), " 30 ");
            PostCommand(dlg.m_hWnd, IDOK);
        });
    script.Start();
    int nResult = dlg.DoModal();
    script.Stop();
    ASSERT_TRUE(script.Completed()) << script.Failure();

    EXPECT_EQ("DlgTest\n정수를 입력하십시오.", box);
    EXPECT_EQ(hWndDlg, hWndBoxOwner) << "the box is owned by the dialog";
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(IDC_COUNT, nFocusAfter);
    EXPECT_EQ(0u, dwSelStart);
    EXPECT_EQ(3u, dwSelEnd) << "the rejected text is selected";
    EXPECT_EQ(10, nCountAfter) << "the count is exchanged first, so nothing changed";
    EXPECT_EQ(-1, nKindAfter);
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(30, dlg.m_nCount);
    EXPECT_EQ(1, dlg.m_nKind);
}

TEST(DialogTest, KeyboardTabsOverTheRadioButtonsAndMnemonicsPickThem)
{
    CCreatureDialog dlg;
    dlg.m_nKind = 1;   // a checked radio button would otherwise take a tab stop
    // Starts with the control focused on opening; each Tab then adds one entry, four in all for
    // three Tabs.
    std::vector<int> tabOrder;
    std::string afterP, afterH, afterM;
    // Looks up the focus when the step runs, not when the script is built, so each Tab goes to the
    // control the last one reached.
    auto tab = [&] {
        PostKey(::GetFocus(), VK_TAB);
    };
    // Returns true at once, so it is a Wait step that never waits. It runs after the step that saw
    // the focus leave the last recorded control, which keeps an entry from being recorded twice.
    auto recordAfterTab = [&] {
        tabOrder.push_back(FocusId());
        return true;
    };
    UiScript script;
    script.Wait([&] { return IsOpen(dlg); })
        .Do([&] { tabOrder.push_back(FocusId()); })
        .Do(tab).Wait([&] { return FocusId() != tabOrder.back(); }).Wait(recordAfterTab)
        .Do(tab).Wait([&] { return FocusId() != tabOrder.back(); }).Wait(recordAfterTab)
        .Do(tab).Wait([&] { return FocusId() != tabOrder.back(); }).Wait(recordAfterTab)
        .Do([&] { PostAltLetter(::GetFocus(), 'h'); })
        .Wait([&] { return IsChecked(dlg.m_hWnd, IDC_SEAHORSE); })
        .Do([&] {
            afterH = Radios(dlg);
            // Upper case here and lower case for the other two letters: a mnemonic is matched in
            // either case.
            PostAltLetter(::GetFocus(), 'M');
        })
        .Wait([&] { return IsChecked(dlg.m_hWnd, IDC_OCTOPUS); })
        .Do([&] {
            afterM = Radios(dlg);
            PostAltLetter(::GetFocus(), 'p');
        })
        .Wait([&] { return IsChecked(dlg.m_hWnd, IDC_PENGUIN); })
        .Do([&] {
            // Picking the penguin last puts the kind back to 1, which is what OK stores at the
            // end.
            afterP = Radios(dlg);
            ::SetFocus(Item(dlg, IDC_COUNT));
            SetText(Item(dlg, IDC_COUNT), "12");
            PostKey(Item(dlg, IDC_COUNT), VK_RETURN);   // the default button: OK
        });
    script.Start();
    int nResult = dlg.DoModal();
    script.Stop();
    ASSERT_TRUE(script.Completed()) << script.Failure();

    // From the count box Tab goes round to OK again, without stopping at a radio button.
    EXPECT_EQ((std::vector<int>{IDOK, IDCANCEL, IDC_COUNT, IDOK}), tabOrder);
    EXPECT_EQ("001", afterH);
    EXPECT_EQ("100", afterM);
    EXPECT_EQ("010", afterP);
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(12, dlg.m_nCount);
    EXPECT_EQ(1, dlg.m_nKind);
}

TEST(DialogTest, TemplatesThatCannotBeMadeGiveMinusOneAndFreeTheOwner)
{
    HWND hWndMain = TestMainWindow()->m_hWnd;
    MessageBoxCloser closer;   // nothing may ask the user anything

    // Without a template there is no window at any time; the owner must not stay disabled after
    // the failed call.
    CDialog missing(IDD_MISSING);
    EXPECT_EQ(-1, missing.DoModal());
    EXPECT_EQ(NULL, missing.m_hWnd);
    EXPECT_TRUE(::IsWindowEnabled(hWndMain));

    // Initial data whose entry runs past the resource's end ends the dialog as it opens.
    CDialog badInit(IDD_BAD_INIT);
    EXPECT_EQ(-1, badInit.DoModal());
    EXPECT_EQ(NULL, badInit.m_hWnd);
    EXPECT_TRUE(::IsWindowEnabled(hWndMain));
    // Passing false counts the framework's own dialogs too, so a half-opened window left behind
    // would be found.
    EXPECT_TRUE(ThreadDialogs(false).empty());
    // A message box would run its own loop, in which the closer's timer would press OK and note
    // the text here.
    EXPECT_TRUE(closer.m_seen.empty());
}

TEST(DialogTest, AnExplicitParentOwnsTheDialogAndADialogOpenedFromItIsOwnedByIt)
{
    CCreatureDialog outer(TestMainWindow());
    CCreatureDialog inner;   // no parent: the main window's last active popup, the outer dialog
    HWND hWndOuter = NULL, hWndOuterOwner = NULL, hWndInnerOwner = NULL;
    BOOL bOuterEnabledDuringInner = TRUE, bOuterEnabledAfterInner = FALSE;
    int nInnerResult = 0;
    UiScript script;
    script.Wait([&] { return IsOpen(outer); })
        .Do([&] {
            hWndOuter = outer.m_hWnd;
            hWndOuterOwner = ::GetWindow(hWndOuter, GW_OWNER);
            // Run from inside the outer dialog's loop, as one of its handlers would.
            UiScript innerScript;
            innerScript.Wait([&] { return IsOpen(inner); })
                .Do([&] {
                    hWndInnerOwner = ::GetWindow(inner.m_hWnd, GW_OWNER);
                    bOuterEnabledDuringInner = ::IsWindowEnabled(hWndOuter);
                    PostCommand(inner.m_hWnd, IDOK);
                });
            innerScript.Start();
            // Blocks inside a step of the outer script. That script's ticks return early
            // meanwhile, and innerScript goes on from its own timer.
            nInnerResult = inner.DoModal();
            innerScript.Stop();
            bOuterEnabledAfterInner = ::IsWindowEnabled(hWndOuter);
            // Cancels the outer dialog although the inner one ended with OK, so a mixed-up result
            // would be noticed.
            PostCommand(hWndOuter, IDCANCEL);
        });
    script.Start();
    int nOuterResult = outer.DoModal();
    script.Stop();
    ASSERT_TRUE(script.Completed()) << script.Failure();
    EXPECT_EQ(TestMainWindow()->m_hWnd, hWndOuterOwner);
    EXPECT_EQ(hWndOuter, hWndInnerOwner);
    EXPECT_FALSE(bOuterEnabledDuringInner);
    EXPECT_TRUE(bOuterEnabledAfterInner);
    EXPECT_EQ(IDOK, nInnerResult);
    EXPECT_EQ(IDCANCEL, nOuterResult);
    EXPECT_EQ(TestMainWindow()->m_hWnd, ::GetActiveWindow());
}

} // namespace
