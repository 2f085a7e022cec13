// Element polygons along the ground surface, centroids, midpoints and edge components.
#include "mesh/element_polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/mesh_builder.h"

namespace zor {
namespace {

using test::LoadMesh;
using test::PrepareMesh;

// Copies the 1-based polygon arrays, slots 1 to polygonPointCount, into a 0-based vector. Slot 0
// is skipped.
std::vector<XY> Polygon(const ElementRecord& element) {
  std::vector<XY> vertices;
  for (int i = 1; i <= element.polygonPointCount; ++i)
    vertices.push_back({element.polygonX[i], element.polygonY[i]});
  return vertices;
}

void ExpectPolygon(const ElementRecord& element, const std::vector<XY>& expected) {
  const auto actual = Polygon(element);
  // Inside a void helper, ASSERT only returns from the helper, so vertex comparison stops when the
  // counts differ.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12) << "vertex " << i + 1;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12) << "vertex " << i + 1;
  }
}

// Returns `count` arc positions starting at slot 1, because slot 0 of topArcPositions is not used.
std::vector<double> TopArcs(const ElementRecord& element, int count) {
  return std::vector<double>(element.topArcPositions.begin() + 1,
                             element.topArcPositions.begin() + 1 + count);
}

TEST(ElementPolygons, GroundElementsFollowTheGroundBetweenTheirTopCorners) {
  // Footing mesh: ground vertices at x = 1 and 3 lie under the top sides of elements 1 and 2.
  auto model = MakeModel();
  LoadMesh(test::MakeFootingMesh(), *model);
  ASSERT_EQ(PrepareMesh(*model), 0);
  const auto& e = model->elements;
  // After its right top corner (2, 0), the polygon takes in the ground vertex (1, 0) on its way
  // back toward (0, 0). The arcs rise from the left: 5, 6, 7 at x = 0, 1, 2.
  ExpectPolygon(e[1], {{0, 0}, {2, -2}, {2, 0}, {1, 0}});
  EXPECT_EQ(TopArcs(e[1], 3), (std::vector<double>{5, 6, 7}));
  ExpectPolygon(e[2], {{2, 0}, {2, -2}, {4, -2}, {4, 0}, {3, 0}});
  EXPECT_EQ(TopArcs(e[2], 3), (std::vector<double>{7, 8, 9}));
  // Both top corners on one ground segment: nothing inserted.
  ExpectPolygon(e[3], {{4, 0}, {4, -2}, {6, 0}});
  EXPECT_EQ(TopArcs(e[3], 2), (std::vector<double>{9, 11}));

  // The inserted vertex lies on the top line, so the centroid is that of the triangle (0,0),
  // (2,-2), (2,0): (4/3, -2/3).
  EXPECT_NEAR(e[1].centroidX, 4.0 / 3, 1e-12);
  EXPECT_NEAR(e[1].centroidY, -2.0 / 3, 1e-12);
  EXPECT_NEAR(e[2].centroidX, 3.0, 1e-12);
  EXPECT_NEAR(e[2].centroidY, -1.0, 1e-12);
  EXPECT_NEAR(e[3].centroidX, 14.0 / 3, 1e-12);
  EXPECT_NEAR(e[3].centroidY, -2.0 / 3, 1e-12);
  EXPECT_EQ((std::vector<double>{e[2].bboxXmin, e[2].bboxYmin, e[2].bboxXmax, e[2].bboxYmax}),
            (std::vector<double>{2, -2, 4, 0}));

  const auto& edges = model->meshEdges;
  // Midpoints are half-sums of the end points, here (4, -1).
  EXPECT_EQ(edges[4].midX, 4.0);
  EXPECT_EQ(edges[4].midY, -1.0);
  EXPECT_EQ(edges[7].midX, 1.0);
  EXPECT_EQ(edges[7].midY, 0.0);

  // The footing (edge 6 from (6,0) to (4,0)) pushed down: vn = 1 turns into (0, -1).
  EXPECT_NEAR(model->displacementEdges[1].directionX, 0.0, 1e-15);
  EXPECT_NEAR(model->displacementEdges[1].directionY, -1.0, 1e-15);
}

// One quadrilateral 4 m wide under a ground with two 1 m bumps between its top corners.
std::unique_ptr<ModelArrays> BumpyGroundElement() {
  test::MeshRecipe recipe;
  // Three ground vertices, at x = 1, 2 and 3, lie between the top corners (0, 0) and (4, 0). Each
  // bump side is √2 long.
  recipe.ground = {{-10, 0}, {0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {10, 0}};
  recipe.points = {{1, 0, 0, 0}, {1, 0, 0, -2}, {1, 0, 4, -2}, {1, 0, 4, 0}};
  recipe.elements = {{{1, 2, 3, 4}, {3, 1, 2, 4}}};
  recipe.edges = {{0, 2, 3, 1, 0}, {4, 3, 4, 1, 2}, {-2, 1, 2, 1, -1}, {-1, 4, 1, 1, -1}};
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  // This is an EXPECT, not an ASSERT, because ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_EQ(PrepareMesh(*model), 0);
  return model;
}

TEST(ElementPolygons, ThreeGroundVerticesInsertedInDescendingOrder) {
  auto model = BumpyGroundElement();
  const ElementRecord& element = model->elements[1];
  EXPECT_EQ(element.polygonVertexCount, 4);
  // The corners come first, then the inserted ground vertices, from the right corner back: x = 3,
  // 2, 1.
  ExpectPolygon(element, {{0, 0}, {0, -2}, {4, -2}, {4, 0}, {3, 1}, {2, 0}, {1, 1}});
  const double r = std::sqrt(2.0);
  const auto arcs = TopArcs(element, 5);
  // The ground starts at x = -10, so the arc is 10 at x = 0 and grows by √2 over each bump side,
  // reaching 10 + 4√2 at x = 4.
  const std::vector<double> expected = {10, 10 + r, 10 + 2 * r, 10 + 3 * r, 10 + 4 * r};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(arcs[i], expected[i], 1e-12) << i;
  // Rectangle 8 m² at (2, -1) and two triangles of 1 m² at (1, 1/3) and (3, 1/3).
  EXPECT_NEAR(element.centroidX, 2.0, 1e-12);
  EXPECT_NEAR(element.centroidY, (-8.0 + 2.0 / 3) / 10, 1e-12);
  EXPECT_EQ((std::vector<double>{element.bboxXmin, element.bboxYmin, element.bboxXmax, element.bboxYmax}),
            (std::vector<double>{0, -2, 4, 1}));
}

TEST(ElementPolygons, NothingInsertedWhenTheFirstCornerLiesFurtherAlongTheGround) {
  auto model = BumpyGroundElement();
  // Point 1's layer value of 20 puts its arc beyond the second corner's 10 + 4√2 ≈ 15.66. With the
  // first corner further along, no ground vertex is inserted and the polygon keeps its 4 corners.
  model->meshPoints[1].layerValue = 20.0;
  BuildAllElementPolygons(1, 4, model->objectCounts, model->layers, model->elements, model->meshPoints);
  const ElementRecord& element = model->elements[1];
  EXPECT_EQ(element.polygonPointCount, 4);
  EXPECT_EQ(element.topArcPositions[1], 20.0);
  EXPECT_NEAR(element.topArcPositions[2], 10 + 4 * std::sqrt(2.0), 1e-12);
}

TEST(ElementPolygons, CentroidsOfTriangleDegenerateAndEmptyPolygons) {
  auto model = MakeModel();
  MeshSizes sizes;
  sizes.elementCount = 3;
  auto& e = model->elements;
  // Slot 0 of each array is unused, so the triangle is (0,0), (1,0), (0,1) with centroid (1/3,
  // 1/3).
  e[1].polygonPointCount = 3;
  e[1].polygonX = {0, 1, 0, 0};
  e[1].polygonY = {0, 0, 1, 0};
  e[2].polygonPointCount = 3;  // three points on a line: the sums themselves
  e[2].polygonX = {0, 0, 1, 2};
  e[2].polygonY = {0, 0, 1, 2};
  e[3].polygonVertexCount = 0;
  // A polygon with no vertices keeps its bounding box at the start values: minima 1e10 and maxima
  // -1e10, so each minimum lies above its maximum.
  BuildElementPolygon(3, 0, model->objectCounts, model->layers, e[3], model->meshPoints);
  ComputeEdgeMidpointsAndCentroids(sizes, e, model->meshEdges, model->meshPoints);
  EXPECT_NEAR(e[1].centroidX, 1.0 / 3, 1e-15);
  EXPECT_NEAR(e[1].centroidY, 1.0 / 3, 1e-15);
  EXPECT_EQ(e[2].centroidX, 0.0);
  EXPECT_EQ(e[2].centroidY, 0.0);
  EXPECT_EQ(e[3].centroidX, 0.0);
  EXPECT_EQ((std::vector<double>{e[3].bboxXmin, e[3].bboxYmin, e[3].bboxXmax, e[3].bboxYmax}),
            (std::vector<double>{1e10, 1e10, -1e10, -1e10}));
}

TEST(EdgeComponentsToGlobal, NormalAndTangentialPartsOnAnEdge) {
  auto model = MakeModel();
  auto& p = model->meshPoints;
  p[1] = MeshPointRecord{.x = 0, .y = 0};
  p[2] = MeshPointRecord{.x = 0, .y = 1};
  p[3] = MeshPointRecord{.x = 3, .y = 4};
  model->meshEdges[5].P1 = 1;
  model->meshEdges[5].P2 = 2;
  model->meshEdges[6].P1 = 1;
  model->meshEdges[6].P2 = 3;
  model->meshEdges[7].P1 = 3;
  model->meshEdges[7].P2 = 3;
  // The list is 1-based: positions 1, 2 and 3 pick edges 5, 6 and 7.
  const Arr1<int, kMaxDisplacementEdges> list = {0, 5, 6, 7};
  double gx = 0;
  double gy = 0;
  // Results follow g = -(vn·n + vt·t) with t the unit direction P1→P2 and n = (t.y, -t.x). Edge 5
  // has t = (0, 1) and n = (1, 0), so a normal 1 gives (-1, 0).
  EdgeComponentsToGlobal(1, list, p, model->meshEdges, gx, gy, 1.0, 0.0);
  EXPECT_EQ(gx, -1.0);
  EXPECT_EQ(gy, 0.0);
  EdgeComponentsToGlobal(1, list, p, model->meshEdges, gx, gy, 0.0, 1.0);
  // gx is 0 and not -1, so the call overwrites its outputs instead of adding to them.
  EXPECT_EQ(gx, 0.0);
  EXPECT_EQ(gy, -1.0);
  EdgeComponentsToGlobal(2, list, p, model->meshEdges, gx, gy, 2.0, 1.0);  // n = (0.8, -0.6), t = (0.6, 0.8)
  EXPECT_NEAR(gx, -(2 * 0.8 + 0.6), 1e-15);
  EXPECT_NEAR(gy, -(-2 * 0.6 + 0.8), 1e-15);
  EdgeComponentsToGlobal(3, list, p, model->meshEdges, gx, gy, 2.0, 1.0);  // no length: n = (0,1), t = (-1,0)
  // With t = (-1, 0) and n = (0, 1): gx = -(2·0 + 1·(-1)) = 1 and gy = -(2·1 + 1·0) = -2.
  EXPECT_EQ(gx, 1.0);
  EXPECT_EQ(gy, -2.0);
}

}  // namespace
}  // namespace zor
