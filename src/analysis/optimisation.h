// The search for the critical mechanism: the particle-swarm optimisation of the point variables
// and the optimise command that runs it after the optional pre-optimisation.
#pragma once

#include <cstdint>
#include <functional>

#include "analysis/calculation.h"
#include "analysis/evaluation.h"
#include "mesh/mesh_session.h"
#include "model/model_arrays.h"
#include "util/random.h"

namespace zor {

// Outcomes of a swarm run (optimisationStatus).
inline constexpr int kSwarmStartInvalid = -3;
inline constexpr int kSwarmPenaltyDone = -2;
inline constexpr int kSwarmPenaltyMode = -1;  // also: penalty mode when the time limit ended it
inline constexpr int kSwarmRestart = 0;
inline constexpr int kSwarmTargetMode = 1;  // also: target mode when the time limit ended it
inline constexpr int kSwarmConverged = 2;
inline constexpr int kSwarmCancelled = 3;
inline constexpr int kSwarmNoMemory = 4;  // the tables did not fit: the run ended before it began

// The swarm keeps its positions, velocities and best positions in tables of particleCount x
// (variableCount + 2) reals; each table stays within 256 MB even with the most variables a mesh
// can have, which bounds the particle count. The iterations are bounded so that n x iter sweeps
// stay a count of hours, not of years.
inline constexpr long long kMaxSwarmTableBytes = 256LL * 1024 * 1024;
inline constexpr int kMaxParticleCount =
    static_cast<int>(kMaxSwarmTableBytes / ((kMaxVariables + 2) * static_cast<long long>(sizeof(double))));
inline constexpr int kMaxIterations = 1000000;

// The random stream of the swarm; reseeded with 12345 at the start of every run.
UniformRandom& SwarmRandom();

// A standard normal deviate from two or more uniform draws of `random`.
double StandardNormalDeviate(UniformRandom& random);

// Varies the point variables so that the target becomes as small as possible without tension.
// Ends by convergence, after n x iter sweeps, by the time limit or by a cancel request; the
// model then holds the best geometry, evaluated once more, and optimisationStatus tells how the
// run ended.
void OptimiseGeometryPSO(ModelArrays& model, AnalysisContext& context);

// Ends an optimisation on the mechanism placed in the model: it is taken over as the data file
// holds it (TakeOverStoredProject) and evaluated as a calculation of that file evaluates it, so
// that the results belong to the file written with them. When the file's form is invalid or has
// tension while the mechanism itself (evaluated by `evaluateOwn`, unless `ownMayStand` is false
// because it is known to fail as well) has neither, the mechanism keeps its own result and
// storedGeometryDiffers says so; a mechanism that no file can hold keeps its own result as well.
void EvaluateStoredMechanism(ModelArrays& model, AnalysisContext& context,
                             const std::function<void(ModelArrays&)>& evaluateOwn, bool ownMayStand = true);

// The optimise command after its settings dialog: the project taken over as its file holds it,
// target bounds, start time, the pre-optimisation of a one-row slope mesh when chosen, the swarm
// when chosen, the mechanism evaluated as it is stored, and the summary box. Returns what the
// summary showed (evaluationCount is the count before the command resets it); `refused` when the
// project would not read back from its file, with `problem` (when given) telling why: then
// nothing is calculated and no box is shown.
ResultSummary Optimise(ModelArrays& model, AnalysisContext& context, MeshSessionState& session,
                       ProjectFileProblem* problem = nullptr);

// The progress line of a running optimisation in the status bar.
void ShowOptimisationProgress(const OptimisationRecord& optimisation);

}  // namespace zor
