// Hydrostatic edge pressure: along each straight leg the depth below the water table is linear
// between the leg's ends and the water-table vertices over it, so integrating its positive part
// piece by piece is exact.
#include "loads/edge_water_pressure.h"

#include <algorithm>
#include <cmath>

#include "util/arrays.h"
#include "util/geometry.h"

namespace zor {
namespace {

// The integral over t from ta to tb of max(0, d), d running linearly from da to db: where the
// sign changes inside, only the submerged triangle counts, so a crossing of the water table is
// never lost to rounding, not even one exactly at a water-table vertex.
double PositivePartIntegral(double ta, double da, double tb, double db) {
  const double width = tb - ta;
  if (da >= 0.0 && db >= 0.0) return 0.5 * (da + db) * width;
  if (da <= 0.0 && db <= 0.0) return 0.0;
  const double submerged = std::max(da, db);
  return 0.5 * submerged * submerged / (std::abs(da) + std::abs(db)) * width;
}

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

  // The pressure head, signed, at the leg's ends and at the water-table vertices over or under
  // the leg; the pressure is its positive part, linear in between.
  double tPrevious = 0.0;
  double headPrevious =
      DepthUnderSegmentScaled(x1, y1, wx[left], wy[left], wx[left + 1], wy[left + 1], gammaW);
  const double headEnd =
      DepthUnderSegmentScaled(x2, y2, wx[right], wy[right], wx[right + 1], wy[right + 1], gammaW);
  double mean = 0.0;
  for (int j = left; j < rightEnd - 1; ++j) {
    double t = 0.0;
    double head = 0.0;
    HeightOverSegmentScaled(wx[j + 1], wy[j + 1], x1, y1, x2, y2, gammaW, t, head);
    if (!(t > 0.0 && t < 1.0)) continue;
    mean += PositivePartIntegral(tPrevious, headPrevious, t, head);
    tPrevious = t;
    headPrevious = head;
  }
  mean += PositivePartIntegral(tPrevious, headPrevious, 1.0, headEnd);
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
