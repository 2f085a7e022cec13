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

// What a mesh check refused first, so that a message can name it: an edge, an element or a point
// by its number, or the mesh as a whole (its counts).
struct MeshRefusal {
  enum class Object { kMesh, kEdge, kElement, kPoint };
  Object object = Object::kMesh;
  int number = 0;
};

// Notes the refusal (when asked for) and returns -1, the status of every refusing check.
inline int RefuseMesh(MeshRefusal* refusal, MeshRefusal::Object object, int number = 0) {
  if (refusal != nullptr) *refusal = {object, number};
  return -1;
}

}  // namespace zor
