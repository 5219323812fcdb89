// What the chart draws: each kind its own picture, the data visible in it, nothing outside its
// rectangle whatever the data, and clicks finding what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "ChartPainter.h"
#include "ChartTestSupport.h"

namespace {

const int kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14};
const int kWidth = 320, kHeight = 300;  // about the chart's size on the chart program's form

std::string Name(int type) {
  char name[32];
  std::snprintf(name, sizeof name, "chart_type_%02d", type);
  return name;
}

// The back wall of the 3-D kinds.
bool Wall(DWORD pixel) { return pixel == 0xECECEC; }

TEST(ChartPaint, EveryKindHasItsOwnPicture) {
  std::vector<Picture> pictures;
  for (int type : kTypes) {
    pictures.push_back(RenderChart(SampleData(type), kWidth, kHeight));
    SaveScreenshot(pictures.back(), Name(type));
  }
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_GT(DifferentShare(pictures[i], pictures[j]), 0.03)
          << "types " << kTypes[i] << " and " << kTypes[j];
}

// Along the lowest row of the plot that has marks on it (just above the axis), the coloured runs
// and the share of the plot's width they cover. The legend, on the right, is left out.
struct Scan {
  int runs = 0;
  double cover = 0;
};
Scan ScanAboveTheAxis(const Picture& picture) {
  const int width = picture.width - 80;
  for (int y = picture.height - 1; y >= 0; --y) {
    int coloured = 0;
    for (int x = 0; x < width; ++x) coloured += Coloured(picture.At(x, y));
    if (coloured < 3) continue;
    const int row = std::max(0, y - 2);
    Scan scan;
    for (int x = 0; x < width; ++x) {
      const bool on = Coloured(picture.At(x, row));
      scan.cover += on;
      if (on && (x == 0 || !Coloured(picture.At(x - 1, row)))) ++scan.runs;
    }
    scan.cover /= width - 60;  // about the plot's width, without the value labels
    return scan;
  }
  return Scan();
}

TEST(ChartPaint, KindsShowTheirShapes) {
  // One series over six rows: bars stand apart, steps and areas fill the plot from edge to edge,
  // lines only cross it here and there.
  ChartData one;
  one.Resize(6, 1);
  const double values[6] = {120, 200, 160, 90, 240, 60};
  for (int r = 1; r <= 6; ++r) one.SetCell(r, 1, values[r - 1]);
  for (int type : kTypes) {
    one.chartType = type;
    const Picture picture = RenderChart(one, kWidth, kHeight);
    SaveScreenshot(picture, Name(type) + "_one_series");
    if (type == kChart2DPie) continue;
    const Scan scan = ScanAboveTheAxis(picture);
    switch (type) {
      case kChart3DBar:
      case kChart2DBar:
      case kChart2DCombination:  // its only column, the first, is a bar series
      case kChart3DCombination:
        EXPECT_EQ(6, scan.runs) << type;
        break;
      case kChart3DArea:
      case kChart2DArea:
      case kChart3DStep:
        EXPECT_EQ(1, scan.runs) << type;
        EXPECT_GT(scan.cover, 0.75) << type;
        break;
      default:  // the lines and the 2-D steps
        EXPECT_LT(scan.cover, 0.2) << type;
    }
  }
  // A combination shows its odd columns as bars and its even columns as lines: near the axis only
  // bars reach down.
  const ChartData data = SampleData(kChart2DCombination);
  const Picture picture = RenderChart(data, kWidth, kHeight);
  const RECT rc = {0, 0, kWidth, kHeight};
  std::vector<int> nearAxis;
  for (int x = 0; x < kWidth - 80; ++x) {
    const int column = ChartColumnAt(data, rc, {x, kHeight - 32});
    if (column) nearAxis.push_back(column);
  }
  ASSERT_FALSE(nearAxis.empty());
  for (int column : nearAxis) EXPECT_EQ(1, column % 2);
  // Only the 3-D kinds stand in a box with walls.
  for (int type : kTypes) {
    const int wall = CountPixels(RenderChart(SampleData(type), kWidth, kHeight), Wall);
    if (ChartTypeIs3D(type))
      EXPECT_GT(wall, 2000) << type;
    else
      EXPECT_EQ(0, wall) << type;
  }
}

TEST(ChartPaint, DataChangesThePicture) {
  for (int type : kTypes) {
    ChartData data = SampleData(type);
    const Picture before = RenderChart(data, kWidth, kHeight);
    data.SetCell(3, 2, 20);
    EXPECT_GT(DifferentShare(before, RenderChart(data, kWidth, kHeight)), 0.002) << type;
    data.Resize(6, 3);
    EXPECT_GT(DifferentShare(before, RenderChart(data, kWidth, kHeight)), 0.01) << type;
  }
  // A taller bar is a bigger bar.
  ChartData bars = SampleData(kChart2DBar);
  const int small = CountPixels(RenderChart(bars, kWidth, kHeight), Coloured);
  bars.SetCell(1, 1, 240);  // the largest value stays the same, so does the axis
  EXPECT_GT(CountPixels(RenderChart(bars, kWidth, kHeight), Coloured), small + 100);
}

TEST(ChartPaint, StaysInItsRectangleWhateverTheData) {
  ChartData zeros;
  zeros.Resize(3, 3);
  ChartData single;
  single.SetCell(1, 1, 5);
  ChartData negative = SampleData(0);
  for (double& v : negative.cells) v = -v;
  negative.SetCell(2, 2, 50);
  ChartData extremes;
  extremes.Resize(kChartMaxCount, kChartMaxCount);
  for (size_t i = 0; i < extremes.cells.size(); ++i)
    extremes.cells[i] = i % 3 == 0 ? 1e9 : i % 3 == 1 ? -1e9 : 0.001 * i;
  ChartData full;
  full.Resize(kChartMaxCount, kChartMaxCount);
  for (size_t i = 0; i < full.cells.size(); ++i) full.cells[i] = static_cast<double>(i % 97);
  const struct {
    const char* what;
    const ChartData* data;
  } datas[] = {{"zeros", &zeros}, {"one cell", &single}, {"negative", &negative},
               {"extremes", &extremes}, {"100 x 100", &full}};
  const SIZE sizes[] = {{0, 0}, {1, 1}, {15, 15}, {40, 30}, {kWidth, kHeight}};
  const DWORD kOutside = 0xFF00FF;
  for (const auto& d : datas) {
    for (int type : kTypes) {
      ChartData data = *d.data;
      data.chartType = type;
      for (const SIZE& size : sizes) {
        const Picture picture = CaptureDrawing(size.cx + 20, size.cy + 20, [&](HDC dc) {
          HBRUSH brush = CreateSolidBrush(RGB(255, 0, 255));
          const RECT all = {0, 0, size.cx + 20, size.cy + 20};
          FillRect(dc, &all, brush);
          DeleteObject(brush);
          const RECT rc = {10, 10, 10 + size.cx, 10 + size.cy};
          ChartPaint(dc, rc, data);
        });
        int outside = 0, inside = 0, coloured = 0;
        for (int y = 0; y < picture.height; ++y) {
          for (int x = 0; x < picture.width; ++x) {
            const bool in = x >= 10 && y >= 10 && x < 10 + size.cx && y < 10 + size.cy;
            const DWORD p = picture.At(x, y);
            if (!in && p != kOutside) ++outside;
            if (in && p == kOutside) ++inside;
            if (in && Coloured(p)) ++coloured;
          }
        }
        EXPECT_EQ(0, outside) << d.what << " type " << type << " size " << size.cx;
        EXPECT_EQ(0, inside) << d.what << " type " << type << " size " << size.cx;
        if (size.cx == kWidth && d.data != &zeros) {
          EXPECT_GT(coloured, 100) << d.what << " type " << type;
        }
      }
      if (d.data == &extremes || d.data == &negative) {
        SaveScreenshot(RenderChart(data, kWidth, kHeight),
                       Name(type) + (d.data == &extremes ? "_extremes" : "_negative"));
      }
    }
  }
}

TEST(ChartPaint, ClicksFindTheColumnDrawnThere) {
  const RECT rc = {0, 0, kWidth, kHeight};
  for (int type : kTypes) {
    const ChartData data = SampleData(type);
    const Picture picture = RenderChart(data, kWidth, kHeight);
    int coloured = 0, missed = 0;
    for (int y = 0; y < kHeight; y += 3) {
      for (int x = 0; x < kWidth; x += 3) {
        if (!Coloured(picture.At(x, y))) continue;
        ++coloured;
        if (ChartColumnAt(data, rc, {x, y}) == 0) ++missed;
      }
    }
    EXPECT_GT(coloured, 100) << type;
    EXPECT_EQ(0, missed) << type;
  }
  // Along a line just above the axis, 2-D bars meet the columns in order, group after group.
  const ChartData bars = SampleData(kChart2DBar);
  std::vector<int> seen;
  for (int x = 0; x < kWidth; ++x) {
    const int column = ChartColumnAt(bars, rc, {x, kHeight - 30});
    if (column != 0 && (seen.empty() || seen.back() != column)) seen.push_back(column);
  }
  ASSERT_GE(seen.size(), 8u);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}), std::vector<int>(seen.begin(), seen.begin() + 8));
  // The margin and the axis labels are nobody's.
  EXPECT_EQ(0, ChartColumnAt(bars, rc, {2, 2}));
  EXPECT_EQ(0, ChartColumnAt(bars, rc, {kWidth / 2, kHeight + 5}));
}

}  // namespace
