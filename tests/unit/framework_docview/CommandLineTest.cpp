// The command line as the framework reads it: what it asks for, and the names that come with it.
#include "DocviewTestSupport.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace {

// What one parse gave, as plain values that can be written out in the table of cases and compared
// field by field.
struct Parsed {
    int command;
    std::string file, printer, driver, port;
    bool embedded, automated;
};

// Lends the shared application a command line for one parse and puts its own back, so that the
// cases do not affect each other.
Parsed Parse(const char* arguments)
{
    CWinApp& app = TestApp();
    LPSTR saved = app.m_lpCmdLine;
    // The member is a pointer to writable text, so it gets a heap copy rather than the caller's
    // constant.
    app.m_lpCmdLine = _strdup(arguments);
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    free(app.m_lpCmdLine);
    app.m_lpCmdLine = saved;
    // Braces do not allow a BOOL to narrow to bool, hence the comparisons with FALSE.
    return {(int)info.m_nShellCommand, (LPCSTR)info.m_strFileName, (LPCSTR)info.m_strPrinterName,
            (LPCSTR)info.m_strDriverName, (LPCSTR)info.m_strPortName, info.m_bRunEmbedded != FALSE,
            info.m_bRunAutomated != FALSE};
}

// The first name is the file, and a later one is dropped unless /pt asks for printer, driver and
// port. A name alone turns new into open but leaves a print command as it is, whether /p stands
// before or after it. Unknown switches are skipped, and a lone "/" counts as a name.
TEST(CommandLine, SwitchesAndNames)
{
    const int New = CCommandLineInfo::FileNew, Open = CCommandLineInfo::FileOpen,
              Print = CCommandLineInfo::FilePrint, PrintTo = CCommandLineInfo::FilePrintTo,
              Dde = CCommandLineInfo::FileDDE, Nothing = CCommandLineInfo::FileNothing;
    struct Case {
        const char* arguments;
        Parsed expected;
    } cases[] = {
        {"", {New, "", "", "", "", false, false}},
        {"a.txt", {Open, "a.txt", "", "", "", false, false}},
        {"\"C:\\새 폴더\\문서 1.txt\"", {Open, "C:\\새 폴더\\문서 1.txt", "", "", "", false, false}},
        {"a.txt b.txt", {Open, "a.txt", "", "", "", false, false}},
        {"/p a.txt", {Print, "a.txt", "", "", "", false, false}},
        {"-P a.txt", {Print, "a.txt", "", "", "", false, false}},
        {"a.txt /p", {Print, "a.txt", "", "", "", false, false}},
        {"/pt a.txt PDF cups CUPS:PDF", {PrintTo, "a.txt", "PDF", "cups", "CUPS:PDF", false, false}},
        {"/dde", {Dde, "", "", "", "", false, false}},
        {"/Embedding", {Nothing, "", "", "", "", true, false}},
        {"-automation", {Nothing, "", "", "", "", false, true}},
        {"/automation a.txt", {Open, "a.txt", "", "", "", false, true}},
        {"/unknown a.txt", {Open, "a.txt", "", "", "", false, false}},
        {"/", {Open, "/", "", "", "", false, false}},
    };
    for (const Case& c : cases) {
        Parsed p = Parse(c.arguments);
        // Converted to UTF-8 so that the case with Korean names can be read in the test output.
        SCOPED_TRACE(AfxToUtf8(c.arguments));
        EXPECT_EQ(c.expected.command, p.command);
        EXPECT_EQ(c.expected.file, p.file);
        EXPECT_EQ(c.expected.printer, p.printer);
        EXPECT_EQ(c.expected.driver, p.driver);
        EXPECT_EQ(c.expected.port, p.port);
        EXPECT_EQ(c.expected.embedded, p.embedded);
        EXPECT_EQ(c.expected.automated, p.automated);
    }
}

}  // namespace
