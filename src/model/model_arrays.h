// The whole model: the 21 fixed-capacity arrays in their canonical order.
#pragma once

#include <memory>

#include "model/records.h"
#include "model/settings.h"

namespace zor {

struct ModelArrays {
  ProjectSettingsRecord projectSettings;
  ObjectCounts objectCounts;
  MeshSizes meshSizes;
  Arr1<ElementRecord, kMaxElements> elements{};
  Arr1<MeshPointRecord, kMaxPointSlots> meshPoints{};
  Arr1<MeshEdgeRecord, kMaxEdges> meshEdges{};
  MeshEditRequest meshEditRequest;
  Arr1<DisplacementEdgeRow, kMaxDisplacementEdges> displacementEdges{};
  Arr1<OuterEdgeRow, kMaxOuterEdges> outerEdges{};
  Arr1<AnchorRecord, kMaxObjects> anchors{};
  Arr1<PileRecord, kMaxObjects> piles{};
  Arr1<LayerRecord, kMaxObjects> layers{};
  AuxPointRecord auxPoints;
  Arr1<SurfaceLoadRecord, kMaxObjects> surfaceLoads{};
  GroundWaterRecord groundWater;
  CapillaryRecord capillary;
  Arr1<MemberRecord, kMaxObjects> members{};
  Arr1<AreaLoadRecord, kMaxObjects> areaLoads{};
  Arr1<LineLoadRecord, kMaxObjects> lineLoads{};
  OptimisationRecord optimisation;
  Arr1<ForcePolygonRecord, kMaxElements> forcePolygons{};
};

// The model is about two megabytes: it always lives on the heap.
inline std::unique_ptr<ModelArrays> MakeModel() {
  return std::make_unique<ModelArrays>();
}

// Completes a polyline stored with n inner points 2..n+1: x1 = xmin, y1 = y2,
// x(n+2) = xmax, y(n+2) = y(n+1). Needs 0 <= n <= capacity - 2.
template <class XArray, class YArray>
void ApplyEndPointRule(XArray& x, YArray& y, int innerPointCount, double xmin, double xmax) {
  const int n = innerPointCount;
  x[1] = xmin;
  y[1] = y[2];
  x[n + 2] = xmax;
  y[n + 2] = y[n + 1];
}

// Normalises a mesh point as the reader and the writer do: OptTyp <= 0 becomes 1, a negative
// dependency becomes 0, and a point-dependent type whose dependency exceeds the point count
// becomes a fixed point.
void NormaliseMeshPoint(MeshPointRecord& point, int pointCount);

}  // namespace zor
