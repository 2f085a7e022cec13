// Closed layer polygons and the water body.
#include "loads/layer_polygons.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zor {
namespace {

TEST(LayerPolygons, ClosedCounterClockwiseToTheModelBottom) {
  auto model = MakeModel();
  LayerRecord& layer = model->layers[1];
  layer.pointCount = 4;
  // Index 0 of each coordinate array is unused, so the top line runs through (-10, 1), (-2, 1),
  // (3, 4) and (10, 4).
  layer.x = {0, -10, -2, 3, 10};
  layer.y = {0, 1, 1, 4, 4};
  layer.phi = 45.0;
  BuildLayerPolygons(1, model->layers, -10, -5, 10, 8);
  // Four top-line points plus two bottom corners give 6: the line comes first from right to left
  // (10, 3, -2, -10), then (-10, -5) and (10, -5) at the bottom passed in.
  EXPECT_EQ(layer.polygonPointCount, 6);
  EXPECT_EQ(layer.polygonXY[1].x, 10.0);
  EXPECT_EQ(layer.polygonXY[4].x, -10.0);
  EXPECT_EQ(layer.polygonXY[5].x, -10.0);
  EXPECT_EQ(layer.polygonXY[5].y, -5.0);
  EXPECT_EQ(layer.polygonXY[6].x, 10.0);
  EXPECT_EQ(layer.polygonXY[6].y, -5.0);
  EXPECT_NEAR(layer.tanPhi, 1.0, 1e-15);
  EXPECT_EQ(layer.yMin, 1.0);
  EXPECT_EQ(layer.yMax, 4.0);
  // Cumulative length at the last point: 8 from -10 to -2, sqrt(5² + 3²) = sqrt(34) up to (3, 4),
  // then 7 flat to 10.
  EXPECT_DOUBLE_EQ(layer.segments.cumulativeLength[4], 8 + std::sqrt(34.0) + 7);
  double area2 = 0;  // shoelace: positive for counter-clockwise
  for (int i = 1; i <= 6; ++i) {
    const XY a = layer.polygonXY[i];
    // i % 6 + 1 wraps from point 6 back to point 1, closing the polygon.
    const XY b = layer.polygonXY[i % 6 + 1];
    area2 += a.x * b.y - b.x * a.y;
  }
  EXPECT_GT(area2, 0.0);
}

TEST(LayerPolygons, WaterTableEndPointsAndBody) {
  auto model = MakeModel();
  model->projectSettings.xmin = -10;
  model->projectSettings.xmax = 10;
  model->projectSettings.ymin = -5;
  GroundWaterRecord& water = model->groundWater;
  water.pointCount = 4;
  // The 99s at points 1 and 4 are overwritten: the end points move to xmin and xmax and take the
  // heights of their inner neighbours, 2 and 3.
  water.x = {0, 99, -3, 4, 99};
  water.y = {0, 99, 2, 3, 99};
  PrepareWaterTablePolygon(model->projectSettings, model->objectCounts, water);
  EXPECT_EQ(water.x[1], -10.0);
  EXPECT_EQ(water.y[1], 2.0);
  EXPECT_EQ(water.x[4], 10.0);
  EXPECT_EQ(water.y[4], 3.0);
  // The water polygon is built like a layer polygon: water line from right to left, then the
  // corners at ymin -5.
  EXPECT_EQ(water.polygonX[1], 10.0);
  EXPECT_EQ(water.polygonY[1], 3.0);
  EXPECT_EQ(water.polygonX[5], -10.0);
  EXPECT_EQ(water.polygonY[5], -5.0);
  EXPECT_EQ(water.polygonX[6], 10.0);
  EXPECT_EQ(water.polygonY[6], -5.0);
  EXPECT_EQ(water.yMin, 2.0);
  EXPECT_EQ(water.yMax, 3.0);
}

}  // namespace
}  // namespace zor
