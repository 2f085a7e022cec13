// Factor of safety of a general mesh by a damped fixed-point iteration: at a trial factor F the
// element determinants and joint couplings are frozen, so the work of the driving bodies becomes
// a quadratic in lambda' = 1/F' whose larger root F' gives the next trial (F + F') / 2.
#pragma once

#include "analysis/evaluation_workspace.h"

namespace zor {

// One attempt from the trial factor F (in/out). Reads the blocks of the statics (P, Q, detA,
// adjA, w, E2 from ws) and the solver's preparation in ws.safety (mixed, detB, adjB and the
// right-hand-side parts rhs0..rhs2). workAtOne is the work at F = 1. Returns 0 when F and F'
// agree to the relative tolerance (factor = F'), else -1 with factor = F or the last F'.
int IterateMobilisationFactor(double& factor, double& F, double tolerance, int maxSteps, double workAtOne,
                              EvaluationWorkspace& ws);

}  // namespace zor
