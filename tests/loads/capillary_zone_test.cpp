// The partially saturated zone: soil constants, repairs, the zone layer, hk limits and the
// lines and bands, against hand-computed values.
#include "loads/capillary_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "capillary_model.h"
#include "mesh/polyline.h"

namespace zor {
namespace {

using test::CapillaryModel;
using test::ExpectZoneFinite;

TEST(PolylinePointAtXTest, EndsVerticesAndSteepSegments) {
  // (0,0) - (4,0) - (5,4) - (9,4): the middle segment is steeper than 45 degrees.
  const std::vector<XY> line = {{0, 0}, {4, 0}, {5, 4}, {9, 4}};
  // Arr1 arrays are used 1-based here; index 0 is left unset.
  Arr1<double, kMaxPolylinePoints> xs{}, ys{};
  for (int i = 1; i <= 4; ++i) {
    xs[i] = line[i - 1].x;
    ys[i] = line[i - 1].y;
  }
  PolylineSegments segments;
  ComputePolylineSegments(4, xs, ys, segments);
  // The steep segment runs from (4,0) to (5,4), so its length is √(1+16).
  const double steep = std::sqrt(17.0);
  struct Case {
    const char* name;
    double x, y;
    double X, Y, arc;
  };
  // Beyond either end the point is clamped to that end. On a segment steeper than 45 degrees the
  // point is found by height y rather than by x. Example: y = 3 on the segment from (4,0) to (5,4)
  // gives x = 4.75 and arc 4 + 0.75√17.
  const Case cases[] = {
      {"left of the line", -3, 7, 0, 0, 0},
      {"right of the line", 12, -1, 9, 4, 8 + steep},
      {"on a flat segment", 1.5, 9, 1.5, 0, 1.5},
      {"at a vertex with its height", 4, 0, 4, 0, 4},
      {"at a vertex, other height: the segment to its right", 4, 2, 4.5, 2, 4 + steep / 2},
      {"steep segment: the point at height y", 4.2, 3, 4.75, 3, 4 + 0.75 * steep},
      {"steep segment, height beyond it: clamped", 4.5, 9, 5, 4, 4 + steep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The -99 presets show that the call writes X and Y in every case.
    double X = -99, Y = -99;
    const double arc = PolylinePointAtX(c.x, c.y, 4, xs, ys, segments, X, Y);
    EXPECT_DOUBLE_EQ(X, c.X);
    EXPECT_DOUBLE_EQ(Y, c.Y);
    EXPECT_DOUBLE_EQ(arc, c.arc);
  }
}

// Worked numbers for "round numbers": e = (25-19)/(19-10) = 2/3, n = e/(1+e) = 0.4, w_sat =
// e·10/25 = 4/15, γ_d = 19/(1+4/15) = 15, w_f = 17/15 - 1 = 2/15, S_f = w_f/w_sat = 0.5. In the
// third case the negative S_f is clamped to 0.
TEST(CapillaryZoneTest, SoilConstants) {
  struct Case {
    const char* name;
    double gammaW, gammaS, gammaR, gammaF, alpha;
    double e, n, wSat, gammaD, wF, sF;
  };
  const Case cases[] = {
      {"round numbers", 10, 25, 19, 17, 1, 2.0 / 3, 0.4, 4.0 / 15, 15, 2.0 / 15, 0.5},
      {"default soil", 10, 26.5, 20, 18, 0.5, 0.65, 0.65 / 1.65, 6.5 / 26.5, 20 / (1 + 6.5 / 26.5),
       18 / (20 / (1 + 6.5 / 26.5)) - 1, (18 / (20 / (1 + 6.5 / 26.5)) - 1) / (6.5 / 26.5)},
      // The moist weight lies below the dry one (16.06): the saturation would be -0.0154.
      {"moist soil lighter than dry soil", 10, 26.5, 20, 16, 0.5, 0.65, 0.65 / 1.65, 6.5 / 26.5,
       20 / (1 + 6.5 / 26.5), 16 / (20 / (1 + 6.5 / 26.5)) - 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapillaryModel model;
    // One flat layer with its top at y = 5 over a water table flat at y = 0 leaves room for the
    // full rise height hk = 2.
    model.AddFlatLayer(5, c.gammaF, c.gammaR);
    model.SetWaterTable({{0, 0}}, c.gammaW);
    model.SetZone(2, 0.25, c.gammaS, c.alpha, false, 1);
    model.ComputeZone();
    const CapillaryRecord& cap = model.Cap();
    ASSERT_TRUE(cap.aktiv_flag);
    ASSERT_TRUE(cap.suctionInEffect);
    EXPECT_NEAR(cap.voidRatio, c.e, 1e-14);
    EXPECT_NEAR(cap.porosity, c.n, 1e-14);
    EXPECT_NEAR(cap.saturatedWaterContent, c.wSat, 1e-14);
    EXPECT_NEAR(cap.gammad, c.gammaD, 1e-12);
    EXPECT_NEAR(cap.moistWaterContent, c.wF, 1e-14);
    EXPECT_NEAR(cap.moistSaturation, c.sF, 1e-13);
    EXPECT_EQ(cap.fullSaturation, 1.0);
    EXPECT_EQ(cap.gammaWater, c.gammaW);
    // hA = hA/hk · hk = 0.25 · 2.
    EXPECT_DOUBLE_EQ(cap.hA, 0.5);
    // S(hA) = 1, S(hk) = S_f.
    EXPECT_NEAR(SaturationAt(cap, 0.5), 1.0, 1e-14);
    EXPECT_NEAR(SaturationAt(cap, 2.0), c.sF, 1e-14);
    EXPECT_NEAR(cap.moistSaturationPowAlpha, std::pow(c.sF, c.alpha), 1e-14);
    ExpectZoneFinite(cap);
  }
}

// S(h) is linear between (hA, 1) and (hk, S_f). With S_f = 0.5, hA = 0.5 and hk = 2, the slope is
// (0.5-1)/1.5 = -1/3 and the intercept is 1 + 0.5/3 = 7/6. These do not depend on alpha, which
// only enters the integral.
TEST(CapillaryZoneTest, SaturationLineAndSuctionIntegral) {
  for (double alpha : {0.0, 0.5, 1.0, 2.0}) {
    SCOPED_TRACE(alpha);
    CapillaryModel model;
    model.AddFlatLayer(5, 17, 19);
    model.SetWaterTable({{0, 0}});
    model.SetZone(2, 0.25, 25, alpha, false, 1);
    model.ComputeZone();
    const CapillaryRecord& cap = model.Cap();
    EXPECT_NEAR(cap.saturationSlope, -1.0 / 3, 1e-15);
    EXPECT_NEAR(cap.saturationIntercept, 7.0 / 6, 1e-15);
    // The antiderivative's slope is gamma_w h S(h)^alpha across the band.
    for (double h : {0.5, 0.9, 1.4, 2.0}) {
      const double step = 1e-6;
      // Central difference with step 1e-6; its truncation error stays well inside the 1e-7
      // tolerance for these smooth integrands.
      const double slope =
          (SuctionAntiderivative(cap, h + step) - SuctionAntiderivative(cap, h - step)) / (2 * step);
      EXPECT_NEAR(slope, 10 * h * std::pow(7.0 / 6 - h / 3, alpha), 1e-7);
    }
  }
}

// The integral of 10 h S(h)^alpha from h1 to h2 by 64-point Gauss-Legendre in long double:
// exact to rounding for the smooth integrands of the band.
long double ReferenceSuctionIntegral(const CapillaryRecord& cap, double h1, double h2) {
  // Only the 32 positive nodes of the symmetric 64-point rule are stored; each one is used at ±x
  // below.
  long double nodes[32], weights[32];
  for (int i = 0; i < 32; ++i) {
    // Newton on the Legendre polynomial of degree 64 from Tricomi's first guess.
    long double x = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / 64.5L);
    long double derivative = 0;
    for (int it = 0; it < 100; ++it) {
      long double p0 = 1, p1 = x;
      // Three-term recurrence n·P_n = (2n-1)·x·P_{n-1} - (n-1)·P_{n-2}, which ends with p1 = P_64
      // and p0 = P_63.
      for (int n = 2; n <= 64; ++n) {
        const long double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
        p0 = p1;
        p1 = p2;
      }
      // P'_64 = 64·(x·P_64 - P_63)/(x² - 1). The same derivative serves the Newton step and the
      // weight.
      derivative = 64 * (x * p1 - p0) / (x * x - 1);
      const long double step = p1 / derivative;
      x -= step;
      if (std::fabs(step) < 1e-19L) break;
    }
    nodes[i] = x;
    // Gauss-Legendre weight 2/((1-x²)·P'(x)²).
    weights[i] = 2 / ((1 - x * x) * derivative * derivative);
  }
  const long double a = cap.saturationSlope, b = cap.saturationIntercept, alpha = cap.alpha;
  // Maps [-1, 1] onto [h1, h2]. For h2 < h1, half is negative and the integral changes sign.
  const long double mid = (h1 + static_cast<long double>(h2)) / 2,
                    half = (h2 - static_cast<long double>(h1)) / 2;
  long double sum = 0;
  for (int i = 0; i < 32; ++i) {
    for (long double h : {mid - half * nodes[i], mid + half * nodes[i]}) {
      sum += weights[i] * 10 * h * std::pow(b + a * h, alpha);
    }
  }
  return sum * half;
}

TEST(CapillaryZoneTest, SuctionIntegralStaysAccurateAsTheMoistWeightApproachesTheSaturatedOne) {
  // gamma_r 20: the closer gamma_f comes, the flatter S(h) and the more the antiderivative's
  // difference cancels (relative error 5e-6 at 19.99999 and 4 % at 19.9999999 before).
  for (double gammaF : {17.0, 19.9, 19.99999, 19.9999999}) {
    for (double alpha : {0.5, 1.0, 2.3}) {
      SCOPED_TRACE(testing::Message() << "gamma_f " << gammaF << ", alpha " << alpha);
      CapillaryModel model;
      model.AddFlatLayer(5, gammaF, 20);
      model.SetWaterTable({{0, 0}});
      model.SetZone(2, 0.25, 26.5, alpha, false, 1);
      model.ComputeZone();
      const CapillaryRecord& cap = model.Cap();
      // 20 stays above each gamma_f, so no repair alters the value under test.
      ASSERT_EQ(model.m->layers[1].gamma_f, gammaF);
      // The whole band, parts of it (two around the switch to the series for gamma_f 17), and a
      // range taken downwards.
      const double ranges[][2] = {{0.5, 2.0}, {0.5, 0.6}, {0.5, 0.99}, {0.5, 1.01}, {1.3, 2.0}, {1.9, 0.7}};
      for (const auto& r : ranges) {
        const double expected = static_cast<double>(ReferenceSuctionIntegral(cap, r[0], r[1]));
        EXPECT_NEAR(SuctionIntegral(cap, r[0], r[1]), expected, 1e-13 * std::abs(expected))
            << r[0] << " " << r[1];
      }
    }
  }
}

TEST(CapillaryZoneTest, RepairsAreWrittenBack) {
  struct Case {
    const char* name;
    double gammaW, gammaF, gammaR, gammaS, alpha, hAzuhk;
    double wantW, wantF, wantR, wantS, wantAlpha, wantHAzuhk;
  };
  // Worked numbers: gamma_r 17 under gamma_f 18 becomes 18.1, and gamma_s 16 becomes 19.1. A water
  // weight of -5 comes back as 1, gamma_f 0.5 as 2 and gamma_r as 2.1. A negative alpha becomes 0,
  // and hA/hk outside [0, 1) becomes 0.
  const Case cases[] = {
      {"saturated and grain weights too low", 10, 18, 17, 16, 1, 0.25, 10, 18, 18.1, 19.1, 1, 0.25},
      {"negative water weight", -5, 0.5, 1, 20, 1, 0.25, 1, 2, 2.1, 20, 1, 0.25},
      {"negative exponent", 10, 17, 19, 25, -1, 0.25, 10, 17, 19, 25, 0, 0.25},
      {"hA/hk of 1", 10, 17, 19, 25, 1, 1.0, 10, 17, 19, 25, 1, 0},
      {"negative hA/hk", 10, 17, 19, 25, 1, -0.1, 10, 17, 19, 25, 1, 0},
      {"hA/hk just below 1 stays", 10, 17, 19, 25, 1, 0.99, 10, 17, 19, 25, 1, 0.99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapillaryModel model;
    const LayerRecord& layer = model.AddFlatLayer(5, c.gammaF, c.gammaR);
    model.SetWaterTable({{0, 0}}, c.gammaW);
    model.SetZone(2, c.hAzuhk, c.gammaS, c.alpha, true, 1);
    model.ComputeZone();
    const CapillaryRecord& cap = model.Cap();
    // The repaired values are read from the layer and water records, so the repairs reach the
    // model and not just the zone.
    EXPECT_EQ(model.m->groundWater.gamma_w, c.wantW);
    EXPECT_EQ(layer.gamma_f, c.wantF);
    EXPECT_NEAR(layer.gamma_r, c.wantR, 1e-14);
    EXPECT_NEAR(cap.gammas, c.wantS, 1e-14);
    EXPECT_EQ(cap.alpha, c.wantAlpha);
    EXPECT_EQ(cap.hAzuhk, c.wantHAzuhk);
    // hk = 2 here, so hA follows the repaired ratio.
    EXPECT_DOUBLE_EQ(cap.hA, 2 * c.wantHAzuhk);
    ExpectZoneFinite(cap);
  }
}

TEST(CapillaryZoneTest, ZoneSwitchedOffWithoutRiseOrWater) {
  for (const bool waterActive : {true, false}) {
    CapillaryModel model;
    model.AddFlatLayer(5, 17, 19);
    model.SetWaterTable({{0, 0}});
    model.m->groundWater.AktivFlag = waterActive ? 1 : 0;
    // The first pass has active water but no rise height; the second has a rise height but
    // inactive water.
    model.SetZone(waterActive ? 0.0 : 2.0, 0.25, 25, 1, true, 1);
    // A sentinel: it survives only if the computation leaves the fringe line unwritten.
    model.Cap().fringeY[1] = 42;
    model.ComputeZone();
    const CapillaryRecord& cap = model.Cap();
    EXPECT_FALSE(cap.aktiv_flag);
    EXPECT_EQ(cap.pointCount, 0);
    EXPECT_EQ(cap.fringeY[1], 42);
    EXPECT_EQ(cap.porosity, 0.0);
    EXPECT_EQ(model.m->objectCounts.fringePointCount, 0);
  }
}

TEST(CapillaryZoneTest, VerticalStepInTheWaterTableKeepsTheLines) {
  CapillaryModel model;
  model.AddFlatLayer(5, 17, 19);
  // Two inner points at x = 0 give a vertical step; with the two end points the water table has 4
  // points.
  model.SetWaterTable({{0, 0}, {0, 1}});
  model.SetZone(2, 0.25, 25, 1, true, 1);
  // Preset to true so the test can see the computation switch suction off.
  model.Cap().suctionInEffect = true;
  model.Cap().fringeY[1] = 42;
  model.ComputeZone();
  const CapillaryRecord& cap = model.Cap();
  EXPECT_TRUE(cap.aktiv_flag);
  EXPECT_FALSE(cap.suctionInEffect);
  EXPECT_EQ(cap.pointCount, 4);
  EXPECT_EQ(cap.polygonPointCount, 8);
  EXPECT_EQ(model.m->objectCounts.fringePointCount, 4);
  // The point counts are set, but the sentinel shows the fringe line values are not rewritten.
  EXPECT_EQ(cap.fringeY[1], 42);
}

// Signed area of a closed vertex list 1..n.
double ShoelaceArea(int n, std::span<const double> x, std::span<const double> y) {
  double sum = 0;
  for (int i = 1; i <= n; ++i) {
    const int j = i == n ? 1 : i + 1;
    sum += x[i] * y[j] - x[j] * y[i];
  }
  return sum / 2;
}

TEST(CapillaryZoneTest, LinesBandsAndHeightLimits) {
  struct Case {
    const char* name;
    std::vector<XY> ground;
    std::vector<XY> waterInner;
    double hk;
    double limitedHk;
  };
  // In "ground dipping to 2", the ground comes within 2 of the flat water table at x = 0, so hk 3
  // is limited to 2. Where hk fits, it stays as given.
  const Case cases[] = {
      {"flat water table, flat ground", {{-10, 5}, {10, 5}}, {{0, 0}}, 2, 2},
      {"flat water table, ground dipping to 2", {{-10, 5}, {0, 2}, {10, 5}}, {{0, 0}}, 3, 2},
      // Inner vertices: water at x = 5 lies 2.25 under the ground, the ground vertex 2.5 above.
      {"inclined water table under an inclined ground",
       {{-10, 4}, {0, 2.5}, {10, 4}},
       {{-5, -1}, {5, 1}},
       3,
       2.25},
      {"inclined water table with room to spare", {{-10, 4}, {0, 2.5}, {10, 4}}, {{-5, -1}, {5, 1}}, 2, 2},
      {"kinked water table", {{-10, 6}, {10, 6}}, {{-8, -8}, {0, 0}, {8, -8}}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapillaryModel model;
    model.AddLayer(c.ground, 17, 19);
    model.SetWaterTable(c.waterInner);
    model.SetZone(c.hk, 0.25, 25, 1, true, 1);
    model.ComputeZone();
    const CapillaryRecord& cap = model.Cap();
    const GroundWaterRecord& water = model.m->groundWater;
    ASSERT_TRUE(cap.suctionInEffect);
    EXPECT_EQ(cap.layerNumber, 1);
    EXPECT_DOUBLE_EQ(cap.hk, c.limitedHk);
    const double hA = 0.25 * c.limitedHk;
    EXPECT_DOUBLE_EQ(cap.hA, hA);
    // One inner vertex gives 3 points, the inclined table 4 and the kinked table 5.
    const int n = water.pointCount;
    ASSERT_EQ(cap.pointCount, n);
    EXPECT_EQ(cap.polygonPointCount, 2 * n);
    EXPECT_EQ(model.m->objectCounts.fringePointCount, n);
    for (int i = 1; i <= n; ++i) {
      EXPECT_EQ(cap.fringeX[i], water.x[i]);
      EXPECT_DOUBLE_EQ(cap.fringeY[i], water.y[i] + c.limitedHk);
      EXPECT_EQ(cap.saturationLineX[i], water.x[i]);
      EXPECT_DOUBLE_EQ(cap.saturationLineY[i], water.y[i] + hA);
      // Upper line right to left, lower line left to right.
      EXPECT_EQ(cap.partialZoneY[i], cap.fringeY[n + 1 - i]);
      EXPECT_EQ(cap.partialZoneY[n + i], cap.saturationLineY[i]);
      EXPECT_EQ(cap.saturatedZoneY[i], cap.saturationLineY[n + 1 - i]);
      EXPECT_EQ(cap.saturatedZoneY[n + i], water.y[i]);
      EXPECT_EQ(cap.partialZoneX[i], water.x[n + 1 - i]);
      EXPECT_EQ(cap.saturatedZoneX[n + i], water.x[i]);
    }
    // Bands of constant vertical thickness across the 20 m width, counter-clockwise.
    EXPECT_NEAR(ShoelaceArea(2 * n, cap.partialZoneX, cap.partialZoneY), 20 * (c.limitedHk - hA), 1e-12);
    EXPECT_NEAR(ShoelaceArea(2 * n, cap.saturatedZoneX, cap.saturatedZoneY), 20 * hA, 1e-12);
    EXPECT_DOUBLE_EQ(cap.zoneTopMin, water.yMin + c.limitedHk);
    EXPECT_DOUBLE_EQ(cap.zoneTopMax, water.yMax + c.limitedHk);
    EXPECT_DOUBLE_EQ(cap.saturatedTopMin, water.yMin + hA);
    EXPECT_DOUBLE_EQ(cap.saturatedTopMax, water.yMax + hA);
    // The lines run parallel to the water table: the same segment lengths.
    for (int i = 1; i <= n; ++i) {
      EXPECT_NEAR(cap.fringeSegments.cumulativeLength[i], water.segments.cumulativeLength[i], 1e-12);
      EXPECT_NEAR(cap.saturationSegments.cumulativeLength[i], water.segments.cumulativeLength[i], 1e-12);
    }
    // Water-table lengths: flat 20; inclined 5 + √(10² + 2²) + 5; kinked 2 + 2√(8² + 8²) + 2.
    EXPECT_NEAR(water.segments.cumulativeLength[n],
                (n == 3   ? 20.0
                 : n == 4 ? 10 + std::sqrt(104.0)
                          : 4 + 2 * std::sqrt(128.0)),
                1e-12);
    ExpectZoneFinite(cap);
  }
}

TEST(CapillaryZoneTest, ZoneLayerAndItsChecks) {
  struct Case {
    const char* name;
    std::vector<std::vector<XY>> layers;
    std::vector<XY> waterInner;
    double staleFringeY;  // what an earlier computation left in the fringe line
    int layerNumber;
    bool inEffect;
  };
  const std::vector<XY> ground = {{-10, 5}, {10, 5}};
  const std::vector<XY> flatMiddle = {{-10, 3}, {10, 3}};
  const std::vector<XY> deep = {{-10, -2}, {10, -2}};
  // Over the inner water-table vertices the fringe keeps 2.67 m and more under this line, but
  // at the left model side the line comes down to y = 1, under the fringe top at y = 2.
  const std::vector<XY> dippingMiddle = {{-10, 1}, {-5, 3}, {10, 4}};
  const std::vector<XY> inclinedWater = {{-5, 0}, {5, 1}};
  const Case cases[] = {
      {"one layer", {ground}, {{0, 0}}, 0, 1, true},
      {"middle layer", {ground, flatMiddle, deep}, {{0, 0}}, 0, 2, true},
      {"last layer: no checks", {ground, flatMiddle}, {{0, 0}}, 0, 2, true},
      {"second layer's top under the test point: first layer",
       {ground, {{-10, 1}, {0, 0.8}, {10, 1}}, deep},
       {{0, 0}},
       0,
       1,
       true},
      {"next layer rising above the water table at the right side",
       {ground, flatMiddle, {{-10, -2}, {0, -2}, {10, 0.5}}},
       {{0, 0}},
       0,
       2,
       false},
      // The check tests the fringe top of this call, not the line an earlier call left behind.
      {"fringe fits, stale fringe line would not", {ground, flatMiddle, deep}, {{0, 0}}, 100, 2, true},
      {"fringe leaves the layer at its side, stale zeros would pass",
       {ground, dippingMiddle, deep},
       inclinedWater,
       0,
       2,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapillaryModel model;
    for (const auto& line : c.layers) model.AddLayer(line, 17, 19);
    model.SetWaterTable(c.waterInner);
    model.SetZone(2, 0.25, 25, 1, true, 1);
    CapillaryRecord& cap = model.Cap();
    // The fringe line is preloaded as an earlier run might leave it. A stale value of 0 also
    // zeroes x, so that case leaves all zeros.
    cap.pointCount = model.m->groundWater.pointCount;
    for (int i = 1; i <= cap.pointCount; ++i) {
      cap.fringeX[i] = c.staleFringeY == 0 ? 0 : model.m->groundWater.x[i];
      cap.fringeY[i] = c.staleFringeY;
    }
    model.ComputeZone();
    EXPECT_EQ(cap.layerNumber, c.layerNumber);
    EXPECT_EQ(cap.suctionInEffect, c.inEffect);
    EXPECT_TRUE(cap.aktiv_flag);
    // Finiteness is checked only when the zone is in effect.
    if (c.inEffect) ExpectZoneFinite(cap);
  }
}

TEST(CapillaryZoneTest, NoRoomUnderTheLayerTopLeavesTheZoneOutOfEffect) {
  // The ground comes down to the water table: the limited rise height is 0.
  CapillaryModel model;
  // The ground's V reaches y = 0 at x = 0, where the water table lies, so no height is left for
  // the rise.
  model.AddLayer({{-10, 5}, {0, 0}, {10, 5}}, 17, 19);
  model.SetWaterTable({{0, 0}});
  model.SetZone(2, 0.25, 25, 0.5, false, 1);
  model.ComputeZone();
  const CapillaryRecord& cap = model.Cap();
  EXPECT_TRUE(cap.aktiv_flag);
  EXPECT_FALSE(cap.suctionInEffect);
  EXPECT_EQ(cap.hk, 2.0);  // the user's value stays
  ExpectZoneFinite(cap);

  // The same with an inclined water table rising above the ground's lowest vertex.
  CapillaryModel above;
  above.AddLayer({{-10, 5}, {0, 0}, {10, 5}}, 17, 19);
  above.SetWaterTable({{-5, -1}, {5, 1}});
  above.SetZone(2, 0.25, 25, 0.5, false, 1);
  above.ComputeZone();
  EXPECT_FALSE(above.Cap().suctionInEffect);
  EXPECT_EQ(above.Cap().hk, 2.0);
  ExpectZoneFinite(above.Cap());
}

TEST(CapillaryZoneTest, InactiveZoneStillGetsItsLines) {
  // The dialog may call with the zone switched off: no repairs, hk and hA as stored.
  CapillaryModel model;
  model.AddLayer({{-10, 5}, {0, 2}, {10, 5}}, 17, 16);
  model.SetWaterTable({{0, 0}});
  model.SetZone(3, 0.25, 25, 1, true, 1);
  CapillaryRecord& cap = model.Cap();
  // Switched off after SetZone, so the computation sees an inactive zone with the values set
  // above.
  cap.aktiv_flag = false;
  cap.hA = 0.6;
  model.ComputeZone();
  // In effect even though the ground at x = 0 lies at 2, under the fringe top of 3: an inactive
  // zone gets no hk limit.
  EXPECT_TRUE(cap.suctionInEffect);
  EXPECT_EQ(cap.hk, 3.0);
  EXPECT_EQ(model.m->layers[1].gamma_r, 16.0);
  // 3.0 is the water height 0 at x = 0 plus the unlimited hk 3. The saturation line uses the
  // stored hA 0.6 rather than 0.25·3.
  EXPECT_EQ(cap.fringeY[2], 3.0);
  EXPECT_EQ(cap.saturationLineY[2], 0.6);
}

}  // namespace
}  // namespace zor
