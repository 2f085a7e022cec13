// Generation of the bearing-load and slope meshes from the auxiliary points.
#include "mesh/slope_mesh.h"

#include <algorithm>
#include <cmath>

#include "mesh/element_polygons.h"
#include "mesh/mesh_preparation.h"
#include "mesh/point_variables.h"
#include "mesh/polyline.h"
#include "mesh/regular_layout.h"
#include "mesh/regular_mesh.h"
#include "mesh/topology.h"
#include "util/arrays.h"
#include "util/picking.h"

namespace zor {
namespace {

// Unit weight that RebuildSlopeMechanismFromAuxPoints writes into every element of the regenerated
// row, replacing whatever the elements held before.
constexpr double kDefaultElementGamma = 20.0;

// Arc position of (x, y) along the ground polyline; the mesh code uses it to order points along
// the ground and to compare them with P3.
double ArcPosition(const LayerRecord& ground, double x, double y) {
  return PolylineArcLengthAt(x, y, ground.pointCount, ground.x, ground.y, ground.segments);
}

// Inverse of ArcPosition: the ground point at arc position s.
XY GroundPointAt(const LayerRecord& ground, double s) {
  XY point;
  PolylinePointAtArcLength(s, point.x, point.y, ground.pointCount, ground.x, ground.y, ground.segments);
  return point;
}

void SetPoint(MeshPointRecord& point, int type, int dependency) {
  point.OptTyp = type;
  point.AbhaengigkeitsFlag = dependency;
}

// Whether the counts are those the mesh command sets for a one-row mesh of n elements.
bool HasOneRowCounts(const MeshSizes& sizes) {
  const int n = sizes.elementCount;
  // Example n = 3: one displacement edge, 3 columns, 6 kinematic edges, 4 free edges, 10 edges and
  // 8 points, the same counts PresetGeneratedMesh writes for that n.
  return n >= 1 && n <= kMaxElements && sizes.Anzahl_Flex_Raender == 1 && sizes.Anzahl_Spalten == n &&
         sizes.kinematicEdgeCount == 2 * n && sizes.freeEdgeCount == n + 1 && sizes.edgeCount == 3 * n + 1 &&
         sizes.pointCount == 2 * n + 2;
}

}  // namespace

void BuildSlopeMeshTopology(int elementCount, int ZielFlag, int vflag, const MeshSessionState& session,
                            MeshPointArray& points, MeshEdgeArray& edges, ElementArray& elements,
                            AuxPointRecord& aux) {
  // An out-of-range count returns before anything is written.
  const int n = elementCount;
  if (n < 1 || n > kMaxElements) return;
  const bool slope = ZielFlag == 2;
  // The three point lists pair column k with failure-curve point n+2+k below and ground point k+1
  // above; for n = 3 they hold 6, 7 and 2, 3. Flag 1 makes ProjectMeshNodesToSurface aim that
  // column at the curve's centre, 0 keeps it vertical.
  for (int k = 1; k <= n - 1; ++k) {
    aux.failureLinePoints[k] = n + 2 + k;
    aux.surfaceLinePoints[k] = k + 1;
    aux.radialColumnFlags[k] = session.innerEdgesVertical ? 0 : 1;
  }
  // Every point starts as type 1 with dependency 0; the lines below then overwrite only the points
  // whose type differs, so this reset has to come first.
  for (int p = 1; p <= 2 * n + 2; ++p) SetPoint(points[p], 1, 0);
  for (int e = 1; e <= 3 * n + 1; ++e) edges[e].ScherFlag = 0;
  // Only the even edges 2, 4, ..., 2n-2 take the session's Janbu choice; every other edge, edge 2n
  // included, keeps shear flag 0.
  for (int e = 2; e <= 2 * n - 2; e += 2) edges[e].ScherFlag = session.innerEdgesJanbu ? 1 : 0;

  // P1 (point n+2) is type 3 with dependency 1 in both kinds; P2 and P3 take that setting only in
  // the slope mesh and stay type 1 in the bearing-load mesh.
  SetPoint(points[n + 2], 3, 1);
  SetPoint(points[2 * n + 2], slope ? 3 : 1, slope ? 1 : 0);
  SetPoint(points[n + 1], slope ? 3 : 1, slope ? 1 : 0);
  // Ground points 2..n, the column tops, are type 3 with dependency 1.
  for (int p = 2; p <= n; ++p) SetPoint(points[p], 3, 1);
  const bool vertical = slope && session.innerEdgesVertical;
  // Interior curve point n+1+q lies under ground point q; with vertical columns in a slope mesh it
  // gets type 8 and q as its dependency, otherwise type 2. For n = 3, points 6 and 7 pair with
  // ground points 2 and 3.
  for (int q = 2; q <= n; ++q) {
    if (vertical) {
      SetPoint(points[n + 1 + q], 8, q);
    } else {
      SetPoint(points[n + 1 + q], 2, 0);
    }
  }

  // GammaFlag is cleared for every element before LayOutRegularMesh, called with 1, n and vflag,
  // fills the neighbour elements, corners and edge numbers.
  for (int e = 1; e <= n; ++e) elements[e].GammaFlag = 0;
  LayOutRegularMesh(1, n, vflag, elements, edges);
}

int ConstructSlopeAuxPoint(int elementCount, MeshPointArray& points, AuxPointRecord& aux, int vflag) {
  const int n = elementCount;
  if (n < 1 || n > kMaxElements) return kCurveImpossible;
  // The curve runs from A to B: A is P1 and B is P2 when vflag is 1, swapped otherwise, so the
  // parameter u below grows in the direction of vflag.
  const MeshPointRecord& a = vflag == 1 ? points[n + 2] : points[2 * n + 2];
  const MeshPointRecord& b = vflag == 1 ? points[2 * n + 2] : points[n + 2];
  // References into the auxiliary record: moving P4 below writes the new position back, which is
  // how the caller sees the move.
  double& x4 = aux.auxX[4];
  double& y4 = aux.auxY[4];

  // A P4 on one end of the curve gives no end direction there. The first move cannot succeed
  // when P4 lies on A and A and B are at one height; then P4 goes below the middle of the chord.
  bool moved = false;
  double l1 = 0.0;
  double l2 = 0.0;
  // Worked case: A = (0, 0), B = (8, 0), P4 = (0, 0). Attempt 0 keeps x4 at 0 and sets y4 to 0, so
  // P4 stays on A; attempt 1 puts it at (4, -2), the chord midpoint lowered by a quarter of the
  // chord length 8, and the next pass breaks out. Both distances zero means P4, A and B coincide.
  for (int attempt = 0;; ++attempt) {
    l1 = std::hypot(x4 - a.x, y4 - a.y);
    l2 = std::hypot(x4 - b.x, y4 - b.y);
    if (l1 == 0.0 && l2 == 0.0) return kCurveImpossible;
    if (l1 != 0.0 && l2 != 0.0) break;
    if (attempt >= 2) return kCurveImpossible;
    moved = true;
    if (attempt == 0) {
      x4 = (x4 + a.x) / 2.0;
      y4 = (a.y + b.y) / 2.0;
    } else {
      const double chord = std::hypot(b.x - a.x, b.y - a.y);
      x4 = (a.x + b.x) / 2.0;
      y4 = (a.y + b.y) / 2.0 - chord / 4.0;
    }
  }

  // Unit normals at the curve's ends: the end tangents of a quadratic curve point from A and from
  // B towards P4, and (-ty, tx) turns each tangent a quarter turn. l1 and l2 are non-zero here, so
  // the divisions are defined.
  const double n1x = (a.y - y4) / l1;
  const double n1y = (x4 - a.x) / l1;
  const double n2x = (b.y - y4) / l2;
  const double n2y = (x4 - b.x) / l2;
  // Cross product of the two normals; zero means parallel end normals (A, P4 and B on one line),
  // which have no meeting point, so the centre falls back to the chord midpoint.
  const double det = n2y * n1x - n1y * n2x;
  int status = 0;
  if (det == 0.0) {
    aux.centreX = (a.x + b.x) / 2.0;
    aux.centreY = (a.y + b.y) / 2.0;
    status = moved ? kCurveBuiltParallelP4Moved : kCurveBuiltParallel;
  } else {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Cramer's rule gives s with A + s·n1 on the normal through B, so the centre is the meeting
    // point of the two end normals.
    const double s = (n2y * dx - n2x * dy) / det;
    const double t = (n1x * dy - n1y * dx) / det;
    aux.centreX = a.x + s * n1x;
    aux.centreY = a.y + s * n1y;
    // When s or t is negative the centre height is mirrored about the mean height of A and B: with
    // A and B at height 0, a centre at y = -5 becomes y = 5.
    if (s < 0.0 || t < 0.0) aux.centreY = a.y + b.y - aux.centreY;
    status = moved ? kCurveBuiltP4Moved : kCurveBuilt;
  }

  // The n-1 interior points follow (1-u)²A + 2u(1-u)P4 + u²B, expanded here, at u = i/n; for n = 4
  // that is u = 0.25, 0.5, 0.75. With vflag not 1 the list index is reversed, so
  // failureLinePoints[1] stays the point next to P1.
  for (int i = 1; i <= n - 1; ++i) {
    const double u = static_cast<double>(i) / n;
    MeshPointRecord& p = points[aux.failureLinePoints[vflag == 1 ? i : n - i]];
    p.x = a.x + 2.0 * u * (x4 - a.x) + u * u * (a.x - 2.0 * x4 + b.x);
    p.y = a.y + 2.0 * u * (y4 - a.y) + u * u * (a.y - 2.0 * y4 + b.y);
  }
  return status;
}

int ProjectMeshNodesToSurface(int elementCount, const AuxPointRecord& aux, MeshPointArray& points,
                              const LayerRecord& ground, int ZielFlag, int vflag) {
  const int n = elementCount;
  if (n < 1 || n > kMaxElements) return -1;
  const bool slope = ZielFlag == 2;
  const int np = ground.pointCount;
  // P3 is passed by reference to ClipPointToProfile in the slope case; s3, its arc position,
  // bounds the column tops of a bearing-load mesh, and its stored arc position is recomputed at
  // the end.
  MeshPointRecord& inner = points[n + 1];
  const MeshPointRecord& outer = points[2 * n + 2];
  const double s3 = ArcPosition(ground, inner.x, inner.y);
  int status = 0;

  for (int k = 1; k <= n - 1; ++k) {
    const MeshPointRecord& lower = points[aux.failureLinePoints[k]];
    MeshPointRecord& upper = points[aux.surfaceLinePoints[k]];
    // The ray from the curve point runs straight up, (0, 1), unless the column is radial; a radial
    // column aims at the centre, and a curve point lying on the centre keeps the vertical
    // direction.
    double rx = 0.0;
    double ry = 1.0;
    if (aux.radialColumnFlags[k] == 1) {
      const double length = std::hypot(aux.centreX - lower.x, aux.centreY - lower.y);
      if (length != 0.0) {
        rx = (aux.centreX - lower.x) / length;
        ry = (aux.centreY - lower.y) / length;
      }
    }
    bool hit = false;
    // Each ground segment j starts at ground point j with direction (segmentDx, segmentDy);
    // zero-length segments and segments parallel to the ray are skipped.
    for (int j = 1; j <= np - 1; ++j) {
      const double gx = ground.x[j];
      const double gy = ground.y[j];
      const double length = std::hypot(ground.segments.segmentDx[j], ground.segments.segmentDy[j]);
      if (length == 0.0) continue;
      const double ex = ground.segments.segmentDx[j] / length;
      const double ey = ground.segments.segmentDy[j] / length;
      const double det = ry * ex - rx * ey;
      if (det == 0.0) continue;
      // Solving lower + a·r = g + b·e: a is the distance along the ray, b along the segment. A hit
      // needs a ≥ 0 and 0 ≤ b ≤ length; a vertical ray from (3, 0) meets a level segment from (0,
      // 2) to (10, 2) at a = 2, b = 3.
      const double a = ((gy - lower.y) * ex - (gx - lower.x) * ey) / det;
      const double b = (rx * (gy - lower.y) - ry * (gx - lower.x)) / det;
      if (a < 0.0 || b < 0.0 || b > length) continue;
      // The loop stops at a hit only in the slope case for k < n-1; for the other columns a later
      // segment that is also hit overwrites the top point.
      hit = true;
      upper.x = gx + b * ex;
      upper.y = gy + b * ey;
      if (!slope) {
        // In a bearing-load mesh no column top may pass the inner end of the displacement edge.
        const double s = ArcPosition(ground, upper.x, upper.y);
        // Example with vflag 1 and P3 at arc 10: a top found at arc 12 is set to P3.
        if ((vflag == 1 && s > s3) || (vflag != 1 && s < s3)) {
          upper.x = inner.x;
          upper.y = inner.y;
        }
      } else if (k < n - 1) {
        break;
      } else {
        // The last slope column (k = n-1) goes to ClipPointToProfile with P2's x and P3, once for
        // each segment it hits.
        ClipPointToProfile(vflag, upper.x, upper.y, outer.x, np, ground.x, ground.y, inner.x, inner.y);
      }
    }
    // A miss only marks the result; that column top keeps its earlier coordinates and the
    // remaining columns are still projected.
    if (!hit) status = -1;
  }

  // Arc positions are written after all projections, so they reflect the final tops and any change
  // to P3.
  for (int k = 1; k <= n - 1; ++k) {
    MeshPointRecord& upper = points[aux.surfaceLinePoints[k]];
    upper.layerValue = ArcPosition(ground, upper.x, upper.y);
  }
  inner.layerValue = ArcPosition(ground, inner.x, inner.y);
  return status;
}

int RebuildSlopeMechanismFromAuxPoints(ModelArrays& model, const MeshSessionState& session) {
  MeshSizes& sizes = model.meshSizes;
  AuxPointRecord& aux = model.auxPoints;
  const LayerRecord& ground = model.layers[1];
  const int n = sizes.elementCount;
  // Only the invalid flag is written when the counts are not those of a one-row mesh, the
  // auxiliary-point count is not kMaxAuxPoints, or there is no ground line of at least two points.
  if (!HasOneRowCounts(sizes) || aux.Anzahl_Hilfspunkte != kMaxAuxPoints ||
      model.objectCounts.layerCount < 1 || ground.pointCount < 2) {
    model.optimisation.invalidGeometry = true;
    return -1;
  }
  const int ZielFlag = model.optimisation.ZielFlag;
  MeshPointArray& points = model.meshPoints;
  MeshEdgeArray& edges = model.meshEdges;

  aux.failureLinePointCount = n - 1;
  aux.surfaceLinePointCount = n - 1;
  // The n-1 copied coordinates match the type-8 curve points that BuildSlopeMeshTopology makes for
  // vertical slope columns; other meshes have none.
  sizes.copiedCoordinateCount = session.innerEdgesVertical && ZielFlag == 2 ? n - 1 : 0;
  // Strength inputs are cleared on every edge; E2 is 0 on the 2n kinematic edges and -1 on the n+1
  // remaining edges before the topology is rebuilt.
  for (int e = 1; e <= sizes.edgeCount; ++e) {
    edges[e].phiInput = 0.0;
    edges[e].tanPhiInput = 0.0;
    edges[e].cInput = 0.0;
    edges[e].E2 = e <= 2 * n ? 0 : -1;
  }
  // Each element becomes a quadrilateral with empty corner and edge lists for
  // BuildSlopeMeshTopology to fill, Px and Py zero and the default unit weight.
  for (int e = 1; e <= n; ++e) {
    ElementRecord& element = model.elements[e];
    element.Punkt_Anzahl = 4;
    element.cornerPoints = {};
    element.edgeNumbers = {};
    element.Px = 0.0;
    element.Py = 0.0;
    element.gamma = kDefaultElementGamma;
  }
  // The displacement edge's motion is given in edge components (normal 1, tangential 0);
  // EdgeComponentsToGlobal turns it into global directions after the points are placed.
  model.displacementEdges[1].vn = 1.0;
  model.displacementEdges[1].vt = 0.0;
  model.projectSettings.phi_mult = 0.0;
  model.projectSettings.c_mult = 0.0;

  const double s1 = ArcPosition(ground, aux.auxX[1], aux.auxY[1]);
  const double s2 = ArcPosition(ground, aux.auxX[2], aux.auxY[2]);
  // vflag is 1 when P2 lies further along the ground than P1 and -1 otherwise, equal positions
  // included.
  sizes.vflag = s2 > s1 ? 1 : -1;
  const double sA = std::min(s1, s2);
  const double sB = std::max(s1, s2);
  const double s3 = ArcPosition(ground, aux.auxX[3], aux.auxY[3]);
  // P3 must lie strictly between P1 and P2 along the ground; otherwise it moves to the ground
  // point halfway between them, e.g. s1 = 2, s2 = 10, s3 = 12 puts P3 at arc 6.
  if (!(sA < s3 && s3 < sB)) {
    const XY middle = GroundPointAt(ground, (sA + sB) / 2.0);
    aux.auxX[3] = middle.x;
    aux.auxY[3] = middle.y;
  }
  points[n + 2].x = aux.auxX[1];
  points[n + 2].y = aux.auxY[1];
  points[2 * n + 2].x = aux.auxX[2];
  points[2 * n + 2].y = aux.auxY[2];
  points[n + 1].x = aux.auxX[3];
  points[n + 1].y = aux.auxY[3];
  // The copies are taken before ConstructSlopeAuxPoint can move P4, so they keep P4 as picked.
  CopyDoubles(aux.auxXCopy, aux.auxX, aux.Anzahl_Hilfspunkte);
  CopyDoubles(aux.auxYCopy, aux.auxY, aux.Anzahl_Hilfspunkte);

  // The lists are cleared in full, so entries past n-1 from an earlier, longer mesh do not
  // survive.
  aux.failureLinePoints = {};
  aux.surfaceLinePoints = {};
  aux.radialColumnFlags = {};
  BuildSlopeMeshTopology(n, ZielFlag, sizes.vflag, session, points, edges, model.elements, aux);
  const int curve = ConstructSlopeAuxPoint(n, points, aux, sizes.vflag);
  // Without a curve there is nothing to project from; projection is skipped and the failure is
  // carried by curve alone.
  const int projected = curve == kCurveImpossible
                            ? 0
                            : ProjectMeshNodesToSurface(n, aux, points, ground, ZielFlag, sizes.vflag);

  // Numbering and the displacement directions run even when generation failed; the result is still
  // marked invalid below.
  NumberRegularMeshTopology(sizes.kinematicEdgeCount, sizes.Anzahl_Flex_Raender, sizes.Anzahl_Spalten,
                            sizes.freeEdgeCount, sizes.edgeCount, sizes.Randnummer, edges, sizes.vflag,
                            sizes.pointCount, points);
  for (int k = 1; k <= sizes.Anzahl_Flex_Raender; ++k) {
    DisplacementEdgeRow& row = model.displacementEdges[k];
    EdgeComponentsToGlobal(k, sizes.Randnummer, points, edges, row.directionX, row.directionY, row.vn,
                           row.vt);
  }
  const bool failed = curve == kCurveImpossible || projected != 0;
  model.optimisation.invalidGeometry = failed;
  return failed ? -1 : 0;
}

void BuildAuxPointTopology(int elementCount, AuxPointRecord& aux, bool innerEdgesVertical) {
  const int n = elementCount;
  // Entries up to the stored list lengths, clamped to 0..kMaxElements, are cleared first, then the
  // one-row pattern for n-1 columns is written. The stored lengths are left unchanged, and radial
  // flags are cleared only up to the surface-list length.
  const int failureCount = std::clamp(aux.failureLinePointCount, 0, kMaxElements);
  const int surfaceCount = std::clamp(aux.surfaceLinePointCount, 0, kMaxElements);
  for (int k = 1; k <= failureCount; ++k) aux.failureLinePoints[k] = 0;
  for (int k = 1; k <= surfaceCount; ++k) {
    aux.surfaceLinePoints[k] = 0;
    aux.radialColumnFlags[k] = 0;
  }
  for (int k = 1; k <= std::min(n - 1, kMaxElements); ++k) {
    aux.failureLinePoints[k] = n + 2 + k;
    aux.surfaceLinePoints[k] = k + 1;
    if (!innerEdgesVertical) aux.radialColumnFlags[k] = 1;
  }
}

int PresetGeneratedMesh(ModelArrays& model, GeneratedMeshKind kind, int elementCount) {
  const int n = elementCount;
  // The count is checked before ClearMeshArrays, so a refused call leaves the model as it was.
  if (n < 1 || n > kMaxElements) return -1;
  ClearMeshArrays(model);
  model.projectSettings.resultsPresent = false;
  OptimisationRecord& optimisation = model.optimisation;
  // The kind selects the target and copies the matching lower bound and failure value: the
  // safety-factor pair for a slope, the work pair for a bearing load.
  if (kind == GeneratedMeshKind::kSlope) {
    optimisation.ZielFlag = 2;
    optimisation.lowerBound = optimisation.minSafetyFactor;
    optimisation.failureValue = optimisation.failureValueSafety;
  } else {
    optimisation.ZielFlag = 1;
    optimisation.lowerBound = optimisation.lowerBoundWork;
    optimisation.failureValue = optimisation.failureValueWork;
  }
  model.auxPoints.Anzahl_Hilfspunkte = kMaxAuxPoints;

  // Example n = 3: 6 kinematic edges, 4 free edges, 10 edges, 8 points, 3 columns, and outer-edge
  // counts 5, 10 and 6.
  MeshSizes& sizes = model.meshSizes;
  sizes.AutoTyp = static_cast<int>(kind);
  sizes.elementCount = n;
  sizes.Anzahl_Flex_Raender = 1;
  sizes.flexEdgeCountCopy = 1;
  sizes.kinematicEdgeCount = 2 * n;
  sizes.freeEdgeCount = n + 1;
  sizes.edgeCount = 3 * n + 1;
  sizes.pointCount = 2 * n + 2;
  sizes.Anzahl_Spalten = n;
  sizes.columnCountCopy = n;
  sizes.outerEdgeCount = n + 2;
  sizes.doubledOuterEdgeCount = 2 * n + 4;
  sizes.outerEdgeExtent = n + 3;
  return 0;
}

XY MovePointOntoGround(const LayerRecord& ground, XY point) {
  // With fewer than two ground points there is no arc to measure, so the point is returned
  // unchanged.
  if (ground.pointCount < 2) return point;
  return GroundPointAt(ground, ArcPosition(ground, point.x, point.y));
}

int GenerateMeshFromAuxPoints(ModelArrays& model, const MeshSessionState& session, GeneratedMeshKind kind,
                              int elementCount, std::span<const XY, 4> auxPoints) {
  // Kind and ground line are checked before PresetGeneratedMesh, so these refusals leave the model
  // untouched; a later failure leaves a partly built mesh.
  if (kind != GeneratedMeshKind::kBearingLoad && kind != GeneratedMeshKind::kSlope) return -1;
  if (model.objectCounts.layerCount < 1 || model.layers[1].pointCount < 2) return -1;
  if (PresetGeneratedMesh(model, kind, elementCount) != 0) return -1;
  const LayerRecord& ground = model.layers[1];
  AuxPointRecord& aux = model.auxPoints;
  for (int i = 1; i <= kMaxAuxPoints; ++i) {
    // auxPoints is zero-based while the auxiliary arrays start at 1; P1..P3 are moved onto the
    // ground, P4 stays where given as the curve's control point.
    const XY point = i <= 3 ? MovePointOntoGround(ground, auxPoints[i - 1]) : auxPoints[i - 1];
    aux.auxX[i] = point.x;
    aux.auxY[i] = point.y;
  }
  if (RebuildSlopeMechanismFromAuxPoints(model, session) != 0) return -1;

  MeshSizes& sizes = model.meshSizes;
  OptimisationRecord& optimisation = model.optimisation;
  // The variables are prepared and then unpacked before the directions, polygons, midpoints and
  // centroids are derived from the points.
  if (PrepareMeshVariables(model) != 0) return -1;
  if (UnpackPointVariables(sizes.pointCount, model.meshPoints, optimisation.variableCount,
                           optimisation.variables, sizes.vflag, model.objectCounts, model.layers,
                           model.projectSettings, sizes, sizes.columnCountCopy) != 0) {
    return -1;
  }
  ComputeDisplacementDirections(model);
  BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, model.objectCounts, model.layers,
                          model.elements, model.meshPoints);
  ComputeEdgeMidpointsAndCentroids(sizes, model.elements, model.meshEdges, model.meshPoints);
  return 0;
}

}  // namespace zor
