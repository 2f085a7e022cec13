// The per-evaluation mesh work allocates nothing once the model is loaded. Every heap
// allocation of this test program goes through the counting operator new below.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "mesh/element_polygons.h"
#include "mesh/point_variables.h"
#include "mesh/shape_checks.h"
#include "support/mesh_builder.h"

namespace {
std::atomic<long> allocationCount{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace zor {
namespace {

// One candidate geometry as the evaluation prepares it: points, polygons, midpoints, checks.
int EvaluateGeometry(ModelArrays& m) {
  MeshSizes& s = m.meshSizes;
  const int status =
      UnpackPointVariables(s.pointCount, m.meshPoints, m.optimisation.variableCount, m.optimisation.variables,
                           s.vflag, m.objectCounts, m.layers, m.projectSettings, s, s.columnCountCopy);
  BuildAllElementPolygons(s.elementCount, s.pointCount, m.objectCounts, m.layers, m.elements, m.meshPoints);
  ComputeEdgeMidpointsAndCentroids(s, m.elements, m.meshEdges, m.meshPoints);
  bool crossing = false;
  const LayerRecord& ground = m.layers[1];
  PolylineCrossesEdges(s.kinematicEdgeCount, m.meshEdges, m.meshPoints, ground.pointCount, ground.x, ground.y,
                       s.Anzahl_Flex_Raender, s.Randnummer, m.projectSettings.crossingPointsX,
                       m.projectSettings.crossingPointsY, crossing);
  int selfIntersecting = 0;
  for (int k = 1; k <= s.elementCount; ++k) {
    const ElementRecord& e = m.elements[k];
    selfIntersecting += PolygonSelfIntersects(e.polygonPointCount, e.polygonX, e.polygonY) ? 1 : 0;
  }
  bool overlap = false;
  FlagElementsWithManyNodes(s.elementCount, m.elements, overlap);
  return status + (crossing ? 100 : 0) + 1000 * selfIntersecting;
}

TEST(MeshAllocation, EvaluatingAFullSizeMeshAllocatesNothing) {
  // 104 elements on a slope with several ground vertices under the elements.
  const std::vector<XY> ground = {{0, 10}, {10, 10}, {12, 9}, {14, 8}, {16, 7},
                                  {18, 6}, {20, 5},  {30, 5}, {60, 5}};
  auto model = MakeModel();
  test::LoadMesh(test::MakeOneRowSlopeMesh(104, 1, ground, 3, 40, 6), *model);
  ASSERT_EQ(model->meshSizes.elementCount, 104);
  ASSERT_EQ(test::PrepareMesh(*model), 0);
  EvaluateGeometry(*model);

  const long before = allocationCount.load();
  const int result = EvaluateGeometry(*model);
  const long allocations = allocationCount.load() - before;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(allocations, 0);

  // The counter does see allocations.
  const long probe = allocationCount.load();
  auto* values = new std::vector<int>(10);
  delete values;
  EXPECT_GE(allocationCount.load() - probe, 2);
}

}  // namespace
}  // namespace zor
