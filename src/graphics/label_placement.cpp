// Where a label's visible characters fall, the least move into the drawing area, and the pixels
// the labels of a picture share.
#include "graphics/label_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/pixel_math.h"

namespace zor::gfx {

// The client rectangle's four entries are copied in left, top, right, bottom order. Everything
// placed through DrawingArea is limited to the view's client pixels, not to its grid rectangle.
PixelRect DrawingArea(const ViewRecord& view) {
  return {view.clientRect[kClientLeft], view.clientRect[kClientTop], view.clientRect[kClientRight],
          view.clientRect[kClientBottom]};
}

PixelRect VisibleTextBox(const DeviceContext& dc, const Font& font, TextAlign align, Point anchor,
                         std::string_view text) {
  // A text of blanks only gives a zero-size box at the anchor. Callers treat that box as empty.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {anchor.x, anchor.y, anchor.x, anchor.y};
  const std::size_t last = text.find_last_not_of(' ');
  // Passing last + 1 makes the end exclusive. Leading and trailing blanks then only shift where
  // the visible part starts, as they shift it when drawn. For "  -15.0", begin is 2 and end is 7.
  return VisibleTextPartBox(dc, font, align, anchor, text, first, last + 1);
}

PixelRect VisibleTextPartBox(const DeviceContext& dc, const Font& font, TextAlign align, Point anchor,
                             std::string_view text, std::size_t begin, std::size_t end) {
  const int whole = dc.TextAdvance(font, text);
  // Along the writing (u) from the anchor, down the cell (v), as the back ends place the text.
  const int start = align == TextAlign::kCentreTop ? -(whole / 2) : 0;
  // Both ends are measured as advances of prefixes of the whole text, so kerning and blanks before
  // the part count. With centre-top, a whole advance of 50, a prefix of 10 and an end prefix of
  // 40, the start is -25, u0 is -15 and u1 is 15.
  const double u0 = start + dc.TextAdvance(font, text.substr(0, begin));
  const double u1 = start + dc.TextAdvance(font, text.substr(0, end));
  // A cell height of zero or less still gives the box one pixel of height.
  const double height = std::max(1, font.cellHeight);
  // The escapement is in tenths of a degree. With 900, c is about 0 and s is 1, so x = anchor.x +
  // v and y = anchor.y - u, and the text runs upwards from the anchor.
  const double angle = font.escapement / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  bool firstCorner = true;
  // The box is the bounding box of the four turned corners of the part's cell.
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

// The anchor moves by the same shift that brings the box inside. The text therefore keeps its
// place within its box.
std::optional<Point> AnchorInside(const PixelRect& visible, Point anchor, const PixelRect& area) {
  const std::optional<PixelShift> shift = ShiftInside(visible, area);
  if (!shift) return std::nullopt;
  return Point{anchor.x + shift->dx, anchor.y + shift->dy};
}

bool Contains(const PixelRect& area, Point p) {
  // The right and bottom edges count as inside here. Overlap and FreeOfLines instead treat a box's
  // pixels as ending one short of right and bottom.
  return p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom;
}

std::optional<PlacedText> PlaceLabel(const DeviceContext& dc, const Font& font, TextAlign align,
                                     const PixelRect& area, Point named, Point offset,
                                     std::string_view text) {
  // A named pixel outside the area gives nothing, even when its text alone would fit.
  if (!Contains(area, named)) return std::nullopt;
  const Point anchor{named.x + offset.x, named.y + offset.y};
  const PixelRect visible = VisibleTextBox(dc, font, align, anchor, text);
  const std::optional<PixelShift> shift = ShiftInside(visible, area);
  if (!shift) return std::nullopt;
  return PlacedText{{anchor.x + shift->dx, anchor.y + shift->dy},
                    std::string(text),
                    Shifted(visible, *shift),
                    shift->dx != 0 || shift->dy != 0};
}

bool Overlap(const std::vector<Point>& polygon, const PixelRect& box) {
  // A box with no width or height never overlaps anything.
  if (polygon.empty() || box.right <= box.left || box.bottom <= box.top) return false;
  // The box's pixels span [left, right - 1] x [top, bottom - 1].
  const ClipBox pixels{static_cast<double>(box.left), static_cast<double>(box.top),
                       static_cast<double>(box.right - 1), static_cast<double>(box.bottom - 1)};
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    // The modulo closes the polygon with the edge from its last point back to its first.
    const Point b = polygon[(i + 1) % polygon.size()];
    PixelPoint from{static_cast<double>(a.x), static_cast<double>(a.y)};
    PixelPoint to{static_cast<double>(b.x), static_cast<double>(b.y)};
    if (ClipSegment(pixels, from, to)) return true;
  }
  // No edge meets the box: the box lies wholly inside or wholly outside.
  return InsideAlternate(polygon, (pixels.left + pixels.right) / 2.0, (pixels.top + pixels.bottom) / 2.0);
}

// The edges of a box can lie at most kLabelGap plus the pen's half width from a line. With width 1
// the reach is 2; with width 3 it is 3. A width of zero or less counts as 1.
bool LabelSpace::FreeOfLines(const PixelRect& box) const {
  for (const TakenLine& line : lines_) {
    // The pen's pixels reach (width - 1) / 2 to either side of the line.
    const int reach = kLabelGap + (std::max(1, line.width) - 1) / 2;
    // The box's pixels span [left, right - 1] x [top, bottom - 1]; grown by the reach.
    const ClipBox near{static_cast<double>(box.left - reach), static_cast<double>(box.top - reach),
                       static_cast<double>(box.right - 1 + reach),
                       static_cast<double>(box.bottom - 1 + reach)};
    // A line whose extent misses the grown box is passed over without clipping.
    if (std::max(line.a.x, line.b.x) < near.left || std::min(line.a.x, line.b.x) > near.right ||
        std::max(line.a.y, line.b.y) < near.top || std::min(line.a.y, line.b.y) > near.bottom) {
      continue;
    }
    PixelPoint from{static_cast<double>(line.a.x), static_cast<double>(line.a.y)};
    PixelPoint to{static_cast<double>(line.b.x), static_cast<double>(line.b.y)};
    if (ClipSegment(near, from, to)) return false;
  }
  return true;
}

bool LabelSpace::FreeOfBoxes(const PixelRect& box) const {
  if (!Encloses(area_, box)) return false;
  if (std::any_of(taken_.begin(), taken_.end(),
                  [&box](const PixelRect& other) { return Near(box, other, kLabelGap); })) {
    return false;
  }
  // Polygons are tested against the box grown by kLabelGap on every side.
  const PixelRect near{box.left - kLabelGap, box.top - kLabelGap, box.right + kLabelGap,
                       box.bottom + kLabelGap};
  return std::none_of(polygons_.begin(), polygons_.end(),
                      [&near](const std::vector<Point>& polygon) { return Overlap(polygon, near); });
}

bool LabelSpace::TakeIfFree(const PixelRect& box) {
  if (!Free(box)) return false;
  // The box is widened by 3 pixels on each side and not upwards or downwards. A later label, which
  // must itself keep kLabelGap from it, then stands at least kLabelsApart (5) pixels away side by
  // side, but only 2 above or below.
  constexpr int beside = kLabelsApart - kLabelGap;
  Take({box.left - beside, box.top, box.right + beside, box.bottom});
  return true;
}

bool LabelSpace::TextOut(DeviceContext& dc, Point named, Point offset, std::string_view text) {
  const DcState& state = dc.State();
  const std::optional<PlacedText> placed =
      PlaceLabel(dc, state.font, state.textAlign, area_, named, offset, text);
  // The label is moved into the area first and only then tested. A moved label may therefore be
  // refused where its unmoved place would have been free.
  if (!placed || !TakeIfFree(placed->visible)) return false;
  dc.TextOut(placed->anchor, placed->text);
  return true;
}

bool LabelSpace::TextOutNear(DeviceContext& dc, Point anchor, std::string_view text, int reach) {
  const DcState& state = dc.State();
  const PixelRect box = VisibleTextBox(dc, state.font, state.textAlign, anchor, text);
  // Unlike TextOut, no shift into the area is made. A box leaving the area fails FreeOfBoxes and
  // the next shift is tried.
  for (const PixelShift shift : LabelShiftsNear(box, reach)) {
    if (!TakeIfFree(Shifted(box, shift))) continue;
    dc.TextOut({anchor.x + shift.dx, anchor.y + shift.dy}, text);
    return true;
  }
  return false;
}

namespace {

void TakeStrokes(LabelSpace& space, const std::vector<Point>& points, bool closed, int width) {
  const std::size_t n = points.size();
  // A single point still takes its pixel as a zero-length line.
  if (n == 1) space.TakeLine(points[0], points[0], width);
  for (std::size_t i = 0; i + 1 < n; ++i) space.TakeLine(points[i], points[i + 1], width);
  // The closing edge is added only for three or more points, since with two it would repeat the
  // only edge.
  if (closed && n > 2) space.TakeLine(points[n - 1], points[0], width);
}

}  // namespace

void TakeDrawn(LabelSpace& space, const DeviceContext& measure, const DrawRecord& r) {
  // Returning on no points also keeps r.points[0] below from being read for an empty text record.
  if (r.points.empty()) return;
  const bool stroked = r.pen.style != PenStyle::kNull;
  const bool filled = r.brush.kind != BrushKind::kNull;
  switch (r.kind) {
    case DrawKind::kLine:
    case DrawKind::kPolyline:
      if (stroked) TakeStrokes(space, r.points, false, r.pen.width);
      break;
    case DrawKind::kPolygon: {
      const PixelRect box = BoxOfPoints(r.points);
      // A filled polygon larger than kSymbolExtent in either direction takes only its outline,
      // unless it is hatched.
      const bool symbol = filled && box.Width() <= kSymbolExtent && box.Height() <= kSymbolExtent;
      if (r.brush.kind == BrushKind::kHatch || symbol) space.TakePolygon(r.points);
      if (stroked) TakeStrokes(space, r.points, true, r.pen.width);
      break;
    }
    case DrawKind::kEllipse:
      // An ellipse takes its whole box, whatever its pen and brush.
      space.Take(BoxOfPoints(r.points));
      break;
    case DrawKind::kRectangle: {
      const PixelRect box = BoxOfPoints(r.points);
      if (filled) {
        space.Take(box);
      } else if (stroked) {
        TakeStrokes(
            space,
            {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}},
            true, r.pen.width);
      }
      break;
    }
    case DrawKind::kText:
      space.Take(VisibleTextBox(measure, r.font, r.textAlign, r.points[0], r.text));
      break;
  }
}

void TakeDrawn(LabelSpace& space, const DeviceContext& measure, const std::vector<DrawRecord>& records) {
  for (const DrawRecord& r : records) TakeDrawn(space, measure, r);
}

std::vector<PixelShift> LabelShiftsNear(const PixelRect& box, int reach) {
  std::vector<PixelShift> shifts = {{0, 0}};
  // A box of 40 by 16 gives steps of 22 and 10. Ring 1 is then (22,0), (-22,0), (0,-10), (0,10)
  // and the four corners. Each call returns 1 + 8 × reach shifts; a reach of 0 or less gives only
  // (0,0).
  const int sx = box.Width() / 2 + kLabelGap;
  const int sy = box.Height() / 2 + kLabelGap;
  for (int ring = 1; ring <= reach; ++ring) {
    const int dx = ring * sx;
    const int dy = ring * sy;
    for (const PixelShift s :
         {PixelShift{dx, 0}, PixelShift{-dx, 0}, PixelShift{0, -dy}, PixelShift{0, dy}, PixelShift{dx, -dy},
          PixelShift{-dx, -dy}, PixelShift{dx, dy}, PixelShift{-dx, dy}})
      shifts.push_back(s);
  }
  return shifts;
}

std::optional<Point> TakeDiscNear(LabelSpace& space, Point centre, int step, int rings,
                                  const DiscBoxes& boxesAt, DiscOverLines overLines) {
  for (int ring = 0; ring <= rings; ++ring) {
    // Ring 0 is tried in one direction only, the centre itself. Each further ring is tried in 8
    // directions 45 degrees apart, starting to the right and turning counter-clockwise on screen.
    for (int direction = 0; direction < (ring == 0 ? 1 : 8); ++direction) {
      const double angle = direction * std::numbers::pi / 4.0;
      // With step 8, ring 1, direction 1: 8 × cos 45° is 5.66, which rounds to 6. The place tried
      // is then (cx + 6, cy - 6).
      const Point at{centre.x + static_cast<int>(std::lround(ring * step * std::cos(angle))),
                     centre.y - static_cast<int>(std::lround(ring * step * std::sin(angle)))};
      const std::optional<std::vector<PixelRect>> boxes = boxesAt(at);
      if (!boxes || boxes->empty()) continue;
      bool free =
          overLines == DiscOverLines::kYes ? space.FreeOfBoxes(boxes->front()) : space.Free(boxes->front());
      for (std::size_t i = 1; free && i < boxes->size(); ++i) free = space.Free((*boxes)[i]);
      if (!free) continue;
      // The boxes are taken only when every one of them is free; they are not tested against each
      // other.
      for (const PixelRect& box : *boxes) space.Take(box);
      return at;
    }
  }
  return std::nullopt;
}

bool TextOutInsideView(DeviceContext& dc, const ViewRecord& view, Point named, Point offset,
                       std::string_view text) {
  // The space is new on every call, so a label avoids only the area's edges and not earlier
  // labels.
  LabelSpace space(DrawingArea(view));
  return space.TextOut(dc, named, offset, text);
}

}  // namespace zor::gfx
