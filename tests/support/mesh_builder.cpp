// Test meshes from compact descriptions.
#include "support/mesh_builder.h"

#include <algorithm>
#include <utility>

#include "loads/layer_polygons.h"
#include "mesh/element_polygons.h"
#include "mesh/mesh_preparation.h"
#include "mesh/point_variables.h"
#include "mesh/polyline.h"
#include "mesh/topology.h"
#include "util/picking.h"

namespace zor::test {
namespace {

void LoadLayer(const std::vector<XY>& polyline, LayerRecord& layer) {
  layer.AktivFlag = 1;
  layer.pointCount = static_cast<int>(polyline.size());
  layer.Anzahl_innerer_Punkte_n = layer.pointCount - 2;
  for (int i = 1; i <= layer.pointCount; ++i) {
    layer.x[i] = polyline[i - 1].x;
    layer.y[i] = polyline[i - 1].y;
  }
}

}  // namespace

// Mesh records are 1-based while the recipe vectors are 0-based, hence every [index - 1]. Clearing
// first keeps records of an earlier, larger mesh from surviving past the new counts.
void LoadMeshArrays(const MeshRecipe& recipe, ModelArrays& model) {
  ClearMeshArrays(model);
  MeshSizes& sizes = model.meshSizes;
  sizes.AutoTyp = recipe.autoTyp;
  sizes.vflag = recipe.vflag;
  sizes.elementCount = static_cast<int>(recipe.elements.size());
  sizes.pointCount = static_cast<int>(recipe.points.size());
  sizes.edgeCount = static_cast<int>(recipe.edges.size());

  for (int p = 1; p <= sizes.pointCount; ++p) {
    const PointRecipe& point = recipe.points[p - 1];
    model.meshPoints[p].OptTyp = point.optTyp;
    model.meshPoints[p].AbhaengigkeitsFlag = point.dependency;
    model.meshPoints[p].x = point.x;
    model.meshPoints[p].y = point.y;
  }
  for (int k = 1; k <= sizes.elementCount; ++k) {
    const ElementRecipe& element = recipe.elements[k - 1];
    ElementRecord& record = model.elements[k];
    record.Punkt_Anzahl = static_cast<int>(element.corners.size());
    // Every element gets gamma 20.0 whatever the recipe holds; the recipe has no field for it.
    record.gamma = 20.0;
    for (std::size_t i = 0; i < element.corners.size(); ++i) record.cornerPoints[i + 1] = element.corners[i];
    for (std::size_t i = 0; i < element.edges.size(); ++i) record.edgeNumbers[i + 1] = element.edges[i];
  }
  for (int e = 1; e <= sizes.edgeCount; ++e) {
    const EdgeRecipe& edge = recipe.edges[e - 1];
    MeshEdgeRecord& record = model.meshEdges[e];
    record.Rand_Typ = edge.type;
    record.P1 = edge.p1;
    record.P2 = edge.p2;
    record.E1 = edge.e1;
    record.E2 = edge.e2;
    // freeEdgeCount is only incremented here, so it counts up from whatever ClearMeshArrays
    // leaves. For the footing mesh, edges 7 and 8 give 2.
    if (edge.type < 0) ++sizes.freeEdgeCount;
  }

  // Worked example: the footing mesh lists no displacements, and edge 6 is its only edge of type 1
  // or 4. So Anzahl_Flex_Raender becomes 1, Randnummer[1] = 6, vn = 1 and vt = 0.
  std::vector<DisplacementRecipe> displacements = recipe.displacements;
  if (displacements.empty()) {
    for (int e = 1; e <= sizes.edgeCount; ++e) {
      const int type = recipe.edges[e - 1].type;
      if (type == 1 || type == 4) displacements.push_back({e, 1.0, 0.0});
    }
  }
  sizes.Anzahl_Flex_Raender = static_cast<int>(displacements.size());
  for (int i = 1; i <= sizes.Anzahl_Flex_Raender; ++i) {
    sizes.Randnummer[i] = displacements[i - 1].edge;
    model.displacementEdges[i].vn = displacements[i - 1].vn;
    model.displacementEdges[i].vt = displacements[i - 1].vt;
  }

  // Derived counts for the footing mesh (n = 3, d = 1, f = 2): kinematicEdgeCount 6,
  // doubledElementFlexCount 8, outerEdgeCount 3, doubledOuterEdgeCount 6 and outerEdgeExtent 6.
  const int n = sizes.elementCount;
  const int d = sizes.Anzahl_Flex_Raender;
  const int f = sizes.freeEdgeCount;
  sizes.kinematicEdgeCount = 2 * n;
  sizes.doubledElementFlexCount = 2 * (n + d);
  sizes.Anzahl_Spalten = recipe.columns;
  // Only AutoTyp 1 to 3 copy the column and displacement counts; an individual mesh (AutoTyp 0)
  // leaves the copies as clearing left them.
  if (recipe.autoTyp >= 1 && recipe.autoTyp <= 3) {
    sizes.columnCountCopy = recipe.columns;
    sizes.flexEdgeCountCopy = d;
  }
  sizes.outerEdgeCount = f + d;
  sizes.doubledOuterEdgeCount = 2 * (f + d);
  sizes.outerEdgeExtent = 2 * (f + d);
}

// Layers are reset to default records before loading, so deeper layers of a previous model do not
// stay. Deeper layers are loaded only when a ground polyline is given, and the pre-increment puts
// the ground into slot 1.
void LoadMesh(const MeshRecipe& recipe, ModelArrays& model) {
  LoadMeshArrays(recipe, model);
  ProjectSettingsRecord& settings = model.projectSettings;
  settings.xmin = recipe.xmin;
  settings.ymin = recipe.ymin;
  settings.xmax = recipe.xmax;
  settings.ymax = recipe.ymax;
  for (auto& layer : model.layers) layer = LayerRecord{};
  ObjectCounts& counts = model.objectCounts;
  counts.layerCount = 0;
  if (!recipe.ground.empty()) {
    LoadLayer(recipe.ground, model.layers[++counts.layerCount]);
    for (const auto& layer : recipe.deeperLayers) LoadLayer(layer, model.layers[++counts.layerCount]);
  }
  // Worked example: a ground of 5 vertices and no deeper layers gives layerPointTotal 5 and
  // layerPointMax 5.
  counts.layerPointTotal = 0;
  counts.layerPointMax = 0;
  for (int i = 1; i <= counts.layerCount; ++i) {
    counts.layerPointTotal += model.layers[i].pointCount;
    counts.layerPointMax = std::max(counts.layerPointMax, model.layers[i].pointCount);
  }
  // Polygons are built last because they need every loaded layer and the model rectangle.
  BuildLayerPolygons(counts.layerCount, model.layers, recipe.xmin, recipe.ymin, recipe.xmax, recipe.ymax);
}

int BuildTopology(ModelArrays& model) {
  return BuildOuterEdgeList(model.projectSettings, model.meshSizes, model.elements, model.meshPoints,
                            model.meshEdges, model.outerEdges, model.forcePolygons, model.layers);
}

// Each later step runs only after PrepareMeshVariables returned 0; on failure nothing else is
// computed and -1 is returned.
int PrepareMesh(ModelArrays& model) {
  if (PrepareMeshVariables(model) != 0) return -1;
  ComputeDisplacementDirections(model);
  const MeshSizes& sizes = model.meshSizes;
  BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, model.objectCounts, model.layers,
                          model.elements, model.meshPoints);
  ComputeEdgeMidpointsAndCentroids(sizes, model.elements, model.meshEdges, model.meshPoints);
  return 0;
}

MeshRecipe MakeRegularMesh(int rows, int columns, int vflag, int autoTyp,
                           const std::function<XY(int line, int position)>& place) {
  const int r = rows;
  const int s = columns;
  const int n = r * s;
  MeshRecipe recipe;
  recipe.autoTyp = autoTyp;
  recipe.vflag = vflag;
  recipe.columns = s;

  auto number = [s](int line, int position) { return line * (s + 1) + position; };
  recipe.points.resize((r + 1) * (s + 1));
  for (int line = 0; line <= r; ++line) {
    for (int q = 1; q <= s + 1; ++q) {
      const XY xy = place(line, q);
      // With rows = 1 and columns = 2, this marks points 1, 2 and 3 (the ground line) and points 4
      // and 6. Point 5, the inner point of the deepest line, gets type 2, and point 1 is then made
      // type 1 below.
      const bool onBoundary = (line == 0 && q <= s) || (q == 1 && line >= 1) || (q == s + 1 && line < r) ||
                              (line == r && q == s + 1);
      recipe.points[number(line, q) - 1] = {onBoundary ? 3 : 2, onBoundary ? 1 : 0, xy.x, xy.y};
    }
  }
  recipe.points[0].optTyp = 1;
  recipe.points[0].dependency = 0;

  // Each element e owns its lower edge 2e - 1 and its right edge 2e. The free-side edges 2n + 1 ..
  // 2n + rows are numbered from the bottom row up, followed by the columns ground edges.
  recipe.edges.resize(2 * n + r + s);
  auto setEdge = [&](int e, int type, int p1, int p2, int e1, int e2) {
    // Any vflag other than 1 reverses each edge's ends. The corner order below is reversed with
    // it.
    if (vflag != 1) std::swap(p1, p2);
    recipe.edges[e - 1] = {type, p1, p2, e1, e2};
  };
  recipe.elements.resize(n);
  for (int k = 1; k <= r; ++k) {
    for (int i = 1; i <= s; ++i) {
      const int e = (k - 1) * s + i;
      const int upperLeft = number(k - 1, i);
      const int upperRight = number(k - 1, i + 1);
      const int lowerLeft = number(k, i);
      const int lowerRight = number(k, i + 1);
      // For i > 1, previousEdge is the right edge 2(e - 1) of the left neighbour, otherwise the
      // free-side edge of row k. For k > 1, upperEdge is the lower edge of the element above,
      // otherwise a ground edge. With rows 1 and columns 2, element 1 gets 5 and 6, and element 2
      // gets 2 and 7.
      const int previousEdge = i > 1 ? 2 * e - 2 : 2 * n + r + 1 - k;
      const int upperEdge = k > 1 ? 2 * (e - s) - 1 : 2 * n + r + i;
      // In both orders side i runs from corner i to corner i + 1. For vflag 1 the sides are
      // previous (UL-LL), lower, right and upper; for the reversed order they are right (UR-LR),
      // lower, previous and upper.
      if (vflag == 1) {
        recipe.elements[e - 1] = {{upperLeft, lowerLeft, lowerRight, upperRight},
                                  {previousEdge, 2 * e - 1, 2 * e, upperEdge}};
      } else {
        recipe.elements[e - 1] = {{upperRight, lowerRight, lowerLeft, upperLeft},
                                  {2 * e, 2 * e - 1, previousEdge, upperEdge}};
      }
      // A lower edge joins element e to element e + s below it; on the deepest row it is rigid
      // (type 0) with E2 = 0.
      if (k < r) {
        setEdge(2 * e - 1, 2, lowerLeft, lowerRight, e, e + s);
      } else {
        setEdge(2 * e - 1, 0, lowerLeft, lowerRight, e, 0);
      }
      if (i < s) {
        setEdge(2 * e, 2, lowerRight, upperRight, e, e + 1);
      } else {
        // On the last column the right edge is a displacement edge whose E2 is the pseudo-element
        // n + k, one per row. With n = 2 and rows = 1 that is 3.
        setEdge(2 * e, 1, lowerRight, upperRight, e, n + k);
      }
      // Free edges carry type -1 and E2 = -1, and each is set once, from the element that owns it.
      if (i == 1) setEdge(2 * n + r + 1 - k, -1, upperLeft, lowerLeft, e, -1);
      if (k == 1) setEdge(2 * n + r + i, -1, upperRight, upperLeft, e, -1);
    }
  }
  return recipe;
}

// The polyline routines take a count and 1-based coordinate arrays, so the vertices are copied
// with slot 0 unused. The segment table is computed before the point is looked up.
XY PointAtArc(const std::vector<XY>& polyline, double arc) {
  const int n = static_cast<int>(polyline.size());
  std::vector<double> xs(n + 1);
  std::vector<double> ys(n + 1);
  for (int i = 1; i <= n; ++i) {
    xs[i] = polyline[i - 1].x;
    ys[i] = polyline[i - 1].y;
  }
  PolylineSegments segments;
  ComputePolylineSegments(n, xs, ys, segments);
  XY result;
  PolylinePointAtArcLength(arc, result.x, result.y, n, xs, ys, segments);
  return result;
}

MeshRecipe MakeOneRowSlopeMesh(int columns, int vflag, const std::vector<XY>& ground, double arcP1,
                               double arcP2, double depth) {
  const int n = columns;
  // Worked example for the general case, with arcP1 = 0, arcP2 = 6 and n = 3: h = 2 and topArc =
  // 1, 2, 4, 5. Point 1 at 1 lies halfway between P1 (0) and point 2 (2), and point 4 at 5 lies
  // halfway between point 3 (4) and P2 (6).
  const double h = (arcP2 - arcP1) / n;
  std::vector<double> topArc(n + 2);
  if (n == 1) {
    // Point 1 and the inner end of the displacement edge halve each other's neighbours.
    topArc[1] = arcP1 + h / 3.0;
    // With arcP1 = 0 and arcP2 = 6 this gives topArc 2 and 4.
    topArc[2] = arcP1 + 2.0 * h / 3.0;
  } else {
    topArc[1] = arcP1 + h / 2.0;
    for (int q = 2; q <= n; ++q) topArc[q] = arcP1 + h * (q - 1);
    topArc[n + 1] = arcP1 + h * (n - 0.5);
  }
  auto place = [&](int line, int q) {
    if (line == 0) return PointAtArc(ground, topArc[q]);
    if (q == 1) return PointAtArc(ground, arcP1);
    if (q == n + 1) return PointAtArc(ground, arcP2);
    const XY top = PointAtArc(ground, topArc[q]);
    const double t = static_cast<double>(q - 1) / n;
    // The inner lower points sag by depth * 4t(1 - t), which is 0 at the ends and the full depth
    // at t = 0.5. For n = 2 and q = 2, the point lies exactly depth below its top point.
    return XY{top.x, top.y - depth * 4.0 * t * (1.0 - t)};
  };
  MeshRecipe recipe = MakeRegularMesh(1, n, vflag, 2, place);
  recipe.ground = ground;
  recipe.xmin = ground.front().x;
  recipe.xmax = ground.back().x;
  double lowest = ground.front().y;
  double highest = ground.front().y;
  for (const XY& p : ground) {
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  // The rectangle spans the ground in x. It reaches 2 * depth + 10 below the lowest ground point
  // and 10 above the highest. For flat ground at y = 0 and depth 3, y runs from -16 to 10.
  recipe.ymin = lowest - 2.0 * depth - 10.0;
  recipe.ymax = highest + 10.0;
  return recipe;
}

// No displacements are listed, so edge 6 (type 1, E2 = 4, the pseudo-element after the 3 elements)
// becomes the only displacement edge. The columns field stays 0.
MeshRecipe MakeFootingMesh() {
  MeshRecipe recipe;
  recipe.autoTyp = 0;
  recipe.vflag = 1;
  recipe.ground = {{-5, 0}, {1, 0}, {3, 0}, {7, 0}, {15, 0}};
  recipe.xmin = -5;
  recipe.ymin = -10;
  recipe.xmax = 15;
  recipe.ymax = 5;
  recipe.points = {{3, 1, 0, 0}, {3, 1, 2, 0}, {2, 0, 2, -2}, {1, 0, 4, 0}, {1, 0, 6, 0}, {8, 4, 4, -2}};
  recipe.elements = {{{1, 3, 2}, {1, 2, 7}}, {{2, 3, 6, 4}, {2, 3, 4, 8}}, {{4, 6, 5}, {4, 5, 6}}};
  recipe.edges = {{0, 1, 3, 1, 0}, {2, 3, 2, 1, 2}, {0, 3, 6, 2, 0},   {2, 6, 4, 2, 3},
                  {0, 6, 5, 3, 0}, {1, 5, 4, 3, 4}, {-1, 2, 1, 1, -1}, {-1, 4, 2, 2, -1}};
  return recipe;
}

// autoTyp, vflag and the -10..10 rectangle keep the MeshRecipe defaults. Point 5 depends on layer
// 1 only when it is type 3, as points 1 and 3 are.
MeshRecipe MakePresetFootingMesh(int typeOfPoint5) {
  MeshRecipe recipe;
  recipe.ground = {{-10, 0}, {10, 0}};
  recipe.points = {{3, 1, -6, 0},
                   {2, 0, -3, -3},
                   {3, 1, -2, 0},
                   {2, 0, 2, -3},
                   {typeOfPoint5, typeOfPoint5 == 3 ? 1 : 0, 1, 0},
                   {1, 0, 4, 0}};
  recipe.elements = {{{1, 2, 3}, {1, 2, 7}}, {{3, 2, 4, 5}, {2, 3, 4, 8}}, {{5, 4, 6}, {4, 5, 6}}};
  recipe.edges = {{0, 1, 2, 1, 0}, {2, 2, 3, 1, 2}, {0, 2, 4, 2, 0},   {2, 4, 5, 2, 3},
                  {0, 4, 6, 3, 0}, {1, 6, 5, 3, 4}, {-1, 3, 1, 1, -1}, {-1, 5, 3, 2, -1}};
  return recipe;
}

}  // namespace zor::test
