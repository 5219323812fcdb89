// Printing in Tolvarin as a user prints: the Print item of the File popup, Ctrl+P and the
// toolbar's print button each print one blank page to the PDF queue; Print Preview shows a
// blank page and Close brings the documents back; Print set-up opens the printer dialog from
// the File popups of menus 128 and 129; the /p switch prints a file and ends. Without a
// printer (the CUPS server stopped before the program starts) printing and print set-up give
// the framework's own message and the program goes on.
#include <gtest/gtest.h>

#include "DebugQuery.h"
#include "Driver.h"
#include "PreviewWindows.h"
#include "PrintQueue.h"

#include <commctrl.h>

#include <cmath>
#include <functional>

using namespace e2e;
using namespace e2e::printing;

namespace {

const int kPrintButtonIndex = 8;   // New, Open, Save, gap, Cut, Copy, Paste, gap, Print
const wchar_t kNoPrinterText[] = L"설치된 프린터가 없습니다.\n프린터를 설치한 다음 다시 시도하십시오.";

// A toolbar button's rectangle in the toolbar's client area; the RECT must be memory of the
// program (Wine does not carry it across processes).
RECT ToolbarButtonRect(HANDLE process, HWND toolbar, int index)
{
    RECT rect = {};
    void* remote = VirtualAllocEx(process, nullptr, sizeof rect, MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR ok = 0;
    if (remote && SendMessageTimeoutW(toolbar, TB_GETITEMRECT, WPARAM(index), LPARAM(remote),
                                      SMTO_ABORTIFHUNG, 2000, &ok) && ok)
        ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr);
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return rect;
}

// What a debug build of the program counts of itself (DebugQuery.h); -1 when it does not answer.
long DebugCounter(HWND window, AfxDebugQuery question)
{
    DWORD_PTR present = 0, answer = 0;
    UINT message = RegisterWindowMessageW(AFX_DEBUG_QUERY_MESSAGE_NAME);
    if (!SendMessageTimeoutW(window, message, afxQueryPresent, 0, SMTO_ABORTIFHUNG, 2000, &present) || present != 1 ||
        !SendMessageTimeoutW(window, message, question, 0, SMTO_ABORTIFHUNG, 2000, &answer))
        return -1;
    return long(answer);
}

std::wstring TempFile(const std::wstring& name)
{
    std::wstring path = RunDir() + L"\\" + name;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
    return path;
}

class TolvarinPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        if (!StartServer())
            GTEST_SKIP() << "no CUPS server (tests/tools/cups/start needs root and the cups packages)";
    }
    void TearDown() override { ReleaseAll(); }

    void Start(const std::vector<std::wstring>& arguments = {})
    {
        program = Program::Start(L"Tolvarin", arguments);
        ASSERT_TRUE(program);
        frame = program->WaitForWindow(L"", L"Tolvarin - Tolvar1");
        ASSERT_TRUE(frame) << Narrow(program->Describe());
        ASSERT_TRUE(Activate(frame));
    }

    // A popup of the menu bar by its mnemonic, then an item of it by its own.
    void ChooseFromPopup(WORD popup, WORD item)
    {
        ASSERT_TRUE(Activate(frame));
        PressKey(popup, kAlt);
        ASSERT_TRUE(program->WaitForPopupMenu()) << Narrow(program->Describe());
        PressKey(item);
    }

    // Waits for a dialog of the program with that caption and gives it the keyboard.
    HWND TakeDialog(const std::wstring& caption)
    {
        HWND dialog = program->WaitForWindow(L"#32770", caption);
        if (dialog != nullptr && (!Activate(dialog) || !WaitUntil([&] { return HasFocusIn(dialog); })))
            return nullptr;
        return dialog;
    }

    // Escape on a dialog that has the keyboard. Pressed again when the dialog is still there:
    // a key pressed while the dialog is still settling in can be lost (seen under load).
    bool CancelWithEscape(HWND dialog)
    {
        return WaitUntil([&] {
            PressKey(VK_ESCAPE);
            return program->WaitForWindowGone(dialog, 1000);
        }, 8000, 0);
    }

    // Confirms the print dialog with its OK button and reads what the queue printed.
    PdfReport ConfirmPrint(const PrintQueue& queue)
    {
        HWND dialog = TakeDialog(L"인쇄");
        if (dialog == nullptr) {
            ADD_FAILURE() << "no print dialog\n" << Narrow(program->Describe());
            return {};
        }
        ClickCenter(GetDlgItem(dialog, IDOK));
        EXPECT_TRUE(program->WaitForWindowGone(dialog));
        // The job is named after the document: only such a PDF counts.
        return queue.WaitForPdf("Tolvar1");
    }

    std::unique_ptr<Program> program;
    HWND frame = nullptr;
};

TEST_F(TolvarinPrinting, TheMenuCtrlPAndTheToolbarButtonEachPrintOneBlankPage)
{
    Start();
    HWND toolbar = nullptr;
    for (HWND bar : Descendants(frame, L"ToolbarWindow32"))
        toolbar = bar;
    ASSERT_TRUE(toolbar);

    const struct {
        const char* way;
        std::function<void()> press;
    } ways[] = {
        {"File > Print", [&] { ChooseFromPopup('F', 'P'); }},
        {"Ctrl+P", [&] { ASSERT_TRUE(Activate(frame)); PressKey('P', kCtrl); }},
        {"toolbar button", [&] {
             RECT button = ToolbarButtonRect(program->Process(), toolbar, kPrintButtonIndex);
             ASSERT_FALSE(IsRectEmpty(&button));
             ClickClient(toolbar, {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        PrintQueue queue;
        way.press();
        PdfReport pdf = ConfirmPrint(queue);
        ASSERT_TRUE(pdf.found) << pdf.error;
        EXPECT_EQ(1, pdf.pages) << pdf.file;
        EXPECT_TRUE(pdf.blank) << pdf.file;
    }
    EXPECT_TRUE(program->Running());
}

TEST_F(TolvarinPrinting, CancellingThePrintDialogPrintsNothing)
{
    Start();
    PrintQueue queue;
    PressKey('P', kCtrl);
    HWND dialog = TakeDialog(L"인쇄");
    ASSERT_TRUE(dialog) << Narrow(program->Describe());
    ASSERT_TRUE(CancelWithEscape(dialog)) << Narrow(program->Describe());
    EXPECT_TRUE(queue.NothingPrinted("Tolvar1"));
    // No message follows a cancelled dialog.
    EXPECT_EQ(nullptr, program->WaitForMessageBox(500));
}

TEST_F(TolvarinPrinting, PreviewShowsABlankPageAndCloseReturnsToTheDocuments)
{
    Start();
    HWND client = DirectChild(frame, kPaneId);
    HWND document = (HWND)SendMessageW(client, WM_MDIGETACTIVE, 0, 0);
    std::vector<HWND> toolbars = Descendants(frame, L"ToolbarWindow32");
    HWND statusBar = FindStatusBar(frame);
    ASSERT_TRUE(client && document && !toolbars.empty() && statusBar);
    std::wstring title = WindowText(frame);
    RECT clientBefore;
    GetWindowRect(client, &clientBefore);   // (its client area changes with its scroll bars)

    ChooseFromPopup('F', 'V');
    HWND bar = WaitForPreviewBar(frame);
    ASSERT_TRUE(bar) << Narrow(program->Describe());
    HWND preview = DirectChild(frame, kPaneId);
    ASSERT_TRUE(preview && preview != client);
    // In place of the documents and the toolbar; the status bar stays.
    EXPECT_FALSE(IsWindowVisible(client));
    EXPECT_FALSE(IsWindowVisible(toolbars.front()));
    EXPECT_TRUE(IsWindowVisible(statusBar));

    // One page, blank, A4 (the PDF queue's paper): nothing but white on the sheet.
    ASSERT_TRUE(WaitUntil([&] { return ShowsA4Sheet(preview); })) << Narrow(program->Describe());
    RECT sheet = PreviewSheet(preview);
    POINT topLeft = ClientToScreenPoint(preview, {sheet.left, sheet.top});
    POINT bottomRight = ClientToScreenPoint(preview, {sheet.right, sheet.bottom});
    Capture page = CaptureScreenRect({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    EXPECT_EQ(page.Width() * page.Height(), page.Count(RGB(255, 255, 255)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(bar, kNextId)));

    // The pointer on Close shows its prompt, the program's string 61445.
    HWND close = GetDlgItem(bar, kCloseId);
    ASSERT_TRUE(MovePointer(ClientToScreenPoint(close, {10, 8})));
    EXPECT_TRUE(WaitUntil([&] { return StatusText(statusBar, 0) == L"인쇄 미리 보기를 닫습니다"; }))
        << Narrow(StatusText(statusBar, 0));

    ClickCenter(close);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(preview); })) << Narrow(program->Describe());
    MovePointerAway();
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_TRUE(IsWindowVisible(client));
    EXPECT_TRUE(IsWindowVisible(toolbars.front()));
    EXPECT_EQ(document, (HWND)SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
    EXPECT_TRUE(HasFocusIn(document));
    EXPECT_EQ(title, WindowText(frame));
    // The documents have their room again, the very same.
    RECT clientAfter;
    GetWindowRect(client, &clientAfter);
    EXPECT_TRUE(EqualRect(&clientBefore, &clientAfter))
        << clientAfter.left << "," << clientAfter.top << " - " << clientAfter.right << "," << clientAfter.bottom;
}

// Each page of a preview is a metafile played onto the screen and each print job a printer
// device context: after several of both, the program holds no more GDI objects than before.
TEST_F(TolvarinPrinting, PreviewsAndPrintJobsLeaveNoDrawingObjectsBehind)
{
    Start();
    auto previewOnce = [&] {
        ChooseFromPopup('F', 'V');
        HWND bar = WaitForPreviewBar(frame);
        ASSERT_TRUE(bar) << Narrow(program->Describe());
        HWND preview = DirectChild(frame, kPaneId);
        ASSERT_TRUE(WaitUntil([&] { return ShowsA4Sheet(preview); }));
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(preview); }));
    };
    auto printOnce = [&] {
        PrintQueue queue;
        PressKey('P', kCtrl);
        ASSERT_TRUE(ConfirmPrint(queue).found);
    };
    // Once each first: what the system keeps once it has made it (fonts, caches) is not a leak.
    previewOnce();
    printOnce();
    long framework = DebugCounter(frame, afxQueryLiveGdiObjects);
    long process = DebugCounter(frame, afxQueryProcessGdiObjects);
    if (framework < 0)
        GTEST_SKIP() << "the program does not answer the debug query (not a debug build)";
    for (int i = 0; i < 3; ++i) {
        previewOnce();
        printOnce();
    }
    EXPECT_EQ(framework, DebugCounter(frame, afxQueryLiveGdiObjects));
    EXPECT_EQ(0, DebugCounter(frame, afxQueryBorrowedDCs));
    EXPECT_EQ(process, DebugCounter(frame, afxQueryProcessGdiObjects)) << "GDI objects of the process";
}

TEST_F(TolvarinPrinting, PrintSetUpOpensThePrinterDialogFromTheFilePopupsOfBothMenus)
{
    Start();
    // Menu 129, with the document window open.
    ChooseFromPopup('F', 'R');
    HWND dialog = TakeDialog(L"인쇄 설정");
    ASSERT_TRUE(dialog) << Narrow(program->Describe());
    ASSERT_TRUE(CancelWithEscape(dialog)) << Narrow(program->Describe());

    // Menu 128, once the last document window is closed.
    ChooseFromPopup('F', 'C');
    ASSERT_TRUE(WaitUntil([&] { return WindowText(frame) == L"Tolvarin"; })) << Narrow(program->Describe());
    ChooseFromPopup('F', 'R');
    dialog = TakeDialog(L"인쇄 설정");
    ASSERT_TRUE(dialog) << Narrow(program->Describe());
    ASSERT_TRUE(CancelWithEscape(dialog)) << Narrow(program->Describe());
    EXPECT_EQ(nullptr, program->WaitForMessageBox(500));
    EXPECT_TRUE(program->Running());
}

TEST_F(TolvarinPrinting, ThePrintSwitchesPrintTheFileAndEndWithoutAMessageLoop)
{
    std::wstring path = TempFile(L"print-me.txt");
    const std::vector<std::wstring> lines[] = {
        {L"/p", path},
        {L"/pt", path, L"PDF", L"winspool", L"CUPS:PDF"},
    };
    for (const auto& arguments : lines) {
        SCOPED_TRACE(Narrow(arguments[0]));
        PrintQueue queue;
        program = Program::Start(L"Tolvarin", arguments);
        ASSERT_TRUE(program);
        // InitInstance ends with FALSE: the framework's status for that.
        EXPECT_EQ(std::optional<DWORD>(1), program->WaitForExit(15000)) << Narrow(program->Describe());
        // Named after the file's document.
        PdfReport pdf = queue.WaitForPdf("print-me");
        ASSERT_TRUE(pdf.found) << pdf.error;
        EXPECT_EQ(1, pdf.pages);
        EXPECT_TRUE(pdf.blank);
    }
}

// The CUPS server is stopped before each program starts: Wine then lists no printer.
class TolvarinWithoutPrinter : public TolvarinPrinting {
protected:
    void SetUp() override
    {
        if (!StopServer())
            GTEST_SKIP() << "cannot stop the CUPS server";
    }
    void TearDown() override
    {
        ReleaseAll();
        if (program)
            program->Kill();
        EXPECT_TRUE(StartServer());
    }

    // The framework's message: captioned with the program's name, with its one OK button.
    void ExpectNoPrinterMessage()
    {
        HWND box = program->WaitForMessageBox();
        ASSERT_TRUE(box) << Narrow(program->Describe());
        MessageBoxInfo info = ReadMessageBox(box);
        EXPECT_EQ(L"Tolvarin", info.caption);
        EXPECT_EQ(kNoPrinterText, info.text);
        ASSERT_TRUE(Activate(box));
        ASSERT_TRUE(WaitUntil([&] { return HasFocusIn(box); }));
        ASSERT_TRUE(WaitUntil([&] {
            PressKey(VK_RETURN);
            return program->WaitForWindowGone(box, 1000);
        }, 8000, 0)) << Narrow(program->Describe());
    }
};

TEST_F(TolvarinWithoutPrinter, PrintAndPrintSetUpSayThereIsNoPrinterAndTheProgramGoesOn)
{
    Start();
    PressKey('P', kCtrl);
    ExpectNoPrinterMessage();
    ChooseFromPopup('F', 'P');
    ExpectNoPrinterMessage();
    ChooseFromPopup('F', 'R');
    ExpectNoPrinterMessage();
    // Nothing of Wine's own ("install a printer") came up, and the program still answers.
    EXPECT_EQ(nullptr, program->WaitForWindow(L"#32770", L"", 300));
    EXPECT_TRUE(program->Running());
    DWORD_PTR answer = 0;
    EXPECT_TRUE(SendMessageTimeoutW(frame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer));
}

TEST_F(TolvarinWithoutPrinter, PreviewShowsAStandardPageAndPrintFromItSaysThereIsNoPrinter)
{
    Start();
    ChooseFromPopup('F', 'V');
    HWND bar = WaitForPreviewBar(frame);
    ASSERT_TRUE(bar) << Narrow(program->Describe());
    HWND preview = DirectChild(frame, kPaneId);
    EXPECT_TRUE(WaitUntil([&] { return ShowsA4Sheet(preview); })) << Narrow(program->Describe());
    PressKey('P', kAlt);
    ExpectNoPrinterMessage();
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_TRUE(IsWindowVisible(DirectChild(frame, kPaneId)));
}

TEST_F(TolvarinWithoutPrinter, ThePrintSwitchSaysThereIsNoPrinterAndEnds)
{
    program = Program::Start(L"Tolvarin", {L"/p", TempFile(L"print-me.txt")});
    ASSERT_TRUE(program);
    ExpectNoPrinterMessage();
    EXPECT_EQ(std::optional<DWORD>(1), program->WaitForExit());
}

}  // namespace
