// Numbering of the regular meshes: nr element rows by nc element columns of quadrilaterals.
//
// Point (line i, column line j) = (nc + 1) i + j + 1, line 0 along the ground surface; element
// (row r, column m) = r nc + m + 1 owns its lower edge 2k-1 and its next-column edge 2k; the
// free edges follow: column line 0 from the deepest up, then point line 0 from right to left.
#pragma once

#include <span>

#include "model/records.h"

namespace zor {

// Writes P1, P2 and Rand_Typ of edges 1..K + nr + nc, Randnummer 1..nr, and turns the free
// boundary points (all of the boundary but the inner points of the deepest line) from OptTyp 2
// into 3. vflag other than 1 runs every edge 1..edgeCount the other way. edges and points are
// 1-based; nothing is written when the counts do not fit them or the displacement-edge list.
void NumberRegularMeshTopology(int kinematicEdgeCount, int rows, int columns, int freeEdgeCount,
                               int edgeCount, Arr1<int, kMaxDisplacementEdges>& Randnummer,
                               std::span<MeshEdgeRecord> edges, int vflag, int pointCount,
                               std::span<MeshPointRecord> points);

}  // namespace zor
