// Text helpers of the document framework: fields of newline-separated resource strings (the
// document string of a template, a command prompt and its tooltip) and %1 in message texts.
#pragma once
#include "CString.h"

// Field iSubString (from 0) of lpszFullString, fields separated by chSep. FALSE, with
// rString empty, when the string has fewer fields.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString,
                                char chSep = '\n');
// String resource nIDS with each %1 replaced by lpsz1.
void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1);
