// Area loads cut at the element edges and the ground surface, and the placement rules of the
// line loads, on the footing mesh:
//
//   1(0,0)  2(2,0)      4(4,0)   5(6,0)      ground y = 0 from x = -5 to 15
//      \  1  |    2     |  3   /
//        \   |          |    /
//         3(2,-2) ---- 6(4,-2)
#include "loads/area_line_loads.h"

#include <gtest/gtest.h>

#include <vector>

#include "loads/line_cutting.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

// Each test gets a new fixture, so every test starts from a freshly loaded and prepared footing
// mesh in its own model.
class AreaLineLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadMesh(test::MakeFootingMesh(), *model_);
    // PrepareMesh must return 0 before loads can be distributed; an ASSERT in SetUp stops the test
    // before its body runs.
    ASSERT_EQ(test::PrepareMesh(*model_), 0);
  }

  AreaLoadRecord& AddAreaLoad(XY a, XY b, double fxA, double fyA, double fxE, double fyE) {
    // The pre-increment stores the first load at index 1 and leaves index 0 unused; the returned
    // reference points into the model's array, so later changes to it reach the distribution.
    AreaLoadRecord& load = model_->areaLoads[++model_->objectCounts.areaLoadCount];
    load = AreaLoadRecord{1, a.x, a.y, fxA, fyA, b.x, b.y, fxE, fyE};
    return load;
  }

  void DistributeArea() {
    ModelArrays& m = *model_;
    // PrepareAreaLoads runs first because it fills the length, force slopes and resultants that
    // PreparedAreaLoad checks.
    PrepareAreaLoads(m.objectCounts.areaLoadCount, m.areaLoads);
    DistributeAreaLoadsToElements(m.objectCounts, m.meshSizes, m.areaLoads, m.elements, m.meshPoints,
                                  m.meshEdges, m.layers);
  }

  void DistributeLine() {
    ModelArrays& m = *model_;
    const MeshSizes& s = m.meshSizes;
    // The return value, the count of dropped loads, is ignored here; the sloping-ground test reads
    // it instead.
    DistributeLineLoadsToElements(m.objectCounts.lineLoadCount, m.lineLoads, s.elementCount, m.elements,
                                  s.kinematicEdgeCount, s.edgeCount, m.meshEdges, s.pointCount, m.meshPoints,
                                  m.layers, s.outerEdgeCount, m.outerEdges);
  }

  // Reads elements 1..n (3 in the footing mesh), taking the area-load share Fl when area is true
  // and the line-load share L1 otherwise.
  std::vector<XY> Shares(bool area, int n = 3) const {
    std::vector<XY> shares;
    for (int e = 1; e <= n; ++e) {
      const ElementRecord& element = model_->elements[e];
      shares.push_back(area ? XY{element.Fl_x, element.Fl_y} : XY{element.L1_x, element.L1_y});
    }
    return shares;
  }

  std::unique_ptr<ModelArrays> model_ = MakeModel();
};

// The tolerance is absolute. A size mismatch returns from this helper only, and the failure
// message gives 1-based element numbers.
void ExpectShares(const std::vector<XY>& got, const std::vector<XY>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-12) << "element " << i + 1;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << "element " << i + 1;
  }
}

// Worked numbers: the load runs from (0,0) to (3,-4), so its length is 5; dF is fE - fA = (3,-4);
// |fA| = 5 and |fE| = 10; the resultant is length times the mean force, 5·(3+6)/2 = 22.5 and
// 5·(-4-8)/2 = -30. A load with all forces zero gets length 0 even though its ends are 5 apart.
TEST_F(AreaLineLoadTest, PreparedAreaLoad) {
  AreaLoadRecord& load = AddAreaLoad({0, 0}, {3, -4}, 3, -4, 6, -8);
  AreaLoadRecord& zero = AddAreaLoad({0, 0}, {3, -4}, 0, 0, 0, 0);
  AreaLoadRecord& point = AddAreaLoad({1, 1}, {1, 1}, 1, 1, 1, 1);
  PrepareAreaLoads(3, model_->areaLoads);
  EXPECT_DOUBLE_EQ(load.length, 5);
  EXPECT_DOUBLE_EQ(load.dFx, 3);
  EXPECT_DOUBLE_EQ(load.dFy, -4);
  EXPECT_DOUBLE_EQ(load.qAnfAbs, 5);
  EXPECT_DOUBLE_EQ(load.qEndAbs, 10);
  EXPECT_DOUBLE_EQ(load.resultantX, 22.5);
  EXPECT_DOUBLE_EQ(load.resultantY, -30);
  EXPECT_EQ(zero.length, 0);
  EXPECT_EQ(point.length, 0);
  EXPECT_EQ(point.resultantX, 0);
}

TEST_F(AreaLineLoadTest, AreaLoadPiecesGoToTheirElements) {
  struct Case {
    const char* name;
    XY a, b;
    double fyA, fyE;
    std::vector<XY> shares;
  };
  // At y = -0.5 element 1 spans x 0.5..2, element 2 x 2..4, element 3 x 4..5.5.
  const std::vector<Case> cases = {
      {"uniform, cut at t = 0.25 and 0.75", {1, -0.5}, {5, -0.5}, -10, -10, {{0, -10}, {0, -20}, {0, -10}}},
      {"rising 0 to -8", {1, -0.5}, {5, -0.5}, 0, -8, {{0, -1}, {0, -8}, {0, -7}}},
      {"rising 0 to 10 inside one element", {2.5, -1}, {3.5, -1}, 0, 10, {{0, 0}, {0, 5}, {0, 0}}},
      {"reaching out of the mechanism on the right",
       {3, -0.5},
       {7, -0.5},
       -10,
       -10,
       {{0, 0}, {0, -10}, {0, -15}}},
      // Without the cut at the ground the one piece would have its midpoint on the top line.
      {"upper half above the ground", {3, -1}, {3, 1}, -10, -10, {{0, 0}, {0, -10}, {0, 0}}},
      {"wholly outside", {8, -1}, {9, -1}, -10, -10, {{0, 0}, {0, 0}, {0, 0}}},
  };
  // The shares are not cleared between cases, yet each case expects exact values, so the
  // distribution overwrites the element shares instead of adding to them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_->objectCounts.areaLoadCount = 0;
    // Worked numbers for "rising 0 to -8": q = -2(x-1). The piece over x 1..2 gets (0-2)/2·1 = -1,
    // the piece over 2..4 gets (-2-6)/2·2 = -8, and the piece over 4..5 gets (-6-8)/2·1 = -7.
    AddAreaLoad(c.a, c.b, 0, c.fyA, 0, c.fyE);
    DistributeArea();
    ExpectShares(Shares(true), c.shares);
  }
}

TEST_F(AreaLineLoadTest, AreaLoadInsideTheMechanismAddsUpToItsResultant) {
  // A sloping load through all three elements and across mesh point 6's neighbourhood.
  const AreaLoadRecord& load = AddAreaLoad({1.2, -0.9}, {5.1, -0.3}, 3, -7, -2, -11);
  // This record carries forces of 100 but is switched off, so the sums below must match the first
  // load alone.
  AreaLoadRecord& inactive = AddAreaLoad({1.2, -0.9}, {5.1, -0.3}, 100, 100, 100, 100);
  inactive.AktivFlag = 0;
  DistributeArea();
  double sumX = 0;
  double sumY = 0;
  for (const XY& f : Shares(true)) {
    sumX += f.x;
    sumY += f.y;
  }
  // All three pieces lie inside elements, so the shares add up to the resultant with nothing
  // dropped.
  EXPECT_NEAR(sumX, load.resultantX, 1e-12);
  EXPECT_NEAR(sumY, load.resultantY, 1e-12);
}

TEST_F(AreaLineLoadTest, LoadThroughAMeshPointIsCutOnce) {
  // From inside element 1 through point 3 (2, -2), where edges 1, 2 and 3 meet, into the
  // surroundings: the three crossings at t = 0.5 are one cut.
  AddAreaLoad({1.9, -1.5}, {2.1, -2.5}, 0, -10, 0, -10);
  DistributeArea();
  // The length is √1.04 ≈ 1.0198, so the total is -10.198; only the half above point 3 lies in
  // element 1, giving -5.0990195….
  ExpectShares(Shares(true), {{0, -5.0990195135927845}, {0, 0}, {0, 0}});
  const ModelArrays& m = *model_;
  LineCutWorkspace ws;
  // Two pieces come back: entry 2 holds the single cut at t = 0.5, made on one of the three edges
  // that meet at point 3. Piece 1 lies in element 1, and piece 2 lies in no element, marked 0.
  ASSERT_EQ(CutLineAtElementEdges(1.9, -1.5, 2.1, -2.5, false, m.meshSizes.kinematicEdgeCount, m.meshEdges,
                                  m.meshPoints, m.layers[1], m.meshSizes.elementCount, m.elements, ws),
            2);
  EXPECT_EQ(ws.t[2], 0.5);
  EXPECT_GE(ws.edge[2], 1);
  EXPECT_LE(ws.edge[2], 3);
  EXPECT_EQ(ws.element[1], 1);
  EXPECT_EQ(ws.element[2], 0);
}

// Load (6,-10) goes whole to one element, or is split equally among the elements that share the
// point or edge it sits on. On point 3 and on the common edge this gives (3,-5) to each of
// elements 1 and 2.
TEST_F(AreaLineLoadTest, LineLoadPlacementRules) {
  struct Case {
    const char* name;
    XY p;
    std::vector<XY> shares;
  };
  const std::vector<Case> cases = {
      {"on mesh point 3 shared by elements 1 and 2", {2, -2}, {{3, -5}, {3, -5}, {0, 0}}},
      {"on the ground inside element 2's top edge", {3, 0}, {{0, 0}, {6, -10}, {0, 0}}},
      {"on the ground inside element 1's top edge, at a ground vertex", {1, 0}, {{6, -10}, {0, 0}, {0, 0}}},
      {"on the common edge of elements 1 and 2", {2, -1}, {{3, -5}, {3, -5}, {0, 0}}},
      {"on a rigid edge with only element 1 beside it", {1, -1}, {{6, -10}, {0, 0}, {0, 0}}},
      {"inside element 3", {4.5, -0.5}, {{0, 0}, {0, 0}, {6, -10}}},
      {"outside the mechanism", {10, -5}, {{0, 0}, {0, 0}, {0, 0}}},
      {"on the ground beside the mechanism", {10, 0}, {{0, 0}, {0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_->lineLoads[1] = LineLoadRecord{1, c.p.x, c.p.y, 6, -10};
    model_->objectCounts.lineLoadCount = 1;
    DistributeLine();
    ExpectShares(Shares(false), c.shares);
  }
}

TEST(LineLoadOnSlopingGround, EveryLoadTypedOnTheGroundReachesTheMechanism) {
  // The footing mesh on ground y = 0.3 x; loads typed at x = 0.01 .. 5.94 with y = 0.3 x to the
  // digit, which lies a rounding above or below the ground line's own points.
  test::MeshRecipe recipe = test::MakeFootingMesh();
  // Shearing both the ground and the points by y += 0.3x keeps the mesh topology and puts the
  // ground through every top vertex.
  for (XY& g : recipe.ground) g.y = 0.3 * g.x;
  for (test::PointRecipe& p : recipe.points) p.y += 0.3 * p.x;
  auto model = MakeModel();
  test::LoadMesh(recipe, *model);
  ASSERT_EQ(test::PrepareMesh(*model), 0);
  const MeshSizes& s = model->meshSizes;
  for (int i = 1; i <= 594; ++i) {
    const double x = i / 100.0;
    // 3i/1000 is the decimal 0.3x rounded once, which can differ in its last bit from the 0.3·x
    // computed for the mesh.
    const double y = 3 * i / 1000.0;
    model->lineLoads[1] = LineLoadRecord{1, x, y, 0, -10};
    const int dropped =
        DistributeLineLoadsToElements(1, model->lineLoads, s.elementCount, model->elements,
                                      s.kinematicEdgeCount, s.edgeCount, model->meshEdges, s.pointCount,
                                      model->meshPoints, model->layers, s.outerEdgeCount, model->outerEdges);
    double sum = 0.0;
    // The sum runs over every element, so a load that is split and a load that is dropped are both
    // caught.
    for (int e = 1; e <= s.elementCount; ++e) sum += model->elements[e].L1_y;
    EXPECT_EQ(dropped, 0) << x << " " << y;
    EXPECT_NEAR(sum, -10, 1e-12) << x << " " << y;
    // Inside a top edge the whole load goes to that edge's element.
    const int element = x < 2 ? 1 : x < 4 ? 2 : 3;
    // i = 200 and 400 are x = 2 and 4, the shared top vertices 2 and 4, where the load is split
    // and no single element gets all of it.
    if (i % 200 != 0) {
      EXPECT_NEAR(model->elements[element].L1_y, -10, 1e-12) << x << " " << y;
    }
  }
  // Off the ground beside the mechanism a load stays dropped, and is counted.
  model->lineLoads[1] = LineLoadRecord{1, 10, 3, 0, -10};
  // (10, 3) lies on the sheared ground line but beyond the mechanism's x range 0..6, so one load
  // is reported as dropped.
  EXPECT_EQ(
      DistributeLineLoadsToElements(1, model->lineLoads, s.elementCount, model->elements,
                                    s.kinematicEdgeCount, s.edgeCount, model->meshEdges, s.pointCount,
                                    model->meshPoints, model->layers, s.outerEdgeCount, model->outerEdges),
      1);
}

TEST_F(AreaLineLoadTest, LineLoadAtAnInteriorPointIsSharedByFourElements) {
  // 2 x 2 squares of 1 m under flat ground; point 5 at (1, -1) is the corner of all four.
  auto model = MakeModel();
  // The lambda gives x = q - 1 and y = -line, so the grid spans x 0..2 and y 0..-2.
  test::MeshRecipe recipe = test::MakeRegularMesh(2, 2, 1, 1, [](int line, int q) {
    return XY{static_cast<double>(q - 1), -static_cast<double>(line)};
  });
  recipe.ground = {{-10, 0}, {10, 0}};
  test::LoadMesh(recipe, *model);
  ASSERT_EQ(test::PrepareMesh(*model), 0);
  ASSERT_EQ(model->meshPoints[5].adjacentElementCount, 4);
  // Split four ways, (8,-4) gives (2,-1) to each element.
  model->lineLoads[1] = LineLoadRecord{1, 1, -1, 8, -4};
  model->lineLoads[2] = LineLoadRecord{0, 1, -1, 100, 100};  // inactive
  const MeshSizes& s = model->meshSizes;
  // The count of 2 includes the inactive record, which must add nothing.
  DistributeLineLoadsToElements(2, model->lineLoads, s.elementCount, model->elements, s.kinematicEdgeCount,
                                s.edgeCount, model->meshEdges, s.pointCount, model->meshPoints, model->layers,
                                s.outerEdgeCount, model->outerEdges);
  for (int e = 1; e <= 4; ++e) {
    EXPECT_DOUBLE_EQ(model->elements[e].L1_x, 2) << e;
    EXPECT_DOUBLE_EQ(model->elements[e].L1_y, -1) << e;
  }
}

}  // namespace
}  // namespace zor
