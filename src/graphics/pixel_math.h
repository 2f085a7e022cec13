// Turning real pixel coordinates into device pixels without overflow, and clipping lines and polygons
// in floating point first, so a far zoom neither overflows an int nor bends what stays visible.
#pragma once

#include <vector>

#include "graphics/device_context.h"

namespace zor::gfx {

// Device coordinates never leave +-kPixelLimit; far beyond any screen or printed page.
inline constexpr int kPixelLimit = 1 << 22;

// Truncation toward zero, saturated at +-kPixelLimit; NaN gives 0.
int ToPixel(double value);
// Rounding to the nearest pixel, saturated like ToPixel.
int RoundToPixel(double value);

// A point in the pixel plane before it becomes a device pixel.
struct PixelPoint {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A rectangle of the pixel plane; right and bottom included.
struct ClipBox {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

// Clips the segment a-b to the box; false (a, b unchanged) when nothing of it lies inside.
bool ClipSegment(const ClipBox& box, PixelPoint& a, PixelPoint& b);

// Clips a closed polygon to the box (each side of the box in turn); the result may be empty.
std::vector<PixelPoint> ClipPolygon(const ClipBox& box, const std::vector<PixelPoint>& polygon);

// Whether (x, y) lies inside the closed polygon by the alternate (even-odd) rule, each edge counted
// with its upper end included and its lower end excluded. Any point type with x and y will do.
template <class P>
bool InsideAlternate(const std::vector<P>& polygon, double x, double y) {
  bool inside = false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double ax = polygon[i].x, ay = polygon[i].y;
    const double bx = polygon[j].x, by = polygon[j].y;
    if ((ay > y) != (by > y) && x < ax + (y - ay) * (bx - ax) / (by - ay)) inside = !inside;
  }
  return inside;
}

// The smallest rectangle holding the points (right and bottom on the outermost points); empty at
// the origin for no points.
PixelRect BoxOfPoints(const std::vector<Point>& points);

// The device pixel of a pixel-plane point (ToPixel per axis).
inline Point ToDevice(PixelPoint p) {
  return Point{ToPixel(p.x), ToPixel(p.y)};
}

}  // namespace zor::gfx
