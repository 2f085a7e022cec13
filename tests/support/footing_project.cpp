// The Prandtl footing model for tests and examples.
#include "support/footing_project.h"

#include <cmath>
#include <numbers>

#include "support/mesh_builder.h"

namespace zor::test {

MeshRecipe PrandtlFootingMesh(int k) {
  MeshRecipe recipe;
  // Fan centre (2, 0) and radius √2 put the fan's ends at (1, -1) and (3, -1), the apexes of the
  // 45-degree wedges.
  const double radius = std::sqrt(2.0);
  recipe.points.push_back({1, 0, 0.0, 0.0});  // 1: left end of the footing
  recipe.points.push_back({1, 0, 2.0, 0.0});  // 2: centre of the fan, right end of the footing
  for (int j = 0; j <= k; ++j) {              // 3 .. k + 3: the fan
    // j runs 0..k, so the angle goes from -135° to -45° in steps of 90/k. For k = 2 the points are
    // (1, -1), (2, -1.414) and (3, -1).
    const double angle = (-135.0 + 90.0 * j / k) * std::numbers::pi / 180.0;
    recipe.points.push_back({1, 0, 2.0 + radius * std::cos(angle), radius * std::sin(angle)});
  }
  recipe.points.push_back({1, 0, 4.0, 0.0});  // k + 4: end of the passive wedge
  auto fan = [](int j) { return 3 + j; };
  const int left = 1, centre = 2, right = k + 4;
  // ne counts the passive wedge, the k fan triangles and the active wedge. For k = 2 that is 4
  // elements, 9 edges and points 1..6.
  const int ne = k + 2;
  const int freeEdge = 2 * ne + 1;
  recipe.edges.resize(2 * ne + 1);
  // recipe.edges[i] is edge i + 1, the number the elements refer to.
  recipe.edges[0] = {0, fan(k), right, 1, 0};
  recipe.elements.push_back({{centre, fan(k), right}, {2, 1, freeEdge}});
  for (int e = 1; e <= k + 1; ++e) {
    // Edge 2e lies on the radius between elements e and e + 1.
    recipe.edges[2 * e - 1] = {2, centre, fan(k - e + 1), e, e + 1};
  }
  for (int e = 2; e <= k + 1; ++e) {
    const int i = e - 1;
    // Edge 2e - 1 is the outer arc chord of fan element e.
    recipe.edges[2 * e - 2] = {0, fan(k - i), fan(k - i + 1), e, 0};
    recipe.elements.push_back({{centre, fan(k - i), fan(k - i + 1)}, {2 * e, 2 * e - 1, 2 * e - 2}});
  }
  recipe.edges[2 * ne - 2] = {0, left, fan(0), ne, 0};
  recipe.edges[2 * ne - 1] = {1, centre, left, ne, ne + 1};  // the driving body counts as element ne + 1
  recipe.edges[2 * ne] = {-1, right, centre, 1, 0};
  recipe.elements.push_back({{left, fan(0), centre}, {2 * ne - 1, 2 * ne - 2, 2 * ne}});
  recipe.ground = {{-4.0, 0.0}, {8.0, 0.0}};
  recipe.xmin = -4.0;
  recipe.xmax = 8.0;
  recipe.ymin = -4.0;
  recipe.ymax = 2.0;
  return recipe;
}

void BuildPrandtlFootingModel(ModelArrays& model, int k, double c, double gamma) {
  // The mesh is loaded first and the soil values written after it into layer 1. tanPhi is set
  // together with phi so both hold zero.
  LoadMesh(PrandtlFootingMesh(k), model);
  LayerRecord& layer = model.layers[1];
  layer.AktivFlag = 1;
  layer.gamma_f = gamma;
  layer.gamma_r = gamma;
  layer.phi = 0.0;
  layer.tanPhi = 0.0;
  layer.c = c;
  layer.YREFCONST = true;
  model.groundWater.gamma_w = 10.0;
  model.projectSettings.ggz = -1.0;
  model.optimisation.ZielFlag = 1;
}

}  // namespace zor::test
