// Picking tie rules and clearing of the model arrays.
#include "util/picking.h"

#include <gtest/gtest.h>

#include <vector>

namespace zor {
namespace {

TEST(Picking, NearestPointOfListTiesGoToLaterPoint) {
  const std::vector<double> xs = {0, -1, 1, 5};
  const std::vector<double> ys = {0, 0, 0, 5};
  double px = 0, py = 0, d = 0;
  int index = 0;
  // Points 1 and 2 are both 1 away from the origin; the later one is returned.
  EXPECT_EQ(NearestPointOfList(0, 0, 3, xs, ys, px, py, index, d), 2);
  EXPECT_DOUBLE_EQ(d, 1.0);
  EXPECT_EQ(px, 1.0);
  // With no points the start values stay: index 1 and distance 1e10, yet the first point's
  // coordinates are written.
  EXPECT_EQ(NearestPointOfList(0, 0, 0, xs, ys, px, py, index, d), 1);
  EXPECT_EQ(d, 1e10);
  EXPECT_EQ(px, -1.0);
}

TEST(Picking, NearerOfTwoPointsTiesGoToFirst) {
  // Both points are 1 away, so the first identifier wins; moved to -2, the first is farther and
  // the second wins.
  EXPECT_EQ(NearerOfTwoPoints(4, -1, 0, 9, 1, 0, 0, 0), 4);
  EXPECT_EQ(NearerOfTwoPoints(4, -2, 0, 9, 1, 0, 0, 0), 9);
}

TEST(Picking, ScreenDistancesAreTruncated) {
  // Pixels at distances sqrt(8) = 2.83 and sqrt(5) = 2.24 both count as 2: the later one wins.
  const std::vector<int> xs = {0, 2, 1};
  const std::vector<int> ys = {0, 2, 2};
  int px = 0, py = 0, index = 0, d = 0;
  NearestScreenPoint(0, 0, 2, xs, ys, px, py, index, d);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(d, 2);
  // With no pixels the search reports pixel 1 and the largest 32-bit int as its distance.
  NearestScreenPoint(0, 0, 0, xs, ys, px, py, index, d);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(d, 2147483647);
  // Far-away pixels: the squared distances exceed 32 bits.
  const std::vector<int> far = {0, 1500000000, 0};
  const std::vector<int> zero = {0, 0, 0};
  // Pixel 2 at 0 is 1.5e9 away and pixel 1 is 3e9 away; d comes out as the exact 1500000000, so
  // the squares are not wrapped.
  NearestScreenPoint(-1500000000, 0, 2, far, zero, px, py, index, d);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(d, 1500000000);
}

TEST(Picking, LayerAndMemberPoints) {
  auto model = MakeModel();
  model->objectCounts.layerCount = 2;
  model->layers[1].pointCount = 2;
  model->layers[1].x[1] = 0;
  model->layers[1].y[1] = 0;
  model->layers[1].x[2] = 10;
  model->layers[1].y[2] = 0;
  model->layers[2].pointCount = 2;
  model->layers[2].x[1] = 0;
  model->layers[2].y[1] = -2;
  model->layers[2].x[2] = 10;
  model->layers[2].y[2] = 2;
  double px = 0, py = 0;
  int layer = 0, vertex = 0;
  NearestLayerPoint(9, 1, model->objectCounts, model->layers, px, py, layer, vertex);
  EXPECT_EQ(layer, 2);  // both at distance sqrt(2): the later layer wins
  EXPECT_EQ(vertex, 2);
  EXPECT_EQ(py, 2.0);

  ObjectCounts none;
  px = 42;
  // With no layers counted the result falls back to layer 1, vertex 1, and px keeps its 42.
  NearestLayerPoint(9, 1, none, model->layers, px, py, layer, vertex);
  EXPECT_EQ(layer, 1);
  EXPECT_EQ(vertex, 1);
  EXPECT_EQ(px, 42);

  model->members[1].Anzahl_Punkte_n = 3;
  model->members[1].x = {0, 0, 1, 0};
  model->members[1].y = {0, 0, 0, 1};
  int member = 0;
  // Member 1 has vertices (0,0), (1,0) and (0,1); (1,0) is nearest to (0.9, 0.2).
  NearestMemberPoint(0.9, 0.2, 1, model->members, px, py, member, vertex);
  EXPECT_EQ(member, 1);
  EXPECT_EQ(vertex, 2);
}

TEST(Clearing, MeshClearingKeepsLayersLoadsAndSettings) {
  auto model = MakeModel();
  model->projectSettings.projectName = "Hang1";
  model->projectSettings.ggz = -1.0;
  model->objectCounts.layerCount = 1;
  model->layers[1].gamma_f = 18.0;
  model->surfaceLoads[1].Fn_Anf = 10.0;
  model->optimisation.ZielFlag = 2;
  model->meshSizes.elementCount = 3;
  model->meshSizes.pointCount = 8;
  model->elements[3].Punkt_Anzahl = 4;
  model->meshEdges[10].P1 = 4;
  model->meshPoints[852].x = 1.0;
  model->forcePolygons[1].sideCodes[1] = 4;
  model->meshEditRequest.operation = 2;
  // Mesh clearing resets the mesh sizes, elements, edges, points, force polygons and the edit
  // request, while project settings, layers, surface loads and optimisation keep their values.
  ClearMeshArrays(*model);
  EXPECT_EQ(model->meshSizes.elementCount, 0);
  EXPECT_EQ(model->meshSizes.pointCount, 0);
  EXPECT_EQ(model->elements[3].Punkt_Anzahl, 0);
  EXPECT_EQ(model->meshEdges[10].P1, 0);
  EXPECT_EQ(model->meshPoints[852].x, 0.0);
  EXPECT_EQ(model->forcePolygons[1].sideCodes[1], 0);
  EXPECT_EQ(model->meshEditRequest.operation, 0);
  EXPECT_EQ(model->projectSettings.projectName, "Hang1");
  EXPECT_EQ(model->layers[1].gamma_f, 18.0);
  EXPECT_EQ(model->surfaceLoads[1].Fn_Anf, 10.0);
  EXPECT_EQ(model->optimisation.ZielFlag, 2);

  // Model clearing also resets everything the mesh clearing kept.
  ClearModelArrays(*model);
  EXPECT_TRUE(model->projectSettings.projectName.empty());
  EXPECT_EQ(model->layers[1].gamma_f, 0.0);
  EXPECT_EQ(model->objectCounts.layerCount, 0);
  EXPECT_EQ(model->surfaceLoads[1].Fn_Anf, 0.0);
  EXPECT_EQ(model->optimisation.ZielFlag, 0);
}

}  // namespace
}  // namespace zor
