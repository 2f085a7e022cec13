// Structural members: polygons that replace the soil's weight in the elements they cover and
// act with their shear stress along the element edges they cover.
#pragma once

#include "model/model_arrays.h"

namespace zor {

using MemberArray = Arr1<MemberRecord, kMaxObjects>;

// Thins every member polygon (repeated consecutive points), removes members left with fewer
// than three points (the others move forward in order, memberCount shrinks, the slots behind
// keep their contents), and sets bounding boxes and centroids (a centroid stays when the
// polygon's area is not positive).
void PrepareMemberPolygons(int& memberCount, MemberArray& members);

// Member weights and shear, in every evaluation after the element weights, the edge strength
// and the other loads. Weights: an element overlapped by an active member counts the covered
// part with the member's unit weight. Shear: every kinematic edge gets Tau times its covered
// length across the edge (sign Vorzeichen) onto E1 and the opposite onto E2, and its cohesion
// reduced by the covered share; edges with directly assigned values are reduced from cInput.
// BT_x, BT_y of every element are set from scratch. pointCount is not read.
void DistributeMemberWeights(int memberCount, MemberArray& members, int elementCount,
                             Arr1<ElementRecord, kMaxElements>& elements, int kinematicEdgeCount,
                             Arr1<MeshEdgeRecord, kMaxEdges>& edges, int pointCount,
                             const Arr1<MeshPointRecord, kMaxPointSlots>& points);

// Zeroes the point count, the points and the centroid; flag, unit weight, Tau and box stay.
void ClearMemberRecord(MemberRecord& member);
// ClearMemberRecord for members 1..n.
void ClearMemberRecords(int n, MemberArray& members);

}  // namespace zor
