// Element areas and weights: every element polygon is clipped with the layer polygons below
// each layer's top line and, where it straddles the water table, with the water body.
#include "loads/element_weights.h"

#include <algorithm>
#include <array>

#include "loads/polygon_clipping.h"

namespace zor {
namespace {

// A depth-weighted flank friction needs more than this weight sum, else the area mean is used.
constexpr double kSmallestDepthWeight = 1e-12;

// Scratch storage reused for every element of a call. ComputeElementWeights copies the layer
// polygons and the water body in once per call, while the per-layer arrays below are overwritten
// for each element. All arrays are indexed from 1, like the model arrays.
struct WeightWorkspace {
  ClipWorkspace clip;
  // Indexed by layer number k, so it holds kMaxObjects + 1 slots; only slots 2..layerCount are
  // filled, since layer 1 is never clipped.
  std::array<Arr1<double, kMaxPolygonPoints>, kMaxObjects + 1> layerX{};
  std::array<Arr1<double, kMaxPolygonPoints>, kMaxObjects + 1> layerY{};
  Arr1<double, kMaxPolygonPoints> waterX{};
  Arr1<double, kMaxPolygonPoints> waterY{};
  // Per layer k: area S_k of the element below layer k's top line, its centroid, the fraction.
  Arr1<double, kMaxObjects> below{};
  Arr1<double, kMaxObjects> belowX{};
  Arr1<double, kMaxObjects> belowY{};
  // f_k is the share of the element's area that lies in layer k, between top lines k and k + 1.
  Arr1<double, kMaxObjects> fraction{};
};

// One workspace per thread, so concurrent calls on different threads do not share these buffers.
WeightWorkspace& Workspace() {
  thread_local WeightWorkspace workspace;
  return workspace;
}

// Signed shoelace area over vertices 1..n, with the last vertex joined back to the first. It is
// positive for counterclockwise vertices, so a clockwise or degenerate polygon gives zero or less
// and stops ComputeElementWeights.
double ShoelaceArea(int n, std::span<const double> x, std::span<const double> y) {
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int next = i == n ? 1 : i + 1;
    sum += x[i] * y[next] - x[next] * y[i];
  }
  return 0.5 * sum;
}

// Fills S_k (and, when wanted, its centroid) for k = 1..deepest and the fractions f_k.
// Returns false when a clipping fails.
bool ComputeLayerFractions(const ElementRecord& element, double area, double centroidX, double centroidY,
                           int layerCount, const Arr1<LayerRecord, kMaxObjects>& layers, bool centroidsWanted,
                           WeightWorkspace& ws, int& deepest) {
  const int n = std::clamp(element.polygonPointCount, 0, kMaxElementPolygonPoints);
  // The whole element lies below the ground line, layer 1's top line, so S_1 is its full area
  // without clipping.
  ws.below[1] = area;
  ws.belowX[1] = centroidX;
  ws.belowY[1] = centroidY;
  deepest = std::max(layerCount, 1);
  for (int k = 2; k <= layerCount; ++k) {
    const LayerRecord& layer = layers[k];
    // The element lies wholly above this layer's top line. The loop stops here, layers k and later
    // get no share, and k - 1 becomes the deepest layer reached.
    if (element.bboxYmin >= layer.yMax) {
      deepest = k - 1;
      break;
    }
    // The element lies wholly below this top line, so S_k is the whole element without a clipping.
    if (layer.yMin >= element.bboxYmax) {
      ws.below[k] = area;
      ws.belowX[k] = centroidX;
      ws.belowY[k] = centroidY;
      continue;
    }
    const int m = std::clamp(layer.polygonPointCount, 0, kMaxPolygonPoints);
    double overlap = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    int status = 0;
    IntersectPolygons(element.polygonX, element.polygonY, n, ws.layerX[k], ws.layerY[k], m,
                      ClipWorkspaceSlots(n, m), ws.clip, overlap, centroidsWanted ? 1 : 0, cx, cy, status);
    // A failed clipping leaves the remaining S_k unset, and the caller then stops with status -1.
    if (status != 0) return false;
    ws.below[k] = std::abs(overlap);
    ws.belowX[k] = cx;
    ws.belowY[k] = cy;
  }
  const int last = deepest;
  // Differences of nested areas give the shares. For example, area 10 with S_1 = 10, S_2 = 6, S_3
  // = 2 and deepest 3 gives f_1 = 0.4, f_2 = 0.4, f_3 = 0.2. The deepest layer keeps all of
  // S_deepest; the others are clamped to [0, 1] against rounding in the clipped areas.
  ws.fraction[last] = ws.below[last] / area;
  for (int k = 1; k < last; ++k) {
    ws.fraction[k] = std::min(1.0, std::max(0.0, ws.below[k] - ws.below[k + 1]) / area);
  }
  return true;
}

// Flank friction (tangent) and cohesion: friction by area, or by area times depth below the
// ground line when force-controlled; cohesion always by area.
void ComputeFlankAverages(ElementRecord& element, int deepest, const Arr1<LayerRecord, kMaxObjects>& layers,
                          bool byForce, const WeightWorkspace& ws) {
  const LayerRecord& ground = layers[1];
  const int groundN = std::clamp(ground.pointCount, 0, kMaxPolylinePoints);
  double depthSum = 0.0;
  double depthWeight = 0.0;
  double areaSum = 0.0;
  double areaWeight = 0.0;
  double cohesion = 0.0;
  auto add = [&](int k, double px, double py) {
    const double f = ws.fraction[k];
    if (byForce) {
      const double depth = DepthBelowPolyline(px, py, groundN, ground.x, ground.y);
      depthSum += layers[k].tanPhi * f * depth;
      depthWeight += f * depth;
    }
    areaSum += layers[k].tanPhi * f;
    areaWeight += f;
    cohesion += f * layers[k].c;
  };
  // Each layer above the deepest contributes through the part between its top line and the next
  // one. An empty or negative part is skipped, which also avoids dividing by it.
  for (int k = 1; k < deepest; ++k) {
    // The part's centroid comes from subtracting first moments of the nested areas, (x_k S_k -
    // x_{k+1} S_{k+1}) / part.
    const double part = ws.below[k] - ws.below[k + 1];
    if (ws.fraction[k] == 0.0 || !(part > 0.0)) continue;
    // Centroid of the part between top lines k and k + 1.
    const double px = (ws.belowX[k] * ws.below[k] - ws.belowX[k + 1] * ws.below[k + 1]) / part;
    const double py = (ws.belowY[k] * ws.below[k] - ws.belowY[k + 1] * ws.below[k + 1]) / part;
    add(k, px, py);
  }
  // The deepest layer's part is S_deepest itself, so its stored centroid is used directly.
  add(deepest, ws.belowX[deepest], ws.belowY[deepest]);
  // When the weighted depths sum to almost nothing, for example parts lying on or above the ground
  // line, the area mean is used instead. With no area weight at all, layer 1's tangent is used.
  if (byForce && depthWeight > kSmallestDepthWeight) {
    element.phi_flank = depthSum / depthWeight;
  } else if (areaWeight > 0.0) {
    element.phi_flank = areaSum / areaWeight;
  } else {
    element.phi_flank = layers[1].tanPhi;
  }
  // Cohesion is the fraction-weighted sum, not divided by the weight sum; the fractions add up to
  // about 1 when the clippings agree.
  element.c_flank = cohesion;
}

}  // namespace

void CopyWaterBodyPolygon(const GroundWaterRecord& water, int n, std::span<double> x, std::span<double> y,
                          double& yMin, double& yMax) {
  // Only points 1..n, clamped to the array size, are copied; the y range is taken from the record
  // as it stands.
  const int count = std::clamp(n, 0, kMaxPolygonPoints);
  for (int i = 1; i <= count; ++i) {
    x[i] = water.polygonX[i];
    y[i] = water.polygonY[i];
  }
  yMin = water.yMin;
  yMax = water.yMax;
}

double DepthBelowPolyline(double x, double y, int n, std::span<const double> xs, std::span<const double> ys) {
  if (n < 2) return 0.0;
  int j = 1;
  while (j < n && !(x <= xs[j + 1])) ++j;
  // x lies right of the last point, or is NaN, where the line gives no depth.
  if (j == n) return 0.0;
  if (x == xs[j]) return ys[j] - y;
  if (x == xs[j + 1]) return ys[j + 1] - y;
  // A vertical first segment with x to its left has no height to extend.
  if (xs[j + 1] == xs[j]) return 0.0;
  // Depth is positive below the line, taken on the first segment whose right end is at or right of
  // x; left of the first point that segment is extended. Example: line (0, 10)-(4, 6) at x = 1, y
  // = 3 gives 10 - 1 - 3 = 6.
  return ys[j] + (ys[j + 1] - ys[j]) * (x - xs[j]) / (xs[j + 1] - xs[j]) - y;
}

void ComputeElementWeights(const ProjectSettingsRecord& settings, ObjectCounts& counts,
                           const MeshSizes& sizes, Arr1<ElementRecord, kMaxElements>& elements,
                           Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                           const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                           const GroundWaterRecord& water, const Arr1<LayerRecord, kMaxObjects>& layers,
                           int& status, const ElementPolygonServices& services) {
  // Status stays -1 until every element has been weighed. Each early return leaves it at -1, and
  // the later elements keep the zeroed fields from the reset below.
  status = -1;
  WeightWorkspace& ws = Workspace();
  const int elementCount = std::clamp(sizes.elementCount, 0, kMaxElements);
  const int layerCount = std::clamp(counts.layerCount, 0, kMaxObjects);
  const bool calc3D = settings.calc3D;
  const bool byForce = settings.forceWeightedFrictionAveraging;

  int waterN = 0;
  double waterYMin = 0.0;
  double waterYMax = 0.0;
  // The water-body polygon is copied once for all elements; it is clipped only when the table is
  // also active.
  if (counts.waterTablePointCount > 0) {
    waterN = std::clamp(water.polygonPointCount, 0, kMaxPolygonPoints);
    CopyWaterBodyPolygon(water, waterN, ws.waterX, ws.waterY, waterYMin, waterYMax);
  }
  const bool waterActive = counts.waterTablePointCount > 0 && water.AktivFlag == 1;
  for (int k = 2; k <= layerCount; ++k) {
    const int m = std::clamp(layers[k].polygonPointCount, 0, kMaxPolygonPoints);
    for (int i = 1; i <= m; ++i) {
      ws.layerX[k][i] = layers[k].polygonXY[i].x;
      ws.layerY[k][i] = layers[k].polygonXY[i].y;
    }
  }

  // Zeroed up front so that a run stopped at some element leaves no stale weights from an earlier
  // run in the elements after it.
  for (int e = 1; e <= elementCount; ++e) {
    ElementRecord& element = elements[e];
    element.Flaeche = 0.0;
    element.gammaEffective = 0.0;
    element.weightG = 0.0;
    element.centroidDepth = 0.0;
  }
  counts.directGammaElementCount = 0;

  const LayerRecord& ground = layers[1];
  const int groundN = std::clamp(ground.pointCount, 0, kMaxPolylinePoints);
  for (int e = 1; e <= elementCount; ++e) {
    ElementRecord& element = elements[e];
    if (services.buildElementPolygon != nullptr) {
      services.buildElementPolygon(sizes.elementCount, sizes.pointCount, counts, layers, element, points);
    }
    const int n = std::clamp(element.polygonPointCount, 0, kMaxElementPolygonPoints);
    // A self-intersecting polygon makes the shoelace area and the clippings meaningless, so the
    // whole computation stops.
    if (services.polygonSelfIntersects != nullptr &&
        services.polygonSelfIntersects(n, element.polygonX, element.polygonY)) {
      return;
    }
    const double area = ShoelaceArea(n, element.polygonX, element.polygonY);
    element.Flaeche = area;
    if (!(area > 0.0)) return;

    double centroidX = 0.0;
    double centroidY = 0.0;
    if (calc3D) {
      PolygonAreaCentroid(n, element.polygonX, element.polygonY, centroidX, centroidY);
      element.centroidDepth = DepthBelowPolyline(centroidX, centroidY, groundN, ground.x, ground.y);
      if (layerCount == 1) {
        element.phi_flank = layers[1].tanPhi;
        element.c_flank = layers[1].c;
      }
    }

    // GammaFlag 1 takes the element's own unit weight, with neither the layers nor the water
    // involved.
    const bool direct = element.GammaFlag == 1;
    if (direct) {
      element.gammaEffective = element.gamma;
      ++counts.directGammaElementCount;
      element.weightG = area * element.gamma;
      // The flanks of such an element are soil all the same: they still get the layers' values.
      if (!calc3D) continue;
    }

    int deepest = 1;
    // Centroids of the clipped parts are needed only for the depth weighting of the flanks, so
    // they are requested only in 3D with force-weighted averaging.
    if (!ComputeLayerFractions(element, area, centroidX, centroidY, layerCount, layers, calc3D && byForce, ws,
                               deepest)) {
      return;
    }
    if (calc3D) ComputeFlankAverages(element, deepest, layers, byForce, ws);
    if (direct) continue;

    double moist = 0.0;
    double saturated = 0.0;
    // Moist and saturated unit weights are the layers' values weighted by the area shares.
    for (int k = 1; k <= deepest; ++k) {
      moist += layers[k].gamma_f * ws.fraction[k];
      saturated += layers[k].gamma_r * ws.fraction[k];
    }
    double gamma = moist;
    if (waterActive) {
      // An element wholly above the water body's highest point stays moist, one wholly below its
      // lowest point is saturated, and only an element straddling that range is clipped.
      if (element.bboxYmin >= waterYMax) {
        gamma = moist;
      } else if (element.bboxYmax <= waterYMin) {
        gamma = saturated;
      } else {
        double submerged = 0.0;
        double unusedX = 0.0;
        double unusedY = 0.0;
        int clipStatus = 0;
        IntersectPolygons(element.polygonX, element.polygonY, n, ws.waterX, ws.waterY, waterN,
                          ClipWorkspaceSlots(n, waterN), ws.clip, submerged, 0, unusedX, unusedY, clipStatus);
        if (clipStatus != 0) return;
        submerged = std::abs(submerged);
        // Area mix of the two unit weights: area 10 with 4 submerged, moist 18 and saturated 20
        // gives 18 * 0.6 + 20 * 0.4 = 18.8.
        gamma = moist * (area - submerged) / area + saturated * submerged / area;
      }
    }
    element.gammaEffective = gamma;
    element.weightG = area * gamma;
  }
  // Runs only after every element has its polygon and weight.
  if (services.computeEdgeMidpointsAndCentroids != nullptr) {
    services.computeEdgeMidpointsAndCentroids(sizes, elements, edges, points);
  }
  status = 0;
}

}  // namespace zor
