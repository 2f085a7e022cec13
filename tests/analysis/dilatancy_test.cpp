// Kinematics with dilatancy and the sign search: sign patterns, the reproduction of the plain
// kinematics for fpsi = 0, the upper bound of associated flow against the exact bearing capacity
// factor Nq, the three search options, and the bounds of the full search.
#include "analysis/dilatancy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "mechanism_fixture.h"
#include "support/test_platform.h"

namespace zor {
namespace {

using test::MechanismFixture;

constexpr double kDegree = std::numbers::pi / 180.0;

// Prandtl mechanism for a weightless soil with friction angle phi under a smooth footing from
// (0,0) to (B,0) = (2,0): active wedge at 45 + phi/2, a fan of k triangles centred at (2,0) whose
// outer corners lie on the log spiral r0 e^(theta tan phi), passive wedge at 45 - phi/2. Numbered
// as BuildPrandtlFan (element 1 the passive wedge, the footing the last joint). Returns the
// length of the passive wedge's top, which carries the surcharge.
double BuildLogSpiralPrandtl(MechanismFixture& f, int k, double phi) {
  const double B = 2.0;
  const double tanPhi = std::tan(phi * kDegree);
  const double activeAngle = (45.0 + phi / 2.0) * kDegree;
  const double r0 = (B / 2.0) / std::cos(activeAngle);
  const int left = f.AddPoint(0.0, 0.0);
  const int centre = f.AddPoint(B, 0.0);
  std::vector<int> fan;
  double rk = r0;
  for (int j = 0; j <= k; ++j) {
    const double sweep = std::numbers::pi / 2.0 * j / k;
    const double angle = -std::numbers::pi + activeAngle + sweep;
    rk = r0 * std::exp(tanPhi * sweep);
    fan.push_back(f.AddPoint(B + rk * std::cos(angle), rk * std::sin(angle)));
  }
  const double passiveTop = 2.0 * rk * std::cos((45.0 - phi / 2.0) * kDegree);
  const int right = f.AddPoint(B + passiveTop, 0.0);
  const int ne = k + 2;
  f.AddElement({centre, fan[k], right}, 0.0);
  f.SetEdge(1, fan[k], right, 1, 0, 0);
  f.SetEdge(2, centre, fan[k], 1, 2, 2);
  for (int i = 1; i <= k; ++i) {
    const int e = f.AddElement({centre, fan[k - i], fan[k - i + 1]}, 0.0);
    f.SetEdge(2 * e - 1, fan[k - i], fan[k - i + 1], e, 0, 0);
    f.SetEdge(2 * e, centre, fan[k - i], e, e + 1, 2);
  }
  f.AddElement({left, fan[0], centre}, 0.0);
  f.SetEdge(2 * ne - 1, left, fan[0], ne, 0, 0);
  f.SetEdge(2 * ne, centre, left, ne, 0, 1);
  f.AddDisplacementEdge(2 * ne, 1.0, 0.0);
  f.SetEdge(2 * ne + 1, right, centre, 1, 0, -1);
  f.Finish(1, ne);
  f.SetStrength(phi, 0.0);
  return passiveTop;
}

// ne unit squares side by side, each between the rigid ground (joint 2k-1) and its own plate
// (joint 2k, displacement edge k) that moves up at 10. With tan(psi) = 1 each square can slide
// left or right while it lifts off, (-5, 5) or (5, 5): two admissible sign pairs per element,
// (+1, -1) and (-1, +1).
void BuildLiftedSquares(MechanismFixture& f, int ne) {
  for (int k = 1; k <= ne; ++k) {
    const double x0 = 2.0 * (k - 1);
    const int a = f.AddPoint(x0, 0.0);
    const int b = f.AddPoint(x0 + 1.0, 0.0);
    const int c = f.AddPoint(x0 + 1.0, 1.0);
    const int d = f.AddPoint(x0, 1.0);
    f.AddElement({a, b, c, d}, 0.0);
    f.SetEdge(2 * k - 1, a, b, k, 0, 0);
    f.SetEdge(2 * k, c, d, k, 0, 1);
    f.AddDisplacementEdge(2 * k, -10.0, 0.0);
  }
  f.Finish(0, ne);
  f.SetStrength(45.0, 0.0);
  for (int r = 1; r <= 2 * ne; ++r) f.model->meshEdges[r].tanPhi = 1.0;
}

// Edge geometry and the plain kinematics, as the evaluation runs them before the sign search.
void SolvePlainKinematics(MechanismFixture& f) {
  ModelArrays& m = *f.model;
  ASSERT_EQ(SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *f.ws), 0);
  SolveKinematics(m.optimisation.vrmin, m.optimisation.vrmax, m.meshEdges, *f.ws);
}

int Search(MechanismFixture& f, double fpsi, int option, DilatancySearchControl* control = nullptr) {
  ModelArrays& m = *f.model;
  m.projectSettings.fpsi = fpsi;
  m.projectSettings.dilatancyOption = option;
  DilatancySearchControl single;
  return SearchDilatancySigns(m.projectSettings, m.meshSizes, m.displacementEdges, m.elements, m.meshEdges,
                              *f.ws, control != nullptr ? *control : single);
}

// Velocity with dilatancy of the far body of joint r.
void FarVelocity(const MechanismFixture& f, int r, double& vx, double& vy) {
  const ModelArrays& m = *f.model;
  const int far = m.meshEdges[r].E2;
  const int ne = m.meshSizes.elementCount;
  vx = vy = 0.0;
  if (far >= 1 && far <= ne) {
    vx = m.elements[far].vxDilatancy;
    vy = m.elements[far].vyDilatancy;
  } else if (far > ne) {
    vx = m.displacementEdges[far - ne].directionX;
    vy = m.displacementEdges[far - ne].directionY;
  }
}

// Every joint slides by slidingWithDilatancy along m and opens by tanPsi |sliding| along n.
void ExpectDilatantJoints(const MechanismFixture& f, double tolerance) {
  const ModelArrays& m = *f.model;
  for (int r = 1; r <= 2 * m.meshSizes.elementCount; ++r) {
    const MeshEdgeRecord& e = m.meshEdges[r];
    double fx = 0.0, fy = 0.0;
    FarVelocity(f, r, fx, fy);
    const double dx = fx - m.elements[e.E1].vxDilatancy;
    const double dy = fy - m.elements[e.E1].vyDilatancy;
    EXPECT_NEAR(e.dirY * dx - e.dirX * dy, e.slidingWithDilatancy, tolerance) << r;
    EXPECT_NEAR(e.dirX * dx + e.dirY * dy, e.tanPsi * std::fabs(e.slidingWithDilatancy), tolerance) << r;
    EXPECT_NEAR(e.openingWithDilatancy, e.tanPsi * std::fabs(e.slidingWithDilatancy), tolerance) << r;
    EXPECT_EQ(e.Vorzeichen, e.signWithDilatancy) << r;
    EXPECT_NE(e.signWithDilatancy, 0) << r;
  }
}

// Every lifted square took the pair (+1, -1): it slides right while it lifts.
void ExpectSquaresSlideRight(const MechanismFixture& f) {
  const ModelArrays& m = *f.model;
  for (int k = 1; k <= m.meshSizes.elementCount; ++k) {
    EXPECT_DOUBLE_EQ(m.elements[k].vx, 5.0) << k;
    EXPECT_DOUBLE_EQ(m.elements[k].vy, 5.0) << k;
    EXPECT_EQ(m.meshEdges[2 * k - 1].Vorzeichen, 1.0);
    EXPECT_EQ(m.meshEdges[2 * k].Vorzeichen, -1.0);
  }
  ExpectDilatantJoints(f, 1e-12);
}

// The combination number whose signs are those of the joints' v_relativ.
std::int64_t CombinationOfPlainSigns(const ModelArrays& m) {
  const int n = 2 * m.meshSizes.elementCount;
  std::int64_t digits = 0;
  for (int r = 1; r <= n; ++r) digits = 2 * digits + (m.meshEdges[r].v_relativ < 0.0 ? 1 : 0);
  return digits + 1;
}

TEST(SetDilatancySigns, LastJointIsTheLeastSignificantDigit) {
  struct Case {
    std::int64_t k;
    int n;
    std::vector<int> signs;
  };
  const Case cases[] = {
      {1, 3, {1, 1, 1}},   {2, 3, {1, 1, -1}},   {3, 3, {1, -1, 1}},
      {4, 3, {1, -1, -1}}, {8, 3, {-1, -1, -1}}, {5, 3, {-1, 1, 1}},
      {1, 1, {1}},         {2, 1, {-1}},         {16, 4, {-1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    Arr1<int, kMaxJoints> s{};
    SetDilatancySigns(c.k, c.n, s);
    EXPECT_EQ(std::vector<int>(s.begin() + 1, s.begin() + 1 + c.n), c.signs) << c.k << " " << c.n;
    EXPECT_EQ(s[c.n + 1], 0);
  }
  // Numbers beyond 32 bits on 40 joints: k - 1 = 2^33 + 1 sets joints 7 and 40.
  Arr1<int, kMaxJoints> s{};
  SetDilatancySigns((std::int64_t{1} << 33) + 2, 40, s);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(s[i], i == 7 || i == 40 ? -1 : 1) << i;
}

TEST(DilatancyCombinationCount, SixtyFourBits) {
  EXPECT_EQ(DilatancyCombinationCount(2), 4);
  EXPECT_EQ(DilatancyCombinationCount(6), 64);
  EXPECT_EQ(DilatancyCombinationCount(30), std::int64_t{1} << 30);
  EXPECT_EQ(DilatancyCombinationCount(32), std::int64_t{1} << 32);  // 16 elements: not 0
  EXPECT_EQ(DilatancyCombinationCount(62), std::int64_t{1} << 62);
  EXPECT_EQ(DilatancyCombinationCount(208), std::numeric_limits<std::int64_t>::max());
}

TEST(SetEdgeDilatancy, AngleValuesAndPlainSigns) {
  auto model = MakeModel();
  std::span<MeshEdgeRecord> edges = model->meshEdges;
  const double tanPhi[] = {0.0, std::tan(30.0 * kDegree), 1.0, 1.0};
  const double vRelativ[] = {0.0, -3.0, 0.0, 1e-300, 2.0};
  for (int r = 1; r <= 4; ++r) {
    edges[r].tanPhi = tanPhi[r - 1];
    edges[r].v_relativ = vRelativ[r];
  }
  edges[5].v_relativ = -1.0;  // beyond n: untouched
  SetEdgeDilatancy(0.5, 4, edges);
  EXPECT_EQ(edges[1].signWithoutDilatancy, -1);
  EXPECT_EQ(edges[2].signWithoutDilatancy, 0);
  EXPECT_EQ(edges[3].signWithoutDilatancy, 1);
  EXPECT_EQ(edges[4].signWithoutDilatancy, 1);
  EXPECT_EQ(edges[5].signWithoutDilatancy, 0);
  EXPECT_DOUBLE_EQ(edges[1].tanPsi, 0.0);
  EXPECT_DOUBLE_EQ(edges[1].cosPsi, 1.0);
  EXPECT_DOUBLE_EQ(edges[2].tanPsi, 0.5 * std::tan(30.0 * kDegree));
  EXPECT_DOUBLE_EQ(edges[2].tanPsiOpening, edges[2].tanPsi);
  EXPECT_DOUBLE_EQ(edges[3].psi, std::atan(0.5) / kDegree);
  EXPECT_DOUBLE_EQ(edges[3].cosPsi, std::cos(std::atan(0.5)));
  EXPECT_DOUBLE_EQ(edges[3].sinPsi, std::sin(std::atan(0.5)));
  // A negative factor: the far side approaches the owner while it slides.
  SetEdgeDilatancy(-1.0, 4, edges);
  EXPECT_DOUBLE_EQ(edges[4].tanPsi, -1.0);
  EXPECT_DOUBLE_EQ(edges[4].psi, -45.0);
  EXPECT_DOUBLE_EQ(edges[4].sinPsi, -std::sqrt(0.5));
}

// fpsi = 0: the sliding directions are the joint tangents; every option reproduces the plain
// kinematics, and the only admissible pattern is that of the signs of v_relativ.
TEST(DilatancySearch, ZeroFactorReproducesThePlainKinematics) {
  for (int mesh = 0; mesh < 4; ++mesh) {
    for (int option : {1, 2, 3}) {
      MechanismFixture f;
      if (mesh < 3) {
        test::BuildPrandtlFan(f, mesh + 1, 10.0, 18.0);
        f.SetStrength(25.0, 10.0);
      } else {
        BuildLogSpiralPrandtl(f, 4, 25.0);
      }
      ModelArrays& m = *f.model;
      SolvePlainKinematics(f);
      m.projectSettings.Kombinationsnummer = -2;
      ASSERT_EQ(Search(f, 0.0, option), 0) << mesh << " " << option;
      EXPECT_EQ(m.projectSettings.dilatancyFailed, 0);
      EXPECT_EQ(m.projectSettings.signAmbiguous, 0);
      const int ne = m.meshSizes.elementCount;
      for (int k = 1; k <= ne; ++k) {
        const double scale = std::hypot(f.ws->velocity[2 * k - 1], f.ws->velocity[2 * k]);
        EXPECT_NEAR(m.elements[k].vxDilatancy, f.ws->velocity[2 * k - 1], 1e-14 * scale) << k;
        EXPECT_NEAR(m.elements[k].vyDilatancy, f.ws->velocity[2 * k], 1e-14 * scale) << k;
        EXPECT_EQ(m.elements[k].vx, m.elements[k].vxDilatancy);
        EXPECT_EQ(m.elements[k].vy, m.elements[k].vyDilatancy);
        EXPECT_EQ(m.meshEdges[2 * k - 1].dilatancyVelocityEntry, m.elements[k].vxDilatancy);
        EXPECT_EQ(m.meshEdges[2 * k].dilatancyVelocityEntry, m.elements[k].vyDilatancy);
      }
      for (int r = 1; r <= 2 * ne; ++r) {
        const MeshEdgeRecord& e = m.meshEdges[r];
        EXPECT_NEAR(e.slidingWithDilatancy, e.v_relativ, 1e-13 * (1.0 + std::fabs(e.v_relativ))) << r;
        EXPECT_EQ(e.openingWithDilatancy, 0.0);
        EXPECT_EQ(e.dilatantDisplacement, e.slidingWithDilatancy);
        EXPECT_EQ(e.signWithDilatancy, e.signWithoutDilatancy) << r;
        EXPECT_EQ(e.Vorzeichen, e.signWithoutDilatancy) << r;
      }
      if (option == 2) {
        EXPECT_EQ(m.projectSettings.dilatancyCombinationCount, std::int64_t{1} << (2 * ne));
        EXPECT_EQ(m.projectSettings.dilatancySolutionCount, 1);
        EXPECT_EQ(m.projectSettings.Kombinationsnummer, CombinationOfPlainSigns(m));
        EXPECT_EQ(m.projectSettings.dilatancyCombinations[1], m.projectSettings.Kombinationsnummer);
        EXPECT_EQ(m.projectSettings.dilatancyCombinations[2], 0);
      }
    }
  }
}

// psi = phi: associated flow. The statics with the admissible signs does the work of the
// dilatant mechanism (the joints dissipate nothing for c = 0), an upper bound: for a weightless
// soil with surcharge q the footing load never falls below Nq q B.
TEST(DilatancySearch, AssociatedFlowBoundsTheBearingCapacityFromAbove) {
  const double q = 10.0;
  const double B = 2.0;
  struct Case {
    bool logSpiral;
    int k;
    double phi;
    double maxExcess;  // upper bound on load / (Nq q B) - 1
  };
  const Case cases[] = {
      // The statics' footing with its 45-degree wedges and circular fan.
      {false, 2, 10.0, 0.07},
      {false, 4, 10.0, 0.04},
      {false, 6, 10.0, 0.03},
      {false, 2, 20.0, 0.5},
      {false, 4, 20.0, 0.35},
      {false, 3, 30.0, 3.5},
      {false, 6, 30.0, 2.5},
      // Wedges at 45 +- phi/2 and a log-spiral fan: the bound closes in on Nq.
      {true, 2, 10.0, 0.033},
      {true, 8, 10.0, 0.002},
      {true, 32, 10.0, 0.0002},
      {true, 2, 30.0, 0.16},
      {true, 8, 30.0, 0.0085},
      {true, 32, 30.0, 0.00055},
      {true, 4, 40.0, 0.07},
      {true, 16, 40.0, 0.004},
      {true, 32, 40.0, 0.001},
  };
  for (const Case& c : cases) {
    for (int option : {1, 2}) {
      if (option == 2 && c.k > 6) continue;
      MechanismFixture f;
      double passiveTop = 2.0;
      if (c.logSpiral) {
        passiveTop = BuildLogSpiralPrandtl(f, c.k, c.phi);
      } else {
        test::BuildPrandtlFan(f, c.k, 0.0, 0.0);
        f.SetStrength(c.phi, 0.0);
      }
      ModelArrays& m = *f.model;
      const int ne = m.meshSizes.elementCount;
      f.SetEdgeStrength(2 * ne, 0.0, 0.0);  // smooth footing
      m.elements[1].OLast_y = -q * passiveTop;
      SolvePlainKinematics(f);
      ASSERT_EQ(Search(f, 1.0, option), 0) << c.k << " " << c.phi;
      ExpectDilatantJoints(f, 1e-9);
      AssembleElementLoadVectors(m.projectSettings, m.objectCounts, m.meshSizes, m.elements, m.meshEdges,
                                 false, *f.ws);
      double work = 0.0;
      double penalty = 0.0;
      ASSERT_EQ(ComputeEdgeForcesAndWork(1, m.meshEdges, *f.ws, work, penalty), 0);
      EXPECT_EQ(penalty, 0.0);
      // Virtual work with the dilatant velocities: footing power = power of the surcharge.
      EXPECT_NEAR(work, -f.LoadPower(), 1e-10 * work);
      const double t = std::tan(c.phi * kDegree);
      const double Nq =
          std::exp(std::numbers::pi * t) * std::pow(std::tan((45.0 + c.phi / 2.0) * kDegree), 2);
      const double excess = work / (Nq * q * B) - 1.0;
      EXPECT_GE(excess, 0.0) << c.logSpiral << " " << c.k << " " << c.phi;
      EXPECT_LT(excess, c.maxExcess) << c.logSpiral << " " << c.k << " " << c.phi;
    }
  }
}

// Fan elements of the statics' footing: one admissible pattern among 4^ne.
TEST(DilatancySearch, FullSearchCountsTheCombinationsOfSmallMeshes) {
  for (int k = 1; k <= 4; ++k) {
    MechanismFixture f;
    test::BuildPrandtlFan(f, k, 0.0, 0.0);
    f.SetStrength(20.0, 0.0);
    f.SetEdgeStrength(2 * (k + 2), 0.0, 0.0);
    SolvePlainKinematics(f);
    ASSERT_EQ(Search(f, 1.0, 2), 0);
    const ProjectSettingsRecord& s = f.model->projectSettings;
    EXPECT_EQ(s.dilatancyCombinationCount, std::int64_t{1} << (2 * (k + 2)));
    EXPECT_EQ(s.dilatancySolutionCount, 1);
    EXPECT_EQ(s.Kombinationsnummer, s.dilatancyCombinations[1]);
    EXPECT_GE(s.Kombinationsnummer, 1);
  }
}

// Four squares with two admissible pairs each: 16 of 256 patterns are admissible.
TEST(DilatancySearch, FullSearchKeepsTheFirstTenAndSolvesTheSmallest) {
  MechanismFixture f;
  BuildLiftedSquares(f, 4);
  ModelArrays& m = *f.model;
  ASSERT_EQ(Search(f, 1.0, 2), 0);
  EXPECT_EQ(m.projectSettings.dilatancyCombinationCount, 256);
  EXPECT_EQ(m.projectSettings.dilatancySolutionCount, 16);
  // Each element's two joint digits are 01 (+ -) or 10 (- +).
  std::vector<int> expected;
  for (int choice = 0; choice < 16; ++choice) {
    int digits = 0;
    for (int k = 1; k <= 4; ++k) digits = 4 * digits + ((choice >> (4 - k)) & 1 ? 2 : 1);
    expected.push_back(digits + 1);
  }
  std::sort(expected.begin(), expected.end());
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.projectSettings.dilatancyCombinations[i], expected[i - 1]) << i;
  EXPECT_EQ(m.projectSettings.Kombinationsnummer, expected[0]);
  // The smallest number is + - on every element.
  ExpectSquaresSlideRight(f);
}

TEST(DilatancySearch, ElementByElementFlagsAmbiguityAndKeepsTheFirstPair) {
  MechanismFixture f;
  BuildLiftedSquares(f, 3);
  ModelArrays& m = *f.model;
  ASSERT_EQ(Search(f, 1.0, 1), 0);
  EXPECT_EQ(m.projectSettings.signAmbiguous, 1);
  ExpectSquaresSlideRight(f);  // (+1, -1) comes before (-1, +1)

  // A later admissible pair still counts but leaves the first one's results in place.
  EXPECT_EQ(SolveElementKinematicsWithDilatancy(1, 2, -1, 1, m.meshSizes, m.displacementEdges, m.elements,
                                                m.meshEdges, 1.0),
            0);
  EXPECT_DOUBLE_EQ(m.elements[2].vx, 5.0);
  EXPECT_DOUBLE_EQ(m.elements[2].vxDilatancy, 5.0);
  EXPECT_EQ(SolveElementKinematicsWithDilatancy(0, 2, -1, 1, m.meshSizes, m.displacementEdges, m.elements,
                                                m.meshEdges, 1.0),
            0);
  EXPECT_DOUBLE_EQ(m.elements[2].vxDilatancy, -5.0);
  // (+1, +1) makes the two sliding directions parallel: singular.
  EXPECT_EQ(SolveElementKinematicsWithDilatancy(0, 2, 1, 1, m.meshSizes, m.displacementEdges, m.elements,
                                                m.meshEdges, 1.0),
            -1);
}

TEST(DilatancySearch, SingleCombinationByNumber) {
  struct Case {
    int number;
    std::vector<int> signs;  // joints 1..4
    int storedNumber;
    int status;
  };
  // Two lifted squares (admissible: + - or - + on each) with v_relativ signs - + and + -.
  const Case cases[] = {
      {-2, {-1, 1, 1, -1}, -2, 0},    {-5, {-1, 1, 1, -1}, -5, 0}, {-1, {-1, 1, -1, 1}, -1, 0},
      {0, {1, -1, 1, -1}, 0, 0},      {1, {1, 1, 1, 1}, 1, -1},    {6, {1, -1, 1, -1}, 6, 0},
      {10, {-1, 1, 1, -1}, 10, 0},    {11, {-1, 1, -1, 1}, 11, 0}, {12, {-1, 1, -1, -1}, 12, -1},
      {99, {-1, -1, -1, -1}, 16, -1},
  };
  for (const Case& c : cases) {
    MechanismFixture f;
    BuildLiftedSquares(f, 2);
    ModelArrays& m = *f.model;
    const double vRelativ[] = {-1.0, 2.0, 3.0, -4.0};
    for (int r = 1; r <= 4; ++r) m.meshEdges[r].v_relativ = vRelativ[r - 1];
    m.projectSettings.Kombinationsnummer = c.number;
    m.projectSettings.signAmbiguous = 7;
    EXPECT_EQ(Search(f, 1.0, 3), c.status) << c.number;
    EXPECT_EQ(std::vector<int>(f.ws->signVector.begin() + 1, f.ws->signVector.begin() + 5), c.signs)
        << c.number;
    EXPECT_EQ(m.projectSettings.Kombinationsnummer, c.storedNumber);
    EXPECT_EQ(m.projectSettings.dilatancyFailed, c.status);
    EXPECT_EQ(m.projectSettings.signAmbiguous, c.status == 0 ? 0 : 1);
    if (c.status == 0) ExpectDilatantJoints(f, 1e-12);
  }
}

TEST(DilatancySearch, ZeroSlidingIsNeverAdmissible) {
  MechanismFixture f;
  BuildLiftedSquares(f, 1);
  ModelArrays& m = *f.model;
  m.displacementEdges[1].directionY = 0.0;  // the plate stands still: the square cannot move
  for (int option : {1, 2, 3}) {
    EXPECT_EQ(Search(f, 1.0, option), -1) << option;
    EXPECT_EQ(m.projectSettings.dilatancyFailed, -1);
  }
  EXPECT_EQ(m.projectSettings.dilatancySolutionCount, 0);
}

// Decision: the count is taken in 64 bits, and the full search refuses a mesh beyond its limit
// instead of silently trying nothing.
TEST(DilatancySearch, FullSearchBeyondTheLimitFails) {
  MechanismFixture f;
  test::BuildPrandtlFan(f, 10, 0.0, 0.0);  // 12 elements: 4^12 patterns
  f.SetStrength(10.0, 0.0);
  f.SetEdgeStrength(24, 0.0, 0.0);
  ModelArrays& m = *f.model;
  SolvePlainKinematics(f);
  ASSERT_GT(std::int64_t{1} << 24, kMaxFullSearchCombinations);
  m.projectSettings.dilatancySolutionCount = 3;
  m.projectSettings.dilatancyCombinations[1] = 5;
  EXPECT_EQ(Search(f, 1.0, 2), -1);
  EXPECT_EQ(m.projectSettings.dilatancyFailed, -1);
  EXPECT_EQ(m.projectSettings.dilatancyCombinationCount, std::int64_t{1} << 24);
  EXPECT_EQ(m.projectSettings.dilatancySolutionCount, 0);
  EXPECT_EQ(m.projectSettings.dilatancyCombinations[1], 0);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(m.elements[k].vx, 0.0);
  // The fast search handles the same mesh.
  EXPECT_EQ(Search(f, 1.0, 1), 0);
  EXPECT_EQ(m.projectSettings.dilatancyFailed, 0);
}

// With 16 elements 2^32 patterns exist: a given number is used as it is, not clamped to 0.
TEST(DilatancySearch, SingleCombinationOnSixteenElements) {
  MechanismFixture f;
  BuildLiftedSquares(f, 16);
  ModelArrays& m = *f.model;
  m.projectSettings.Kombinationsnummer = 5;
  EXPECT_EQ(Search(f, 1.0, 3), -1);
  EXPECT_EQ(m.projectSettings.dilatancyCombinationCount, std::int64_t{1} << 32);
  EXPECT_EQ(m.projectSettings.Kombinationsnummer, 5);
  for (int r = 1; r <= 32; ++r) EXPECT_EQ(f.ws->signVector[r], r == 30 ? -1 : 1) << r;
  // 0 is "+ -" everywhere, admissible for the lifted squares.
  m.projectSettings.Kombinationsnummer = 0;
  EXPECT_EQ(Search(f, 1.0, 3), 0);
}

// Decision: the fast and the single search report a failed kinematics, and nothing of an
// earlier evaluation survives in the dilatancy fields.
TEST(DilatancySearch, FailedKinematicsIsReportedAndStaleValuesAreCleared) {
  MechanismFixture f;
  test::BuildPrandtlFan(f, 2, 0.0, 0.0);
  f.SetStrength(30.0, 0.0);  // a rough dilatant footing: no admissible pair for the active wedge
  ModelArrays& m = *f.model;
  SolvePlainKinematics(f);
  for (int option : {1, 3}) {
    for (int k = 1; k <= 4; ++k) {
      m.elements[k].vxDilatancy = m.elements[k].vyDilatancy = 99.0;
      m.meshEdges[2 * k].dilatancyVelocityEntry = m.meshEdges[2 * k].slidingWithDilatancy = 99.0;
      m.meshEdges[2 * k].signWithDilatancy = 1;
    }
    m.projectSettings.Kombinationsnummer = -2;
    EXPECT_EQ(Search(f, 1.0, option), -1) << option;
    EXPECT_EQ(m.projectSettings.dilatancyFailed, -1);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_NE(m.elements[k].vxDilatancy, 99.0) << option << " " << k;
      EXPECT_NE(m.elements[k].vyDilatancy, 99.0);
      EXPECT_NE(m.meshEdges[2 * k].slidingWithDilatancy, 99.0);
      EXPECT_EQ(m.elements[k].vx, m.elements[k].vxDilatancy);
      EXPECT_EQ(m.elements[k].vy, m.elements[k].vyDilatancy);
    }
    // The active wedge is solved first and has no admissible pair.
    EXPECT_EQ(m.elements[4].vxDilatancy, 0.0);
    EXPECT_EQ(m.meshEdges[8].signWithDilatancy, 0);
  }
  EXPECT_EQ(m.projectSettings.signAmbiguous, 1);  // option 3: the pattern failed

  // A smooth footing works, and the success clears the flag of the previous search.
  f.SetEdgeStrength(8, 0.0, 0.0);
  EXPECT_EQ(Search(f, 1.0, 1), 0);
  EXPECT_EQ(m.projectSettings.dilatancyFailed, 0);
  EXPECT_EQ(m.projectSettings.signAmbiguous, 0);

  // An option outside 1..3 is no search.
  EXPECT_EQ(Search(f, 1.0, 0), -1);
  EXPECT_EQ(m.projectSettings.dilatancyFailed, -1);
}

// Decision: during an optimisation the full search stops at the deadline or on a cancel request.
TEST(DilatancySearch, FullSearchHonoursDeadlineAndCancelInsideAnOptimisation) {
  test::TestPlatform platform;
  platform.clock = [] { return 50.0; };
  ResetTimer();
  struct Case {
    bool inOptimisation;
    double deadline;
    bool cancel;
    bool interrupted;
  };
  const Case cases[] = {
      {true, -1.0, false, true},   // the time limit has passed
      {true, 1e9, true, true},     // ESC
      {true, 1e9, false, false},   // neither
      {false, -1.0, true, false},  // a single calculation is bounded by the combination limit
  };
  for (const Case& c : cases) {
    MechanismFixture f;
    test::BuildPrandtlFan(f, 4, 0.0, 0.0);  // 6 elements, 4096 patterns
    f.SetStrength(20.0, 0.0);
    f.SetEdgeStrength(12, 0.0, 0.0);
    SolvePlainKinematics(f);
    platform.cancel = c.cancel;
    DilatancySearchControl control{c.inOptimisation, c.deadline, !c.interrupted};
    const int status = Search(f, 1.0, 2, &control);
    const ProjectSettingsRecord& s = f.model->projectSettings;
    EXPECT_EQ(control.interrupted, c.interrupted);
    EXPECT_EQ(status, c.interrupted ? -1 : 0);
    EXPECT_EQ(s.dilatancyFailed, status);
    if (!c.interrupted) {
      EXPECT_EQ(s.dilatancySolutionCount, 1);
    }
  }
  ResetTimer();
}

}  // namespace
}  // namespace zor
