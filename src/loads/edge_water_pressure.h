// Hydrostatic water force on the element edges below the water table.
#pragma once

#include "model/model_arrays.h"

namespace zor {

// Sets U, Ux, Uy of edges 1..edgeCount: the pressure max(0, gamma_w (y_water(x) - y)) integrated
// along the edge, exactly for the piecewise-linear water table; the force points to the left of
// the edge's direction P1 -> P2. A ground-surface edge whose arc position falls from P1 to P2 is
// integrated along the ground surface between its ends. The element array and the counts other
// than edgeCount are not read.
void ComputeEdgeWaterPressure(const GroundWaterRecord& water, int waterTablePointCount, int elementCount,
                              const Arr1<ElementRecord, kMaxElements>& elements, int edgeCount,
                              Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                              const Arr1<LayerRecord, kMaxObjects>& layers, int pointCount,
                              const Arr1<MeshPointRecord, kMaxPointSlots>& points);

}  // namespace zor
