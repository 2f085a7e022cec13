// Surface loads: fitting to the ground with the transfer check, and the shares of the elements
// by arc position along their top lines.
#include "loads/surface_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loads/layer_polygons.h"
#include "mesh/polyline.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

class SurfaceLoadTest : public ::testing::Test {
 protected:
  // Layer 1 with the given polyline and friction angle.
  void SetGround(const std::vector<XY>& polyline, double phi = 30.0) {
    LayerRecord& ground = model_->layers[1];
    ground.pointCount = static_cast<int>(polyline.size());
    for (int i = 1; i <= ground.pointCount; ++i) {
      ground.x[i] = polyline[i - 1].x;
      ground.y[i] = polyline[i - 1].y;
    }
    ground.phi = phi;
    model_->objectCounts.layerCount = 1;
    BuildLayerPolygons(1, model_->layers, polyline.front().x, -20, polyline.back().x, 20);
  }

  SurfaceLoadRecord& AddLoad(XY start, XY end, double fnA, double fnE, double ftA = 0, double ftE = 0) {
    const int k = ++model_->objectCounts.surfaceLoadCount;
    SurfaceLoadRecord& load = model_->surfaceLoads[k];
    load.AktivFlag = 1;
    load.x_AnfOrt = start.x;
    load.y_AnfOrt = start.y;
    load.x_EndOrt = end.x;
    load.y_EndOrt = end.y;
    load.Fn_Anf = fnA;
    load.Fn_End = fnE;
    load.Ft_Anf = ftA;
    load.Ft_End = ftE;
    return load;
  }

  void Fit() {
    FitSurfaceLoadsToGround(model_->objectCounts.surfaceLoadCount, model_->surfaceLoads, model_->layers);
  }

  // A ground element whose top line runs over the given arc positions.
  ElementRecord& AddTopElement(const std::vector<double>& arcs) {
    const int e = ++model_->meshSizes.elementCount;
    ElementRecord& element = model_->elements[e];
    element.onGroundSurface = true;
    element.polygonVertexCount = 4;
    element.polygonPointCount = 4 + static_cast<int>(arcs.size()) - 2;
    for (std::size_t i = 0; i < arcs.size(); ++i) element.topArcPositions[i + 1] = arcs[i];
    return element;
  }

  void Distribute() {
    DistributeSurfaceLoadsToTopEdges(model_->objectCounts, model_->meshSizes, model_->elements,
                                     model_->meshPoints, model_->surfaceLoads);
  }

  std::unique_ptr<ModelArrays> model_ = MakeModel();
};

TEST_F(SurfaceLoadTest, PointsMoveOntoTheGroundAndAreOrderedLeftToRight) {
  SetGround({{-10, 0}, {0, 0}, {10, 5}});
  // Entered right to left, the end point above the ground and the start beyond its right end.
  SurfaceLoadRecord& load = AddLoad({14, 3}, {-4, 2}, 1, 2, 3, 4);
  Fit();
  EXPECT_DOUBLE_EQ(load.x_AnfOrt, -4);
  EXPECT_DOUBLE_EQ(load.y_AnfOrt, 0);
  EXPECT_DOUBLE_EQ(load.sAnf, 6);
  EXPECT_DOUBLE_EQ(load.x_EndOrt, 10);
  EXPECT_DOUBLE_EQ(load.y_EndOrt, 5);
  EXPECT_DOUBLE_EQ(load.sEnd, model_->layers[1].segments.cumulativeLength[3]);
  // The stresses stay with their names: the start values now act at the left point.
  EXPECT_EQ(load.Fn_Anf, 1);
  EXPECT_EQ(load.Ft_Anf, 3);
}

TEST_F(SurfaceLoadTest, ComponentsOnInclinedGroundAndTheirShares) {
  // Ground rising 3 in 4; the load covers (0, 0)..(4, 3), chord length 5, arc positions 5..10.
  SetGround({{-4, -3}, {8, 6}});
  SurfaceLoadRecord& load = AddLoad({0, 0}, {4, 3}, 10, 10);
  Fit();
  EXPECT_DOUBLE_EQ(load.length, 5);
  EXPECT_DOUBLE_EQ(load.qxAnf, 6);
  EXPECT_DOUBLE_EQ(load.qyAnf, -8);
  EXPECT_DOUBLE_EQ(load.normalX, -0.6);
  EXPECT_DOUBLE_EQ(load.normalY, 0.8);
  EXPECT_DOUBLE_EQ(load.normalResultant, 50);
  EXPECT_DOUBLE_EQ(load.resultantAbs, 50);
  // Two elements meeting at arc position 7.5, and one element not on the ground.
  const ElementRecord& left = AddTopElement({0, 7.5});
  const ElementRecord& right = AddTopElement({7.5, 15});
  ElementRecord& buried = AddTopElement({0, 15});
  buried.onGroundSurface = false;
  buried.OLast_x = 99;  // stale
  Distribute();
  EXPECT_NEAR(left.OLast_x, 15, 1e-12);
  EXPECT_NEAR(left.OLast_y, -20, 1e-12);
  EXPECT_NEAR(right.OLast_x, 15, 1e-12);
  EXPECT_NEAR(right.OLast_y, -20, 1e-12);
  EXPECT_EQ(buried.OLast_x, 0);
  // A tangential stress of 2 acts along the chord from start to end: 10 along (0.8, 0.6).
  load.Fn_Anf = load.Fn_End = 0;
  load.Ft_Anf = load.Ft_End = 2;
  Fit();
  Distribute();
  EXPECT_NEAR(left.OLast_x + right.OLast_x, 8, 1e-12);
  EXPECT_NEAR(left.OLast_y + right.OLast_y, 6, 1e-12);
}

TEST_F(SurfaceLoadTest, FlatGroundShares) {
  SetGround({{-10, 0}, {10, 0}});
  struct Case {
    const char* name;
    double fnA, fnE, ftA, ftE;
    double x0, x1;  // the load
    std::vector<std::vector<double>> tops;
    std::vector<XY> forces;
  };
  // Arc position = x + 10.
  const std::vector<Case> cases = {
      {"normal 10 over 2 m in one element", 10, 10, 0, 0, 0, 2, {{9, 13}}, {{0, -20}}},
      {"tangential 5 over 2 m", 0, 0, 5, 5, 0, 2, {{9, 13}}, {{10, 0}}},
      {"trapezoid 0..10 split at x = 2", 0, 10, 0, 0, 0, 4, {{8, 12}, {12, 16}}, {{0, -5}, {0, -15}}},
      {"a top segment that falls in arc position gets nothing", 10, 10, 0, 0, 0, 2, {{13, 9}}, {{0, 0}}},
      {"top line with an inserted vertex", 10, 10, 0, 0, 0, 4, {{9, 11, 15}}, {{0, -40}}},
      {"load beyond the element", 10, 10, 0, 0, 0, 2, {{0, 5}}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_->meshSizes.elementCount = 0;
    model_->objectCounts.surfaceLoadCount = 0;
    AddLoad({c.x0, 0}, {c.x1, 0}, c.fnA, c.fnE, c.ftA, c.ftE);
    for (const auto& top : c.tops) AddTopElement(top);
    Fit();
    Distribute();
    for (std::size_t e = 0; e < c.forces.size(); ++e) {
      EXPECT_NEAR(model_->elements[e + 1].OLast_x, c.forces[e].x, 1e-12);
      EXPECT_NEAR(model_->elements[e + 1].OLast_y, c.forces[e].y, 1e-12);
    }
  }
}

TEST_F(SurfaceLoadTest, InactiveAndDegenerateLoadsGiveNothing) {
  SetGround({{-10, 0}, {10, 0}});
  SurfaceLoadRecord& inactive = AddLoad({0, 0}, {2, 0}, 10, 10);
  inactive.AktivFlag = 2;  // only the lowest bit counts
  SurfaceLoadRecord& zero = AddLoad({0, 0}, {2, 0}, 0, 0);
  zero.normalResultant = 7;  // stale
  SurfaceLoadRecord& point = AddLoad({1, 0}, {1, 0}, 10, 10);
  AddTopElement({0, 20});
  Fit();
  Distribute();
  EXPECT_EQ(zero.length, 0);
  EXPECT_EQ(zero.qxAnf, 0);
  EXPECT_EQ(zero.qAnfAbs, 0);
  EXPECT_EQ(zero.rf_n, 1.0);
  EXPECT_EQ(zero.rf_t, 1.0);
  EXPECT_EQ(zero.normalResultant, 0);
  EXPECT_EQ(point.length, 0);
  EXPECT_EQ(model_->elements[1].OLast_x, 0);
  EXPECT_EQ(model_->elements[1].OLast_y, 0);
}

TEST_F(SurfaceLoadTest, TransferCheckAgainstFrictionOnTheTopLayer) {
  // tan(phi) = 0.5 on layer 1; the load runs over 2 m.
  SetGround({{-10, 0}, {10, 0}}, std::atan(0.5) / kDegreesToRadians);
  struct Case {
    const char* name;
    bool check;
    double fnA, fnE, ftA, ftE;
    double wantFnA, wantFnE, wantFtA, wantFtE, rfN, rfT, T;
  };
  const std::vector<Case> cases = {
      {"tangential scaled to the friction", true, 10, 10, 10, 10, 10, 10, 5, 5, 1, 0.5, 10},
      {"within the friction", true, 10, 10, 4, 4, 10, 10, 4, 4, 1, 1, 8},
      {"tension reversed, then checked", true, -5, -5, 1, 1, 5, 5, 1, 1, -1, 1, 2},
      {"no net normal load removes the tangential", true, 5, -5, 3, 3, 5, -5, 0, 0, 1, 0, 0},
      {"check off changes nothing", false, -5, -5, 10, 10, -5, -5, 10, 10, 1, 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_->objectCounts.surfaceLoadCount = 0;
    SurfaceLoadRecord& load = AddLoad({0, 0}, {2, 0}, c.fnA, c.fnE, c.ftA, c.ftE);
    load.Kontrolle_aktiv = c.check;
    Fit();
    EXPECT_DOUBLE_EQ(load.Fn_Anf, c.wantFnA);
    EXPECT_DOUBLE_EQ(load.Fn_End, c.wantFnE);
    EXPECT_DOUBLE_EQ(load.Ft_Anf, c.wantFtA);
    EXPECT_DOUBLE_EQ(load.Ft_End, c.wantFtE);
    EXPECT_DOUBLE_EQ(load.rf_n, c.rfN);
    EXPECT_DOUBLE_EQ(load.rf_t, c.rfT);
    EXPECT_DOUBLE_EQ(load.tangentialResultant, c.T);
    // Components follow the final stresses (flat ground: qx = Ft, qy = -Fn).
    EXPECT_DOUBLE_EQ(load.qxAnf, c.wantFtA);
    EXPECT_DOUBLE_EQ(load.qyAnf, -c.wantFnA);
    // A second fitting finds nothing left to change (with no net normal load it removes the
    // already absent tangential stresses again).
    Fit();
    EXPECT_EQ(load.rf_t, c.rfT == 0 ? 0.0 : 1.0);
    EXPECT_EQ(load.rf_n, 1.0);
    EXPECT_DOUBLE_EQ(load.Ft_Anf, c.wantFtA);
  }
}

TEST_F(SurfaceLoadTest, SharesOfAFootingMeshAddUpToTheResultant) {
  test::LoadMesh(test::MakeFootingMesh(), *model_);
  ASSERT_EQ(test::PrepareMesh(*model_), 0);
  // Over x = 1..5: elements 1 (x 0..2), 2 (2..4) and 3 (4..6) on flat ground.
  AddLoad({1, 0}, {5, 0}, 10, 10, 2, 2);
  Fit();
  Distribute();
  const auto& e = model_->elements;
  EXPECT_NEAR(e[1].OLast_y, -10, 1e-12);
  EXPECT_NEAR(e[2].OLast_y, -20, 1e-12);
  EXPECT_NEAR(e[3].OLast_y, -10, 1e-12);
  EXPECT_NEAR(e[1].OLast_x + e[2].OLast_x + e[3].OLast_x, 8, 1e-12);
}

}  // namespace
}  // namespace zor
