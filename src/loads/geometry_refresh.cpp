// Layer labels and the refresh of everything derived from the layer polylines.
#include "loads/geometry_refresh.h"

#include <algorithm>

#include "loads/layer_polygons.h"
#include "loads/polygon_clipping.h"
#include "loads/surface_loads.h"
#include "mesh/point_variables.h"

namespace zor {
namespace {

int PolylineCount(const LayerRecord& layer) {
  return std::clamp(layer.pointCount, 0, kMaxPolylinePoints);
}

// The polyline's y at x on the first segment whose right end is at or right of x (parameter
// clamped to [0, 1]); the mean of both ends on a vertical segment starting exactly at x.
double LayerHeightAt(const LayerRecord& layer, double x) {
  const int n = PolylineCount(layer);
  if (n < 1) return 0.0;
  if (n < 2) return layer.y[1];
  int j = n - 1;
  for (int i = 1; i < n; ++i) {
    if (layer.x[i + 1] >= x) {
      j = i;
      break;
    }
  }
  const double xa = layer.x[j];
  const double xb = layer.x[j + 1];
  if (xa == xb) return xa == x ? 0.5 * (layer.y[j] + layer.y[j + 1]) : layer.y[j];
  const double t = std::clamp((x - xa) / (xb - xa), 0.0, 1.0);
  return layer.y[j] + t * (layer.y[j + 1] - layer.y[j]);
}

// Tries the midpoints of `source`'s segments, clipped to the window, as label places of layer
// k; `next` is the layer below (null for the last layer).
void TryCandidates(const LayerRecord& source, LayerRecord& layer, const LayerRecord* next,
                   const ProjectSettingsRecord& s, double& best) {
  const int n = PolylineCount(source);
  int firstRight = n + 1;  // first vertex at or right of xmin
  int lastStart = n + 1;   // first vertex at or right of xmax
  for (int i = n; i >= 1; --i) {
    if (source.x[i] >= s.xmin) firstRight = i;
    if (source.x[i] >= s.xmax) lastStart = i;
  }
  const int from = std::max(1, firstRight - 1);
  const int to = std::min(n - 1, lastStart - 1);
  for (int j = from; j <= to; ++j) {
    const double xa = source.x[j];
    const double xb = source.x[j + 1];
    if (xa == xb) continue;
    if (xa > s.xmax) break;
    if (xb < s.xmin) continue;
    const double x = 0.5 * (std::max(xa, s.xmin) + std::min(xb, s.xmax));
    double top = LayerHeightAt(layer, x);
    if (top < s.ymin) continue;
    top = std::min(top, s.ymax);
    double bottom = s.ymin;
    if (next != nullptr) {
      const double nextY = LayerHeightAt(*next, x);
      if (!(top > nextY)) continue;
      bottom = std::max(nextY, s.ymin);
    }
    const double thickness = top - bottom;
    if (thickness > best) {
      best = thickness;
      layer.labelX = x;
      layer.labelY = top - 0.5 * thickness;
    }
  }
}

}  // namespace

void PlaceLayerLabels(const ObjectCounts& counts, LayerArray& layers, const ProjectSettingsRecord& settings) {
  const int layerCount = std::clamp(counts.layerCount, 0, kMaxObjects);
  for (int i = 1; i <= layerCount; ++i) {
    LayerRecord& layer = layers[i];
    if (CompareIntervals(settings.ymin, settings.ymax, layer.yMin, layer.yMax) == 1) break;
    double best = -1e10;
    const LayerRecord* next = i < layerCount ? &layers[i + 1] : nullptr;
    TryCandidates(layer, layer, next, settings, best);
    if (next != nullptr) TryCandidates(*next, layer, next, settings, best);
  }
}

void RefreshMeshGeometry(const ObjectCounts& counts, LayerArray& layers, MeshSizes& sizes,
                         MeshPointArray& points, OptimisationRecord& optimisation,
                         Arr1<SurfaceLoadRecord, kMaxObjects>& surfaceLoads,
                         const ProjectSettingsRecord& settings, int& status) {
  const int layerCount = std::clamp(counts.layerCount, 0, kMaxObjects);
  for (int k = 1; k <= layerCount; ++k) {
    LayerRecord& layer = layers[k];
    const int n = PolylineCount(layer);
    if (n >= 2) ApplyEndPointRule(layer.x, layer.y, n - 2, settings.xmin, settings.xmax);
  }
  BuildLayerPolygons(layerCount, layers, settings.xmin, settings.ymin, settings.xmax, settings.ymax);
  if (counts.surfaceLoadCount > 0) FitSurfaceLoadsToGround(counts.surfaceLoadCount, surfaceLoads, layers);
  PlaceLayerLabels(counts, layers, settings);
  status = PackPointVariables(sizes.pointCount, points, optimisation.variableCount, optimisation.variables,
                              sizes.vflag, sizes, sizes.columnCountCopy, counts, layers, settings);
  if (status != 0) return;
  UnpackPointVariables(sizes.pointCount, points, optimisation.variableCount, optimisation.variables,
                       sizes.vflag, counts, layers, settings, sizes, sizes.columnCountCopy);
}

}  // namespace zor
