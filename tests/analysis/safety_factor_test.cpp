// Factor of safety: hand values of sliding blocks, the cohesion identity for phi = 0, agreement
// of the polynomial and the iteration path, the root acceptance and the solver state.
#include "analysis/safety_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "analysis/characteristic_polynomial.h"
#include "analysis/mobilisation_iteration.h"
#include "mechanism_fixture.h"

namespace zor {
namespace {

using test::MechanismFixture;
using test::SafetyResult;

double TanDegrees(double phi) {
  return std::tan(phi * std::numbers::pi / 180.0);
}

// A block (0,0) (8,4) (8,5) (5,5) under a 45 degree slope face, sliding on a plane with
// tan(beta) = 0.5, pushed by a vertical displacement edge at its back. Area 11.5.
void BuildSlopeBlock(MechanismFixture& f, double gamma, double phi, double c) {
  const int toe = f.AddPoint(0, 0);
  const int foot = f.AddPoint(8, 4);
  const int back = f.AddPoint(8, 5);
  const int crest = f.AddPoint(5, 5);
  f.AddElement({toe, foot, back, crest}, gamma);
  f.SetEdge(1, toe, foot, 1, 0, 0);
  f.SetEdge(2, foot, back, 1, 0, 4);
  f.AddDisplacementEdge(2, 1.0, 0.0);
  f.SetEdge(3, back, crest, 1, 0, -1);
  f.SetEdge(4, crest, toe, 1, 0, -1);
  f.Finish(2, 1);
  f.SetStrength(phi, c);
}

// The one-element slope mesh of a 45 degree slope 5 m high: wedge (0,0) (10,5) (5,5), area 12.5,
// with the displacement edge on the crest pushing down.
void BuildCrestWedge(MechanismFixture& f, double gamma, double phi, double c) {
  const int toe = f.AddPoint(0, 0);
  const int end = f.AddPoint(10, 5);
  const int crest = f.AddPoint(5, 5);
  f.AddElement({toe, end, crest}, gamma);
  f.SetEdge(1, toe, end, 1, 0, 0);
  f.SetEdge(2, end, crest, 1, 0, 1);
  f.AddDisplacementEdge(2, 1.0, 0.0);
  f.SetEdge(3, crest, toe, 1, 0, -1);
  f.Finish(1, 1);
  f.SetStrength(phi, c);
}

// One row of three elements under the same slope, separated by vertical joints, the back one
// pushed at its vertical back edge.
void BuildOneRowSlope(MechanismFixture& f, double gamma, double phi, double c) {
  const int toe = f.AddPoint(0, 0);
  const int s1 = f.AddPoint(3.5, 0.8);
  const int g1 = f.AddPoint(3.5, 3.5);
  const int s2 = f.AddPoint(7, 2.2);
  const int g2 = f.AddPoint(7, 5);
  const int crest = f.AddPoint(5, 5);
  const int s3 = f.AddPoint(10, 4);
  const int back = f.AddPoint(10, 5);
  f.AddElement({toe, s1, g1}, gamma);
  f.SetEdge(1, toe, s1, 1, 0, 0);
  f.SetEdge(2, s1, g1, 1, 2, 2);
  f.AddElement({s1, s2, g2, crest, g1}, gamma);
  f.SetEdge(3, s1, s2, 2, 0, 0);
  f.SetEdge(4, s2, g2, 2, 3, 2);
  f.AddElement({s2, s3, back, g2}, gamma);
  f.SetEdge(5, s2, s3, 3, 0, 0);
  f.SetEdge(6, s3, back, 3, 0, 4);
  f.AddDisplacementEdge(6, 1.0, 0.0);
  f.SetEdge(7, g1, toe, 1, 0, -1);
  f.SetEdge(8, g2, crest, 2, 0, -1);
  f.SetEdge(9, crest, g1, 2, 0, -1);
  f.SetEdge(10, back, g2, 3, 0, -1);
  f.Finish(4, 3);
  f.SetStrength(phi, c);
}

// Two rows of one column, each closed by its own displacement edge: an upper block resting on
// a lower block that slides on the rigid ground.
void BuildTwoRows(MechanismFixture& f, double gamma, double phi, double c) {
  const int toe = f.AddPoint(0, 0);
  const int q = f.AddPoint(6, 2);
  const int r = f.AddPoint(6, 3.5);
  const int m = f.AddPoint(2.5, 2.5);
  const int s = f.AddPoint(7, 5);
  const int crest = f.AddPoint(5, 5);
  f.AddElement({m, r, s, crest}, gamma);
  f.SetEdge(1, m, r, 1, 2, 2);
  f.SetEdge(2, r, s, 1, 0, 4);
  f.AddDisplacementEdge(2, 1.0, 0.0);
  f.AddElement({toe, q, r, m}, gamma);
  f.SetEdge(3, toe, q, 2, 0, 0);
  f.SetEdge(4, q, r, 2, 0, 4);
  f.AddDisplacementEdge(4, 1.0, 0.0);
  f.SetEdge(5, s, crest, 1, 0, -1);
  f.SetEdge(6, crest, m, 1, 0, -1);
  f.SetEdge(7, m, toe, 2, 0, -1);
  f.Finish(3, 1);
  f.SetStrength(phi, c);
}

// A footing on the crest: the wedge under it (element 3) owns the footing and its base; the
// elements in front and behind both push on it through their own joints, so it is no chain,
// although it has as many rigid edges as elements (as an individual mesh would count them).
void BuildTwoSidedWedge(MechanismFixture& f, double gamma, double phi, double c) {
  const int p1 = f.AddPoint(2, 2);
  const int p2 = f.AddPoint(4, 1);
  const int p3 = f.AddPoint(5, 5);
  const int p4 = f.AddPoint(7, 3);
  const int p5 = f.AddPoint(11, 5);
  const int p6 = f.AddPoint(8, 5);
  f.AddElement({p1, p2, p3}, gamma);
  f.SetEdge(1, p1, p2, 1, 0, 0);
  f.SetEdge(2, p2, p3, 1, 3, 2);
  f.AddElement({p4, p5, p6}, gamma);
  f.SetEdge(3, p4, p5, 2, 0, 0);
  f.SetEdge(4, p6, p4, 2, 3, 2);
  f.AddElement({p2, p4, p6, p3}, gamma);
  f.SetEdge(5, p2, p4, 3, 0, 0);
  f.SetEdge(6, p6, p3, 3, 0, 1);
  f.AddDisplacementEdge(6, 1.0, 0.0);
  f.SetEdge(7, p3, p1, 1, 0, -1);
  f.SetEdge(8, p5, p6, 2, 0, -1);
  f.Finish(2, 3);
  f.SetStrength(phi, c);
}

using Builder = void (*)(MechanismFixture&, double, double, double);

constexpr SafetyFactorPath kPaths[] = {SafetyFactorPath::kByMeshSizes, SafetyFactorPath::kIterationOnly};

struct BlockCase {
  double phi, c, gamma;
};

TEST(SafetyFactorOfABlock, SlidingBlockHandValues) {
  const double L = std::sqrt(80.0);
  const double sinBeta = 1.0 / std::sqrt(5.0);
  const double cosBeta = 2.0 / std::sqrt(5.0);
  const BlockCase cases[] = {{30, 0, 20}, {30, 0, 7}, {0, 15, 20}, {30, 10, 20}, {35, 5, 18}, {20, 40, 20}};
  for (const BlockCase& b : cases) {
    const double W = 11.5 * b.gamma;
    const double expected = (b.c * L + W * cosBeta * TanDegrees(b.phi)) / (W * sinBeta);
    for (SafetyFactorPath path : kPaths) {
      MechanismFixture f;
      BuildSlopeBlock(f, b.gamma, b.phi, b.c);
      SafetyFactorSolverState state;
      const SafetyResult r = f.RunSafetyFactor(state, path);
      ASSERT_EQ(r.status, 0) << b.phi << " " << b.c;
      EXPECT_NEAR(r.factor, expected, 1e-9 * expected) << b.phi << " " << b.c << " " << b.gamma;
      EXPECT_EQ(r.penalty, 0.0);
      EXPECT_NEAR(f.model->meshEdges[2].N_eff, 0.0, 1e-9 * W);  // the driving body does no work
      EXPECT_GT(f.model->meshEdges[1].N_eff, 0.0);
      EXPECT_LT(f.MaxEquilibriumResidual(r.factor), 1e-9 * W);
      EXPECT_EQ(state.lastAcceptedFactor, r.factor);
    }
  }
  // c = 0: tan(phi) / tan(beta).
  MechanismFixture f;
  BuildSlopeBlock(f, 20, 30, 0);
  SafetyFactorSolverState state;
  EXPECT_NEAR(f.RunSafetyFactor(state).factor, 1.1547005383792515, 1e-12);
}

TEST(SafetyFactorOfABlock, DisplacementEdgeOnTheCrest) {
  struct Case {
    double phi, c, expected;
  };
  const Case cases[] = {{0, 10, 1.0}, {30, 10, 2.1547005383792515}};
  for (const Case& k : cases) {
    for (SafetyFactorPath path : kPaths) {
      MechanismFixture f;
      BuildCrestWedge(f, 20, k.phi, k.c);
      SafetyFactorSolverState state;
      const SafetyResult r = f.RunSafetyFactor(state, path);
      ASSERT_EQ(r.status, 0);
      EXPECT_NEAR(r.factor, k.expected, 1e-9);
    }
  }
  // Without cohesion the root is where the base reaction turns vertical, parallel to the crest
  // edge's normal: the element block is singular exactly there and no admissible root remains.
  for (SafetyFactorPath path : kPaths) {
    MechanismFixture f;
    BuildCrestWedge(f, 20, 30, 0);
    SafetyFactorSolverState state;
    state.lastAcceptedFactor = 1.75;
    const SafetyResult r = f.RunSafetyFactor(state, path);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.factor, 1.75);
  }
}

TEST(SafetyFactor, WithoutFrictionItIsCohesionOverGravityPower) {
  struct Case {
    const char* name;
    Builder build;
    SafetyFactorPath path;
  };
  const Case cases[] = {
      {"block", BuildSlopeBlock, SafetyFactorPath::kByMeshSizes},
      {"block", BuildSlopeBlock, SafetyFactorPath::kIterationOnly},
      {"crest wedge", BuildCrestWedge, SafetyFactorPath::kByMeshSizes},
      {"one row", BuildOneRowSlope, SafetyFactorPath::kByMeshSizes},
      {"one row", BuildOneRowSlope, SafetyFactorPath::kIterationOnly},
      {"two rows", BuildTwoRows, SafetyFactorPath::kByMeshSizes},
      {"two-sided", BuildTwoSidedWedge, SafetyFactorPath::kIterationOnly},
  };
  for (const Case& k : cases) {
    for (double c : {4.0, 12.0, 30.0}) {
      MechanismFixture f;
      k.build(f, 19.0, 0.0, c);
      SafetyFactorSolverState state;
      const SafetyResult r = f.RunSafetyFactor(state, k.path);
      const double expected = f.CohesionOverGravityPower();
      ASSERT_GT(expected, 0.2) << k.name;
      ASSERT_EQ(r.status, 0) << k.name << " " << c;
      EXPECT_NEAR(r.factor, expected, 1e-9 * expected) << k.name << " " << c;
    }
  }
}

TEST(SafetyFactor, PolynomialAndIterationAgreeOnAOneRowMesh) {
  for (double phi : {22.0, 30.0}) {
    double factors[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      MechanismFixture f;
      BuildOneRowSlope(f, 20.0, phi, 6.0);
      SafetyFactorSolverState state;
      const SafetyResult r = f.RunSafetyFactor(state, kPaths[i]);
      ASSERT_EQ(r.status, 0) << phi << " " << i;
      factors[i] = r.factor;
      EXPECT_EQ(r.penalty, 0.0);
      EXPECT_LT(f.MaxEquilibriumResidual(r.factor), 1e-8);
      EXPECT_LT(std::fabs(r.work), 1e-7);
      if (i == 0) {
        // The polynomial has degree 3 or more: the Laguerre path.
        int degree = 0;
        SafetyFactorScratch& s = f.ws->safety;
        BuildCharacteristicPolynomial(3, 6, f.ws->jointNormalBlocks, f.ws->frictionBlocks,
                                      f.ws->jointNormalDeterminants, s.mixedDeterminants,
                                      s.frictionDeterminants, f.ws->loadVector, f.ws->reducibleLoadVector,
                                      degree, s.polynomial, s);
        EXPECT_GE(degree, 3);
      }
    }
    EXPECT_GT(factors[0], 1.2);
    EXPECT_LT(factors[0], 3.0);
    EXPECT_NEAR(factors[0], factors[1], 1e-9 * factors[0]) << phi;
  }
}

// The one-row factor comes from the chain: from any start the same root, and a start that is
// the root already gives it back to the last bit, with the same edge forces.
TEST(SafetyFactor, OneRowRootDoesNotDependOnTheStart) {
  MechanismFixture reference;
  BuildOneRowSlope(reference, 20.0, 25.0, 6.0);
  SafetyFactorSolverState state;
  const SafetyResult root = reference.RunSafetyFactor(state);
  ASSERT_EQ(root.status, 0);
  std::vector<double> forces;
  for (int r = 1; r <= 6; ++r) forces.push_back(reference.model->meshEdges[r].N_eff);
  for (double start : {1.0, 1.3, 2.5, 7.0, root.factor}) {
    MechanismFixture f;
    BuildOneRowSlope(f, 20.0, 25.0, 6.0);
    SafetyFactorSolverState s;
    const SafetyResult r = f.RunSafetyFactor(s, SafetyFactorPath::kByMeshSizes, start);
    ASSERT_EQ(r.status, 0) << start;
    EXPECT_NEAR(r.factor, root.factor, 1e-14 * root.factor) << start;
    if (start != root.factor) continue;
    EXPECT_EQ(r.factor, root.factor);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.model->meshEdges[k].N_eff, forces[k - 1]) << k;
  }
}

TEST(SafetyFactor, GeneralMeshesEndInLimitEquilibrium) {
  for (Builder build : {BuildTwoRows, BuildTwoSidedWedge}) {
    MechanismFixture f;
    build(f, 18.0, 25.0, 8.0);
    SafetyFactorSolverState state;
    const SafetyResult r = f.RunSafetyFactor(state, SafetyFactorPath::kIterationOnly);
    ASSERT_EQ(r.status, 0);
    EXPECT_GT(r.factor, 0.2);
    EXPECT_EQ(r.penalty, 0.0);
    EXPECT_LT(std::fabs(r.work), 1e-7);
    EXPECT_LT(f.MaxEquilibriumResidual(r.factor), 1e-8);
  }
}

// A mesh that counts as one row by its sizes but is no chain is solved by the iteration.
TEST(SafetyFactor, NonChainMeshCountedAsOneRowIsSolvedByTheIteration) {
  for (double phi : {0.0, 25.0}) {
    MechanismFixture iteration;
    BuildTwoSidedWedge(iteration, 18.0, phi, 8.0);
    SafetyFactorSolverState state;
    const SafetyResult reference = iteration.RunSafetyFactor(state, SafetyFactorPath::kIterationOnly);
    ASSERT_EQ(reference.status, 0);
    MechanismFixture f;
    BuildTwoSidedWedge(f, 18.0, phi, 8.0);
    SafetyFactorSolverState other;
    const SafetyResult r = f.RunSafetyFactor(other, SafetyFactorPath::kByMeshSizes);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.factor, reference.factor);
  }
}

TEST(SafetyFactor, InvariantUnderTranslationMirrorAndScaling) {
  MechanismFixture reference;
  BuildOneRowSlope(reference, 20.0, 20.0, 6.0);
  SafetyFactorSolverState state;
  const double F = reference.RunSafetyFactor(state).factor;
  for (int variant = 0; variant < 3; ++variant) {
    MechanismFixture f;
    BuildOneRowSlope(f, 20.0, 20.0, 6.0);
    if (variant == 0) f.Translate(1000.0, -500.0);
    if (variant == 1) f.Mirror();
    if (variant == 2) {
      // Lengths times 3 and c times 3: weights and cohesion forces both grow ninefold.
      for (int p = 1; p <= f.pointCount; ++p) {
        f.model->meshPoints[p].x *= 3.0;
        f.model->meshPoints[p].y *= 3.0;
      }
      f.Refresh();
      f.SetStrength(20.0, 18.0);
    }
    SafetyFactorSolverState s;
    const SafetyResult r = f.RunSafetyFactor(s);
    ASSERT_EQ(r.status, 0) << variant;
    EXPECT_NEAR(r.factor, F, 1e-9 * F) << variant;
  }
}

// One element, joint 2 the displacement edge: A = I, B = [[beta, 0], [0, 0]] and loads b1, b2.
// N_2 = b1_y + lambda b2_y, so the factor of safety is -b2_y / b1_y; N_1 = (b1_x + lambda b2_x) /
// (1 + lambda beta). The iteration's quadratic also has the root F = -beta where the frozen
// determinant would vanish.
struct CraftedElement {
  std::unique_ptr<EvaluationWorkspace> ws = std::make_unique<EvaluationWorkspace>();
  std::unique_ptr<ModelArrays> model = MakeModel();

  CraftedElement(double beta, double b1x, double b1y, double b2x, double b2y) {
    EvaluationWorkspace& w = *ws;
    w.elementCount = 1;
    w.jointCount = 2;
    w.farElements[2] = 2;
    w.jointNormalBlocks(1, 1) = w.jointNormalBlocks(2, 2) = 1.0;
    w.jointNormalAdjugates(1, 1) = w.jointNormalAdjugates(2, 2) = 1.0;
    w.jointNormalDeterminants[1] = 1.0;
    w.frictionBlocks(1, 1) = beta;
    w.loadVector[1] = b1x;
    w.loadVector[2] = b1y;
    w.reducibleLoadVector[1] = b2x;
    w.reducibleLoadVector[2] = b2y;
    w.normalDrive[2] = 1.0;
    MeshSizes& s = model->meshSizes;
    s.elementCount = 1;
    s.kinematicEdgeCount = 2;
    s.Anzahl_Flex_Raender = 1;
    s.Randnummer[1] = 2;
    s.Anzahl_Spalten = 1;
    PrepareFactorBlocks(w);
    PrepareIterationRightHandSides(w);
  }

  // Iteration from F with the work at F = 1 given.
  int Iterate(double& factor, double F, double workAtOne) {
    return IterateMobilisationFactor(factor, F, 1e-10, 100, workAtOne, *ws);
  }

  SafetyResult Solve(SafetyFactorSolverState& state, SafetyFactorPath path, double workAtOne = -1.0) {
    SafetyResult r;
    r.work = workAtOne;
    r.penalty = -3.0;  // as the statics left it
    r.factor = 1.0;
    r.status = SolveSafetyFactor(model->meshSizes, *ws, model->meshEdges, r.work, 0.1, r.penalty, r.factor,
                                 state, path);
    return r;
  }
};

TEST(IterateMobilisationFactor, ConvergesToTheLargerRootAndReturnsIt) {
  CraftedElement e(-0.5, 1.0, 1.0, 0.0, -2.0);  // roots 0.5 (spurious) and 2
  double factor = 0.0;
  EXPECT_EQ(e.Iterate(factor, 1.0, -1.0), 0);
  EXPECT_EQ(factor, 2.0);                         // x itself, not the mean of F and x
  CraftedElement zero(0.0, 1.0, 1.0, 0.0, -2.5);  // a0 = 0: x = -a1
  EXPECT_EQ(zero.Iterate(factor, 1.0, -1.0), 0);
  EXPECT_EQ(factor, 2.5);
}

TEST(IterateMobilisationFactor, FailureRules) {
  double factor = -1.0;
  CraftedElement e(-0.5, 1.0, 1.0, 0.0, -0.8);  // roots 0.5 and 0.8
  EXPECT_EQ(e.Iterate(factor, 1.0, -1.0), 0);
  EXPECT_NEAR(factor, 0.8, 1e-12);
  EXPECT_EQ(e.Iterate(factor, 1.0, 2.0), -1);  // W(1) > 0 but a root below 1
  EXPECT_NEAR(factor, 0.8, 1e-12);
  EXPECT_EQ(e.Iterate(factor, 0.0, -1.0), -1);  // start below 1e-10
  EXPECT_EQ(factor, 0.0);
  EXPECT_EQ(e.Iterate(factor, 1e-11, -1.0), -1);
  EXPECT_EQ(factor, 1e-11);

  CraftedElement positiveA1(3.0, 1.0, 1.0, 0.0, -1.0);  // roots -3 and 1: a1 = 2 > 0, a0 = -3
  EXPECT_EQ(positiveA1.Iterate(factor, 1.5, -1.0), -1);
  EXPECT_EQ(factor, 1.5);

  CraftedElement noWork(0.0, 1.0, 0.0, 0.0, -1.0);  // W_0 = 0
  double F = 1.3;
  EXPECT_EQ(IterateMobilisationFactor(factor, F, 1e-10, 100, -1.0, *noWork.ws), -1);
  EXPECT_EQ(F, 1.3);
  EXPECT_EQ(factor, 1.3);

  CraftedElement singular(-1.0, 1.0, 1.0, 0.0, -2.0);  // det(A + B/F) = 0 at F = 1
  EXPECT_EQ(singular.Iterate(factor, 1.0, -1.0), -1);
  EXPECT_EQ(factor, 1.0);
}

TEST(SolveSafetyFactor, NoRealRootFallsBackToTheLastAcceptedFactor) {
  // First columns (1, 0) of A and (0, 1) of B with b1 = (0, 1), b2 = (-1, 0): W = 1 + lambda^2.
  CraftedElement e(0.0, 0.0, 1.0, -1.0, 0.0);
  e.ws->frictionBlocks(2, 1) = 1.0;
  PrepareFactorBlocks(*e.ws);
  e.model->meshEdges[1].N_eff = 9.0;
  SafetyFactorSolverState state;
  SafetyResult r = e.Solve(state, SafetyFactorPath::kByMeshSizes, 1.0);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.factor, 1.0);  // nothing accepted yet in this run
  EXPECT_EQ(state.lastAcceptedFactor, 1.0);
  EXPECT_EQ(e.model->meshEdges[1].N_eff, 0.0);
  EXPECT_EQ(r.penalty, -3.0);  // no edge forces were computed
  EXPECT_EQ(r.work, 1.0);

  // A later failure, also of another mesh, returns the factor accepted last.
  CraftedElement good(0.0, 1.0, -1.0, 0.0, 0.15);  // root 0.15
  ASSERT_EQ(good.Solve(state, SafetyFactorPath::kByMeshSizes).status, 0);
  EXPECT_NEAR(state.lastAcceptedFactor, 0.15, 1e-15);
  r = e.Solve(state, SafetyFactorPath::kByMeshSizes, 1.0);
  EXPECT_EQ(r.status, -1);
  EXPECT_NEAR(r.factor, 0.15, 1e-15);
}

TEST(SolveSafetyFactor, GeneralModeRefusesFactorsBelowPointTwo) {
  SafetyFactorSolverState state;
  state.lastAcceptedFactor = 1.4;
  CraftedElement e(0.0, 1.0, -1.0, 0.0, 0.15);
  SafetyResult r = e.Solve(state, SafetyFactorPath::kByMeshSizes);
  EXPECT_EQ(r.status, 0);  // one-row mode honours the caller's lower bound 0.1
  EXPECT_NEAR(r.factor, 0.15, 1e-15);
  state.lastAcceptedFactor = 1.4;
  r = e.Solve(state, SafetyFactorPath::kIterationOnly);
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.factor, 1.4);
  EXPECT_EQ(state.rootLowerBound, 0.2);
}

TEST(SolveSafetyFactor, ARootWithTensionIsTheFactorWithItsPenalty) {
  // Root F = 2 with N_1 = -3 / 0.75 = -4 there.
  for (SafetyFactorPath path : kPaths) {
    CraftedElement e(-0.5, -3.0, 1.0, 0.0, -2.0);
    SafetyFactorSolverState state;
    const SafetyResult r = e.Solve(state, path);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.factor, 2.0, 1e-12);
    EXPECT_NEAR(r.penalty, 4.0, 1e-12);
    EXPECT_NEAR(e.model->meshEdges[1].N_eff, -4.0, 1e-12);
    EXPECT_NEAR(state.lastAcceptedFactor, 2.0, 1e-12);
  }
}

TEST(ComputeEdgeForcesForFactor, BoundResidualAndVanishingForces) {
  CraftedElement e(0.0, 1.0, -1.0, 0.0, 0.5);  // root F = 0.5
  double work = 7.0, penalty = 7.0;
  e.ws->normalForces[1] = 5.0;
  EXPECT_EQ(ComputeEdgeForcesForFactor(0.4, 0.45, 1e-7, *e.ws, work, penalty), -1);
  EXPECT_EQ(e.ws->normalForces[1], 5.0);  // nothing computed below the bound
  EXPECT_EQ(work, 7.0);
  EXPECT_EQ(ComputeEdgeForcesForFactor(0.5, 0.45, 1e-7, *e.ws, work, penalty), 0);
  EXPECT_EQ(work, 0.0);
  EXPECT_EQ(ComputeEdgeForcesForFactor(1.0, 0.45, 1e-7, *e.ws, work, penalty), 1);  // residual work
  EXPECT_EQ(work, -0.5);
  EXPECT_EQ(ComputeEdgeForcesForFactor(std::nan(""), 0.1, 1e-7, *e.ws, work, penalty), -1);
  CraftedElement nothing(0.0, 0.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(ComputeEdgeForcesForFactor(1.0, 0.1, 1e-7, *nothing.ws, work, penalty), -1);
}

}  // namespace
}  // namespace zor
