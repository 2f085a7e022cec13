// Generated example projects.
#include "support/example_projects.h"

#include <algorithm>

#include "loads/layer_polygons.h"
#include "loads/surface_loads.h"
#include "mesh/mesh_session.h"
#include "mesh/polyline.h"

namespace zor::test {

std::unique_ptr<ModelArrays> BuildProjectGround(const ProjectSpec& spec) {
  auto model = MakeModel();
  ModelArrays& m = *model;
  ProjectSettingsRecord& s = m.projectSettings;
  s.xmin = spec.xmin;
  s.ymin = spec.ymin;
  s.xmax = spec.xmax;
  s.ymax = spec.ymax;
  s.ggx = 0.0;
  s.ggz = -1.0;
  m.objectCounts.layerCount = static_cast<int>(spec.layers.size());
  for (int k = 1; k <= m.objectCounts.layerCount; ++k) {
    const SoilLayer& soil = spec.layers[k - 1];
    LayerRecord& layer = m.layers[k];
    layer.AktivFlag = 1;
    layer.pointCount = static_cast<int>(soil.top.size());
    layer.Anzahl_innerer_Punkte_n = layer.pointCount - 2;
    for (int i = 1; i <= layer.pointCount; ++i) {
      layer.x[i] = soil.top[i - 1].x;
      layer.y[i] = soil.top[i - 1].y;
    }
    layer.gamma_f = soil.gammaMoist;
    layer.gamma_r = soil.gammaSaturated;
    layer.phi = soil.phi;
    layer.c = soil.c;
    layer.YREFCONST = true;
    m.objectCounts.layerPointTotal += layer.pointCount;
    m.objectCounts.layerPointMax = std::max(m.objectCounts.layerPointMax, layer.pointCount);
  }
  BuildLayerPolygons(m.objectCounts.layerCount, m.layers, s.xmin, s.ymin, s.xmax, s.ymax);
  GroundWaterRecord& water = m.groundWater;
  water.gamma_w = 10.0;
  if (!spec.waterTable.empty()) {
    water.AktivFlag = 1;
    water.pointCount = static_cast<int>(spec.waterTable.size());
    water.Anzahl_innerer_GW1_Punkte_n = water.pointCount - 2;
    water.polygonPointCount = water.pointCount + 2;
    for (int i = 1; i <= water.pointCount; ++i) {
      water.x[i] = spec.waterTable[i - 1].x;
      water.y[i] = spec.waterTable[i - 1].y;
    }
    m.objectCounts.waterTablePointCount = water.pointCount;
    PrepareWaterTablePolygon(s, m.objectCounts, water);
    ComputePolylineSegments(water.pointCount, water.x, water.y, water.segments);
  }
  const int loads = static_cast<int>(std::min<std::size_t>(spec.surfaceLoads.size(), kMaxObjects));
  for (int i = 1; i <= loads; ++i) {
    const UniformSurfaceLoad& given = spec.surfaceLoads[i - 1];
    SurfaceLoadRecord& load = m.surfaceLoads[i];
    load.AktivFlag = 1;
    load.x_AnfOrt = given.start.x;
    load.y_AnfOrt = given.start.y;
    load.x_EndOrt = given.end.x;
    load.y_EndOrt = given.end.y;
    load.Fn_Anf = given.q;
    load.Fn_End = given.q;
    load.rf_n = 1.0;
    load.rf_t = 1.0;
  }
  m.objectCounts.surfaceLoadCount = loads;
  m.objectCounts.surfaceLoadPointCount = 2 * loads;
  if (loads > 0) FitSurfaceLoadsToGround(loads, m.surfaceLoads, m.layers);
  return model;
}

std::unique_ptr<ModelArrays> BuildGeneratedProject(const ProjectSpec& spec) {
  auto model = BuildProjectGround(spec);
  ModelArrays& m = *model;
  MeshSessionState session;
  session.innerEdgesVertical = spec.innerEdgesVertical;
  if (GenerateMeshFromAuxPoints(m, session, spec.kind, spec.elementCount, spec.aux) != 0) return nullptr;
  return model;
}

ProjectSpec FootingExample() {
  ProjectSpec spec;
  spec.layers = {{{{-12.0, 0.0}, {12.0, 0.0}}, 18.0, 19.0, 20.0, 10.0}};
  spec.xmin = -12.0;
  spec.xmax = 12.0;
  spec.ymin = -10.0;
  spec.ymax = 3.0;
  spec.kind = GeneratedMeshKind::kBearingLoad;
  spec.elementCount = 6;
  spec.aux = {{{-6.0, 0.0}, {2.0, 0.0}, {0.0, 0.0}, {-1.5, -3.0}}};
  return spec;
}

ProjectSpec SlopeExample() {
  ProjectSpec spec;
  spec.layers = {
      {{{-15.0, 0.0}, {0.0, 0.0}, {10.0, 6.0}, {30.0, 6.0}}, 19.0, 20.0, 30.0, 5.0},
      {{{-15.0, -2.0}, {30.0, -2.0}}, 20.0, 21.0, 32.5, 10.0},
  };
  spec.waterTable = {{-15.0, -1.0}, {0.0, -1.0}, {20.0, 2.0}, {30.0, 2.0}};
  spec.surfaceLoads = {{{16.0, 6.0}, {22.0, 6.0}, 20.0}};
  spec.xmin = -15.0;
  spec.xmax = 30.0;
  spec.ymin = -15.0;
  spec.ymax = 10.0;
  spec.kind = GeneratedMeshKind::kSlope;
  spec.elementCount = 10;
  spec.aux = {{{-2.0, 0.0}, {15.0, 6.0}, {12.0, 6.0}, {5.0, -3.0}}};
  return spec;
}

}  // namespace zor::test
