// Shape checks of a trial mechanism: element edges crossing the ground surface, polygons that
// cross themselves. Both use a strict crossing test of their own: parallel within 1e-10 never
// crosses, and a meeting within 1e-10 of an end of either segment is no crossing, nor is one
// where an end point lies nearer to the other segment's line than 1e-12 times the largest
// coordinate.
#pragma once

#include <span>

#include "mesh/mesh_types.h"

namespace zor {

// True when the open segments (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4) cross by the strict test.
bool SegmentsCrossWithinTolerance(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4);

// Tests every ground segment against edges 1..edgesToCheck (leaving out the excluded edges) and
// writes each result into flag; stops at the first crossing with flag true and the ground
// segment (entries 1, 2) and the edge (entries 3, 4) in crossingX, crossingY. flag is left
// unchanged when no test is made (fewer than two ground points, or every edge excluded).
void PolylineCrossesEdges(int edgesToCheck, const MeshEdgeArray& edges, const MeshPointArray& points,
                          int groundPointCount, std::span<const double> groundX,
                          std::span<const double> groundY, int excludedCount,
                          std::span<const int> excludedEdges, Arr1<double, kMaxCrossingPoints>& crossingX,
                          Arr1<double, kMaxCrossingPoints>& crossingY, bool& flag);

// True when two sides of the closed polygon 1..pointCount that share no vertex cross; false
// for fewer than four vertices.
bool PolygonSelfIntersects(int pointCount, std::span<const double> x, std::span<const double> y);

// The evaluation's step for overlapping element edges: it tests nothing and writes false for
// every element of four or more corners, so it never rejects a geometry.
void FlagElementsWithManyNodes(int elementCount, const ElementArray& elements, bool& flag);

}  // namespace zor
