// The chart's data rules and its saved state, without any window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "ChartData.h"
#include "ChartState.h"

namespace {

// The current row and column are left out on purpose: a saved state does not carry them, and
// loading puts both back to 1. Cells are compared exactly, so a NaN cell would make even a chart
// and its copy differ.
bool SameData(const ChartData& a, const ChartData& b) {
  return a.chartType == b.chartType && a.rowCount == b.rowCount &&
         a.columnCount == b.columnCount && a.cells == b.cells;
}

TEST(ChartDecimal, ReadsDecimalNumbersOnly) {
  const struct {
    const wchar_t* text;
    bool number;
    double value;
  } cases[] = {
      {L"120", true, 120},     {L"0", true, 0},          {L"-3", true, -3},
      {L"+0.25", true, 0.25},  {L".5", true, 0.5},       {L"7.", true, 7},
      {L"  42 ", true, 42},    {L"\t10", true, 10},      {L"007", true, 7},
      {L"", false, 0},         {L"   ", false, 0},       {L"abc", false, 0},
      {L"12a", false, 0},      {L"1e5", false, 0},       {L"1,000", false, 0},
      {L"--1", false, 0},      {L"+", false, 0},         {L".", false, 0},
      {L"1.2.3", false, 0},    {L"0x10", false, 0},      {L"4 2", false, 0},
  };
  for (const auto& c : cases) {
    // The starting -99 matches no expected value, so a parse that reports success without storing
    // its result fails the comparison below. After a refusal the value is not looked at.
    double value = -99;
    EXPECT_EQ(c.number, ChartParseDecimal(c.text, &value)) << "text [" << c.text << "]";
    if (c.number) {
      EXPECT_DOUBLE_EQ(c.value, value) << "text [" << c.text << "]";
    }
  }
  // Null text has to be refused before anything is stored, since the output pointer is null here
  // too.
  EXPECT_FALSE(ChartParseDecimal(nullptr, nullptr));
}

// Parsing and range checking are separate steps: 1000000001 is a well-formed number and parses,
// and only the second check turns it down. The limit itself, -1000000000, is still inside.
TEST(ChartDecimal, RangeEndsAtOneBillion) {
  double value = 0;
  ASSERT_TRUE(ChartParseDecimal(L"-1000000000", &value));
  EXPECT_TRUE(ChartCellValueInRange(value));
  ASSERT_TRUE(ChartParseDecimal(L"1000000001", &value));
  EXPECT_FALSE(ChartCellValueInRange(value));
  // Four hundred digits overflow a double: still only "out of range".
  std::wstring huge(400, L'9');
  ASSERT_TRUE(ChartParseDecimal(huge.c_str(), &value));
  EXPECT_FALSE(ChartCellValueInRange(value));
  // Every ordered comparison with NaN is false, so a check that merely looks for values beyond
  // either limit would let it through.
  EXPECT_FALSE(ChartCellValueInRange(std::numeric_limits<double>::quiet_NaN()));
}

TEST(ChartData, ResizeKeepsTheCellsThatFit) {
  ChartData data;
  data.Resize(3, 3);
  // Each cell holds its own address, row times ten plus column, so a value found after a resize
  // tells where it came from: 23 was row 2, column 3.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) data.SetCell(r, c, r * 10 + c);
  data.currentRow = 3;
  data.currentColumn = 3;

  // One count shrinks while the other grows, so cells must be carried over by row and column;
  // copying the flat array straight across would misplace some of them.
  data.Resize(2, 4);
  EXPECT_EQ(2, data.currentRow);  // pulled inside
  EXPECT_EQ(3, data.currentColumn);
  EXPECT_EQ(11, data.Cell(1, 1));
  EXPECT_EQ(23, data.Cell(2, 3));
  EXPECT_EQ(0, data.Cell(2, 4));  // new column

  data.Resize(3, 1);
  EXPECT_EQ(1, data.currentColumn);
  EXPECT_EQ(21, data.Cell(2, 1));
  EXPECT_EQ(0, data.Cell(3, 1));  // row 3 went away with the first shrink
  EXPECT_EQ(3u, data.cells.size());
}

TEST(ChartState, RoundTripKeepsTypeCountsAndCells) {
  ChartData data;
  data.chartType = kChart3DStep;
  data.Resize(3, 7);
  // The rows give negative, small and large values, from -1000.375 at (1, 1) through 0.125 at (2,
  // 1) to 1001.375 at (3, 7).
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 7; ++c) data.SetCell(r, c, (r - 2) * 1000.5 + c * 0.125);
  // The lowest value allowed must survive loading, so the loader's range check has to include its
  // limit.
  data.SetCell(2, 2, -1e9);
  const std::vector<unsigned char> bytes = ChartState_Serialize(data);
  EXPECT_EQ(kChartStateHeaderSize + 8 * 21, bytes.size());
  // After the four magic bytes come 16-bit words, low byte first: version 1, chart type 6, 3 rows,
  // 7 columns. The length is passed explicitly because the literal contains zero bytes.
  EXPECT_EQ(0, std::memcmp(bytes.data(), "CHRT\x01\x00\x06\x00\x03\x00\x07\x00", 12));

  ChartData loaded;
  loaded.currentRow = 5;  // a loaded state starts at the first cell
  ASSERT_TRUE(ChartState_Parse(bytes.data(), bytes.size(), &loaded));
  EXPECT_TRUE(SameData(data, loaded));
  EXPECT_EQ(1, loaded.currentRow);
  EXPECT_EQ(1, loaded.currentColumn);

  ChartData pie;
  pie.chartType = kChart2DPie;
  pie.Resize(kChartMaxCount, kChartMaxCount);
  const std::vector<unsigned char> big = ChartState_Serialize(pie);
  // The target still holds the 3 by 7 chart loaded above, so this also shows that a load replaces
  // earlier counts and cells.
  ASSERT_TRUE(ChartState_Parse(big.data(), big.size(), &loaded));
  EXPECT_TRUE(SameData(pie, loaded));
}

TEST(ChartState, MalformedStatesAreRejectedWhole) {
  ChartData good;
  good.chartType = kChart2DLine;
  good.Resize(2, 3);
  // Values from 0 to 50 are all in range, so each case below is refused for its one change and
  // nothing else.
  for (size_t i = 0; i < good.cells.size(); ++i) good.cells[i] = 10.0 * i;
  const std::vector<unsigned char> bytes = ChartState_Serialize(good);

  // Returns a fresh copy with one header word replaced, low byte first. The offsets used are 4 for
  // the version, 6 for the type, 8 for the rows and 10 for the columns.
  auto withWord = [&](size_t offset, unsigned word) {
    std::vector<unsigned char> b = bytes;
    b[offset] = word & 0xFF;
    b[offset + 1] = word >> 8;
    return b;
  };
  auto withCell = [&](size_t index, double value) {
    std::vector<unsigned char> b = bytes;
    std::memcpy(&b[kChartStateHeaderSize + 8 * index], &value, 8);
    return b;
  };
  // The size has to match the counts exactly; surplus bytes are refused just like missing ones.
  std::vector<unsigned char> longer = bytes;
  longer.push_back(0);
  std::vector<unsigned char> badMagic = bytes;
  badMagic[0] = 'X';
  const struct {
    const char* what;
    std::vector<unsigned char> state;
  } cases[] = {
      {"empty", {}},
      {"header cut short", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 11)},
      {"last cell cut short", std::vector<unsigned char>(bytes.begin(), bytes.end() - 1)},
      {"one byte too many", longer},
      {"wrong magic", badMagic},
      {"version 0", withWord(4, 0)},
      {"version 2", withWord(4, 2)},
      {"chart type -1", withWord(6, 0xFFFF)},
      {"chart type 10", withWord(6, 10)},
      {"chart type 15", withWord(6, 15)},
      {"no rows", withWord(8, 0)},
      {"101 rows", withWord(8, 101)},
      {"65535 rows and columns", withWord(10, 0xFFFF)},
      {"huge cell", withCell(3, 2e9)},
      {"cell not a number", withCell(5, std::numeric_limits<double>::quiet_NaN())},
      {"infinite cell", withCell(0, -std::numeric_limits<double>::infinity())},
  };
  for (const auto& c : cases) {
    // The target starts as the default chart, so a loader that stored the type or some cells
    // before finding the error would be caught by the comparison.
    ChartData untouched = ChartDefaultData();
    EXPECT_FALSE(ChartState_Parse(c.state.data(), c.state.size(), &untouched)) << c.what;
    EXPECT_TRUE(SameData(ChartDefaultData(), untouched)) << c.what;
  }
  ChartData untouched = ChartDefaultData();
  EXPECT_FALSE(ChartState_Parse(nullptr, 100, &untouched));
}

TEST(ChartState, DefaultStateResourceIsTheSerializedDefaults) {
  // The words another program's resource script carries for a chart with no saved state of its
  // own. On a mismatch, regenerate the file from ChartState_Serialize(ChartDefaultData()).
  const unsigned short words[] = {
#include "DefaultState.rcinc"
  };
  const std::vector<unsigned char> bytes = ChartState_Serialize(ChartDefaultData());
  // This must stop the test on a mismatch, because the loop below indexes the words by the
  // serialized length.
  ASSERT_EQ(bytes.size(), sizeof words);
  EXPECT_EQ(172u, bytes.size());  // the length given in the file's comment
  // Each pair of bytes makes one word, low byte first: the leading 'C' (0x43) and 'H' (0x48) give
  // 0x4843.
  for (size_t i = 0; i < bytes.size() / 2; ++i)
    EXPECT_EQ(bytes[2 * i] | (bytes[2 * i + 1] << 8), words[i]) << "word " << i;
  ChartData loaded;
  EXPECT_TRUE(ChartState_Parse(words, sizeof words, &loaded));
}

}  // namespace
