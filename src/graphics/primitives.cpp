// World and pixel drawing primitives, the markers, the pixel distance test and the grid snap.
#include "graphics/primitives.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace zor::gfx {
namespace {

// Maps n points given by an accessor; false as soon as one cannot be mapped.
template <typename PointAt>
bool MapPoints(const ViewRecord& view, int n, PointAt pointAt, std::vector<PixelPoint>& mapped) {
  // The vector is sized up front and filled in place; when a point fails partway the remaining
  // entries stay default, and every caller then drops the whole vector.
  mapped.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (!WorldToPixelPlane(view, pointAt(i), mapped[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

// Inclusive on all four edges, so a point lying on the box border counts as inside.
bool Inside(const ClipBox& box, PixelPoint p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

std::vector<Point> ToDevice(const std::vector<PixelPoint>& points) {
  std::vector<Point> device;
  device.reserve(points.size());
  for (PixelPoint p : points) device.push_back(ToDevice(p));
  return device;
}

// An open polyline clipped piece by piece: every unbroken run inside the box becomes one call.
void DrawClippedPolyline(DeviceContext& dc, const ClipBox& box, const std::vector<PixelPoint>& points) {
  // A lone point has no segment to clip, so it is drawn as a one-point polyline only when it lies
  // inside the box.
  if (points.size() == 1) {
    if (Inside(box, points[0])) {
      const Point p = ToDevice(points[0]);
      dc.Polyline(&p, 1);
    }
    return;
  }
  std::vector<Point> run;
  auto flush = [&] {
    if (run.size() >= 2) dc.Polyline(run.data(), static_cast<int>(run.size()));
    run.clear();
  };
  // Each segment is clipped on its own, and ClipSegment may move a or b onto the box edge.
  // Example: inside, outside, inside gives the run {p0, exit point}, which ends because b moved,
  // then a new run {entry point, p2}, which starts because a moved.
  for (std::size_t i = 1; i < points.size(); ++i) {
    PixelPoint a = points[i - 1];
    PixelPoint b = points[i];
    if (!ClipSegment(box, a, b)) {
      flush();
      continue;
    }
    // A moved start means the line re-enters the box, so whatever run was open must not be joined
    // to this piece.
    if (!(a == points[i - 1])) flush();
    // A run starts with its first end only once; later segments only add their far end, because it
    // is shared with the previous segment.
    if (run.empty()) run.push_back(ToDevice(a));
    run.push_back(ToDevice(b));
    // A moved end means the line leaves the box here, so the run closes at the exit point.
    if (!(b == points[i])) flush();
  }
  // Draws the last run, which is still open when the final segment ends inside the box.
  flush();
}

void DrawClippedPolygon(DeviceContext& dc, const ClipBox& box, const std::vector<PixelPoint>& points) {
  // Fast path: when every vertex is inside, the points go through unclipped. Otherwise ClipPolygon
  // decides, and an empty clip result draws nothing.
  bool allInside = true;
  for (PixelPoint p : points) allInside = allInside && Inside(box, p);
  const std::vector<Point> device = ToDevice(allInside ? points : ClipPolygon(box, points));
  if (!device.empty()) dc.Polygon(device.data(), static_cast<int>(device.size()));
}

// Maps n points (false for n < 1 or when one cannot be mapped) and draws them clipped, as an
// open polyline or a closed polygon.
bool DrawMapped(DeviceContext& dc, const ViewRecord& view, int n, auto pointAt, bool closed) {
  // An empty point list is refused before anything is mapped, so nothing is drawn.
  if (n < 1) return false;
  std::vector<PixelPoint> mapped;
  if (!MapPoints(view, n, pointAt, mapped)) return false;
  if (closed) {
    DrawClippedPolygon(dc, DrawingClipBox(view), mapped);
  } else {
    DrawClippedPolyline(dc, DrawingClipBox(view), mapped);
  }
  return true;
}

// Both ends mapped and clipped; false when a point cannot be mapped, `visible` false when the
// segment misses the clip box.
bool MapSegment(const ViewRecord& view, WorldPoint p1, WorldPoint p2, PixelPoint& a, PixelPoint& b,
                PixelPoint& end, bool& visible) {
  if (!WorldToPixelPlane(view, p1, a) || !WorldToPixelPlane(view, p2, b)) return false;
  // end keeps the unclipped mapped P2, because ClipSegment may move b toward the box.
  end = b;
  visible = ClipSegment(DrawingClipBox(view), a, b);
  return true;
}

std::int64_t Square(std::int64_t v) {
  return v * v;
}

}  // namespace

bool DrawWorldLine(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2) {
  PixelPoint a, b, end;
  bool visible = false;
  if (!MapSegment(view, p1, p2, a, b, end, visible)) return false;
  if (visible) {
    dc.MoveTo(ToDevice(a));
    dc.LineTo(ToDevice(b));
  }
  // The current position must end at the mapped P2 even when the line is hidden or cut short. When
  // b == end, LineTo has already left it there.
  if (!visible || !(b == end)) dc.MoveTo(ToDevice(end));
  return true;
}

bool DrawThickWorldLine(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2) {
  PixelPoint a, b, end;
  bool visible = false;
  if (!MapSegment(view, p1, p2, a, b, end, visible)) return false;
  // Only the visible part is drawn, and the current position is not moved to the far end.
  if (visible) DrawThickPixelLine(dc, ToDevice(a), ToDevice(b));
  return true;
}

bool DrawWorldPolyline(DeviceContext& dc, const ViewRecord& view, const WorldPoint* points, int n) {
  return DrawMapped(
      dc, view, n, [&](int i) { return points[i]; }, false);
}

bool DrawWorldPolyline(DeviceContext& dc, const ViewRecord& view, const double* xs, const double* ys, int n) {
  return DrawMapped(
      dc, view, n,
      [&](int i) {
        return WorldPoint{xs[i], ys[i]};
      },
      false);
}

bool DrawWorldPolygon(DeviceContext& dc, const ViewRecord& view, const WorldPoint* points, int n) {
  return DrawMapped(
      dc, view, n, [&](int i) { return points[i]; }, true);
}

bool DrawWorldPolygon(DeviceContext& dc, const ViewRecord& view, const double* xs, const double* ys, int n) {
  return DrawMapped(
      dc, view, n,
      [&](int i) {
        return WorldPoint{xs[i], ys[i]};
      },
      true);
}

bool DrawWorldRectOutline(DeviceContext& dc, const ViewRecord& view, WorldPoint corner1, WorldPoint corner2) {
  // corner1 is repeated as the fifth point to close the outline. It goes out as a polyline, so it
  // is never filled.
  const WorldPoint outline[5] = {corner1, {corner2.x, corner1.y}, corner2, {corner1.x, corner2.y}, corner1};
  return DrawWorldPolyline(dc, view, outline, 5);
}

bool DrawCircleAtWorldPoint(DeviceContext& dc, const ViewRecord& view, WorldPoint p, int diameter) {
  // Below 2 the radius would be 0. Odd diameters truncate: 5 gives r = 2, a box 4 pixels across.
  if (diameter < 2) return false;
  Point centre;
  if (!WorldToScreen(view, p, centre)) return false;
  const int r = diameter / 2;
  dc.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
  return true;
}

bool DrawWorldArrow(DeviceContext& dc, const ViewRecord& view, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  // Written as !(length > 0) so that a NaN length is refused as well as zero.
  if (!(length > 0.0)) return false;
  const double ux = dx / length;
  const double uy = dy / length;
  // base is the midpoint. The head is a triangle with its apex at (x1, y1) and corners w either
  // side of base along (-uy, ux). Example: (0,0) to (8,0) gives base (4,0), w 1, corners (4,1) and
  // (4,-1).
  const WorldPoint base{x1 + length / 2.0 * ux, y1 + length / 2.0 * uy};
  const double w = length / 8.0;
  // The shaft is drawn before the head, so the filled head is painted over it. A shaft that cannot
  // be mapped returns false before the head is drawn.
  if (!DrawWorldLine(dc, view, base, {x2, y2})) return false;
  const WorldPoint head[3] = {
      {x1, y1}, {base.x - w * uy, base.y + w * ux}, {base.x + w * uy, base.y - w * ux}};
  return DrawWorldPolygon(dc, view, head, 3);
}

bool DrawThickQuadraticCurve(DeviceContext& dc, const ViewRecord& view, WorldPoint start, WorldPoint end,
                             WorldPoint control, int n) {
  if (n < 1) return false;
  PixelPoint s, e, c;
  if (!WorldToPixelPlane(view, start, s) || !WorldToPixelPlane(view, end, e) ||
      !WorldToPixelPlane(view, control, c)) {
    return false;
  }
  const ClipBox box = DrawingClipBox(view);
  PixelPoint previous = s;
  // The quadratic Bézier s + 2t(c−s) + t²(s−2c+e) is evaluated on the mapped pixels, and the inner
  // points are truncated. The last piece uses e itself, so the curve ends exactly on the mapped
  // end point.
  for (int i = 1; i <= n; ++i) {
    PixelPoint p = e;
    if (i < n) {
      const double t = static_cast<double>(i) / n;
      p.x = std::trunc(s.x + 2.0 * t * (c.x - s.x) + t * t * (s.x - 2.0 * c.x + e.x));
      p.y = std::trunc(s.y + 2.0 * t * (c.y - s.y) + t * t * (s.y - 2.0 * c.y + e.y));
    }
    PixelPoint a = previous;
    PixelPoint b = p;
    // Each piece is clipped on its own, and a piece outside the box is skipped. previous still
    // advances, so the next piece starts at the unclipped point.
    if (ClipSegment(box, a, b)) DrawThickPixelLine(dc, ToDevice(a), ToDevice(b));
    previous = p;
  }
  return true;
}

void DrawPixelLine(DeviceContext& dc, Point p1, Point p2) {
  dc.MoveTo(p1);
  dc.LineTo(p2);
}

void DrawPixelLineXY(DeviceContext& dc, int x1, int y1, int x2, int y2) {
  DrawPixelLine(dc, {x1, y1}, {x2, y2});
}

void DrawThickPixelLine(DeviceContext& dc, Point p1, Point p2) {
  DrawPixelLine(dc, p1, p2);
  // A point gets a single stroke, because there is no direction to offset across.
  if (p1 == p2) return;
  const std::int64_t dx = std::llabs(static_cast<std::int64_t>(p2.x) - p1.x);
  const std::int64_t dy = std::llabs(static_cast<std::int64_t>(p2.y) - p1.y);
  // The differences are widened to 64 bits so they cannot overflow. A steep line (dy >= dx) is
  // offset in x, otherwise in y. Example: (0,0) to (2,10) gives strokes at x−1 and x+1.
  const int ox = dx <= dy ? 1 : 0;
  const int oy = 1 - ox;
  DrawPixelLineXY(dc, p1.x - ox, p1.y + oy, p2.x - ox, p2.y + oy);
  DrawPixelLineXY(dc, p1.x + ox, p1.y - oy, p2.x + ox, p2.y - oy);
}

bool DrawPixelArrow(DeviceContext& dc, int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return false;
  const double h = length / 2.0;
  // h below 4 means the arrow is shorter than 8 pixels.
  if (h < 4.0) return false;
  const double ux = dx / length;
  const double uy = dy / length;
  // m is the midpoint. The head's corners lie w = length/8 either side of m, and the shaft runs
  // from m to the tail. Example: (0,0) to (16,0) gives m (8,0), w 2, corners (8,2) and (8,−2).
  const Point m{ToPixel(x1 + ux * h), ToPixel(y1 + uy * h)};
  const double w = h / 4.0;
  const Point head[3] = {{x1, y1},
                         {ToPixel(m.x - uy * w), ToPixel(m.y + ux * w)},
                         {ToPixel(m.x + uy * w), ToPixel(m.y - ux * w)}};
  dc.Polygon(head, 3);
  DrawPixelLine(dc, m, {x2, y2});
  return true;
}

bool DrawBlockArrow(DeviceContext& dc, int x1, int y1, int x2, int y2) {
  const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
  const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
  // The squared length is summed in 64 bits, so two squared int differences cannot overflow.
  const std::int64_t squares = Square(dx) + Square(dy);
  if (squares == 0) return false;
  const double length = std::sqrt(static_cast<double>(squares));
  if (length < 8.0) return false;
  const double ux = dx / length;
  const double uy = dy / length;
  const double h = length / 2.0;
  const double q = length / 4.0;
  // The head is h wide each side of the midpoint and the shaft q wide each side, with (nx, ny)
  // perpendicular. Example: (0,0) to (16,0) gives (0,0), (8,−8), (8,−4), (16,−4), (16,4), (8,4),
  // (8,8).
  const Point m{ToPixel(x1 + ux * h), ToPixel(y1 + uy * h)};
  const double nx = uy;
  const double ny = -ux;
  auto at = [](double x, double y) { return Point{ToPixel(x), ToPixel(y)}; };
  const Point corners[7] = {{x1, y1},
                            at(m.x + h * nx, m.y + h * ny),
                            at(m.x + q * nx, m.y + q * ny),
                            at(x2 + q * nx, y2 + q * ny),
                            at(x2 - q * nx, y2 - q * ny),
                            at(m.x - q * nx, m.y - q * ny),
                            at(m.x - h * nx, m.y - h * ny)};
  dc.Polygon(corners, 7);
  return true;
}

void DrawPixelPlanePolygon(DeviceContext& dc, const ViewRecord& view, const std::vector<PixelPoint>& points) {
  if (!points.empty()) DrawClippedPolygon(dc, DrawingClipBox(view), points);
}

bool DrawMarker(DeviceContext& dc, int type, Point p, int& size) {
  // The size is written back, so the caller sees the size actually drawn; note that anything above
  // 1000 drops to 500, not to 1000.
  if (size < 4) size = 4;
  if (size > 1000) size = 500;
  const int s = size;
  // The half, quarter and eighth sizes shape every marker. Example: size 16 gives h 8, q 4, e 2.
  const int h = s / 2;
  const int q = h / 2;
  const int e = h / 4;
  const int x = p.x;
  const int y = p.y;
  switch (type) {
    // Types 1 and 2 draw the same filled circle. Type 3 is a square outline drawn as a polyline
    // and never filled, while type 4 is a filled Rectangle.
    case 1:
    case 2:
      dc.Ellipse(x - h, y - h, x + h, y + h);
      break;
    case 3: {
      const Point square[5] = {
          {x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}};
      dc.Polyline(square, 5);
      break;
    }
    case 4:
      dc.Rectangle(x - h, y - h, x + h, y + h);
      break;
    case 5:
      DrawPixelLineXY(dc, x - h, y, x + h, y);
      DrawPixelLineXY(dc, x, y - h, x, y + h);
      break;
    case 6:
      DrawPixelLineXY(dc, x - h, y - h, x + h, y + h);
      DrawPixelLineXY(dc, x - h, y + h, x + h, y - h);
      break;
    case 7:
      DrawPixelLineXY(dc, x - h, y, x + h, y);
      break;
    case 8:
      DrawPixelLineXY(dc, x, y - h, x, y + h);
      break;
    case 9:
      DrawPixelLineXY(dc, x - h, y - h, x + h, y + h);
      break;
    case 10:
      DrawPixelLineXY(dc, x - h, y + h, x + h, y - h);
      break;
    case 11: {
      // Water-level symbol: a triangle standing on its apex, a dot in the apex, three strokes below.
      const Point triangle[4] = {
          {x - h - q, y - h - q}, {x + h + q, y - h - q}, {x, y}, {x - h - q, y - h - q}};
      dc.Polyline(triangle, 4);
      dc.Ellipse(x - e, y - e, x + e, y + e);
      // The three strokes step down by half a size and narrow as they go: 2e + 2s, then s, then h
      // wide.
      DrawPixelLineXY(dc, x - e - s, y + h, x + e + s, y + h);
      DrawPixelLineXY(dc, x - h, y + s, x + h, y + s);
      DrawPixelLineXY(dc, x - q, y + h + s, x + q, y + h + s);
      break;
    }
    default:
      break;
  }
  return true;
}

bool IsPixelDistanceAtLeast(const ViewRecord& view, WorldPoint p1, WorldPoint p2, int minimum) {
  Point a, b;
  if (!WorldToScreen(view, p1, a) || !WorldToScreen(view, p2, b)) return false;
  const std::int64_t squares =
      Square(static_cast<std::int64_t>(b.x) - a.x) + Square(static_cast<std::int64_t>(b.y) - a.y);
  // The distance is rooted in float and truncated to whole pixels before the comparison. Example:
  // offsets (3,4) give 5, which passes a minimum of 5; offsets (1,1) give 1.41, which truncates to
  // 1.
  const float distance = std::sqrt(static_cast<float>(squares));
  return static_cast<std::int64_t>(distance) >= minimum;
}

bool SnapToGridNode(const ViewRecord& view, WorldPoint p, WorldPoint& snapped) {
  // Starting at 999999 means a node that far or farther is never chosen.
  double best = 999999.0;
  bool found = false;
  // Only interior nodes count: indices run from 1 to count−1, so a grid count below 2 in either
  // axis finds nothing. The strict < keeps the first of equal distances.
  for (int i = 1; i <= view.gridCountX - 1; ++i) {
    for (int j = 1; j <= view.gridCountY - 1; ++j) {
      const WorldPoint node{view.gridRect[kRectX0] + i * view.gridDx,
                            view.gridRect[kRectY0] + j * view.gridDy};
      const double dx = node.x - p.x;
      const double dy = node.y - p.y;
      const double distance = std::sqrt(dx * dx + dy * dy);
      if (distance < best) {
        best = distance;
        snapped = node;
        found = true;
      }
    }
  }
  return found;
}

}  // namespace zor::gfx
