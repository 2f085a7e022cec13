// Area and line loads: the area loads are integrated piece by piece along their line, the line
// loads placed by a fixed order of rules.
#include "loads/area_line_loads.h"

#include <algorithm>
#include <cmath>

#include "loads/edge_strength.h"
#include "loads/line_cutting.h"
#include "mesh/polyline.h"
#include "util/geometry.h"

namespace zor {
namespace {

// A single thread_local cut workspace is reused by every area load, and each cut overwrites the
// previous load's pieces.
LineCutWorkspace& CutWorkspace() {
  thread_local LineCutWorkspace workspace;
  return workspace;
}

bool InRange(int value, int hi) {
  return value >= 1 && value <= hi;
}

double Magnitude(double x, double y) {
  const double sum = x * x + y * y;
  return sum != 0.0 ? std::sqrt(sum) : 0.0;
}

// This adds onto L1, which DistributeLineLoadsToElements zeroes before placing any load.
void AddLineLoad(ElementRecord& element, double fx, double fy) {
  element.L1_x += fx;
  element.L1_y += fy;
}

// Rule 1: exactly on a mesh point. Returns true when the load is settled (given or dropped).
bool PlaceOnMeshPoint(double x, double y, double fx, double fy, int elementCount,
                      Arr1<ElementRecord, kMaxElements>& elements, int pointCount,
                      const Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  // Only an exact coordinate match counts, and the first matching point wins. The force is split
  // equally over the adjacent elements, so 9 over 3 gives 3 each. Shares for out-of-range element
  // numbers are lost, and a point with no adjacent elements still returns true, so that load is
  // settled without being counted as dropped.
  for (int p = 1; p <= pointCount; ++p) {
    const MeshPointRecord& point = points[p];
    if (point.x != x || point.y != y) continue;
    const int m = std::clamp(point.adjacentElementCount, 0, kMaxAdjacentElements);
    for (int i = 1; i <= m; ++i) {
      const int e = point.adjacentElements[i];
      if (InRange(e, elementCount)) AddLineLoad(elements[e], fx / m, fy / m);
    }
    return true;
  }
  return false;
}

// Rule 2: on the ground surface inside the top edge of a ground element.
bool PlaceOnGround(double x, double y, double fx, double fy, int elementCount,
                   Arr1<ElementRecord, kMaxElements>& elements, const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                   const Arr1<MeshPointRecord, kMaxPointSlots>& points, const LayerRecord& ground,
                   int outerEdgeCount, const Arr1<OuterEdgeRow, kMaxOuterEdges>& outerEdges) {
  const int n = std::clamp(ground.pointCount, 0, kMaxPolylinePoints);
  // A load typed onto a sloping ground line misses it by rounding: within the tolerance it lies
  // on the line, and at an end of a top edge it still belongs to that edge.
  bool onGround = false;
  // The tolerance of the segment that matched is kept, so the arc-length comparison below uses the
  // same tolerance.
  double tol = 0.0;
  for (int j = 1; j < n && !onGround; ++j) {
    tol = CoordinateTolerance({x, y, ground.x[j], ground.y[j], ground.x[j + 1], ground.y[j + 1]});
    onGround = DistanceToSegment(x, y, ground.x[j], ground.y[j], ground.x[j + 1], ground.y[j + 1]) <= tol;
  }
  if (!onGround) return false;
  // s is the load's position measured along the ground polyline. It is compared with the
  // layerValue of the edge ends, which are read as positions along the same line.
  const double s = PolylineArcLengthAt(x, y, n, ground.x, ground.y, ground.segments);
  const int rows = std::clamp(outerEdgeCount, 0, kMaxOuterEdges);
  for (int r = 1; r <= rows; ++r) {
    const int edge = outerEdges[r].edge;
    const int e = outerEdges[r].element;
    if (!InRange(edge, kMaxEdges) || !InRange(e, elementCount)) continue;
    const double s2 = points[std::clamp(edges[edge].P2, 0, kMaxPointSlots)].layerValue;
    const double s1 = points[std::clamp(edges[edge].P1, 0, kMaxPointSlots)].layerValue;
    // An edge is accepted only when its P2 lies before its P1 along the ground, and the load lies
    // between them within tol. With s2 8, s1 12 and tol 0.001, s 12.0005 still belongs to the
    // edge. The first matching row wins, so a load at a shared end goes to the earlier row.
    if (s2 - tol <= s && s <= s1 + tol && s2 < s1) {
      AddLineLoad(elements[e], fx, fy);
      return true;
    }
  }
  // A load on the ground that no top edge claims falls through to the edge and element rules.
  return false;
}

// Rule 3: strictly inside a kinematic edge with at least one element beside it.
bool PlaceOnEdge(double x, double y, double fx, double fy, int elementCount,
                 Arr1<ElementRecord, kMaxElements>& elements, int kinematicEdgeCount,
                 const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                 const Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  for (int j = 1; j <= kinematicEdgeCount; ++j) {
    const MeshEdgeRecord& edge = edges[j];
    const MeshPointRecord& a = points[std::clamp(edge.P1, 0, kMaxPointSlots)];
    const MeshPointRecord& b = points[std::clamp(edge.P2, 0, kMaxPointSlots)];
    // Only a result of 1 counts, which under rule 3 is strictly inside the edge. An edge end is
    // therefore left to the mesh-point rule.
    if (PointOnSegment(x, y, a.x, a.y, b.x, b.y) != 1) continue;
    const bool first = InRange(edge.E1, elementCount);
    const bool second = InRange(edge.E2, elementCount);
    if (first && second) {
      AddLineLoad(elements[edge.E1], 0.5 * fx, 0.5 * fy);
      AddLineLoad(elements[edge.E2], 0.5 * fx, 0.5 * fy);
      return true;
    }
    // An edge with no in-range element does not settle the load, and the search continues with the
    // next edge.
    if (first || second) {
      AddLineLoad(elements[first ? edge.E1 : edge.E2], fx, fy);
      return true;
    }
  }
  return false;
}

// Rule 4: inside an element.
bool PlaceInElement(double x, double y, double fx, double fy, int elementCount,
                    Arr1<ElementRecord, kMaxElements>& elements) {
  // The first element whose polygon contains the point takes the whole load.
  for (int e = 1; e <= elementCount; ++e) {
    ElementRecord& element = elements[e];
    const int m = std::clamp(element.polygonPointCount, 0, kMaxElementPolygonPoints);
    if (PointInPolygon(x, y, m, element.polygonX, element.polygonY) == 1) {
      AddLineLoad(element, fx, fy);
      return true;
    }
  }
  return false;
}

}  // namespace

// The derived fields are zeroed first, so a load of no length or with all stresses zero keeps
// length 0 and is then skipped by DistributeAreaLoadsToElements.
void PrepareAreaLoads(int count, AreaLoadArray& loads) {
  const int n = std::clamp(count, 0, kMaxObjects);
  for (int k = 1; k <= n; ++k) {
    AreaLoadRecord& load = loads[k];
    load.length = load.dFx = load.dFy = load.qAnfAbs = load.qEndAbs = 0.0;
    load.resultantX = load.resultantY = 0.0;
    load.dx = load.x_EndOrt - load.x_AnfOrt;
    load.dy = load.y_EndOrt - load.y_AnfOrt;
    const double squared = load.dx * load.dx + load.dy * load.dy;
    const bool noStress =
        load.Fx_Anf == 0.0 && load.Fy_Anf == 0.0 && load.Fx_End == 0.0 && load.Fy_End == 0.0;
    if (!(squared > 0.0) || noStress) continue;
    const double L = std::sqrt(squared);
    load.length = L;
    load.dFx = load.Fx_End - load.Fx_Anf;
    load.dFy = load.Fy_End - load.Fy_Anf;
    load.qAnfAbs = Magnitude(load.Fx_Anf, load.Fy_Anf);
    load.qEndAbs = Magnitude(load.Fx_End, load.Fy_End);
    // The trapezoid resultant is the mean stress times the length. Fy from 10 to 20 over length 4
    // gives 60.
    load.resultantX = (load.Fx_Anf + load.Fx_End) * L / 2.0;
    load.resultantY = (load.Fy_Anf + load.Fy_End) * L / 2.0;
  }
}

void DistributeAreaLoadsToElements(const ObjectCounts& counts, const MeshSizes& sizes,
                                   const AreaLoadArray& loads, Arr1<ElementRecord, kMaxElements>& elements,
                                   const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                   const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                   const Arr1<LayerRecord, kMaxObjects>& layers) {
  const int elementCount = std::clamp(sizes.elementCount, 0, kMaxElements);
  for (int e = 1; e <= elementCount; ++e) elements[e].Fl_x = elements[e].Fl_y = 0.0;
  LineCutWorkspace& ws = CutWorkspace();
  const int loadCount = std::clamp(counts.areaLoadCount, 0, kMaxObjects);
  for (int j = 1; j <= loadCount; ++j) {
    const AreaLoadRecord& load = loads[j];
    if (load.AktivFlag == 0 || !(load.length > 0.0)) continue;
    // The true flag also cuts at the ground surface, for which layers[1] serves as the ground
    // line.
    const int pieces =
        CutLineAtElementEdges(load.x_AnfOrt, load.y_AnfOrt, load.x_EndOrt, load.y_EndOrt, true,
                              sizes.kinematicEdgeCount, edges, points, layers[1], elementCount, elements, ws);
    for (int i = 1; i <= pieces; ++i) {
      const int e = ws.element[i];
      if (!InRange(e, elementCount)) continue;
      // Each piece adds the stress at its midpoint times its share of the load length. For the
      // load above, pieces with mid 0.25 and 0.75 and len 0.5 each give 25 and 35, which together
      // make the resultant 60.
      elements[e].Fl_x += (load.Fx_Anf + load.dFx * ws.mid[i]) * load.length * ws.len[i];
      elements[e].Fl_y += (load.Fy_Anf + load.dFy * ws.mid[i]) * load.length * ws.len[i];
    }
  }
}

int DistributeLineLoadsToElements(int lineLoadCount, const LineLoadArray& loads, int elementCount,
                                  Arr1<ElementRecord, kMaxElements>& elements, int kinematicEdgeCount,
                                  int /*edgeCount*/, const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                  int pointCount, const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                  const Arr1<LayerRecord, kMaxObjects>& layers, int outerEdgeCount,
                                  const Arr1<OuterEdgeRow, kMaxOuterEdges>& outerEdges) {
  const int ne = std::clamp(elementCount, 0, kMaxElements);
  const int np = std::clamp(pointCount, 0, kMaxPointSlots);
  const int nk = std::clamp(kinematicEdgeCount, 0, kMaxEdges);
  // Every placement rule adds onto L1, so the sums start from zero here.
  for (int e = 1; e <= ne; ++e) elements[e].L1_x = elements[e].L1_y = 0.0;
  const int loadCount = std::clamp(lineLoadCount, 0, kMaxObjects);
  int dropped = 0;
  for (int j = 1; j <= loadCount; ++j) {
    const LineLoadRecord& load = loads[j];
    if (load.AktivFlag == 0) continue;
    const double x = load.x_Ort;
    const double y = load.y_Ort;
    const double fx = load.Kraft_Fx;
    const double fy = load.Kraft_Fy;
    // The order of the rules matters. A load on a mesh point is shared by all its elements before
    // the ground, edge or containment tests could hand it to just one.
    if (PlaceOnMeshPoint(x, y, fx, fy, ne, elements, np, points)) continue;
    if (PlaceOnGround(x, y, fx, fy, ne, elements, edges, points, layers[1], outerEdgeCount, outerEdges))
      continue;
    if (PlaceOnEdge(x, y, fx, fy, ne, elements, nk, edges, points)) continue;
    // A load is counted as dropped only when no rule settles it, so loads settled on a mesh point
    // without an in-range element are not included.
    if (!PlaceInElement(x, y, fx, fy, ne, elements)) ++dropped;
  }
  return dropped;
}

}  // namespace zor
