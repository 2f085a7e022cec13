// Hydrostatic water forces on edges, checked against hand-integrated pressures.
#include "loads/edge_water_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "loads/layer_polygons.h"

namespace zor {
namespace {

// Water table through the given points (x ascending, from x = -10 to 10), gamma_w 10; ground
// line (layer 1) flat at y = 5 unless a test sets it.
class WaterPressureTest : public ::testing::Test {
 protected:
  // Sets the defaults every test starts from: a flat water table at y = 0 and ground at y = 5, so
  // any edge below y = 0 is submerged until a test sets its own table.
  WaterPressureTest() {
    SetWaterTable({{-10, 0}, {0, 0}, {10, 0}});
    SetGround({{-10, 5}, {10, 5}});
  }

  // Copies the points into the 1-based arrays and sets the x and y bounds of the project before
  // PrepareWaterTablePolygon is called with them; the polygon count is two more than the table's
  // points.
  void SetWaterTable(const std::vector<std::pair<double, double>>& points) {
    GroundWaterRecord& water = model_->groundWater;
    water.AktivFlag = 1;
    water.gamma_w = 10;
    water.pointCount = static_cast<int>(points.size());
    water.polygonPointCount = water.pointCount + 2;
    for (int i = 1; i <= water.pointCount; ++i) {
      water.x[i] = points[i - 1].first;
      water.y[i] = points[i - 1].second;
    }
    ProjectSettingsRecord& s = model_->projectSettings;
    s.xmin = -10;
    s.xmax = 10;
    s.ymin = -20;
    PrepareWaterTablePolygon(s, model_->objectCounts, water);
  }

  // Replaces layer 1's line and makes it the only layer, then rebuilds its polygon over the box x
  // -10..10, y -20..10.
  void SetGround(const std::vector<std::pair<double, double>>& points) {
    LayerRecord& ground = model_->layers[1];
    ground.pointCount = static_cast<int>(points.size());
    for (int i = 1; i <= ground.pointCount; ++i) {
      ground.x[i] = points[i - 1].first;
      ground.y[i] = points[i - 1].second;
    }
    model_->objectCounts.layerCount = 1;
    BuildLayerPolygons(1, model_->layers, -10, -20, 10, 10);
  }

  // Edge e from its own point 2e-1 at (x1, y1) to point 2e at (x2, y2).
  MeshEdgeRecord& SetEdge(int e, double x1, double y1, double x2, double y2) {
    // Keeps the highest edge index so that Run covers every edge set so far; edge e owns points
    // 2e-1 and 2e, so edges never share points.
    edgeCount_ = std::max(edgeCount_, e);
    MeshPointRecord& p1 = model_->meshPoints[2 * e - 1];
    MeshPointRecord& p2 = model_->meshPoints[2 * e];
    p1.x = x1;
    p1.y = y1;
    p2.x = x2;
    p2.y = y2;
    MeshEdgeRecord& edge = model_->meshEdges[e];
    edge.P1 = 2 * e - 1;
    edge.P2 = 2 * e;
    return edge;
  }

  // The point count 2 * edgeCount_ reaches exactly the last point written by SetEdge.
  void Run() {
    ComputeEdgeWaterPressure(model_->groundWater, model_->groundWater.pointCount, 0, model_->elements,
                             edgeCount_, model_->meshEdges, model_->layers, 2 * edgeCount_,
                             model_->meshPoints);
  }

  std::unique_ptr<ModelArrays> model_ = MakeModel();
  int edgeCount_ = 0;
};

// ux and uy are the expected force components on the edge from (x1, y1) to (x2, y2).
struct PressureCase {
  const char* name;
  std::vector<std::pair<double, double>> waterTable;
  double x1, y1, x2, y2;
  double ux, uy;
};

// The expectations are pressure areas with gamma_w 10: a vertical edge 3 m down from the table
// gives 0.5 x 10 x 3^2 = 45; a horizontal edge 3 m long and 2 m deep gives 10 x 2 x 3 = 60;
// reversing an edge flips the sign. For the inner-vertex case, the edge meets y = -0.1 at x =
// -1.8, and its lower half spans 1 m across and 0.3 m down, so 0.5 x 10 x 0.3 gives 1.5 and 0.45.
TEST_F(WaterPressureTest, HandIntegratedEdgeForces) {
  const std::vector<std::pair<double, double>> flat = {{-10, 0}, {0, 0}, {10, 0}};
  const std::vector<PressureCase> cases = {
      {"vertical edge from the water table down: 0.5 gamma h^2", flat, 1, 0, 1, -3, 45, 0},
      {"the same edge upwards", flat, 1, -3, 1, 0, -45, 0},
      {"horizontal edge 2 m deep", flat, 0, -2, 3, -2, 0, 60},
      {"the same edge reversed", flat, 3, -2, 0, -2, 0, -60},
      {"sloping edge", flat, 0, 0, 2, -2, 20, 20},
      {"vertical edge crossing the water table", flat, 1, 1, 1, -2, 20, 0},
      {"edge above the water table", flat, 0, 1, 3, 2, 0, 0},
      {"edge on the water table", flat, -3, 0, 3, 0, 0, 0},
      {"water table peaking over the edge", {{-10, 0}, {0, 0}, {1, 1}, {2, 0}, {10, 0}}, 0, -1, 2, -1, 0, 30},
      {"water table dipping below the edge",
       {{-10, 0}, {0, 0}, {1, -2}, {2, 0}, {10, 0}},
       0,
       -1,
       2,
       -1,
       0,
       5},
      {"water table touching the edge at a vertex",
       {{-10, 1}, {0, 1}, {1, 0}, {2, 1}, {10, 1}},
       0,
       0,
       2,
       0,
       0,
       10},
      {"crossing the water table exactly at an inner vertex: half submerged, depth 0 to 0.3",
       {{-10, -0.1}, {-1.8, -0.1}, {10, -0.1}},
       -2.8,
       0.2,
       -0.8,
       -0.4,
       0.45,
       1.5},
      {"the same edge reversed", {{-10, -0.1}, {-1.8, -0.1}, {10, -0.1}}, -0.8, -0.4, -2.8, 0.2, -0.45, -1.5},
      {"vertical edge on the right boundary", {{-10, 0}, {0, 0}, {5, 2}, {10, 2}}, 10, 2, 10, -1, 45, 0},
      {"vertical edge on the left boundary", {{-10, 1}, {-5, 1}, {0, 0}, {10, 0}}, -10, -2, -10, 1, -45, 0},
  };
  // Each case resets the water table and overwrites edge 1, so edgeCount_ stays 1 throughout.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetWaterTable(c.waterTable);
    const MeshEdgeRecord& edge = SetEdge(1, c.x1, c.y1, c.x2, c.y2);
    Run();
    EXPECT_NEAR(edge.Ux, c.ux, 1e-12);
    EXPECT_NEAR(edge.Uy, c.uy, 1e-12);
    // U must be the magnitude of (Ux, Uy).
    EXPECT_NEAR(edge.U, std::hypot(c.ux, c.uy), 1e-12);
  }
}

// Legs through a water-table vertex in every direction: a crossing exactly at the vertex counts
// once, as it does for the same leg moved off the vertex by 1e-9.
TEST_F(WaterPressureTest, CrossingsAtWaterTableVerticesAreNeverLost) {
  // The sloping legs make the three inner vertices real kinks of the water table.
  SetWaterTable({{-10, -0.1}, {-1.8, -0.1}, {0.7, 0.9}, {3.1, -1.3}, {10, 0.4}});
  const XY vertices[] = {{-1.8, -0.1}, {0.7, 0.9}, {3.1, -1.3}};
  for (const XY& v : vertices) {
    for (int i = 0; i < 36; ++i) {
      // The 0.37 offset keeps every angle off a multiple of 10 degrees, so no leg is exactly
      // horizontal or vertical.
      const double angle = (i + 0.37) * std::numbers::pi / 18;
      const double dx = 1.3 * std::cos(angle);
      const double dy = 1.3 * std::sin(angle);
      // Edge 1 has its midpoint exactly on the vertex; edges 2 and 3 are the same leg shifted up
      // or down by 1e-9.
      const MeshEdgeRecord& through = SetEdge(1, v.x - dx, v.y - dy, v.x + dx, v.y + dy);
      const MeshEdgeRecord& above = SetEdge(2, v.x - dx, v.y - dy + 1e-9, v.x + dx, v.y + dy + 1e-9);
      const MeshEdgeRecord& below = SetEdge(3, v.x - dx, v.y - dy - 1e-9, v.x + dx, v.y + dy - 1e-9);
      Run();
      for (const MeshEdgeRecord* moved : {&above, &below}) {
        // The tolerance grows with the force, so large forces are compared relatively.
        EXPECT_NEAR(through.Ux, moved->Ux, 1e-6 * std::max(1.0, through.U)) << v.x << " " << i;
        EXPECT_NEAR(through.Uy, moved->Uy, 1e-6 * std::max(1.0, through.U)) << v.x << " " << i;
      }
    }
  }
}

// The edges of an element taken counter-clockwise: the water forces point into the element
// and add up to the buoyancy gamma_w x submerged area, upwards.
TEST_F(WaterPressureTest, ArchimedesOnElementOutlines) {
  struct Outline {
    std::vector<std::pair<double, double>> corners;
    double buoyancy;
  };
  // The first square lies 1 to 3 m deep, so its 4 m2 gives 40; the second has 2 m2 below y = 0,
  // which gives 20.
  const std::vector<Outline> outlines = {
      {{{0, -3}, {2, -3}, {2, -1}, {0, -1}}, 40},     // wholly submerged
      {{{0, -1}, {2, -1}, {2, 1}, {0, 1}}, 20},       // half submerged
      {{{-2, -4}, {3, -1}, {1, 2}, {-1.5, 0.5}}, 0},  // skewed, buoyancy from the clipped area below
  };
  for (const auto& outline : outlines) {
    const int n = static_cast<int>(outline.corners.size());
    for (int i = 0; i < n; ++i) {
      const auto [x1, y1] = outline.corners[i];
      const auto [x2, y2] = outline.corners[(i + 1) % n];
      SetEdge(i + 1, x1, y1, x2, y2);
    }
    // Set explicitly so that Run takes exactly this outline's n edges.
    edgeCount_ = n;
    Run();
    double ux = 0.0;
    double uy = 0.0;
    for (int i = 1; i <= n; ++i) {
      ux += model_->meshEdges[i].Ux;
      uy += model_->meshEdges[i].Uy;
    }
    double expected = outline.buoyancy;
    // A buoyancy of 0 marks the outline whose expected value is worked out below.
    if (expected == 0) {
      // Area below y = 0 of the skewed quadrilateral, by clipping it by hand with the half plane.
      std::vector<std::pair<double, double>> below;
      for (int i = 0; i < n; ++i) {
        const auto a = outline.corners[i];
        const auto b = outline.corners[(i + 1) % n];
        // Corners on or below y = 0 are kept, and a strict crossing adds its zero point: for the
        // side from (3, -1) to (1, 2), t = 1/3 gives x = 7/3.
        if (a.second <= 0) below.push_back(a);
        if ((a.second < 0) != (b.second < 0) && a.second != 0 && b.second != 0) {
          const double t = a.second / (a.second - b.second);
          below.push_back({a.first + t * (b.first - a.first), 0.0});
        }
      }
      // The shoelace sum is twice the signed area, which is positive for the counterclockwise
      // corners.
      double area2 = 0;
      for (std::size_t i = 0; i < below.size(); ++i) {
        const auto a = below[i];
        const auto b = below[(i + 1) % below.size()];
        area2 += a.first * b.second - b.first * a.second;
      }
      // 10 is the gamma_w set by SetWaterTable.
      expected = 10 * 0.5 * area2;
    }
    EXPECT_NEAR(ux, 0.0, 1e-12);
    EXPECT_NEAR(uy, expected, 1e-12);
  }
}

// The ground has a 1 m peak between x = 0 and 2 under water at y = 2. The arc positions are s0 =
// 10 at x = 0, after the flat 10 m, and s2 = 10 + 2 x sqrt 2 after the two legs, each sqrt 2 long.
TEST_F(WaterPressureTest, GroundSurfaceEdgeFollowsTheGroundWhenItsArcPositionFalls) {
  SetWaterTable({{-10, 2}, {0, 2}, {10, 2}});
  SetGround({{-10, 0}, {0, 0}, {1, 1}, {2, 0}, {10, 0}});
  const double s0 = 10.0;
  const double s2 = 10.0 + 2 * std::sqrt(2.0);
  MeshEdgeRecord& falling = SetEdge(1, 2, 0, 0, 0);
  falling.onGroundSurface = true;
  model_->meshPoints[1].layerValue = s2;
  model_->meshPoints[2].layerValue = s0;
  MeshEdgeRecord& rising = SetEdge(2, 0, 0, 2, 0);
  rising.onGroundSurface = true;
  model_->meshPoints[3].layerValue = s0;
  model_->meshPoints[4].layerValue = s2;
  Run();
  // Along the two ground legs (pressures 20 -> 10 -> 20).
  EXPECT_NEAR(falling.Ux, 0.0, 1e-12);
  // The pressure falls from 20 to 10 and rises back to 20 over 2 m across, a mean of 15; the edge
  // runs right to left, hence -30.
  EXPECT_NEAR(falling.Uy, -30.0, 1e-12);
  // The reversed edge is taken as its chord, 2 m deep under 2 m of water.
  EXPECT_NEAR(rising.Ux, 0.0, 1e-12);
  // The chord is 2 m long at depth 2, so 10 x 2 x 2 = 40.
  EXPECT_NEAR(rising.Uy, 40.0, 1e-12);
}

TEST_F(WaterPressureTest, ForcesAreClearedAndZeroWithoutAWaterTable) {
  MeshEdgeRecord& edge = SetEdge(1, 0, -2, 3, -2);
  edge.U = edge.Ux = edge.Uy = 5;
  // With a single point there is no water table to measure depths from.
  model_->groundWater.pointCount = 1;
  Run();
  // The 5 written above must be overwritten with zero, not left standing.
  EXPECT_EQ(edge.U, 0.0);
  EXPECT_EQ(edge.Uy, 0.0);
}

}  // namespace
}  // namespace zor
