// What the chart shows: its type and its table of cells, with the rules the control enforces on
// them. Host-independent (no Win32), so that the saved-state code built on it runs anywhere.
#pragma once

#include <string>
#include <vector>

// Row and column counts the control accepts; 100 x 100 cells still draw legibly enough.
constexpr int kChartMinCount = 1;
constexpr int kChartMaxCount = 100;
// Largest cell magnitude: the axis labels stay readable and the arithmetic stays exact.
constexpr double kChartMaxCellMagnitude = 1e9;

// Chart-type codes the control draws.
enum ChartType : int {
  kChart3DBar = 0,
  kChart2DBar = 1,
  kChart3DLine = 2,
  kChart2DLine = 3,
  kChart3DArea = 4,
  kChart2DArea = 5,
  kChart3DStep = 6,
  kChart2DStep = 7,
  kChart3DCombination = 8,
  kChart2DCombination = 9,
  kChart2DPie = 14,
};

bool ChartTypeSupported(long type);
bool ChartTypeIs3D(int type);

struct ChartData {
  int chartType = kChart2DBar;
  int rowCount = 1;
  int columnCount = 1;
  int currentRow = 1;     // the cell that a put of the cell data writes
  int currentColumn = 1;
  std::vector<double> cells = std::vector<double>(1, 0.0);  // row by row, rowCount x columnCount

  // Rows and columns from 1; the caller keeps them within the counts.
  double Cell(int row, int column) const { return cells[(row - 1) * columnCount + (column - 1)]; }
  void SetCell(int row, int column, double value) {
    cells[(row - 1) * columnCount + (column - 1)] = value;
  }
  // Keeps the cells that still fit, fills new ones with 0 and pulls the current cell inside.
  // Counts must lie in kChartMinCount..kChartMaxCount.
  void Resize(int rows, int columns);
};

// The chart a control shows when it is given no saved state (or one it cannot read).
ChartData ChartDefaultData();

// Reads decimal text: optional blanks, an optional sign, digits with an optional fraction
// ("120", "-3", "+0.25", ".5"), optional blanks; nothing else (no exponent, no separators).
// False for anything else. A very long number may come back as infinity: check the range next.
bool ChartParseDecimal(const wchar_t* text, double* value);

// The chart as one line of text, its window's accessible text (WM_GETTEXT): the type, the counts
// and the cells row by row, each number in its shortest exact decimal form, e.g.
//   "type=1 rows=2 columns=3 cells=40,50,60;70,80.5,-90"
std::wstring ChartDescribe(const ChartData& data);
bool ChartCellValueInRange(double value);
