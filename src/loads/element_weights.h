// Element areas, mean unit weights and weights from the soil layers and the water body, with
// the flank values of the pseudo-3-D calculation.
#pragma once

#include <span>

#include "model/model_arrays.h"

namespace zor {

// The mesh services the weight pass relies on, with the signatures of the mesh routines
// BuildElementPolygon, PolygonSelfIntersects and ComputeEdgeMidpointsAndCentroids. An entry left
// empty is skipped: the element polygons and bounding boxes are then used as they stand and no
// self-crossing test is made.
struct ElementPolygonServices {
  void (*buildElementPolygon)(int elementCount, int pointCount, const ObjectCounts& counts,
                              const Arr1<LayerRecord, kMaxObjects>& layers, ElementRecord& element,
                              const Arr1<MeshPointRecord, kMaxPointSlots>& points) = nullptr;
  bool (*polygonSelfIntersects)(int n, std::span<const double> x, std::span<const double> y) = nullptr;
  void (*computeEdgeMidpointsAndCentroids)(const MeshSizes& sizes,
                                           Arr1<ElementRecord, kMaxElements>& elements,
                                           Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                           const Arr1<MeshPointRecord, kMaxPointSlots>& points) = nullptr;
};

// Copies the first n points of the water body into x, y (1-based) and returns the height range
// of the water table.
void CopyWaterBodyPolygon(const GroundWaterRecord& water, int n, std::span<double> x, std::span<double> y,
                          double& yMin, double& yMax);

// Height of the polyline (points 1..n, left to right) above the point: y_line(x) - y. 0 for
// n < 2, right of the last point and on a vertical segment; left of the first point the first
// segment's line is used.
double DepthBelowPolyline(double x, double y, int n, std::span<const double> xs, std::span<const double> ys);

// Area, unit weight and weight of every element in every evaluation; with calc3D also the
// centroid depth below the ground line and the flank averages. status 0 on success, -1 when an
// element polygon crosses itself, has no positive area or cannot be clipped; the elements from
// the failing one on keep area and weight 0.
void ComputeElementWeights(const ProjectSettingsRecord& settings, ObjectCounts& counts,
                           const MeshSizes& sizes, Arr1<ElementRecord, kMaxElements>& elements,
                           Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                           const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                           const GroundWaterRecord& water, const Arr1<LayerRecord, kMaxObjects>& layers,
                           int& status, const ElementPolygonServices& services = {});

}  // namespace zor
