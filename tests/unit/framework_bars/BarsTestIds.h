// Resource ids of the control-bar tests' own resources.
#pragma once
// Toolbar resources that must not load: a version other than 1, a toolbar whose bitmap is
// missing, and an id with neither.
#define IDR_BAD_VERSION 129
#define IDR_NO_BITMAP 130
#define IDR_MISSING 131
// An indicator id without a string.
#define ID_INDICATOR_NO_TEXT 0xE7F0
