// Where a label's visible characters fall, and the least move into the drawing area.
#include "graphics/label_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zor::gfx {

PixelRect DrawingArea(const ViewRecord& view) {
  return {view.clientRect[kClientLeft], view.clientRect[kClientTop], view.clientRect[kClientRight],
          view.clientRect[kClientBottom]};
}

PixelRect VisibleTextBox(const DeviceContext& dc, const Font& font, TextAlign align, Point anchor,
                         std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {anchor.x, anchor.y, anchor.x, anchor.y};
  const std::size_t last = text.find_last_not_of(' ');
  const int whole = dc.TextAdvance(font, text);
  // Along the writing (u) from the anchor, down the cell (v), as the back ends place the text.
  const int start = align == TextAlign::kCentreTop ? -(whole / 2) : 0;
  const double u0 = start + dc.TextAdvance(font, text.substr(0, first));
  const double u1 = start + dc.TextAdvance(font, text.substr(0, last + 1));
  const double height = std::max(1, font.cellHeight);
  const double angle = font.escapement / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  bool firstCorner = true;
  for (const double u : {u0, u1}) {
    for (const double v : {0.0, height}) {
      // Counter-clockwise on screen, where y grows downwards.
      const double x = anchor.x + u * c + v * s;
      const double y = anchor.y - u * s + v * c;
      left = firstCorner ? x : std::min(left, x);
      right = firstCorner ? x : std::max(right, x);
      top = firstCorner ? y : std::min(top, y);
      bottom = firstCorner ? y : std::max(bottom, y);
      firstCorner = false;
    }
  }
  // Rounding errors of the turn must not make a box one pixel larger than the text.
  constexpr double kSlack = 1e-9;
  return {static_cast<int>(std::floor(left + kSlack)), static_cast<int>(std::floor(top + kSlack)),
          static_cast<int>(std::ceil(right - kSlack)), static_cast<int>(std::ceil(bottom - kSlack))};
}

std::optional<Point> AnchorInside(const PixelRect& visible, Point anchor, const PixelRect& area) {
  if (visible.Width() > area.Width() || visible.Height() > area.Height()) return std::nullopt;
  auto shift = [](int low, int high, int areaLow, int areaHigh) {
    if (low < areaLow) return areaLow - low;
    if (high > areaHigh) return areaHigh - high;
    return 0;
  };
  return Point{anchor.x + shift(visible.left, visible.right, area.left, area.right),
               anchor.y + shift(visible.top, visible.bottom, area.top, area.bottom)};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const PixelRect& area, Point p) {
  return p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom;
}

bool TextOutInsideView(DeviceContext& dc, const ViewRecord& view, Point named, Point offset,
                       std::string_view text) {
  const PixelRect area = DrawingArea(view);
  if (!Contains(area, named)) return false;
  const Point anchor{named.x + offset.x, named.y + offset.y};
  const DcState& state = dc.State();
  const PixelRect visible = VisibleTextBox(dc, state.font, state.textAlign, anchor, text);
  const std::optional<Point> inside = AnchorInside(visible, anchor, area);
  if (!inside) return false;
  dc.TextOut(*inside, text);
  return true;
}

}  // namespace zor::gfx
