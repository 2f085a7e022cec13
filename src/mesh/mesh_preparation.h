// What every new or loaded mesh goes through before it can be calculated.
#pragma once

#include "model/model_arrays.h"

namespace zor {

// The outer-edge list with the mesh topology, then the point variables listed and packed from
// the coordinates. Returns 0, or -1 at the first step that refuses the mesh.
int PrepareMeshVariables(ModelArrays& model);

// The global components of the prescribed displacement of every displacement edge.
void ComputeDisplacementDirections(ModelArrays& model);

}  // namespace zor
