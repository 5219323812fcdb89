// A thousand font commands and a thousand colour commands, each dialog confirmed, leave the
// program holding what it held before: no font, brush or device context is kept for good.
//
// The commands are posted to the frame as the menu sends them and each dialog is confirmed by
// posting IDOK to it, which is much faster than real input and exercises the same handlers.
// What the program holds is read through the framework's debug query (a debug build answers):
// its own counters of live GDI objects and borrowed DCs, which must come back exactly, and the
// count of every GDI object of the process, which also sees what the framework's counters
// cannot. That one may grow a little while Wine fills caches of its own (measured: by about 40
// objects over the first few hundred commands, in steps, then not at all); a leak of one object
// per command would add a thousand.
#include <gtest/gtest.h>

#include "DebugQuery.h"
#include "Sarvin1Session.h"

#include <cstdio>

using namespace e2e;
using namespace sarvin1;

namespace {

constexpr int kRounds = 1000;
constexpr int kWarmUpRounds = 20;
// What the process's own count may grow by through Wine's caches.
constexpr long kCacheAllowance = 100;
constexpr DWORD kDialogTimeoutMs = 10000;

struct Held {
    long frameworkObjects, borrowedDCs, processObjects;
};

Held Ask(const Session& s)
{
    return {s.Ask(afxQueryLiveGdiObjects), s.Ask(afxQueryBorrowedDCs), s.Ask(afxQueryProcessGdiObjects)};
}

// One command with its dialog confirmed; false when the dialog did not come or did not go.
bool RunConfirmed(Session& s, UINT command)
{
    s.Post(command);
    HWND dialog = s.WaitForDialog(nullptr, kDialogTimeoutMs);
    if (!dialog)
        return false;
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    return WaitUntil([&] { return !IsWindow(dialog); }, kDialogTimeoutMs, 1);
}

bool RunRounds(Session& s, int rounds)
{
    for (int i = 0; i < rounds; ++i)
        for (UINT command : {ID_FONT_DIALOG, ID_COLOR_DIALOG})
            if (!RunConfirmed(s, command)) {
                ADD_FAILURE() << "round " << i << ", command " << command << ": the dialog did not come and go\n"
                              << Narrow(s.Program().Describe());
                return false;
            }
    return true;
}

TEST(Sarvin1Soak, AThousandFontAndColourCommandsLeakNothing)
{
    StartOptions options;
    options.deadlineMs = 800000;
    auto s = Session::Start(options);
    ASSERT_TRUE(s);
    ASSERT_EQ(1, s->Ask(afxQueryPresent)) << "no debug query: the program is not a debug build";

    // The first rounds let the dialogs, the fonts and Wine set up what they keep for the process.
    ASSERT_TRUE(RunRounds(*s, kWarmUpRounds));
    ASSERT_TRUE(s->Settle());
    const Held before = Ask(*s);

    const DWORD start = GetTickCount();
    ASSERT_TRUE(RunRounds(*s, kRounds));
    ASSERT_TRUE(s->Settle());
    const Held after = Ask(*s);
    fprintf(stderr, "%d font and %d colour commands in %lu ms; GDI objects of the framework %ld -> %ld, "
                    "borrowed DCs %ld -> %ld, of the process %ld -> %ld\n",
            kRounds, kRounds, GetTickCount() - start, before.frameworkObjects, after.frameworkObjects,
            before.borrowedDCs, after.borrowedDCs, before.processObjects, after.processObjects);

    EXPECT_EQ(before.frameworkObjects, after.frameworkObjects);
    EXPECT_EQ(before.borrowedDCs, after.borrowedDCs);
    EXPECT_EQ(0, after.borrowedDCs) << "no DC is lent between commands";
    EXPECT_GE(after.processObjects, 1);
    EXPECT_LE(after.processObjects, before.processObjects + kCacheAllowance);
    EXPECT_TRUE(s->Program().Running());
}

}  // namespace
