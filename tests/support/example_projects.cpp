// Generated example projects.
#include "support/example_projects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "loads/anchors.h"
#include "loads/area_line_loads.h"
#include "loads/layer_polygons.h"
#include "loads/members.h"
#include "loads/piles.h"
#include "loads/surface_loads.h"
#include "mesh/mesh_preparation.h"
#include "mesh/mesh_session.h"
#include "mesh/polyline.h"
#include "support/footing_project.h"

namespace zor::test {
namespace {

// The data file carries only the inner points of a polyline and completes its ends from them,
// so a straight line of two points would read back at height 0: it gets its midpoint.
std::vector<XY> WithInnerPoint(const std::vector<XY>& line) {
  if (line.size() != 2) return line;
  return {line[0], {(line[0].x + line[1].x) / 2.0, (line[0].y + line[1].y) / 2.0}, line[1]};
}

void AddSubsoilLoads(const ProjectRecipe& recipe, ModelArrays& m) {
  ObjectCounts& counts = m.objectCounts;
  counts.areaLoadCount = static_cast<int>(std::min<std::size_t>(recipe.areaLoads.size(), kMaxObjects));
  for (int i = 1; i <= counts.areaLoadCount; ++i) {
    const AreaLoad& given = recipe.areaLoads[i - 1];
    m.areaLoads[i] = {.AktivFlag = 1,
                      .x_AnfOrt = given.start.x,
                      .y_AnfOrt = given.start.y,
                      .Fx_Anf = given.forceStart.x,
                      .Fy_Anf = given.forceStart.y,
                      .x_EndOrt = given.end.x,
                      .y_EndOrt = given.end.y,
                      .Fx_End = given.forceEnd.x,
                      .Fy_End = given.forceEnd.y};
  }
  PrepareAreaLoads(counts.areaLoadCount, m.areaLoads);
  counts.lineLoadCount = static_cast<int>(std::min<std::size_t>(recipe.lineLoads.size(), kMaxObjects));
  for (int i = 1; i <= counts.lineLoadCount; ++i) {
    const LineLoad& given = recipe.lineLoads[i - 1];
    m.lineLoads[i] = {.AktivFlag = 1,
                      .x_Ort = given.at.x,
                      .y_Ort = given.at.y,
                      .Kraft_Fx = given.force.x,
                      .Kraft_Fy = given.force.y};
  }
}

void AddStructures(const ProjectRecipe& recipe, ModelArrays& m) {
  ObjectCounts& counts = m.objectCounts;
  counts.anchorCount = static_cast<int>(std::min<std::size_t>(recipe.anchors.size(), kMaxObjects));
  for (int i = 1; i <= counts.anchorCount; ++i) {
    const GroutedAnchor& given = recipe.anchors[i - 1];
    AnchorRecord& anchor = m.anchors[i];
    anchor = {.AktivFlag = 1,
              .x_Kopf = given.head.x,
              .y_Kopf = given.head.y,
              .x_Ende = given.end.x,
              .y_Ende = given.end.y};
    anchor.AS_Kraft = given.steelForce;
    anchor.VP_Laenge = given.groutedLength;
    anchor.t = given.bond;
  }
  PrepareAnchorGeometry(counts.anchorCount, m.anchors);
  counts.pileCount = static_cast<int>(std::min<std::size_t>(recipe.piles.size(), kMaxObjects));
  for (int i = 1; i <= counts.pileCount; ++i) {
    const Pile& given = recipe.piles[i - 1];
    PileRecord& pile = m.piles[i];
    pile = {.Aktivflag = 1,
            .x_Kopf = given.head.x,
            .y_Kopf = given.head.y,
            .x_Ende = given.foot.x,
            .y_Ende = given.foot.y};
    const double length = std::hypot(given.foot.x - given.head.x, given.foot.y - given.head.y);
    pile.N1_K = pile.N2_K = pile.N3_K = given.normalForce;
    pile.N1_L = pile.Q1_l = 0.1 * length;
    pile.N2_L = pile.Q2_l = 0.9 * length;
    pile.Q0_K = given.shearForce;
  }
  PreparePileGeometry(counts.pileCount, m.piles);
  counts.memberCount = static_cast<int>(std::min<std::size_t>(recipe.members.size(), kMaxObjects));
  for (int i = 1; i <= counts.memberCount; ++i) {
    const StructuralMember& given = recipe.members[i - 1];
    MemberRecord& member = m.members[i];
    member.AktivFlag = 1;
    member.Wichte = given.unitWeight;
    member.Tau = given.shearStrength;
    member.Anzahl_Punkte_n =
        static_cast<int>(std::min<std::size_t>(given.corners.size(), kMaxPolylinePoints));
    for (int p = 1; p <= member.Anzahl_Punkte_n; ++p) {
      member.x[p] = given.corners[p - 1].x;
      member.y[p] = given.corners[p - 1].y;
    }
  }
  PrepareMemberPolygons(counts.memberCount, m.members);
}

}  // namespace

std::unique_ptr<ModelArrays> BuildProjectGround(const ProjectRecipe& recipe) {
  auto model = MakeModel();
  ModelArrays& m = *model;
  ProjectSettingsRecord& s = m.projectSettings;
  s.xmin = recipe.xmin;
  s.ymin = recipe.ymin;
  s.xmax = recipe.xmax;
  s.ymax = recipe.ymax;
  s.ggx = 0.0;
  s.ggz = -1.0;
  m.objectCounts.layerCount = static_cast<int>(recipe.layers.size());
  for (int k = 1; k <= m.objectCounts.layerCount; ++k) {
    const SoilLayer& soil = recipe.layers[k - 1];
    const std::vector<XY> top = WithInnerPoint(soil.top);
    LayerRecord& layer = m.layers[k];
    layer.AktivFlag = 1;
    layer.pointCount = static_cast<int>(top.size());
    layer.Anzahl_innerer_Punkte_n = layer.pointCount - 2;
    for (int i = 1; i <= layer.pointCount; ++i) {
      layer.x[i] = top[i - 1].x;
      layer.y[i] = top[i - 1].y;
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
  if (!recipe.waterTable.empty()) {
    const std::vector<XY> table = WithInnerPoint(recipe.waterTable);
    water.AktivFlag = 1;
    water.pointCount = static_cast<int>(table.size());
    water.Anzahl_innerer_GW1_Punkte_n = water.pointCount - 2;
    water.polygonPointCount = water.pointCount + 2;
    for (int i = 1; i <= water.pointCount; ++i) {
      water.x[i] = table[i - 1].x;
      water.y[i] = table[i - 1].y;
    }
    m.objectCounts.waterTablePointCount = water.pointCount;
    PrepareWaterTablePolygon(s, m.objectCounts, water);
    ComputePolylineSegments(water.pointCount, water.x, water.y, water.segments);
  }
  const int loads = static_cast<int>(std::min<std::size_t>(recipe.surfaceLoads.size(), kMaxObjects));
  for (int i = 1; i <= loads; ++i) {
    const UniformSurfaceLoad& given = recipe.surfaceLoads[i - 1];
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
  AddSubsoilLoads(recipe, m);
  AddStructures(recipe, m);
  return model;
}

std::unique_ptr<ModelArrays> BuildGeneratedProject(const ProjectRecipe& recipe) {
  auto model = BuildProjectGround(recipe);
  ModelArrays& m = *model;
  if (recipe.individualMesh) {
    LoadMeshArrays(*recipe.individualMesh, m);
    m.optimisation.ZielFlag = recipe.zielFlag;
    for (int i = 1; i <= m.meshSizes.Anzahl_Flex_Raender; ++i)
      m.displacementEdges[i].vn = recipe.towardsSoil ? 1.0 : -1.0;
    if (BuildTopology(m) != 0 || PrepareMesh(m) != 0) return nullptr;
    return model;
  }
  MeshSessionState session;
  session.innerEdgesVertical = recipe.innerEdgesVertical;
  if (GenerateMeshFromAuxPoints(m, session, recipe.kind, recipe.elementCount, recipe.aux) != 0)
    return nullptr;
  if (!recipe.towardsSoil) {
    m.displacementEdges[1].vn = -1.0;
    ComputeDisplacementDirections(m);
  }
  return model;
}

ProjectRecipe GeneratedRecipe(std::vector<SoilLayer> layers, ModelRectangle rectangle, GeneratedMeshKind kind,
                              int elementCount, std::array<XY, 4> aux) {
  ProjectRecipe recipe;
  recipe.layers = std::move(layers);
  recipe.xmin = rectangle.xmin;
  recipe.ymin = rectangle.ymin;
  recipe.xmax = rectangle.xmax;
  recipe.ymax = rectangle.ymax;
  recipe.kind = kind;
  recipe.elementCount = elementCount;
  recipe.aux = aux;
  return recipe;
}

ProjectRecipe FootingExample() {
  return GeneratedRecipe({{{{-12.0, 0.0}, {12.0, 0.0}}, 18.0, 19.0, 20.0, 10.0}}, {-12.0, -10.0, 12.0, 3.0},
                         GeneratedMeshKind::kBearingLoad, 6,
                         {{{-6.0, 0.0}, {2.0, 0.0}, {0.0, 0.0}, {-1.5, -3.0}}});
}

ProjectRecipe SlopeExample() {
  ProjectRecipe recipe = GeneratedRecipe(
      {
          {{{-15.0, 0.0}, {0.0, 0.0}, {10.0, 6.0}, {30.0, 6.0}}, 19.0, 20.0, 30.0, 5.0},
          {{{-15.0, -2.0}, {30.0, -2.0}}, 20.0, 21.0, 32.5, 10.0},
      },
      {-15.0, -15.0, 30.0, 10.0}, GeneratedMeshKind::kSlope, 10,
      {{{-2.0, 0.0}, {15.0, 6.0}, {12.0, 6.0}, {5.0, -3.0}}});
  recipe.waterTable = {{-15.0, -1.0}, {0.0, -1.0}, {20.0, 2.0}, {30.0, 2.0}};
  recipe.surfaceLoads = {{{16.0, 6.0}, {22.0, 6.0}, 20.0}};
  return recipe;
}

namespace {

// A layer of one soil with the ground line `top`.
SoilLayer Soil(std::vector<XY> top, double gamma, double phi, double c, double gammaSaturated = 0.0) {
  return {std::move(top), gamma, gammaSaturated > 0.0 ? gammaSaturated : gamma, phi, c};
}

// fb1s: a long dry sand slope 1:2, 6 m high.
ProjectRecipe DrySandSlope() {
  return GeneratedRecipe({Soil({{-20.0, 0.0}, {0.0, 0.0}, {12.0, 6.0}, {35.0, 6.0}}, 18.0, 30.0, 0.0)},
                         {-20.0, -10.0, 35.0, 12.0}, GeneratedMeshKind::kSlope, 6,
                         {{{2.0, 1.0}, {10.0, 5.0}, {9.0, 4.5}, {6.0, 2.0}}});
}

// fb2s: a vertical cut 5 m deep in stiff clay, gamma H / c = 1.
ProjectRecipe VerticalCut() {
  return GeneratedRecipe({Soil({{-10.0, 0.0}, {0.0, 0.0}, {0.0, 5.0}, {20.0, 5.0}}, 20.0, 0.0, 100.0)},
                         {-10.0, -8.0, 20.0, 10.0}, GeneratedMeshKind::kSlope, 3,
                         {{{0.0, 0.0}, {4.0, 5.0}, {3.5, 5.0}, {1.5, 1.5}}});
}

// A smooth vertical wall 5 m high with a horizontal backfill of sand: the ground line runs along
// the excavation, up the wall face and over the backfill; one wedge from the wall's foot.
ProjectRecipe SandWall(double wedgeEnd, bool towardsSoil) {
  ProjectRecipe recipe =
      GeneratedRecipe({Soil({{-10.0, -5.0}, {0.0, -5.0}, {0.0, 0.0}, {20.0, 0.0}}, 18.0, 30.0, 0.0)},
                      {-10.0, -12.0, 20.0, 5.0}, GeneratedMeshKind::kBearingLoad, 1,
                      {{{wedgeEnd, 0.0}, {0.0, -5.0}, {0.0, 0.0}, {wedgeEnd / 2.0, -2.5}}});
  recipe.towardsSoil = towardsSoil;
  return recipe;
}

// fu1a: a strip footing 2 m wide on soft clay, undrained.
ProjectRecipe FootingOnClay() {
  return GeneratedRecipe({Soil({{-7.0, 0.0}, {7.0, 0.0}}, 19.0, 0.0, 40.0)}, {-7.0, -5.0, 7.0, 2.0},
                         GeneratedMeshKind::kBearingLoad, 8,
                         {{{-4.0, 0.0}, {2.0, 0.0}, {0.0, 0.0}, {-1.0, -3.0}}});
}

// fb3sw: the sand slope of fb1s under still water standing 2 m above its crest.
ProjectRecipe SubmergedSandSlope() {
  ProjectRecipe recipe = DrySandSlope();
  recipe.layers[0].gammaSaturated = 20.0;
  recipe.waterTable = {{-20.0, 8.0}, {35.0, 8.0}};
  return recipe;
}

// fb7sw: the sand slope of fb1s saturated up to its surface: the water table follows the ground
// line, so the hydrostatic pressure below it grows with the vertical depth below the slope face.
// The inner edges are vertical, as the sides of the slices of an infinite slope, whose water
// forces cancel.
ProjectRecipe SaturatedSandSlope() {
  ProjectRecipe recipe = DrySandSlope();
  recipe.layers[0].gammaSaturated = 20.0;
  recipe.waterTable = recipe.layers[0].top;
  recipe.innerEdgesVertical = true;
  return recipe;
}

// A road embankment slope 1:1.5, 8 m high, in silty sand, with a slope mesh from the toe to
// the crest.
ProjectRecipe SiltySandSlope() {
  return GeneratedRecipe({Soil({{-15.0, 0.0}, {0.0, 0.0}, {12.0, 8.0}, {40.0, 8.0}}, 19.0, 27.5, 5.0, 20.0)},
                         {-15.0, -12.0, 40.0, 14.0}, GeneratedMeshKind::kSlope, 8,
                         {{{-1.0, 0.0}, {17.0, 8.0}, {14.0, 8.0}, {6.0, -2.0}}});
}

// fb4sko: the slope with traffic on its crest, held by two rows of grouted anchors.
ProjectRecipe AnchoredSlope() {
  ProjectRecipe recipe = SiltySandSlope();
  recipe.surfaceLoads = {{{14.0, 8.0}, {24.0, 8.0}, 20.0}};
  const double dx = 12.0 * std::cos(15.0 * std::numbers::pi / 180.0);
  const double dy = -12.0 * std::sin(15.0 * std::numbers::pi / 180.0);
  for (const XY head : {XY{4.5, 3.0}, XY{9.0, 6.0}}) {
    recipe.anchors.push_back({head, {head.x + dx, head.y + dy}, 150.0, 6.0, 40.0});
  }
  return recipe;
}

// fb5sp: the slope dowelled by a row of bored piles at mid-height.
ProjectRecipe PiledSlope() {
  ProjectRecipe recipe = SiltySandSlope();
  recipe.piles = {{{6.0, 4.0}, {6.0, -8.0}, 0.0, 60.0}};
  return recipe;
}

// fb6sb: the slope with a concrete block at its toe, counter-clockwise below the slope face; the
// mesh starts above the block.
ProjectRecipe SlopeWithToeBlock() {
  ProjectRecipe recipe = SiltySandSlope();
  recipe.members = {{{{-2.0, -1.5}, {3.0, -1.5}, {3.0, 2.0}, {0.0, 0.0}, {-2.0, 0.0}}, 24.0, 500.0}};
  recipe.aux = {{{3.5, 7.0 / 3.0}, {17.0, 8.0}, {14.0, 8.0}, {9.0, 2.0}}};
  return recipe;
}

// fu2ai: the footing of fu1a as an individual Prandtl mechanism of a wedge under the footing,
// a fan of eight triangles and a passive wedge; the footing from x = 0 to 2.
ProjectRecipe PrandtlMechanism() {
  ProjectRecipe recipe;
  recipe.layers = {Soil({{-4.0, 0.0}, {8.0, 0.0}}, 19.0, 0.0, 40.0)};
  recipe.xmin = -4.0;
  recipe.xmax = 8.0;
  recipe.ymin = -4.0;
  recipe.ymax = 2.0;
  recipe.individualMesh = PrandtlFootingMesh(8);
  // The points of the fan free, the end of the passive wedge on the ground; the footing's ends fixed.
  std::vector<PointRecipe>& points = recipe.individualMesh->points;
  for (std::size_t i = 2; i + 1 < points.size(); ++i) points[i].optTyp = 2;
  points.back() = {3, 1, points.back().x, points.back().y};
  recipe.zielFlag = 1;
  return recipe;
}

// fu3ao: the footing of fu1a founded 1 m deep: the soil beside it as a surcharge.
ProjectRecipe EmbeddedFooting() {
  ProjectRecipe recipe = FootingOnClay();
  recipe.surfaceLoads = {{{-7.0, 0.0}, {0.0, 0.0}, 19.0}, {{2.0, 0.0}, {7.0, 0.0}, 19.0}};
  return recipe;
}

// ea2afl: the wall of ea1a with the neighbouring building behind it: its basement slab 1.5 m
// below the backfill as an area load, the footing of its outer wall as a line load.
ProjectRecipe WallBesideBuilding() {
  ProjectRecipe recipe = SandWall(3.0, false);
  recipe.areaLoads = {{{0.5, -1.5}, {15.0, -1.5}, {0.0, -20.0}, {0.0, -20.0}}};
  recipe.lineLoads = {{{0.5, -1.5}, {0.0, -60.0}}};
  return recipe;
}

// wa1ao: a smooth wall 5 m high holding clayey sand with a surcharge of 10 kN/m² on its
// backfill; active earth pressure.
ProjectRecipe WallInClayeySand() {
  ProjectRecipe recipe = SandWall(3.0, false);
  recipe.layers = {Soil({{-10.0, -5.0}, {0.0, -5.0}, {0.0, 0.0}, {20.0, 0.0}}, 19.0, 25.0, 10.0)};
  recipe.surfaceLoads = {{{0.0, 0.0}, {20.0, 0.0}, 10.0}};
  return recipe;
}

}  // namespace

std::vector<StandardExample> StandardExamples() {
  return {
      {"fb1s", DrySandSlope()},        {"fb2s", VerticalCut()},        {"fb3sw", SubmergedSandSlope()},
      {"fb4sko", AnchoredSlope()},     {"fb5sp", PiledSlope()},        {"fb6sb", SlopeWithToeBlock()},
      {"fb7sw", SaturatedSandSlope()}, {"fu1a", FootingOnClay()},      {"fu2ai", PrandtlMechanism()},
      {"fu3ao", EmbeddedFooting()},    {"ea1a", SandWall(3.0, false)}, {"ea2afl", WallBesideBuilding()},
      {"ep1a", SandWall(8.0, true)},   {"wa1ao", WallInClayeySand()},
  };
}

}  // namespace zor::test
