// Trapezoidal surface loads bound to the ground surface: fitting them to the ground line and
// integrating them over the top lines of the ground elements.
#pragma once

#include "model/model_arrays.h"

namespace zor {

using SurfaceLoadArray = Arr1<SurfaceLoadRecord, kMaxObjects>;

// Moves both points of loads 1..count onto layer 1 by arc position (clamped to its ends),
// orders every load left to right (points exchanged, stresses not), and derives the chord, its
// left normal, the stress components and the resultants. Loads with `Kontrolle_aktiv` get the
// transfer check against friction on layer 1, which rewrites their input stresses.
void FitSurfaceLoadsToGround(int count, SurfaceLoadArray& loads,
                             const Arr1<LayerRecord, kMaxObjects>& layers);

// OLast_x, OLast_y of elements 1..elementCount from scratch: every active fitted load is
// integrated by arc position over the rising top segments of the ground elements and acts in
// its chord's frame. The mesh points are not read.
void DistributeSurfaceLoadsToTopEdges(const ObjectCounts& counts, const MeshSizes& sizes,
                                      Arr1<ElementRecord, kMaxElements>& elements,
                                      const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                      const SurfaceLoadArray& loads);

}  // namespace zor
