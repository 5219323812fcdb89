// Identifiers of the printing test program's resources (read by windres and the compiler).
#pragma once
#define IDR_SAMPLE_FRAME 128
#define IDR_SAMPLE_DOC 129
