// Quenzalo's own resource identifiers; the shell's (frame 128, document type 129, about box
// 100) come with the shell's header.
#pragma once

#define IDB_PICTURE1 130      // the green fish: a press with neither Shift nor Ctrl
#define IDB_PICTURE2 131      // the octopus: a press with Shift
#define IDB_PICTURE3 132      // the striped fish: a press with Ctrl
