// Friction and cohesion of the kinematic edges averaged over the layers they cross, and the
// helpers the load distributions share for lines cut into pieces and points in polygons.
#pragma once

#include <span>

#include "model/model_arrays.h"

namespace zor {

// Pieces between consecutive parameters t[1..n]: mid[i] = (t[i] + t[i+1]) / 2 and
// len[i] = t[i+1] - t[i] for i = 1..n-1; nothing for n < 2.
void IntervalMidpointsAndLengths(int n, std::span<const double> t, std::span<double> mid,
                                 std::span<double> len);

// Where a point lies relative to the closed polygon of vertices 1..n: 1 inside, 0 outside (or
// outside the given box), -1 on a vertex or on a vertical side. A point on a sloping or
// horizontal side belongs to the polygon that lies below that side, so that a point on a side
// shared by two elements belongs to exactly one of them.
int PointInPolygonWithBox(double x, double y, std::span<const double> xs, std::span<const double> ys, int n,
                          double xmin, double ymin, double xmax, double ymax);

// The same with the polygon's own bounding box.
int PointInPolygon(double x, double y, int n, std::span<const double> xs, std::span<const double> ys);

// True when the point lies on or below the open polyline of points 1..n (drawn left to right),
// by the count of crossings of the upward vertical ray.
bool PointOnOrBelowPolyline(double x, double y, int n, std::span<const double> xs,
                            std::span<const double> ys);

// Sets tanPhi, c, phi and admissibleTension of the kinematic edges 1..kinematicEdgeCount for
// the current point coordinates; edges with ScherFlag set keep their assigned tanPhi and c, and
// the displacement edges get the multipliers phi-mult and c-mult.
void AverageEdgeStrengthFromLayers(const MeshSizes& sizes, const ObjectCounts& counts,
                                   Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                   const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                   const Arr1<LayerRecord, kMaxObjects>& layers,
                                   const ProjectSettingsRecord& settings,
                                   const OptimisationRecord& optimisation);

}  // namespace zor
