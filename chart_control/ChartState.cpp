/*
 * Turns chart data into a flat run of bytes and back. Both directions move numbers by shifts, so
 * the layout does not depend on the machine's byte order. Reading settles the header and the exact
 * length before it touches a cell, and fills a separate object that reaches the caller only after
 * the last cell has passed.
 */
#include "ChartState.h"

#include <cstdint>
#include <cstring>

namespace {

const unsigned char kMagic[4] = {'C', 'H', 'R', 'T'};

void PutWord(std::vector<unsigned char>& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

unsigned GetWord(const unsigned char* p) { return p[0] | (p[1] << 8); }

}  // namespace

std::vector<unsigned char> ChartState_Serialize(const ChartData& data) {
  std::vector<unsigned char> out(kMagic, kMagic + 4);
  PutWord(out, kChartStateVersion);
  // The low 16 bits keep a negative type in two's complement: -1 goes out as FF FF, and the
  // reader's int16_t cast makes it -1 again.
  PutWord(out, static_cast<unsigned>(data.chartType) & 0xFFFF);
  PutWord(out, data.rowCount);
  PutWord(out, data.columnCount);
  for (double value : data.cells) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  }
  return out;
}

bool ChartState_Parse(const void* bytes, size_t size, ChartData* data) {
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  if (!p || size < kChartStateHeaderSize || std::memcmp(p, kMagic, 4) != 0) return false;
  if (GetWord(p + 4) != kChartStateVersion) return false;
  const int type = static_cast<int16_t>(GetWord(p + 6));
  const int rows = GetWord(p + 8);
  const int columns = GetWord(p + 10);
  if (!ChartTypeSupported(type)) return false;
  if (rows < kChartMinCount || rows > kChartMaxCount) return false;
  if (columns < kChartMinCount || columns > kChartMaxCount) return false;
  const size_t cellCount = static_cast<size_t>(rows) * columns;
  // Exact equality keeps the cell loop inside the buffer: 2 rows by 3 columns need 12 + 8 * 6 = 60
  // bytes.
  if (size != kChartStateHeaderSize + 8 * cellCount) return false;

  ChartData loaded;
  loaded.chartType = type;
  loaded.Resize(rows, columns);
  const unsigned char* cell = p + kChartStateHeaderSize;
  for (size_t i = 0; i < cellCount; ++i, cell += 8) {
    uint64_t bits = 0;
    for (int b = 0; b < 8; ++b) bits |= static_cast<uint64_t>(cell[b]) << (8 * b);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!ChartCellValueInRange(value)) return false;
    loaded.cells[i] = value;
  }
  *data = loaded;
  return true;
}
