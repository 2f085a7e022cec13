// Grouted anchors and soil nails: geometry, the tension pairs they put on the elements they
// cross, the movement test shared with the piles, and the angle routines of the dialogs.
#pragma once

#include <span>

#include "loads/line_cutting.h"
#include "model/model_arrays.h"

namespace zor {

using AnchorArray = Arr1<AnchorRecord, kMaxObjects>;

// Direction, total length, grouted length clamped to [0, length], grout ratio and grout start
// of one anchor; a zero-length anchor gets direction (1, 0) and zero lengths.
void PrepareOneAnchorGeometry(AnchorRecord& anchor);
// PrepareOneAnchorGeometry for anchors 1..count, active or not.
void PrepareAnchorGeometry(int count, AnchorArray& anchors);

// 1 when the movement shortens the line from head to end (the head moves towards the end
// relative to the end's element), else 0; when the ends do not decide, the first piece whose
// element moves along the line does. vx, vy hold the velocities of elements 1..elementCount.
int LineShorteningState(int elementCount, double xHead, double yHead, int headElement, double xEnd,
                        double yEnd, int endElement, std::span<const double> vx, std::span<const double> vy,
                        int pieceCount, std::span<const int> pieceElements);

// Work storage of the anchor and pile transfers: the line cut and plain copies of the element
// velocities for the movement test.
struct LineTransferWorkspace {
  LineCutWorkspace cuts;
  Arr1<double, kMaxElements> vx{};
  Arr1<double, kMaxElements> vy{};
};

// The one workspace of both transfers (they run one after the other, never nested); the
// velocities of elements 1..elementCount are copied into it.
LineTransferWorkspace& LineTransferWorkspaceWithVelocities(int elementCount,
                                                           const Arr1<ElementRecord, kMaxElements>& elements);

// The steps anchors and piles share: cuts the line from head to end at the kinematic edges
// (with edge numbers, no ground cuts) into ws.cuts and returns its transfer state: 2 when
// nothing can be transferred (head = end, no crossing, both ends in one element), else
// LineShorteningState with the velocities held in ws.
int CutLineAndFindTransferState(double xHead, double yHead, double xEnd, double yEnd, const MeshSizes& sizes,
                                const Arr1<ElementRecord, kMaxElements>& elements,
                                const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                                LineTransferWorkspace& ws);

// anchorSumX/Y and the per-anchor slots of elements 1..elementCount from scratch; sets the
// transferState of every active anchor. Needs the prepared geometry and the element
// velocities of the current mechanism.
void TransferAnchorForcesToElements(int count, AnchorArray& anchors, const MeshSizes& sizes,
                                    Arr1<ElementRecord, kMaxElements>& elements,
                                    const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                    const Arr1<MeshPointRecord, kMaxPointSlots>& points);

// Length and angle against the horizontal (degrees, -90 to below 270) of the segment; a segment
// of no length gives aux, length and angle 0 (aux is written only then).
void SegmentLengthAndAngle(double x1, double y1, double x2, double y2, double& aux, double& length,
                           double& angle);
// The point at the given length and angle (degrees) from (x0, y0); `unused` is not read.
void PointFromAngleAndLength(double x0, double y0, double& x, double& y, double unused, double length,
                             double angle);
// End point and grout start of an anchor from its head, angle and lengths, with the direction's
// cosine and sine.
void PointsFromAngleAndLengths(double x0, double y0, double& xEnd, double& yEnd, double groutedLength,
                               double& xGrout, double& yGrout, double& cosine, double& sine, double length,
                               double angle);
// End point, grout ratio (left unchanged for length 0) and grout start along a given direction.
void PointsAlongDirection(double x0, double y0, double& xEnd, double& yEnd, double groutedLength,
                          double& ratio, double& xGrout, double& yGrout, double cosine, double sine,
                          double length);

// Defaults of quickly created anchors 1..n (As 40, t 10, grouted length 2.5, active).
void SetAnchorDefaults(int n, AnchorArray& anchors);

}  // namespace zor
