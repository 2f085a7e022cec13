// Mobilisation-factor iteration for the factor of safety of general meshes.
#include "analysis/mobilisation_iteration.h"

#include <algorithm>
#include <cmath>

#include "analysis/block_operations.h"

namespace zor {
namespace {

// Trial factors below this end the iteration as failed, because lambda = 1/F would grow without
// bound.
constexpr double kSmallestTrialFactor = 1e-10;

}  // namespace

int IterateMobilisationFactor(double& factor, double& F, double tolerance, int maxSteps, double workAtOne,
                              EvaluationWorkspace& ws) {
  const int ne = ws.elementCount;
  const int n = ws.jointCount;
  SafetyFactorScratch& s = ws.safety;
  s.farInverseCouplings = {};
  double x = F;
  for (int step = 1; step <= maxSteps; ++step) {
    if (F < kSmallestTrialFactor) {
      factor = F;
      return -1;
    }
    const double lambda = 1.0 / F;
    for (int i = 1; i <= 2 * n; ++i)
      s.couplings[i] = ws.farNormalBlocks[i] + lambda * ws.farFrictionBlocks[i];
    for (int k = 1; k <= ne; ++k) {
      // Each element's determinant at lambda is a quadratic in lambda: detA + lambda mixed +
      // lambda^2 detB.
      const double D = ws.jointNormalDeterminants[k] + lambda * s.mixedDeterminants[k] +
                       lambda * lambda * s.frictionDeterminants[k];
      if (std::fabs(D) <= kSingularBlockTolerance) {
        factor = F;
        return -1;
      }
      // Both joint rows of element k share its inverse determinant, so rows 2k-1 and 2k are scaled
      // alike.
      s.inverseDeterminants[2 * k - 1] = 1.0 / D;
      s.inverseDeterminants[2 * k] = 1.0 / D;
    }
    factor = F;

    // (adjA + lambda adjB) / D = M^-1 at F.
    ScaleBlockRows(s.inverseDeterminants, ws.jointNormalAdjugates, s.inverseBlocks, n);
    ScaleBlockRows(s.inverseDeterminants, s.frictionAdjugates, s.scaledFrictionAdjugates, n);
    for (int c = 1; c <= 2; ++c) {
      for (int r = 1; r <= n; ++r) s.inverseBlocks(r, c) += lambda * s.scaledFrictionAdjugates(r, c);
    }
    MultiplyBlocksByIncidence(s.inverseBlocks, s.couplings, s.farInverseCouplings, n, ne, ws.farElements);

    // Normal forces of the three parts of the right-hand side, with D frozen at F.
    const JointVector* rhs[3] = {&s.rhs0, &s.rhs1, &s.rhs2};
    double W[3];
    for (int j = 0; j < 3; ++j) {
      MultiplyElementwise(s.inverseDeterminants, *rhs[j], s.scaledRhs[j], n);
      ForwardSubstituteRows(s.farInverseCouplings, s.scaledRhs[j], s.partForces[j], n, ne, ws.farElements);
      W[j] = DotProduct(ws.normalDrive, s.partForces[j], n);
    }
    // A zero leading work leaves no quadratic to normalise, so the step fails.
    if (W[0] == 0.0) return -1;
    const double a1 = W[1] / W[0];
    const double a0 = W[2] / W[0];

    // F'^2 + a1 F' + a0 = 0, the larger root.
    if (a1 > 0.0) return -1;
    // With a0 = 0 the roots are 0 and -a1, and -a1 is the larger because a1 <= 0 here.
    if (a0 == 0.0) {
      x = -a1;
    } else {
      const double hh = a1 / 2.0;
      const double disc = hh * hh - a0;
      if (disc < 0.0) return -1;
      // Larger root of the monic quadratic; e.g. a1 = -3, a0 = 2 gives hh = -1.5, disc = 0.25, x =
      // 0.5 + 1.5 = 2.
      x = std::sqrt(disc) - hh;
    }
    // When the work at F = 1 is positive, a next factor below 1 ends the search as failed with
    // factor = x.
    if (workAtOne > 0.0 && x < 1.0) {
      factor = x;
      return -1;
    }
    // Relative change against at least 1; e.g. F = 2, x = 2.1 gives 0.1 / 2 = 0.05.
    const double delta = std::fabs(F - x) / std::max(1.0, std::min(std::fabs(x), std::fabs(F)));
    if (delta < tolerance) {
      factor = x;
      return 0;
    }
    // Damped update: F = 2 and x = 3 give the next trial 2.5.
    F = (F + x) / 2.0;
  }
  // Steps used up: the last root is reported as failed.
  factor = x;
  return -1;
}

}  // namespace zor
