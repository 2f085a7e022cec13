// Closed layer polygons and the water body.
#include "loads/layer_polygons.h"

#include <algorithm>
#include <cmath>

#include "mesh/polyline.h"

namespace zor {

// Each polygon runs right to left along the layer's polyline, then to the bottom-left and
// bottom-right corners of the model; closing back to its first point, the polyline's last point,
// shuts it. For n = 3 the order is points 3, 2, 1, then (xmin, ymin), (xmax, ymin).
void BuildLayerPolygons(int layerCount, Arr1<LayerRecord, kMaxObjects>& layers, double xmin, double ymin,
                        double xmax, double /*ymax*/) {
  for (int k = 1; k <= layerCount; ++k) {
    LayerRecord& layer = layers[k];
    layer.tanPhi = std::tan(layer.phi * kDegreesToRadians);
    const int n = layer.pointCount;
    layer.polygonPointCount = n + 2;
    for (int j = 1; j <= n; ++j) layer.polygonXY[j] = {layer.x[n + 1 - j], layer.y[n + 1 - j]};
    layer.polygonXY[n + 1] = {xmin, ymin};
    layer.polygonXY[n + 2] = {xmax, ymin};
    // With n = 0 the sentinels stay, giving yMin = 1e10 above yMax = -1e10.
    layer.yMin = 1e10;
    layer.yMax = -1e10;
    for (int i = 1; i <= n; ++i) {
      layer.yMin = std::min(layer.yMin, layer.y[i]);
      layer.yMax = std::max(layer.yMax, layer.y[i]);
    }
    ComputePolylineSegments(n, layer.x, layer.y, layer.segments);
  }
}

void PrepareWaterTablePolygon(const ProjectSettingsRecord& settings, const ObjectCounts& /*counts*/,
                              GroundWaterRecord& water) {
  const int n = water.pointCount;
  // The order matters: y[1] is overwritten before y[n] copies y[n-1]. So for n = 2 both ends take
  // the original y[2].
  water.y[1] = water.y[2];
  water.x[1] = settings.xmin;
  water.x[n] = settings.xmax;
  water.y[n] = water.y[n - 1];
  for (int i = 1; i <= n; ++i) {
    water.polygonX[i] = water.x[n + 1 - i];
    water.polygonY[i] = water.y[n + 1 - i];
  }
  water.polygonX[n + 1] = settings.xmin;
  water.polygonY[n + 1] = settings.ymin;
  water.polygonX[n + 2] = settings.xmax;
  water.polygonY[n + 2] = settings.ymin;
  // As in BuildLayerPolygons, the sentinels survive only when n is 0.
  water.yMin = 1e20;
  water.yMax = -1e20;
  for (int i = 1; i <= n; ++i) {
    water.yMin = std::min(water.yMin, water.y[i]);
    water.yMax = std::max(water.yMax, water.y[i]);
  }
}

}  // namespace zor
