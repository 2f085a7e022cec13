// Grid search over the auxiliary points of a one-row slope mesh.
#include "analysis/pre_optimisation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/optimisation.h"
#include "loads/polygon_clipping.h"
#include "mesh/point_variables.h"
#include "mesh/polyline.h"
#include "mesh/slope_mesh.h"
#include "platform/services.h"

namespace zor {
namespace {

// Keeps the grid off both ends of the ground: with delta = (L - 2 * kArcMargin) / kGridSteps the
// positions run from kArcMargin to L - kArcMargin, 21 of them.
constexpr double kArcMargin = 1e-8;
constexpr int kGridSteps = 20;

// Both arrays are indexed 1..kMaxAuxPoints like the auxiliary point record; index 0 stays unused.
struct AuxPoints {
  std::array<double, kMaxAuxPoints + 1> x{};
  std::array<double, kMaxAuxPoints + 1> y{};
};

AuxPoints SaveAuxPoints(const AuxPointRecord& aux) {
  AuxPoints saved;
  for (int i = 1; i <= kMaxAuxPoints; ++i) {
    saved.x[i] = aux.auxX[i];
    saved.y[i] = aux.auxY[i];
  }
  return saved;
}

// alsoCopy also writes auxXCopy and auxYCopy, so the copies match the restored points.
void RestoreAuxPoints(const AuxPoints& saved, AuxPointRecord& aux, bool alsoCopy) {
  for (int i = 1; i <= kMaxAuxPoints; ++i) {
    aux.auxX[i] = saved.x[i];
    aux.auxY[i] = saved.y[i];
    if (alsoCopy) {
      aux.auxXCopy[i] = saved.x[i];
      aux.auxYCopy[i] = saved.y[i];
    }
  }
}

}  // namespace

void PreOptimizeSlopeAuxPoints(ModelArrays& m, AnalysisContext& context, MeshSessionState& session) {
  OptimisationRecord& o = m.optimisation;
  MeshSizes& sizes = m.meshSizes;
  AuxPointRecord& aux = m.auxPoints;
  const LayerRecord& ground = m.layers[1];
  const ProjectSettingsRecord& s = m.projectSettings;
  const int n = sizes.elementCount;
  const int vflag = sizes.vflag;

  o.evaluationCount = 1;
  o.elapsedTime = TimerSeconds() - o.startTime;
  o.keepGeometry = true;
  // best starts at the failure value, so a candidate counts only when its target value is below
  // it.
  double best = o.failureValue;
  // The mesh points before the search, put back when no candidate beats the reference.
  for (int p = 1; p <= sizes.pointCount; ++p) {
    MeshPointRecord& point = m.meshPoints[p];
    point.oldX = point.x;
    point.oldY = point.y;
    point.oldLayerValue = point.layerValue;
  }
  // The geometry from before the search competes only when it was valid and tension-free;
  // otherwise only the failure value has to be beaten.
  const double reference = !o.invalidGeometry && o.tensionPenalty == 0.0 ? o.targetValue : o.failureValue;
  // The variables the geometry was placed from: packing the restored geometry anew would not
  // give them back to the last bit, and the swarm is to start from the mechanism evaluated.
  const auto startVariables = o.variables;

  aux.failureLinePointCount = n - 1;
  aux.surfaceLinePointCount = n - 1;
  aux.Anzahl_Hilfspunkte = kMaxAuxPoints;
  aux.copyPointCount = kMaxAuxPoints;
  session.innerEdgesVertical = sizes.copiedCoordinateCount == n - 1;
  BuildAuxPointTopology(n, aux, session.innerEdgesVertical);
  // When any condition fails, L is 0, the grid loop does not run and the old geometry is restored
  // below.
  const bool usable =
      (vflag == 1 || vflag == -1) && n >= 1 && 2 * n + 2 <= sizes.pointCount && ground.pointCount >= 2;
  // P1 and P2 swap with the slope direction; for n = 5 and vflag = 1, P1 is mesh point 7 and P2 is
  // point 12.
  const int p1Point = vflag == 1 ? n + 2 : 2 * n + 2;
  const int p2Point = vflag == 1 ? 2 * n + 2 : n + 2;
  const AuxPoints before = SaveAuxPoints(aux);

  const int groundPoints = std::min(ground.pointCount, kMaxPolylinePoints);
  const double L = usable ? ground.segments.cumulativeLength[groundPoints] : 0.0;
  const double delta = (L - 2.0 * kArcMargin) / kGridSteps;
  // The shortest ground segment is the smallest chord P1-P2 that is tried.
  double shortest = L;
  for (int i = 1; i < groundPoints; ++i) shortest = std::min(shortest, ground.segments.segmentLength[i]);

  // Moves the mesh point onto the ground at arc position s.
  auto placeOnGround = [&](int point, double s) {
    MeshPointRecord& p = m.meshPoints[point];
    PolylinePointAtArcLength(s, p.x, p.y, ground.pointCount, ground.x, ground.y, ground.segments);
    p.layerValue = s;
  };
  // Rebuilds the mechanism from the auxiliary points; false when it cannot be built.
  auto rebuild = [&]() {
    if (ConstructSlopeAuxPoint(n, m.meshPoints, aux, vflag) < 0) return false;
    if (ProjectMeshNodesToSurface(n, aux, m.meshPoints, ground, o.ZielFlag, vflag) != 0) return false;
    // Point 1 follows its neighbours on the ground, as the point placement puts it.
    PlacePointOneOnGround(sizes.pointCount, m.meshPoints, sizes.columnCountCopy, ground);
    return true;
  };

  AuxPoints bestAux;
  double bestS1 = 0.0, bestS2 = 0.0;
  for (int i = 0; usable && i < kGridSteps; ++i) {
    o.elapsedTime = TimerSeconds() - o.startTime;
    if (o.elapsedTime > o.timeLimit) break;
    ShowOptimisationProgress(o);
    const double s1 = kArcMargin + i * delta;
    placeOnGround(p1Point, s1);
    // j starts above i, so s1 < s2 always; with 20 steps that gives 210 pairs.
    for (int j = i + 1; j <= kGridSteps; ++j) {
      const double s2 = kArcMargin + j * delta;
      placeOnGround(p2Point, s2);
      const double x1 = m.meshPoints[p1Point].x, y1 = m.meshPoints[p1Point].y;
      const double x2 = m.meshPoints[p2Point].x, y2 = m.meshPoints[p2Point].y;
      const double dx = x2 - x1;
      const double dy = y2 - y1;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d * d < 1e-8 || d < shortest) continue;
      bool vertexBetween = false;
      // A pair is kept only if a ground vertex lies strictly between s1 and s2, so the chord
      // crosses a bend of the ground.
      for (int v = 1; v <= groundPoints; ++v) {
        const double c = ground.segments.cumulativeLength[v];
        vertexBetween = vertexBetween || (s1 < c && c < s2);
      }
      if (!vertexBetween) continue;
      if (!(dx > 0.0 && (vflag == 1 ? dy > 0.0 : dy < 0.0))) continue;
      // The box for P4 spans from the model's lowest y up to y2 (vflag 1) or y1 (vflag -1); for x1
      // = 0, x2 = 6, d = 10 and vflag 1, xb = max(6, min(8, xmax)).
      double xa = 0.0, xb = 0.0;
      const double ya = s.ymin;
      double yb = 0.0;
      if (vflag == 1) {
        xa = x1;
        xb = std::max(x2, std::min((x1 + x2 + d) / 2.0, s.xmax));
        yb = y2;
      } else {
        xa = std::max({x1, (x1 + x2 - d) / 2.0, s.xmin});
        xb = x2;
        yb = y1;
      }
      // k = 1..8 covers 10 % to 80 % of the box width and l = 1..10 covers 10 % to 100 % of its
      // height: 80 positions of P4 per pair.
      for (int k = 1; k <= 8; ++k) {
        for (int l = 1; l <= 10; ++l) {
          const double x4 = xa + k * (xb - xa) / 10.0;
          const double y4 = ya + l * (yb - ya) / 10.0;
          // The empty first entry fills index 0, so P1, P4 and P2 sit at 1..3; only a triangle of
          // non-negative signed area is tried.
          const std::array<XY, 4> triangle = {XY{}, XY{x1, y1}, XY{x4, y4}, XY{x2, y2}};
          if (PolygonAreaPairs(3, triangle) < 0.0) continue;
          aux.auxX[1] = x1;
          aux.auxY[1] = y1;
          aux.auxX[2] = x2;
          aux.auxY[2] = y2;
          aux.auxX[4] = x4;
          aux.auxY[4] = y4;
          // A mechanism that cannot be built is skipped and not counted as an evaluation.
          if (!rebuild()) continue;
          ++o.evaluationCount;
          EvaluateMechanism(m, context);
          // ESC has no effect here, but the window paints and shows the progress line; an ESC
          // pressed meanwhile ends the swarm at its first poll.
          KeepWindowAlive();
          if (o.invalidGeometry || o.tensionPenalty != 0.0) continue;
          // The comparison is strict, so on a tie the first candidate found stays.
          if (o.targetValue < best) {
            best = o.targetValue;
            bestAux = SaveAuxPoints(aux);
            bestS1 = s1;
            bestS2 = s2;
          }
        }
      }
    }
  }

  // The best candidate wins only when it is strictly below the reference.
  if (usable && reference > best) {
    RestoreAuxPoints(bestAux, aux, true);
    // P1 and P2 are placed again because later candidates moved them, then the mesh is rebuilt and
    // evaluated so the model holds the state of the best candidate.
    placeOnGround(p1Point, bestS1);
    placeOnGround(p2Point, bestS2);
    rebuild();
    ++o.evaluationCount;
    EvaluateMechanism(m, context);
    // Variables are packed from the new mesh; in the other branch the saved variables come back
    // instead.
    PackPointVariables(sizes.pointCount, m.meshPoints, o.variableCount, o.variables, sizes.vflag, sizes,
                       sizes.columnCountCopy, m.objectCounts, m.layers, m.projectSettings);
  } else {
    for (int p = 1; p <= sizes.pointCount; ++p) {
      MeshPointRecord& point = m.meshPoints[p];
      point.x = point.oldX;
      point.y = point.oldY;
      point.layerValue = point.oldLayerValue;
    }
    // The auxiliary points go back with the mesh, so that a saved file keeps matching points.
    RestoreAuxPoints(before, aux, false);
    o.variables = startVariables;
  }
  // The geometry flag set at the start holds only for the search.
  o.keepGeometry = false;
  o.elapsedTime = TimerSeconds() - o.startTime;
}

}  // namespace zor
