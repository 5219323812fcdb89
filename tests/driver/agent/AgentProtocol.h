// The request block the driver writes into a program's memory and the agent fills in there.
// Both sides are 32-bit, so handles travel as 32-bit numbers.
#pragma once

#include <cstdint>

namespace e2e::agent {

constexpr int kMaxMenuItems = 256;
constexpr int kMenuTextLength = 128;

struct MenuItemRecord {
    uint32_t depth;      // 0 for the items of the menu asked for, 1 for their submenus' items, ...
    uint32_t id;
    uint32_t type;       // MFT_* flags
    uint32_t state;      // MFS_* flags
    uint32_t hasSubmenu;
    int32_t left, top, right, bottom;  // on screen, for items of depth 0 while shown; else zero
    wchar_t text[kMenuTextLength];
};

struct MenuRequest {
    uint32_t window;     // in: take the menu bar of this window when `menu` is 0 (0 for a popup)
    uint32_t menu;       // in: the menu to read
    int32_t count;       // out: records written; -1 when there was no valid menu
    uint32_t truncated;  // out: nonzero when the menu had more items than fit
    MenuItemRecord items[kMaxMenuItems];
};

// The agent's export, a thread start routine taking a MenuRequest* in the program's memory.
constexpr const char* kReadMenuExport = "E2EReadMenu";

}  // namespace e2e::agent
