// Nearest-point searches for mouse picking, and clearing of the model arrays.
#pragma once

#include <span>

#include "model/model_arrays.h"

namespace zor {

// Nearest of points 1..n (ties go to the later point). An empty list gives index 1, distance
// 1e10 and the first entry's coordinates. Returns the index.
int NearestPointOfList(double x, double y, int n, std::span<const double> xs, std::span<const double> ys,
                       double& nearestX, double& nearestY, int& index, double& distance);

// index1 unless the first point is strictly farther from (x, y).
int NearerOfTwoPoints(int index1, double x1, double y1, int index2, double x2, double y2, double x, double y);

// Pixel variant: the distance is the truncated square root of the integer sum of squares,
// computed in 64 bits so that far-away pixels cannot overflow.
void NearestScreenPoint(int x, int y, int n, std::span<const int> xs, std::span<const int> ys, int& nearestX,
                        int& nearestY, int& index, int& distance);

// Nearest vertex of all layer polylines (ties go to the later layer). Without layers the
// point outputs keep their values and layer and vertex are 1.
void NearestLayerPoint(double x, double y, const ObjectCounts& counts,
                       const Arr1<LayerRecord, kMaxObjects>& layers, double& nearestX, double& nearestY,
                       int& layer, int& vertex);

// Nearest vertex of all member polygons, with the same rules.
void NearestMemberPoint(double x, double y, int memberCount, const Arr1<MemberRecord, kMaxObjects>& members,
                        double& nearestX, double& nearestY, int& member, int& vertex);

// Sets all 21 model arrays to zero.
void ClearModelArrays(ModelArrays& model);

// Sets the eight mesh arrays to zero: mesh sizes, elements, edges, points, outer edges,
// displacement edges, the mesh-edit request and the force polygons.
void ClearMeshArrays(ModelArrays& model);

}  // namespace zor
