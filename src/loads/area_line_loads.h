// Area loads (trapezoids along a line in the subsoil) and line loads (single forces) onto the
// rigid elements.
#pragma once

#include "model/model_arrays.h"

namespace zor {

using AreaLoadArray = Arr1<AreaLoadRecord, kMaxObjects>;
using LineLoadArray = Arr1<LineLoadRecord, kMaxObjects>;

// Length, differences, magnitudes and resultants of area loads 1..count, active or not.
void PrepareAreaLoads(int count, AreaLoadArray& loads);

// Fl_x, Fl_y of elements 1..elementCount from scratch: every active prepared load is cut at the
// kinematic edges and the ground surface, and each piece inside an element adds its stress at
// the piece's midpoint times its length. Pieces in no element are dropped.
void DistributeAreaLoadsToElements(const ObjectCounts& counts, const MeshSizes& sizes,
                                   const AreaLoadArray& loads, Arr1<ElementRecord, kMaxElements>& elements,
                                   const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                   const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                   const Arr1<LayerRecord, kMaxObjects>& layers);

// L1_x, L1_y of elements 1..elementCount from scratch. Each active line load goes, by the first
// rule that applies, to the elements at a mesh point (shared equally), to the ground element
// whose top edge holds it (a load on the ground within the coordinate tolerance counts as on
// it), to the one or two elements of a kinematic edge it lies on, or to the element containing
// it; otherwise it is dropped. Returns the number of active loads dropped, those outside the
// mechanism. edgeCount is not read.
int DistributeLineLoadsToElements(int lineLoadCount, const LineLoadArray& loads, int elementCount,
                                  Arr1<ElementRecord, kMaxElements>& elements, int kinematicEdgeCount,
                                  int edgeCount, const Arr1<MeshEdgeRecord, kMaxEdges>& edges, int pointCount,
                                  const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                  const Arr1<LayerRecord, kMaxObjects>& layers, int outerEdgeCount,
                                  const Arr1<OuterEdgeRow, kMaxOuterEdges>& outerEdges);

}  // namespace zor
