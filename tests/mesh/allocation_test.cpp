// The per-evaluation mesh work allocates nothing once the model is loaded. Every heap
// allocation of this test program is counted.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/analysis_geometry.h"
#include "loads/anchors.h"
#include "loads/area_line_loads.h"
#include "loads/members.h"
#include "loads/piles.h"
#include "loads/surface_loads.h"
#include "mesh/element_polygons.h"
#include "mesh/point_variables.h"
#include "mesh/shape_checks.h"
#include "support/counting_allocations.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

using test::allocationCount;

// One candidate geometry as the evaluation prepares it: points, polygons, midpoints, checks.
int EvaluateGeometry(ModelArrays& m) {
  // Runs one evaluation's geometry steps in a fixed order: unpack the point variables, build the
  // element polygons, then take midpoints and centroids from those polygons. It then checks the
  // ground line against the kinematic edges and each polygon for self-intersection, and lets
  // FlagElementsWithManyNodes run so its work is inside what the test measures.
  MeshSizes& s = m.meshSizes;
  // The unpack status goes into the returned code unchanged, so the code is zero only when this
  // status is zero too.
  const int status =
      UnpackPointVariables(s.pointCount, m.meshPoints, m.optimisation.variableCount, m.optimisation.variables,
                           s.vflag, m.objectCounts, m.layers, m.projectSettings, s, s.columnCountCopy);
  BuildAllElementPolygons(s.elementCount, s.pointCount, m.objectCounts, m.layers, m.elements, m.meshPoints);
  // Centroids and bounding boxes come from the polygons just built, so this call must follow
  // BuildAllElementPolygons.
  ComputeEdgeMidpointsAndCentroids(s, m.elements, m.meshEdges, m.meshPoints);
  // Starts false, and the returned code adds 100 whenever the check leaves it true.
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
  // Example: status 2, a crossing and one self-intersecting polygon give 2 + 100 + 1000 = 1102, so
  // zero means every check passed.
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
  // A first call outside the count lets any allocation made only on a first run fall outside the
  // measured call.
  EvaluateGeometry(*model);

  const long before = allocationCount.load();
  // Only the difference between the counter readings around this call counts, so allocations made
  // while the model was loaded do not count.
  const int result = EvaluateGeometry(*model);
  const long allocations = allocationCount.load() - before;
  EXPECT_EQ(result, 0);
  EXPECT_EQ(allocations, 0);

  // The counter does see allocations.
  const long probe = allocationCount.load();
  // A heap-made vector with ten ints needs at least two allocations, one for the vector object and
  // one for its buffer. So at least 2 shows that the zero above comes from real counting.
  auto* values = new std::vector<int>(10);
  delete values;
  EXPECT_GE(allocationCount.load() - probe, 2);
}

// The load distributions of one evaluation, with one load of every kind.
void DistributeLoads(ModelArrays& m) {
  // Runs every kind of load distribution once, surface loads first, as one evaluation does.
  const MeshSizes& s = m.meshSizes;
  const ObjectCounts& c = m.objectCounts;
  DistributeSurfaceLoadsToTopEdges(c, s, m.elements, m.meshPoints, m.surfaceLoads);
  DistributeAreaLoadsToElements(c, s, m.areaLoads, m.elements, m.meshPoints, m.meshEdges, m.layers);
  DistributeLineLoadsToElements(c.lineLoadCount, m.lineLoads, s.elementCount, m.elements,
                                s.kinematicEdgeCount, s.edgeCount, m.meshEdges, s.pointCount, m.meshPoints,
                                m.layers, s.outerEdgeCount, m.outerEdges);
  TransferAnchorForcesToElements(c.anchorCount, m.anchors, s, m.elements, m.meshEdges, m.meshPoints);
  TransferPileForcesToElements(c.pileCount, m.piles, s, m.elements, m.meshEdges, m.meshPoints);
  DistributeMemberWeights(c.memberCount, m.members, s.elementCount, m.elements, s.kinematicEdgeCount,
                          m.meshEdges, s.pointCount, m.meshPoints);
}

TEST(MeshAllocation, DistributingTheLoadsAllocatesNothing) {
  auto model = MakeModel();
  ModelArrays& m = *model;
  test::LoadMesh(test::MakeFootingMesh(), m);
  ASSERT_EQ(test::PrepareMesh(m), 0);
  // Edge lengths, areas, a velocity and edge signs are set by hand here, so the distributions
  // below have nonzero geometry to work on.
  ComputeEdgeLengthsAndNormals(m.meshSizes.edgeCount, m.meshPoints, m.meshEdges);
  for (int e = 1; e <= 3; ++e) m.elements[e].Flaeche = 2.0;
  m.elements[2].vx = -1;
  for (int j = 1; j <= m.meshSizes.kinematicEdgeCount; ++j) m.meshEdges[j].Vorzeichen = 1;
  ObjectCounts& c = m.objectCounts;
  // One load of each kind, so no distribution returns early for lack of objects.
  c.surfaceLoadCount = c.areaLoadCount = c.lineLoadCount = c.anchorCount = c.pileCount = c.memberCount = 1;
  m.surfaceLoads[1] = SurfaceLoadRecord{1, 1, 0, 10, 0, 5, 0, 10, 0};
  // Each record's prepare step runs before the distribution that reads it, and it runs outside the
  // measured call.
  FitSurfaceLoadsToGround(1, m.surfaceLoads, m.layers);
  m.areaLoads[1] = AreaLoadRecord{1, 1, -0.5, 0, -10, 5, -0.5, 0, -10};
  PrepareAreaLoads(1, m.areaLoads);
  m.lineLoads[1] = LineLoadRecord{1, 3, -1, 0, -10};
  m.anchors[1] = AnchorRecord{1, 0, 3, -1, 5, -1, 100, 2};
  m.anchors[1].t = 10;
  PrepareAnchorGeometry(1, m.anchors);
  m.piles[1] = PileRecord{1, 0, 3, -1, 5, -1, 5, 0, 20, 0, 10, 8};
  PreparePileGeometry(1, m.piles);
  m.members[1] = MemberRecord{1, 4, {0, 1.5, 3.5, 3.5, 1.5}, {0, -1.5, -1.5, 1, 1}, 25, 100};
  PrepareMemberPolygons(c.memberCount, m.members);
  // The first distribution is a warm-up, as in the test above.
  DistributeLoads(m);

  const long before = allocationCount.load();
  DistributeLoads(m);
  EXPECT_EQ(allocationCount.load() - before, 0);
  // Nonzero sums on element 2 show that the measured call did real work, so the zero count is not
  // from skipped loads.
  EXPECT_NE(m.elements[2].anchorSumX, 0);
  EXPECT_NE(m.elements[2].BT_y, 0);
}

}  // namespace
}  // namespace zor
