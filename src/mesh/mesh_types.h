// Short names for the model arrays that the mesh routines take.
#pragma once

#include "model/records.h"

namespace zor {

using ElementArray = Arr1<ElementRecord, kMaxElements>;
using MeshPointArray = Arr1<MeshPointRecord, kMaxPointSlots>;
using MeshEdgeArray = Arr1<MeshEdgeRecord, kMaxEdges>;
using OuterEdgeArray = Arr1<OuterEdgeRow, kMaxOuterEdges>;
using ForcePolygonArray = Arr1<ForcePolygonRecord, kMaxElements>;
using LayerArray = Arr1<LayerRecord, kMaxObjects>;
using DisplacementEdgeArray = Arr1<DisplacementEdgeRow, kMaxDisplacementEdges>;

}  // namespace zor
