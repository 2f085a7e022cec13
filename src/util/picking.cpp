// Nearest-point searches and clearing.
#include "util/picking.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "util/geometry.h"

namespace zor {
namespace {
// When every point is farther than this, the search keeps index 1 and reports distance 1e10.
constexpr double kStartDistance = 1e10;
}

int NearestPointOfList(double x, double y, int n, std::span<const double> xs, std::span<const double> ys,
                       double& nearestX, double& nearestY, int& index, double& distance) {
  distance = kStartDistance;
  index = 1;
  for (int k = 1; k <= n; ++k) {
    const double d = Distance2D(x, y, xs[k], ys[k]);
    // Using <= hands ties to the later point.
    if (d <= distance) {
      distance = d;
      index = k;
    }
  }
  // Entry 1 is read even when n is 0.
  nearestX = xs[index];
  nearestY = ys[index];
  return index;
}

int NearerOfTwoPoints(int index1, double x1, double y1, int index2, double x2, double y2, double x,
                      double y) {
  // Squared distances order the points as the distances do, without taking a root.
  const double d1 = (x1 - x) * (x1 - x) + (y1 - y) * (y1 - y);
  const double d2 = (x2 - x) * (x2 - x) + (y2 - y) * (y2 - y);
  // Equal distances return index1.
  return d1 > d2 ? index2 : index1;
}

void NearestScreenPoint(int x, int y, int n, std::span<const int> xs, std::span<const int> ys, int& nearestX,
                        int& nearestY, int& index, int& distance) {
  // A distance above the int32 maximum is never taken, so the cast below stays in range.
  distance = std::numeric_limits<std::int32_t>::max();
  index = 1;
  for (int k = 1; k <= n; ++k) {
    const std::int64_t dx = static_cast<std::int64_t>(xs[k]) - x;
    const std::int64_t dy = static_cast<std::int64_t>(ys[k]) - y;
    const double root = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    // Truncation: dx 3 and dy 4 give 5, while dx 1 and dy 1 give 1, so points within one whole
    // pixel tie and the later one wins.
    const std::int64_t d = static_cast<std::int64_t>(root);
    if (d <= distance) {
      distance = static_cast<int>(d);
      index = k;
    }
  }
  nearestX = xs[index];
  nearestY = ys[index];
}

void NearestLayerPoint(double x, double y, const ObjectCounts& counts,
                       const Arr1<LayerRecord, kMaxObjects>& layers, double& nearestX, double& nearestY,
                       int& layer, int& vertex) {
  // Without layers these stay 1 and the point outputs are not written.
  layer = 1;
  vertex = 1;
  double best = kStartDistance;
  for (int i = 1; i <= counts.layerCount; ++i) {
    double px = 0.0, py = 0.0, d = 0.0;
    int k = 1;
    // A layer without points reports 1e10, so it is taken while nothing nearer has been found.
    NearestPointOfList(x, y, layers[i].pointCount, layers[i].x, layers[i].y, px, py, k, d);
    // Using <= lets a later layer win a tie.
    if (d <= best) {
      best = d;
      layer = i;
      vertex = k;
      nearestX = px;
      nearestY = py;
    }
  }
}

void NearestMemberPoint(double x, double y, int memberCount, const Arr1<MemberRecord, kMaxObjects>& members,
                        double& nearestX, double& nearestY, int& member, int& vertex) {
  member = 1;
  vertex = 1;
  double best = kStartDistance;
  for (int i = 1; i <= memberCount; ++i) {
    double px = 0.0, py = 0.0, d = 0.0;
    int k = 1;
    // Same rules as NearestLayerPoint, with the point count taken from Anzahl_Punkte_n.
    NearestPointOfList(x, y, members[i].Anzahl_Punkte_n, members[i].x, members[i].y, px, py, k, d);
    if (d <= best) {
      best = d;
      member = i;
      vertex = k;
      nearestX = px;
      nearestY = py;
    }
  }
}

namespace {

// Value-initialises every record in place (a whole array is too large for a temporary).
template <class Array>
void ResetAll(Array& records) {
  std::fill(records.begin(), records.end(), typename Array::value_type{});
}

}  // namespace

void ClearModelArrays(ModelArrays& model) {
  model.objectCounts = ObjectCounts{};
  model.projectSettings = ProjectSettingsRecord{};
  ResetAll(model.layers);
  ResetAll(model.surfaceLoads);
  ResetAll(model.areaLoads);
  ResetAll(model.lineLoads);
  model.groundWater = GroundWaterRecord{};
  model.capillary = CapillaryRecord{};
  ResetAll(model.anchors);
  ResetAll(model.piles);
  ResetAll(model.members);
  model.auxPoints = AuxPointRecord{};
  model.optimisation = OptimisationRecord{};
  // The mesh arrays are cleared last through ClearMeshArrays, so no mesh of the old model survives
  // a full clear.
  ClearMeshArrays(model);
}

void ClearMeshArrays(ModelArrays& model) {
  // Resets only the mesh part; counts, settings and the other records stay.
  model.meshSizes = MeshSizes{};
  ResetAll(model.elements);
  ResetAll(model.meshEdges);
  ResetAll(model.meshPoints);
  ResetAll(model.outerEdges);
  ResetAll(model.displacementEdges);
  model.meshEditRequest = MeshEditRequest{};
  ResetAll(model.forcePolygons);
}

}  // namespace zor
