// Mesh topology: the ground chain of regular and individual meshes, the processing order, the
// element polygon lists, side codes, adjacency, and every rejection rule.
#include "mesh/topology.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mesh/point_variables.h"
#include "support/mesh_builder.h"
#include "support/mesh_rejections.h"

namespace zor {
namespace {

using test::BuildTopology;
using test::LoadMesh;
using test::MakeFootingMesh;
using test::MakeOneRowSlopeMesh;
using test::MakeRegularMesh;

// A crest at y = 10, a 1:1 slope and a flat toe at y = 0 (arc positions 0, 10, 24.14, 44.14).
const std::vector<XY> kSlope = {{0, 10}, {10, 10}, {20, 0}, {40, 0}};

XY Grid(int line, int position) {
  return {static_cast<double>(position), -static_cast<double>(line)};
}

struct Row {
  int point, edge, element;
};

void ExpectTable(const ModelArrays& model, const std::vector<Row>& rows) {
  for (std::size_t r = 1; r <= rows.size(); ++r) {
    EXPECT_EQ(model.outerEdges[r].point, rows[r - 1].point) << "row " << r;
    EXPECT_EQ(model.outerEdges[r].edge, rows[r - 1].edge) << "row " << r;
    EXPECT_EQ(model.outerEdges[r].element, rows[r - 1].element) << "row " << r;
  }
}

std::vector<int> ProcessingOrder(const ModelArrays& model) {
  std::vector<int> order;
  for (int i = 1; i <= model.meshSizes.pointCount; ++i) order.push_back(model.meshPoints[i].processingOrder);
  return order;
}

TEST(OuterEdgeList, OneRowSlopeMeshRunsUpTheFreeSideAlongTheGroundAndDownTheDisplacementEdge) {
  auto model = MakeModel();
  LoadMesh(MakeOneRowSlopeMesh(3, 1, kSlope, 5, 30, 4), *model);
  ASSERT_EQ(BuildTopology(*model), 0);
  const MeshSizes& sizes = model->meshSizes;
  EXPECT_EQ(sizes.AutoTyp, 2);
  EXPECT_EQ(sizes.Anzahl_Spalten, 3);
  EXPECT_EQ(sizes.columnCountCopy, 3);
  EXPECT_EQ(sizes.flexEdgeCountCopy, 1);
  EXPECT_EQ(sizes.outerEdgeCount, 5);
  EXPECT_EQ(sizes.outerEdgeExtent, 6);
  EXPECT_EQ(sizes.doubledOuterEdgeCount, 8);
  // K = 6: edge 7 the free side, 8..10 the top edges, 6 the displacement edge.
  ExpectTable(*model, {{5, 7, 1}, {1, 8, 1}, {2, 9, 2}, {3, 10, 3}, {4, 6, 3}, {8, 0, 0}});

  // The chain from P2 back to P1, then the lower points from the elements.
  EXPECT_EQ(ProcessingOrder(*model), (std::vector<int>{8, 4, 3, 2, 1, 5, 6, 7}));
  const auto& p = model->meshPoints;
  EXPECT_EQ(p[8].referenceA, 0);
  EXPECT_EQ(p[4].referenceA, 8);
  EXPECT_EQ(p[1].referenceA, 2);
  EXPECT_EQ(p[5].referenceA, 2);  // point 1 is passed over for the next chain point
  EXPECT_EQ(p[5].referenceB, 0);
  EXPECT_EQ(p[6].referenceA, 2);  // corner after and before it in element 1 (1 5 6 2)
  EXPECT_EQ(p[6].referenceB, 5);
  EXPECT_EQ(p[7].referenceA, 3);
  EXPECT_EQ(p[7].referenceB, 6);
  for (int q : {1, 2, 3, 4, 5, 8}) EXPECT_TRUE(p[q].onGroundChain) << q;
  for (int q : {6, 7}) EXPECT_FALSE(p[q].onGroundChain) << q;

  // The ground side closes every polygon; point 1 and the inner displacement-edge end drop out.
  const auto& e = model->elements;
  EXPECT_EQ(e[1].polygonVertexCount, 3);
  EXPECT_EQ((std::vector<int>{e[1].polygonPoints[1], e[1].polygonPoints[2], e[1].polygonPoints[3]}),
            (std::vector<int>{5, 6, 2}));
  EXPECT_EQ(e[2].polygonVertexCount, 4);
  EXPECT_EQ((std::vector<int>{e[2].polygonPoints[1], e[2].polygonPoints[4]}), (std::vector<int>{2, 3}));
  EXPECT_EQ(e[3].polygonVertexCount, 3);
  EXPECT_EQ((std::vector<int>{e[3].polygonPoints[1], e[3].polygonPoints[2], e[3].polygonPoints[3]}),
            (std::vector<int>{3, 7, 8}));
}

TEST(OuterEdgeList, OneRowSlopeMeshWithTheDisplacementEdgeOnTheLeftRunsTheOtherWay) {
  auto model = MakeModel();
  LoadMesh(MakeOneRowSlopeMesh(3, -1, kSlope, 30, 5, 4), *model);
  ASSERT_EQ(BuildTopology(*model), 0);
  EXPECT_EQ(model->meshSizes.outerEdgeCount, 5);
  EXPECT_EQ(model->meshSizes.outerEdgeExtent, 6);
  ExpectTable(*model, {{8, 6, 3}, {4, 10, 3}, {3, 9, 2}, {2, 8, 1}, {1, 7, 1}, {5, 0, 0}});
  EXPECT_EQ(ProcessingOrder(*model), (std::vector<int>{8, 4, 3, 2, 1, 5, 6, 7}));
  EXPECT_EQ(model->meshPoints[5].referenceA, 2);
  const auto& e = model->elements;
  EXPECT_EQ((std::vector<int>{e[1].polygonPoints[1], e[1].polygonPoints[2], e[1].polygonPoints[3]}),
            (std::vector<int>{2, 6, 5}));
  EXPECT_EQ((std::vector<int>{e[3].polygonPoints[1], e[3].polygonPoints[2], e[3].polygonPoints[3]}),
            (std::vector<int>{8, 7, 3}));
}

TEST(OuterEdgeList, TwoRowsBringBothDisplacementEdgesIntoTheChain) {
  auto model = MakeModel();
  LoadMesh(MakeRegularMesh(2, 3, 1, 1, Grid), *model);
  ASSERT_EQ(BuildTopology(*model), 0);
  EXPECT_EQ(model->meshSizes.AutoTyp, 1);
  EXPECT_EQ(model->meshSizes.outerEdgeCount, 7);
  EXPECT_EQ(model->meshSizes.outerEdgeExtent, 8);
  // K = 12: 13, 14 column line 0 from the deepest up; 15..17 along the ground; 6 and 12.
  ExpectTable(
      *model,
      {{9, 13, 4}, {5, 14, 1}, {1, 15, 1}, {2, 16, 2}, {3, 17, 3}, {4, 6, 3}, {8, 12, 6}, {12, 0, 0}});
}

TEST(OuterEdgeList, StandardMeshOutsideTheRegularLayoutBecomesIndividualForGood) {
  struct Case {
    std::string name;
    std::function<void(ModelArrays&)> damage;
  };
  const std::vector<Case> cases = {
      {"a triangle", [](ModelArrays& m) { m.elements[2].Punkt_Anzahl = 3; }},
      {"an extra point",
       [](ModelArrays& m) {
         m.meshSizes.pointCount = 7;
         m.meshPoints[7].OptTyp = 1;
       }},
      {"an extra free edge",
       [](ModelArrays& m) {
         m.meshSizes.edgeCount = 8;
         m.meshSizes.freeEdgeCount = 4;
         m.meshEdges[8] = MeshEdgeRecord{.Rand_Typ = -2, .P1 = 4, .P2 = 5, .E1 = 1, .E2 = -1};
       }},
      {"a mesh type without a layout", [](ModelArrays& m) { m.meshSizes.AutoTyp = 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = MakeModel();
    LoadMesh(MakeRegularMesh(1, 2, 1, 2, Grid), *model);
    c.damage(*model);
    BuildTopology(*model);
    EXPECT_EQ(model->meshSizes.AutoTyp, 0);
  }
}

TEST(OuterEdgeList, StandardMeshNeedsColumnsTimesRowsElements) {
  // Counts that fit 4 columns x 1 row, but only two elements (each with both own edges rigid).
  test::MeshRecipe recipe;
  recipe.autoTyp = 1;
  recipe.columns = 4;
  for (int p = 1; p <= 10; ++p) recipe.points.push_back({1, 0, static_cast<double>(p), 0});
  recipe.elements = {{{1, 2, 3, 4}, {1, 2, 6, 7}}, {{5, 6, 7, 8}, {3, 4, 8, 9}}};
  recipe.edges = {{0, 1, 2, 1, 0},   {0, 2, 3, 1, 0},   {0, 5, 6, 2, 0},   {0, 6, 7, 2, 0},
                  {4, 7, 8, 1, 3},   {-2, 3, 4, 1, -1}, {-2, 4, 1, 1, -1}, {-2, 7, 8, 2, -1},
                  {-2, 8, 5, 2, -1}, {-2, 9, 10, 1, -1}};
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  EXPECT_EQ(BuildTopology(*model), 0);
  EXPECT_EQ(model->meshSizes.AutoTyp, 0);
}

TEST(OuterEdgeList, IndividualMeshSortsItsGroundEdgesAndPointsAlongTheGround) {
  auto model = MakeModel();
  LoadMesh(MakeFootingMesh(), *model);
  ASSERT_EQ(BuildTopology(*model), 0);
  EXPECT_EQ(model->meshSizes.outerEdgeCount, 3);
  EXPECT_EQ(model->meshSizes.outerEdgeExtent, 4);
  // Entered as 6 (5->4), 7 (2->1), 8 (4->2): sorted left to right by the mean arc position.
  ExpectTable(*model, {{1, 7, 1}, {2, 8, 2}, {4, 6, 3}, {5, 0, 0}});
  const auto& p = model->meshPoints;
  EXPECT_DOUBLE_EQ(p[1].layerValue, 5.0);
  EXPECT_DOUBLE_EQ(p[2].layerValue, 7.0);
  EXPECT_DOUBLE_EQ(p[4].layerValue, 9.0);
  EXPECT_DOUBLE_EQ(p[5].layerValue, 11.0);
  EXPECT_EQ(ProcessingOrder(*model), (std::vector<int>{5, 4, 2, 1, 3, 6}));
  EXPECT_EQ(p[2].referenceA, 4);
  EXPECT_EQ(p[1].referenceA, 2);
  EXPECT_EQ(p[3].referenceA, 2);  // triangle 1 3 2: the two other corners
  EXPECT_EQ(p[3].referenceB, 1);
  EXPECT_EQ(p[6].referenceA, 4);
  EXPECT_EQ(p[6].referenceB, 3);

  // Edges normalised, ground flags, the displacement edge numbered.
  const auto& edges = model->meshEdges;
  EXPECT_EQ(edges[6].E1, 3);
  EXPECT_EQ(edges[6].E2, 4);
  EXPECT_EQ(edges[7].E2, -1);
  EXPECT_EQ(edges[1].E2, 0);
  EXPECT_TRUE(edges[6].onGroundSurface);
  EXPECT_FALSE(edges[4].onGroundSurface);
  EXPECT_EQ(model->meshSizes.Randnummer[1], 6);
  EXPECT_EQ(model->meshSizes.Anzahl_Spalten, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(model->elements[k].onGroundSurface) << k;
}

TEST(OuterEdgeList, IndividualMeshWithoutGroundEdgesHasAnEmptyTable) {
  // Five triangles around point 1 (a fan below it); the first spoke is a free edge below the
  // ground, the last one a displacement edge below the ground.
  test::MeshRecipe recipe;
  recipe.points.push_back({1, 0, 0, 0});
  for (int k = 0; k <= 5; ++k)
    recipe.points.push_back({1, 0, -2.0 + 0.8 * k, -2.0 + (k == 0 || k == 5 ? 1.0 : 0.0)});
  for (int k = 1; k <= 5; ++k) {
    recipe.elements.push_back({{1, k + 1, k + 2}, {k == 1 ? 11 : 2 * k - 2, 2 * k - 1, 2 * k}});
    recipe.edges.push_back({0, k + 1, k + 2, k, 0});
    if (k < 5) recipe.edges.push_back({2, k + 2, 1, k, k + 1});
  }
  recipe.edges.push_back({4, 7, 1, 5, 6});
  recipe.edges.push_back({-2, 1, 2, 1, -1});
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  ASSERT_EQ(BuildTopology(*model), 0);
  EXPECT_EQ(model->meshSizes.outerEdgeCount, 0);
  EXPECT_EQ(model->meshSizes.outerEdgeExtent, 0);
  // The order starts with the own edges of element 1 (P1, P2 of edge 2, then of edge 1).
  EXPECT_EQ(ProcessingOrder(*model), (std::vector<int>{3, 1, 2, 4, 5, 6, 7}));
  // Five elements meet at point 1: counting stops at four.
  EXPECT_EQ(model->meshPoints[1].adjacentElementCount, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(model->meshPoints[1].adjacentElements[k], k);
  EXPECT_EQ(model->meshPoints[3].adjacentElementCount, 2);
  // Triangles: the earlier element's spoke is coded 1, the own edges 4 and 5.
  const auto& codes = model->forcePolygons;
  EXPECT_EQ(codes[1].sideCodes[1], 3);
  EXPECT_EQ(codes[1].sideEdges[1], 11);
  EXPECT_EQ(codes[3].sideCodes[1], 1);
  EXPECT_EQ(codes[3].sideEdges[1], 4);
  EXPECT_EQ(codes[3].sideCodes[2], 4);
  EXPECT_EQ(codes[3].sideEdges[2], 5);
  EXPECT_EQ(codes[3].sideCodes[3], 5);
  EXPECT_EQ(codes[3].sideEdges[3], 6);
}

TEST(OuterEdgeList, QuadrilateralWithTwoGroundSidesLeavesTheSharedCornerOut) {
  test::MeshRecipe recipe;
  recipe.ground = {{-10, 0}, {10, 0}};
  recipe.points = {{1, 0, 0, 0}, {1, 0, 0, -1}, {1, 0, 1, -1}, {1, 0, 1, 0}};
  recipe.elements = {{{1, 2, 3, 4}, {3, 1, 2, 4}}};
  recipe.edges = {{0, 2, 3, 1, 0}, {1, 3, 4, 1, 2}, {-2, 1, 2, 1, -1}, {-1, 4, 1, 1, -1}};
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  ASSERT_EQ(BuildTopology(*model), 0);
  const ElementRecord& element = model->elements[1];
  EXPECT_EQ(element.polygonVertexCount, 3);
  EXPECT_EQ((std::vector<int>{element.polygonPoints[1], element.polygonPoints[2], element.polygonPoints[3]}),
            (std::vector<int>{1, 2, 3}));
}

TEST(OuterEdgeList, SideCodesAndAdjacencyOfAQuadrilateralMesh) {
  auto model = MakeModel();
  LoadMesh(MakeRegularMesh(2, 2, 1, 1, Grid), *model);
  ASSERT_EQ(BuildTopology(*model), 0);
  const auto& codes = model->forcePolygons;
  // Element 1: side edge 10 and top edge 11, both higher: code 3 in edge-list order.
  EXPECT_EQ((std::vector<int>{codes[1].sideCodes[1], codes[1].sideEdges[1], codes[1].sideCodes[2],
                              codes[1].sideEdges[2]}),
            (std::vector<int>{3, 10, 3, 11}));
  // Element 2: edge 2 of element 1 (lower) and its top edge 12 (higher).
  EXPECT_EQ((std::vector<int>{codes[2].sideCodes[1], codes[2].sideEdges[1], codes[2].sideCodes[2],
                              codes[2].sideEdges[2]}),
            (std::vector<int>{1, 2, 3, 12}));
  // Element 4: edges 6 and 3, both lower: the larger first with code 1, then code 2.
  EXPECT_EQ((std::vector<int>{codes[4].sideCodes[1], codes[4].sideEdges[1], codes[4].sideCodes[2],
                              codes[4].sideEdges[2], codes[4].sideCodes[3], codes[4].sideEdges[3],
                              codes[4].sideCodes[4], codes[4].sideEdges[4]}),
            (std::vector<int>{1, 6, 2, 3, 4, 7, 5, 8}));
  const MeshPointRecord& centre = model->meshPoints[5];
  EXPECT_EQ(centre.adjacentElementCount, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(centre.adjacentElements[k], k);
  EXPECT_EQ(model->meshPoints[2].adjacentElementCount, 2);
  EXPECT_EQ(model->meshPoints[9].adjacentElementCount, 1);
}

TEST(FindCyclicPredecessor, NeighboursInTrianglesAndQuadrilaterals) {
  const Arr1<int, kMaxCorners> quad = {0, 1, 5, 6, 2};
  int second = -7;
  int first = -7;
  FindCyclicPredecessor(quad, 4, 0, 6, second, first);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 2);
  FindCyclicPredecessor(quad, 4, 0, 2, second, first);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(second, 1);
  FindCyclicPredecessor(quad, 4, 2, 2, second, first);  // a standard mesh avoids point 1
  EXPECT_EQ(second, 2);
  const Arr1<int, kMaxCorners> triangle = {0, 4, 7, 9};
  FindCyclicPredecessor(triangle, 3, 0, 4, second, first);
  EXPECT_EQ(first, 9);
  EXPECT_EQ(second, 7);
  second = first = -7;
  FindCyclicPredecessor(triangle, 3, 0, 5, second, first);
  EXPECT_EQ(first, -7);
  EXPECT_EQ(second, -7);
}

using test::Damaged;
using test::Rejection;

TEST(OuterEdgeList, EveryRuleRejectsTheMesh) {
  for (const Rejection& row : test::TopologyRejections())
    EXPECT_EQ(BuildTopology(*Damaged(row)), -1) << row.rule;
}

TEST(OuterEdgeList, PackingRejectsAnIncompleteOrderOrAFreePointWithoutSecondReference) {
  const std::vector<Rejection> rows = {
      {"a point that no element uses",
       [](ModelArrays& m) {
         m.meshSizes.pointCount = 7;
         m.meshPoints[7].OptTyp = 1;
       }},
      {"a free point on the ground chain", [](ModelArrays& m) { m.meshPoints[2].OptTyp = 2; }},
  };
  for (const Rejection& row : rows) {
    auto model = Damaged(row);
    EXPECT_EQ(BuildTopology(*model), 0) << row.rule;
    EXPECT_EQ(test::PrepareMesh(*model), -1) << row.rule;
  }
}

TEST(OuterEdgeList, DamagedCountsAreRejectedWithoutTouchingMemoryOutsideTheArrays) {
  const std::vector<Rejection> rows = {
      {"point count above the capacity", [](ModelArrays& m) { m.meshSizes.pointCount = 900; }},
      {"element count above the capacity", [](ModelArrays& m) { m.meshSizes.elementCount = 105; }},
      {"edge count above the capacity", [](ModelArrays& m) { m.meshSizes.edgeCount = 833; }},
      {"displacement edges above the capacity", [](ModelArrays& m) { m.meshSizes.Anzahl_Flex_Raender = 17; }},
      {"negative element count", [](ModelArrays& m) { m.meshSizes.elementCount = -1; }},
      {"nine corners", [](ModelArrays& m) { m.elements[2].Punkt_Anzahl = 9; }},
      {"negative corner count", [](ModelArrays& m) { m.elements[2].Punkt_Anzahl = -1; }},
  };
  for (const Rejection& row : rows) EXPECT_EQ(BuildTopology(*Damaged(row)), -1) << row.rule;
}

// The footing mesh with `extra` more free edges on the ground, all of element 1.
std::unique_ptr<ModelArrays> FootingWithExtraGroundEdges(int extra) {
  auto recipe = MakeFootingMesh();
  for (int i = 0; i < extra; ++i) recipe.edges.push_back({-1, 2, 1, 1, -1});
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  return model;
}

TEST(OuterEdgeList, TableHoldsAtMost240Rows) {
  // Free + displacement edges = 120 fill the table with both end points; 121 do not fit.
  EXPECT_EQ(BuildTopology(*FootingWithExtraGroundEdges(117)), 0);
  auto model = FootingWithExtraGroundEdges(118);
  EXPECT_EQ(model->meshSizes.freeEdgeCount + model->meshSizes.Anzahl_Flex_Raender, 121);
  EXPECT_EQ(BuildTopology(*model), -1);
}

TEST(OuterEdgeList, StandardMeshWithTooManyRigidEdgesIsRejectedNotOverrun) {
  // 60 quadrilaterals, 120 rigid edges, one displacement edge and 121 free edges: the counts of
  // a regular 120 x 1 mesh (a table of 242 rows), but with 60 elements.
  test::MeshRecipe recipe;
  recipe.autoTyp = 2;
  recipe.columns = 120;
  for (int p = 1; p <= 242; ++p) recipe.points.push_back({1, 0, static_cast<double>(p), -1});
  for (int k = 1; k <= 60; ++k) {
    const int c = 4 * k - 3;
    recipe.elements.push_back({{c, c + 1, c + 2, c + 3}, {2 * k - 1, 2 * k, 121, 122}});
    recipe.edges.push_back({0, c, c + 1, k, 0});
    recipe.edges.push_back({0, c + 1, c + 2, k, 0});
  }
  recipe.edges.push_back({4, 241, 242, 1, 61});
  for (int i = 0; i < 121; ++i) recipe.edges.push_back({-2, 241, 242, 1, -1});
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  EXPECT_EQ(BuildTopology(*model), -1);
  EXPECT_EQ(model->meshSizes.AutoTyp, 0);
}

}  // namespace
}  // namespace zor
