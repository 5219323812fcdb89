// Drevanto's own resource and command identifiers; the shell's (frame 128, about box 100) come
// with the shell's header.
#pragma once

#define IDB_PICTURE1 130      // the butterfly
#define IDB_PICTURE2 131      // the fish

// The "속도" menu: the speeds and the end of the run.
#define ID_SPEED_FAST 32771
#define ID_SPEED_MEDIUM 32772
#define ID_SPEED_SLOW 32773
#define ID_RUN_END 32774
