// Generated bearing-load and slope meshes: topology, point types, the failure curve, the ground
// points, the corrections of P3 and P4, and the whole generation as the mesh commands run it.
#include "mesh/slope_mesh.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "mesh/topology.h"
#include "mesh_invariants.h"
#include "model/model_arrays.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

using test::GroundModel;

// A crest at y = 10, a 1:1 slope down to (20, 0) and a flat toe; and the same mirrored.
const std::vector<XY> kSlopeRight = {{0, 10}, {10, 10}, {20, 0}, {40, 0}};
const std::vector<XY> kSlopeLeft = {{0, 0}, {20, 0}, {30, 10}, {40, 10}};
const std::vector<XY> kFlat = {{-20, 0}, {20, 0}};

struct Scenario {
  const char* name;
  GeneratedMeshKind kind;
  std::vector<XY> ground;
  std::array<XY, 4> aux;  // P1..P4
  int vflag;
};

const std::vector<Scenario> kScenarios = {
    {"slope, P2 right", GeneratedMeshKind::kSlope, kSlopeRight, {{{4, 10}, {20, 0}, {17, 3}, {14, -4}}}, 1},
    {"slope, P2 left", GeneratedMeshKind::kSlope, kSlopeLeft, {{{36, 10}, {20, 0}, {23, 3}, {26, -4}}}, -1},
    {"bearing load, P2 right",
     GeneratedMeshKind::kBearingLoad,
     kFlat,
     {{{-6, 0}, {2, 0}, {0, 0}, {-2, -4}}},
     1},
    {"bearing load, P2 left",
     GeneratedMeshKind::kBearingLoad,
     kFlat,
     {{{6, 0}, {-2, 0}, {0, 0}, {2, -4}}},
     -1},
};

// The presets of the mesh command and the auxiliary points as the mouse handlers store them.
std::unique_ptr<ModelArrays> PresetModel(const std::vector<XY>& ground, GeneratedMeshKind kind, int n,
                                         const std::array<XY, 4>& aux) {
  auto model = GroundModel(ground);
  EXPECT_EQ(PresetGeneratedMesh(*model, kind, n), 0);
  for (int i = 1; i <= 4; ++i) {
    model->auxPoints.auxX[i] = aux[i - 1].x;
    model->auxPoints.auxY[i] = aux[i - 1].y;
  }
  return model;
}

XY At(const ModelArrays& model, int p) {
  return {model.meshPoints[p].x, model.meshPoints[p].y};
}

void ExpectAt(const ModelArrays& model, int p, XY expected, double tolerance = 1e-12) {
  EXPECT_NEAR(model.meshPoints[p].x, expected.x, tolerance) << "point " << p;
  EXPECT_NEAR(model.meshPoints[p].y, expected.y, tolerance) << "point " << p;
}

TEST(PresetGeneratedMesh, SetsTheCountsOfOneRow) {
  auto model = GroundModel(kFlat);
  model->meshSizes.elementCount = 7;
  model->meshPoints[3].x = 5.0;
  ASSERT_EQ(PresetGeneratedMesh(*model, GeneratedMeshKind::kSlope, 5), 0);
  const MeshSizes& s = model->meshSizes;
  EXPECT_EQ(s.AutoTyp, 2);
  EXPECT_EQ(model->optimisation.ZielFlag, 2);
  EXPECT_EQ(model->auxPoints.Anzahl_Hilfspunkte, 4);
  const std::vector<std::pair<int, int>> counts = {
      {s.elementCount, 5},        {s.Anzahl_Flex_Raender, 1},    {s.flexEdgeCountCopy, 1},
      {s.kinematicEdgeCount, 10}, {s.freeEdgeCount, 6},          {s.edgeCount, 16},
      {s.pointCount, 12},         {s.Anzahl_Spalten, 5},         {s.columnCountCopy, 5},
      {s.outerEdgeCount, 7},      {s.doubledOuterEdgeCount, 14}, {s.outerEdgeExtent, 8}};
  for (const auto& [actual, expected] : counts) EXPECT_EQ(actual, expected);
  EXPECT_EQ(model->meshPoints[3].x, 0.0);  // the mesh arrays were cleared

  ASSERT_EQ(PresetGeneratedMesh(*model, GeneratedMeshKind::kBearingLoad, 3), 0);
  EXPECT_EQ(model->meshSizes.AutoTyp, 1);
  EXPECT_EQ(model->optimisation.ZielFlag, 1);
  for (int n : {0, 105}) {
    EXPECT_EQ(PresetGeneratedMesh(*model, GeneratedMeshKind::kSlope, n), -1);
    EXPECT_EQ(model->meshSizes.elementCount, 3);
  }
}

TEST(RebuildSlopeMechanism, OneElement) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    const std::array<XY, 4> aux = vflag == 1 ? std::array<XY, 4>{{{-4, 0}, {4, 0}, {1, 0}, {0, -3}}}
                                             : std::array<XY, 4>{{{4, 0}, {-4, 0}, {1, 0}, {0, -3}}};
    auto model = PresetModel(kFlat, GeneratedMeshKind::kSlope, 1, aux);
    ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, MeshSessionState{}), 0);
    const ElementRecord& element = model->elements[1];
    const std::array<int, 4> corners = vflag == 1 ? std::array{1, 3, 4, 2} : std::array{2, 4, 3, 1};
    const std::array<int, 4> edges = vflag == 1 ? std::array{3, 1, 2, 4} : std::array{2, 1, 3, 4};
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(element.cornerPoints[i], corners[i - 1]);
      EXPECT_EQ(element.edgeNumbers[i], edges[i - 1]);
    }
    const MeshEdgeRecord& displacement = model->meshEdges[2];
    EXPECT_EQ(displacement.Rand_Typ, 1);
    EXPECT_EQ(displacement.E2, 2);
    EXPECT_EQ(vflag == 1 ? displacement.P1 : displacement.P2, 4);
    EXPECT_EQ(model->meshSizes.Randnummer[1], 2);
    ExpectAt(*model, 2, {1, 0});  // P3, as picked
    EXPECT_EQ(model->meshPoints[2].layerValue, 21.0);
    EXPECT_EQ(model->meshPoints[1].layerValue, 0.0);
    EXPECT_EQ(model->meshPoints[1].x, 0.0);  // point 1 waits for the packing
  }
}

TEST(RebuildSlopeMechanism, TopologyPointTypesAndDisplacementEdge) {
  constexpr int n = 5;
  for (const Scenario& scenario : kScenarios) {
    SCOPED_TRACE(scenario.name);
    auto model = PresetModel(scenario.ground, scenario.kind, n, scenario.aux);
    ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, MeshSessionState{}), 0);
    const MeshSizes& sizes = model->meshSizes;
    EXPECT_EQ(sizes.vflag, scenario.vflag);
    EXPECT_EQ(sizes.copiedCoordinateCount, 0);
    ExpectAt(*model, n + 2, scenario.aux[0]);
    ExpectAt(*model, 2 * n + 2, scenario.aux[1]);
    EXPECT_EQ(At(*model, 1).x, 0.0);
    // Point 1 gets its place from the packing; between P1 and point 2 the elements are sound.
    model->meshPoints[1].x = (model->meshPoints[2].x + model->meshPoints[n + 2].x) / 2.0;
    model->meshPoints[1].y = (model->meshPoints[2].y + model->meshPoints[n + 2].y) / 2.0;
    test::ExpectSoundMesh(*model);

    const bool slope = scenario.kind == GeneratedMeshKind::kSlope;
    std::vector<std::pair<int, int>> types(2 * n + 3, {2, 0});
    types[1] = {1, 0};
    for (int p = 2; p <= n; ++p) types[p] = {3, 1};
    types[n + 1] = slope ? std::pair{3, 1} : std::pair{1, 0};
    types[n + 2] = {3, 1};
    types[2 * n + 2] = types[n + 1];
    for (int p = 1; p <= 2 * n + 2; ++p) {
      EXPECT_EQ(model->meshPoints[p].OptTyp, types[p].first) << p;
      EXPECT_EQ(model->meshPoints[p].AbhaengigkeitsFlag, types[p].second) << p;
    }
    for (int e = 1; e <= n; ++e) {
      EXPECT_EQ(model->elements[e].gamma, 20.0);
      EXPECT_EQ(model->elements[e].Punkt_Anzahl, 4);
    }
    for (int e = 1; e <= 3 * n + 1; ++e) {
      const int expected = e == 2 * n ? 1 : (e <= 2 * n ? (e % 2 == 1 ? 0 : 2) : -1);
      EXPECT_EQ(model->meshEdges[e].Rand_Typ, expected) << e;
      EXPECT_EQ(model->meshEdges[e].ScherFlag, 0) << e;
    }
    // vn = 1 pushes along the normal to the right of P2 -> P3, which is into the mesh.
    const DisplacementEdgeRow& row = model->displacementEdges[1];
    EXPECT_EQ(row.vn, 1.0);
    EXPECT_EQ(row.vt, 0.0);
    const MeshEdgeRecord& edge = model->meshEdges[2 * n];
    const double dx = model->meshPoints[edge.P2].x - model->meshPoints[edge.P1].x;
    const double dy = model->meshPoints[edge.P2].y - model->meshPoints[edge.P1].y;
    EXPECT_NEAR(row.directionX, -dy / std::hypot(dx, dy), 1e-12);
    EXPECT_NEAR(row.directionY, dx / std::hypot(dx, dy), 1e-12);
    const AuxPointRecord& aux = model->auxPoints;
    EXPECT_EQ(aux.failureLinePointCount, n - 1);
    EXPECT_EQ(aux.surfaceLinePointCount, n - 1);
    for (int k = 1; k <= n - 1; ++k) {
      EXPECT_EQ(aux.failureLinePoints[k], n + 2 + k);
      EXPECT_EQ(aux.surfaceLinePoints[k], k + 1);
      EXPECT_EQ(aux.radialColumnFlags[k], 1);
    }
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(aux.auxXCopy[i], aux.auxX[i]);
  }
}

// The failure curve: point n + 1 + q at parameter (q - 1) / n from P1, whatever the picking order.
TEST(RebuildSlopeMechanism, FailureCurveIsTheSameForBothPickingOrders) {
  constexpr int n = 4;
  const XY left{-6, 0};
  const XY right{6, 0};
  const XY p4{1, -5};
  auto forward = PresetModel(kFlat, GeneratedMeshKind::kBearingLoad, n, {{left, right, {0, 0}, p4}});
  auto backward = PresetModel(kFlat, GeneratedMeshKind::kBearingLoad, n, {{right, left, {0, 0}, p4}});
  ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*forward, MeshSessionState{}), 0);
  ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*backward, MeshSessionState{}), 0);
  EXPECT_EQ(forward->meshSizes.vflag, 1);
  EXPECT_EQ(backward->meshSizes.vflag, -1);
  for (int q = 2; q <= n; ++q) {
    const double u = (q - 1.0) / n;
    const XY expected{(1 - u) * (1 - u) * left.x + 2 * u * (1 - u) * p4.x + u * u * right.x,
                      (1 - u) * (1 - u) * left.y + 2 * u * (1 - u) * p4.y + u * u * right.y};
    ExpectAt(*forward, n + 1 + q, expected);
    ExpectAt(*backward, n + 1 + (n + 2 - q), expected);
  }
  // All end points of the edges exchanged.
  for (int e = 1; e <= 3 * n + 1; ++e) {
    EXPECT_EQ(forward->meshEdges[e].P1, backward->meshEdges[e].P2) << e;
    EXPECT_EQ(forward->meshEdges[e].P2, backward->meshEdges[e].P1) << e;
  }
}

TEST(RebuildSlopeMechanism, P3NotStrictlyBetweenGoesToTheMidArc) {
  // Arc positions on kFlat are x + 20: P1 at 14, P2 at 26.
  for (const XY p3 : {XY{-6, 0}, XY{-15, 0}, XY{9, 0}, XY{6, 0}}) {
    auto model = PresetModel(kFlat, GeneratedMeshKind::kBearingLoad, 1, {{{-6, 0}, {6, 0}, p3, {0, -3}}});
    ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, MeshSessionState{}), 0);
    EXPECT_EQ(model->auxPoints.auxX[3], 0.0) << p3.x;
    EXPECT_EQ(model->auxPoints.auxY[3], 0.0);
    ExpectAt(*model, 2, {0, 0});
  }
}

TEST(RebuildSlopeMechanism, VerticalInnerEdgesStayWithTheSessionForALaterBearingLoadMesh) {
  constexpr int n = 4;
  MeshSessionState session;
  session.innerEdgesVertical = true;
  const Scenario& slope = kScenarios[0];
  auto model = PresetModel(slope.ground, slope.kind, n, slope.aux);
  ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, session), 0);
  EXPECT_EQ(model->meshSizes.copiedCoordinateCount, n - 1);
  for (int q = 2; q <= n; ++q) {
    EXPECT_EQ(model->meshPoints[n + 1 + q].OptTyp, 8);
    EXPECT_EQ(model->meshPoints[n + 1 + q].AbhaengigkeitsFlag, q);
    EXPECT_EQ(model->meshPoints[q].x, model->meshPoints[n + 1 + q].x);
    EXPECT_EQ(model->auxPoints.radialColumnFlags[q - 1], 0);
  }

  const Scenario& bearing = kScenarios[2];
  model = PresetModel(bearing.ground, bearing.kind, n, bearing.aux);
  ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, session), 0);
  EXPECT_EQ(model->meshSizes.copiedCoordinateCount, 0);
  for (int q = 2; q <= n; ++q) {
    EXPECT_EQ(model->meshPoints[n + 1 + q].OptTyp, 2);
    EXPECT_EQ(model->meshPoints[q].x, model->meshPoints[n + 1 + q].x);
  }
}

TEST(RebuildSlopeMechanism, JanbuInnerEdgesHaveNoShearStrength) {
  constexpr int n = 4;
  MeshSessionState session;
  session.innerEdgesJanbu = true;
  for (const Scenario& scenario : {kScenarios[0], kScenarios[3]}) {
    SCOPED_TRACE(scenario.name);
    auto model = PresetModel(scenario.ground, scenario.kind, n, scenario.aux);
    model->meshEdges[4].phiInput = 30.0;  // left over from an earlier mesh
    ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, session), 0);
    for (int e = 1; e <= 3 * n + 1; ++e) {
      EXPECT_EQ(model->meshEdges[e].ScherFlag, e % 2 == 0 && e < 2 * n ? 1 : 0) << e;
      EXPECT_EQ(model->meshEdges[e].phiInput, 0.0);
      EXPECT_EQ(model->meshEdges[e].cInput, 0.0);
    }
  }
}

TEST(RebuildSlopeMechanism, SlopeMeshPutsP3OnTheLastGroundVertexBeforeP2) {
  constexpr int n = 2;
  MeshSessionState session;
  session.innerEdgesVertical = true;
  // Point 2 lies at x = 17 (the curve's midpoint), the kink at (20, 0) between it and P2.
  auto kinked =
      PresetModel(kSlopeRight, GeneratedMeshKind::kSlope, n, {{{4, 10}, {30, 0}, {25, 0}, {17, -3}}});
  ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*kinked, session), 0);
  ExpectAt(*kinked, 2, {17, 3});
  ExpectAt(*kinked, n + 1, {20, 0});
  EXPECT_NEAR(kinked->meshPoints[n + 1].layerValue, 10 + 10 * std::sqrt(2.0), 1e-12);

  // Without a vertex between point 2 and P2, P3 coincides with point 2.
  auto straight =
      PresetModel(kSlopeRight, GeneratedMeshKind::kSlope, n, {{{4, 10}, {30, 0}, {25, 0}, {40, -8}}});
  ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*straight, session), 0);
  ExpectAt(*straight, n + 1, At(*straight, 2));
  EXPECT_GT(straight->meshPoints[2].x, 20.0);
}

TEST(RebuildSlopeMechanism, BearingLoadColumnBeyondP3IsPlacedOnP3) {
  constexpr int n = 4;
  MeshSessionState session;
  session.innerEdgesVertical = true;
  auto model = PresetModel(kFlat, GeneratedMeshKind::kBearingLoad, n, {{{0, 0}, {10, 0}, {1, 0}, {5, -5}}});
  ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, session), 0);
  for (int p = 2; p <= n; ++p) {
    ExpectAt(*model, p, {1, 0});
    EXPECT_EQ(model->meshPoints[p].layerValue, 21.0);
  }
}

TEST(RebuildSlopeMechanism, ARayMissingTheGroundFailsTheGeneration) {
  MeshSessionState session;
  session.innerEdgesVertical = true;
  // The curve bulges beyond the right end of the ground line.
  auto model = PresetModel({{0, 0}, {10, 0}}, GeneratedMeshKind::kBearingLoad, 2,
                           {{{1, 0}, {9, 0}, {5, 0}, {40, -5}}});
  EXPECT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, session), -1);
  EXPECT_TRUE(model->optimisation.invalidGeometry);
}

TEST(RebuildSlopeMechanism, RefusesMissingGroundOrForeignCounts) {
  auto noGround = MakeModel();
  ASSERT_EQ(PresetGeneratedMesh(*noGround, GeneratedMeshKind::kSlope, 3), 0);
  EXPECT_EQ(RebuildSlopeMechanismFromAuxPoints(*noGround, MeshSessionState{}), -1);

  auto model = PresetModel(kFlat, GeneratedMeshKind::kSlope, 3, kScenarios[2].aux);
  model->meshSizes.edgeCount = 9;
  EXPECT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, MeshSessionState{}), -1);
  EXPECT_EQ(model->meshPoints[5].x, 0.0);
}

// P4 on an end of the curve: A is the end with the smaller arc position.
TEST(ConstructSlopeAuxPoint, P4OnAnEndIsMovedOff) {
  struct Case {
    const char* name;
    XY p1, p2;
    int expectedStatus;
    XY expectedP4;
  };
  const std::vector<Case> cases = {
      // P4 on A = P1: (x1, (y1 + y2) / 2).
      {"on P1, P2 right and lower", {0, 4}, {10, 0}, kCurveBuiltP4Moved, {0, 2}},
      // P4 on B = P1: the midpoint of P1 and P2; P4 then lies on the chord, normals parallel.
      {"on P1, P2 left", {10, 0}, {0, 4}, kCurveBuiltParallelP4Moved, {5, 2}},
      // P4 on A with A and B at one height: below the middle of the chord by a quarter of it.
      {"on P1, P2 right at the same height", {0, 0}, {8, 0}, kCurveBuiltP4Moved, {4, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = MakeModel();
    model->meshPoints[3] = {};
    model->meshPoints[3].x = c.p1.x;
    model->meshPoints[3].y = c.p1.y;
    model->meshPoints[4].x = c.p2.x;
    model->meshPoints[4].y = c.p2.y;
    model->auxPoints.auxX[4] = c.p1.x;
    model->auxPoints.auxY[4] = c.p1.y;
    const int vflag = c.p2.x > c.p1.x ? 1 : -1;
    EXPECT_EQ(ConstructSlopeAuxPoint(1, model->meshPoints, model->auxPoints, vflag), c.expectedStatus);
    EXPECT_DOUBLE_EQ(model->auxPoints.auxX[4], c.expectedP4.x);
    EXPECT_DOUBLE_EQ(model->auxPoints.auxY[4], c.expectedP4.y);
  }
}

TEST(ConstructSlopeAuxPoint, CentreWhereTheEndNormalsMeet) {
  // A = (-4, 0), B = (4, 0), P4 = (0, -4): the normals at the ends meet at (0, 4).
  auto model = MakeModel();
  const int n = 2;
  model->meshPoints[n + 2].x = -4;
  model->meshPoints[2 * n + 2].x = 4;
  model->auxPoints.auxX[4] = 0;
  model->auxPoints.auxY[4] = -4;
  BuildAuxPointTopology(n, model->auxPoints, false);
  EXPECT_EQ(ConstructSlopeAuxPoint(n, model->meshPoints, model->auxPoints, 1), kCurveBuilt);
  EXPECT_NEAR(model->auxPoints.centreX, 0.0, 1e-12);
  EXPECT_NEAR(model->auxPoints.centreY, 4.0, 1e-12);
  ExpectAt(*model, n + 3, {0, -2});

  // P4 on the line beyond B: parallel normals, centre at the midpoint of the ends.
  model->auxPoints.auxX[4] = 10;
  model->auxPoints.auxY[4] = 0;
  EXPECT_EQ(ConstructSlopeAuxPoint(n, model->meshPoints, model->auxPoints, 1), kCurveBuiltParallel);
  EXPECT_EQ(model->auxPoints.centreX, 0.0);
  EXPECT_EQ(model->auxPoints.centreY, 0.0);
}

TEST(ConstructSlopeAuxPoint, P4OnBothEndsPlacesNothing) {
  auto model = MakeModel();
  const int n = 3;
  for (int p : {n + 2, 2 * n + 2}) {
    model->meshPoints[p].x = 2;
    model->meshPoints[p].y = 1;
  }
  model->auxPoints.auxX[4] = 2;
  model->auxPoints.auxY[4] = 1;
  model->auxPoints.centreX = 7;
  BuildAuxPointTopology(n, model->auxPoints, false);
  EXPECT_EQ(ConstructSlopeAuxPoint(n, model->meshPoints, model->auxPoints, -1), kCurveImpossible);
  for (int p = n + 3; p <= 2 * n + 1; ++p) ExpectAt(*model, p, {0, 0});
  EXPECT_EQ(model->auxPoints.centreX, 7.0);
}

// P4 released exactly on P1 over a horizontal ground once moved P4 onto itself for ever. The
// whole generation runs in a thread; a hang fails the test instead of blocking the suite.
TEST(ConstructSlopeAuxPoint, P4OnP1OverFlatGroundTerminates) {
  for (const Scenario& scenario : {kScenarios[2], kScenarios[3]}) {
    SCOPED_TRACE(scenario.name);
    auto state = std::make_shared<std::promise<int>>();
    std::future<int> result = state->get_future();
    auto model = std::shared_ptr<ModelArrays>(GroundModel(kFlat).release());
    std::array<XY, 4> aux = scenario.aux;
    aux[3] = scenario.vflag == 1 ? aux[0] : aux[1];  // on the end with the smaller arc position
    std::thread worker([state, model, aux, kind = scenario.kind] {
      state->set_value(GenerateMeshFromAuxPoints(*model, MeshSessionState{}, kind, 4, aux));
    });
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      worker.detach();  // it spins on for the rest of the run
      FAIL() << "the generation hangs";
    }
    worker.join();
    EXPECT_EQ(result.get(), 0);
    EXPECT_LT(model->auxPoints.auxY[4], 0.0);
    test::ExpectSoundMesh(*model);
  }
}

TEST(ProjectMeshNodesToSurface, SlopeMeshTakesTheFirstGroundCrossingBearingLoadMeshTheLast) {
  // A hump that the first ray crosses twice, rising at (4.19, 0.57) and falling at (5.78, 0.66).
  const std::vector<XY> hump = {{0, 0}, {4, 0}, {5, 3}, {6, 0}, {20, 0}};
  const int n = 3;
  for (GeneratedMeshKind kind : {GeneratedMeshKind::kSlope, GeneratedMeshKind::kBearingLoad}) {
    const bool slope = kind == GeneratedMeshKind::kSlope;
    SCOPED_TRACE(slope ? "slope" : "bearing load");
    auto model = GroundModel(hump);
    BuildAuxPointTopology(n, model->auxPoints, false);
    model->auxPoints.centreX = 20;
    model->auxPoints.centreY = 1.5;
    model->meshPoints[n + 1].x = 19;  // P3
    model->meshPoints[2 * n + 2].x = 19.5;
    model->meshPoints[n + 3].x = 3;
    model->meshPoints[n + 3].y = 0.5;
    model->meshPoints[n + 4].x = 8;
    model->meshPoints[n + 4].y = -1;
    EXPECT_EQ(ProjectMeshNodesToSurface(n, model->auxPoints, model->meshPoints, model->layers[1],
                                        static_cast<int>(kind), 1),
              0);
    if (slope) {
      ExpectAt(*model, 2, {4.19, 0.57}, 1e-12);
    } else {
      ExpectAt(*model, 2, {5.778846153846154, 0.6634615384615384}, 1e-12);
    }
    ExpectAt(*model, 3, {12.8, 0}, 1e-12);
    // The slope mesh's P3 follows the last column onto the ground segment before P2.
    ExpectAt(*model, n + 1, slope ? XY{12.8, 0} : XY{19, 0}, 1e-12);
    EXPECT_DOUBLE_EQ(model->meshPoints[3].layerValue, 4 + 2 * std::sqrt(10.0) + 6.8);
  }
}

TEST(BuildAuxPointTopology, RestoresTheListsTheGenerationLeft) {
  for (bool vertical : {false, true}) {
    MeshSessionState session;
    session.innerEdgesVertical = vertical;
    const Scenario& scenario = kScenarios[1];
    auto model = PresetModel(scenario.ground, scenario.kind, 6, scenario.aux);
    ASSERT_EQ(RebuildSlopeMechanismFromAuxPoints(*model, session), 0);
    AuxPointRecord rebuilt = model->auxPoints;
    rebuilt.failureLinePoints = {};
    rebuilt.surfaceLinePoints = {};
    rebuilt.radialColumnFlags.fill(7);
    BuildAuxPointTopology(6, rebuilt, vertical);
    EXPECT_EQ(rebuilt.failureLinePoints, model->auxPoints.failureLinePoints);
    EXPECT_EQ(rebuilt.surfaceLinePoints, model->auxPoints.surfaceLinePoints);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(rebuilt.radialColumnFlags[k], vertical ? 0 : 1);
  }
}

// The whole generation as the mesh commands run it, for both kinds, both orientations and the
// whole range of element counts: a regular mesh that packs and has sound geometry. (One element
// has no curve points: its lower edge is the chord from P1 to P2.)
TEST(GenerateMeshFromAuxPoints, EveryGeneratedMeshIsARegularSoundMesh) {
  for (const Scenario& scenario : kScenarios) {
    for (bool vertical : {false, true}) {
      for (int n : {2, 3, 8, 31, 104}) {
        SCOPED_TRACE(testing::Message() << scenario.name << ", n = " << n << ", vertical " << vertical);
        MeshSessionState session;
        session.innerEdgesVertical = vertical;
        auto model = GroundModel(scenario.ground);
        ASSERT_EQ(GenerateMeshFromAuxPoints(*model, session, scenario.kind, n, scenario.aux), 0);
        const MeshSizes& sizes = model->meshSizes;
        EXPECT_EQ(sizes.AutoTyp, static_cast<int>(scenario.kind));
        EXPECT_EQ(sizes.elementCount, n);
        EXPECT_EQ(sizes.pointCount, 2 * n + 2);
        EXPECT_EQ(sizes.edgeCount, 3 * n + 1);
        EXPECT_EQ(sizes.columnCountCopy, n);
        EXPECT_EQ(sizes.outerEdgeExtent, n + 3);
        test::ExpectSoundMesh(*model);
        // Point 1 and P3 follow the packing onto the ground.
        EXPECT_NE(model->meshPoints[1].x, 0.0);
        for (int k = 1; k <= n; ++k) EXPECT_GT(model->elements[k].polygonPointCount, 2);
      }
    }
  }
}

TEST(GenerateMeshFromAuxPoints, MovesTheFirstThreePointsOntoTheGround) {
  auto model = GroundModel(kSlopeRight);
  const std::array<XY, 4> aux = {{{4, 13}, {30, -2}, {25, 5}, {18, -3}}};
  ASSERT_EQ(GenerateMeshFromAuxPoints(*model, MeshSessionState{}, GeneratedMeshKind::kSlope, 3, aux), 0);
  EXPECT_EQ(model->auxPoints.auxY[1], 10.0);
  EXPECT_EQ(model->auxPoints.auxY[2], 0.0);
  EXPECT_EQ(model->auxPoints.auxY[3], 0.0);
  EXPECT_EQ(model->auxPoints.auxY[4], -3.0);
}

TEST(GenerateMeshFromAuxPoints, RefusesP1OnP2) {
  auto model = GroundModel(kFlat);
  const std::array<XY, 4> aux = {{{3, 0}, {3, 0}, {3, 0}, {3, 0}}};
  EXPECT_EQ(GenerateMeshFromAuxPoints(*model, MeshSessionState{}, GeneratedMeshKind::kBearingLoad, 3, aux),
            -1);
  EXPECT_EQ(GenerateMeshFromAuxPoints(*model, MeshSessionState{}, GeneratedMeshKind::kBearingLoad, 105,
                                      kScenarios[2].aux),
            -1);
}

}  // namespace
}  // namespace zor
