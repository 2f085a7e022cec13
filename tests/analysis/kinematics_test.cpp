// Element velocities, relative velocities and the regularised sign of sliding.
#include "analysis/kinematics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mechanism_fixture.h"

namespace zor {
namespace {

using test::MechanismFixture;

struct SignCase {
  double vrmin, vrmax, d, expected;
};

TEST(RegularisedSign, LogarithmicRampBetweenTheBounds) {
  const SignCase cases[] = {
      {1e-8, 1e-6, 5e-9, 0.0},
      {1e-8, 1e-6, 1e-7, 0.5},
      {1e-8, 1e-6, -1e-7, -0.5},
      {1e-8, 1e-6, 1e-6, 1.0},
      {1e-8, 1e-6, -3.0, -1.0},
      {1e-8, 1e-6, 1e-8, 1.0},
      {1e-8, 1e-6, -1e-8, -1.0},
      {1e-8, 1e-6, 0.0, 0.0},
      // vrmin above vrmax: a step, 0 below vrmin unless |d| exceeds vrmax.
      {1e-6, 1e-8, 1e-7, 1.0},
      {1e-6, 1e-8, 5e-9, 0.0},
      {1e-6, 1e-8, -2e-6, -1.0},
      // vrmin equal to vrmax: a step at that value.
      {1e-7, 1e-7, 0.99e-7, 0.0},
      {1e-7, 1e-7, 1e-7, 1.0},
      // vrmin <= 0: a plain step, never a logarithm of 0 (every d counts as sliding).
      {0.0, 1e-6, 1e-9, 1.0},
      {0.0, 1e-6, -1e-9, -1.0},
      {-1.0, 1e-6, 1e-7, 1.0},
      {0.0, 0.0, 1e-300, 1.0},
  };
  for (const SignCase& c : cases) {
    const double s = RegularisedSign(c.vrmin, c.vrmax, c.d);
    EXPECT_FALSE(std::isnan(s));
    EXPECT_NEAR(s, c.expected, 1e-12) << c.vrmin << " " << c.vrmax << " " << c.d;
  }
}

// One triangle on rigid ground with a displacement edge: V solves n1 . V = 0, n2 . V = n2 . (a, b).
TEST(SolveKinematics, OneElementFollowsTheDrivingBody) {
  MechanismFixture f;
  const int p1 = f.AddPoint(0, 0);
  const int p2 = f.AddPoint(4, 2);
  const int p3 = f.AddPoint(4, 5);
  f.AddElement({p1, p2, p3}, 20.0);
  f.SetEdge(1, p1, p2, 1, 0, 0);
  f.SetEdge(2, p2, p3, 1, 0, 1);
  f.AddDisplacementEdge(2, 1.0, 0.0);
  f.SetEdge(3, p3, p1, 1, 0, -1);
  f.Finish(1, 1);
  ModelArrays& m = *f.model;
  // Vertical back edge pushed with vn = 1: the driving body moves along -n = (-1, 0).
  EXPECT_DOUBLE_EQ(m.displacementEdges[1].directionX, -1.0);
  EXPECT_EQ(m.meshEdges[2].E2, 2);
  m.meshEdges[3].v_relativ = 77.0;
  ASSERT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), 0);
  EXPECT_DOUBLE_EQ(m.meshEdges[2].normalDrive, 1.0);
  EXPECT_NEAR(m.meshEdges[2].tangentialDrive, 0.0, 1e-16);
  SolveKinematics(1e-8, 1e-6, m.meshEdges, *f.ws);
  const double vx = f.ws->velocity[1];
  const double vy = f.ws->velocity[2];
  // Slides down the base (direction (-2, -1)) with horizontal component -1.
  EXPECT_NEAR(vx, -1.0, 1e-15);
  EXPECT_NEAR(vy, -0.5, 1e-15);
  EXPECT_EQ(m.meshEdges[1].velocityEntry, vx);
  EXPECT_EQ(m.meshEdges[2].velocityEntry, vy);
  // Base: the rigid far side slides along m = -(2, 1)/sqrt5 relative to the block by -|V|.
  EXPECT_NEAR(m.meshEdges[1].v_relativ, -std::sqrt(1.25), 1e-15);
  EXPECT_EQ(m.meshEdges[1].Vorzeichen, -1.0);
  // Back edge, m = (0, -1): the driving body moves up by 0.5 relative to the sinking block.
  EXPECT_NEAR(m.meshEdges[2].v_relativ, -0.5, 1e-15);
  EXPECT_EQ(m.meshEdges[3].v_relativ, 77.0);  // free edges are not touched
}

TEST(SolveKinematics, PrandtlFanVelocities) {
  MechanismFixture f;
  test::BuildPrandtlFan(f, 2, 10.0, 0.0);
  ModelArrays& m = *f.model;
  ASSERT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), 0);
  SolveKinematics(1e-8, 1e-6, m.meshEdges, *f.ws);
  const double expected[][2] = {
      {1, 1}, {std::sqrt(2.0), 2 - std::sqrt(2.0)}, {std::sqrt(2.0), std::sqrt(2.0) - 2}, {1, -1}};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(f.ws->velocity[2 * k - 1], expected[k - 1][0], 1e-12) << k;
    EXPECT_NEAR(f.ws->velocity[2 * k], expected[k - 1][1], 1e-12) << k;
  }
  // Every joint but the footing slides fully.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(std::fabs(m.meshEdges[r].Vorzeichen), 1.0) << r;
  // No joint opens or closes: the normal relative velocity vanishes.
  for (int r = 1; r <= 7; ++r) {
    const MeshEdgeRecord& e = m.meshEdges[r];
    const int k = e.E1;
    const double vfx = e.E2 >= 1 && e.E2 <= 4 ? f.ws->velocity[2 * e.E2 - 1] : 0.0;
    const double vfy = e.E2 >= 1 && e.E2 <= 4 ? f.ws->velocity[2 * e.E2] : 0.0;
    const double dvx = vfx - f.ws->velocity[2 * k - 1];
    const double dvy = vfy - f.ws->velocity[2 * k];
    EXPECT_NEAR(e.dirX * dvx + e.dirY * dvy, 0.0, 1e-12) << r;
    EXPECT_NEAR(e.dirY * dvx - e.dirX * dvy, e.v_relativ, 1e-12) << r;
  }
}

TEST(SetUpEdgeSystem, ParallelJointsAreSingular) {
  MechanismFixture f;
  test::BuildPrandtlFan(f, 2, 10.0, 0.0);
  ModelArrays& m = *f.model;
  // Element 2's rigid joint turned parallel to its inner joint.
  m.meshEdges[3].dirX = m.meshEdges[4].dirX;
  m.meshEdges[3].dirY = m.meshEdges[4].dirY;
  m.meshEdges[8].normalDrive = 5.0;
  EXPECT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), -1);
  EXPECT_NE(f.ws->jointNormalDeterminants[1], 0.0);
  EXPECT_EQ(f.ws->jointNormalBlocks(5, 1), 0.0);  // later blocks stay zero
  EXPECT_EQ(f.ws->normalDrive[8], 0.0);           // no drive computed
  EXPECT_EQ(m.meshEdges[8].normalDrive, 0.0);

  // A zero-length joint has a zero normal.
  MechanismFixture g;
  test::BuildPrandtlFan(g, 1, 10.0, 0.0);
  g.model->meshEdges[1].dirX = g.model->meshEdges[1].dirY = 0.0;
  EXPECT_EQ(SetUpEdgeSystem(g.model->meshSizes, g.model->displacementEdges, g.model->meshEdges, *g.ws), -1);
}

TEST(SetUpEdgeSystem, CountsBeyondTheCapacitiesAreRejected) {
  MechanismFixture f;
  test::BuildPrandtlFan(f, 1, 10.0, 0.0);
  ModelArrays& m = *f.model;
  m.meshSizes.elementCount = kMaxElements + 1;
  EXPECT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), -1);
  m.meshSizes.elementCount = 3;
  m.meshSizes.Randnummer[1] = 7;  // not a kinematic edge
  EXPECT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), -1);
  m.meshSizes.Randnummer[1] = 6;
  m.meshSizes.Anzahl_Flex_Raender = kMaxDisplacementEdges + 1;
  EXPECT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), -1);
}

}  // namespace
}  // namespace zor
