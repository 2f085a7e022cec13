// Saturating pixel conversion and floating-point clipping of segments and polygons.
#include "graphics/pixel_math.h"

#include <algorithm>
#include <cmath>

namespace zor::gfx {
namespace {

int Saturate(double value) {
  // NaN becomes 0. Clamping before the cast keeps the cast within int range; for example 5e9 gives
  // 4194304.
  if (std::isnan(value)) return 0;
  if (value >= kPixelLimit) return kPixelLimit;
  if (value <= -kPixelLimit) return -kPixelLimit;
  return static_cast<int>(value);
}

// One side of the clip box for the polygon clipper: inside test and crossing with a segment.
struct Side {
  int axis;  // 0: x, 1: y
  double limit;
  bool keepBelow;  // inside means coordinate <= limit

  double Coordinate(PixelPoint p) const { return axis == 0 ? p.x : p.y; }
  bool Inside(PixelPoint p) const { return keepBelow ? Coordinate(p) <= limit : Coordinate(p) >= limit; }
  // The caller only asks for a crossing when exactly one end is inside. The two coordinates
  // therefore differ, and the division is never by zero.
  PixelPoint Crossing(PixelPoint a, PixelPoint b) const {
    const double t = (limit - Coordinate(a)) / (Coordinate(b) - Coordinate(a));
    PixelPoint c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    // Exactly on the side, whatever the rounding of t.
    (axis == 0 ? c.x : c.y) = limit;
    return c;
  }
};

}  // namespace

int ToPixel(double value) {
  // Truncates toward zero: 2.9 gives 2 and -0.7 gives 0.
  return Saturate(std::trunc(value));
}

int RoundToPixel(double value) {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return Saturate(std::round(value));
}

bool ClipSegment(const ClipBox& box, PixelPoint& a, PixelPoint& b) {
  // Liang-Barsky: the part of a + t (b - a), t in [0, 1], inside all four sides.
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double t0 = 0.0;
  double t1 = 1.0;
  // The pairs stand for the left, right, top and bottom sides. A negative p enters across a side
  // and raises t0; a positive p leaves and lowers t1. For a = (-10, 5), b = (10, 5) and the box
  // 0..4 by 0..10, t0 is 0.5 and t1 is 0.7, giving (0, 5)-(4, 5).
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  // Infinite coordinates can make t NaN, and then nothing is drawn.
  if (std::isnan(t0) || std::isnan(t1)) return false;
  // Both new ends are computed from the old a, so b must be set before a is overwritten.
  const PixelPoint start = a;
  if (t1 < 1.0) b = PixelPoint{start.x + t1 * dx, start.y + t1 * dy};
  if (t0 > 0.0) a = PixelPoint{start.x + t0 * dx, start.y + t0 * dy};
  return true;
}

std::vector<PixelPoint> ClipPolygon(const ClipBox& box, const std::vector<PixelPoint>& polygon) {
  const Side sides[4] = {
      {0, box.left, false}, {0, box.right, true}, {1, box.top, false}, {1, box.bottom, true}};
  std::vector<PixelPoint> current = polygon;
  std::vector<PixelPoint> next;
  for (const Side& side : sides) {
    next.clear();
    const std::size_t n = current.size();
    for (std::size_t i = 0; i < n; ++i) {
      // The previous vertex wraps around, so the closing edge from the last point to the first is
      // clipped too. An empty polygon stays empty.
      const PixelPoint a = current[(i + n - 1) % n];
      const PixelPoint b = current[i];
      const bool aIn = side.Inside(a);
      const bool bIn = side.Inside(b);
      if (bIn) {
        if (!aIn) next.push_back(side.Crossing(a, b));
        next.push_back(b);
      } else if (aIn) {
        next.push_back(side.Crossing(a, b));
      }
    }
    current.swap(next);
    if (current.empty()) break;
  }
  return current;
}

PixelRect BoxOfPoints(const std::vector<Point>& points) {
  if (points.empty()) return {};
  PixelRect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point p : points) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  return box;
}

}  // namespace zor::gfx
