// Mechanism shape checks.
#include "mesh/shape_checks.h"

#include <algorithm>
#include <cmath>

namespace zor {
namespace {

constexpr double kParallel = 1e-10;
constexpr double kLowParameter = 1e-10;
constexpr double kHighParameter = 0.9999999999;
// An end point nearer to the other segment's line than this share of the largest coordinate
// touches that segment: far above the rounding of a coordinate, far below any mechanism's size.
constexpr double kTouchingShare = 1e-12;

bool StrictlyInside(double parameter) {
  return parameter > kLowParameter && parameter < kHighParameter;
}

// Distance of (px, py) from the line through (ax, ay) and (bx, by), two distinct points.
double DistanceFromLine(double ax, double ay, double bx, double by, double px, double py) {
  return std::abs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / std::hypot(bx - ax, by - ay);
}

}  // namespace

bool SegmentsCrossWithinTolerance(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4) {
  const double det = (x2 - x1) * (y3 - y4) - (y2 - y1) * (x3 - x4);
  if (std::abs(det) <= kParallel) return false;
  const double s = ((y3 - y4) * (x3 - x1) - (x3 - x4) * (y3 - y1)) / det;
  const double t = ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / det;
  if (!StrictlyInside(s) || !StrictlyInside(t)) return false;
  // An end point put onto the other segment lies there only to the rounding of its coordinates;
  // on a short or a shallow segment that rounding alone moves the parameter past the bounds
  // above. Such an end point touches the other segment, it does not cross it.
  const double touching = kTouchingShare * std::max({std::abs(x1), std::abs(y1), std::abs(x2), std::abs(y2),
                                                     std::abs(x3), std::abs(y3), std::abs(x4), std::abs(y4)});
  return std::min({DistanceFromLine(x1, y1, x2, y2, x3, y3), DistanceFromLine(x1, y1, x2, y2, x4, y4),
                   DistanceFromLine(x3, y3, x4, y4, x1, y1), DistanceFromLine(x3, y3, x4, y4, x2, y2)}) >
         touching;
}

void PolylineCrossesEdges(int edgesToCheck, const MeshEdgeArray& edges, const MeshPointArray& points,
                          int groundPointCount, std::span<const double> groundX,
                          std::span<const double> groundY, int excludedCount,
                          std::span<const int> excludedEdges, Arr1<double, kMaxCrossingPoints>& crossingX,
                          Arr1<double, kMaxCrossingPoints>& crossingY, bool& flag) {
  const int lastEdge = std::min(edgesToCheck, kMaxEdges);
  const auto excludedBegin = excludedEdges.begin() + 1;
  const auto excludedEnd = excludedBegin + std::max(excludedCount, 0);
  for (int j = 1; j <= groundPointCount - 1; ++j) {
    const double gx1 = groundX[j];
    const double gy1 = groundY[j];
    const double gx2 = groundX[j + 1];
    const double gy2 = groundY[j + 1];
    for (int e = 1; e <= lastEdge; ++e) {
      if (std::find(excludedBegin, excludedEnd, e) != excludedEnd) continue;
      const MeshPointRecord& p1 = points[edges[e].P1];
      const MeshPointRecord& p2 = points[edges[e].P2];
      flag = SegmentsCrossWithinTolerance(gx1, gy1, gx2, gy2, p1.x, p1.y, p2.x, p2.y);
      if (flag) {
        crossingX = {0.0, gx1, gx2, p1.x, p2.x};
        crossingY = {0.0, gy1, gy2, p1.y, p2.y};
        return;
      }
    }
  }
}

bool PolygonSelfIntersects(int pointCount, std::span<const double> x, std::span<const double> y) {
  const int m = pointCount;
  if (m < 4) return false;
  for (int i = 1; i <= m - 2; ++i) {
    for (int q = i + 2; q <= std::min(i + m - 2, m); ++q) {
      const int qNext = q == m ? 1 : q + 1;
      if (SegmentsCrossWithinTolerance(x[i], y[i], x[i + 1], y[i + 1], x[q], y[q], x[qNext], y[qNext]))
        return true;
    }
  }
  return false;
}

void FlagElementsWithManyNodes(int elementCount, const ElementArray& elements, bool& flag) {
  const int n = std::min(elementCount, kMaxElements);
  for (int k = 1; k <= n; ++k) {
    if (elements[k].Punkt_Anzahl >= 4) flag = false;
  }
}

}  // namespace zor
