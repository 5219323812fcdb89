// Sarvin1's own command identifiers; the shell's (frame 128, about box 100) come with the
// shell's header.
#pragma once

// The "대화상자" menu and the end command on the menu bar.
#define ID_FILE_SELECT 32771
#define ID_FONT_DIALOG 32772
#define ID_COLOR_DIALOG 32773
#define ID_RUN_END 32774
