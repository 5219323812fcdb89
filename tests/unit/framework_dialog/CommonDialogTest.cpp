// The system's file, font and colour dialogs through the framework's narrow structures: what
// the dialog is given (filter, font, colour) and what comes back, converted with code page 949.
#include "DialogTestSupport.h"
#include <cstring>
#include <dlgs.h>
#include <gtest/gtest.h>

namespace {

// The file filter in the system's form: two pairs of description and pattern, the list ended
// by an empty string (the literal's own zero).
const char kFilter[] = "Text File\0 *.txt\0기타 File(dsw, cpp)\0*.dsw;*.cpp\0";

// EnumChildWindows hands the callback one LPARAM, which carries the wanted id, so the window found
// goes back to FindEdit through this variable.
HWND g_hWndFound;
BOOL CALLBACK FindEditById(HWND hWnd, LPARAM lParam)
{
    WCHAR className[16];
    // The id alone would also match the combo box around the edit control, so the class is
    // compared too, without regard to case, as Windows treats class names.
    if (::GetDlgCtrlID(hWnd) == (int)lParam && ::GetClassNameW(hWnd, className, 16) &&
        lstrcmpiW(className, L"Edit") == 0) {
        g_hWndFound = hWnd;
        // FALSE ends the enumeration, so a later window cannot replace the first match.
        return FALSE;
    }
    return TRUE;
}
// The edit control with the id among the dialog's descendants (the file name box sits inside a
// combo box of the same id).
HWND FindEdit(HWND hWndDlg, int nID)
{
    // The callback writes only on a match. Without this a failed search would return the window of
    // the search before.
    g_hWndFound = NULL;
    ::EnumChildWindows(hWndDlg, FindEditById, nID);
    return g_hWndFound;
}

std::vector<std::wstring> ComboTexts(HWND hWndCombo)
{
    std::vector<std::wstring> texts;
    int n = (int)::SendMessageW(hWndCombo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        // CB_GETLBTEXT is told no buffer size, so items read here may have at most 127 characters
        // and their zero.
        WCHAR text[128];
        ::SendMessageW(hWndCombo, CB_GETLBTEXT, i, (LPARAM)text);
        texts.push_back(text);
    }
    return texts;
}

HWND FirstForeignDialog()
{
    std::vector<HWND> found = ThreadDialogs(true);
    // NULL while no such dialog is up, which lets the scripts use this as a condition to wait for.
    return found.empty() ? NULL : found[0];
}

// A folder of our own with a Korean name, for the file dialog to start in.
std::string KoreanTempFolder()
{
    WCHAR temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its path with a backslash, so the name is appended directly. The result of
    // creating the folder is not looked at, because on a repeated run it already exists.
    std::wstring folder = std::wstring(temp) + L"\uB300\uD654\uC0C1\uC790";   // 대화상자
    ::CreateDirectoryW(folder.c_str(), NULL);
    // There is no backslash at the end; the file dialog test adds its own when it builds the
    // expected path.
    return AfxFromWide(folder.c_str());
}

// A literal's bytes without the zero that C adds.
template <size_t N>
std::string Bytes(const char (&literal)[N])
{
    // The explicit length keeps embedded zeros, where a plain conversion would stop at the first.
    // "Text\0*.txt\0\0" has N = 13 and gives 12 bytes.
    return std::string(literal, N - 1);
}

TEST(CommonDialogTest, FilterArgumentIsTurnedIntoTheSystemsForm)
{
    struct Case {
        const char* argument;
        std::string expected;
    } cases[] = {
        {"Text (*.txt)|*.txt|All|*.*||", Bytes("Text (*.txt)\0*.txt\0All\0*.*\0\0")},
        {"Text|*.txt", Bytes("Text\0*.txt\0\0")},
        {"문서|*.hwp;*.txt||", Bytes("문서\0*.hwp;*.txt\0\0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY, c.argument);
        // Fatal, because the next line reads through this pointer.
        ASSERT_NE(nullptr, dlg.m_ofn.lpstrFilter);
        // Compared by length up to and including the closing double zero. The second case has no
        // bars at its end and must still be closed that way: "Text|*.txt" becomes 12 bytes.
        EXPECT_EQ(c.expected, std::string(dlg.m_ofn.lpstrFilter, c.expected.size()));
    }
}

TEST(CommonDialogTest, FileDialogOffersTheWholeFilterAndGivesTheTypedPath)
{
    // 10 + 7 + 20 + 12 bytes and the literal's own zero make 50 only with two bytes for each
    // Korean character; in UTF-8 it would be 52.
    ASSERT_EQ(50u, sizeof kFilter);
    std::string folder = KoreanTempFolder();
    HWND hWndMain = TestMainWindow()->m_hWnd;

    for (bool bConfirm : {false, true}) {
        SCOPED_TRACE(bConfirm ? "confirmed" : "cancelled");
        std::vector<std::wstring> types;
        // The starting values here are ones the checks below reject: -2 is neither an index nor
        // CB_ERR, and TRUE is the opposite of what is expected. A value the script never read
        // cannot pass.
        int nSelectedType = -2;
        HWND hWndOwner = NULL;
        BOOL bMainEnabled = TRUE;
        CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, NULL, NULL);
        // Set directly in the structure, past the constructor's form with bars. The structure
        // holds bare pointers, so the filter and the folder string have to outlive DoModal.
        dlg.m_ofn.lpstrFilter = kFilter;
        dlg.m_ofn.lpstrInitialDir = folder.c_str();
        HWND hWndBox = NULL;
        UiScript script;
        script.Wait([&] { return (hWndBox = FirstForeignDialog()) != NULL && FindEdit(hWndBox, cmb13); })
            .Do([&] {
                HWND hWndTypes = ::GetDlgItem(hWndBox, cmb1);
                types = ComboTexts(hWndTypes);
                nSelectedType = (int)::SendMessageW(hWndTypes, CB_GETCURSEL, 0, 0);
                hWndOwner = ::GetWindow(hWndBox, GW_OWNER);
                bMainEnabled = ::IsWindowEnabled(hWndMain);
                if (bConfirm) {
                    // A file that does not exist: the flags ask for no check.
                    SetText(FindEdit(hWndBox, cmb13), "없는 파일.txt");
                    PostCommand(hWndBox, IDOK);
                } else {
                    PostCommand(hWndBox, IDCANCEL);
                }
            });
        // DoModal returns only when the box has closed, so the script that reads and closes it
        // must be started beforehand.
        script.Start();
        int nResult = dlg.DoModal();
        script.Stop();
        // Checked first, since the captured values mean something only if the script's steps have
        // run.
        ASSERT_TRUE(script.Completed()) << script.Failure();

        EXPECT_EQ((std::vector<std::wstring>{L"Text File", AfxToWide("기타 File(dsw, cpp)")}), types);
        EXPECT_EQ(0, nSelectedType);
        EXPECT_EQ(hWndMain, hWndOwner);
        EXPECT_FALSE(bMainEnabled);
        // The owner was disabled while the box was up and must be usable again afterwards.
        EXPECT_TRUE(::IsWindowEnabled(hWndMain));
        if (!bConfirm) {
            EXPECT_EQ(IDCANCEL, nResult);
            EXPECT_EQ("", std::string(dlg.GetPathName()));
            continue;
        }
        EXPECT_EQ(IDOK, nResult);
        // Only the bare name was typed; the folder part comes from lpstrInitialDir.
        EXPECT_EQ(folder + "\\없는 파일.txt", std::string(dlg.GetPathName()));
        EXPECT_EQ("없는 파일.txt", std::string(dlg.GetFileName()));
        EXPECT_EQ("txt", std::string(dlg.GetFileExt()));
        EXPECT_EQ("없는 파일.txt", std::string(dlg.m_ofn.lpstrFileTitle));
    }
}

TEST(CommonDialogTest, FontDialogStartsFromTheLogFontAndWritesTheChoiceBack)
{
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -13;
    lf.lfWeight = FW_BOLD;
    lf.lfUnderline = TRUE;
    lf.lfCharSet = HANGUL_CHARSET;
    strcpy(lf.lfFaceName, "굴림체");
    std::string face;
    bool bUnderlineChecked = false;
    HWND hWndOwner = NULL;
    {
        // The same lf is input and output: the box starts from it, and after OK it holds the
        // choice.
        CFontDialog dlg(&lf, CF_SCREENFONTS | CF_EFFECTS);
        EXPECT_TRUE(dlg.m_cf.Flags & CF_INITTOLOGFONTSTRUCT);
        EXPECT_EQ(&lf, dlg.m_cf.lpLogFont);
        HWND hWndBox = NULL;
        UiScript script;
        script.Wait([&] { return (hWndBox = FirstForeignDialog()) != NULL; })
            .Do([&] {
                // Reads what the box opened with before changing anything. CB_SETCURSEL sends no
                // notification, so the step then posts CBN_SELCHANGE itself to let the box learn
                // of the new style.
                face = TextOf(::GetDlgItem(hWndBox, cmb1));
                bUnderlineChecked = IsChecked(hWndBox, chx2);
                hWndOwner = ::GetWindow(hWndBox, GW_OWNER);
                // The choice: the same face, no longer bold.
                HWND hWndStyle = ::GetDlgItem(hWndBox, cmb2);
                ::SendMessageW(hWndStyle, CB_SETCURSEL, 0, 0);
                ::PostMessageW(hWndBox, WM_COMMAND, MAKEWPARAM(cmb2, CBN_SELCHANGE), (LPARAM)hWndStyle);
            })
            .Do([&] { PostCommand(hWndBox, IDOK); });
        script.Start();
        int nResult = dlg.DoModal();
        script.Stop();
        ASSERT_TRUE(script.Completed()) << script.Failure();
        EXPECT_EQ(IDOK, nResult);
        // A comparison of all bytes, including those after the face name's closing zero.
        EXPECT_EQ(0, memcmp(&lf, &dlg.m_lf, sizeof lf)) << "m_lf holds the choice too";
        EXPECT_GT(dlg.GetSize(), 0);
    }
    // The dialog object is gone by now, so these checks show that the caller's own structure
    // received the choice.
    EXPECT_EQ("굴림체", face);
    EXPECT_TRUE(bUnderlineChecked);
    EXPECT_EQ(TestMainWindow()->m_hWnd, hWndOwner);
    EXPECT_EQ("굴림체", std::string(lf.lfFaceName));
    EXPECT_EQ(FW_NORMAL, lf.lfWeight);
    EXPECT_TRUE(lf.lfUnderline);
    EXPECT_LT(lf.lfHeight, 0);
}

TEST(CommonDialogTest, FontDialogWithPrinterFontsAndNoPrinterOpensFromAnEmptyLogFont)
{
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    const LOGFONT zero = lf;
    CFontDialog dlg(&lf, CF_SCREENFONTS | CF_PRINTERFONTS | CF_EFFECTS, NULL, NULL);
    bool bOpened = false;
    UiScript script;
    script.Wait([&] { return FirstForeignDialog() != NULL; }).Do([&] {
        // Proof that a box really came up, which the IDCANCEL result by itself does not give.
        bOpened = true;
        PostCommand(FirstForeignDialog(), IDCANCEL);
    });
    script.Start();
    int nResult = dlg.DoModal();
    script.Stop();
    ASSERT_TRUE(script.Completed()) << script.Failure();
    EXPECT_TRUE(bOpened);
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ(0, memcmp(&zero, &lf, sizeof lf)) << "Cancel writes nothing back";
}

TEST(CommonDialogTest, ColorDialogStartsFromTheInitialColour)
{
    CColorDialog black;
    EXPECT_FALSE(black.m_cc.Flags & CC_RGBINIT);
    EXPECT_EQ(CColorDialog::GetSavedCustomColors(), black.m_cc.lpCustColors);

    // COLORREF keeps red in its lowest byte, so the value 1 is red 1, green 0, blue 0. With red
    // and blue exchanged the boxes would read "0 0 1 ".
    CColorDialog dlg(1, 0, NULL);
    EXPECT_TRUE(dlg.m_cc.Flags & CC_RGBINIT);
    std::string rgb;
    UiScript script;
    HWND hWndBox = NULL;
    script.Wait([&] { return (hWndBox = FirstForeignDialog()) != NULL; }).Do([&] {
        for (int nID : {706, 707, 708})   // the red, green and blue boxes
            rgb += TextOf(::GetDlgItem(hWndBox, nID)) + " ";
        PostCommand(hWndBox, IDOK);
    });
    script.Start();
    int nResult = dlg.DoModal();
    script.Stop();
    ASSERT_TRUE(script.Completed()) << script.Failure();
    EXPECT_EQ("1 0 0 ", rgb);
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ((COLORREF)1, dlg.GetColor());
}

} // namespace
