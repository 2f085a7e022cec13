// Layer label positions and the refresh of the layer-dependent geometry after a change of the
// ground line.
#include "loads/geometry_refresh.h"

#include <gtest/gtest.h>

#include <vector>

#include "loads/layer_polygons.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

class LayerLabelTest : public ::testing::Test {
 protected:
  LayerLabelTest() {
    ProjectSettingsRecord& s = model_->projectSettings;
    s.xmin = -10;
    s.xmax = 10;
    s.ymin = -10;
    s.ymax = 10;
  }

  void AddLayer(const std::vector<XY>& polyline) {
    LayerRecord& layer = model_->layers[++model_->objectCounts.layerCount];
    layer.pointCount = static_cast<int>(polyline.size());
    for (int i = 1; i <= layer.pointCount; ++i) {
      layer.x[i] = polyline[i - 1].x;
      layer.y[i] = polyline[i - 1].y;
    }
  }

  void Place() {
    const ProjectSettingsRecord& s = model_->projectSettings;
    BuildLayerPolygons(model_->objectCounts.layerCount, model_->layers, s.xmin, s.ymin, s.xmax, s.ymax);
    PlaceLayerLabels(model_->objectCounts, model_->layers, s);
  }

  const LayerRecord& Layer(int k) const { return model_->layers[k]; }

  std::unique_ptr<ModelArrays> model_ = MakeModel();
};

TEST_F(LayerLabelTest, FlatLayersAndTheLastDownToTheWindow) {
  AddLayer({{-10, 0}, {10, 0}});
  AddLayer({{-10, -4}, {10, -4}});
  Place();
  EXPECT_DOUBLE_EQ(Layer(1).labelX, 0);
  EXPECT_DOUBLE_EQ(Layer(1).labelY, -2);
  EXPECT_DOUBLE_EQ(Layer(2).labelX, 0);
  EXPECT_DOUBLE_EQ(Layer(2).labelY, -7);
}

TEST_F(LayerLabelTest, ThickestPlaceAmongOwnAndNextSegmentMidpoints) {
  // Layer 2 falls on the right: layer 1 is thickest at x = 5, a midpoint of layer 2's segments.
  AddLayer({{-10, 0}, {10, 0}});
  AddLayer({{-10, -2}, {0, -2}, {10, -6}});
  Place();
  EXPECT_DOUBLE_EQ(Layer(1).labelX, 5);
  EXPECT_DOUBLE_EQ(Layer(1).labelY, -2);
  // Layer 2 down to ymin: 8 at x = -5, 6 at x = 5.
  EXPECT_DOUBLE_EQ(Layer(2).labelX, -5);
  EXPECT_DOUBLE_EQ(Layer(2).labelY, -6);
}

TEST_F(LayerLabelTest, SegmentsClippedToTheWindowAndTopLoweredToIt) {
  // The ground runs beyond the window on both sides and rises above it on the left.
  AddLayer({{-30, 20}, {-10, 20}, {0, 0}, {30, 0}});
  Place();
  // Candidates: x = -10 (segment -30..-10 clipped to its right end, top 20 lowered to ymax),
  // x = -5 (top 10, no thicker, so the first stays) and x = 5 (segment 0..30 clipped, top 0).
  EXPECT_DOUBLE_EQ(Layer(1).labelX, -10);
  EXPECT_DOUBLE_EQ(Layer(1).labelY, 0);
}

TEST_F(LayerLabelTest, LayersBelowTheWindowKeepTheirLabels) {
  AddLayer({{-10, 0}, {10, 0}});
  AddLayer({{-10, -12}, {10, -12}});
  AddLayer({{-10, -15}, {10, -15}});
  model_->layers[2].labelX = 42;
  model_->layers[3].labelY = 43;
  Place();
  EXPECT_DOUBLE_EQ(Layer(1).labelY, -5);  // the next layer lies below the window
  EXPECT_EQ(Layer(2).labelX, 42);
  EXPECT_EQ(Layer(3).labelY, 43);
}

TEST(GeometryRefresh, RaisedGroundCarriesLoadsAndLayerPoints) {
  auto model = MakeModel();
  test::LoadMesh(test::MakeFootingMesh(), *model);
  ASSERT_EQ(test::PrepareMesh(*model), 0);
  ModelArrays& m = *model;
  SurfaceLoadRecord& load = m.surfaceLoads[1];
  load = SurfaceLoadRecord{};
  load.AktivFlag = 1;
  load.x_AnfOrt = 5;
  load.x_EndOrt = 1;
  load.Fn_Anf = load.Fn_End = 10;
  m.objectCounts.surfaceLoadCount = 1;

  // The ground's inner points are raised by 1; its end points still lie at the old height.
  LayerRecord& ground = m.layers[1];
  for (int i = 2; i < ground.pointCount; ++i) ground.y[i] = 1;
  ground.x[1] = -7;
  int status = 99;
  RefreshMeshGeometry(m.objectCounts, m.layers, m.meshSizes, m.meshPoints, m.optimisation, m.surfaceLoads,
                      m.projectSettings, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ground.x[1], -5);  // the end-point rule
  EXPECT_EQ(ground.y[1], 1);
  EXPECT_EQ(ground.y[ground.pointCount], 1);
  EXPECT_EQ(ground.yMin, 1);
  EXPECT_DOUBLE_EQ(load.y_AnfOrt, 1);
  EXPECT_DOUBLE_EQ(load.x_AnfOrt, 1);  // ordered left to right
  EXPECT_DOUBLE_EQ(load.normalResultant, 40);
  // Points 1 and 2 lie on layer 1 (OptTyp 3) and follow it.
  EXPECT_DOUBLE_EQ(m.meshPoints[1].y, 1);
  EXPECT_DOUBLE_EQ(m.meshPoints[2].y, 1);
  EXPECT_DOUBLE_EQ(ground.labelY, 0.5 * (1 + m.projectSettings.ymin));
}

TEST(GeometryRefresh, WithoutAMeshOnlyTheLayersChange) {
  auto model = MakeModel();
  ModelArrays& m = *model;
  m.projectSettings.xmin = -10;
  m.projectSettings.xmax = 10;
  m.projectSettings.ymin = -10;
  m.projectSettings.ymax = 10;
  LayerRecord& ground = m.layers[1];
  ground.pointCount = 3;
  ground.x[2] = 0;
  ground.y[2] = 2;
  m.objectCounts.layerCount = 1;
  int status = 99;
  RefreshMeshGeometry(m.objectCounts, m.layers, m.meshSizes, m.meshPoints, m.optimisation, m.surfaceLoads,
                      m.projectSettings, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ground.x[3], 10);
  EXPECT_EQ(ground.y[3], 2);
  EXPECT_DOUBLE_EQ(ground.labelY, -4);
}

}  // namespace
}  // namespace zor
