// Element polygons in metres (following the ground surface between the top corners of a ground
// element), bounding boxes, centroids, edge midpoints, and the global components of a vector
// given normal and tangential to an edge.
#pragma once

#include <span>

#include "mesh/mesh_types.h"

namespace zor {

// The polygon of one element from its polygon point list; for a ground element the layer-1
// vertices strictly between the arc positions of its first and last polygon points follow, in
// descending order. elementCount, pointCount and counts are not used.
void BuildElementPolygon(int elementCount, int pointCount, const ObjectCounts& counts,
                         const LayerArray& layers, ElementRecord& element, const MeshPointArray& points);

// BuildElementPolygon for elements 1..elementCount.
void BuildAllElementPolygons(int elementCount, int pointCount, const ObjectCounts& counts,
                             const LayerArray& layers, ElementArray& elements, const MeshPointArray& points);

// Midpoints of edges 1..edgeCount and area centroids of the polygons of elements 1..elementCount.
void ComputeEdgeMidpointsAndCentroids(const MeshSizes& sizes, ElementArray& elements, MeshEdgeArray& edges,
                                      const MeshPointArray& points);

// For edge edgeList[index]: (gx, gy) = -(a n + b t) with t the unit direction P1 -> P2 and
// n = (t_y, -t_x); an edge of length 1e-5 or less takes n = (0, 1), t = (-1, 0).
void EdgeComponentsToGlobal(int index, std::span<const int> edgeList, const MeshPointArray& points,
                            const MeshEdgeArray& edges, double& gx, double& gy, double a, double b);

}  // namespace zor
