// Flank forces of the pseudo-3-D statics: K0, the earth-pressure resultant, the resistance
// against the element movement, the load vector it enters, and the work it adds to a footing.
#include "analysis/flank_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mechanism_fixture.h"

namespace zor {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// With the friction-angle option, k0 is 1 − sin φ of the flank (30° gives 0.5, 0° gives 1, 45°
// gives 1 − √0.5); otherwise the given constant is used unchanged.
TEST(ComputeFlankForces, EarthPressureAtRestAndResistance) {
  struct Case {
    bool fromFrictionAngle;
    double phiFlank;  // degrees
    double constantK0;
    double k0;
  };
  const Case cases[] = {
      {true, 30.0, 0.2, 0.5},
      {true, 0.0, 0.2, 1.0},
      {true, 45.0, 0.2, 1.0 - std::sqrt(0.5)},
      {true, 60.0, 0.7, 1.0 - std::sqrt(3.0) / 2.0},
      {false, 30.0, 0.2, 0.2},
      {false, 0.0, 0.35, 0.35},
  };
  for (const Case& c : cases) {
    auto model = MakeModel();
    ElementRecord& e = model->elements[1];
    e.Flaeche = 2.0;
    e.gammaEffective = 18.0;
    e.centroidDepth = 3.0;
    // The flank friction is stored as tan φ, not as the angle.
    e.phi_flank = std::tan(c.phiFlank * kDegree);
    e.c_flank = 5.0;
    JointVector velocity{};
    velocity[1] = 3.0;
    velocity[2] = -4.0;
    ComputeFlankForces(1, velocity, c.fromFrictionAngle, c.constantK0, model->elements);
    EXPECT_NEAR(e.k0, c.k0, 1e-15) << c.phiFlank;
    // E0 is gamma times depth times k0 times area; for 30° that is 18·3·0.5·2 = 54.
    const double E0 = 18.0 * 3.0 * c.k0 * 2.0;
    EXPECT_NEAR(e.E0, E0, 1e-12);
    // The resistance is E0 tan φ plus cohesion times area, with c = 5 over area 2.
    const double R = E0 * e.phi_flank + 5.0 * 2.0;
    // Against the movement (3, -4)/5.
    EXPECT_NEAR(e.flankx, -0.6 * R, 1e-12);
    EXPECT_NEAR(e.flankz, 0.8 * R, 1e-12);
  }
}

// Element 2 moves left with velocity (−2, 0), so its force points in +x with magnitude R = 30 tan
// 30°. No c_flank is set, so R has no cohesion part.
TEST(ComputeFlankForces, ElementAtRestGetsNoForceButItsCoefficients) {
  auto model = MakeModel();
  for (int k = 1; k <= 2; ++k) {
    ElementRecord& e = model->elements[k];
    e.Flaeche = 1.5;
    e.gammaEffective = 20.0;
    e.centroidDepth = 2.0;
    e.phi_flank = std::tan(30.0 * kDegree);
    e.flankx = e.flankz = 7.0;
  }
  model->elements[3].flankx = 7.0;  // beyond the element count: untouched
  JointVector velocity{};
  velocity[3] = -2.0;  // element 2 moves left, element 1 stands still
  ComputeFlankForces(2, velocity, true, 0.2, model->elements);
  const ElementRecord& rest = model->elements[1];
  // Element 1 does not move, so its preset 7.0 forces are cleared to zero. Its k0 = 0.5 and E0 =
  // 20·2·0.5·1.5 = 30 are still computed.
  EXPECT_EQ(rest.flankx, 0.0);
  EXPECT_EQ(rest.flankz, 0.0);
  EXPECT_NEAR(rest.k0, 0.5, 1e-15);
  EXPECT_NEAR(rest.E0, 30.0, 1e-12);
  EXPECT_NEAR(model->elements[2].flankx, 30.0 * std::tan(30.0 * kDegree), 1e-12);
  EXPECT_EQ(model->elements[2].flankz, 0.0);
  EXPECT_EQ(model->elements[3].flankx, 7.0);
}

// Each element's flank force counts twice, divided by the depth, and is subtracted from the load
// vector or the reducible vector as chosen. With depth 4 the factor is 0.5, so entry 1 becomes 10
// − 0.5·2 = 9. A depth of zero, a negative depth or NaN is replaced by 1 and written back.
TEST(SubtractFlankForces, TwoFlanksPerMetreIntoTheChosenLoadVector) {
  struct Case {
    double depth;
    double storedDepth;
    bool reduce;
  };
  const Case cases[] = {
      {4.0, 4.0, false}, {4.0, 4.0, true}, {0.0, 1.0, false}, {-3.0, 1.0, true}, {std::nan(""), 1.0, false},
  };
  for (const Case& c : cases) {
    auto model = MakeModel();
    model->elements[1].flankx = 2.0;
    model->elements[1].flankz = -6.0;
    model->elements[2].flankx = -1.0;
    JointVector load{};
    JointVector reducible{};
    load[1] = 10.0;
    reducible[1] = 20.0;
    double depth = c.depth;
    SubtractFlankForces(2, depth, c.reduce, model->elements, load, reducible);
    EXPECT_EQ(depth, c.storedDepth);
    const JointVector& target = c.reduce ? reducible : load;
    const JointVector& other = c.reduce ? load : reducible;
    const double base = c.reduce ? 20.0 : 10.0;
    const double perMetre = 2.0 / c.storedDepth;
    EXPECT_DOUBLE_EQ(target[1], base - perMetre * 2.0);
    EXPECT_DOUBLE_EQ(target[2], perMetre * 6.0);
    EXPECT_DOUBLE_EQ(target[3], perMetre * 1.0);
    EXPECT_EQ(target[4], 0.0);
    EXPECT_EQ(other[1], c.reduce ? 10.0 : 20.0);
    EXPECT_EQ(other[2], 0.0);
    EXPECT_EQ(other[3], 0.0);
  }
}

// The flanks resist the movement of every element: on the undrained Prandtl footing the external
// work grows by the power 2 R_k |V_k| / T of the flank resistances, in either load vector.
TEST(AddFlankForcesToLoadVectors, FootingWorkGrowsByTheFlankDissipation) {
  // Builds the same footing without flanks, giving the 2-D work to compare against.
  test::MechanismFixture plain;
  test::BuildPrandtlFan(plain, 2, 10.0, 18.0);
  const double work2D = plain.RunStatics().work;

  for (bool reduce : {false, true}) {
    test::MechanismFixture f;
    test::BuildPrandtlFan(f, 2, 10.0, 18.0);
    ModelArrays& m = *f.model;
    ProjectSettingsRecord& s = m.projectSettings;
    // A 30° flank gives k0 = 0.5, and a depth of 5 divides the two-flank resistance.
    s.calc3D = true;
    s.k0FromFrictionAngle = true;
    s.calculationDepth = 5.0;
    s.reduceFlankForces = reduce;
    const int ne = m.meshSizes.elementCount;
    for (int k = 1; k <= ne; ++k) {
      ElementRecord& e = m.elements[k];
      e.gammaEffective = 18.0;
      e.centroidDepth = 0.3 + 0.2 * k;
      e.phi_flank = std::tan(30.0 * kDegree);
      e.c_flank = 4.0;
    }
    // The statics run in the required order: edge system, velocities, element loads, then flank
    // forces, and only then edge forces and work.
    ASSERT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), 0);
    SolveKinematics(m.optimisation.vrmin, m.optimisation.vrmax, m.meshEdges, *f.ws);
    AssembleElementLoadVectors(s, m.objectCounts, m.meshSizes, m.elements, m.meshEdges, false, *f.ws);
    AddFlankForcesToLoadVectors(s, ne, f.ws->velocity, m.elements, *f.ws);
    double work = 0.0;
    double penalty = 0.0;
    ASSERT_EQ(ComputeEdgeForcesAndWork(1, m.meshEdges, *f.ws, work, penalty), 0);

    double flankPower = 0.0;
    for (int k = 1; k <= ne; ++k) {
      const ElementRecord& e = m.elements[k];
      const double R = 18.0 * e.centroidDepth * 0.5 * e.Flaeche * e.phi_flank + 4.0 * e.Flaeche;
      // The expected power is 2 R |V| / 5, using each element's velocity from the solved
      // kinematics.
      flankPower += 2.0 * R * std::hypot(f.ws->velocity[2 * k - 1], f.ws->velocity[2 * k]) / 5.0;
    }
    EXPECT_GT(flankPower, 0.0);
    // The tolerance scales with the work, and the same difference is expected whichever vector
    // receives the flank forces.
    EXPECT_NEAR(work - work2D, flankPower, 1e-10 * work) << reduce;
  }
}

}  // namespace
}  // namespace zor
