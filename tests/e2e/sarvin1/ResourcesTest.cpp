// Sarvin1's resources as the built program carries them, read from the executable as data: what
// the single-document shell gives it and what its status bar adds, where nothing at run time
// shows them (the document string's fields past the title, the status-bar toggle's prompt, the
// keys).
#include <gtest/gtest.h>

#include "Driver.h"

#include <optional>
#include <string>
#include <vector>

using namespace e2e;

namespace {

class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        module_ = LoadLibraryExW(ProgramPath(L"Sarvin1").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_TRUE(module_) << "error " << GetLastError();
    }
    void TearDown() override
    {
        if (module_)
            FreeLibrary(module_);
    }
    // The string, or nothing when the program has none of that id.
    std::optional<std::wstring> String(UINT id) const
    {
        const wchar_t* text = nullptr;
        int length = LoadStringW(module_, id, reinterpret_cast<LPWSTR>(&text), 0);
        if (length <= 0)
            return std::nullopt;
        return std::wstring(text, length);
    }
    bool Has(LPCWSTR type, UINT id) const { return FindResourceW(module_, MAKEINTRESOURCEW(id), type) != nullptr; }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, StringsOfASingleDocumentProgramWithAStatusBar)
{
    EXPECT_EQ(L"Sarvin1", String(0xE000).value_or(L"(none)"));
    EXPECT_EQ(L"Sarvin1\n\nSarvin\n\n\nSarvin1.Document\nSarvin Document", String(128).value_or(L"(none)"));
    EXPECT_EQ(L"준비", String(0xE001).value_or(L"(none)"));
    EXPECT_EQ(L"상태 표시줄을 표시하거나 감춥니다\n상태 표시줄 전환", String(0xE801).value_or(L"(none)"));
    // Printing prompts: the view prints.
    for (UINT id : {0xE105u, 0xE106u, 0xE107u, 0xE109u, 0xF005u})
        EXPECT_TRUE(String(id).has_value()) << std::hex << id;
    // No toolbar, no document windows, no prompts of their commands; the menu's own commands
    // have none either.
    for (UINT id : {0xE800u, 0xE130u, 0xE131u, 0xE132u, 0xE133u, 0xE134u, 0xEF1Fu, 32771u, 32772u, 32773u, 32774u})
        EXPECT_FALSE(String(id).has_value()) << std::hex << id << ": " << Narrow(String(id).value_or(L""));
}

TEST_F(ProgramResources, FrameResourcesWithoutToolbar)
{
    EXPECT_TRUE(Has(MAKEINTRESOURCEW(14), 128)) << "icon";
    EXPECT_TRUE(Has(MAKEINTRESOURCEW(4), 128)) << "menu";
    EXPECT_FALSE(Has(MAKEINTRESOURCEW(241), 128)) << "toolbar";
    EXPECT_FALSE(Has(MAKEINTRESOURCEW(2), 128)) << "toolbar bitmap";
    EXPECT_FALSE(Has(MAKEINTRESOURCEW(4), 129)) << "document-window menu";

    // The shell's fourteen keys, Ctrl+P among them.
    HACCEL table = LoadAcceleratorsW(module_, MAKEINTRESOURCEW(128));
    ASSERT_TRUE(table);
    std::vector<ACCEL> entries(CopyAcceleratorTableW(table, nullptr, 0));
    CopyAcceleratorTableW(table, entries.data(), (int)entries.size());
    EXPECT_EQ(14u, entries.size());
    bool ctrlP = false;
    for (const ACCEL& entry : entries)
        ctrlP |= entry.key == 'P' && (entry.fVirt & (FCONTROL | FVIRTKEY)) == (FCONTROL | FVIRTKEY) && entry.cmd == 0xE107;
    EXPECT_TRUE(ctrlP);
    DestroyAcceleratorTable(table);
}

}  // namespace
