// Drawing the chart, and finding what is drawn where.
#pragma once

#include <windows.h>

struct ChartData;

// Draws `data` over the whole of `rc` in `dc` (background included), with the DC's state kept.
void ChartPaint(HDC dc, const RECT& rc, const ChartData& data);

// The column (from 1) whose mark -- bar, line, area, step, pie slice or legend entry -- is drawn
// at `pt` when the chart fills `rc`; 0 for the background, walls, axes and labels. It draws the
// chart once more into a one-pixel bitmap with each column in a colour of its own number, so
// that it answers for exactly what ChartPaint draws.
int ChartColumnAt(const ChartData& data, const RECT& rc, POINT pt);
