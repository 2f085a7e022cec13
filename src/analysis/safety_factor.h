// Factor of safety F of a mechanism: the factor by which tan(phi), c and the reducible loads are
// divided so that the driving bodies do no work. One-row meshes solve an explicit polynomial in
// F, all others iterate on the mobilisation factor; a root counts only when the edge forces at it
// leave no residual work and no tension.
#pragma once

#include <span>

#include "analysis/evaluation_workspace.h"
#include "model/records.h"

namespace zor {

// Work of the driving bodies relative to the largest normal force above which a root is refused.
inline constexpr double kResidualWorkTolerance = 1e-7;

// Solver state kept for the whole program run (not per project).
struct SafetyFactorSolverState {
  double lastAcceptedFactor = 0.0;  // returned whenever a call fails; 0 until the first call
  double rootLowerBound = 0.0;      // smallest admissible root of the current call
};

// How SolveSafetyFactor chooses its path: by the mesh sizes, or always the iteration of general
// meshes (to compare both paths on one mesh).
enum class SafetyFactorPath { kByMeshSizes, kIterationOnly };

// det(A + lambda B) = detA + lambda mixed + lambda^2 detB and adj(A + lambda B) = adjA +
// lambda adjB: adjB, detB and mixed into ws.safety.
void PrepareFactorBlocks(EvaluationWorkspace& ws);

// adj(A + lambda B)(b1 + lambda b2) = rhs0 + lambda rhs1 + lambda^2 rhs2 blockwise, for the
// iteration of general meshes. Needs PrepareFactorBlocks.
void PrepareIterationRightHandSides(EvaluationWorkspace& ws);

// Edge forces at the factor F (blocks A + B/F, couplings P + Q/F, loads b1 + b2/F) into
// ws.normalForces, the residual work into externalWork and the tension penalty without the
// displacement edges. Returns -1 when F is below lowerBound (nothing computed) or a block is
// singular or all normal forces vanish; 1 when |W| / max(1, max |N|) exceeds the tolerance;
// else 0.
int ComputeEdgeForcesForFactor(double F, double lowerBound, double residualTolerance, EvaluationWorkspace& ws,
                               double& externalWork, double& tensionPenalty);

// Finds the factor of safety for the statics assembled in ws (after ComputeEdgeForcesAndWork,
// whose work at F = 1 comes in as externalWork). factor: the start value in (clamped to 1 when
// outside [1, 10]), the factor found out, or state.lastAcceptedFactor on failure. Writes N_eff of
// the kinematic edges from the last edge-force computation (0 when none ran). Returns 0, -1 (no
// admissible root) or 1 (the last root tried left residual work).
int SolveSafetyFactor(const MeshSizes& sizes, EvaluationWorkspace& ws, std::span<MeshEdgeRecord> edges,
                      double& externalWork, double lowerBound, double& tensionPenalty, double& factor,
                      SafetyFactorSolverState& state, SafetyFactorPath path = SafetyFactorPath::kByMeshSizes);

}  // namespace zor
