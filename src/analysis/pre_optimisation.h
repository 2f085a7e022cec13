// The coarse grid search over the auxiliary points P1, P2 and P4 of a one-row slope mesh that
// can precede the particle swarm.
#pragma once

#include "analysis/evaluation.h"
#include "mesh/mesh_session.h"
#include "model/model_arrays.h"

namespace zor {

// Tries P1 and P2 on a grid of ground positions and P4 on a grid below their chord, rebuilding
// and evaluating the mesh for every candidate, and keeps the tension-free candidate with the
// smallest factor of safety when it beats the geometry from before the search; otherwise that
// geometry (and its auxiliary points) is restored. Ends by the grid or the time limit. The
// variables are packed from the resulting mesh.
void PreOptimizeSlopeAuxPoints(ModelArrays& model, AnalysisContext& context, MeshSessionState& session);

}  // namespace zor
