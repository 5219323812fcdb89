// The one place where narrow text meets the wide Win32 API. Narrow text in the programs is
// code page 949 (Korean), whatever the user's ANSI code page is, so every conversion names 949.
#pragma once
#include "AfxDefs.h"
#include <string>

const UINT AFX_CODE_PAGE = 949;

// nLength < 0: up to the terminating zero. Embedded zeros are kept when a length is given.
std::wstring AfxToWide(LPCSTR lpsz, int nLength = -1);
std::string AfxFromWide(LPCWSTR lpsz, int nLength = -1);
// UTF-8 for log files that tests read.
std::string AfxToUtf8(LPCSTR lpsz);
