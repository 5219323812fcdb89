/*
 * Keeps the chart's table of numbers and the rules for what may enter it, and turns text into
 * numbers and the table back into text. Cells lie in one vector, row by row, so a cell's position
 * depends on the column count, and the vector and both counts must change together.
 */
#include "ChartData.h"

#include <algorithm>
#include <cwchar>

bool ChartTypeSupported(long type) {
  return (type >= kChart3DBar && type <= kChart2DCombination) || type == kChart2DPie;
}

bool ChartTypeIs3D(int type) {
  return type == kChart3DBar || type == kChart3DLine || type == kChart3DArea ||
         type == kChart3DStep || type == kChart3DCombination;
}

// Changing the column count moves cells: going from 2x3 to 3x2, the first cell of row 2 moves from
// index 3 to index 2. The copy therefore reads with the old count and writes with the new one,
// before either count is replaced.
void ChartData::Resize(int rows, int columns) {
  std::vector<double> resized(static_cast<size_t>(rows) * columns, 0.0);
  const int keepRows = std::min(rows, rowCount);
  const int keepColumns = std::min(columns, columnCount);
  for (int r = 0; r < keepRows; ++r)
    for (int c = 0; c < keepColumns; ++c)
      resized[r * columns + c] = cells[r * columnCount + c];
  cells.swap(resized);
  rowCount = rows;
  columnCount = columns;
  currentRow = std::min(currentRow, rows);
  currentColumn = std::min(currentColumn, columns);
}

ChartData ChartDefaultData() {
  // Four series over five categories, rising a little from row to row, so that a fresh chart
  // shows every kind of mark before its host puts any data.
  static const double kValues[5][4] = {
      {20, 35, 30, 15}, {40, 25, 45, 20}, {30, 50, 35, 25}, {55, 40, 60, 35}, {45, 60, 50, 40},
  };
  ChartData data;
  data.chartType = kChart2DBar;
  // Must come before the SetCell calls, since a new table has room for one cell only.
  data.Resize(5, 4);
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 4; ++c) data.SetCell(r, c, kValues[r - 1][c - 1]);
  return data;
}

// Digits are counted on both sides of the point, so ".5" and "5." pass while "." and "-" fail.
// "-2.5" builds 2, adds 5 * 0.1, then negates. On failure *value is left as it was.
bool ChartParseDecimal(const wchar_t* text, double* value) {
  if (!text) return false;
  const wchar_t* p = text;
  while (*p == L' ' || *p == L'\t') ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = (*p++ == L'-');
  double result = 0;
  int digits = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p, ++digits) result = result * 10 + (*p - L'0');
  if (*p == L'.') {
    ++p;
    double scale = 0.1;
    for (; *p >= L'0' && *p <= L'9'; ++p, ++digits, scale /= 10) result += (*p - L'0') * scale;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  if (digits == 0 || *p != L'\0') return false;
  *value = negative ? -result : result;
  return true;
}

bool ChartCellValueInRange(double value) {
  // Written so that NaN fails too.
  return value >= -kChartMaxCellMagnitude && value <= kChartMaxCellMagnitude;
}

std::wstring ChartDescribe(const ChartData& data) {
  wchar_t number[40];
  swprintf(number, 40, L"type=%d rows=%d columns=%d cells=", data.chartType, data.rowCount,
           data.columnCount);
  std::wstring text = number;
  for (int r = 1; r <= data.rowCount; ++r) {
    for (int c = 1; c <= data.columnCount; ++c) {
      swprintf(number, 40, L"%.15g", data.Cell(r, c));
      text += number;
      text += c < data.columnCount ? L"," : r < data.rowCount ? L";" : L"";
    }
  }
  return text;
}
