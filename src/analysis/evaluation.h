// One evaluation of the current mechanism: point placement, geometry checks, weights, strength,
// kinematics, water and loads, statics, and the target (external work or factor of safety).
#pragma once

#include <memory>

#include "analysis/dilatancy.h"
#include "analysis/evaluation_workspace.h"
#include "analysis/safety_factor.h"
#include "model/model_arrays.h"

namespace zor {

// String ids of the evaluation's messages (caption 5018 "Fehlermeldung", style 64).
inline constexpr int kCaptionErrorMessage = 5018;
inline constexpr int kTextLayersOverlap = 5021;
inline constexpr int kTextGroundLineCrossed = 5024;
inline constexpr int kTextMemberOverlaps = 5025;
inline constexpr int kTextWeightsFailed = 5026;
inline constexpr int kTextEdgeSystemSingular = 5027;
inline constexpr int kTextStaticsFailed = 5029;
inline constexpr int kTextSafetyFactorFailed = 5031;
inline constexpr int kTextDegenerateMechanism = 9176;  // an element area or edge length almost 0

// A mechanism is degenerate, and no result, when an element's area falls below this share of
// W squared or a kinematic edge is shorter than this share of W (W = xmax - xmin).
inline constexpr double kDegenerateAreaShare = 1e-12;
inline constexpr double kDegenerateLengthShare = 1e-9;

// Everything the analysis keeps between evaluations: the preallocated work arrays, the start of
// the next factor-of-safety search, the solver's last accepted factor and the time budget of a
// running optimisation. One per model.
struct AnalysisContext {
  AnalysisContext() : workspace(std::make_unique<EvaluationWorkspace>()) {}

  std::unique_ptr<EvaluationWorkspace> workspace;
  EvaluationState state;
  SafetyFactorSolverState solver;
  DilatancySearchControl dilatancy;  // inOptimisation and deadline are set by the optimisers
};

// How an evaluation counts. kByCount: as the first evaluation of a run, with its preparation and
// its messages, when evaluationCount is 1, else as a later one. kSilentFirst: as the first
// evaluation of a run whatever evaluationCount is, without messages; the evaluation that ends an
// optimisation is the calculation of the stored mechanism, as a calculation of that project
// would evaluate it.
enum class EvaluationRole { kByCount, kSilentFirst };

// Evaluates the mechanism once. The outcome is targetValue, invalidGeometry and tensionPenalty of
// the optimisation record and the work fields of the model. Messages appear only on a first
// evaluation counted by evaluationCount (1); a later evaluation that fails a check ends at once
// with the failure value.
void EvaluateMechanism(ModelArrays& model, AnalysisContext& context,
                       EvaluationRole role = EvaluationRole::kByCount);

// The one-time preparation of the first evaluation: direct unit weights and shear values, the
// geometry of the loads, the layer-overlap check (message 5021), the partially saturated zone
// and the member-polygon check (message 5025). Sets status -1 after a layer overlap and
// firstEvaluationError after any failed check. The messages appear only with `messages`.
void PrepareFirstEvaluation(ModelArrays& model, AnalysisContext& context, int& status,
                            bool& firstEvaluationError, bool messages = true);

}  // namespace zor
