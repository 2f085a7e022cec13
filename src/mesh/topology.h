// Mesh topology from the numbered records: checks, the ground chain (outer-edge table), the
// processing order of the points, force-polygon side codes and the elements at every point.
#pragma once

#include <span>

#include "mesh/mesh_types.h"
#include "model/settings.h"

namespace zor {

// Checks every edge and element against the numbering rules and normalises the edges (E1 the
// owner, E2 the other element, n + i for displacement edge i, 0 rigid, -1 free); sets the ground
// flags, Randnummer, the column count, the element polygon point lists, and downgrades a
// standard mesh that does not fit the regular layout to AutoTyp 0. Returns 0, or -1 on a broken
// rule (what was written up to then stays); `refusal` (when given) names the edge or element.
int CheckMeshBoundaries(MeshSizes& sizes, ElementArray& elements, MeshEdgeArray& edges,
                        MeshRefusal* refusal = nullptr);

// The order in which the points are placed from the variables, with two reference points each:
// first the ground chain, then the own edges of every element, then the ends of the free edges
// below the ground surface. Returns 0, or -1 when a chain entry or an edge reference is invalid.
int BuildPointProcessingOrder(const MeshSizes& sizes, const ElementArray& elements,
                              const MeshEdgeArray& edges, MeshPointArray& points,
                              const OuterEdgeArray& outerEdges, MeshRefusal* refusal = nullptr);

// The corner before `value` (first) and the one after it (second; in a triangle the third
// corner) in a closed list of n corners; second := 2 when it is point 1 and flag is not 0.
// Nothing is written when value is not a corner.
void FindCyclicPredecessor(std::span<const int> corners, int n, int flag, int value, int& second, int& first);

// Derives the whole mesh topology in one pass (see the routines above), builds the outer-edge
// table and the onGroundChain flags, the side codes and the adjacent elements. Returns 0, or
// -1 when the mesh breaks a rule; then the caller reports a damaged file and does not calculate.
int BuildOuterEdgeList(const ProjectSettingsRecord& settings, MeshSizes& sizes, ElementArray& elements,
                       MeshPointArray& points, MeshEdgeArray& edges, OuterEdgeArray& outerEdges,
                       ForcePolygonArray& forcePolygons, const LayerArray& layers,
                       MeshRefusal* refusal = nullptr);

}  // namespace zor
