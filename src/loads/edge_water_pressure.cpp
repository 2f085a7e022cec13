// Hydrostatic edge pressure: along each straight leg the pressure is linear between the leg's
// ends, its crossings with the water table and the water-table vertices above it, so the
// trapezoid rule over those points is exact.
#include "loads/edge_water_pressure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "util/arrays.h"
#include "util/geometry.h"

namespace zor {
namespace {

constexpr int kMaxProfilePoints = 2 * kMaxPolylinePoints + 2;

// Pressure profile of one leg: parameter t from the leg's left end and the pressure there.
struct Profile {
  std::array<double, kMaxProfilePoints> t{};
  std::array<double, kMaxProfilePoints> p{};
  int count = 0;
  void Append(double at, double pressure) {
    if (count >= kMaxProfilePoints) return;
    t[count] = at;
    p[count] = pressure;
    ++count;
  }
};

// Adds the water force on the straight leg a -> b (in the edge's direction) to (ux, uy).
void AddLegForce(double ax, double ay, double bx, double by, const GroundWaterRecord& water, int n,
                 double& ux, double& uy) {
  if ((ax == bx && ay == by) || std::min(ay, by) > water.yMax) return;
  const double sigma = bx >= ax ? 1.0 : -1.0;
  const double x1 = sigma > 0 ? ax : bx;
  const double y1 = sigma > 0 ? ay : by;
  const double x2 = sigma > 0 ? bx : ax;
  const double y2 = sigma > 0 ? by : ay;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const auto& wx = water.x;
  const auto& wy = water.y;
  const double gammaW = water.gamma_w;

  int left = n - 1;
  for (int i = 2; i <= n; ++i) {
    if (wx[i] > x1) {
      left = i - 1;
      break;
    }
  }
  int rightEnd = n;  // first water-table point at or right of the leg's right end
  for (int i = 1; i <= n - 1; ++i) {
    if (wx[i] >= x2) {
      rightEnd = i;
      break;
    }
  }
  const int right = rightEnd == 1 ? 1 : rightEnd - 1;

  Profile profile;
  profile.Append(0.0, std::max(0.0, DepthUnderSegmentScaled(x1, y1, wx[left], wy[left], wx[left + 1],
                                                            wy[left + 1], gammaW)));
  const double p2 = std::max(
      0.0, DepthUnderSegmentScaled(x2, y2, wx[right], wy[right], wx[right + 1], wy[right + 1], gammaW));
  bool done = false;
  if (dx == 0.0) {
    double t = 0.0;
    bool crosses = false;
    IntersectSegmentsOpenClosed(x1, y1, x2, y2, wx[left], wy[left], wx[left + 1], wy[left + 1], t, crosses);
    if (crosses && t >= 0.0 && t <= 1.0) {
      profile.Append(t, 0.0);
      done = true;
    }
  }
  if (!done) {
    for (int j = left; j <= rightEnd - 1; ++j) {
      double t = 0.0;
      bool crosses = false;
      IntersectSegmentsOpen(x1, y1, x2, y2, wx[j], wy[j], wx[j + 1], wy[j + 1], t, crosses);
      if (crosses) profile.Append(t, 0.0);
      if (j < rightEnd - 1) {
        double value = 0.0;
        HeightOverSegmentScaled(wx[j + 1], wy[j + 1], x1, y1, x2, y2, gammaW, t, value);
        // A vertex exactly on the leg is a zero of the pressure as well.
        if (t > 0.0 && t < 1.0 && value >= 0.0) profile.Append(t, value);
      }
    }
  }
  profile.Append(1.0, p2);

  double mean = 0.0;
  for (int i = 0; i + 1 < profile.count; ++i) {
    mean += 0.5 * (profile.p[i] + profile.p[i + 1]) * (profile.t[i + 1] - profile.t[i]);
  }
  ux += -sigma * dy * mean;
  uy += sigma * dx * mean;
}

}  // namespace

void ComputeEdgeWaterPressure(const GroundWaterRecord& water, int /*waterTablePointCount*/,
                              int /*elementCount*/, const Arr1<ElementRecord, kMaxElements>& /*elements*/,
                              int edgeCount, Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                              const Arr1<LayerRecord, kMaxObjects>& layers, int /*pointCount*/,
                              const Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  const int count = std::clamp(edgeCount, 0, kMaxEdges);
  for (int k = 1; k <= count; ++k) {
    edges[k].U = 0.0;
    edges[k].Ux = 0.0;
    edges[k].Uy = 0.0;
  }
  const int n = std::clamp(water.pointCount, 0, kMaxPolylinePoints);
  if (n < 2) return;
  const LayerRecord& ground = layers[1];
  const int groundN = std::clamp(ground.pointCount, 0, kMaxPolylinePoints);
  for (int k = 1; k <= count; ++k) {
    MeshEdgeRecord& edge = edges[k];
    const MeshPointRecord& p1 = points[std::clamp(edge.P1, 0, kMaxPointSlots)];
    const MeshPointRecord& p2 = points[std::clamp(edge.P2, 0, kMaxPointSlots)];
    double ux = 0.0;
    double uy = 0.0;
    int vertexCount = 0;
    int last = 0;
    if (edge.onGroundSurface && p2.layerValue < p1.layerValue && groundN >= 1) {
      FindPolylineVertexRange(p2.layerValue, p1.layerValue, groundN, ground.segments.cumulativeLength,
                              vertexCount, last);
      if (last < vertexCount || last > groundN) vertexCount = 0;
    }
    // The path runs from P1 back along the ground vertices to P2.
    double ax = p1.x;
    double ay = p1.y;
    for (int i = 0; i < vertexCount; ++i) {
      const int v = last - i;
      AddLegForce(ax, ay, ground.x[v], ground.y[v], water, n, ux, uy);
      ax = ground.x[v];
      ay = ground.y[v];
    }
    AddLegForce(ax, ay, p2.x, p2.y, water, n, ux, uy);
    edge.Ux = ux;
    edge.Uy = uy;
    edge.U = std::sqrt(ux * ux + uy * uy);
  }
}

}  // namespace zor
