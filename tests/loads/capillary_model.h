// Test helper: a model 20 m wide (x -10..10, y -10..10) with polyline layers, a water table
// and a partially saturated zone, and the check that every value of the zone is finite.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loads/capillary_zone.h"
#include "loads/layer_polygons.h"
#include "model/model_arrays.h"

namespace zor::test {

class CapillaryModel {
 public:
  CapillaryModel() {
    ProjectSettingsRecord& s = m->projectSettings;
    s.xmin = -10;
    s.ymin = -10;
    s.xmax = 10;
    s.ymax = 10;
  }

  // Appends a layer whose top line runs through the given points (from x = -10 to x = 10).
  LayerRecord& AddLayer(const std::vector<XY>& line, double gammaF, double gammaR) {
    const int k = ++m->objectCounts.layerCount;
    LayerRecord& layer = m->layers[k];
    layer.pointCount = static_cast<int>(line.size());
    layer.Anzahl_innerer_Punkte_n = layer.pointCount - 2;
    for (int i = 1; i <= layer.pointCount; ++i) {
      layer.x[i] = line[i - 1].x;
      layer.y[i] = line[i - 1].y;
    }
    layer.gamma_f = gammaF;
    layer.gamma_r = gammaR;
    layer.phi = 30;
    m->objectCounts.layerPointTotal += layer.pointCount;
    RebuildLayers();
    return layer;
  }
  LayerRecord& AddFlatLayer(double y, double gammaF, double gammaR) {
    return AddLayer({{-10, y}, {10, y}}, gammaF, gammaR);
  }

  // Sets an active water table through the inner points; the end points follow the end-point
  // rule (flat out to the model's sides).
  void SetWaterTable(const std::vector<XY>& inner, double gammaW = 10) {
    GroundWaterRecord& water = m->groundWater;
    water.AktivFlag = 1;
    water.Anzahl_innerer_GW1_Punkte_n = static_cast<int>(inner.size());
    water.pointCount = water.Anzahl_innerer_GW1_Punkte_n + 2;
    water.polygonPointCount = water.pointCount + 2;
    for (std::size_t i = 0; i < inner.size(); ++i) {
      water.x[i + 2] = inner[i].x;
      water.y[i + 2] = inner[i].y;
    }
    water.gamma_w = gammaW;
    PrepareWaterTablePolygon(m->projectSettings, m->objectCounts, water);
    m->objectCounts.waterTablePointCount = water.pointCount;
  }

  // An active zone: rise height, hA/hk, grain unit weight, exponent, formula (true after
  // Velbrak) and suction mode.
  void SetZone(double hk, double hAzuhk, double gammas, double alpha, bool velbrak, int mode,
               double vSog = 0.0) {
    CapillaryRecord& cap = m->capillary;
    cap.aktiv_flag = true;
    cap.hk = hk;
    cap.hAzuhk = hAzuhk;
    cap.gammas = gammas;
    cap.alpha = alpha;
    cap.formulaFlag = velbrak;
    cap.suctionMode = mode;
    cap.v_sog = vSog;
  }

  void ComputeZone() {
    ComputePartialSaturationZone(m->objectCounts, m->groundWater, m->capillary, m->layers);
  }

  void RebuildLayers() {
    const ProjectSettingsRecord& s = m->projectSettings;
    BuildLayerPolygons(m->objectCounts.layerCount, m->layers, s.xmin, s.ymin, s.xmax, s.ymax);
  }

  CapillaryRecord& Cap() { return m->capillary; }

  std::unique_ptr<ModelArrays> m = MakeModel();
};

// Every number the zone holds, lines and polygons included, is finite.
inline void ExpectZoneFinite(const CapillaryRecord& cap) {
  const double values[] = {cap.zoneTopMin,
                           cap.zoneTopMax,
                           cap.saturatedTopMin,
                           cap.saturatedTopMax,
                           cap.hk,
                           cap.hAzuhk,
                           cap.v_sog,
                           cap.hA,
                           cap.gammas,
                           cap.gammad,
                           cap.moistSaturation,
                           cap.fullSaturation,
                           cap.moistWaterContent,
                           cap.saturatedWaterContent,
                           cap.voidRatio,
                           cap.porosity,
                           cap.alpha,
                           cap.moistSaturationPowAlpha,
                           cap.saturationSlope,
                           cap.saturationIntercept,
                           cap.gammaWater,
                           cap.suctionCoefficient1,
                           cap.suctionCoefficient2,
                           cap.suctionCoefficient3};
  for (double v : values) EXPECT_TRUE(std::isfinite(v)) << v;
  const int n = std::min(cap.pointCount, kMaxPolylinePoints);
  for (int i = 1; i <= n; ++i) {
    EXPECT_TRUE(std::isfinite(cap.fringeY[i]) && std::isfinite(cap.saturationLineY[i]));
    EXPECT_TRUE(std::isfinite(cap.fringeSegments.cumulativeLength[i]));
    EXPECT_TRUE(std::isfinite(cap.saturationSegments.cumulativeLength[i]));
  }
  for (int i = 1; i <= 2 * n; ++i) {
    EXPECT_TRUE(std::isfinite(cap.partialZoneY[i]) && std::isfinite(cap.saturatedZoneY[i]));
  }
}

}  // namespace zor::test
