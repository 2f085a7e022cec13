// Element areas and weights from layers and water, checked against hand-computed cases.
#include "loads/element_weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flat_layer.h"
#include "loads/layer_polygons.h"

namespace zor {
namespace {

// A model 20 m wide (x -10..10, y -10..10) whose ground line (layer 1) is flat at y = 3.
class WeightsTest : public ::testing::Test {
 protected:
  // Layer 1 has a moist weight of 18 and a saturated weight of 20, with phi 30 and c 0.
  WeightsTest() {
    model_->projectSettings.xmin = -10;
    model_->projectSettings.ymin = -10;
    model_->projectSettings.xmax = 10;
    model_->projectSettings.ymax = 10;
    AddLayer(3.0, 18, 20, 30, 0);
  }

  // Adds a layer whose top line is flat at height y.
  void AddLayer(double y, double gammaF, double gammaR, double phi, double c) {
    // gamma_f applies above the water table and gamma_r below it, as the cases at the middle,
    // wholly below and wholly above show (19, 20, 18).
    LayerRecord& layer = test::AddFlatLayer(*model_, y, phi, c);
    layer.gamma_f = gammaF;
    layer.gamma_r = gammaR;
  }

  // Only the middle of the three table points is written here; objectCounts.waterTablePointCount
  // is set after the polygon is prepared.
  void SetWaterTable(double y) {
    GroundWaterRecord& water = model_->groundWater;
    water.AktivFlag = 1;
    water.pointCount = 3;
    water.polygonPointCount = 5;
    water.x[2] = 0;
    water.y[2] = y;
    water.gamma_w = 10;
    PrepareWaterTablePolygon(model_->projectSettings, model_->objectCounts, water);
    model_->objectCounts.waterTablePointCount = 3;
  }

  // The bounding box starts from +1e10 and -1e10, so the first corner sets both limits; the
  // corners must be counterclockwise, since the clockwise element in the failure test fails the
  // run.
  ElementRecord& SetElement(int e, const std::vector<std::pair<double, double>>& corners) {
    model_->meshSizes.elementCount = std::max(model_->meshSizes.elementCount, e);
    ElementRecord& element = model_->elements[e];
    element.polygonPointCount = static_cast<int>(corners.size());
    element.bboxXmin = element.bboxYmin = 1e10;
    element.bboxXmax = element.bboxYmax = -1e10;
    for (int i = 1; i <= element.polygonPointCount; ++i) {
      const auto [x, y] = corners[i - 1];
      element.polygonX[i] = x;
      element.polygonY[i] = y;
      element.bboxXmin = std::min(element.bboxXmin, x);
      element.bboxYmin = std::min(element.bboxYmin, y);
      element.bboxXmax = std::max(element.bboxXmax, x);
      element.bboxYmax = std::max(element.bboxYmax, y);
    }
    return element;
  }

  // The corners go counterclockwise: bottom left, bottom right, top right, top left.
  ElementRecord& SetSquare(int e, double x0, double x1, double y0, double y1) {
    return SetElement(e, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }

  // Layer polygons are rebuilt on every call, so layers added after construction count. status
  // starts at 99 so a test can see that the call wrote it: 0 on success, -1 on failure.
  int Run(const ElementPolygonServices& services = {}) {
    const ProjectSettingsRecord& s = model_->projectSettings;
    BuildLayerPolygons(model_->objectCounts.layerCount, model_->layers, s.xmin, s.ymin, s.xmax, s.ymax);
    int status = 99;
    ComputeElementWeights(model_->projectSettings, model_->objectCounts, model_->meshSizes, model_->elements,
                          model_->meshEdges, model_->meshPoints, model_->groundWater, model_->layers, status,
                          services);
    return status;
  }

  LayerRecord& Layer(int k) { return model_->layers[k]; }

  std::unique_ptr<ModelArrays> model_ = MakeModel();
};

// All cases use the 2 x 2 square 0..2. With tops at 3, 1.5 and 0.5, the layers cover 0.5, 1 and
// 0.5 m of its height, so 0.25 x 16 + 0.5 x 18 + 0.25 x 20 = 18.
TEST_F(WeightsTest, HandComputedUnitWeights) {
  struct Case {
    const char* name;
    std::vector<double> layerTops;  // layers 2.. with gamma_f, gamma_r below
    std::vector<double> gammaF;
    std::vector<double> gammaR;
    double waterTable;  // NAN: none
    double gamma;
  };
  const std::vector<Case> cases = {
      {"one layer", {}, {18}, {20}, NAN, 18},
      {"layer boundary through the middle", {1}, {18, 20}, {20, 22}, NAN, 19},
      {"three layers a quarter, a half, a quarter", {1.5, 0.5}, {16, 18, 20}, {20, 20, 20}, NAN, 18},
      {"water table through the middle", {}, {18}, {20}, 1, 19},
      {"wholly below the water table", {}, {18}, {20}, 5, 20},
      {"wholly above the water table", {}, {18}, {20}, -1, 18},
      // Layer-averaged moist 17 and saturated 21 mixed half and half, not the exact 18 / 22 split.
      {"layer boundary and water table together", {1}, {18, 16}, {20, 22}, 1, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh model per case keeps layers from earlier cases from piling up.
    model_ = MakeModel();
    model_->projectSettings.xmin = -10;
    model_->projectSettings.ymin = -10;
    model_->projectSettings.xmax = 10;
    model_->projectSettings.ymax = 10;
    AddLayer(3.0, c.gammaF[0], c.gammaR[0], 30, 0);
    for (std::size_t k = 0; k < c.layerTops.size(); ++k)
      AddLayer(c.layerTops[k], c.gammaF[k + 1], c.gammaR[k + 1], 30, 0);
    if (!std::isnan(c.waterTable)) SetWaterTable(c.waterTable);
    const ElementRecord& element = SetSquare(1, 0, 2, 0, 2);
    ASSERT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(element.Flaeche, 4.0);
    EXPECT_NEAR(element.gammaEffective, c.gamma, 1e-12);
    EXPECT_NEAR(element.weightG, 4 * c.gamma, 1e-11);
  }
}

// The triangle has area 0.5 x 3 x 3 = 4.5 and uses layer 1's gamma_f of 20, giving 90. The direct
// element uses its own gamma 25 (4 x 25 = 100) whatever the layers are.
TEST_F(WeightsTest, TriangleAndDirectUnitWeight) {
  Layer(1).gamma_f = 20;
  AddLayer(1.0, 15, 15, 20, 0);
  SetWaterTable(2.0);
  const ElementRecord& triangle = SetElement(1, {{0, 4}, {3, 4}, {0, 7}});  // above layer 2 and the water
  ElementRecord& direct = SetSquare(2, 0, 2, 0, 2);
  direct.GammaFlag = 1;
  direct.gamma = 25;
  ASSERT_EQ(Run(), 0);
  EXPECT_DOUBLE_EQ(triangle.Flaeche, 4.5);
  EXPECT_DOUBLE_EQ(triangle.weightG, 90.0);
  EXPECT_EQ(direct.gammaEffective, 25.0);
  EXPECT_EQ(direct.weightG, 100.0);
  EXPECT_EQ(model_->objectCounts.directGammaElementCount, 1);
}

// The first square weighs 4 x 18 = 72. The clockwise element fails the run, and element 3's stale
// 77 is still cleared to zero.
TEST_F(WeightsTest, FailuresStopAtTheElementAndLeaveLaterOnesZero) {
  const ElementRecord& first = SetSquare(1, 0, 2, 0, 2);
  ElementRecord& clockwise = SetElement(2, {{0, 0}, {0, 2}, {2, 2}, {2, 0}});
  const ElementRecord& third = SetSquare(3, 4, 6, 0, 2);
  model_->elements[3].weightG = 77;  // stale value from an earlier evaluation
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(first.weightG, 72.0);
  EXPECT_EQ(clockwise.weightG, 0.0);
  EXPECT_EQ(third.weightG, 0.0);

  // A layer polygon the clipper rejects fails the evaluation as well.
  SetSquare(2, 0, 2, 0, 2);
  // With element 2 made counterclockwise and a second layer added, the run succeeds before the
  // layer is broken.
  AddLayer(1.0, 20, 20, 30, 0);
  ASSERT_EQ(Run(), 0);
  Layer(2).pointCount = 0;  // the polygon then has only the two lower corners
  const ProjectSettingsRecord& s = model_->projectSettings;
  BuildLayerPolygons(2, model_->layers, s.xmin, s.ymin, s.xmax, s.ymax);
  // This range overlaps the elements' heights 0 to 2.
  Layer(2).yMin = 0.5;
  Layer(2).yMax = 1.5;
  // status starts at 0 so the -1 can only come from the call, which uses the default services.
  int status = 0;
  ComputeElementWeights(model_->projectSettings, model_->objectCounts, model_->meshSizes, model_->elements,
                        model_->meshEdges, model_->meshPoints, model_->groundWater, model_->layers, status);
  EXPECT_EQ(status, -1);
}

// The lambda below captures nothing, so its call count lives at namespace scope and is reset
// before use.
int g_refreshCalls = 0;

// The injected polygon builder widens the square to 4 x 2, and the area of 8 shows the rebuilt
// polygon is the one measured. When polygonSelfIntersects reports true, the run fails and the
// refresh counter stays at 1.
TEST_F(WeightsTest, MeshServicesAreCalledInTheirPlaces) {
  SetSquare(1, 0, 2, 0, 2);
  ElementPolygonServices services;
  services.buildElementPolygon = [](int, int, const ObjectCounts&, const Arr1<LayerRecord, kMaxObjects>&,
                                    ElementRecord& element, const Arr1<MeshPointRecord, kMaxPointSlots>&) {
    element.polygonX[2] = 4;  // the rebuilt polygon is twice as wide
    element.polygonX[3] = 4;
    element.bboxXmax = 4;
  };
  services.computeEdgeMidpointsAndCentroids =
      [](const MeshSizes&, Arr1<ElementRecord, kMaxElements>&, Arr1<MeshEdgeRecord, kMaxEdges>&,
         const Arr1<MeshPointRecord, kMaxPointSlots>&) { ++g_refreshCalls; };
  g_refreshCalls = 0;
  ASSERT_EQ(Run(services), 0);
  EXPECT_EQ(model_->elements[1].Flaeche, 8.0);
  EXPECT_EQ(g_refreshCalls, 1);
  services.polygonSelfIntersects = [](int, std::span<const double>, std::span<const double>) { return true; };
  EXPECT_EQ(Run(services), -1);
  EXPECT_EQ(g_refreshCalls, 1);
}

// Layers with tops at 3, 1 and -5 have c 4, 10 and 30. The straddling square has its centroid at y
// = 1, 2 m below the ground, and is half layer 1 and half layer 2, so c_flank is (4 + 10) / 2 = 7.
// phi_flank holds the averaged tangent. The element with a direct weight still gets flank values,
// overwriting its stale 99.
TEST_F(WeightsTest, FlankValuesAndCentroidDepth) {
  model_->projectSettings.calc3D = true;
  Layer(1).c = 4;
  AddLayer(1.0, 20, 20, 20, 10);
  AddLayer(-5.0, 20, 20, 40, 30);
  const ElementRecord& straddling = SetSquare(1, 0, 2, 0, 2);
  const ElementRecord& inLayer2 = SetSquare(2, 0, 2, -3, -1);
  ElementRecord& direct = SetSquare(3, 4, 6, 0, 2);
  direct.GammaFlag = 1;
  direct.gamma = 25;
  direct.phi_flank = 99;  // stale
  ASSERT_EQ(Run(), 0);
  const double t1 = std::tan(30 * kDegreesToRadians);
  const double t2 = std::tan(20 * kDegreesToRadians);
  EXPECT_DOUBLE_EQ(straddling.centroidDepth, 2.0);
  EXPECT_NEAR(straddling.phi_flank, 0.5 * (t1 + t2), 1e-14);
  EXPECT_NEAR(straddling.c_flank, 7.0, 1e-14);
  EXPECT_NEAR(direct.phi_flank, 0.5 * (t1 + t2), 1e-14);
  EXPECT_NEAR(direct.c_flank, 7.0, 1e-14);
  // The centroid at y = -2 is 5 m below the ground, and the square lies wholly in layer 2, between
  // its top at 1 and layer 3's top at -5.
  EXPECT_DOUBLE_EQ(inLayer2.centroidDepth, 5.0);
  EXPECT_NEAR(inLayer2.phi_flank, t2, 1e-14);
  EXPECT_NEAR(inLayer2.c_flank, 10.0, 1e-14);

  // Force-controlled: the lower half lies deeper (2.5 m against 1.5 m) and weighs more.
  model_->projectSettings.forceWeightedFrictionAveraging = true;
  ASSERT_EQ(Run(), 0);
  // Each half is 2 m2; weighting by depth 1.5 and 2.5 gives (1.5 t1 + 2.5 t2) / 4.
  EXPECT_NEAR(straddling.phi_flank, (1.5 * t1 + 2.5 * t2) / 4.0, 1e-14);
  EXPECT_NEAR(straddling.c_flank, 7.0, 1e-14);
  EXPECT_NEAR(inLayer2.phi_flank, t2, 1e-14);
}

TEST_F(WeightsTest, ForceControlledFlankFrictionFallsBackWhenTheDepthsCancel) {
  model_->projectSettings.calc3D = true;
  model_->projectSettings.forceWeightedFrictionAveraging = true;
  Layer(1).y[1] = Layer(1).y[2] = 0.0;  // ground line through the element's centroid
  AddLayer(0.5, 20, 20, 20, 0);
  const ElementRecord& element = SetSquare(1, 0, 2, -1, 1);
  ASSERT_EQ(Run(), 0);
  const double t1 = std::tan(30 * kDegreesToRadians);
  const double t2 = std::tan(20 * kDegreesToRadians);
  EXPECT_EQ(element.centroidDepth, 0.0);
  EXPECT_NEAR(element.phi_flank, 0.25 * t1 + 0.75 * t2, 1e-14);
}

// The polyline points 1..4 are (-4, 2), (0, 4), (0, 6) and (6, 0). At x = -2 the line is at 3, and
// at x = 3 it is at 3, giving depth 4 for y = -1. At x = 0 the first vertex, height 4, is taken. A
// count of 1 gives 0. The last polyline runs along y = 0 and then straight up at x = 1.
TEST(DepthBelowPolyline, SegmentsEndsAndVerticals) {
  const std::vector<double> xs = {0, -4, 0, 0, 6};
  const std::vector<double> ys = {0, 2, 4, 6, 0};
  EXPECT_EQ(DepthBelowPolyline(-2, 0, 4, xs, ys), 3.0);
  EXPECT_EQ(DepthBelowPolyline(-8, 0, 4, xs, ys), 0.0);  // extrapolated on the first segment
  EXPECT_EQ(DepthBelowPolyline(0, 1, 4, xs, ys), 3.0);   // at a vertex: that vertex's height
  EXPECT_EQ(DepthBelowPolyline(3, -1, 4, xs, ys), 4.0);
  EXPECT_EQ(DepthBelowPolyline(7, -1, 4, xs, ys), 0.0);  // right of the last point
  EXPECT_EQ(DepthBelowPolyline(3, -1, 1, xs, ys), 0.0);
  const std::vector<double> vx = {0, 0, 1, 1}, vy = {0, 0, 0, 5};
  EXPECT_EQ(DepthBelowPolyline(0.5, -1, 3, vx, vy), 1.0);
}

}  // namespace
}  // namespace zor
