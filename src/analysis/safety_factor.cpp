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

// Whether element k meets only element k + 1, through its second joint, and the driving body
// works through the last joint only: the one-row layout that the characteristic polynomial is
// built for.
bool IsElementChain(const EvaluationWorkspace& ws) {
  const int ne = ws.elementCount;
  for (int k = 1; k <= ne; ++k) {
    const int first = ws.farElements[2 * k - 1];
    const int second = ws.farElements[2 * k];
    if (first >= 1 && first <= ne) return false;
    const bool next = k < ne ? second == k + 1 : !(second >= 1 && second <= ne);
    if (!next) return false;
  }
  for (int r = 1; r < ws.jointCount; ++r) {
    if (ws.normalDrive[r] != 0.0) return false;
  }
  return ws.jointCount == 2 * ne && ne >= 1 && ws.normalDrive[ws.jointCount] != 0.0;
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
    // The polynomial is evaluated along the chain, never expanded: the expanded coefficients of
    // long chains (about 80 elements and more) carry rounding that moves every root off the
    // mechanism's. Only a polynomial of degree 2 or less, whose coefficients the chain gives
    // exactly, is solved in closed form.
    BuildChainQuadratics(ne, ws.jointNormalBlocks, ws.frictionBlocks, ws.jointNormalDeterminants,
                         s.mixedDeterminants, s.frictionDeterminants, ws.loadVector, ws.reducibleLoadVector,
                         s);
    const ChainOutline outline = OutlineChain(ne, s);
    // p(F) = F^exponent S(1/F) / const, of the given degree: the roots of S at lambda = 0 (F
    // infinite) do not count.
    int lowest = 0;
    while (lowest < kLowChainOrders && outline.lowCoefficients[lowest] == 0.0) ++lowest;
    const int exponent = outline.degree;
    int degree = exponent - lowest;
    // Only when S would have a root at lambda = 0 of order 4 or more: its degree is not known.
    if (outline.degree >= kLowChainOrders) degree = std::max(degree, 3);
    if (outline.degree < kLowChainOrders) {
      PolynomialCoefficients& a = s.powersOfF;
      for (int i = 0; i <= n; ++i) {
        const int j = n - i;
        a[i] = j < kLowChainOrders ? outline.lowCoefficients[j] : 0.0;
      }
      TrimPolynomialInF(n, a, degree, s.polynomial);
    }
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

    // Roots below 1 count only when Descartes' count for p(1 + mu) shows that there may be one
    // above 1. p(1) <= 0 (p monic) proves an odd number of them without counting.
    ChainValue atOne;
    const int atOneStatus = EvaluateChain(ne, s, 1.0, atOne);
    const double leading = lowest < kLowChainOrders ? outline.lowCoefficients[lowest] : 0.0;
    const bool oddAboveOne =
        atOneStatus == 1 || (atOneStatus == 0 && leading != 0.0 && (atOne.sign < 0) != (leading < 0.0));
    int countAboveOne = oddAboveOne ? -1 : SignChangesAbove(ne, outline, 1.0, s);
    // An untrusted count: the attempts look for a root above 1 first and take the caller's bound
    // when they find none.
    const bool searchAboveOneFirst = !oddAboveOne && countAboveOne < 0;
    double bound = oddAboveOne || countAboveOne != 0 ? 1.0 : lowerBound;
    // Whether the root found is the only one at or above the bound: then every further attempt
    // could only find it again or fail, and the search ends with it.
    int onlyRoot = -1;
    auto isOnlyRoot = [&]() {
      if (onlyRoot < 0) {
        if (bound == 1.0 && countAboveOne < 0 && !searchAboveOneFirst) {
          countAboveOne = SignChangesAbove(ne, outline, 1.0, s);
        }
        const int count = bound == 1.0 ? countAboveOne : SignChangesAbove(ne, outline, bound, s);
        onlyRoot = count == 1 ? 1 : 0;
      }
      return onlyRoot == 1;
    };
    double tensionedRoot = 0.0;  // the last root whose only fault is tension, 0 when none
    bool rootFound = false;      // a root at or above the bound was found
    // The attempts from the start values; true when a root was accepted.
    auto attempts = [&]() {
      state.rootLowerBound = bound;
      for (int attempt = 0; attempt <= kLastAttempt; ++attempt) {
        double x = attempt == 0 ? startFactor : kPolynomialStartFactors[attempt];
        const int found = FindChainRootLaguerre(ne, s, exponent, degree, x, bound);
        factor = x;
        if (found != 0) {
          status = -1;
          continue;
        }
        status = 0;
        if (accept(x)) return true;
        if (status == 0) tensionedRoot = x;
        if (x < bound) continue;
        rootFound = true;
        if (!searchAboveOneFirst && isOnlyRoot()) break;
      }
      return false;
    };
    bool accepted = attempts();
    if (!accepted && searchAboveOneFirst && !rootFound && lowerBound < 1.0) {
      bound = lowerBound;
      accepted = attempts();
    }
    if (accepted) return finish();
    // No attempt found a root free of tension: a root whose only fault is tension is the factor,
    // with its tension penalty, whichever attempt found it.
    if (tensionedRoot != 0.0) {
      if (factor != tensionedRoot || status != 0) {
        status = ComputeEdgeForcesForFactor(tensionedRoot, state.rootLowerBound, kResidualWorkTolerance, ws,
                                            externalWork, tensionPenalty);
      }
      factor = tensionedRoot;
    }
    return finish();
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
