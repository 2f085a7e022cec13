// Topology, variables and displacement directions of a mesh.
#include "mesh/mesh_preparation.h"

#include <algorithm>

#include "mesh/element_polygons.h"
#include "mesh/point_variables.h"
#include "mesh/topology.h"

namespace zor {

// The order matters. The outer-edge list comes first; listing then counts the variables and
// records their owning points; packing fills exactly that many values in the processing order. A
// listing failure is reported as a refusal of the whole mesh, while the other two steps fill
// refusal themselves.
int PrepareMeshVariables(ModelArrays& m, MeshRefusal* refusal) {
  MeshSizes& sizes = m.meshSizes;
  OptimisationRecord& o = m.optimisation;
  if (BuildOuterEdgeList(m.projectSettings, sizes, m.elements, m.meshPoints, m.meshEdges, m.outerEdges,
                         m.forcePolygons, m.layers, refusal) != 0) {
    return -1;
  }
  if (ListPointVariables(m.objectCounts, o.variableCount, sizes, m.meshEdges, m.meshPoints, o) != 0) {
    return RefuseMesh(refusal, MeshRefusal::Object::kMesh);
  }
  return PackPointVariables(sizes.pointCount, m.meshPoints, o.variableCount, o.variables, sizes.vflag, sizes,
                            sizes.columnCountCopy, m.objectCounts, m.layers, m.projectSettings, refusal);
}

int UpdateHeldPoints(ModelArrays& m) {
  MeshSizes& sizes = m.meshSizes;
  OptimisationRecord& o = m.optimisation;
  bool changed = false;
  // Stops at the first point whose held state differs from the mark left by the last listing;
  // points beyond the capacity are not examined.
  for (int p = 1; p <= std::min(sizes.pointCount, kMaxPointSlots) && !changed; ++p) {
    changed = HoldsInPlace(sizes, m.meshEdges, o.ZielFlag, m.meshPoints, p) != m.meshPoints[p].heldInPlace;
  }
  // Nothing changed, so the variables stay as they were listed and packed.
  if (!changed) return 0;
  // Listing marks every point's held state anew.
  if (ListPointVariables(m.objectCounts, o.variableCount, sizes, m.meshEdges, m.meshPoints, o) != 0)
    return -1;
  return PackPointVariables(sizes.pointCount, m.meshPoints, o.variableCount, o.variables, sizes.vflag, sizes,
                            sizes.columnCountCopy, m.objectCounts, m.layers, m.projectSettings);
}

void ComputeDisplacementDirections(ModelArrays& m) {
  const MeshSizes& sizes = m.meshSizes;
  // Bounded by both the row count and the array's capacity.
  for (int i = 1; i <= sizes.Anzahl_Flex_Raender && i <= kMaxDisplacementEdges; ++i) {
    DisplacementEdgeRow& row = m.displacementEdges[i];
    EdgeComponentsToGlobal(i, sizes.Randnummer, m.meshPoints, m.meshEdges, row.directionX, row.directionY,
                           row.vn, row.vt);
  }
}

}  // namespace zor
