// Edge shear strength averaged over the layers, the tension rule, and the point-location helpers.
#include "loads/edge_strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flat_layer.h"
#include "loads/layer_polygons.h"

namespace zor {
namespace {

const double kTan30 = std::tan(30 * kDegreesToRadians);
const double kTan20 = std::tan(20 * kDegreesToRadians);

// Ground line (layer 1) flat at y = 0 with phi 30, c 5; layer 2 from y = -1 down with phi 20,
// c 10; the model spans x = -10..10.
class EdgeStrengthTest : public ::testing::Test {
 protected:
  EdgeStrengthTest() {
    AddLayer(0.0, 30, 5);
    AddLayer(-1.0, 20, 10);
    model_->optimisation.lambda = 1.0;
  }

  void AddLayer(double y, double phi, double c) { test::AddFlatLayer(*model_, y, phi, c).YREFCONST = true; }

  // Adds edge e from (x1, y1) to (x2, y2) with its own two points.
  MeshEdgeRecord& SetEdge(int e, double x1, double y1, double x2, double y2, int randTyp = 2) {
    MeshSizes& sizes = model_->meshSizes;
    sizes.kinematicEdgeCount = std::max(sizes.kinematicEdgeCount, e);
    model_->meshPoints[2 * e - 1].x = x1;
    model_->meshPoints[2 * e - 1].y = y1;
    model_->meshPoints[2 * e].x = x2;
    model_->meshPoints[2 * e].y = y2;
    MeshEdgeRecord& edge = model_->meshEdges[e];
    edge.P1 = 2 * e - 1;
    edge.P2 = 2 * e;
    edge.Rand_Typ = randTyp;
    edge.Randlaenge = std::hypot(x2 - x1, y2 - y1);
    return edge;
  }

  void Run() {
    BuildLayerPolygons(model_->objectCounts.layerCount, model_->layers, -10, -20, 10, 10);
    AverageEdgeStrengthFromLayers(model_->meshSizes, model_->objectCounts, model_->meshEdges,
                                  model_->meshPoints, model_->layers, model_->projectSettings,
                                  model_->optimisation);
  }

  std::unique_ptr<ModelArrays> model_ = MakeModel();
};

TEST_F(EdgeStrengthTest, VerticalEdgeThroughTwoLayersByLengthAndByForce) {
  const MeshEdgeRecord& edge = SetEdge(1, 0, 0, 0, -4);
  const MeshEdgeRecord& reversed = SetEdge(2, 0, -4, 0, 0);
  const MeshEdgeRecord& surface = SetEdge(3, 0, 0, 0, -4, 1);
  Run();
  for (const MeshEdgeRecord* e : {&edge, &reversed, &surface}) {
    EXPECT_NEAR(e->tanPhi, 0.25 * kTan30 + 0.75 * kTan20, 1e-15);
    EXPECT_NEAR(e->tanPhi, 0.417315, 1e-6);
    EXPECT_NEAR(e->phi, 22.6515, 1e-4);
    EXPECT_NEAR(e->c, 8.75, 1e-14);
    EXPECT_NEAR(e->admissibleTension, 35.0, 1e-12);  // 8.75 x 4 x min(1, 2.396)
  }

  // Pieces 1 m and 3 m long at depths 0.5 m and 2.5 m: W = 2.0.
  model_->projectSettings.forceWeightedFrictionAveraging = true;
  Run();
  EXPECT_NEAR(edge.tanPhi, (0.125 * kTan30 + 1.875 * kTan20) / 2.0, 1e-15);
  EXPECT_NEAR(edge.phi, 20.6718, 1e-4);
  EXPECT_NEAR(reversed.tanPhi, edge.tanPhi, 1e-15);
  EXPECT_NEAR(edge.c, 8.75, 1e-14);
  // A displacement edge on the ground surface keeps the length-weighted value.
  EXPECT_NEAR(surface.tanPhi, 0.25 * kTan30 + 0.75 * kTan20, 1e-15);
}

TEST_F(EdgeStrengthTest, EdgeOnTheModelsRightSideUnderASlopingLayerLine) {
  LayerRecord& layer2 = model_->layers[2];
  layer2.y[1] = -3;  // rises to -1 at the right side x = 10
  const MeshEdgeRecord& edge = SetEdge(1, 10, 0, 10, -4);
  Run();
  EXPECT_NEAR(edge.tanPhi, 0.25 * kTan30 + 0.75 * kTan20, 1e-15);
  EXPECT_NEAR(edge.c, 8.75, 1e-14);
}

TEST_F(EdgeStrengthTest, EdgesWithinOneLayerAndTouchingBoundaries) {
  AddLayer(-6.0, 40, 0);
  const MeshEdgeRecord& upper = SetEdge(1, -1, 0, 1, -0.5);
  const MeshEdgeRecord& fromBoundary = SetEdge(2, 0, -1, 3, -4);  // starts on layer 2's top line
  const MeshEdgeRecord& onBoundary = SetEdge(3, 0, -1, 3, -1);    // lies along it
  Run();
  EXPECT_EQ(upper.tanPhi, model_->layers[1].tanPhi);
  EXPECT_EQ(upper.c, 5.0);
  EXPECT_EQ(fromBoundary.tanPhi, model_->layers[2].tanPhi);
  EXPECT_EQ(fromBoundary.c, 10.0);
  EXPECT_EQ(onBoundary.tanPhi, model_->layers[2].tanPhi);
}

TEST_F(EdgeStrengthTest, EdgeAlongASlopingLayerLineLiesInThatLayerWhateverTheRounding) {
  LayerRecord& layer2 = model_->layers[2];
  layer2.y[1] = -3;  // y = -2 + x / 10
  const double shifts[] = {0.0, 1e-11, -1e-11, 1e-9, -1e-9};
  for (int i = 0; i < 5; ++i) {
    const double d = shifts[i];
    SetEdge(i + 1, 0.19, -1.981 + d, 3.37, -1.663 + d);
  }
  Run();
  for (int e = 1; e <= 5; ++e) {
    EXPECT_EQ(model_->meshEdges[e].tanPhi, layer2.tanPhi) << shifts[e - 1];
    EXPECT_EQ(model_->meshEdges[e].c, 10.0) << shifts[e - 1];
  }
}

TEST_F(EdgeStrengthTest, CohesionGrowsWithDepthButNeverBelowZero) {
  model_->objectCounts.layerCount = 1;
  model_->layers[1].cgrad = 2.0;
  const MeshEdgeRecord& deep = SetEdge(1, 0, -2, 0, -4);   // midpoint 3 m below the first point
  const MeshEdgeRecord& raised = SetEdge(2, 5, 4, 5, 6);   // midpoint 5 m above it
  const MeshEdgeRecord& shallow = SetEdge(3, 5, 1, 5, 2);  // 5 - 2 x 1.5 = 2
  Run();
  EXPECT_DOUBLE_EQ(deep.c, 11.0);
  EXPECT_EQ(raised.c, 0.0);
  EXPECT_DOUBLE_EQ(shallow.c, 2.0);

  // The same gradient on the pieces of a two-layer edge: 1 m of layer 1 at depth 0.5 and 3 m of
  // layer 2 at depth 2.5.
  model_->objectCounts.layerCount = 2;
  model_->layers[2].cgrad = 1.0;
  const MeshEdgeRecord& twoLayers = SetEdge(4, 0, 0, 0, -4);
  Run();
  // Layer 2 measures from its own first point at y = -1.
  EXPECT_NEAR(twoLayers.c, 0.25 * (5 + 2 * 0.5) + 0.75 * (10 + 1 * 1.5), 1e-14);
}

TEST_F(EdgeStrengthTest, AdmissibleTensionIsOneRuleForEveryEdge) {
  struct Case {
    double tanPhi;
    double lambda;
    double expected;
  };
  // c 10 on an edge 2 m long.
  const std::vector<Case> cases = {{0.5, 1, 20}, {1, 2, 20}, {0, 1.5, 30}, {0.5, 0, 0}, {-0.5, 1, 20}};
  for (const auto& c : cases) {
    model_->optimisation.lambda = c.lambda;
    MeshEdgeRecord& assigned = SetEdge(1, 0, -1, 0, -3);
    assigned.ScherFlag = 1;
    assigned.tanPhi = c.tanPhi;
    assigned.c = 10;
    Run();
    EXPECT_NEAR(assigned.admissibleTension, c.expected, 1e-12) << c.tanPhi << " " << c.lambda;
    EXPECT_EQ(assigned.tanPhi, c.tanPhi);
    EXPECT_NEAR(assigned.phi, std::atan(c.tanPhi) / kDegreesToRadians, 1e-12);
  }
  // A one-layer model gives the same tension as an edge averaged over several layers.
  model_->optimisation.lambda = 1;
  model_->objectCounts.layerCount = 1;
  const MeshEdgeRecord& single = SetEdge(1, 0, -1, 0, -3);
  model_->meshEdges[1].ScherFlag = 0;
  Run();
  EXPECT_NEAR(single.admissibleTension, 5 * 2 * 1.0, 1e-12);
}

TEST_F(EdgeStrengthTest, DisplacementEdgesAndACollapsedEdge) {
  MeshSizes& sizes = model_->meshSizes;
  model_->projectSettings.phi_mult = 0.5;
  model_->projectSettings.c_mult = 0.0;
  const MeshEdgeRecord& driven = SetEdge(1, 0, -2, 0, -4);
  MeshEdgeRecord& assigned = SetEdge(2, 2, -2, 2, -4);
  assigned.ScherFlag = 1;
  assigned.tanPhi = 0.3;
  assigned.c = 7;
  const MeshEdgeRecord& collapsed = SetEdge(3, 1, -2, 1, -2);
  const MeshEdgeRecord& after = SetEdge(4, 3, -2, 3, -4);
  model_->meshEdges[4].tanPhi = 99;  // stale
  sizes.Anzahl_Flex_Raender = 2;
  sizes.Randnummer[1] = 1;
  sizes.Randnummer[2] = 2;
  Run();
  EXPECT_NEAR(driven.tanPhi, 0.5 * kTan20, 1e-15);
  EXPECT_EQ(driven.c, 0.0);
  EXPECT_NEAR(driven.admissibleTension, 10 * 2 * 1.0, 1e-12);  // from the cohesion before the multiplier
  EXPECT_NEAR(driven.phi, std::atan(0.5 * kTan20) / kDegreesToRadians, 1e-12);
  EXPECT_EQ(assigned.tanPhi, 0.3);
  EXPECT_EQ(assigned.c, 7.0);
  EXPECT_EQ(collapsed.tanPhi, model_->layers[2].tanPhi);
  EXPECT_EQ(collapsed.c, 10.0);
  EXPECT_EQ(collapsed.admissibleTension, 0.0);
  EXPECT_EQ(after.tanPhi, model_->layers[2].tanPhi);
  EXPECT_NEAR(after.phi, 20.0, 1e-12);
}

TEST(PointLocation, PolygonWithBox) {
  const std::vector<double> xs = {0, 0, 2, 2, 0};
  const std::vector<double> ys = {0, 0, 0, 2, 2};
  EXPECT_EQ(PointInPolygon(1, 1, 4, xs, ys), 1);
  EXPECT_EQ(PointInPolygon(2, 2, 4, xs, ys), -1);  // vertex
  EXPECT_EQ(PointInPolygon(0, 1, 4, xs, ys), -1);  // vertical side
  EXPECT_EQ(PointInPolygon(1, 2, 4, xs, ys), 1);   // top side: the square lies below it
  EXPECT_EQ(PointInPolygon(1, 0, 4, xs, ys), 0);   // bottom side: belongs to the element below
  EXPECT_EQ(PointInPolygon(3, 1, 4, xs, ys), 0);
  // Outside the given box the polygon is not looked at.
  EXPECT_EQ(PointInPolygonWithBox(1, 1, xs, ys, 4, 1.5, 0, 2, 2), 0);
  EXPECT_EQ(PointInPolygonWithBox(1, 1, xs, ys, 0, 0, 0, 2, 2), 0);
  // A notch from below whose apex is vertex 1, the ray from inside the notch passing through it.
  const std::vector<double> nx = {0, 0, 1, 1, -1, -1};
  const std::vector<double> ny = {0, 1, 0, 3, 3, 0};
  EXPECT_EQ(PointInPolygon(0, 0.5, 5, nx, ny), 0);
  EXPECT_EQ(PointInPolygon(0, 2, 5, nx, ny), 1);
  EXPECT_EQ(PointInPolygon(0.5, 0.25, 5, nx, ny), 0);
  EXPECT_EQ(PointInPolygon(0.5, 1, 5, nx, ny), 1);
  // A diamond: rays through the top vertex, and through side vertices they only touch.
  const std::vector<double> dx = {0, 0, 1, 0, -1};
  const std::vector<double> dy = {0, 0, 1, 2, 1};
  EXPECT_EQ(PointInPolygon(0, 1, 4, dx, dy), 1);
  EXPECT_EQ(PointInPolygon(1, 0.5, 4, dx, dy), 0);
  EXPECT_EQ(PointInPolygon(-1, 0.5, 4, dx, dy), 0);
}

TEST(PointLocation, BelowAnOpenPolyline) {
  const std::vector<double> xs = {0, -10, 0, 2, 2, 10};
  const std::vector<double> ys = {0, 1, 1, 3, 5, 5};
  EXPECT_TRUE(PointOnOrBelowPolyline(-5, 0, 5, xs, ys));
  EXPECT_FALSE(PointOnOrBelowPolyline(-5, 2, 5, xs, ys));
  EXPECT_TRUE(PointOnOrBelowPolyline(-5, 1, 5, xs, ys));  // on the line
  EXPECT_TRUE(PointOnOrBelowPolyline(0, 0, 5, xs, ys));   // below a kink
  EXPECT_FALSE(PointOnOrBelowPolyline(0, 2, 5, xs, ys));
  EXPECT_TRUE(PointOnOrBelowPolyline(2, 4, 5, xs, ys));  // on the vertical piece
  EXPECT_TRUE(PointOnOrBelowPolyline(2, 1, 5, xs, ys));  // below the vertical piece
  EXPECT_FALSE(PointOnOrBelowPolyline(2, 6, 5, xs, ys));
  EXPECT_TRUE(PointOnOrBelowPolyline(10, 0, 5, xs, ys));  // at the line's right end
  EXPECT_TRUE(PointOnOrBelowPolyline(-10, 0, 5, xs, ys));
  EXPECT_FALSE(PointOnOrBelowPolyline(11, 0, 5, xs, ys));
}

TEST(IntervalMidpointsAndLengths, Pieces) {
  const std::vector<double> t = {0, 0, 0.25, 1};
  std::vector<double> mid(4, -1), len(4, -1);
  IntervalMidpointsAndLengths(3, t, mid, len);
  EXPECT_EQ(mid[1], 0.125);
  EXPECT_EQ(len[1], 0.25);
  EXPECT_EQ(mid[2], 0.625);
  EXPECT_EQ(len[2], 0.75);
  EXPECT_EQ(mid[3], -1);
  IntervalMidpointsAndLengths(1, t, mid, len);
}

}  // namespace
}  // namespace zor
