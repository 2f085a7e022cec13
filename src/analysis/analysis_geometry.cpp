// Length and normal of segments and edges; point pair lists.
#include "analysis/analysis_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zor {
namespace {

constexpr double kLargestComponent = 1e100;

// Zero counts as positive, so an axis-aligned direction still gets a normal of unit length.
double SignOf(double v) {
  return v < 0.0 ? -1.0 : 1.0;
}

}  // namespace

void ComputeLengthAndNormal(double& dx, double& dy, double& L, double& nx, double& ny) {
  if (dx == 0.0 && dy == 0.0) {
    L = nx = ny = 0.0;
    return;
  }
  // The clamp keeps a * q finite: with both components at 1e100, q = sqrt 2 and L is about
  // 1.41e100.
  if (std::fabs(dx) > kLargestComponent) dx = std::copysign(kLargestComponent, dx);
  if (std::fabs(dy) > kLargestComponent) dy = std::copysign(kLargestComponent, dy);
  const double a = std::fabs(dx);
  const double b = std::fabs(dy);
  // Dividing the smaller component by the larger keeps ratio at most 1. For dx = 3, dy = 4: ratio
  // 0.75, q = 1.25, L = 5, normal (0.8, -0.6).
  if (a > b) {
    const double ratio = b / a;
    const double q = std::sqrt(1.0 + ratio * ratio);
    L = a * q;
    nx = dy / L;
    ny = -SignOf(dx) / q;
  } else {
    const double ratio = a / b;
    const double q = std::sqrt(1.0 + ratio * ratio);
    L = b * q;
    nx = SignOf(dy) / q;
    ny = -dx / L;
  }
}

void ComputeEdgeLengthsAndNormals(int edgeCount, std::span<const MeshPointRecord> points,
                                  std::span<MeshEdgeRecord> edges) {
  // Index 0 of the span is unused, hence size - 1 as the last usable edge.
  const int last = std::min<int>(edgeCount, static_cast<int>(edges.size()) - 1);
  const int pointSlots = static_cast<int>(points.size()) - 1;
  for (int r = 1; r <= last; ++r) {
    MeshEdgeRecord& e = edges[r];
    double dx = 0.0;
    double dy = 0.0;
    if (e.P1 >= 1 && e.P1 <= pointSlots && e.P2 >= 1 && e.P2 <= pointSlots) {
      dx = points[e.P2].x - points[e.P1].x;
      dy = points[e.P2].y - points[e.P1].y;
    }
    ComputeLengthAndNormal(dx, dy, e.Randlaenge, e.dirX, e.dirY);
  }
}

void AppendPointPairs(std::span<const double> x, std::span<const double> y, int n, int offset,
                      std::span<double> pairs) {
  for (int i = 1; i <= n; ++i) {
    // With offset 2, point 1 lands in positions 5 and 6.
    pairs[2 * (offset + i) - 1] = x[i];
    pairs[2 * (offset + i)] = y[i];
  }
}

}  // namespace zor
