// Clipping, element weights and edge-strength averaging on a mesh of realistic size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "loads/edge_strength.h"
#include "loads/element_weights.h"
#include "loads/layer_polygons.h"
#include "loads/polygon_clipping.h"

namespace zor {
namespace {

// A slope model 60 m wide: three layers whose top lines have 40 points each, a water table,
// and a row of `columns` four-cornered elements under the ground line.
class SlopeModel {
 public:
  // Layer lines are filled before BuildLayerPolygons and the water points before
  // PrepareWaterTablePolygon, since each call is handed the arrays just filled; the elements and
  // edges come last, and the two settings at the end hold for every benchmark that builds this
  // model.
  explicit SlopeModel(int columns) {
    ProjectSettingsRecord& s = model->projectSettings;
    s.xmin = 0;
    s.xmax = 60;
    s.ymin = -30;
    s.ymax = 20;
    ObjectCounts& counts = model->objectCounts;
    counts.layerCount = 3;
    const int points = 40;
    for (int k = 1; k <= 3; ++k) {
      LayerRecord& layer = model->layers[k];
      layer.pointCount = points;
      for (int i = 1; i <= points; ++i) {
        // Forty points spread 0 to 60 m in 39 equal steps of about 1.54 m: i = 1 gives 0, i = 40
        // gives 60.
        const double x = 60.0 * (i - 1) / (points - 1);
        layer.x[i] = x;
        // Each deeper layer lies 4 m below the one above. The sine ripple of 0.7 m is phased by k,
        // so the three lines are not parallel; for k = 1 at x = 0 the height is 10 + 0.7 sin 1,
        // about 10.59.
        layer.y[i] = Ground(x) - 4.0 * (k - 1) + 0.7 * std::sin(0.9 * x + k);
      }
      layer.gamma_f = 17 + k;
      layer.gamma_r = 20 + k;
      layer.phi = 25 + 3 * k;
      layer.c = 2 * k;
      layer.YREFCONST = true;
      // Adds 40 per layer.
      counts.layerPointTotal += points;
    }
    BuildLayerPolygons(3, model->layers, s.xmin, s.ymin, s.xmax, s.ymax);
    GroundWaterRecord& water = model->groundWater;
    water.AktivFlag = 1;
    water.gamma_w = 10;
    water.pointCount = 12;
    water.polygonPointCount = 14;
    // Sets points 2..11 only, at x = 6 to 60 in 6 m steps, each 5 m below the ground line.
    for (int i = 2; i <= 11; ++i) {
      water.x[i] = 6.0 * (i - 1);
      water.y[i] = Ground(water.x[i]) - 5.0;
    }
    PrepareWaterTablePolygon(s, counts, water);
    counts.waterTablePointCount = 12;

    // Element j spans [x0, x1]; its top follows the ground line's height at its corners.
    MeshSizes& sizes = model->meshSizes;
    sizes.elementCount = columns;
    sizes.kinematicEdgeCount = 2 * columns;
    for (int j = 1; j <= columns; ++j) {
      // The columns split 10..50 m evenly; with 8 columns element 1 spans 10 to 15 m.
      const double x0 = 10.0 + 40.0 * (j - 1) / columns;
      const double x1 = 10.0 + 40.0 * j / columns;
      // The bottom lies 14 m below the ground at the left corner and 14.5 m at the right, so the
      // bottom is not parallel to the ground; at x0 = 10 the ground is 8 and the bottom -6.
      const double bottom0 = Ground(x0) - 14.0;
      const double bottom1 = Ground(x1) - 14.5;
      ElementRecord& e = model->elements[j];
      const double xs[] = {x0, x1, x1, x0};
      // Corners run bottom-left, bottom-right, top-right, top-left.
      const double ys[] = {bottom0, bottom1, Ground(x1), Ground(x0)};
      e.polygonPointCount = 4;
      e.bboxXmin = x0;
      e.bboxXmax = x1;
      // The vertical box starts inverted so that the first corner replaces both bounds.
      e.bboxYmin = 1e10;
      e.bboxYmax = -1e10;
      for (int i = 1; i <= 4; ++i) {
        e.polygonX[i] = xs[i - 1];
        e.polygonY[i] = ys[i - 1];
        e.bboxYmin = std::min(e.bboxYmin, ys[i - 1]);
        e.bboxYmax = std::max(e.bboxYmax, ys[i - 1]);
      }
      // Kinematic edges: the element's bottom and its left side.
      SetEdge(2 * j - 1, 4 * j - 3, x0, bottom0, 4 * j - 2, x1, bottom1);
      SetEdge(2 * j, 4 * j - 1, x0, Ground(x0), 4 * j, x0, bottom0);
    }
    model->optimisation.lambda = 1.0;
    model->projectSettings.forceWeightedFrictionAveraging = true;
  }

  // Falls 0.2 m per metre: 10 at x = 0, 2 at x = 40, -2 at x = 60.
  static double Ground(double x) { return 10.0 - 0.2 * x; }

  std::unique_ptr<ModelArrays> model = MakeModel();

 private:
  // Writes both end points and the edge's length, so the edge needs no other geometry pass.
  void SetEdge(int e, int p1, double x1, double y1, int p2, double x2, double y2) {
    model->meshPoints[p1].x = x1;
    model->meshPoints[p1].y = y1;
    model->meshPoints[p2].x = x2;
    model->meshPoints[p2].y = y2;
    MeshEdgeRecord& edge = model->meshEdges[e];
    edge.P1 = p1;
    edge.P2 = p2;
    edge.Rand_Typ = 2;
    // For the bottom of element 1 of 8: dx = 5, dy = (7 - 14.5) - (8 - 14) = -1.5, length about
    // 5.22.
    edge.Randlaenge = std::hypot(x2 - x1, y2 - y1);
  }
};

void BM_ClipElementWithLayer(benchmark::State& state) {
  SlopeModel slope(8);
  const LayerRecord& layer = slope.model->layers[2];
  // Slot 0 is a placeholder, so the copied polygon stays 1-based like the layer's own.
  std::vector<double> lx(1), ly(1);
  for (int i = 1; i <= layer.polygonPointCount; ++i) {
    lx.push_back(layer.polygonXY[i].x);
    ly.push_back(layer.polygonXY[i].y);
  }
  const ElementRecord& e = slope.model->elements[4];
  // The workspace size is found once, outside the loop, so only the clipping is timed.
  const int ws = ClipWorkspaceSlots(e.polygonPointCount, layer.polygonPointCount);
  ClipWorkspace workspace;
  // The argument selects clipping without (0) or with (1) the centroid.
  const int centroid = static_cast<int>(state.range(0));
  for (auto _ : state) {
    double area = 0, cx = 0, cy = 0;
    int status = 0;
    IntersectPolygons(e.polygonX, e.polygonY, e.polygonPointCount, lx, ly, layer.polygonPointCount, ws,
                      workspace, area, centroid, cx, cy, status);
    benchmark::DoNotOptimize(area);
    benchmark::DoNotOptimize(cx);
  }
}
BENCHMARK(BM_ClipElementWithLayer)->Arg(0)->Arg(1);

void BM_ElementWeights(benchmark::State& state) {
  SlopeModel slope(static_cast<int>(state.range(0)));
  ModelArrays& m = *slope.model;
  for (auto _ : state) {
    int status = 0;
    ComputeElementWeights(m.projectSettings, m.objectCounts, m.meshSizes, m.elements, m.meshEdges,
                          m.meshPoints, m.groundWater, m.layers, status);
    benchmark::DoNotOptimize(m.elements[1].weightG);
  }
  // Counts one item per element.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ElementWeights)->Arg(8)->Arg(32);

void BM_EdgeStrength(benchmark::State& state) {
  SlopeModel slope(static_cast<int>(state.range(0)));
  ModelArrays& m = *slope.model;
  for (auto _ : state) {
    AverageEdgeStrengthFromLayers(m.meshSizes, m.objectCounts, m.meshEdges, m.meshPoints, m.layers,
                                  m.projectSettings, m.optimisation);
    benchmark::DoNotOptimize(m.meshEdges[1].tanPhi);
  }
  // Two kinematic edges per element, so 2 x columns items per pass.
  state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_EdgeStrength)->Arg(8)->Arg(32);

}  // namespace
}  // namespace zor
