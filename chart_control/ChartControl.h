// The chart control: a child window that draws a chart of a table of numbers, driven through
// IDispatch by its host, in the place of an ActiveX chart control. Plain Win32; the host's
// control container calls ChartControl_Create and nothing else.
//
// Data: a table of rows x columns cells. Each column is a series (its own colour, "C1".. in the
// legend); each row is a category along the horizontal axis ("R1"..). Rows and columns count
// from 1.
//
// Automation (IDispatch::Invoke, DISPATCH_PROPERTYPUT with one argument named DISPID_PROPERTYPUT;
// DISPATCH_PROPERTYGET reads the same properties back). Names for GetIDsOfNames in brackets:
//   3  chart type      [ChartType]     VT_I4  0 3-D bar, 1 2-D bar, 2 3-D line, 3 2-D line,
//                                              4 3-D area, 5 2-D area (stacked), 6 3-D step,
//                                              7 2-D step, 8 3-D combination, 9 2-D combination
//                                              (odd columns bars, even columns lines), 14 2-D pie
//                                              (one pie per row, a slice per column)
//   4  current column  [Column]        VT_I2  1 .. column count
//   5  column count    [ColumnCount]   VT_I2  1 .. 100
//   9  cell data       [Data]          VT_BSTR the current cell's value as decimal text: optional
//                                              blanks, optional sign, digits with an optional
//                                              fraction ("120", "-3", "2.5"); -1e9 .. 1e9
//   12 current row     [Row]           VT_I2  1 .. row count
//   13 row count       [RowCount]      VT_I2  1 .. 100
// Arguments of other types are converted with VariantChangeType (a count given as VT_I4 70000 is
// out of range, not truncated). A value outside these ranges, text that is no decimal number,
// an argument that cannot be converted and every other chart type (-1, 10..13, 15..) are refused:
// Invoke returns DISP_E_EXCEPTION with EXCEPINFO filled (scode CTL_E_INVALIDPROPERTYVALUE
// 0x800A017C, or DISP_E_TYPEMISMATCH for an argument that cannot be converted; a Korean
// description; source "ChartControl"), and the chart keeps what it had. Changing a count keeps
// the cells that still fit (new cells are 0) and pulls the current row or column back into the
// new count. Puts only invalidate the window: a run of puts is drawn once, when the host's
// message loop next paints.
//
// Event 1550: pressing the left mouse button on the chart calls the sink's Invoke with
// DISPATCH_METHOD, dispatch id 1550 and two by-reference arguments, rgvarg[1] VT_BYREF|VT_DISPATCH
// pointing to a null object pointer and rgvarg[0] VT_BYREF|VT_I4 pointing to the column drawn
// under the cursor (its bar, line, area, step, pie slice or legend entry), or 0 for anywhere else.
//
// Accessible text: WM_GETTEXT (and WM_GETTEXTLENGTH) of the chart's window give what it shows,
// as ChartDescribe (ChartData.h) writes it: "type=1 rows=2 columns=3 cells=40,50,60;70,80,90".
// Setting the window's text changes nothing that it shows.
//
// Saved state (ChartState.h): little-endian, "CHRT", version 1, chart type, row count, column
// count, then the cells row by row as IEEE doubles. DefaultState.rcinc holds the default state as
// the 16-bit words of a raw resource.
#pragma once

#include <windows.h>
#include <oaidl.h>

// {3A2B370C-BA0A-11D1-B137-0000F8753F5D}
extern const CLSID CLSID_ChartControl;

// Creates the chart as a child window of `parent` at `rc` (pixels, parent client coordinates) with
// control id `id` and window style `style`, restoring the saved state (`state`, `cbState` bytes;
// null/0 gives the defaults; a state that is malformed gives the defaults too, never a crash).
// `eventSink` (may be null; AddRef'd and kept while the window lives) receives the control's
// events through IDispatch::Invoke (DISPATCH_METHOD, event dispatch id 1550 with two by-reference
// arguments: VT_BYREF|VT_DISPATCH and VT_BYREF|VT_I4, in the usual reversed rgvarg order). On
// success returns S_OK, *phWnd the control's window and *ppDispatch its automation object
// (AddRef'd; the caller Releases it). The window is destroyed with its parent; the automation
// object outlives it safely (calls after destruction fail with an HRESULT, never crash).
HRESULT ChartControl_Create(HWND parent, const RECT& rc, UINT id, DWORD style, const void* state,
                            UINT cbState, IDispatch* eventSink, HWND* phWnd,
                            IDispatch** ppDispatch);
