// Closed layer polygons and the water body, built from the polylines and the model rectangle.
#pragma once

#include "model/model_arrays.h"

namespace zor {

// Rebuilds tan(phi), the closed polygon, the y range and the segment tables of layers
// 1..layerCount (whatever their AktivFlag). ymax is not used.
void BuildLayerPolygons(int layerCount, Arr1<LayerRecord, kMaxObjects>& layers, double xmin, double ymin,
                        double xmax, double ymax);

// Completes the water table by the end-point rule and closes it into the water body.
// Needs pointCount >= 2.
void PrepareWaterTablePolygon(const ProjectSettingsRecord& settings, const ObjectCounts& counts,
                              GroundWaterRecord& water);

// Degrees to radians, the factor used throughout for friction angles.
inline constexpr double kDegreesToRadians = 0.017453292519943295;

}  // namespace zor
