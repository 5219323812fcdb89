// A hundred document windows opened with Ctrl+N and closed again, in each multi-document program
// with a toolbar: the framework's drawing objects, its borrowed device contexts, every GDI object
// of the process, the windows of its thread and its private bytes end where they started.
// (Quenzalo's, Sarvin1's and Sarvin2's soaks are their own tests.)
#include <gtest/gtest.h>

#include "Robustness.h"

using namespace e2e;
using namespace robustness;

namespace {

const int kCycles = 100;
// The heap keeps some of what it was given back, and Wine's own caches grow in steps.
const SIZE_T kPrivateBytesSlack = 512 * 1024;

std::vector<HWND> DocumentWindows(HWND frame)
{
    std::vector<HWND> windows;
    for (HWND client : Descendants(frame, L"MDIClient"))
        for (HWND w = GetWindow(client, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            if (IsWindowVisible(w) && GetWindow(w, GW_OWNER) == nullptr)
                windows.push_back(w);
    return windows;
}

struct Levels {
    long objects, borrowed, process, windows;
    SIZE_T privateBytes;
};

class DocumentWindowSoak : public testing::TestWithParam<const wchar_t*> {
protected:
    void TearDown() override { ReleaseAll(); }

    Levels Read() const
    {
        return {DebugCounter(frame, afxQueryLiveGdiObjects), DebugCounter(frame, afxQueryBorrowedDCs),
                DebugCounter(frame, afxQueryProcessGdiObjects), ThreadWindowCount(frame),
                PrivateBytes(program->Process())};
    }

    // Ctrl+N, then the new document window is closed as its close box would: WM_CLOSE.
    void Cycle()
    {
        const size_t before = DocumentWindows(frame).size();
        PressKey('N', kCtrl);
        ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(frame).size() == before + 1; }))
            << Narrow(program->Describe());
        HWND newest = DocumentWindows(frame).front();
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeoutW(newest, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(newest); })) << Narrow(program->Describe());
        ASSERT_TRUE(WaitForInputHandled(frame));
    }

    std::unique_ptr<Program> program;
    HWND frame = nullptr;
};

const long kProcessGdiSlack = 20;

TEST_P(DocumentWindowSoak, AHundredDocumentWindowsLeaveNothingBehind)
{
    StartOptions options;
    options.deadlineMs = 240000;
    program = Program::Start(GetParam(), options);
    ASSERT_TRUE(program);
    frame = program->WaitForMainWindow();
    ASSERT_TRUE(frame) << Narrow(program->Describe());
    ASSERT_TRUE(WaitUntil([&] { return DocumentWindows(frame).size() == 1; })) << Narrow(program->Describe());
    ASSERT_EQ(1, DebugCounter(frame, afxQueryPresent)) << "a debug build answers";
    ASSERT_TRUE(Activate(frame));
    // A few rounds first: the first window of a kind fills caches that stay.
    for (int i = 0; i < 5; ++i)
        ASSERT_NO_FATAL_FAILURE(Cycle());
    const Levels start = Read();
    ASSERT_GT(start.privateBytes, 0u) << "private bytes are read";
    for (int i = 0; i < kCycles; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(Cycle());
    }
    const Levels end = Read();
    EXPECT_EQ(start.objects, end.objects);
    EXPECT_EQ(start.borrowed, end.borrowed);
    // Wine's own caches (fonts, brushes of controls) may still grow by a few objects once after
    // the warm-up; a leak of even one object per window would add a hundred.
    EXPECT_LE(end.process, start.process + kProcessGdiSlack) << "from " << start.process;
    EXPECT_EQ(start.windows, end.windows);
    EXPECT_LE(end.privateBytes, start.privateBytes + kPrivateBytesSlack)
        << "from " << start.privateBytes << " to " << end.privateBytes;
    std::printf("%s: private bytes %lu -> %lu, windows %ld, process GDI %ld\n", Narrow(GetParam()).c_str(),
                (unsigned long)start.privateBytes, (unsigned long)end.privateBytes, end.windows, end.process);
    EXPECT_TRUE(program->Running());

    // The measure sees a leak: a megabyte committed in the program shows.
    void* leak = VirtualAllocEx(program->Process(), nullptr, 1 << 20, MEM_COMMIT, PAGE_READWRITE);
    ASSERT_TRUE(leak);
    EXPECT_GE(PrivateBytes(program->Process()), end.privateBytes + (1 << 20));
    VirtualFreeEx(program->Process(), leak, 0, MEM_RELEASE);
}

INSTANTIATE_TEST_SUITE_P(MultiDocumentPrograms, DocumentWindowSoak, testing::Values(L"Tolvarin", L"Obrina"),
                         [](const testing::TestParamInfo<const wchar_t*>& p) { return Narrow(p.param); });

}  // namespace
