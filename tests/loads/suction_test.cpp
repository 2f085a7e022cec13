// Suction on edges and the weight of the water in the partially saturated zone, against
// hand-computed values; both edge procedures must agree on a flat water table.
#include "loads/suction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "capillary_model.h"
#include "loads/element_weights.h"
#include "mesh/polyline.h"

namespace zor {
namespace {

// The zone of most tests: ground flat at y = 5 (gamma_f 17, gamma_r 19), water table flat at
// y = 0 (gamma_w 10), hk = 2, hA = 0.5, gamma_s 25. Then e = 2/3, n = 0.4, S_f = 0.5, and
// S(h) = 7/6 - h/3 in the partially saturated band.
class SuctionModel : public test::CapillaryModel {
 public:
  SuctionModel(bool velbrak = true, double alpha = 1, int mode = 1, double vSog = 0, double hAzuhk = 0.25) {
    AddFlatLayer(5, 17, 19);
    SetWaterTable({{0, 0}});
    SetZone(2, hAzuhk, 25, alpha, velbrak, mode, vSog);
  }

  int AddPoint(double x, double y) {
    const int i = ++m->meshSizes.pointCount;
    m->meshPoints[i].x = x;
    m->meshPoints[i].y = y;
    return i;
  }

  // An edge P1 -> P2 with the length and right normal the evaluation gives it.
  int AddEdge(double x1, double y1, double x2, double y2, bool onGround = false) {
    const int k = ++m->meshSizes.kinematicEdgeCount;
    MeshEdgeRecord& edge = m->meshEdges[k];
    edge.P1 = AddPoint(x1, y1);
    edge.P2 = AddPoint(x2, y2);
    edge.onGroundSurface = onGround;
    const double length = std::hypot(x2 - x1, y2 - y1);
    edge.Randlaenge = length;
    edge.dirX = length > 0 ? (y2 - y1) / length : 0;
    edge.dirY = length > 0 ? -(x2 - x1) / length : 0;
    return k;
  }

  ElementRecord& AddElement(const std::vector<XY>& corners) {
    const int e = ++m->meshSizes.elementCount;
    ElementRecord& element = m->elements[e];
    element.polygonPointCount = static_cast<int>(corners.size());
    element.bboxXmin = element.bboxYmin = 1e10;
    element.bboxXmax = element.bboxYmax = -1e10;
    for (int i = 1; i <= element.polygonPointCount; ++i) {
      const XY& c = corners[i - 1];
      element.polygonX[i] = c.x;
      element.polygonY[i] = c.y;
      element.bboxXmin = std::min(element.bboxXmin, c.x);
      element.bboxYmin = std::min(element.bboxYmin, c.y);
      element.bboxXmax = std::max(element.bboxXmax, c.x);
      element.bboxYmax = std::max(element.bboxYmax, c.y);
    }
    return element;
  }
  ElementRecord& AddBox(double x0, double x1, double y0, double y1) {
    return AddElement({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }

  void ComputeWeights() {
    int status = -1;
    ComputeElementWeights(m->projectSettings, m->objectCounts, m->meshSizes, m->elements, m->meshEdges,
                          m->meshPoints, m->groundWater, m->layers, status);
    ASSERT_EQ(status, 0);
  }

  int Run(SuctionProcedure procedure = SuctionProcedure::kByWaterTable) {
    int status = 99;
    ComputePartialSaturationForces(m->objectCounts, m->meshSizes, m->elements, m->meshPoints, m->meshEdges,
                                   m->groundWater, m->capillary, m->objectCounts, m->layers,
                                   m->projectSettings, status, procedure);
    ExpectOutputsFinite();
    return status;
  }

  // SU of every kinematic edge under one procedure.
  std::vector<double> SuctionBy(SuctionProcedure procedure) {
    EXPECT_EQ(Run(procedure), 0);
    std::vector<double> su;
    for (int k = 1; k <= m->meshSizes.kinematicEdgeCount; ++k) su.push_back(m->meshEdges[k].SU);
    return su;
  }

  const MeshEdgeRecord& Edge(int k) const { return m->meshEdges[k]; }

  void ExpectOutputsFinite() const {
    for (int k = 1; k <= m->meshSizes.kinematicEdgeCount; ++k) {
      const MeshEdgeRecord& e = m->meshEdges[k];
      EXPECT_TRUE(std::isfinite(e.SU) && std::isfinite(e.SUx) && std::isfinite(e.SUy)) << "edge " << k;
    }
    for (int e = 1; e <= m->meshSizes.elementCount; ++e) {
      EXPECT_TRUE(std::isfinite(m->elements[e].weightG) && std::isfinite(m->elements[e].gammaEffective));
    }
    for (int i = 1; i <= m->meshSizes.pointCount; ++i) {
      const MeshPointRecord& p = m->meshPoints[i];
      EXPECT_TRUE(std::isfinite(p.layerTopY) && std::isfinite(p.fringeTopY) &&
                  std::isfinite(p.saturationTopY) && std::isfinite(p.waterTableY));
    }
  }
};

constexpr double kHalfRootIntegral = 15.615223689149792;  // integral of 10 h S(h)^0.5 over [0.5, 2]

TEST(SuctionTest, EdgeThroughTheZoneByBothProcedures) {
  struct Case {
    const char* name;
    bool velbrak;
    double alpha;
    int mode;
    double vSog;
    double hAzuhk;
    double y1, y2;  // the edge's height range
    double su;      // for a vertical edge
  };
  const Case cases[] = {
      {"Velbrak, water table to fringe top", true, 1, 0, 0, 0.25, 0, 2, 0.5 + 5.25},
      {"Vanapalli 1, water table to fringe top", false, 1, 0, 0, 0.25, 0, 2, 1.25 + 13.125},
      {"Vanapalli 0.5, water table to fringe top", false, 0.5, 0, 0, 0.25, 0, 2, 1.25 + kHalfRootIntegral},
      {"Vanapalli 2, water table to fringe top", false, 2, 0, 0, 0.25, 0, 2, 1.25 + 9.53125},
      {"Velbrak, saturated band only", true, 1, 0, 0, 0.25, 0, 0.5, 0.5},
      {"Vanapalli, saturated band only", false, 1, 0, 0, 0.25, 0, 0.5, 1.25},
      {"Velbrak, inside the partial band", true, 1, 0, 0, 0.25, 0.5, 1.5, 29.0 / 9},
      {"Velbrak, band part of the saturated band", true, 1, 0, 0, 0.25, 0.1, 0.3, 0.2 * 0.2 * 4},
      {"no saturated band (hA = 0)", true, 1, 0, 0, 0.0, 0, 2, 16.0 / 3},
      {"above the fringe top, mode 0", true, 1, 0, 0, 0.25, 2, 3, 0},
      {"above the fringe top, mode 1", true, 1, 1, 0, 0.25, 2, 3, 10.0 / 3},
      {"above the fringe top, mode 2", true, 1, 2, 0, 0.25, 2, 3, 4},
      {"above the fringe top, mode 3", true, 1, 3, 0.5, 0.25, 2, 3, 11.0 / 3},
      {"through all bands, mode 1", true, 1, 1, 0, 0.25, -1, 3, 0.5 + 5.25 + 10.0 / 3},
      {"through all bands, Vanapalli 0.5, mode 3", false, 0.5, 3, 0.5, 0.25, -1, 3,
       1.25 + kHalfRootIntegral + 11.0 / 12 * 2 * std::sqrt(0.5) * 10},
      {"wholly below the water table", true, 1, 2, 0, 0.25, -2, -1, 0},
      {"up to the water table", true, 1, 2, 0, 0.25, -2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SuctionModel model(c.velbrak, c.alpha, c.mode, c.vSog, c.hAzuhk);
    model.ComputeZone();
    ASSERT_TRUE(model.Cap().suctionInEffect);
    const int up = model.AddEdge(1, c.y1, 1, c.y2);
    const int down = model.AddEdge(1, c.y2, 1, c.y1);
    // The same range along an edge inclined 2:1 is longer by sqrt(1.25).
    const int inclined = model.AddEdge(-3, c.y1, -3 + (c.y2 - c.y1) / 2, c.y2);
    for (auto procedure : {SuctionProcedure::kByWaterTable, SuctionProcedure::kGeneral}) {
      SCOPED_TRACE(procedure == SuctionProcedure::kGeneral ? "general" : "horizontal");
      EXPECT_EQ(model.Run(procedure), 0);
      EXPECT_NEAR(model.Edge(up).SU, c.su, 1e-10);
      EXPECT_NEAR(model.Edge(down).SU, c.su, 1e-10);
      EXPECT_NEAR(model.Edge(inclined).SU, c.su * std::sqrt(1.25), 1e-10);
      // The force points to the right of P1 -> P2: reversing the edge reverses it.
      EXPECT_NEAR(model.Edge(up).SUx, c.su, 1e-10);
      EXPECT_NEAR(model.Edge(down).SUx, -c.su, 1e-10);
      EXPECT_EQ(model.Edge(up).SUy, 0.0);
    }
  }
}

TEST(SuctionTest, HorizontalEdgesTakeTheSuctionAtTheirHeight) {
  struct Case {
    const char* name;
    bool velbrak;
    double alpha;
    double y;
    double su;  // for a length of 2
  };
  const Case cases[] = {
      {"partial band, Vanapalli 0.5", false, 0.5, 1, 10 * std::sqrt(5.0 / 6) * 2},
      {"partial band, Velbrak", true, 1, 1, 10 * (5.0 / 6) * 0.4 * 2},
      {"saturated band, Velbrak", true, 1, 0.25, 0.25 * 2 * 10 * 0.4},
      {"above the fringe top, mode 2", true, 1, 3, 2 * 10 * 0.4},
      {"on the water table", true, 1, 0, 0},
      {"below the water table", true, 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SuctionModel model(c.velbrak, c.alpha, 2);
    model.ComputeZone();
    const int right = model.AddEdge(0, c.y, 2, c.y);
    const int left = model.AddEdge(2, c.y, 0, c.y);
    for (auto procedure : {SuctionProcedure::kByWaterTable, SuctionProcedure::kGeneral}) {
      EXPECT_EQ(model.Run(procedure), 0);
      EXPECT_NEAR(model.Edge(right).SU, c.su, 1e-12);
      EXPECT_NEAR(model.Edge(left).SU, c.su, 1e-12);
      EXPECT_NEAR(model.Edge(right).SUy, -c.su, 1e-12);
      EXPECT_NEAR(model.Edge(left).SUy, c.su, 1e-12);
    }
  }
}

TEST(SuctionTest, ProceduresAgreeOnAFlatWaterTable) {
  const double heights[] = {-1.3, -0.2, 0, 0.3, 0.5, 1.1, 2, 2.6, 4.5};
  const double runs[] = {0, 0.7, -1.9, 6};
  for (int mode = 0; mode <= 3; ++mode) {
    for (bool velbrak : {true, false}) {
      SuctionModel model(velbrak, 0.5, mode, 0.3);
      model.ComputeZone();
      for (double y1 : heights) {
        for (double y2 : heights) {
          for (double run : runs) {
            if (y1 != y2 || run != 0) model.AddEdge(-4, y1, -4 + run, y2);
          }
        }
      }
      const std::vector<double> horizontal = model.SuctionBy(SuctionProcedure::kHorizontal);
      const std::vector<double> general = model.SuctionBy(SuctionProcedure::kGeneral);
      for (std::size_t k = 0; k < horizontal.size(); ++k) {
        EXPECT_NEAR(general[k], horizontal[k], 1e-10 * (1 + horizontal[k]))
            << "mode " << mode << " edge " << k + 1;
        EXPECT_GE(horizontal[k], 0.0);
      }
    }
  }
}

TEST(SuctionTest, InclinedWaterTable) {
  // Water table through (0, 0) rising 1:10; at x = 0 the zone is the flat one.
  SuctionModel model(true, 1, 1);
  model.SetWaterTable({{-8, -0.8}, {8, 0.8}});
  model.ComputeZone();
  ASSERT_TRUE(model.Cap().suctionInEffect);
  const int through = model.AddEdge(0, -1, 0, 3);
  const int on = model.AddEdge(-8, -0.8, 8, 0.8);
  EXPECT_EQ(model.Run(), 0);
  EXPECT_NEAR(model.Edge(through).SU, 0.5 + 5.25 + 10.0 / 3, 1e-10);
  EXPECT_EQ(model.Edge(on).SU, 0.0);
  // Zone heights at a mesh point: x = 4, where the water table lies at 0.4.
  const MeshPointRecord& p = model.m->meshPoints[model.AddPoint(4, 1)];
  model.Run();
  EXPECT_DOUBLE_EQ(p.layerTopY, 5);
  EXPECT_NEAR(p.fringeTopY, 2.4, 1e-15);
  EXPECT_NEAR(p.waterTableY, 0.4, 1e-15);
  EXPECT_NEAR(p.saturationTopY, 0.9, 1e-15);
  // Above the ground's highest point all four hold that height.
  const MeshPointRecord& high = model.m->meshPoints[model.AddPoint(4, 6)];
  model.Run();
  EXPECT_EQ(high.layerTopY, 5);
  EXPECT_EQ(high.waterTableY, 5);
}

TEST(SuctionTest, EdgesCrossingTheWaterTableCarryTheSuctionOfTheirPartAboveIt) {
  // Every crossing end lands on the water table, whichever way the rounding goes.
  SuctionModel model(false, 0.5, 1);
  model.SetWaterTable({{-8, -0.8}, {8, 0.7}});
  model.ComputeZone();
  for (int i = 0; i < 40; ++i) {
    const double x = -7.3 + 0.37 * i;
    const double w = -0.8 + 1.5 * (x + 8) / 16;  // the water table at x
    const double top = w + 1.3 + 0.05 * i;
    model.AddEdge(x, w - 1.1, x + 0.01 * i, top);
  }
  const std::vector<double> full = model.SuctionBy(SuctionProcedure::kByWaterTable);
  for (std::size_t k = 0; k < full.size(); ++k) {
    // The part above the water table: from the computed crossing to the upper end.
    const MeshEdgeRecord& edge = model.Edge(static_cast<int>(k) + 1);
    const MeshPointRecord& lo = model.m->meshPoints[edge.P1];
    const MeshPointRecord& hi = model.m->meshPoints[edge.P2];
    SuctionModel part(false, 0.5, 1);
    part.SetWaterTable({{-8, -0.8}, {8, 0.7}});
    part.ComputeZone();
    // Bisect for the point of the edge on the water table.
    double a = 0, b = 1;
    for (int it = 0; it < 200; ++it) {
      const double u = (a + b) / 2;
      const double x = lo.x + u * (hi.x - lo.x), y = lo.y + u * (hi.y - lo.y);
      (y < -0.8 + 1.5 * (x + 8) / 16 ? a : b) = u;
    }
    // Started a hair above the water table, so that its own end is not in doubt.
    const double u = b + 1e-9;
    part.AddEdge(lo.x + u * (hi.x - lo.x), lo.y + u * (hi.y - lo.y), hi.x, hi.y);
    const double expected = part.SuctionBy(SuctionProcedure::kByWaterTable)[0];
    EXPECT_GT(full[k], 5.0) << "edge " << k + 1;
    EXPECT_NEAR(full[k], expected, 1e-6) << "edge " << k + 1;
  }
}

TEST(SuctionTest, WaterTableSteeperThanTheEdge) {
  // Water table rising 1:2, edge rising 1:8: the edge's upper end lies under the water table,
  // its lower end above it. The part above, from (-4, 1) to the crossing (4, 2), carries it.
  SuctionModel model(true, 1, 1);
  model.m->layers[1].y[1] = model.m->layers[1].y[2] = 9;
  model.RebuildLayers();
  model.SetWaterTable({{-8, -4}, {8, 4}});
  model.ComputeZone();
  ASSERT_TRUE(model.Cap().suctionInEffect);
  const int full = model.AddEdge(-4, 1, 8, 2.5);
  const int reversed = model.AddEdge(8, 2.5, -4, 1);
  const int part = model.AddEdge(-4, 1, 4, 2);
  EXPECT_EQ(model.Run(), 0);
  EXPECT_GT(model.Edge(part).SU, 1.0);
  EXPECT_NEAR(model.Edge(full).SU, model.Edge(part).SU, 1e-10);
  EXPECT_NEAR(model.Edge(reversed).SU, model.Edge(part).SU, 1e-10);
}

TEST(SuctionTest, ZoneLayerTopSteeperThanTheEdge) {
  // Zone in layer 2, whose top rises 3:10; the edge rises 1:10 from layer 1 (left) into
  // layer 2 (right), crossing its top at (-2.5, 4.75). Only the part in layer 2 carries the
  // constant suction uk = 1 of mode 2: 10 x 0.4 x its length.
  SuctionModel model(true, 1, 2);
  model.m->layers[1].y[1] = model.m->layers[1].y[2] = 9;
  model.AddLayer({{-10, 2.5}, {10, 8.5}}, 17, 19);
  model.ComputeZone();
  ASSERT_TRUE(model.Cap().suctionInEffect);
  ASSERT_EQ(model.Cap().layerNumber, 2);
  const int up = model.AddEdge(-5, 4.5, 5, 5.5);
  const int down = model.AddEdge(5, 5.5, -5, 4.5);
  // Wholly above layer 2's top, mode 2 keeps the fringe-top suction.
  const int above = model.AddEdge(-9, 6, -8, 7);
  const double expected = 4 * std::hypot(7.5, 0.75);
  for (auto procedure : {SuctionProcedure::kByWaterTable, SuctionProcedure::kGeneral}) {
    EXPECT_EQ(model.Run(procedure), 0);
    EXPECT_NEAR(model.Edge(up).SU, expected, 1e-10);
    EXPECT_NEAR(model.Edge(down).SU, expected, 1e-10);
    EXPECT_NEAR(model.Edge(above).SU, 4 * std::sqrt(2.0), 1e-10);
  }
}

TEST(SuctionTest, AnEndOnALineCountsAsLyingOnIt) {
  // Ends typed onto the zone layer's top line or onto a sloping water table: the edge keeps its
  // whole length, and moving an end by 1e-9 either way changes the force by as little.
  struct Case {
    const char* name;
    std::vector<XY> zoneLayerTop;  // empty: the zone lies in the one layer
    std::vector<XY> waterTable;    // inner points
    double hk;
    XY lower, upper;
    double su;
  };
  // uk = hk S_f = 1.25 above the fringe top (mode 2), times gamma_w n = 4.
  const double aboveFringe = 1.25 * 10 * 0.4 * std::hypot(2.0, 0.2);
  // From the water table (h 0) to h 0.125 in the band S(h) = 1 - h/2, after Velbrak.
  const double band =
      0.4 * 10 * (0.125 * 0.125 / 2 - 0.5 * std::pow(0.125, 3) / 3) * std::hypot(3.0, 0.1) / 0.125;
  const std::vector<XY> layerTop = {{-10, 2}, {-9, 2}, {9, 5}, {10, 5}};
  const Case cases[] = {
      {"lower end on the zone layer's top, flat water table",
       layerTop,
       {{0, -1}},
       2.5,
       {-8.4, 2.1},
       {-6.4, 2.3},
       aboveFringe},
      {"lower end on the zone layer's top, tilted water table",
       layerTop,
       {{-8, -1.2}, {8, -0.8}},
       2.5,
       {-8.4, 2.1},
       {-6.4, 2.3},
       aboveFringe},
      {"upper end on a sloping water table steeper than the edge",
       {},
       {{-8, -2.3}, {8, -1.1}},
       1,
       {-7, -2.1},
       {-4, -2},
       band},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SuctionModel model(true, 1, 2, 0, 0);
    if (!c.zoneLayerTop.empty()) {
      model.m->layers[1].y[1] = model.m->layers[1].y[2] = 9;
      model.AddLayer(c.zoneLayerTop, 17, 19);
    }
    model.SetWaterTable(c.waterTable);
    model.SetZone(c.hk, 0, 25, 1, true, 2);
    model.ComputeZone();
    ASSERT_TRUE(model.Cap().suctionInEffect);
    ASSERT_EQ(model.Cap().layerNumber, c.zoneLayerTop.empty() ? 1 : 2);
    ASSERT_EQ(model.Cap().hk, c.hk);
    model.AddEdge(c.lower.x, c.lower.y, c.upper.x, c.upper.y);
    model.AddEdge(c.upper.x, c.upper.y, c.lower.x, c.lower.y);
    const double shifts[][2] = {{0, 1e-9}, {0, -1e-9}, {1e-9, 0}, {-1e-9, 0}};
    for (const auto& shift : shifts) {
      for (const XY* end : {&c.lower, &c.upper}) {
        const XY other = end == &c.lower ? c.upper : c.lower;
        model.AddEdge(end->x + shift[0], end->y + shift[1], other.x, other.y);
      }
    }
    // A flat water table by both procedures, a sloping one by the general one only.
    std::vector<SuctionProcedure> procedures = {SuctionProcedure::kByWaterTable};
    if (c.waterTable.size() == 1) procedures.push_back(SuctionProcedure::kGeneral);
    for (auto procedure : procedures) {
      SCOPED_TRACE(procedure == SuctionProcedure::kGeneral ? "general" : "by the water table");
      const std::vector<double> su = model.SuctionBy(procedure);
      EXPECT_NEAR(su[0], c.su, 1e-12 * c.su);
      EXPECT_NEAR(su[1], c.su, 1e-12 * c.su);
      for (std::size_t k = 2; k < su.size(); ++k) EXPECT_NEAR(su[k], c.su, 1e-6 * c.su) << "moved edge " << k;
    }
  }
}

// Ends lying on the saturation line or on the fringe top of a kinked water table (no segment
// steeper than 45 degrees), the other end anywhere around: moving the end by 1e-9 either way
// changes the force by as little, also where the edge passes a kink of the lines.
TEST(SuctionTest, AnEndOnTheBandLinesOfAKinkedWaterTable) {
  const std::vector<XY> kinks = {{-6, -1.5}, {-2, -0.5}, {1, -1.2}, {3.5, 0.3}, {5, 0.1}, {7, -0.4}};
  for (int mode : {1, 3}) {
    SuctionModel model(true, 1, mode, 0.3);
    model.SetWaterTable(kinks);
    model.ComputeZone();
    ASSERT_TRUE(model.Cap().suctionInEffect);
    const CapillaryRecord& cap = model.Cap();
    const int lineN = cap.pointCount;
    // A fixed sequence of edges from a point on one of the two lines.
    unsigned state = 12345;
    auto uniform = [&state](double lo, double hi) {
      state = state * 1103515245u + 12345u;
      return lo + (hi - lo) * ((state >> 8) & 0xffff) / 65535.0;
    };
    struct Edge {
      XY on, other;
    };
    std::vector<Edge> edges;
    for (int i = 0; i < 400; ++i) {
      const bool fringe = i % 2 == 1;
      // On a kink for every fifth edge, elsewhere on the line for the others.
      XY on{uniform(-8.5, 8.5), 0.0};
      if (i % 5 == 0) on.x = kinks[(i / 5) % kinks.size()].x;
      PolylinePointAtX(on.x, 0.0, lineN, fringe ? cap.fringeX : cap.saturationLineX,
                       fringe ? cap.fringeY : cap.saturationLineY,
                       fringe ? cap.fringeSegments : cap.saturationSegments, on.x, on.y);
      const double angle = uniform(0.0, 6.283185307179586);
      const double length = uniform(0.3, 4.0);
      edges.push_back({on, {on.x + length * std::cos(angle), on.y + length * std::sin(angle)}});
    }
    // The edge and its four moved copies, a batch of edges at a time (the model holds 832 edges).
    const double shifts[][2] = {{0, 0}, {0, 1e-9}, {0, -1e-9}, {1e-9, 0}, {-1e-9, 0}};
    int jumps = 0;
    for (std::size_t first = 0; first < edges.size(); first += 50) {
      model.m->meshSizes.kinematicEdgeCount = 0;
      model.m->meshSizes.pointCount = 0;
      const std::size_t last = std::min(edges.size(), first + 50);
      for (std::size_t i = first; i < last; ++i) {
        for (const auto& shift : shifts) {
          model.AddEdge(edges[i].on.x + shift[0], edges[i].on.y + shift[1], edges[i].other.x,
                        edges[i].other.y);
        }
      }
      const std::vector<double> su = model.SuctionBy(SuctionProcedure::kGeneral);
      for (std::size_t i = first; i < last; ++i) {
        const double exact = su[5 * (i - first)];
        for (std::size_t k = 1; k < 5; ++k) {
          const double moved = su[5 * (i - first) + k];
          const bool jump = std::abs(moved - exact) > 1e-6 * std::max(1.0, std::abs(exact));
          jumps += jump ? 1 : 0;
          EXPECT_FALSE(jump) << "mode " << mode << ", edge " << i << " from (" << edges[i].on.x << ", "
                             << edges[i].on.y << ") to (" << edges[i].other.x << ", " << edges[i].other.y
                             << "), shift " << k << ": " << exact << " -> " << moved;
        }
      }
    }
    EXPECT_EQ(jumps, 0) << "mode " << mode;
  }
}

TEST(SuctionTest, WeightOfTheWaterInTheBands) {
  SuctionModel model;
  model.ComputeZone();
  const ElementRecord& saturated = model.AddBox(0, 1, 0, 0.5);
  const ElementRecord& partial = model.AddBox(0, 1, 1, 1.5);  // centroid 1.25: gamma 18
  const ElementRecord& across = model.AddBox(2, 3, -0.5, 2.5);
  const ElementRecord& high = model.AddBox(0, 1, 3, 4);
  ElementRecord& direct = model.AddBox(4, 5, 0, 1);
  direct.GammaFlag = 1;
  direct.gamma = 25;
  model.ComputeWeights();
  EXPECT_DOUBLE_EQ(saturated.weightG, 8.5);
  EXPECT_DOUBLE_EQ(across.weightG, 52);
  EXPECT_EQ(model.Run(), 0);
  EXPECT_NEAR(saturated.weightG, 9.5, 1e-12);
  EXPECT_NEAR(saturated.gammaEffective, 19, 1e-12);
  EXPECT_NEAR(partial.weightG, 9.0, 1e-12);
  EXPECT_NEAR(partial.gammaEffective, 18, 1e-12);
  // 0.5 m below the water table already saturated, 0.5 m saturated band, 1.5 m partial band.
  EXPECT_NEAR(across.weightG, 52 + 2 * 0.5 + 1 * 1.5, 1e-12);
  EXPECT_NEAR(across.gammaEffective, 54.5 / 3, 1e-12);
  EXPECT_EQ(high.weightG, 17);
  EXPECT_EQ(direct.weightG, 25);
}

TEST(SuctionTest, ClippingFailureIsReported) {
  SuctionModel model;
  model.ComputeZone();
  const ElementRecord& good = model.AddBox(0, 1, 0, 0.5);
  ElementRecord& broken = model.AddBox(2, 3, 0, 0.5);
  const int edge = model.AddEdge(1, 0, 1, 2);
  model.ComputeWeights();
  broken.polygonPointCount = 2;  // no polygon left to clip
  const double brokenBefore = broken.weightG;
  EXPECT_EQ(model.Run(), -1);
  EXPECT_NEAR(good.weightG, 9.5, 1e-12);
  EXPECT_EQ(broken.weightG, brokenBefore);
  EXPECT_NEAR(model.Edge(edge).SU, 5.75, 1e-12);
}

TEST(SuctionTest, PartOfTheBandBelowTheSaturationLineKeepsItsWeight) {
  // Under a peaked water table the partial band's part in a wide element has its centroid
  // (y = -0.25) below the saturation line over it (y = 0.5): it weighs as saturated soil.
  SuctionModel model;
  model.m->layers[1].y[1] = model.m->layers[1].y[2] = 6;
  model.RebuildLayers();
  model.SetWaterTable({{-8, -8}, {0, 0}, {8, -8}});
  model.ComputeZone();
  ASSERT_TRUE(model.Cap().suctionInEffect);
  const ElementRecord& element = model.AddBox(-3, 3, -4, 4);
  model.ComputeWeights();
  const double before = element.weightG;
  EXPECT_EQ(model.Run(), 0);
  // Partial band 1.5 x 6 and saturated band 0.5 x 6, both at gamma_r - gamma_f = 2.
  EXPECT_NEAR(element.weightG - before, 2 * (9 + 3), 1e-9);
}

TEST(SuctionTest, NothingWithoutAZoneInEffect) {
  struct Case {
    const char* name;
    void (*change)(test::CapillaryModel&);
  };
  const Case cases[] = {
      {"zone switched off", [](test::CapillaryModel& m) { m.Cap().aktiv_flag = false; }},
      {"ground down to the water table",
       [](test::CapillaryModel& m) {
         m.m->layers[1].y[1] = 0;
         m.RebuildLayers();
         m.ComputeZone();
       }},
      {"vertical step in the water table",
       [](test::CapillaryModel& m) {
         m.SetWaterTable({{0, 0}, {0, 1}});
         m.ComputeZone();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SuctionModel model;
    model.ComputeZone();
    const ElementRecord& element = model.AddBox(0, 1, 0, 2);
    const int edge = model.AddEdge(1, 0, 1, 2);
    model.m->meshEdges[edge].SU = 99;
    model.m->meshEdges[edge].SUx = 99;
    c.change(model);
    ASSERT_FALSE(model.Cap().aktiv_flag && model.Cap().suctionInEffect);
    model.ComputeWeights();
    const double before = element.weightG;
    EXPECT_EQ(model.Run(), 0);
    EXPECT_EQ(element.weightG, before);
    EXPECT_EQ(model.Edge(edge).SU, 0.0);
    EXPECT_EQ(model.Edge(edge).SUx, 0.0);
  }
}

TEST(SuctionTest, WithoutWaterWeightOnlyTheWeightsChange) {
  SuctionModel model;
  model.m->groundWater.gamma_w = 0;
  model.ComputeZone();
  ASSERT_TRUE(model.Cap().suctionInEffect);
  const ElementRecord& element = model.AddBox(0, 1, 0, 0.5);
  const int edge = model.AddEdge(1, 0, 1, 2);
  model.ComputeWeights();
  EXPECT_EQ(model.Run(), 0);
  EXPECT_NEAR(element.weightG, 9.5, 1e-12);
  EXPECT_EQ(model.Edge(edge).SU, 0.0);
}

TEST(SuctionTest, GroundSurfaceAndZeroLengthEdgesGetNothing) {
  SuctionModel model(true, 1, 2);
  model.ComputeZone();
  const int ground = model.AddEdge(1, 0, 1, 2, true);
  const int point = model.AddEdge(1, 1, 1, 1);
  const int normal = model.AddEdge(1, 0, 1, 2);
  EXPECT_EQ(model.Run(), 0);
  EXPECT_EQ(model.Edge(ground).SU, 0.0);
  EXPECT_EQ(model.Edge(point).SU, 0.0);
  EXPECT_NEAR(model.Edge(normal).SU, 5.75, 1e-12);
}

TEST(SuctionTest, ZoneLineCrossingFallsBackToTheInterpolatedHeight) {
  // Edge A (0, 0) -> B (0, 2) with h_A = 0, h_B = 2.
  Arr1<double, kMaxPolylinePoints> xs{}, ys{};
  xs[1] = -10;
  xs[2] = 10;
  struct Case {
    const char* name;
    double lineY;   // a flat zone line
    double height;  // its height above the water table
    double hb;
    double x, y;
  };
  const Case cases[] = {
      {"crossing found", 0.5, 0.5, 2, 0, 0.5},
      {"line missing the edge", 7, 0.5, 2, 0, 0.5},
      {"line through the end: not strictly inside", 2, 1.5, 2, 0, 1.5},
      {"height beyond the edge: its end", 7, 3, 2, 0, 2},
      {"no height range: the first end", 7, 0.5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ys[1] = ys[2] = c.lineY;
    double x = -99, y = -99;
    FindZoneLineCrossing(0, 0, 0, 0, 2, c.hb, c.height, 2, xs, ys, x, y);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

TEST(SuctionTest, MoistSoilLighterThanDrySoilGivesNoPressure) {
  // gamma_f 16 under gamma_r 20, gamma_s 26.5: S_f is held at 0, so uk = 0 and the suction
  // stays finite and positive with a fractional exponent.
  for (bool velbrak : {true, false}) {
    test::CapillaryModel model;
    model.AddFlatLayer(5, 16, 20);
    model.SetWaterTable({{0, 0}});
    model.SetZone(2, 0.25, 26.5, 0.5, velbrak, 2);
    model.ComputeZone();
    ASSERT_EQ(model.Cap().moistSaturation, 0.0);
    SuctionModel edges;
    edges.m = std::move(model.m);
    const int band = edges.AddEdge(1, 0, 1, 2);
    const int above = edges.AddEdge(1, 2, 1, 3);
    EXPECT_EQ(edges.Run(), 0);
    EXPECT_GT(edges.Edge(band).SU, 0.0);
    EXPECT_EQ(edges.Edge(above).SU, 0.0);
  }
}

}  // namespace
}  // namespace zor
