// The mechanism evaluation: mesh geometry, element weights and loads, kinematics, statics and the
// target, in their fixed order.
#include "analysis/evaluation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/analysis_geometry.h"
#include "analysis/flank_forces.h"
#include "analysis/kinematics.h"
#include "analysis/statics.h"
#include "loads/anchors.h"
#include "loads/area_line_loads.h"
#include "loads/capillary_zone.h"
#include "loads/edge_strength.h"
#include "loads/edge_water_pressure.h"
#include "loads/element_weights.h"
#include "loads/geometry_refresh.h"
#include "loads/members.h"
#include "loads/piles.h"
#include "loads/suction.h"
#include "loads/surface_loads.h"
#include "mesh/element_polygons.h"
#include "mesh/held_points.h"
#include "mesh/point_variables.h"
#include "mesh/polyline.h"
#include "mesh/shape_checks.h"
#include "platform/services.h"
#include "util/geometry.h"

namespace zor {
namespace {

// Error box built from text ids in the information style; callers show it only when messages are
// on.
void ShowError(int textId) {
  MessageBoxFromIds(textId, kCaptionErrorMessage, kStyleInformation);
}

// The points a bearing-load objective holds although their degree of freedom would let them move.
void ReportHeldPoints(const ModelArrays& m) {
  // Nothing is shown when no point is held.
  const std::vector<int> held = HeldPoints(m.meshSizes, m.meshPoints);
  if (!held.empty())
    MessageBoxWithText(TextNamingPoints(kTextHeldEnds, held), kCaptionHeldEnds, kStyleInformation);
}

// Whether a kinematic edge is shorter than the length given.
bool HasDegenerateEdge(const MeshSizes& sizes, const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                       double shortest) {
  // Only kinematic edges are checked, capped at the array size.
  for (int k = 1; k <= std::min(sizes.kinematicEdgeCount, kMaxEdges); ++k) {
    if (edges[k].Randlaenge < shortest) return true;
  }
  return false;
}

// Whether an element's area is below the area given.
bool HasDegenerateElement(const MeshSizes& sizes, const Arr1<ElementRecord, kMaxElements>& elements,
                          double smallest) {
  for (int k = 1; k <= std::min(sizes.elementCount, kMaxElements); ++k) {
    // The absolute value is compared, so the sign of an element's area does not matter.
    if (std::abs(elements[k].Flaeche) < smallest) return true;
  }
  return false;
}

// Whether the mesh counts fit the arrays; a model that passed the load always does.
bool CountsFitCapacities(const MeshSizes& sizes) {
  // Each element owns exactly two kinematic edges, so kinematicEdgeCount must be 2 x elementCount;
  // within these bounds the loops below can index the fixed arrays.
  return sizes.elementCount >= 1 && sizes.elementCount <= kMaxElements &&
         sizes.kinematicEdgeCount == 2 * sizes.elementCount && sizes.edgeCount >= sizes.kinematicEdgeCount &&
         sizes.edgeCount <= kMaxEdges && sizes.pointCount >= 1 && sizes.pointCount <= kMaxPointSlots &&
         sizes.Anzahl_Flex_Raender >= 0 && sizes.Anzahl_Flex_Raender <= kMaxDisplacementEdges &&
         sizes.outerEdgeExtent >= 0 && sizes.outerEdgeExtent <= kMaxOuterEdges;
}

// The consecutive-layer overlap test of the first evaluation. Returns true at the first overlap
// and names its two segments' end points (upper layer first) in the crossing points.
bool FindLayerOverlap(const ObjectCounts& counts, const Arr1<LayerRecord, kMaxObjects>& layers,
                      Arr1<double, kMaxCrossingPoints>& crossX, Arr1<double, kMaxCrossingPoints>& crossY) {
  // Layer i is taken as the upper and i + 1 as the lower; only neighbouring layers are compared.
  const int layerCount = std::min(counts.layerCount, kMaxObjects);
  for (int i = 1; i <= layerCount - 1; ++i) {
    const LayerRecord& up = layers[i];
    const LayerRecord& low = layers[i + 1];
    const int n = std::clamp(up.pointCount, 0, kMaxPolylinePoints);
    const int m = std::clamp(low.pointCount, 0, kMaxPolylinePoints);
    if (n < 1 || m < 1) continue;
    // When the upper layer's lowest point is not below the lower layer's highest, the two cannot
    // overlap.
    if (up.yMin >= low.yMax) continue;
    int a = 0, b = 0, c = 0, d = 0;  // the named points: a, b of the upper layer, c, d of the lower
    // The lower layer starts above the upper at the left end. The upper's first segment is named
    // (point 1 twice when it has one point), and the lower's first point twice.
    if (low.y[1] > up.y[1]) {
      a = 1;
      b = std::min(2, n);
      c = d = 1;
    } else if (low.y[m] > up.y[n]) {
      a = std::max(n - 1, 1);
      b = n;
      c = std::max(m - 1, 1);
      d = m;
    } else {
      // Otherwise the first strictly crossing segment pair is named; a stays 0 until one is found,
      // and finding one ends both loops.
      for (int j = 1; j <= n - 1 && a == 0; ++j) {
        for (int k = 1; k <= m - 1; ++k) {
          // End segment pairs are skipped where the upper layer is at or above the lower at the
          // point next to the end, so layers that meet at their ends are not reported.
          if (j == 1 && k == 1 && up.y[2] >= low.y[2]) continue;
          if (j == n - 1 && k == m - 1 && up.y[n - 1] >= low.y[m - 1]) continue;
          // Segments that share an end point only touch there, which is not an overlap.
          const bool shared = (up.x[j] == low.x[k] && up.y[j] == low.y[k]) ||
                              (up.x[j] == low.x[k + 1] && up.y[j] == low.y[k + 1]) ||
                              (up.x[j + 1] == low.x[k] && up.y[j + 1] == low.y[k]) ||
                              (up.x[j + 1] == low.x[k + 1] && up.y[j + 1] == low.y[k + 1]);
          if (shared) continue;
          if (SegmentsCrossStrictly(up.x[j], up.y[j], up.x[j + 1], up.y[j + 1], low.x[k], low.y[k],
                                    low.x[k + 1], low.y[k + 1])) {
            a = j;
            b = j + 1;
            c = k;
            d = k + 1;
            break;
          }
        }
      }
      // No crossing was found, so the next layer pair is tested.
      if (a == 0) continue;
    }
    // Points 1 and 2 lie on the upper layer and points 3 and 4 on the lower.
    crossX[1] = up.x[a];
    crossY[1] = up.y[a];
    crossX[2] = up.x[b];
    crossY[2] = up.y[b];
    crossX[3] = low.x[c];
    crossY[3] = low.y[c];
    crossX[4] = low.x[d];
    crossY[4] = low.y[d];
    return true;
  }
  return false;
}

}  // namespace

void PrepareFirstEvaluation(ModelArrays& m, AnalysisContext& context, int& status, bool& firstEvaluationError,
                            bool messages) {
  m.optimisation.invalidGeometry = false;
  // The start value of the safety-factor solve goes back to 1 for a new series of evaluations.
  context.state.safetyFactorStart = 1.0;
  if (messages) ReportHeldPoints(m);
  const MeshSizes& sizes = m.meshSizes;
  for (int k = 1; k <= std::min(sizes.elementCount, kMaxElements); ++k) {
    // Elements with an assigned weight (GammaFlag > 0) take it as their effective unit weight;
    // edges with assigned strength restore tanPhi and c from their inputs.
    if (m.elements[k].GammaFlag > 0) m.elements[k].gammaEffective = m.elements[k].gamma;
  }
  for (int k = 1; k <= std::min(sizes.edgeCount, kMaxEdges); ++k) {
    MeshEdgeRecord& edge = m.meshEdges[k];
    if (edge.ScherFlag > 0) {
      edge.tanPhi = edge.tanPhiInput;
      edge.c = edge.cInput;
    }
  }
  ObjectCounts& counts = m.objectCounts;
  // Load geometry is prepared once here, only for the kinds that are present.
  if (counts.areaLoadCount > 0) PrepareAreaLoads(counts.areaLoadCount, m.areaLoads);
  if (counts.anchorCount > 0) PrepareAnchorGeometry(counts.anchorCount, m.anchors);
  if (counts.pileCount > 0) PreparePileGeometry(counts.pileCount, m.piles);
  if (counts.memberCount > 0) PrepareMemberPolygons(counts.memberCount, m.members);
  status = 0;
  firstEvaluationError = false;
  // An overlap refreshes the mesh geometry and marks the first evaluation erroneous. It also sets
  // status -1, which fails point 1 in the bounds test unless unpacking overwrites it.
  if (counts.layerCount >= 2 && FindLayerOverlap(counts, m.layers, m.projectSettings.crossingPointsX,
                                                 m.projectSettings.crossingPointsY)) {
    m.projectSettings.geometryErrorShown = true;
    if (messages) ShowError(kTextLayersOverlap);
    int refreshStatus = 0;
    RefreshMeshGeometry(counts, m.layers, m.meshSizes, m.meshPoints, m.optimisation, m.surfaceLoads,
                        m.projectSettings, refreshStatus);
    status = -1;
    firstEvaluationError = true;
  }
  if (m.capillary.aktiv_flag) ComputePartialSaturationZone(counts, m.groundWater, m.capillary, m.layers);
  const int members = std::min(m.objectCounts.memberCount, kMaxObjects);
  // The first self-intersecting member ends the loop, so at most one message is shown.
  for (int i = 1; i <= members; ++i) {
    const MemberRecord& member = m.members[i];
    if (PolygonSelfIntersects(std::min(member.Anzahl_Punkte_n, kMaxPolylinePoints), member.x, member.y)) {
      if (messages) ShowError(kTextMemberOverlaps);
      firstEvaluationError = true;
      break;
    }
  }
}

void EvaluateMechanism(ModelArrays& m, AnalysisContext& context, EvaluationRole role) {
  OptimisationRecord& o = m.optimisation;
  ProjectSettingsRecord& s = m.projectSettings;
  MeshSizes& sizes = m.meshSizes;
  EvaluationWorkspace& ws = *context.workspace;
  // Messages appear only on counted evaluation number 1; kSilentFirst does the same
  // first-evaluation work without message boxes.
  const bool messages = role == EvaluationRole::kByCount && o.evaluationCount == 1;
  const bool first = messages || role == EvaluationRole::kSilentFirst;
  // Marks the mechanism invalid and hands the optimisers the failure value.
  auto failureExit = [&] {
    o.invalidGeometry = true;
    o.targetValue = o.failureValue;
  };

  int status = 0;
  // The statics adds to the tension penalty, so it starts at 0 in each evaluation.
  o.tensionPenalty = 0.0;
  bool firstEvaluationError = false;
  if (first) PrepareFirstEvaluation(m, context, status, firstEvaluationError, messages);
  o.invalidGeometry = false;
  // Checked before any loop indexes the fixed arrays by these counts.
  if (!CountsFitCapacities(sizes)) {
    failureExit();
    return;
  }
  const int ne = sizes.elementCount;
  const int flexEdges = sizes.Anzahl_Flex_Raender;

  // Prescribed velocities of the driving bodies behind the element entries.
  for (int k = 1; k <= flexEdges; ++k) {
    // Displacement edge k sits in the entries after the 2 x ne element entries: ne 3 and k 1 give
    // entries 7 and 8.
    const int entry = 2 * (ne + k);
    if (entry <= kMaxEdges) {
      m.meshEdges[entry - 1].velocityEntry = m.displacementEdges[k].directionX;
      m.meshEdges[entry].velocityEntry = m.displacementEdges[k].directionY;
    }
  }

  // Point placement.
  if (o.variableCount > 0 && !o.keepGeometry) {
    // keepGeometry leaves the points where they are; otherwise the variables place them, and the
    // status returned feeds the bounds test for point 1.
    status = UnpackPointVariables(sizes.pointCount, m.meshPoints, o.variableCount, o.variables, sizes.vflag,
                                  m.objectCounts, m.layers, s, sizes, sizes.columnCountCopy);
  }
  const LayerRecord& ground = m.layers[1];
  if (first && sizes.AutoTyp != 0 && o.variableCount > 0) {
    // On the first evaluation of an automatic mesh, point 1 is put on the ground line.
    PlacePointOneOnGround(sizes.pointCount, m.meshPoints, sizes.columnCountCopy, ground);
  }
  for (int row = 1; row <= sizes.outerEdgeExtent; ++row) {
    const int point = m.outerEdges[row].point;
    // An out-of-range point index leaves the arc position unchanged.
    if (point >= 1 && point <= kMaxPointSlots) m.outerEdges[row].arcPosition = m.meshPoints[point].layerValue;
  }

  // Bounds test: no message, also not on the first evaluation.
  for (int p = 1; p <= sizes.pointCount; ++p) {
    const MeshPointRecord& point = m.meshPoints[p];
    const bool inside = point.x >= s.xmin && point.x <= s.xmax && point.y >= s.ymin && point.y <= s.ymax;
    // Point 1 also fails when status is -1, from unpacking or from the layer overlap found in the
    // preparation.
    if (!inside || (p == 1 && status == -1)) {
      failureExit();
      return;
    }
  }

  if (first) {
    for (int p = 1; p <= sizes.pointCount; ++p) {
      MeshPointRecord& point = m.meshPoints[p];
      // The first evaluation's points and variables become the old values.
      point.oldX = point.x;
      point.oldY = point.y;
      point.oldLayerValue = point.layerValue;
    }
    for (int k = 1; k <= std::min(o.variableCount, kMaxVariables); ++k) o.oldVariables[k] = o.variables[k];
  }

  // A failed check ends a later evaluation at once; the first evaluation reports it and goes on.
  auto checkFailed = [&](int messageId) {
    // On the first evaluation the error is recorded and the checks go on, so every message can
    // show; the exit comes at the end through firstEvaluationError.
    if (!first) return true;
    if (messageId != 0 && messages) ShowError(messageId);
    firstEvaluationError = true;
    return false;
  };

  // Lengths are needed by the short-edge test just below.
  ComputeEdgeLengthsAndNormals(sizes.edgeCount, m.meshPoints, m.meshEdges);
  ComputeEdgeMidpointsAndCentroids(sizes, m.elements, m.meshEdges, m.meshPoints);

  // A point slid onto its neighbour leaves a joint of no length: its forces mean nothing.
  const double width = std::abs(s.xmax - s.xmin);
  // Thresholds scale with the box width: an edge shorter than kDegenerateLengthShare x width, or
  // an area below kDegenerateAreaShare x width squared, counts as degenerate.
  const bool shortEdge = HasDegenerateEdge(sizes, m.meshEdges, kDegenerateLengthShare * width);
  if (shortEdge && checkFailed(kTextDegenerateMechanism)) {
    failureExit();
    return;
  }

  for (int i = 1; i <= flexEdges; ++i) {
    const int edge = sizes.Randnummer[i];
    // Each displacement edge must name an existing edge of non-zero length.
    if (edge < 1 || edge > kMaxEdges || m.meshEdges[edge].Randlaenge == 0.0) status = -1;
  }
  // This failure has no message of its own.
  if (status != 0 && checkFailed(0)) {
    failureExit();
    return;
  }

  // Inner edges crossing the ground-surface line.
  bool crossing = false;
  PolylineCrossesEdges(sizes.kinematicEdgeCount, m.meshEdges, m.meshPoints, ground.pointCount, ground.x,
                       ground.y, flexEdges, sizes.Randnummer, s.crossingPointsX, s.crossingPointsY, crossing);
  if (crossing) {
    if (first) s.geometryErrorShown = true;
    if (checkFailed(kTextGroundLineCrossed)) {
      failureExit();
      return;
    }
  }

  const ElementPolygonServices services{&BuildElementPolygon, &PolygonSelfIntersects,
                                        &ComputeEdgeMidpointsAndCentroids};
  // The weight pass sets status; the polygon routines it needs are passed as function pointers.
  ComputeElementWeights(s, m.objectCounts, sizes, m.elements, m.meshEdges, m.meshPoints, m.groundWater,
                        m.layers, status, services);
  if (status != 0 && checkFailed(kTextWeightsFailed)) {
    failureExit();
    return;
  }
  // An element of almost no area is as invalid as one that crosses itself (said once).
  if (status == 0 && !shortEdge &&
      HasDegenerateElement(sizes, m.elements, kDegenerateAreaShare * width * width) &&
      checkFailed(kTextDegenerateMechanism)) {
    failureExit();
    return;
  }

  if (m.capillary.aktiv_flag && m.capillary.pointCount > 0) {
    ComputePartialSaturationForces(m.objectCounts, sizes, m.elements, m.meshPoints, m.meshEdges,
                                   m.groundWater, m.capillary, m.objectCounts, m.layers, s, status);
    // A band that cannot be clipped leaves the weights unknown, as a failed weight pass does.
    if (status != 0 && checkFailed(kTextWeightsFailed)) {
      failureExit();
      return;
    }
  } else {
    // Without capillary forces the suction values are zeroed, so none survives from an earlier
    // evaluation.
    for (int k = 1; k <= sizes.edgeCount; ++k) {
      m.meshEdges[k].SU = 0.0;
      m.meshEdges[k].SUx = 0.0;
      m.meshEdges[k].SUy = 0.0;
    }
  }

  if (o.ZielFlag == 2) {
    // A safety-factor target (ZielFlag 2) clears phi_mult and c_mult.
    s.phi_mult = 0.0;
    s.c_mult = 0.0;
  }
  // Edges with assigned values start every evaluation from them: the members reduce their
  // cohesion later on, and the admissible tension must not see the previous reduction.
  for (int k = 1; k <= sizes.kinematicEdgeCount; ++k) {
    if (m.meshEdges[k].ScherFlag > 0) m.meshEdges[k].c = m.meshEdges[k].cInput;
  }
  AverageEdgeStrengthFromLayers(sizes, m.objectCounts, m.meshEdges, m.meshPoints, m.layers, s, o);

  status = SetUpEdgeSystem(sizes, m.displacementEdges, m.meshEdges, ws);
  // A singular edge system skips kinematics, loads and statics. On the first evaluation status
  // stays nonzero, and the exit follows at the end.
  if (status != 0) {
    if (checkFailed(kTextEdgeSystemSingular)) {
      failureExit();
      return;
    }
  } else {
    SolveKinematics(o.vrmin, o.vrmax, m.meshEdges, ws);
    for (int k = 1; k <= ne; ++k) {
      // Velocity entries 2k-1 and 2k are element k's x and y.
      m.elements[k].vx = ws.velocity[2 * k - 1];
      m.elements[k].vy = ws.velocity[2 * k];
    }
    if (s.dilatancyOn) {
      // Reset before the search, which can set it on a deadline or a cancel request.
      context.dilatancy.interrupted = false;
      const int failed =
          SearchDilatancySigns(s, sizes, m.displacementEdges, m.elements, m.meshEdges, ws, context.dilatancy);
      // Inside an optimisation a mechanism without a valid dilatant kinematics is no candidate;
      // a single calculation goes on and the finishing step reports it.
      if (failed != 0 && (!first || context.dilatancy.inOptimisation)) {
        failureExit();
        return;
      }
    }

    // Water pressure needs an active groundwater record and at least two water-table points;
    // otherwise the pore forces are zeroed.
    if (m.groundWater.AktivFlag == 1 && m.objectCounts.waterTablePointCount > 1) {
      ComputeEdgeWaterPressure(m.groundWater, m.objectCounts.waterTablePointCount, ne, m.elements,
                               sizes.edgeCount, m.meshEdges, m.layers, sizes.pointCount, m.meshPoints);
    } else {
      for (int k = 1; k <= sizes.edgeCount; ++k) {
        m.meshEdges[k].U = 0.0;
        m.meshEdges[k].Ux = 0.0;
        m.meshEdges[k].Uy = 0.0;
      }
    }

    // Every load routine rebuilds its element shares from scratch, also for a count of 0, so
    // that no share of a deleted load survives.
    const ObjectCounts& counts = m.objectCounts;
    DistributeSurfaceLoadsToTopEdges(counts, sizes, m.elements, m.meshPoints, m.surfaceLoads);
    DistributeAreaLoadsToElements(counts, sizes, m.areaLoads, m.elements, m.meshPoints, m.meshEdges,
                                  m.layers);
    DistributeLineLoadsToElements(counts.lineLoadCount, m.lineLoads, ne, m.elements, sizes.kinematicEdgeCount,
                                  sizes.edgeCount, m.meshEdges, sizes.pointCount, m.meshPoints, m.layers,
                                  sizes.outerEdgeCount, m.outerEdges);
    TransferAnchorForcesToElements(counts.anchorCount, m.anchors, sizes, m.elements, m.meshEdges,
                                   m.meshPoints);
    TransferPileForcesToElements(counts.pileCount, m.piles, sizes, m.elements, m.meshEdges, m.meshPoints);
    DistributeMemberWeights(counts.memberCount, m.members, ne, m.elements, sizes.kinematicEdgeCount,
                            m.meshEdges, sizes.pointCount, m.meshPoints);

    AssembleElementLoadVectors(s, m.objectCounts, sizes, m.elements, m.meshEdges, m.capillary.suctionInEffect,
                               ws);
    if (s.calc3D) {
      // Flank forces are zeroed before they are added, so they never build up across evaluations.
      for (int k = 1; k <= ne; ++k) {
        m.elements[k].flankx = 0.0;
        m.elements[k].flankz = 0.0;
      }
      AddFlankForcesToLoadVectors(s, ne, ws.velocity, m.elements, ws);
    }
    // The statics result replaces any earlier status.
    status =
        ComputeEdgeForcesAndWork(o.ZielFlag, m.meshEdges, ws, context.state.externalWork, o.tensionPenalty);
  }

  if (messages && status != 0) ShowError(kTextStaticsFailed);
  // Every first-evaluation error that was let through ends the evaluation here.
  if (status != 0 || firstEvaluationError || o.invalidGeometry) {
    failureExit();
    return;
  }

  if (o.ZielFlag == 2) {
    // The target is safetyFactorStart as it stands after the call. The value left there also
    // serves as the start of the next evaluation, and only the first-evaluation preparation resets
    // it to 1.
    const int solved = SolveSafetyFactor(sizes, ws, m.meshEdges, context.state.externalWork, o.lowerBound,
                                         o.tensionPenalty, context.state.safetyFactorStart, context.solver);
    if (messages && solved != 0) ShowError(kTextSafetyFactorFailed);
    o.targetValue = solved == 0 ? context.state.safetyFactorStart : o.failureValue;
  } else {
    // For other targets the result is the external work summed by the statics.
    o.targetValue = context.state.externalWork;
  }
  // No stage may hand a number that is not finite to the optimisers or the report.
  if (!std::isfinite(o.targetValue) || !std::isfinite(o.tensionPenalty)) {
    // The penalty is zeroed too, so neither value reaches the optimisers.
    o.tensionPenalty = 0.0;
    failureExit();
  }
}

}  // namespace zor
