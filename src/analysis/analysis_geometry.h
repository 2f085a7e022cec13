// Geometric helpers of the analysis: overflow-safe length and unit normal of a segment, the edge
// geometry of a mesh, and appending points to a pair list.
#pragma once

#include <span>

#include "model/records.h"

namespace zor {

// L and the right-hand unit normal (dy, -dx)/L of the direction (dx, dy), without forming the
// square of a large component. Components beyond 1e100 in magnitude are clamped to +-1e100 and
// written back; dx = dy = 0 gives L = 0 and normal (0, 0).
void ComputeLengthAndNormal(double& dx, double& dy, double& L, double& nx, double& ny);

// Randlaenge, dirX, dirY of edges 1..edgeCount from their end points P1 -> P2 (the points are
// not changed by the clamp). Edges whose end-point numbers are out of range get length 0.
void ComputeEdgeLengthsAndNormals(int edgeCount, std::span<const MeshPointRecord> points,
                                  std::span<MeshEdgeRecord> edges);

// Stores x(i), y(i) as point pair offset + i of pairs (positions 2(offset+i)-1 and 2(offset+i)),
// i = 1..n; n < 1 stores nothing.
void AppendPointPairs(std::span<const double> x, std::span<const double> y, int n, int offset,
                      std::span<double> pairs);

}  // namespace zor
