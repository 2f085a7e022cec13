// Factor-of-safety solver: one-row polynomial or mobilisation-factor iteration, with the
// acceptance test of every root by the edge forces it gives.
#include "analysis/safety_factor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/block_operations.h"
#include "analysis/characteristic_polynomial.h"
#include "analysis/mobilisation_iteration.h"
#include "analysis/polynomial_roots.h"
#include "analysis/statics.h"

namespace zor {
namespace {

// Whether element k meets only element k + 1, through its second joint: the one-row layout that
// the characteristic polynomial is built for.
bool IsElementChain(const EvaluationWorkspace& ws) {
  const int ne = ws.elementCount;
  for (int k = 1; k <= ne; ++k) {
    const int first = ws.farElements[2 * k - 1];
    const int second = ws.farElements[2 * k];
    if (first >= 1 && first <= ne) return false;
    const bool next = k < ne ? second == k + 1 : !(second >= 1 && second <= ne);
    if (!next) return false;
  }
  return true;
}

constexpr int kLastAttempt = 20;
constexpr double kRootTolerance = 1e-10;
constexpr int kIterationSteps = 100;
// General meshes never accept a factor below this, whatever the caller's lower bound.
constexpr double kIterationLowerBound = 0.2;

// Start values of attempts 1..20 (attempt 0 starts from the incoming factor).
constexpr std::array<double, kLastAttempt + 1> kPolynomialStartFactors = {
    0.0, 4, 10, 100, 1, 2, 20, 3, 8, 50, 0.8, 0.6, 0.4, 0.2, 1.2, 1.4, 1.6, 1.8, 2.2, 2.4, 2.6};
constexpr std::array<double, kLastAttempt + 1> kIterationStartFactors = {
    0.0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 0.4, 1.4, 1.6, 1.8, 20, 50, 100, 0.8, 0.6, 0.2, 1.2};

// Solves the closed form of a polynomial of degree 1 or 2 (the larger root); false when there
// is no real root or no polynomial.
bool SolveLowDegree(int degree, const PolynomialCoefficients& p, double& x) {
  if (degree == 1) {
    x = -p[0];
    return true;
  }
  if (degree == 2) {
    const double h = p[1] / 2.0;
    const double disc = h * h - p[0];
    if (disc < 0.0) return false;
    x = std::sqrt(disc) - h;
    return true;
  }
  return false;
}

}  // namespace

void PrepareFactorBlocks(EvaluationWorkspace& ws) {
  SafetyFactorScratch& s = ws.safety;
  AdjugateBlocks(ws.frictionBlocks, s.frictionAdjugates, s.frictionDeterminants, ws.jointCount,
                 ws.elementCount);
  MixedBlockDeterminants(ws.jointNormalBlocks, ws.frictionBlocks, s.mixedDeterminants, ws.jointCount,
                         ws.elementCount);
}

void PrepareIterationRightHandSides(EvaluationWorkspace& ws) {
  SafetyFactorScratch& s = ws.safety;
  const int n = ws.jointCount;
  const int ne = ws.elementCount;
  MultiplyBlockDiagonal(ws.jointNormalAdjugates, ws.loadVector, s.rhs0, n, ne);
  MultiplyBlockDiagonal(ws.jointNormalAdjugates, ws.reducibleLoadVector, s.rhs1, n, ne);
  MultiplyBlockDiagonal(s.frictionAdjugates, ws.loadVector, s.product, n, ne);
  for (int r = 1; r <= n; ++r) s.rhs1[r] += s.product[r];
  MultiplyBlockDiagonal(s.frictionAdjugates, ws.reducibleLoadVector, s.rhs2, n, ne);
}

int ComputeEdgeForcesForFactor(double F, double lowerBound, double residualTolerance, EvaluationWorkspace& ws,
                               double& externalWork, double& tensionPenalty) {
  // Written so that a NaN factor or residual fails as well.
  if (!(F >= lowerBound)) return -1;
  const int n = ws.jointCount;
  if (SolveNormalForces(1.0 / F, ws) != 0) return -1;
  const double work = DotProduct(ws.normalDrive, ws.normalForces, n);
  externalWork = work;
  tensionPenalty = 0.0;
  SumTensionPenalty(ws.normalForces, tensionPenalty, ws.admissibleTension, 2, n, ws.normalDrive);
  double largest = 0.0;
  double sum = 0.0;
  for (int r = 1; r <= n; ++r) {
    largest = std::max(largest, std::fabs(ws.normalForces[r]));
    sum += std::fabs(ws.normalForces[r]);
  }
  int status = 0;
  if (!(std::fabs(work) / std::max(1.0, largest) <= residualTolerance)) status = 1;
  if (sum == 0.0) status = -1;
  return status;
}

int SolveSafetyFactor(const MeshSizes& sizes, EvaluationWorkspace& ws, std::span<MeshEdgeRecord> edges,
                      double& externalWork, double lowerBound, double& tensionPenalty, double& factor,
                      SafetyFactorSolverState& state, SafetyFactorPath path) {
  const int ne = ws.elementCount;
  const int n = ws.jointCount;
  SafetyFactorScratch& s = ws.safety;
  int status = -1;
  state.rootLowerBound = lowerBound;
  const double workAtOne = externalWork;
  ws.normalForces = {};
  if (state.lastAcceptedFactor == 0.0) state.lastAcceptedFactor = 1.0;
  if (!(factor >= 1.0 && factor <= 10.0)) factor = 1.0;
  const double startFactor = factor;

  PrepareFactorBlocks(ws);

  // Edge forces at a converged root x; true when it is accepted.
  auto accept = [&](double x) {
    if (x < state.rootLowerBound) {
      status = -1;
      return false;
    }
    status = ComputeEdgeForcesForFactor(x, state.rootLowerBound, kResidualWorkTolerance, ws, externalWork,
                                        tensionPenalty);
    if (status == 0 && tensionPenalty == 0.0) {
      state.lastAcceptedFactor = factor;
      return true;
    }
    return false;
  };
  auto finish = [&]() {
    if (status == 0) {
      state.lastAcceptedFactor = factor;
    } else {
      factor = state.lastAcceptedFactor;
    }
    for (int r = 1; r <= n; ++r) edges[r].N_eff = ws.normalForces[r];
    return status;
  };

  const int nDisp = sizes.Anzahl_Flex_Raender;
  // The polynomial describes a chain only; another mesh counted as one row (an individual mesh
  // always is) goes to the iteration, which then finds its factor.
  const bool oneRow = path == SafetyFactorPath::kByMeshSizes && nDisp <= 1 &&
                      sizes.Anzahl_Spalten * nDisp == ne && IsElementChain(ws);
  if (oneRow) {
    int degree = -1;
    BuildCharacteristicPolynomial(ne, n, ws.jointNormalBlocks, ws.frictionBlocks, ws.jointNormalDeterminants,
                                  s.mixedDeterminants, s.frictionDeterminants, ws.loadVector,
                                  ws.reducibleLoadVector, degree, s.polynomial, s);
    if (degree <= 2) {
      state.rootLowerBound = lowerBound;
      double x = 0.0;
      if (!SolveLowDegree(degree, s.polynomial, x)) return finish();
      if (x < state.rootLowerBound) return finish();
      factor = x;
      status = ComputeEdgeForcesForFactor(x, state.rootLowerBound, kResidualWorkTolerance, ws, externalWork,
                                          tensionPenalty);
      return finish();
    }
    if (CountSignChanges(degree, s.polynomial) == 0) return finish();
    bool trueRootFound = false;
    bool workLeft = false;
    ShiftPolynomial(degree, s.polynomial, s.shifted, 1.0);
    state.rootLowerBound = CountSignChanges(degree, s.shifted) > 0 ? 1.0 : lowerBound;
    for (int attempt = 0; attempt <= kLastAttempt; ++attempt) {
      double x = attempt == 0 ? factor : kPolynomialStartFactors[attempt];
      int steps = 0;
      const int found =
          FindRootLaguerre(s.polynomial, degree, x, kRootTolerance, state.rootLowerBound, steps);
      factor = x;
      if (found != 0) {
        status = -1;
        continue;
      }
      status = 0;
      if (accept(x)) return finish();
      trueRootFound = trueRootFound || status == 0;
      workLeft = workLeft || status == 1;
    }
    // A root of the polynomial that leaves work undone is no root of the mechanism: rounding has
    // moved the polynomial's roots (long chains of about 80 elements and more). The iteration
    // below then looks for the factor on the mechanism itself.
    if (trueRootFound || !workLeft) return finish();
    factor = startFactor;
  }

  PrepareIterationRightHandSides(ws);
  state.rootLowerBound = kIterationLowerBound;
  for (int attempt = 0; attempt <= kLastAttempt; ++attempt) {
    double F = attempt == 0 ? factor : kIterationStartFactors[attempt];
    status = IterateMobilisationFactor(factor, F, kRootTolerance, kIterationSteps, workAtOne, ws);
    if (status != 0) continue;
    if (accept(factor)) return finish();
  }
  return finish();
}

}  // namespace zor
