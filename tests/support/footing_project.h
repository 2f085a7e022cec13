// A Prandtl-type strip footing on undrained clay as a data-file model: an individual mesh of an
// active wedge under the footing, a fan of k triangles and a passive wedge, all points fixed.
#pragma once

#include "model/model_arrays.h"

namespace zor::test {

// Footing of width 2 m from x = 0 to 2 on ground y = 0, wedges at 45 degrees; one layer with
// cohesion c, phi 0 and unit weight gamma. For k fan triangles the limit load is
// 2 c (2 + 4 k tan(pi / 4k)). File names are not set.
void BuildPrandtlFootingModel(ModelArrays& model, int k, double c, double gamma);

}  // namespace zor::test
