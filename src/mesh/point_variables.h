// The optimisation variables of the mesh points: counting, packing from the coordinates and
// placing the points from a variable vector (the latter runs for every evaluated candidate).
//
// Variables are taken in the processing order of the points; per OptTyp: 2 two distances (to
// referenceB, to referenceA), 3 an arc length along layer j (on the ground relative to
// referenceA), 7/8 one free coordinate as an offset from point j or from the model boundary.
#pragma once

#include <span>

#include "mesh/held_points.h"
#include "mesh/mesh_types.h"
#include "model/settings.h"

namespace zor {

// Marks the held points (heldInPlace): under the optimisation's target, the ends of the
// displacement edges whose OptTyp is not 1. Then counts the variables into variableCount and
// optimisation.variablePoint, and the copied coordinates into copiedCoordinateCount; a type-3
// point on a layer outside 1..layerCount is repaired to layer 1. Returns -1 when the processing
// order ends before all points or the variables would exceed their capacity.
int ListPointVariables(const ObjectCounts& counts, int& variableCount, MeshSizes& sizes,
                       const MeshEdgeArray& edges, MeshPointArray& points, OptimisationRecord& optimisation);

// Writes variables 1..variableCount from the coordinates; moves type-3 points onto their layer
// (a point standing exactly at its arc position keeps it) and recomputes point 1 of a regular
// mesh. Returns -1 when the processing order is incomplete
// or a type-2 point lacks its second reference; `refusal` (when given) names the point.
int PackPointVariables(int pointCount, MeshPointArray& points, int variableCount, std::span<double> variables,
                       int vflag, const MeshSizes& sizes, int columnCountCopy, const ObjectCounts& counts,
                       const LayerArray& layers, const ProjectSettingsRecord& settings,
                       MeshRefusal* refusal = nullptr);

// Places every point from the variables, writing clamped values back into them. A point whose
// variables are exactly those packing gives for it as it stands, about its references as they
// stand, keeps its coordinates: placed anew it could move in its last bits at every calculation.
// Returns -1 when the processing order ends early, two references coincide or two circles do
// not meet; the points after the failing one keep their coordinates. Allocates nothing.
int UnpackPointVariables(int pointCount, MeshPointArray& points, int variableCount,
                         std::span<double> variables, int vflag, const ObjectCounts& counts,
                         const LayerArray& layers, const ProjectSettingsRecord& settings,
                         const MeshSizes& sizes, int columnCountCopy);

// Point 1 of a regular mesh lies on the ground halfway (in arc length) between point 2 and
// point columnCountCopy + 2, its neighbours along the ground chain. Where that neighbour is point
// 1 itself (a point identical to it, as a merge of rows leaves it), point 1 stays where it is:
// halving towards point 2 anew at every load and calculation would move it by itself.
void PlacePointOneOnGround(int pointCount, MeshPointArray& points, int columnCountCopy,
                           const LayerRecord& ground);

}  // namespace zor
