// Load vectors, normal forces, external work and tension penalty: hand values, the undrained
// bearing capacity of Prandtl-type mechanisms and the virtual-work identities.
#include "analysis/statics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "mechanism_fixture.h"

namespace zor {
namespace {

using test::BuildPrandtlFan;
using test::MechanismFixture;

// One triangle (0,0) (4,2) (4,5), area 6: base on rigid ground inclined at atan(1/2), vertical
// back edge pushed leftwards by the driving body, free edge 3 on the surface.
void BuildBlock(MechanismFixture& f, double gamma) {
  const int p1 = f.AddPoint(0, 0);
  const int p2 = f.AddPoint(4, 2);
  const int p3 = f.AddPoint(4, 5);
  f.AddElement({p1, p2, p3}, gamma);
  f.SetEdge(1, p1, p2, 1, 0, 0);
  f.SetEdge(2, p2, p3, 1, 0, 1);
  f.AddDisplacementEdge(2, 1.0, 0.0);
  f.SetEdge(3, p3, p1, 1, 0, -1);
  f.Finish(1, 1);
}

// Moves the fan points of a Prandtl mechanism (points 3 .. k+3) by up to +-amplitude.
void PerturbFan(MechanismFixture& f, int k, unsigned seed, double amplitude) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> offset(-amplitude, amplitude);
  for (int p = 3; p <= k + 3; ++p) {
    f.model->meshPoints[p].x += offset(random);
    f.model->meshPoints[p].y += offset(random);
  }
  f.Refresh();
}

TEST(PrandtlMechanism, UndrainedBearingCapacityOfAFanOfKTriangles) {
  const double c = 10.0;
  const double B = 2.0;
  for (int k = 1; k <= 4; ++k) {
    const double expected = 2.0 + 4.0 * k * std::tan(std::numbers::pi / (4.0 * k));
    for (double gamma : {0.0, 18.0}) {
      MechanismFixture f;
      BuildPrandtlFan(f, k, c, gamma);
      const test::StaticsResult r = f.RunStatics();
      ASSERT_EQ(r.setUpStatus, 0);
      ASSERT_EQ(r.forceStatus, 0);
      EXPECT_NEAR(r.work / (c * B), expected, 1e-12 * expected) << k << " " << gamma;
      EXPECT_EQ(r.penalty, 0.0);
      for (int j = 1; j <= 2 * (k + 2); ++j) EXPECT_GE(f.model->meshEdges[j].N_eff, 0.0) << k << " " << j;
      EXPECT_LT(f.MaxEquilibriumResidual(), 1e-11);
      // The limit load is the normal force on the footing, which is pushed at unit velocity.
      double limitLoad = 0.0;
      SumIndexedValues(1, f.model->meshSizes.Randnummer, f.ws->normalForces, limitLoad);
      EXPECT_NEAR(limitLoad, r.work, 1e-12 * r.work);
    }
  }
  MechanismFixture two;
  BuildPrandtlFan(two, 2, c, 18.0);
  EXPECT_NEAR(two.RunStatics().work, 106.2741700, 1e-7);
}

TEST(PrandtlMechanism, SurchargeOnTheExitSurfaceAddsQ0TimesB) {
  const double q0 = 20.0;
  MechanismFixture plain;
  BuildPrandtlFan(plain, 2, 10.0, 18.0);
  const double base = plain.RunStatics().work;
  for (bool asSurfaceLoad : {false, true}) {
    MechanismFixture f;
    BuildPrandtlFan(f, 2, 10.0, 18.0);
    // The passive wedge's top from x = 2 to 4 carries q0: a resultant of q0 B downwards.
    if (asSurfaceLoad) {
      f.model->elements[1].OLast_y = -q0 * 2.0;
    } else {
      f.model->elements[1].Py = -q0 * 2.0;
    }
    const test::StaticsResult r = f.RunStatics();
    EXPECT_NEAR(r.work, base + q0 * 2.0, 1e-10);
    EXPECT_NEAR(r.work, 146.2741700, 1e-7);
    EXPECT_NEAR(r.work, f.Dissipation() - f.LoadPower(), 1e-10);
  }
}

// External work = dissipation of friction and cohesion - power of gravity and loads, for any
// mechanism; with phi = 0 the dissipation is the cohesion alone, sum c L |v-relativ|.
TEST(PrandtlMechanism, VirtualWorkIdentityOnDistortedMechanisms) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    for (double phi : {0.0, 25.0}) {
      MechanismFixture f;
      const int k = 1 + static_cast<int>(seed % 3);
      BuildPrandtlFan(f, k, 10.0, 18.0);
      PerturbFan(f, k, seed, 0.2);
      std::mt19937 random(100 + seed);
      std::uniform_real_distribution<double> value(0.0, 1.0);
      for (int r = 1; r <= 2 * (k + 2); ++r) f.SetEdgeStrength(r, phi, 5.0 + 10.0 * value(random));
      for (int e = 1; e <= k + 2; ++e) {
        f.model->elements[e].Px = 20.0 * value(random) - 10.0;
        f.model->elements[e].Py = 20.0 * value(random) - 10.0;
      }
      f.model->projectSettings.ggx = 0.1;
      const test::StaticsResult r = f.RunStatics();
      ASSERT_EQ(r.forceStatus, 0);
      const double expected = f.Dissipation() - f.LoadPower();
      EXPECT_NEAR(r.work, expected, 1e-10 * std::fabs(expected)) << seed << " " << phi;
      EXPECT_LT(f.MaxEquilibriumResidual(), 1e-9);
      if (phi == 0.0) {
        double cohesion = 0.0;
        for (int j = 1; j < 2 * (k + 2); ++j) {
          const MeshEdgeRecord& e = f.model->meshEdges[j];
          cohesion += e.c * e.Randlaenge * std::fabs(e.v_relativ);
        }
        EXPECT_NEAR(f.Dissipation(), cohesion, 1e-10 * cohesion);
      }
    }
  }
}

TEST(PrandtlMechanism, TranslatedAndMirroredMechanismsGiveTheSameResults) {
  auto build = [](MechanismFixture& f) {
    BuildPrandtlFan(f, 3, 12.0, 19.0);
    PerturbFan(f, 3, 7, 0.15);
    f.SetStrength(20.0, 12.0);
    f.model->elements[1].Py = -30.0;
  };
  MechanismFixture reference;
  build(reference);
  const test::StaticsResult base = reference.RunStatics();
  ASSERT_EQ(base.forceStatus, 0);
  for (int variant = 0; variant < 2; ++variant) {
    MechanismFixture f;
    build(f);
    if (variant == 0) {
      f.Translate(1000.0, -500.0);
    } else {
      f.Mirror();
    }
    const test::StaticsResult r = f.RunStatics();
    ASSERT_EQ(r.forceStatus, 0);
    EXPECT_NEAR(r.work, base.work, 1e-9 * std::fabs(base.work)) << variant;
    EXPECT_NEAR(r.penalty, base.penalty, 1e-9) << variant;
    const double sign = variant == 0 ? 1.0 : -1.0;
    for (int j = 1; j <= 10; ++j) {
      const MeshEdgeRecord& a = reference.model->meshEdges[j];
      const MeshEdgeRecord& b = f.model->meshEdges[j];
      EXPECT_NEAR(b.N_eff, a.N_eff, 1e-9 * (1.0 + std::fabs(a.N_eff))) << variant << " " << j;
      EXPECT_NEAR(b.v_relativ, sign * a.v_relativ, 1e-12) << variant << " " << j;
    }
    for (int e = 1; e <= 5; ++e) {
      EXPECT_NEAR(f.model->elements[e].vx, sign * reference.model->elements[e].vx, 1e-12);
      EXPECT_NEAR(f.model->elements[e].vy, reference.model->elements[e].vy, 1e-12);
    }
  }
}

struct BlockCase {
  double phi, c;
  double work;
};

TEST(ComputeEdgeForcesAndWork, OneBlockOnAnInclinedBase) {
  // Weight 120 kN/m; the block would slide on its own, so the driving body holds it back
  // (tension on the displacement edge): work = c L |d| - W . V with |d| = sqrt(1.25),
  // L = sqrt(20), V = (-1, -0.5).
  const BlockCase cases[] = {{0.0, 0.0, -60.0}, {0.0, 10.0, -10.0}, {0.0, 12.0, 0.0}};
  for (const BlockCase& c : cases) {
    MechanismFixture f;
    BuildBlock(f, 20.0);
    f.SetStrength(c.phi, c.c);
    const test::StaticsResult r = f.RunStatics();
    ASSERT_EQ(r.forceStatus, 0);
    EXPECT_NEAR(r.work, c.work, 1e-12);
    const MeshEdgeRecord& disp = f.model->meshEdges[2];
    const DisplacementEdgeRow& row = f.model->displacementEdges[1];
    EXPECT_NEAR(r.work, -disp.N_eff * (row.directionX * disp.dirX + row.directionY * disp.dirY), 1e-12);
    EXPECT_LT(f.MaxEquilibriumResidual(), 1e-12);
  }
  // Frictionless: N_base = 60 sqrt5, N_back = -60 (tension, counted by the penalty in a
  // bearing-load calculation but not on a displacement edge in a factor-of-safety one).
  MechanismFixture f;
  BuildBlock(f, 20.0);
  test::StaticsResult r = f.RunStatics();
  EXPECT_NEAR(f.model->meshEdges[1].N_eff, 60.0 * std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(f.model->meshEdges[2].N_eff, -60.0, 1e-12);
  EXPECT_NEAR(r.penalty, 60.0, 1e-12);
  f.model->optimisation.ZielFlag = 2;
  r = f.RunStatics();
  EXPECT_EQ(r.penalty, 0.0);
}

TEST(ComputeEdgeForcesAndWork, SingularBlockLeavesWorkAndPenaltyAlone) {
  MechanismFixture f;
  BuildBlock(f, 20.0);
  ModelArrays& m = *f.model;
  ASSERT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), 0);
  SolveKinematics(1e-8, 1e-6, m.meshEdges, *f.ws);
  // Friction factor 2 on the base turns its force direction horizontal, parallel to the back.
  m.meshEdges[1].tanPhi = 2.0;
  m.meshEdges[1].Vorzeichen = 1.0;
  m.meshEdges[1].N_eff = 5.0;
  AssembleElementLoadVectors(m.projectSettings, m.objectCounts, m.meshSizes, m.elements, m.meshEdges, false,
                             *f.ws);
  double work = 123.0;
  double penalty = 4.0;
  EXPECT_EQ(ComputeEdgeForcesAndWork(1, m.meshEdges, *f.ws, work, penalty), -1);
  EXPECT_EQ(work, 123.0);
  EXPECT_EQ(penalty, 4.0);
  EXPECT_EQ(m.meshEdges[1].N_eff, 0.0);
}

// Assembly of the loads on the one-block mechanism against hand values.
class AssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildBlock(f, 20.0);
    ModelArrays& m = *f.model;
    ASSERT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), 0);
    SolveKinematics(1e-8, 1e-6, m.meshEdges, *f.ws);
  }
  void Assemble(bool capillary = false) {
    ModelArrays& m = *f.model;
    AssembleElementLoadVectors(m.projectSettings, m.objectCounts, m.meshSizes, m.elements, m.meshEdges,
                               capillary, *f.ws);
  }
  MechanismFixture f;
  const double n1x = 1.0 / std::sqrt(5.0);
  const double n1y = -2.0 / std::sqrt(5.0);
};

TEST_F(AssemblyTest, WeightAndElementForcesEnterTheLoadVector) {
  f.model->elements[1].Px = 3.0;
  f.model->elements[1].OLast_y = -7.0;
  f.model->projectSettings.ggx = 0.5;
  Assemble();
  EXPECT_DOUBLE_EQ(f.ws->loadVector[1], -(0.5 * 120.0 + 3.0));
  EXPECT_DOUBLE_EQ(f.ws->loadVector[2], -(-120.0 - 7.0));
}

TEST_F(AssemblyTest, WaterAndSuctionOnlyWithWaterTablePoints) {
  ModelArrays& m = *f.model;
  m.meshEdges[1].U = 5.0;
  m.meshEdges[1].SU = 1.5;
  m.meshEdges[3].Ux = 2.0;
  m.meshEdges[3].Uy = 3.0;
  Assemble(true);
  EXPECT_DOUBLE_EQ(f.ws->loadVector[1], 0.0);
  EXPECT_DOUBLE_EQ(f.ws->loadVector[2], 120.0);

  m.objectCounts.waterTablePointCount = 2;
  Assemble(false);
  // The free edge's water force acts on the element; the base's water pushes it along -n.
  EXPECT_NEAR(f.ws->loadVector[1], -2.0 + 5.0 * n1x, 1e-12);
  EXPECT_NEAR(f.ws->loadVector[2], 120.0 - 3.0 + 5.0 * n1y, 1e-12);
  Assemble(true);
  EXPECT_NEAR(f.ws->loadVector[1], -2.0 + 3.5 * n1x, 1e-12);
  EXPECT_NEAR(f.ws->loadVector[2], 120.0 - 3.0 + 3.5 * n1y, 1e-12);

  // And the statics balances them.
  m.capillary.suctionInEffect = true;
  const test::StaticsResult r = f.RunStatics();
  ASSERT_EQ(r.forceStatus, 0);
  EXPECT_LT(f.MaxEquilibriumResidual(), 1e-12);
}

TEST_F(AssemblyTest, WaterBetweenTwoElementsPushesThemApart) {
  MechanismFixture g;
  BuildPrandtlFan(g, 1, 10.0, 0.0);
  ModelArrays& m = *g.model;
  m.objectCounts.waterTablePointCount = 3;
  m.meshEdges[2].U = 4.0;  // joint of element 1 towards element 2
  ASSERT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *g.ws), 0);
  SolveKinematics(1e-8, 1e-6, m.meshEdges, *g.ws);
  AssembleElementLoadVectors(m.projectSettings, m.objectCounts, m.meshSizes, m.elements, m.meshEdges, false,
                             *g.ws);
  const double nx = m.meshEdges[2].dirX, ny = m.meshEdges[2].dirY;
  EXPECT_NEAR(g.ws->loadVector[1], 4.0 * nx, 1e-14);
  EXPECT_NEAR(g.ws->loadVector[2], 4.0 * ny, 1e-14);
  EXPECT_NEAR(g.ws->loadVector[3], -4.0 * nx, 1e-14);
  EXPECT_NEAR(g.ws->loadVector[4], -4.0 * ny, 1e-14);
  // Cohesion of the same joint: C m on element 1 (minus in b2), -C m on element 2.
  const MeshEdgeRecord& e = m.meshEdges[2];
  const double C = e.c * e.Randlaenge * e.Vorzeichen;
  const double own1x = -C * ny, own1y = C * nx;  // -C m of joint 2
  const MeshEdgeRecord& e1 = m.meshEdges[1];
  const double C1 = e1.c * e1.Randlaenge * e1.Vorzeichen;
  EXPECT_NEAR(g.ws->reducibleLoadVector[1], own1x - C1 * e1.dirY, 1e-12);
  EXPECT_NEAR(g.ws->reducibleLoadVector[2], own1y + C1 * e1.dirX, 1e-12);
}

TEST_F(AssemblyTest, NoFrictionOrCohesionWithoutSlidingOrOnDisplacementEdges) {
  ModelArrays& m = *f.model;
  f.SetStrength(30.0, 10.0);
  m.meshEdges[1].Vorzeichen = 0.0;
  Assemble();
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(f.ws->frictionBlocks(r, 1), 0.0);
    EXPECT_EQ(f.ws->frictionBlocks(r, 2), 0.0);
    EXPECT_EQ(f.ws->reducibleLoadVector[r], 0.0);
  }
  m.meshEdges[1].Vorzeichen = -0.5;
  Assemble();
  const double T = std::tan(std::numbers::pi / 6.0) * -0.5;
  EXPECT_NEAR(f.ws->frictionBlocks(1, 1), T * n1y, 1e-15);  // T m_x
  EXPECT_NEAR(f.ws->frictionBlocks(2, 1), -T * n1x, 1e-15);
  EXPECT_EQ(f.ws->frictionBlocks(1, 2), 0.0);  // the displacement edge
  EXPECT_EQ(f.ws->frictionBlocks(2, 2), 0.0);
  const double C = 10.0 * std::sqrt(20.0) * -0.5;
  EXPECT_NEAR(f.ws->reducibleLoadVector[1], -C * n1y, 1e-13);
  EXPECT_NEAR(f.ws->reducibleLoadVector[2], C * n1x, 1e-13);
}

TEST_F(AssemblyTest, ReduceSwitchesChooseTheLoadVector) {
  ModelArrays& m = *f.model;
  ElementRecord& e = m.elements[1];
  e.anchorSumX = 1.0;
  e.pileForceX = 10.0;
  e.BT_x = 100.0;
  e.Fl_x = 1000.0;
  e.L1_x = 10000.0;
  Assemble();
  EXPECT_EQ(f.ws->loadVector[1], 0.0);  // no such objects in the model
  m.objectCounts.anchorCount = m.objectCounts.pileCount = m.objectCounts.memberCount = 1;
  m.objectCounts.areaLoadCount = m.objectCounts.lineLoadCount = 1;
  Assemble();
  EXPECT_EQ(f.ws->loadVector[1], -11111.0);
  EXPECT_EQ(f.ws->reducibleLoadVector[1], 0.0);
  m.projectSettings.reduceAnchorForces = true;
  m.projectSettings.reduceMemberForces = true;
  Assemble();
  EXPECT_EQ(f.ws->loadVector[1], -11010.0);
  EXPECT_EQ(f.ws->reducibleLoadVector[1], -101.0);
  m.projectSettings.reducePileForces = true;
  Assemble();
  EXPECT_EQ(f.ws->loadVector[1], -11000.0);
  EXPECT_EQ(f.ws->reducibleLoadVector[1], -111.0);
}

TEST(SumTensionPenalty, OnlyTensionBeyondTheTolerance) {
  const double values[] = {0, -3, 2, -0.5};
  const double tolerances[] = {0, 1, 1, 1};
  const double companions[] = {0, 1, 0, 0};
  double sum = -1;
  SumTensionPenalty(values, sum, tolerances, 1, 3, companions);
  EXPECT_EQ(sum, 2.0);
  SumTensionPenalty(values, sum, tolerances, 2, 3, companions);
  EXPECT_EQ(sum, 0.0);
  SumTensionPenalty(values, sum, tolerances, 1, 0, companions);
  EXPECT_EQ(sum, 0.0);
  const double zero[] = {0, 0, 0, 0};
  SumTensionPenalty(values, sum, zero, 1, 3, companions);
  EXPECT_EQ(sum, 3.5);
}

TEST(SumIndexedValues, SumsTheNamedEntries) {
  const int indices[] = {0, 3, 1};
  const double values[] = {0, 10, 20, 30};
  double sum = -1;
  SumIndexedValues(2, indices, values, sum);
  EXPECT_EQ(sum, 40.0);
  SumIndexedValues(0, indices, values, sum);
  EXPECT_EQ(sum, 0.0);
}

}  // namespace
}  // namespace zor
