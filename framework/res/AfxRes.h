// Identifiers of the framework's own resources: its messages and default texts. Both the
// framework's code and every program's resource script include this file, so it holds
// nothing but #define lines of numbers (the resource compiler reads it too).
//
// The strings themselves are in AfxRes.rc, which every program's resource script includes
// (the shell's generated script does it; see README.md here).
#pragma once

// Default texts.
#define AFX_IDS_UNTITLED 0xF100            // title of a new document whose type has no name
#define AFX_IDS_OPENFILE 0xF101            // caption of the open dialog
#define AFX_IDS_SAVEFILE 0xF102            // caption of the save-as dialog
#define AFX_IDS_ALLFILTER 0xF103           // the filter entry that matches every file
#define AFX_IDS_ALLFILTER_PATTERN 0xF104   // and its pattern

// Messages about documents; %1 stands for the file's path.
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF110
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF111
#define AFX_IDP_ASK_TO_SAVE 0xF112
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF113
#define AFX_IDP_FAILED_INVALID_PATH 0xF114
#define AFX_IDP_FAILED_ACCESS_READ 0xF115
#define AFX_IDP_FAILED_ACCESS_WRITE 0xF116
#define AFX_IDP_FAILED_DISK_FULL 0xF117
#define AFX_IDP_FAILED_TO_CREATE_FRAME 0xF118

// What a file operation failed of (CFileException causes 0 to 14, in that order).
#define AFX_IDS_FILE_CAUSE_FIRST 0xF120

// The prompts of the system-menu commands, in the programs' string tables: SC_SIZE (0xF000)
// and on, one string for each 16 command ids.
#define AFX_IDS_SCFIRST 0xEF00
#define AFX_IDS_SCSIZE 0xEF00
#define AFX_IDS_SCMOVE 0xEF01
#define AFX_IDS_SCMINIMIZE 0xEF02
#define AFX_IDS_SCMAXIMIZE 0xEF03
#define AFX_IDS_SCNEXTWINDOW 0xEF04
#define AFX_IDS_SCPREVWINDOW 0xEF05
#define AFX_IDS_SCCLOSE 0xEF06
#define AFX_IDS_SCRESTORE 0xEF12
#define AFX_IDS_SCTASKLIST 0xEF13
