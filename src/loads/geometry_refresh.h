// What follows a change of the layer polylines or the model rectangle: layer polygons and
// tables, the surface loads on the ground, the points that depend on layers, and the place
// where each layer's number is drawn.
#pragma once

#include "mesh/mesh_types.h"
#include "model/settings.h"

namespace zor {

// labelX, labelY of every layer: the middle of the layer where it is thickest inside the model
// window, tried at the midpoints of its own and the next layer's segments. A layer lying wholly
// below the window stops the pass; it and the layers after it keep their labels.
void PlaceLayerLabels(const ObjectCounts& counts, LayerArray& layers, const ProjectSettingsRecord& settings);

// End-point rule on every layer, layer polygons and tables, surface loads fitted to the ground
// again, layer labels, then the points' variables packed and, when that worked, the points
// placed from them. status is the packing status (0 or -1); an unpacking failure is not
// passed on.
void RefreshMeshGeometry(const ObjectCounts& counts, LayerArray& layers, MeshSizes& sizes,
                         MeshPointArray& points, OptimisationRecord& optimisation,
                         Arr1<SurfaceLoadRecord, kMaxObjects>& surfaceLoads,
                         const ProjectSettingsRecord& settings, int& status);

}  // namespace zor
