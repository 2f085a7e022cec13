// Structural members: weight replacement by polygon clipping, member shear on the edge pieces
// whose midpoints lie inside a member.
#include "loads/members.h"

#include <algorithm>
#include <cmath>

#include "loads/edge_strength.h"
#include "loads/polygon_clipping.h"
#include "util/arrays.h"
#include "util/geometry.h"

namespace zor {
namespace {

// An overlap may exceed the element's area by this share through rounding alone.
constexpr double kOverlapRounding = 1e-9;
// Room for both ends and one crossing per member side.
constexpr int kMaxMemberCuts = 2 * kMaxPolylinePoints + 2;

struct MemberWorkspace {
  MemberWorkspace() { clip.Reserve(ClipWorkspaceSlots(kMaxElementPolygonPoints, kMaxPolylinePoints)); }
  ClipWorkspace clip;
  Arr1<double, kMaxMemberCuts> t{};
  Arr1<double, kMaxMemberCuts> mid{};
  Arr1<double, kMaxMemberCuts> len{};
};

MemberWorkspace& Workspace() {
  thread_local MemberWorkspace workspace;
  return workspace;
}

int PointCount(const MemberRecord& member) {
  return std::clamp(member.Anzahl_Punkte_n, 0, kMaxPolylinePoints);
}

bool BoxesOverlapStrictly(const MemberRecord& m, const ElementRecord& e) {
  return m.bboxXmin < e.bboxXmax && m.bboxYmin < e.bboxYmax && e.bboxXmin < m.bboxXmax &&
         e.bboxYmin < m.bboxYmax;
}

// Inside the member and clear of its boundary by more than tol: a piece of an edge that runs
// along a side of the member is not covered, whichever side of the member that is.
bool InsideMember(const MemberRecord& member, double x, double y, double tol) {
  const int n = PointCount(member);
  if (PointInPolygonWithBox(x, y, member.x, member.y, n, member.bboxXmin, member.bboxYmin, member.bboxXmax,
                            member.bboxYmax) != 1) {
    return false;
  }
  for (int s = 1; s <= n; ++s) {
    const int next = s == n ? 1 : s + 1;
    const double distance = DistanceToSegment(x, y, member.x[s], member.y[s], member.x[next], member.y[next]);
    if (distance <= tol) return false;
  }
  return true;
}

// Replaces the covered part of one element's weight by the members' weight.
void ReplaceWeight(ElementRecord& element, int memberCount, const MemberArray& members, MemberWorkspace& ws) {
  const double area = element.Flaeche;
  if (!(area > 0.0)) return;
  const double soilWeight = element.gammaEffective * area;
  const int ne = std::clamp(element.polygonPointCount, 0, kMaxElementPolygonPoints);
  for (int m = 1; m <= memberCount; ++m) {
    const MemberRecord& member = members[m];
    if (member.AktivFlag == 0 || !BoxesOverlapStrictly(member, element)) continue;
    const int nm = PointCount(member);
    double overlap = 0.0;
    double cx = 0.0;
    double cy = 0.0;
    int status = 0;
    IntersectPolygons(element.polygonX, element.polygonY, ne, member.x, member.y, nm,
                      ClipWorkspaceSlots(ne, nm), ws.clip, overlap, 0, cx, cy, status);
    overlap = std::abs(overlap);
    if (status != 0 || !(overlap > 0.0)) continue;
    double rest = 1.0 - overlap / area;
    // A member covering the whole element must not lose to the last bit of the clipping.
    if (rest < 0.0 && overlap <= area * (1.0 + kOverlapRounding)) rest = 0.0;
    if (rest < 0.0) continue;
    element.weightG = member.Wichte * overlap + rest * soilWeight;
    element.gammaEffective = element.weightG / area;
  }
}

// Length of the edge from (x1, y1) by (dx, dy), of length L, that lies inside the member.
double CoveredLength(const MemberRecord& member, double x1, double y1, double dx, double dy, double L,
                     MemberWorkspace& ws) {
  const int n = PointCount(member);
  const double tol = CoordinateTolerance({x1, y1, x1 + dx, y1 + dy});
  int m = 1;
  ws.t[1] = 0.0;
  bool sorted = true;
  for (int s = 1; s <= n; ++s) {
    const int next = s == n ? 1 : s + 1;
    double t = 0.0;
    bool crosses = false;
    // The sides count with their ends, so that an edge passing through a member's corner is cut
    // there; the two sides meeting at the corner give one cut.
    IntersectSegmentsOpenClosed(x1, y1, x1 + dx, y1 + dy, member.x[s], member.y[s], member.x[next],
                                member.y[next], t, crosses);
    if (!crosses || t == ws.t[m] || m >= kMaxMemberCuts - 1) continue;
    if (t < ws.t[m]) sorted = false;
    ws.t[++m] = t;
  }
  if (m == 1) {
    // No side crossed: the edge lies wholly inside, wholly outside or on the boundary.
    return InsideMember(member, x1 + 0.5 * dx, y1 + 0.5 * dy, tol) ? L : 0.0;
  }
  ws.t[++m] = 1.0;
  if (m > 3 && !sorted) SortDoubles(ws.t, m);
  UniqueDoublesTol(ws.t, m);
  IntervalMidpointsAndLengths(m, ws.t, ws.mid, ws.len);
  double covered = 0.0;
  for (int i = 1; i < m; ++i) {
    if (InsideMember(member, x1 + ws.mid[i] * dx, y1 + ws.mid[i] * dy, tol)) covered += ws.len[i] * L;
  }
  return covered;
}

}  // namespace

void PrepareMemberPolygons(int& memberCount, MemberArray& members) {
  const int count = std::clamp(memberCount, 0, kMaxObjects);
  int kept = 0;
  for (int k = 1; k <= count; ++k) {
    MemberRecord& member = members[k];
    int n = PointCount(member);
    bool error = false;
    RemoveRepeatedPolylinePoints(member.x, member.y, n, 3, error);
    if (error || n < 3) continue;
    member.Anzahl_Punkte_n = n;
    member.bboxXmin = MinOfDoubles(member.x, n);
    member.bboxYmin = MinOfDoubles(member.y, n);
    member.bboxXmax = MaxOfDoubles(member.x, n);
    member.bboxYmax = MaxOfDoubles(member.y, n);
    PolygonAreaCentroid(n, member.x, member.y, member.centroidX, member.centroidY);
    if (++kept != k) members[kept] = member;
  }
  memberCount = kept;
}

void DistributeMemberWeights(int memberCount, MemberArray& members, int elementCount,
                             Arr1<ElementRecord, kMaxElements>& elements, int kinematicEdgeCount,
                             Arr1<MeshEdgeRecord, kMaxEdges>& edges, int /*pointCount*/,
                             const Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  MemberWorkspace& ws = Workspace();
  const int nm = std::clamp(memberCount, 0, kMaxObjects);
  const int ne = std::clamp(elementCount, 0, kMaxElements);
  if (nm > 0) {
    for (int e = 1; e <= ne; ++e) ReplaceWeight(elements[e], nm, members, ws);
  }
  for (int e = 1; e <= ne; ++e) elements[e].BT_x = elements[e].BT_y = 0.0;

  const int nk = std::clamp(kinematicEdgeCount, 0, kMaxEdges);
  for (int j = 1; j <= nk; ++j) {
    MeshEdgeRecord& edge = edges[j];
    const MeshPointRecord& a = points[std::clamp(edge.P1, 0, kMaxPointSlots)];
    const MeshPointRecord& b = points[std::clamp(edge.P2, 0, kMaxPointSlots)];
    // Directly assigned values are restored every evaluation, so that the reduction below acts
    // once per evaluation and never compounds.
    if (edge.ScherFlag > 0) edge.c = edge.cInput;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double L = std::sqrt(dx * dx + dy * dy);
    if (!(L > 0.0)) continue;
    double shear = 0.0;
    double covered = 0.0;
    for (int m = 1; m <= nm; ++m) {
      MemberRecord& member = members[m];
      if (member.AktivFlag == 0) continue;
      covered = PointCount(member) >= 1 ? CoveredLength(member, a.x, a.y, dx, dy, L, ws) : 0.0;
      shear += member.Tau * covered;
      if (covered != 0.0) member.AktivFlag = 1;
    }
    const double fx = edge.Vorzeichen * shear * edge.dirY;
    const double fy = -edge.Vorzeichen * shear * edge.dirX;
    if (edge.E1 >= 1 && edge.E1 <= ne) {
      elements[edge.E1].BT_x += fx;
      elements[edge.E1].BT_y += fy;
    }
    if (edge.E2 >= 1 && edge.E2 <= ne) {
      elements[edge.E2].BT_x -= fx;
      elements[edge.E2].BT_y -= fy;
    }
    // A fully covered edge may measure a hair longer than its stored length.
    if (covered > edge.Randlaenge && covered <= edge.Randlaenge * (1.0 + kOverlapRounding)) {
      covered = edge.Randlaenge;
    }
    if (covered > 0.0 && covered <= edge.Randlaenge) edge.c *= 1.0 - covered / edge.Randlaenge;
  }
}

void ClearMemberRecord(MemberRecord& member) {
  member.Anzahl_Punkte_n = 0;
  member.x.fill(0.0);
  member.y.fill(0.0);
  member.centroidX = 0.0;
  member.centroidY = 0.0;
}

void ClearMemberRecords(int n, MemberArray& members) {
  const int count = std::clamp(n, 0, kMaxObjects);
  for (int k = 1; k <= count; ++k) ClearMemberRecord(members[k]);
}

}  // namespace zor
