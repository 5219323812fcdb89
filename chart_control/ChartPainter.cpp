#include "ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

#include "ChartData.h"

namespace {

const double kPi = 3.14159265358979323846;

const COLORREF kPalette[] = {
    RGB(60, 100, 200), RGB(220, 60, 50),  RGB(50, 160, 70),  RGB(240, 180, 30),
    RGB(140, 70, 180), RGB(30, 170, 180), RGB(230, 120, 40), RGB(120, 120, 120),
    RGB(200, 80, 150), RGB(100, 140, 50), RGB(40, 70, 120),  RGB(160, 100, 60),
};
const COLORREF kBackground = RGB(255, 255, 255);
const COLORREF kBackWall = RGB(236, 236, 236);
const COLORREF kSideWall = RGB(220, 220, 220);
const COLORREF kFloor = RGB(200, 200, 200);
const COLORREF kGrid = RGB(190, 190, 190);
const COLORREF kAxis = RGB(0, 0, 0);
const COLORREF kText = RGB(0, 0, 0);

COLORREF Shade(COLORREF c, double f) {
  // f < 1 darkens towards black, f > 1 lightens towards white by (f - 1).
  auto channel = [f](int v) {
    const double r = f <= 1 ? v * f : v + (255 - v) * (f - 1);
    return static_cast<int>(std::min(255.0, std::max(0.0, r)));
  };
  return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

// How a column shows in each chart type; the combinations alternate bars and lines.
enum class Mark { Bar, Line, Area, Step };

Mark MarkOf(int type, int column) {
  switch (type) {
    case kChart3DBar:
    case kChart2DBar:
      return Mark::Bar;
    case kChart3DLine:
    case kChart2DLine:
      return Mark::Line;
    case kChart3DArea:
    case kChart2DArea:
      return Mark::Area;
    case kChart3DStep:
    case kChart2DStep:
      return Mark::Step;
    default:
      return column % 2 == 1 ? Mark::Bar : Mark::Line;
  }
}

struct P2 {
  double x, y;
};

class Painter {
 public:
  Painter(HDC dc, const RECT& rc, const ChartData& data, bool hitMap)
      : m_dc(dc), m_rc(rc), m_data(data), m_hit(hitMap), m_3d(ChartTypeIs3D(data.chartType)) {}

  void Paint();

 private:
  // A column's colour: its palette colour shaded in a picture, its own number in a hit map.
  COLORREF Fill(int column, double shade) const {
    if (m_hit) return RGB(column, 0, 0);
    return Shade(kPalette[(column - 1) % (sizeof kPalette / sizeof kPalette[0])], shade);
  }
  COLORREF Edge(int column) const { return Fill(column, 0.55); }

  void Polygon(const P2* pts, int n, COLORREF fill, COLORREF edge);
  void Polyline(const P2* pts, int n, COLORREF color, int width);
  void Rectangle(double l, double t, double r, double b, COLORREF fill, COLORREF edge);
  void Line(P2 a, P2 b, COLORREF color);
  void Text(double x, double y, const wchar_t* s, UINT align);
  int TextWidth(const wchar_t* s) const;

  void PlaceLegend(RECT& area);
  bool PlacePlot(RECT area);
  void ChooseValueAxis(double plotHeight);
  void DrawFrame();
  void DrawLabels();
  void DrawLegend();
  void Draw2DSeries();
  void Draw3DSeries();
  void DrawBox(double x0, double x1, double value, double z0, double z1, int column);
  void DrawPies(const RECT& area);

  P2 At(double x, double y, double z) const { return {x + z * m_depthX, y - z * m_depthY}; }
  double Y(double value) const {
    return m_bottom - (value - m_axisLow) / (m_axisHigh - m_axisLow) * (m_bottom - m_top);
  }
  double CategoryWidth() const { return (m_right - m_left) / m_data.rowCount; }
  double CategoryCentre(int row) const { return m_left + (row - 0.5) * CategoryWidth(); }
  // Areas run from the first category's centre to the last's; a single row still gets a width.
  double AreaX(int row) const;
  int AreaPoints() const { return std::max(2, m_data.rowCount); }
  double AreaValue(int point, int column) const {
    return m_data.Cell(std::min(point, m_data.rowCount), column);
  }
  double Stacked(int row, int columns) const;  // sum of the first `columns` cells of a row

  HDC m_dc;
  RECT m_rc;
  const ChartData& m_data;
  bool m_hit;
  bool m_3d;
  int m_textHeight = 0;

  RECT m_legend = {0, 0, 0, 0};
  int m_legendEntries = 0;
  // The front plane of the plot (the whole plot in 2-D) and the depth behind it.
  double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
  double m_depthX = 0, m_depthY = 0;
  double m_axisLow = 0, m_axisHigh = 1, m_axisStep = 1;
};

void Painter::Polygon(const P2* pts, int n, COLORREF fill, COLORREF edge) {
  std::vector<POINT> points(n);
  for (int i = 0; i < n; ++i)
    points[i] = {static_cast<LONG>(std::lround(pts[i].x)), static_cast<LONG>(std::lround(pts[i].y))};
  SelectObject(m_dc, GetStockObject(DC_BRUSH));
  SelectObject(m_dc, GetStockObject(DC_PEN));
  SetDCBrushColor(m_dc, fill);
  SetDCPenColor(m_dc, edge);
  ::Polygon(m_dc, points.data(), n);
}

void Painter::Polyline(const P2* pts, int n, COLORREF color, int width) {
  std::vector<POINT> points(n);
  for (int i = 0; i < n; ++i)
    points[i] = {static_cast<LONG>(std::lround(pts[i].x)), static_cast<LONG>(std::lround(pts[i].y))};
  HPEN pen = CreatePen(PS_SOLID, width, color);
  HGDIOBJ old = SelectObject(m_dc, pen);
  ::Polyline(m_dc, points.data(), n);
  SelectObject(m_dc, old);
  DeleteObject(pen);
}

void Painter::Rectangle(double l, double t, double r, double b, COLORREF fill, COLORREF edge) {
  const P2 pts[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
  Polygon(pts, 4, fill, edge);
}

void Painter::Line(P2 a, P2 b, COLORREF color) {
  const P2 pts[2] = {a, b};
  Polyline(pts, 2, color, 1);
}

void Painter::Text(double x, double y, const wchar_t* s, UINT align) {
  SetTextAlign(m_dc, align);
  TextOutW(m_dc, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), s,
           static_cast<int>(wcslen(s)));
}

int Painter::TextWidth(const wchar_t* s) const {
  SIZE size = {0, 0};
  GetTextExtentPoint32W(m_dc, s, static_cast<int>(wcslen(s)), &size);
  return size.cx;
}

double Painter::AreaX(int point) const {
  if (m_data.rowCount > 1) return CategoryCentre(point);
  const double inset = CategoryWidth() * 0.15;
  return point == 1 ? m_left + inset : m_right - inset;
}

double Painter::Stacked(int row, int columns) const {
  double sum = 0;
  for (int c = 1; c <= columns; ++c) sum += m_data.Cell(row, c);
  return sum;
}

void Painter::Paint() {
  const int saved = SaveDC(m_dc);
  IntersectClipRect(m_dc, m_rc.left, m_rc.top, m_rc.right, m_rc.bottom);
  SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(m_dc, TRANSPARENT);
  SetTextColor(m_dc, kText);
  TEXTMETRICW tm;
  GetTextMetricsW(m_dc, &tm);
  m_textHeight = tm.tmHeight;

  SelectObject(m_dc, GetStockObject(DC_BRUSH));
  SelectObject(m_dc, GetStockObject(NULL_PEN));
  SetDCBrushColor(m_dc, m_hit ? RGB(0, 0, 0) : kBackground);
  // A null pen leaves out the right and bottom edges: one pixel more covers the rectangle.
  ::Rectangle(m_dc, m_rc.left, m_rc.top, m_rc.right + 1, m_rc.bottom + 1);

  RECT area = m_rc;
  InflateRect(&area, -6, -6);
  if (area.right - area.left >= 20 && area.bottom - area.top >= 20) {
    PlaceLegend(area);
    if (m_data.chartType == kChart2DPie) {
      DrawPies(area);
      DrawLegend();
    } else if (PlacePlot(area)) {
      DrawFrame();
      if (m_3d)
        Draw3DSeries();
      else
        Draw2DSeries();
      DrawLabels();
      DrawLegend();
    }
  }
  RestoreDC(m_dc, saved);
}

void Painter::PlaceLegend(RECT& area) {
  wchar_t widest[16];
  swprintf(widest, 16, L"C%d", m_data.columnCount);
  const int swatch = m_textHeight - 2;
  const int width = swatch + 4 + TextWidth(widest) + 4;
  const int entryHeight = m_textHeight + 3;
  const int fit = (area.bottom - area.top) / entryHeight;
  if (area.right - area.left - width - 6 < 120 || fit < 1) return;  // no room: chart only
  m_legendEntries = std::min(fit, m_data.columnCount);
  const int height = m_legendEntries * entryHeight;
  m_legend.left = area.right - width;
  m_legend.right = area.right;
  m_legend.top = area.top + (area.bottom - area.top - height) / 2;
  m_legend.bottom = m_legend.top + height;
  area.right = m_legend.left - 6;
}

void Painter::DrawLegend() {
  const int entryHeight = m_textHeight + 3;
  const int swatch = m_textHeight - 2;
  for (int c = 1; c <= m_legendEntries; ++c) {
    const int top = m_legend.top + (c - 1) * entryHeight;
    if (m_hit) {
      Rectangle(m_legend.left, top, m_legend.right, top + entryHeight, Fill(c, 1), Fill(c, 1));
      continue;
    }
    const double y = top + (entryHeight - swatch) / 2.0;
    Rectangle(m_legend.left, y, m_legend.left + swatch, y + swatch, Fill(c, 1), Edge(c));
    wchar_t label[16];
    swprintf(label, 16, L"C%d", c);
    Text(m_legend.left + swatch + 4, top + 1, label, TA_LEFT | TA_TOP);
  }
}

void Painter::ChooseValueAxis(double plotHeight) {
  double low = 0, high = 0;  // the axis always shows the zero line the marks stand on
  for (int r = 1; r <= m_data.rowCount; ++r) {
    for (int c = 1; c <= m_data.columnCount; ++c) {
      const double v = m_data.chartType == kChart2DArea ? Stacked(r, c) : m_data.Cell(r, c);
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
  if (high - low <= 0) high = low + 1;
  // Round steps (1, 2 or 5 times a power of ten), about one label per 2.5 text lines.
  const double intervals = std::max(1.0, std::min(6.0, plotHeight / (m_textHeight * 2.5)));
  const double rough = (high - low) / intervals;
  const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
  const double n = rough / magnitude;
  m_axisStep = (n <= 1 ? 1 : n <= 2 ? 2 : n <= 5 ? 5 : 10) * magnitude;
  m_axisLow = std::floor(low / m_axisStep) * m_axisStep;
  m_axisHigh = std::ceil(high / m_axisStep) * m_axisStep;
  if (m_axisHigh <= m_axisLow) m_axisHigh = m_axisLow + m_axisStep;
}

bool Painter::PlacePlot(RECT area) {
  area.bottom -= m_textHeight + 4;  // category labels
  area.top += m_textHeight / 2;     // half of the top value label stands above the plot
  const double width = area.right - area.left, height = area.bottom - area.top;
  if (m_3d) {
    // Deep enough for the back series to show beside the front ones, yet with few series no
    // deeper than the categories are wide, so that a box stays about as deep as it is wide.
    const double depth = std::min(std::min(width, height) * 0.3,
                                  m_data.columnCount * width / m_data.rowCount * 0.8);
    m_depthX = depth;
    m_depthY = depth * 0.75;
  }
  m_top = area.top + m_depthY;
  m_bottom = area.bottom;
  if (m_bottom - m_top < 10) return false;
  ChooseValueAxis(m_bottom - m_top);
  int labelWidth = 0;
  for (double v = m_axisLow; v <= m_axisHigh + m_axisStep / 2; v += m_axisStep) {
    wchar_t label[32];
    swprintf(label, 32, L"%.10g", std::fabs(v) < m_axisStep * 1e-9 ? 0.0 : v);
    labelWidth = std::max(labelWidth, TextWidth(label));
  }
  m_left = area.left + labelWidth + 6;
  m_right = area.right - m_depthX;
  return m_right - m_left >= 10;
}

void Painter::DrawFrame() {
  if (m_hit) return;
  const double l = m_left, t = m_top, r = m_right, b = m_bottom;
  if (m_3d) {
    const P2 back[4] = {At(l, t, 1), At(r, t, 1), At(r, b, 1), At(l, b, 1)};
    const P2 side[4] = {At(l, t, 0), At(l, t, 1), At(l, b, 1), At(l, b, 0)};
    const P2 base[4] = {At(l, b, 0), At(r, b, 0), At(r, b, 1), At(l, b, 1)};
    Polygon(back, 4, kBackWall, kGrid);
    Polygon(side, 4, kSideWall, kGrid);
    Polygon(base, 4, kFloor, kGrid);
  }
  const int lines = static_cast<int>(std::lround((m_axisHigh - m_axisLow) / m_axisStep));
  for (int i = 0; i <= lines; ++i) {
    const double y = Y(m_axisLow + i * m_axisStep);
    if (m_3d) {
      Line(At(l, y, 0), At(l, y, 1), kGrid);
      Line(At(l, y, 1), At(r, y, 1), kGrid);
    } else {
      Line({l, y}, {r, y}, kGrid);
    }
  }
  if (m_3d) {
    Line(At(l, Y(0), 0), At(l, Y(0), 1), kAxis);
    Line(At(l, Y(0), 1), At(r, Y(0), 1), kAxis);
  } else {
    Line({l, t}, {l, b}, kAxis);
    Line({l, Y(0)}, {r, Y(0)}, kAxis);
  }
}

void Painter::DrawLabels() {
  if (m_hit) return;
  const int lines = static_cast<int>(std::lround((m_axisHigh - m_axisLow) / m_axisStep));
  for (int i = 0; i <= lines; ++i) {
    double v = m_axisLow + i * m_axisStep;
    if (std::fabs(v) < m_axisStep * 1e-9) v = 0;
    wchar_t label[32];
    swprintf(label, 32, L"%.10g", v);
    Text(m_left - 4, Y(v) - m_textHeight / 2.0, label, TA_RIGHT | TA_TOP);
  }
  // Every category's label when they fit side by side, else every second, fifth, ...
  wchar_t widest[16];
  swprintf(widest, 16, L"R%d", m_data.rowCount);
  const int every = static_cast<int>(std::ceil((TextWidth(widest) + 4) / CategoryWidth()));
  for (int r = 1; r <= m_data.rowCount; r += std::max(1, every)) {
    wchar_t label[16];
    swprintf(label, 16, L"R%d", r);
    Text(CategoryCentre(r), m_bottom + 3, label, TA_CENTER | TA_TOP);
  }
}

void Painter::Draw2DSeries() {
  const ChartData& d = m_data;
  const double w = CategoryWidth();
  // Areas at the back, bars over them, lines and steps on top.
  if (d.chartType == kChart2DArea) {
    std::vector<P2> band;
    for (int c = 1; c <= d.columnCount; ++c) {
      band.clear();
      for (int p = 1; p <= AreaPoints(); ++p)
        band.push_back({AreaX(p), Y(Stacked(std::min(p, d.rowCount), c))});
      for (int p = AreaPoints(); p >= 1; --p)
        band.push_back({AreaX(p), Y(Stacked(std::min(p, d.rowCount), c - 1))});
      Polygon(band.data(), static_cast<int>(band.size()), Fill(c, 1), Edge(c));
    }
    return;
  }
  std::vector<int> bars;
  for (int c = 1; c <= d.columnCount; ++c)
    if (MarkOf(d.chartType, c) == Mark::Bar) bars.push_back(c);
  if (!bars.empty()) {
    const double group = w * 0.8, bar = group / bars.size();
    for (int r = 1; r <= d.rowCount; ++r) {
      for (size_t i = 0; i < bars.size(); ++i) {
        const int c = bars[i];
        const double x = CategoryCentre(r) - group / 2 + i * bar;
        Rectangle(x, Y(d.Cell(r, c)), x + bar, Y(0), Fill(c, 1), bar >= 4 ? Edge(c) : Fill(c, 1));
      }
    }
  }
  const int lineWidth = m_hit ? 7 : 2;
  const double marker = m_hit ? 4.5 : 2.5;
  std::vector<P2> path;
  for (int c = 1; c <= d.columnCount; ++c) {
    const Mark mark = MarkOf(d.chartType, c);
    if (mark != Mark::Line && mark != Mark::Step) continue;
    path.clear();
    for (int r = 1; r <= d.rowCount; ++r) {
      const double y = Y(d.Cell(r, c));
      if (mark == Mark::Step) {
        const double x = m_left + (r - 1) * w;
        path.push_back({x, y});
        path.push_back({x + w, y});
      } else if (d.rowCount == 1) {
        path.push_back({CategoryCentre(r) - w * 0.25, y});  // one value: a short level line
        path.push_back({CategoryCentre(r) + w * 0.25, y});
      } else {
        path.push_back({CategoryCentre(r), y});
      }
    }
    if (path.size() >= 2) Polyline(path.data(), static_cast<int>(path.size()), Fill(c, 1), lineWidth);
    if (mark == Mark::Line && w >= 6) {
      for (int r = 1; r <= d.rowCount; ++r) {
        const P2 p = {CategoryCentre(r), Y(d.Cell(r, c))};
        Rectangle(p.x - marker, p.y - marker, p.x + marker, p.y + marker, Fill(c, 1), Edge(c));
      }
    }
  }
}

void Painter::DrawBox(double x0, double x1, double value, double z0, double z1, int column) {
  const double top = std::min(Y(value), Y(0)), bottom = std::max(Y(value), Y(0));
  // Outlines would swallow faces a few pixels wide: those show by their shades alone.
  const bool thin = x1 - x0 < 5 || (z1 - z0) * m_depthX < 5;
  const P2 front[4] = {At(x0, top, z0), At(x1, top, z0), At(x1, bottom, z0), At(x0, bottom, z0)};
  const P2 lid[4] = {At(x0, top, z0), At(x1, top, z0), At(x1, top, z1), At(x0, top, z1)};
  const P2 side[4] = {At(x1, top, z0), At(x1, top, z1), At(x1, bottom, z1), At(x1, bottom, z0)};
  Polygon(side, 4, Fill(column, 0.7), thin ? Fill(column, 0.7) : Edge(column));
  Polygon(lid, 4, Fill(column, 1.35), thin ? Fill(column, 1.35) : Edge(column));
  Polygon(front, 4, Fill(column, 1), thin ? Fill(column, 1) : Edge(column));
}

void Painter::Draw3DSeries() {
  // Each column has its own slot in depth, column 1 at the front. Drawing from the back slot to
  // the front one, and from left to right within a slot, lets nearer faces cover farther ones for
  // a viewer above and to the right.
  const ChartData& d = m_data;
  const double w = CategoryWidth();
  std::vector<P2> pts;
  for (int c = d.columnCount; c >= 1; --c) {
    const double z0 = (c - 1 + 0.15) / d.columnCount, z1 = (c - 1 + 0.85) / d.columnCount;
    switch (MarkOf(d.chartType, c)) {
      case Mark::Bar:
        for (int r = 1; r <= d.rowCount; ++r)
          DrawBox(CategoryCentre(r) - w * 0.25, CategoryCentre(r) + w * 0.25, d.Cell(r, c), z0, z1, c);
        break;
      case Mark::Step:
        for (int r = 1; r <= d.rowCount; ++r)
          DrawBox(m_left + (r - 1) * w, m_left + r * w, d.Cell(r, c), z0, z1, c);
        break;
      case Mark::Line: {
        // A ribbon through the values; one row gives a short level ribbon.
        const int n = AreaPoints();
        for (int p = 1; p < n; ++p) {
          const double xa = d.rowCount > 1 ? CategoryCentre(p) : CategoryCentre(1) - w * 0.25;
          const double xb = d.rowCount > 1 ? CategoryCentre(p + 1) : CategoryCentre(1) + w * 0.25;
          const double ya = Y(AreaValue(p, c)), yb = Y(AreaValue(p + 1, c));
          const P2 strip[4] = {At(xa, ya, z0), At(xb, yb, z0), At(xb, yb, z1), At(xa, ya, z1)};
          Polygon(strip, 4, Fill(c, yb < ya ? 1.3 : 1.0), Edge(c));
          Line(At(xa, ya, z0), At(xb, yb, z0), Edge(c));
        }
        break;
      }
      case Mark::Area: {
        const int n = AreaPoints();
        for (int p = 1; p < n; ++p) {
          const double ya = Y(AreaValue(p, c)), yb = Y(AreaValue(p + 1, c));
          const P2 strip[4] = {At(AreaX(p), ya, z0), At(AreaX(p + 1), yb, z0),
                               At(AreaX(p + 1), yb, z1), At(AreaX(p), ya, z1)};
          Polygon(strip, 4, Fill(c, 1.35), Edge(c));
        }
        const double xe = AreaX(n), ye = Y(AreaValue(n, c)), y0 = Y(0);
        const P2 end[4] = {At(xe, ye, z0), At(xe, ye, z1), At(xe, y0, z1), At(xe, y0, z0)};
        Polygon(end, 4, Fill(c, 0.7), Edge(c));
        pts.clear();
        for (int p = 1; p <= n; ++p) pts.push_back(At(AreaX(p), Y(AreaValue(p, c)), z0));
        pts.push_back(At(xe, y0, z0));
        pts.push_back(At(AreaX(1), y0, z0));
        Polygon(pts.data(), static_cast<int>(pts.size()), Fill(c, 1), Edge(c));
        break;
      }
    }
  }
}

void Painter::DrawPies(const RECT& area) {
  // One pie per row, a slice per column (negative cells count as nothing), in the grid of
  // columns that gives the largest pies.
  const int n = m_data.rowCount;
  const double aw = area.right - area.left, ah = area.bottom - area.top;
  const double labelHeight = m_textHeight + 2;
  int across = 1;
  double radius = -1;
  for (int a = 1; a <= n; ++a) {
    const int down = (n + a - 1) / a;
    const double r = std::min(aw / a, ah / down - labelHeight) / 2 - 3;
    if (r > radius) radius = r, across = a;
  }
  if (radius < 3) return;
  const int down = (n + across - 1) / across;
  const double cellW = aw / across, cellH = ah / down;
  std::vector<P2> slice;
  for (int r = 1; r <= n; ++r) {
    const double left = area.left + ((r - 1) % across) * cellW;
    const double top = area.top + ((r - 1) / across) * cellH;
    const double cx = left + cellW / 2, cy = top + (cellH - labelHeight) / 2;
    double total = 0;
    for (int c = 1; c <= m_data.columnCount; ++c) total += std::max(0.0, m_data.Cell(r, c));
    if (!m_hit) {
      wchar_t label[16];
      swprintf(label, 16, L"R%d", r);
      if (TextWidth(label) + 4 <= cellW) Text(cx, cy + radius + 2, label, TA_CENTER | TA_TOP);
    }
    if (total <= 0) {
      if (!m_hit) {
        const P2 ring[2] = {{cx - radius, cy - radius}, {cx + radius, cy + radius}};
        SelectObject(m_dc, GetStockObject(NULL_BRUSH));
        SelectObject(m_dc, GetStockObject(DC_PEN));
        SetDCPenColor(m_dc, kGrid);
        Ellipse(m_dc, static_cast<int>(ring[0].x), static_cast<int>(ring[0].y),
                static_cast<int>(ring[1].x), static_cast<int>(ring[1].y));
      }
      continue;
    }
    // Clockwise from twelve o'clock; arcs as polygons, so that no slice is too thin to draw.
    double angle = -kPi / 2;
    for (int c = 1; c <= m_data.columnCount; ++c) {
      const double sweep = std::max(0.0, m_data.Cell(r, c)) / total * 2 * kPi;
      if (sweep <= 0) continue;
      // A slice that is the whole pie is a disc, without a seam to the centre.
      if (sweep < 2 * kPi - 1e-9)
        slice.assign(1, {cx, cy});
      else
        slice.clear();
      const int steps = static_cast<int>(std::ceil(sweep / (kPi / 60))) + 1;
      for (int i = 0; i < steps; ++i) {
        const double a = angle + sweep * i / (steps - 1);
        slice.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
      }
      Polygon(slice.data(), static_cast<int>(slice.size()), Fill(c, 1), m_hit ? Fill(c, 1) : Edge(c));
      angle += sweep;
    }
  }
}

}  // namespace

void ChartPaint(HDC dc, const RECT& rc, const ChartData& data) {
  Painter(dc, rc, data, false).Paint();
}

int ChartColumnAt(const ChartData& data, const RECT& rc, POINT pt) {
  if (!PtInRect(&rc, pt)) return 0;
  // A 32-bit DIB keeps the numbers exact (a DC's default bitmap is monochrome); the viewport moves
  // the pixel asked about onto the bitmap's only pixel.
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  int column = 0;
  if (dc && bitmap) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetViewportOrgEx(dc, -pt.x, -pt.y, nullptr);
    Painter(dc, rc, data, true).Paint();
    GdiFlush();
    const DWORD pixel = *static_cast<const DWORD*>(bits);
    column = static_cast<int>((pixel >> 16) & 0xFF);  // the red channel
    if ((pixel & 0xFFFF) != 0 || column > data.columnCount) column = 0;
    SelectObject(dc, old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (dc) DeleteDC(dc);
  return column;
}
