// Segment and point geometry.
#include "util/geometry.h"

#include <algorithm>
#include <cmath>

namespace zor {
namespace {

// Ranges that only touch pass.
bool BoxesOverlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  // Touching bounds pass; the pair is rejected only when one segment's x range, or its y range,
  // lies wholly beyond the other's.
  if (std::min(x1, x2) > std::max(x3, x4) || std::min(x3, x4) > std::max(x1, x2)) return false;
  if (std::min(y1, y2) > std::max(y3, y4) || std::min(y3, y4) > std::max(y1, y2)) return false;
  return true;
}

// Cross product of A's direction and B's reversed direction: zero when the segments are parallel
// or either has zero length.
double Determinant(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  return (x2 - x1) * (y3 - y4) - (y2 - y1) * (x3 - x4);
}

// Cramer's rule for x1 + t(x2 - x1) = x3 + s(x4 - x3); A (0,0)-(2,0) and B (1,-1)-(1,1) give d =
// -4, t = -2 / -4 = 0.5 and s = 0.5.
double ParameterT(double x1, double y1, double x3, double y3, double x4, double y4, double d) {
  return ((x3 - x1) * (y3 - y4) - (y3 - y1) * (x3 - x4)) / d;
}

double ParameterS(double x1, double y1, double x2, double y2, double x3, double y3, double d) {
  return ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / d;
}

}  // namespace

double CoordinateTolerance(std::initializer_list<double> coordinates) {
  double scale = 1.0;
  // The scale starts at 1, so coordinates 3 and -250000 give 0.0025 and an empty list gives 1e-8.
  for (double c : coordinates) scale = std::max(scale, std::abs(c));
  return kRelativeCoordinateTolerance * scale;
}

double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double squared = dx * dx + dy * dy;
  // Projection of the point onto A, clamped to the segment; a zero-length segment measures to (x1,
  // y1). Point (3,1) on (0,0)-(2,0) gives t = 1.5, which becomes 1, and a distance of hypot(1, 1).
  double t = squared > 0.0 ? ((x - x1) * dx + (y - y1) * dy) / squared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

void IntersectSegmentsOpenClosed(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, double& t, bool& flag) {
  flag = false;
  t = 0.0;
  if (!BoxesOverlap(x1, y1, x2, y2, x3, y3, x4, y4)) return;
  const double d = Determinant(x1, y1, x2, y2, x3, y3, x4, y4);
  // Only an exact zero counts as parallel.
  if (d == 0.0) return;
  t = ParameterT(x1, y1, x3, y3, x4, y4, d);
  // t stays in the output when this test or the s test rejects the pair.
  if (!(t > 0.0 && t < 1.0)) return;
  const double s = ParameterS(x1, y1, x2, y2, x3, y3, d);
  flag = s >= 0.0 && s <= 1.0;
}

void IntersectSegmentsOpen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double& t, bool& flag) {
  flag = false;
  t = 0.0;
  if (!BoxesOverlap(x1, y1, x2, y2, x3, y3, x4, y4)) return;
  const double d = Determinant(x1, y1, x2, y2, x3, y3, x4, y4);
  if (d == 0.0) return;
  t = ParameterT(x1, y1, x3, y3, x4, y4, d);
  if (!(t > 0.0 && t < 1.0)) return;
  const double s = ParameterS(x1, y1, x2, y2, x3, y3, d);
  // Unlike IntersectSegmentsOpenClosed, B's end points do not count.
  flag = s > 0.0 && s < 1.0;
}

void IntersectSegmentsFull(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double& xCross, double& yCross, double& t, double& s, bool& flag) {
  flag = false;
  t = 0.0;
  s = 0.0;
  if (!BoxesOverlap(x1, y1, x2, y2, x3, y3, x4, y4)) return;
  const double d = Determinant(x1, y1, x2, y2, x3, y3, x4, y4);
  if (d == 0.0) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A zero-length A has no line to be collinear with.
    if (dx == 0.0 && dy == 0.0) return;
    // With d = 0, only end point 4 is tested: it must lie on A's line, and t then locates it along
    // A.
    if (dx * (y4 - y1) - dy * (x4 - x1) != 0.0) return;
    // The larger component of A is the divisor; A (0,0)-(4,0) with point 4 at (2,0) gives t = 0.5.
    t = std::abs(dx) > std::abs(dy) ? (x4 - x1) / dx : (y4 - y1) / dy;
    s = 1.0;
    xCross = x1 + t * dx;
    yCross = y1 + t * dy;
    flag = t >= 0.0 && t <= 1.0;
    return;
  }
  // t, s and the crossing point are written even when flag ends false.
  t = ParameterT(x1, y1, x3, y3, x4, y4, d);
  s = ParameterS(x1, y1, x2, y2, x3, y3, d);
  xCross = x1 + t * (x2 - x1);
  yCross = y1 + t * (y2 - y1);
  flag = t >= 0.0 && t <= 1.0 && s >= 0.0 && s <= 1.0;
}

bool SegmentsCrossStrictly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4) {
  const double d = Determinant(x1, y1, x2, y2, x3, y3, x4, y4);
  if (d == 0.0) return false;
  const double t = ParameterT(x1, y1, x3, y3, x4, y4, d);
  // Without a box test the parameters decide alone; the margins keep crossings at or next to an
  // end point of either segment out.
  if (!(t > 1e-8 && t < 0.99999999)) return false;
  const double s = ParameterS(x1, y1, x2, y2, x3, y3, d);
  return s > 1e-8 && s < 0.99999999;
}

double DepthUnderSegmentScaled(double x, double y, double x1, double y1, double x2, double y2,
                               double factor) {
  // Given right to left, every x fails one of the bounds and gives 0. Segment (0,10)-(10,0), point
  // (4,3) and factor 2 give y_seg = 6 and a result of 6.
  if (x < x1 || x > x2 || x1 == x2) return 0.0;
  const double ySegment = y1 + (x - x1) / (x2 - x1) * (y2 - y1);
  return (ySegment - y) * factor;
}

void HeightOverSegmentScaled(double x, double y, double x1, double y1, double x2, double y2, double factor,
                             double& t, double& value) {
  t = 0.0;
  value = 0.0;
  if (x1 == x2) return;
  t = (x - x1) / (x2 - x1);
  // t is kept for any x; at the end points themselves value stays 0.
  if (t > 0.0 && t < 1.0) value = (y - (y1 + t * (y2 - y1))) * factor;
}

int PointBelowSegment(double x, double y, double& x1, double& y1, double& x2, double& y2) {
  // The exchange reaches the caller's variables.
  if (x1 > x2) SwapPointPair(x1, x2, y1, y2);
  if (x < x1 || x > x2 || x1 == x2) return 0;
  const double ySegment = y1 + (x - x1) / (x2 - x1) * (y2 - y1);
  return y <= ySegment ? 1 : 0;
}

int PointOnSegment(double x, double y, double x1, double y1, double x2, double y2) {
  // End points are tested first, so a zero-length segment reports -1 at its own point.
  if (x == x1 && y == y1) return -1;
  if (x == x2 && y == y2) return -2;
  if (x1 == x2 && y1 == y2) return 0;
  if (x < std::min(x1, x2) || x > std::max(x1, x2) || y < std::min(y1, y2) || y > std::max(y1, y2)) return 0;
  // Interpolating along the longer axis keeps the divisor nonzero; the exact comparison leaves a
  // point that is off by rounding at 0.
  if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1) == y ? 1 : 0;
  }
  return x1 + (y - y1) / (y2 - y1) * (x2 - x1) == x ? 1 : 0;
}

int ClassifyVertexOnVerticalRay(double x, double y, int n, std::span<const double> xs,
                                std::span<const double> ys, double previousX, double currentY, int& skipIndex,
                                int& current) {
  // The vertex after current, wrapping from n to 1.
  int k = current + 1 > n ? 1 : current + 1;
  double neighbourX = 0.0;
  if (xs[k] != x) {
    skipIndex = current;
    neighbourX = xs[k];
  } else {
    // The boundary runs vertically from the current vertex to k.
    if (y >= std::min(currentY, ys[k]) && y <= std::max(currentY, ys[k])) {
      skipIndex = current;
      return -1;
    }
    // The vertical piece is passed over: the caller's current moves to k, and the side test uses
    // the vertex after k; when k is the last vertex the code is 0.
    current = k;
    skipIndex = k;
    if (k + 1 > n) return 0;
    neighbourX = xs[k + 1];
  }
  // Around x = 2, previousX 1 and neighbourX 3 cross (1), 1 and 1.5 touch (0), and a neighbour on
  // the line itself gives 1.
  const bool bothLeft = previousX < x && neighbourX < x;
  const bool bothRight = previousX > x && neighbourX > x;
  return bothLeft || bothRight ? 0 : 1;
}

double Distance2D(double x1, double y1, double x2, double y2) {
  const double sum = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  return sum > 0.0 ? std::sqrt(sum) : 0.0;
}

void SwapPointPair(double& a, double& b, double& c, double& d) {
  std::swap(a, b);
  std::swap(c, d);
}

}  // namespace zor
