// Edge shear strength: every kinematic edge is cut at the layers' top lines, each piece is
// given the layer it lies in, and tan(phi) and c are averaged over the pieces.
#include "loads/edge_strength.h"

#include <algorithm>
#include <cmath>

#include "loads/element_weights.h"
#include "loads/layer_polygons.h"
#include "util/arrays.h"
#include "util/geometry.h"

namespace zor {
namespace {

// Every layer segment can cut an edge once; two more for the edge's ends.
constexpr int kMaxCuts = kMaxObjects * kMaxPolylinePoints + 2;
// Stands in for 1 / |tan(phi)| when tan(phi) is 0.
constexpr double kTensionCapWithoutFriction = 100000.0;

struct CutWorkspace {
  Arr1<double, kMaxCuts> t{};
  Arr1<double, kMaxCuts> mid{};
  Arr1<double, kMaxCuts> len{};
};

CutWorkspace& Workspace() {
  thread_local CutWorkspace workspace;
  return workspace;
}

int PolylineCount(const LayerRecord& layer) {
  return std::clamp(layer.pointCount, 0, kMaxPolylinePoints);
}

// Height of the side from (x1, y1) to (x2, y2) at x, interpolated from its left end.
double SideHeightAt(double x, double x1, double y1, double x2, double y2) {
  if (x1 > x2) SwapPointPair(x1, x2, y1, y2);
  return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

// Cohesion of a layer at a point; a cohesion gradient never makes it negative.
double CohesionAt(const LayerRecord& layer, double x, double y) {
  if (layer.cgrad == 0.0) return layer.c;
  const double r =
      layer.YREFCONST ? layer.y[1] - y : DepthBelowPolyline(x, y, PolylineCount(layer), layer.x, layer.y);
  return std::max(0.0, layer.c + layer.cgrad * r);
}

// The deepest layer whose top line lies on or above the point.
int LayerOfPoint(double x, double y, int layerCount, const Arr1<LayerRecord, kMaxObjects>& layers) {
  int found = 1;
  for (int k = 2; k <= layerCount; ++k) {
    const LayerRecord& layer = layers[k];
    if (layer.yMin >= y) {
      found = k;
    } else if (y > layer.yMax) {
      break;
    } else if (PointOnOrBelowPolyline(x, y, PolylineCount(layer), layer.x, layer.y)) {
      found = k;
    }
  }
  return found;
}

double AdmissibleTension(double c, double length, double tanPhi, double lambda) {
  const double q = tanPhi == 0.0 ? kTensionCapWithoutFriction : 1.0 / std::abs(tanPhi);
  return c * length * std::min(lambda, q);
}

// Averages over an edge of positive length that may cross several layers.
void AverageOverLayers(MeshEdgeRecord& edge, double x1, double y1, double x2, double y2, int layerCount,
                       const Arr1<LayerRecord, kMaxObjects>& layers, bool byForce, CutWorkspace& ws) {
  int m = 1;
  ws.t[1] = 0.0;
  bool sorted = true;
  const double edgeYMax = std::max(y1, y2);
  const double edgeYMin = std::min(y1, y2);
  for (int k = 2; k <= layerCount; ++k) {
    const LayerRecord& layer = layers[k];
    if (layer.yMin > edgeYMax) continue;
    if (edgeYMin > layer.yMax) break;
    const int n = PolylineCount(layer);
    for (int j = 1; j < n; ++j) {
      double t = 0.0;
      bool crosses = false;
      IntersectSegmentsOpenClosed(x1, y1, x2, y2, layer.x[j], layer.y[j], layer.x[j + 1], layer.y[j + 1], t,
                                  crosses);
      if (!crosses || t == ws.t[m] || m >= kMaxCuts - 1) continue;
      if (t < ws.t[m]) sorted = false;
      ws.t[++m] = t;
    }
  }
  ws.t[++m] = 1.0;
  if (m > 3 && !sorted) SortDoubles(ws.t, m);
  if (m > 2) UniqueDoublesTol(ws.t, m);
  IntervalMidpointsAndLengths(m, ws.t, ws.mid, ws.len);

  const LayerRecord& ground = layers[1];
  // A piece within the tolerance above a layer's top line lies on it, in that layer: an edge
  // between two points typed onto a layer line must not change layers with the rounding.
  const double tol = CoordinateTolerance({x1, y1, x2, y2});
  double depthWeight = 0.0;
  double frictionByDepth = 0.0;
  double frictionByLength = 0.0;
  double cohesion = 0.0;
  for (int i = 1; i < m; ++i) {
    const double px = x1 + ws.mid[i] * (x2 - x1);
    const double py = y1 + ws.mid[i] * (y2 - y1);
    const LayerRecord& layer = layers[LayerOfPoint(px, py - tol, layerCount, layers)];
    const double depth = DepthBelowPolyline(px, py, PolylineCount(ground), ground.x, ground.y);
    depthWeight += depth * ws.len[i];
    frictionByDepth += layer.tanPhi * depth * ws.len[i];
    frictionByLength += layer.tanPhi * ws.len[i];
    cohesion += CohesionAt(layer, px, py) * ws.len[i];
  }
  // The ground-surface displacement edge has no depth to weigh by.
  const double byDepth =
      depthWeight != 0.0 && edge.Rand_Typ != 1 ? frictionByDepth / depthWeight : frictionByLength;
  edge.tanPhi = byForce ? byDepth : frictionByLength;
  edge.c = cohesion;
}

}  // namespace

void IntervalMidpointsAndLengths(int n, std::span<const double> t, std::span<double> mid,
                                 std::span<double> len) {
  for (int i = 1; i < n; ++i) {
    mid[i] = 0.5 * (t[i] + t[i + 1]);
    len[i] = t[i + 1] - t[i];
  }
}

int PointInPolygonWithBox(double x, double y, std::span<const double> xs, std::span<const double> ys, int n,
                          double xmin, double ymin, double xmax, double ymax) {
  if (n < 1 || x < xmin || x > xmax || y < ymin || y > ymax) return 0;
  // Each side counts over the half-open x range [left end, right end), so a vertex the boundary
  // passes through is counted once and a vertex it only touches twice or not at all.
  int crossings = 0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    if (x == xs[i] && y == ys[i]) return -1;
    if (xs[i] == xs[j]) {
      if (x == xs[i] && y >= std::min(ys[i], ys[j]) && y <= std::max(ys[i], ys[j])) return -1;
      continue;
    }
    if (x < std::min(xs[i], xs[j]) || x >= std::max(xs[i], xs[j])) continue;
    if (y <= SideHeightAt(x, xs[i], ys[i], xs[j], ys[j])) ++crossings;
  }
  return crossings % 2 == 1 ? 1 : 0;
}

int PointInPolygon(double x, double y, int n, std::span<const double> xs, std::span<const double> ys) {
  if (n < 1) return 0;
  return PointInPolygonWithBox(x, y, xs, ys, n, MinOfDoubles(xs, n), MinOfDoubles(ys, n), MaxOfDoubles(xs, n),
                               MaxOfDoubles(ys, n));
}

bool PointOnOrBelowPolyline(double x, double y, int n, std::span<const double> xs,
                            std::span<const double> ys) {
  int crossings = 0;
  for (int j = 1; j < n; ++j) {
    const double xa = xs[j];
    const double xb = xs[j + 1];
    if ((x == xa && y == ys[j]) || (x == xb && y == ys[j + 1])) return true;
    if (xa == xb) {
      if (x == xa && y >= std::min(ys[j], ys[j + 1]) && y <= std::max(ys[j], ys[j + 1])) return true;
      continue;
    }
    // Half-open x ranges as for polygons, but the line's own end points count: the line spans
    // the model, and a point on the model's side boundary lies below it as well.
    const bool rightEndIsLineEnd = xa > xb ? j == 1 : j + 1 == n;
    const double left = std::min(xa, xb);
    const double right = std::max(xa, xb);
    if (x < left || x > right || (x == right && !rightEndIsLineEnd)) continue;
    if (y <= SideHeightAt(x, xa, ys[j], xb, ys[j + 1])) ++crossings;
  }
  return crossings % 2 == 1;
}

void AverageEdgeStrengthFromLayers(const MeshSizes& sizes, const ObjectCounts& counts,
                                   Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                   const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                   const Arr1<LayerRecord, kMaxObjects>& layers,
                                   const ProjectSettingsRecord& settings,
                                   const OptimisationRecord& optimisation) {
  CutWorkspace& ws = Workspace();
  const int edgeCount = std::clamp(sizes.kinematicEdgeCount, 0, kMaxEdges);
  const int layerCount = std::clamp(counts.layerCount, 0, kMaxObjects);
  const double lambda = optimisation.lambda;
  for (int e = 1; e <= edgeCount; ++e) {
    MeshEdgeRecord& edge = edges[e];
    edge.admissibleTension = 0.0;
    const MeshPointRecord& p1 = points[std::clamp(edge.P1, 0, kMaxPointSlots)];
    const MeshPointRecord& p2 = points[std::clamp(edge.P2, 0, kMaxPointSlots)];
    if (edge.ScherFlag == 0) {
      if (layerCount <= 1) {
        edge.tanPhi = layers[1].tanPhi;
        edge.c = CohesionAt(layers[1], 0.5 * (p1.x + p2.x), 0.5 * (p1.y + p2.y));
      } else if (p1.x == p2.x && p1.y == p2.y) {
        // A collapsed edge takes the layer at its point and carries no tension.
        const LayerRecord& layer = layers[LayerOfPoint(p1.x, p1.y, layerCount, layers)];
        edge.tanPhi = layer.tanPhi;
        edge.c = CohesionAt(layer, p1.x, p1.y);
        continue;
      } else {
        AverageOverLayers(edge, p1.x, p1.y, p2.x, p2.y, layerCount, layers,
                          settings.forceWeightedFrictionAveraging, ws);
      }
    }
    edge.admissibleTension = AdmissibleTension(edge.c, edge.Randlaenge, edge.tanPhi, lambda);
  }
  const int flexCount = std::clamp(sizes.Anzahl_Flex_Raender, 0, kMaxDisplacementEdges);
  for (int j = 1; j <= flexCount; ++j) {
    const int r = sizes.Randnummer[j];
    if (r < 1 || r > kMaxEdges || edges[r].ScherFlag != 0) continue;
    edges[r].tanPhi *= settings.phi_mult;
    edges[r].c *= settings.c_mult;
  }
  for (int e = 1; e <= edgeCount; ++e) edges[e].phi = std::atan(edges[e].tanPhi) / kDegreesToRadians;
}

}  // namespace zor
