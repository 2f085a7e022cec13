// A Prandtl-type strip footing on undrained clay as a data-file model: an individual mesh of an
// active wedge under the footing, a fan of k triangles and a passive wedge, all points fixed.
#pragma once

#include "model/model_arrays.h"
#include "support/mesh_builder.h"

namespace zor::test {

// The mesh alone, all points fixed, with ground {-4, 0}..{8, 0} and rectangle -4..8 x -4..2.
MeshRecipe PrandtlFootingMesh(int k);

// Footing of width 2 m from x = 0 to 2 on ground y = 0, wedges at 45 degrees; one layer with
// cohesion c, phi 0 and unit weight gamma. For k fan triangles the limit load is
// 2 c (2 + 4 k tan(pi / 4k)). File names are not set.
void BuildPrandtlFootingModel(ModelArrays& model, int k, double c, double gamma);

}  // namespace zor::test
