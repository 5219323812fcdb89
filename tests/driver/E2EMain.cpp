// The entry point of every end-to-end test executable.
#include "Driver.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// After each test: nothing held down for the next one, and a picture of the screen when it failed.
class AfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& info) override
    {
        e2e::ReleaseAll();
        if (info.result()->Failed()) {
            std::wstring path = e2e::SaveScreenCapture(e2e::CurrentTestName() + L"-end");
            if (!path.empty())
                printf("screen at the end saved to %s\n", e2e::Narrow(path).c_str());
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest);
    return RUN_ALL_TESTS();
}
