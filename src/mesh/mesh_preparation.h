// What every new or loaded mesh goes through before it can be calculated.
#pragma once

#include "mesh/mesh_types.h"
#include "model/model_arrays.h"

namespace zor {

// The outer-edge list with the mesh topology, then the point variables listed and packed from
// the coordinates. Returns 0, or -1 at the first step that refuses the mesh; `refusal` (when
// given) names what it refused.
int PrepareMeshVariables(ModelArrays& model, MeshRefusal* refusal = nullptr);

// The held points for the objective and the displacement edges as they are now. When they differ
// from those the variables were listed with (another objective chosen), the variables are listed
// and packed anew from the points as they stand. Returns 0, or -1 when listing or packing fails.
int UpdateHeldPoints(ModelArrays& model);

// The global components of the prescribed displacement of every displacement edge.
void ComputeDisplacementDirections(ModelArrays& model);

}  // namespace zor
