// Point variables: counting, packing, and placing points from a variable vector.
#include "mesh/point_variables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mesh/polyline.h"
#include "mesh/topology.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

using test::LoadMesh;
using test::MakeFootingMesh;
using test::MakeOneRowSlopeMesh;
using test::PrepareMesh;

const std::vector<XY> kSlope = {{0, 10}, {10, 10}, {20, 0}, {40, 0}};
const std::vector<XY> kSlopeFallingLeft = {{0, 0}, {20, 0}, {30, 10}, {40, 10}};

int Unpack(ModelArrays& m) {
  const MeshSizes& s = m.meshSizes;
  return UnpackPointVariables(s.pointCount, m.meshPoints, m.optimisation.variableCount,
                              m.optimisation.variables, s.vflag, m.objectCounts, m.layers, m.projectSettings,
                              s, s.columnCountCopy);
}

int Pack(ModelArrays& m) {
  const MeshSizes& s = m.meshSizes;
  return PackPointVariables(s.pointCount, m.meshPoints, m.optimisation.variableCount,
                            m.optimisation.variables, s.vflag, s, s.columnCountCopy, m.objectCounts, m.layers,
                            m.projectSettings);
}

double ArcOnGround(const ModelArrays& m, const MeshPointRecord& p) {
  const LayerRecord& g = m.layers[1];
  return PolylineArcLengthAt(p.x, p.y, g.pointCount, g.x, g.y, g.segments);
}

// Loads a mesh, builds topology and variables, then moves every coordinate that is placed from
// the variables far away, so that unpacking has to rebuild it.
std::unique_ptr<ModelArrays> PreparedAndScrambled(const test::MeshRecipe& recipe) {
  auto model = MakeModel();
  // Every point as its type says: a factor of safety holds no end of a displacement edge.
  model->optimisation.ZielFlag = 2;
  LoadMesh(recipe, *model);
  EXPECT_EQ(PrepareMesh(*model), 0);
  for (int p = 1; p <= model->meshSizes.pointCount; ++p) {
    MeshPointRecord& point = model->meshPoints[p];
    const int type = point.OptTyp;
    const bool dependent = point.AbhaengigkeitsFlag != 0;
    if (type == 2 || type == 3 || type == 4 || type == 6 || type == 7 || (type == 8 && dependent))
      point.x = 99.0;
    if (type == 2 || type == 3 || type == 4 || type == 5 || type == 8 || (type == 7 && dependent))
      point.y = 99.0;
  }
  return model;
}

void ExpectRoundTrip(const test::MeshRecipe& recipe) {
  auto model = PreparedAndScrambled(recipe);
  const auto variables = model->optimisation.variables;
  ASSERT_EQ(Unpack(*model), 0);
  for (int p = 1; p <= model->meshSizes.pointCount; ++p) {
    EXPECT_NEAR(model->meshPoints[p].x, recipe.points[p - 1].x, 1e-9) << "point " << p;
    EXPECT_NEAR(model->meshPoints[p].y, recipe.points[p - 1].y, 1e-9) << "point " << p;
  }
  for (int k = 1; k <= model->optimisation.variableCount; ++k) {
    EXPECT_NEAR(model->optimisation.variables[k], variables[k], 1e-12) << "variable " << k;
  }
}

TEST(PointVariables, CountInProcessingOrder) {
  auto model = MakeModel();
  model->optimisation.ZielFlag = 2;
  LoadMesh(MakeOneRowSlopeMesh(3, 1, kSlope, 5, 30, 4), *model);
  ASSERT_EQ(PrepareMesh(*model), 0);
  // Order 8 4 3 2 1 5 6 7: four ground points of type 3, point 1 fixed, P1 type 3, two free.
  const OptimisationRecord& o = model->optimisation;
  ASSERT_EQ(o.variableCount, 9);
  EXPECT_EQ((std::vector<int>(o.variablePoint.begin() + 1, o.variablePoint.begin() + 10)),
            (std::vector<int>{8, 4, 3, 2, 5, 6, 6, 7, 7}));
  EXPECT_EQ(model->meshSizes.copiedCoordinateCount, 0);
  // P2 by its own arc position; the other ground points by the arc back to their predecessor.
  EXPECT_NEAR(o.variables[1], 30.0, 1e-9);
  EXPECT_NEAR(o.variables[2], 30.0 - (5 + 25.0 / 3 * 2.5), 1e-9);
  EXPECT_NEAR(o.variables[5], 25.0 / 3, 1e-9);  // P1 from point 2

  LoadMesh(MakeFootingMesh(), *model);
  ASSERT_EQ(PrepareMesh(*model), 0);
  EXPECT_EQ(model->optimisation.variableCount, 5);
  EXPECT_EQ(model->meshSizes.copiedCoordinateCount, 1);  // point 6 takes x of point 4
  EXPECT_EQ(model->meshPoints[6].offsetSign, -1);
  EXPECT_DOUBLE_EQ(model->optimisation.variables[5], 2.0);
}

TEST(PointVariables, TypeThreeOnAMissingLayerIsRepairedToTheGround) {
  auto model = MakeModel();
  auto recipe = MakeFootingMesh();
  recipe.points[0].dependency = 7;
  LoadMesh(recipe, *model);
  ASSERT_EQ(PrepareMesh(*model), 0);
  EXPECT_EQ(model->meshPoints[1].AbhaengigkeitsFlag, 1);
}

TEST(PointVariables, PackThenUnpackRebuildsAValidGeometry) {
  {
    SCOPED_TRACE("individual mesh");
    ExpectRoundTrip(MakeFootingMesh());
  }

  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag == 1 ? "slope mesh, displacement edge right" : "slope mesh, displacement edge left");
    ExpectRoundTrip(vflag == 1 ? MakeOneRowSlopeMesh(3, 1, kSlope, 5, 30, 4)
                               : MakeOneRowSlopeMesh(3, -1, kSlopeFallingLeft, 39, 14, 4));
  }
  {
    SCOPED_TRACE("slope mesh of one element");
    ExpectRoundTrip(MakeOneRowSlopeMesh(1, 1, kSlope, 20, 35, 4));
  }
  {
    // Two rows under flat ground: column lines 0 and 2 lie along the ground, point 1 halfway
    // between points 2 and 4.
    SCOPED_TRACE("two-row mesh");
    auto recipe = test::MakeRegularMesh(2, 2, 1, 1, [](int line, int q) {
      static const XY top[] = {{}, {2, 0}, {3, 0}, {4, 0}};
      if (line == 0) return top[q];
      if (q == 1) return XY{line == 1 ? 1.0 : 0.0, 0};
      if (q == 3) return XY{line == 1 ? 5.0 : 6.0, 0};
      return XY{3, -static_cast<double>(line)};
    });
    recipe.ground = {{-10, 0}, {10, 0}};
    ExpectRoundTrip(recipe);
  }
}

TEST(PointVariables, WithoutALayerPointsOnTheGroundStayWhereTheyAre) {
  auto recipe = MakeFootingMesh();
  recipe.ground.clear();
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  ASSERT_EQ(PrepareMesh(*model), 0);
  ASSERT_EQ(Unpack(*model), 0);
  for (int p = 1; p <= 6; ++p) {
    EXPECT_NEAR(model->meshPoints[p].x, recipe.points[p - 1].x, 1e-12) << p;
    EXPECT_NEAR(model->meshPoints[p].y, recipe.points[p - 1].y, 1e-12) << p;
  }
}

TEST(PointVariables, PackingPutsPointOneHalfwayBetweenItsGroundNeighbours) {
  auto model = MakeModel();
  LoadMesh(MakeOneRowSlopeMesh(3, 1, kSlope, 5, 30, 4), *model);
  model->meshPoints[1].x = 3.0;
  model->meshPoints[1].y = 50.0;
  ASSERT_EQ(PrepareMesh(*model), 0);
  const auto& p = model->meshPoints;
  EXPECT_NEAR(p[1].layerValue, (p[2].layerValue + p[5].layerValue) * 0.5, 1e-12);
  EXPECT_NEAR(ArcOnGround(*model, p[1]), p[1].layerValue, 1e-9);
  EXPECT_NEAR(p[1].y, 10.0, 1e-12);
}

TEST(PointVariables, InnerEndOfTheDisplacementEdgeStopsAtTheLastGroundVertexBeforeTheOuterEnd) {
  struct Case {
    int vflag;
    const std::vector<XY>* ground;
    double arcP1, arcP2;
  };
  // In both, the arc halfway between point 3 and P2 lies on the slope, P2 beyond the toe at (20, 0).
  for (const Case& c : {Case{1, &kSlope, 5, 26}, Case{-1, &kSlopeFallingLeft, 39, 18}}) {
    SCOPED_TRACE(c.vflag);
    auto model = PreparedAndScrambled(MakeOneRowSlopeMesh(3, c.vflag, *c.ground, c.arcP1, c.arcP2, 4));
    ASSERT_EQ(Unpack(*model), 0);
    EXPECT_DOUBLE_EQ(model->meshPoints[4].x, 20.0);
    EXPECT_DOUBLE_EQ(model->meshPoints[4].y, 0.0);
  }
}

TEST(PointVariables, GroundPointOfAnotherTypeKeepsItsTypeThreeNeighbourInPlace) {
  // Point 2 (the ground neighbour that P1 = point 5 is placed from) made free along x.
  auto recipe = MakeOneRowSlopeMesh(3, 1, kSlope, 5, 30, 4);
  recipe.points[1].optTyp = 7;
  recipe.points[1].dependency = 0;
  auto model = PreparedAndScrambled(recipe);
  ASSERT_EQ(Unpack(*model), 0);
  for (int p : {1, 2, 5}) {
    EXPECT_NEAR(model->meshPoints[p].x, recipe.points[p - 1].x, 1e-9) << p;
    EXPECT_NEAR(model->meshPoints[p].y, recipe.points[p - 1].y, 1e-9) << p;
  }
  EXPECT_NEAR(model->meshPoints[2].layerValue, 5 + 25.0 / 3, 1e-9);
}

TEST(PointVariables, PointThatNoElementUsesStopsCountingAndUnpacking) {
  auto model = MakeModel();
  LoadMesh(MakeFootingMesh(), *model);
  ASSERT_EQ(PrepareMesh(*model), 0);
  model->meshSizes.pointCount = 7;
  model->meshPoints[7].OptTyp = 4;  // would turn point record 0 into a fixed point
  ASSERT_EQ(BuildOuterEdgeList(model->projectSettings, model->meshSizes, model->elements, model->meshPoints,
                               model->meshEdges, model->outerEdges, model->forcePolygons, model->layers),
            0);
  int count = -1;
  EXPECT_EQ(ListPointVariables(model->objectCounts, count, model->meshSizes, model->meshEdges,
                               model->meshPoints, model->optimisation),
            -1);
  EXPECT_EQ(Pack(*model), -1);
  EXPECT_EQ(Unpack(*model), -1);
  EXPECT_EQ(model->meshPoints[0].OptTyp, 0);
}

TEST(PointVariables, UnpackingAMeshWithoutProcessingOrderFailsCleanly) {
  // A mesh entry that was broken off: counts set, nothing else.
  auto model = MakeModel();
  model->meshSizes.elementCount = 3;
  model->meshSizes.pointCount = 8;
  model->meshSizes.AutoTyp = 2;
  model->meshSizes.columnCountCopy = -1;
  EXPECT_EQ(Unpack(*model), -1);
  model->meshSizes.pointCount = 0;
  EXPECT_EQ(Unpack(*model), 0);
}

TEST(PointVariables, IndividualMeshWithoutColumnCountUnpacks) {
  auto model = MakeModel();
  LoadMesh(MakeFootingMesh(), *model);
  ASSERT_EQ(PrepareMesh(*model), 0);
  model->meshSizes.columnCountCopy = -1;
  EXPECT_EQ(Unpack(*model), 0);
}

// Single points on flat ground y = 0 (x = -10..10, so arc s lies at x = s - 10), a second layer
// at y = -5, the model rectangle x -10..10, y -10..5. Points are placed in the order given.
class SinglePoints : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MeshRecipe recipe;
    recipe.ground = {{-10, 0}, {10, 0}};
    recipe.deeperLayers = {{{-10, -5}, {10, -5}}};
    recipe.ymax = 5;
    LoadMesh(recipe, *model);
  }

  MeshPointRecord& Point(int p, int type, int j, double x, double y) {
    MeshPointRecord& point = model->meshPoints[p];
    point.OptTyp = type;
    point.AbhaengigkeitsFlag = j;
    point.x = x;
    point.y = y;
    return point;
  }

  int Unpack(const std::vector<int>& order, std::vector<double> values, int vflag = 1) {
    model->meshSizes.pointCount = static_cast<int>(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) model->meshPoints[i + 1].processingOrder = order[i];
    for (std::size_t k = 0; k < values.size(); ++k) model->optimisation.variables[k + 1] = values[k];
    model->meshSizes.vflag = vflag;
    return zor::Unpack(*model);
  }

  // Points 1 (0, 0) and 2 (2, 0) fixed, point 3 free at (x, y), placed from its distances to them.
  MeshPointRecord& FreePointBesideFixedPair(double x, double y) {
    Point(1, 1, 0, 0, 0);
    Point(2, 1, 0, 2, 0);
    MeshPointRecord& p = Point(3, 2, 0, x, y);
    p.referenceA = 1;
    p.referenceB = 2;
    return p;
  }

  double Variable(int k) const { return model->optimisation.variables[k]; }
  const MeshPointRecord& At(int p) const { return model->meshPoints[p]; }

  std::unique_ptr<ModelArrays> model = MakeModel();
};

TEST_F(SinglePoints, FreePointFromTwoDistances) {
  FreePointBesideFixedPair(5, 5);

  // Circles that miss each other are scaled to overlap by 1.000001 d: just left of A -> B.
  ASSERT_EQ(Unpack({1, 2, 3}, {0.5, 0.5}), 0);
  EXPECT_NEAR(At(3).x, 1.0, 1e-12);
  EXPECT_NEAR(At(3).y, std::sqrt(1.000001 * 1.000001 - 1.0), 1e-9);
  EXPECT_EQ(Variable(1), 0.5);

  // A radius of 0 counts as 1e-6 (scaled like the other); the variable stays 0.
  ASSERT_EQ(Unpack({1, 2, 3}, {0.0, 1.5}), 0);
  const double scale = 1.000001 * 2 / (1e-6 + 1.5);
  EXPECT_NEAR(std::hypot(At(3).x - 2, At(3).y), 1e-6 * scale, 1e-9);
  EXPECT_NEAR(std::hypot(At(3).x, At(3).y), 1.5 * scale, 1e-9);
  EXPECT_EQ(Variable(1), 0.0);

  // Distances 2.5 from A and 1.5 from B: the point (2, 1.5) above the line.
  ASSERT_EQ(Unpack({1, 2, 3}, {1.5, 2.5}), 0);
  EXPECT_NEAR(At(3).x, 2.0, 1e-12);
  EXPECT_NEAR(At(3).y, 1.5, 1e-12);
}

TEST_F(SinglePoints, FreePointThatCannotBePlacedFailsAndLeavesTheRestInPlace) {
  FreePointBesideFixedPair(5, 5);
  Point(4, 7, 0, 1, 1);

  EXPECT_EQ(Unpack({1, 2, 3, 4}, {1.0, 5.0, 3.0}), -1);  // one circle inside the other
  EXPECT_EQ(At(3).x, 5.0);
  EXPECT_EQ(At(4).x, 1.0);

  Point(2, 1, 0, 0, 0);  // references on top of each other
  EXPECT_EQ(Unpack({1, 2, 3, 4}, {1.0, 1.0, 3.0}), -1);
  EXPECT_EQ(At(3).x, 5.0);
  EXPECT_EQ(At(4).x, 1.0);
}

TEST_F(SinglePoints, GroundPointStopsShortOfAFixedNeighbour) {
  // Reference A at arc 10, the fixed neighbour B at arc 4; the variable asks for 7 back from A.
  Point(1, 1, 0, 0, 0).layerValue = 10;
  Point(2, 1, 0, -6, 0).layerValue = 4;
  MeshPointRecord& p = Point(3, 3, 1, 5, 5);
  p.referenceA = 1;
  p.referenceB = 2;
  Point(4, 1, 0, 9, 0);
  model->meshSizes.columnCountCopy = 1;  // 4 points / 2 per line: one element row

  ASSERT_EQ(Unpack({3, 1, 2, 4}, {7.0}), 0);  // within the first row's points: 0.0001 short
  EXPECT_NEAR(At(3).layerValue, 4.0001, 1e-12);
  EXPECT_NEAR(At(3).x, -5.9999, 1e-12);
  EXPECT_NEAR(Variable(1), 5.9999, 1e-12);

  ASSERT_EQ(Unpack({1, 3, 2, 4}, {7.0}), 0);  // later: exactly at the neighbour
  EXPECT_DOUBLE_EQ(At(3).layerValue, 4.0);
  EXPECT_DOUBLE_EQ(At(3).x, -6.0);

  // A negative variable sits at the reference.
  ASSERT_EQ(Unpack({1, 3, 2, 4}, {-3.0}), 0);
  EXPECT_DOUBLE_EQ(At(3).layerValue, 10.0);
  EXPECT_EQ(Variable(1), 0.0);

  // Without reference the variable is the arc position itself; with the displacement edge on
  // the left the arc runs the other way from the reference.
  model->meshPoints[3].referenceA = 0;
  ASSERT_EQ(Unpack({1, 3, 2, 4}, {-3.0}), 0);
  EXPECT_DOUBLE_EQ(At(3).x, -10.0);
  model->meshPoints[3].referenceA = 1;
  model->meshPoints[3].referenceB = 0;
  ASSERT_EQ(Unpack({1, 3, 2, 4}, {2.5}, -1), 0);
  EXPECT_DOUBLE_EQ(At(3).layerValue, 12.5);
}

TEST_F(SinglePoints, PointOnADeeperLayerMovesByItsArcPosition) {
  Point(1, 1, 0, 0, 0);
  Point(2, 3, 2, 0, 0).referenceA = 1;
  ASSERT_EQ(Unpack({1, 2}, {5.0}), 0);
  EXPECT_DOUBLE_EQ(At(2).x, -5.0);
  EXPECT_DOUBLE_EQ(At(2).y, -5.0);
  EXPECT_DOUBLE_EQ(At(2).layerValue, 5.0);
}

TEST_F(SinglePoints, OneFreeCoordinateIsClampedInsideTheModel) {
  Point(1, 1, 0, 8, -2);
  MeshPointRecord& alongX = Point(2, 7, 1, 0, 0);
  alongX.offsetSign = 1;
  MeshPointRecord& below = Point(3, 8, 1, 0, 0);
  below.offsetSign = -1;
  Point(4, 8, 0, 3, 0);
  Point(5, 7, 0, 0, 3);

  ASSERT_EQ(Unpack({1, 2, 3, 4, 5}, {1.5, 3.0, 4.0, 6.0}), 0);
  EXPECT_DOUBLE_EQ(At(2).x, 9.5);
  EXPECT_DOUBLE_EQ(At(2).y, -2.0);
  EXPECT_DOUBLE_EQ(At(3).x, 8.0);
  EXPECT_DOUBLE_EQ(At(3).y, -5.0);
  EXPECT_DOUBLE_EQ(At(4).y, -6.0);
  EXPECT_DOUBLE_EQ(At(5).x, -4.0);

  // Offsets beyond the rectangle (upwards: beyond the highest ground point) stop 1e-6 inside.
  ASSERT_EQ(Unpack({1, 2, 3, 4, 5}, {5.0, 20.0, 15.0, 25.0}), 0);
  EXPECT_DOUBLE_EQ(At(2).x, 10.0 - 1e-6);
  EXPECT_DOUBLE_EQ(Variable(1), 2.0 - 1e-6);
  EXPECT_DOUBLE_EQ(At(3).y, -10.0 + 1e-6);
  EXPECT_DOUBLE_EQ(Variable(2), 8.0 - 1e-6);
  EXPECT_NEAR(At(4).y, -1e-6, 1e-12);
  EXPECT_DOUBLE_EQ(Variable(3), 10.0 - 1e-6);
  EXPECT_DOUBLE_EQ(At(5).x, 10.0 - 1e-6);
  EXPECT_DOUBLE_EQ(Variable(4), 20.0 - 1e-6);
}

TEST_F(SinglePoints, CopiedCoordinates) {
  Point(1, 1, 0, 3, -4);
  Point(2, 4, 1, 0, 0);
  Point(3, 5, 1, 7, 7);
  Point(4, 6, 1, 7, 7);
  Point(5, 4, 0, 2, 2);
  Point(6, 5, 9, 7, 7);
  ASSERT_EQ(Unpack({1, 2, 3, 4, 5, 6}, {}), 0);
  EXPECT_EQ(At(2).x, 3.0);
  EXPECT_EQ(At(2).y, -4.0);
  EXPECT_EQ(At(3).x, 7.0);
  EXPECT_EQ(At(3).y, -4.0);
  EXPECT_EQ(At(4).x, 3.0);
  EXPECT_EQ(At(4).y, 7.0);
  EXPECT_EQ(At(5).OptTyp, 1);  // identical to no point: fixed from now on
  EXPECT_EQ(At(5).x, 2.0);
  EXPECT_EQ(At(6).y, 7.0);  // a reference outside the points leaves the point as it is
}

// Points of every placed type at coordinates that are no round numbers: packed and placed again
// from their own variables, each stays where it stands, to the last bit, however often.
TEST_F(SinglePoints, PackedVariablesPlaceEveryPointWhereItStands) {
  Point(1, 1, 0, 0.1, 0.0).onGroundChain = true;
  Point(2, 1, 0, 9.7, 0.0).onGroundChain = true;
  MeshPointRecord& free = Point(3, 2, 0, 1.0 / 3.0, -std::sqrt(2.0));
  free.referenceA = 2;  // placed left of 2 -> 1, below the ground
  free.referenceB = 1;
  Point(4, 3, 1, -9.234792922781734, 0.0).referenceA = 2;  // on the ground, back from point 2
  Point(5, 3, 2, -std::exp(1.0), -5.0);                    // on the deeper layer
  Point(6, 7, 3, 0.7 / 3.0, -std::sqrt(2.0));              // from point 3 along x
  Point(7, 8, 3, 1.0 / 3.0, -std::sqrt(3.0));              // from point 3 along y
  Point(8, 7, 0, std::acos(-1.0), -4.2);
  Point(9, 8, 0, -1.9, -std::log(7.0));
  const std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  MeshSizes& sizes = model->meshSizes;
  sizes.pointCount = static_cast<int>(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) model->meshPoints[i + 1].processingOrder = order[i];
  model->optimisation.variableCount = 8;
  ASSERT_EQ(Pack(*model), 0);
  const auto packed = model->meshPoints;
  const auto variables = model->optimisation.variables;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(zor::Unpack(*model), 0);
    ASSERT_EQ(Pack(*model), 0);
    for (int p = 1; p <= sizes.pointCount; ++p) {
      EXPECT_EQ(At(p).x, packed[p].x) << p;
      EXPECT_EQ(At(p).y, packed[p].y) << p;
      EXPECT_EQ(At(p).layerValue, packed[p].layerValue) << p;
    }
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(Variable(k), variables[k]) << k;
  }
}

// A point on a sloping ground placed at arc position s, measured again, lies at an arc position
// that differs from s in its last bit, and placed there moves: packing keeps the position it stands at.
TEST(PointVariables, PackingKeepsAPointStandingAtItsArcPosition) {
  auto model = MakeModel();
  test::MeshRecipe recipe;
  recipe.ground = kSlope;
  recipe.xmin = 0;
  recipe.xmax = 40;
  LoadMesh(recipe, *model);
  const LayerRecord& ground = model->layers[1];
  MeshPointRecord& point = model->meshPoints[1];
  point.OptTyp = 3;
  point.AbhaengigkeitsFlag = 1;
  point.processingOrder = 1;
  double s = 18.849021403218273;
  PolylinePointAtArcLength(s, point.x, point.y, ground.pointCount, ground.x, ground.y, ground.segments);
  point.layerValue = s;
  const MeshPointRecord placed = point;
  model->meshSizes.pointCount = 1;
  model->optimisation.variableCount = 1;
  ASSERT_EQ(Pack(*model), 0);
  EXPECT_EQ(point.x, placed.x);
  EXPECT_EQ(point.y, placed.y);
  EXPECT_EQ(point.layerValue, s);
  EXPECT_EQ(model->optimisation.variables[1], s);
}

// The rule that keeps a point asks for its references where they were and for a point on its
// line: a moved reference places the free point anew, and a point beside its layer goes onto it.
TEST_F(SinglePoints, PointsWhoseVariablesNoLongerDescribeThemArePlacedAnew) {
  FreePointBesideFixedPair(2.0, 1.5);
  Point(4, 3, 1, 5.0, 0.0);
  model->meshSizes.pointCount = 4;
  for (int p = 1; p <= 4; ++p) model->meshPoints[p].processingOrder = p;
  model->optimisation.variableCount = 3;
  ASSERT_EQ(Pack(*model), 0);

  model->meshPoints[1].x = -1.0;  // reference A moved: distance 2.5 from it, 1.5 from B
  model->meshPoints[4].y = 1e-9;  // beside the ground line, at its own arc position
  ASSERT_EQ(zor::Unpack(*model), 0);
  EXPECT_NEAR(std::hypot(At(3).x + 1.0, At(3).y), 2.5, 1e-12);
  EXPECT_NEAR(std::hypot(At(3).x - 2.0, At(3).y), 1.5, 1e-12);
  EXPECT_GT(At(3).y, 0.0);
  EXPECT_EQ(At(4).x, 5.0);
  EXPECT_EQ(At(4).y, 0.0);
}

// A bearing load (or an objective not chosen yet) holds point 5, an end of the footing, where it
// stands although it may slide along the ground: no variable, placed as a fixed point, and its
// ground neighbour stops at it. A factor of safety lets it slide.
TEST(PointVariables, BearingLoadHoldsTheEndsOfTheDisplacementEdges) {
  for (const int target : {0, 1, 2}) {
    SCOPED_TRACE(target);
    auto model = MakeModel();
    model->optimisation.ZielFlag = target;
    LoadMesh(test::MakePresetFootingMesh(3), *model);
    ASSERT_EQ(PrepareMesh(*model), 0);
    const bool held = target != 2;
    const OptimisationRecord& o = model->optimisation;
    EXPECT_EQ(model->meshPoints[5].heldInPlace, held);
    EXPECT_FALSE(model->meshPoints[6].heldInPlace);  // fixed anyway
    EXPECT_FALSE(model->meshPoints[3].heldInPlace);
    EXPECT_EQ(o.variableCount, held ? 6 : 7);
    for (int k = 1; k <= o.variableCount; ++k) EXPECT_NE(o.variablePoint[k], held ? 5 : 0) << k;

    // Every ground point asked to stand 1 m nearer to its neighbour towards the footing's far end.
    for (int k = 1; k <= o.variableCount; ++k) {
      if (model->meshPoints[o.variablePoint[k]].OptTyp == 3) model->optimisation.variables[k] -= 1.0;
    }
    ASSERT_EQ(Unpack(*model), 0);
    EXPECT_EQ(model->meshPoints[5].x, held ? 1.0 : 2.0);
    EXPECT_EQ(model->meshPoints[5].y, 0.0);
    EXPECT_EQ(model->meshPoints[3].x, held ? -1.0 : 0.0);
  }
}

// The same mesh with point 5 fixed in its file: nothing is held, and the variables are the same.
TEST(PointVariables, HeldPointCountsAsAFixedOne) {
  auto held = MakeModel();
  held->optimisation.ZielFlag = 1;
  LoadMesh(test::MakePresetFootingMesh(3), *held);
  ASSERT_EQ(PrepareMesh(*held), 0);
  auto fixed = MakeModel();
  fixed->optimisation.ZielFlag = 1;
  LoadMesh(test::MakePresetFootingMesh(1), *fixed);
  ASSERT_EQ(PrepareMesh(*fixed), 0);
  EXPECT_FALSE(fixed->meshPoints[5].heldInPlace);
  ASSERT_EQ(held->optimisation.variableCount, fixed->optimisation.variableCount);
  for (int k = 1; k <= fixed->optimisation.variableCount; ++k) {
    EXPECT_EQ(held->optimisation.variablePoint[k], fixed->optimisation.variablePoint[k]) << k;
    EXPECT_EQ(held->optimisation.variables[k], fixed->optimisation.variables[k]) << k;
  }
}

}  // namespace
}  // namespace zor
