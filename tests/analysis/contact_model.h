// Test helper: the slope example with every kind of object placed exactly on layer lines,
// water-table vertices and mesh points.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/calculation.h"
#include "analysis/evaluation.h"
#include "loads/layer_polygons.h"
#include "support/example_projects.h"

namespace zor::test {

// Lower mesh points of the generated slope example (the slip line).
constexpr XY kP13{-0.57, -0.48}, kP14{0.92, -0.72}, kP15{2.47, -0.72}, kP16{4.08, -0.48}, kP17{5.75, 0.0},
    kP18{7.48, 0.72}, kP19{9.27, 1.68}, kP20{11.12, 2.88};

// The slope example with a sloping water table whose inner vertices are the mesh points 14, 17
// and 19 (the slip line dips under it between them), layer 2's top through the mesh points 13
// and 20, a partially saturated zone in layer 2 whose fringe top touches layer 2's top at
// point 13, a member with two corners at mesh points 17 and 19 and two on the ground, an anchor
// from the ground to layer 2's top, a line load on the ground and an area load from the ground
// to point 14; edge 12, which the member crosses, has assigned values. After its first
// evaluation, which takes the points as they are, as all later ones do.
inline std::unique_ptr<ModelArrays> ContactModel(AnalysisContext& context) {
  test::ProjectRecipe recipe = test::SlopeExample();
  recipe.layers[1].top = {{-15, -0.48}, kP13, kP20, {30, 5}};
  recipe.waterTable = {{-15, -0.72}, kP14, kP17, kP19, {30, kP19.y}};
  auto model = test::BuildGeneratedProject(recipe);
  EXPECT_NE(model, nullptr);
  ModelArrays& m = *model;
  ApplyFirstLoadDefaults(m, {});
  const XY lower[] = {kP13, kP14, kP15, kP16, kP17, kP18, kP19, kP20};
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(m.meshPoints[13 + i].x, lower[i].x);
    m.meshPoints[13 + i].x = lower[i].x;
    m.meshPoints[13 + i].y = lower[i].y;
  }
  // The evaluations take the points as they are, not from the variables.
  m.optimisation.keepGeometry = true;
  CapillaryRecord& zone = m.capillary;
  zone.aktiv_flag = true;
  zone.suctionMode = 1;
  zone.formulaFlag = false;
  zone.hk = 0.5;  // limited to 0.24 at point 13
  zone.hAzuhk = 0.25;
  zone.gammas = 26.5;
  zone.alpha = 0.5;
  ObjectCounts& counts = m.objectCounts;
  counts.memberCount = 1;
  m.members[1] = MemberRecord{1, 4, {0, kP17.x, kP19.x, 9, 6}, {0, kP17.y, kP19.y, 5.4, 3.6}, 24, 30};
  counts.anchorCount = 1;
  // From the ground into layer 2's top beyond the slip line, grouted there.
  m.anchors[1] =
      AnchorRecord{1, 0, 8, 4.8, 20, kP20.y + (20 - kP20.x) * (5 - kP20.y) / (30 - kP20.x), 150, 3};
  m.anchors[1].t = 40;
  counts.lineLoadCount = 1;
  m.lineLoads[1] = LineLoadRecord{1, 3.5, 2.1, 5, -40};
  counts.areaLoadCount = 1;
  m.areaLoads[1] = AreaLoadRecord{1, 1.5, 0.9, 2, -20, kP14.x, kP14.y, 0, -30};
  // Edge 12, which the member crosses, with assigned values.
  MeshEdgeRecord& assigned = m.meshEdges[12];
  assigned.ScherFlag = 1;
  assigned.phiInput = 20;
  assigned.tanPhiInput = std::tan(20 * kDegreesToRadians);
  assigned.cInput = 10;
  m.optimisation.lambda = 1.0;
  CalculateOnce(m, context);
  EXPECT_FALSE(m.optimisation.invalidGeometry);
  EXPECT_TRUE(zone.suctionInEffect);
  EXPECT_EQ(zone.layerNumber, 2);
  return model;
}

}  // namespace zor::test
