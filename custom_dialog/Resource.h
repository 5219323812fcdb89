// Sarvin2's own resource and command identifiers; the shell's (frame 128, about box 100) come
// with the shell's header. The resource compiler reads this file too: #define lines only.
#pragma once

#define IDD_DLGGOGI 130       // the creature dialog

#define IDB_OCTOPUS 131       // the pictures, indexed by the creature kind 0, 1, 2
#define IDB_PENGUIN 132
#define IDB_SEAHORSE 133

// Controls of the creature dialog. The three radio buttons form one group, in this order.
#define IDC_OCTOPUS 1000
#define IDC_PENGUIN 1001
#define IDC_SEAHORSE 1002
#define IDC_COUNT 1003

// The two commands of the menu bar.
#define ID_WHICH_CREATURE 32771
#define ID_RUN_END 32772
