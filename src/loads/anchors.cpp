// Anchors: at every element boundary an anchor crosses it pulls the two elements towards each
// other with the smaller of the steel force and the bond of the grouted length beyond the cut.
#include "loads/anchors.h"

#include <algorithm>
#include <cmath>

#include "loads/layer_polygons.h"

namespace zor {
namespace {

// Anchors and piles are not cut at the ground surface.
const LayerRecord kNoGround{};

}  // namespace

// Every call on one thread returns the same thread_local workspace, so each call overwrites the
// velocities of the previous one. Only slots 1..n are written, and slot 0 and slots above n keep
// whatever an earlier call left there.
LineTransferWorkspace& LineTransferWorkspaceWithVelocities(
    int elementCount, const Arr1<ElementRecord, kMaxElements>& elements) {
  thread_local LineTransferWorkspace workspace;
  const int n = std::clamp(elementCount, 0, kMaxElements);
  for (int e = 1; e <= n; ++e) {
    workspace.vx[e] = elements[e].vx;
    workspace.vy[e] = elements[e].vy;
  }
  return workspace;
}

// A line from head (0,0) to end (6,-8) with VP_Laenge 2.5 gives L 10, direction (0.6,-0.8),
// groutRatio 0.25 and grout start (4.5,-6), where the grouted part begins and runs on to the end.
void PrepareOneAnchorGeometry(AnchorRecord& anchor) {
  const double dx = anchor.x_Ende - anchor.x_Kopf;
  const double dy = anchor.y_Ende - anchor.y_Kopf;
  // Written as a negated comparison so that a NaN length also takes the zero-length branch. That
  // branch leaves groutStartX/Y as they were.
  if (!(dx * dx + dy * dy > 0.0)) {
    anchor.dirX = 1.0;
    anchor.dirY = 0.0;
    anchor.VP_Laenge = 0.0;
    anchor.totalLength = 0.0;
    anchor.groutRatio = 0.0;
    return;
  }
  const double L = std::sqrt(dx * dx + dy * dy);
  anchor.dirX = dx / L;
  anchor.dirY = dy / L;
  anchor.totalLength = L;
  // The clamped value is written back into the user's VP_Laenge: -1 becomes 0, and 12 on a line of
  // length 10 becomes 10.
  anchor.VP_Laenge = std::min(L, std::max(0.0, anchor.VP_Laenge));
  anchor.groutRatio = anchor.VP_Laenge / L;
  anchor.groutStartX = anchor.x_Kopf + (1.0 - anchor.groutRatio) * dx;
  anchor.groutStartY = anchor.y_Kopf + (1.0 - anchor.groutRatio) * dy;
}

void PrepareAnchorGeometry(int count, AnchorArray& anchors) {
  const int n = std::clamp(count, 0, kMaxObjects);
  for (int a = 1; a <= n; ++a) PrepareOneAnchorGeometry(anchors[a]);
}

// The relative velocity of the head element against the end element is projected onto the
// head-to-end vector. For a line (10,0) with head velocity (1,0) and end velocity (0,0), p is 10
// and the result is 1. An out-of-range element number counts as zero velocity, and pieceElements
// must hold entries 1..pieceCount.
int LineShorteningState(int elementCount, double xHead, double yHead, int headElement, double xEnd,
                        double yEnd, int endElement, std::span<const double> vx, std::span<const double> vy,
                        int pieceCount, std::span<const int> pieceElements) {
  const double dx = xEnd - xHead;
  const double dy = yEnd - yHead;
  const auto valid = [elementCount](int e) { return e >= 1 && e <= elementCount; };
  double ux = 0.0;
  double uy = 0.0;
  if (valid(headElement)) {
    ux = vx[headElement];
    uy = vy[headElement];
  }
  if (valid(endElement)) {
    ux -= vx[endElement];
    uy -= vy[endElement];
  }
  const double p = ux * dx + uy * dy;
  // Only an exact zero falls through to the pieces. In that case the first piece element with a
  // nonzero projection moving against the line direction gives 1, and if every projection is zero
  // the result is 0.
  if (p != 0.0) return p > 0.0 ? 1 : 0;
  for (int i = 1; i <= pieceCount; ++i) {
    const int e = pieceElements[i];
    if (!valid(e)) continue;
    const double q = dx * vx[e] + dy * vy[e];
    if (q != 0.0) return q < 0.0 ? 1 : 0;
  }
  return 0;
}

int CutLineAndFindTransferState(double xHead, double yHead, double xEnd, double yEnd, const MeshSizes& sizes,
                                const Arr1<ElementRecord, kMaxElements>& elements,
                                const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                LineTransferWorkspace& work) {
  LineCutWorkspace& ws = work.cuts;
  // Returning 2 just below leaves the cut count at 0 rather than the count of an earlier line.
  ws.cutCount = 0;
  if (xHead == xEnd && yHead == yEnd) return 2;
  const int elementCount = std::clamp(sizes.elementCount, 0, kMaxElements);
  // The false flag and kNoGround together keep the line from being cut at the ground surface. Only
  // the kinematic edges split it.
  const int pieces = CutLineAtElementEdges(xHead, yHead, xEnd, yEnd, false, sizes.kinematicEdgeCount, edges,
                                           points, kNoGround, elementCount, elements, ws);
  // Fewer than two pieces means the line crosses no kinematic edge, so there is no boundary to
  // carry a force.
  if (pieces < 2) return 2;
  const int headElement = ws.element[1];
  const int endElement = ws.element[pieces];
  // When both ends lie in one valid element the pull stays inside it. When both are 0 the test
  // continues and the pieces decide.
  if (headElement == endElement && headElement != 0) return 2;
  // The velocities are read from work, so the caller must have filled them through
  // LineTransferWorkspaceWithVelocities first.
  return LineShorteningState(elementCount, xHead, yHead, headElement, xEnd, yEnd, endElement, work.vx,
                             work.vy, pieces, ws.element);
}

void TransferAnchorForcesToElements(int count, AnchorArray& anchors, const MeshSizes& sizes,
                                    Arr1<ElementRecord, kMaxElements>& elements,
                                    const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                    const Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  const int elementCount = std::clamp(sizes.elementCount, 0, kMaxElements);
  // The sums and per-anchor slots are rebuilt from zero, so elements that no anchor crosses end up
  // with no anchor force.
  for (int e = 1; e <= elementCount; ++e) {
    ElementRecord& element = elements[e];
    element.anchorSumX = element.anchorSumY = 0.0;
    element.anchorForceX.fill(0.0);
    element.anchorForceY.fill(0.0);
  }
  LineTransferWorkspace& work = LineTransferWorkspaceWithVelocities(elementCount, elements);
  const LineCutWorkspace& ws = work.cuts;
  const int n = std::clamp(count, 0, kMaxObjects);
  for (int a = 1; a <= n; ++a) {
    AnchorRecord& anchor = anchors[a];
    // An inactive anchor keeps the transferState of an earlier run.
    if (anchor.AktivFlag == 0) continue;
    anchor.transferState = CutLineAndFindTransferState(anchor.x_Kopf, anchor.y_Kopf, anchor.x_Ende,
                                                       anchor.y_Ende, sizes, elements, edges, points, work);
    // Forces are applied only in state 0. States 1 (line shortening) and 2 (nothing to transfer)
    // leave the elements untouched.
    if (anchor.transferState != 0) continue;
    const int pieces = ws.PieceCount();
    const double L = anchor.totalLength;
    if (!(L > 0.0)) continue;
    // g is the free (ungrouted) fraction of the line, which is 1 minus groutRatio.
    const double g = (L - anchor.VP_Laenge) / L;
    if (!(g >= 0.0 && g <= 1.0)) continue;
    // The bond is the grouted length times t. The per-anchor slot index a means anchor numbers
    // must stay within the element's anchor arrays.
    const double bond = anchor.VP_Laenge * anchor.t;
    for (int u = 1; u < pieces; ++u) {
      const double tc = ws.t[u + 1];
      // A cut inside the free length gets the full bond. A cut inside the grout gets only the
      // share of grout beyond it. With L 10 and VP 2.5, g is 0.75 and the bond is 25 at t 10. A
      // cut at 0.9 gives r 0.4 and F = min(AS_Kraft 40, 10) = 10, while a cut at 0.5 gives F 25.
      const double r = (tc <= g || 1.0 - g <= 0.0) ? 1.0 : (1.0 - tc) / (1.0 - g);
      const double F = std::min(anchor.AS_Kraft, r * bond);
      const double fx = F * anchor.dirX;
      const double fy = F * anchor.dirY;
      const int head = ws.element[u];
      const int end = ws.element[u + 1];
      // The element on the head side is pulled towards the end by +F and the element on the end
      // side towards the head by -F, so each cut adds an equal and opposite pair.
      if (head >= 1 && head <= elementCount) {
        ElementRecord& element = elements[head];
        element.anchorSumX += fx;
        element.anchorSumY += fy;
        element.anchorForceX[a] += fx;
        element.anchorForceY[a] += fy;
      }
      if (end >= 1 && end <= elementCount) {
        ElementRecord& element = elements[end];
        element.anchorSumX -= fx;
        element.anchorSumY -= fy;
        element.anchorForceX[a] -= fx;
        element.anchorForceY[a] -= fy;
      }
    }
  }
}

// The angle is the asin of |dy|/length in degrees, placed in its quadrant by the signs of dx and
// dy. The segment (0,0)-(-1,-1) gives 225, dx ≥ 0 gives -90..90, and dx < 0 gives above 90 up to
// below 270.
void SegmentLengthAndAngle(double x1, double y1, double x2, double y2, double& aux, double& length,
                           double& angle) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (!(dx * dx + dy * dy > 0.0)) {
    aux = 0.0;
    length = 0.0;
    angle = 0.0;
    return;
  }
  length = std::sqrt(dx * dx + dy * dy);
  // The min guards against rounding pushing the ratio above 1, which would make asin return NaN.
  const double a = std::asin(std::min(1.0, std::abs(dy) / length)) / kDegreesToRadians;
  if (dx >= 0.0) {
    angle = dy >= 0.0 ? a : -a;
  } else {
    angle = dy >= 0.0 ? 180.0 - a : 180.0 + a;
  }
}

void PointFromAngleAndLength(double x0, double y0, double& x, double& y, double /*unused*/, double length,
                             double angle) {
  x = x0 + length * std::cos(angle * kDegreesToRadians);
  // cos(90 - angle) equals sin(angle). Length 2 at 30 degrees moves the point by (1.732, 1).
  y = y0 + length * std::cos((90.0 - angle) * kDegreesToRadians);
}

void PointsFromAngleAndLengths(double x0, double y0, double& xEnd, double& yEnd, double groutedLength,
                               double& xGrout, double& yGrout, double& cosine, double& sine, double length,
                               double angle) {
  cosine = std::cos(angle * kDegreesToRadians);
  sine = std::cos((90.0 - angle) * kDegreesToRadians);
  xEnd = x0 + length * cosine;
  yEnd = y0 + length * sine;
  // The grout start lies groutedLength back from the end towards the head.
  xGrout = xEnd - groutedLength * cosine;
  yGrout = yEnd - groutedLength * sine;
}

void PointsAlongDirection(double x0, double y0, double& xEnd, double& yEnd, double groutedLength,
                          double& ratio, double& xGrout, double& yGrout, double cosine, double sine,
                          double length) {
  // cosine and sine are used as given and not normalised, so a non-unit pair scales both points.
  if (length != 0.0) ratio = groutedLength / length;
  xEnd = x0 + length * cosine;
  yEnd = y0 + length * sine;
  xGrout = xEnd - groutedLength * cosine;
  yGrout = yEnd - groutedLength * sine;
}

void SetAnchorDefaults(int n, AnchorArray& anchors) {
  const int count = std::clamp(n, 0, kMaxObjects);
  for (int a = 1; a <= count; ++a) {
    AnchorRecord& anchor = anchors[a];
    // Only these fields are set. Coordinates and derived geometry stay as they were, so
    // PrepareAnchorGeometry is still needed afterwards.
    anchor.AktivFlag = 1;
    anchor.transferState = 0;
    anchor.AS_Kraft = 40.0;
    anchor.t = 10.0;
    anchor.VP_Laenge = 2.5;
  }
}

}  // namespace zor
