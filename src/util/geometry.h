// Segment and point geometry on coordinates in metres. The intersection variants differ in
// which end points count; each caller relies on its own variant, so none stands in for another.
//
// Segment A runs from (x1, y1) to (x2, y2), segment B from (x3, y3) to (x4, y4); t is the
// position along A and s the position along B of the crossing point.
#pragma once

#include <initializer_list>
#include <span>

namespace zor {

// Positions closer than this share of the coordinates' size are one position: a point typed
// with ten digits, snapped or computed onto a line misses it by far less, and rounding alone
// must not decide on which side of a line such a point lies.
inline constexpr double kRelativeCoordinateTolerance = 1e-8;

// The distance below which positions among these coordinates coincide: the relative tolerance
// times the largest magnitude, taken as at least 1 m.
double CoordinateTolerance(std::initializer_list<double> coordinates);

// Shortest distance from (x, y) to the segment from (x1, y1) to (x2, y2).
double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2);

// Box test; d = 0 exactly is no crossing; t in (0, 1), s in [0, 1].
void IntersectSegmentsOpenClosed(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, double& t, bool& flag);

// Box test; d = 0 exactly is no crossing; t and s in (0, 1).
void IntersectSegmentsOpen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double& t, bool& flag);

// Box test; t and s in [0, 1]; collinear segments meet at B's end point 4 when it lies on A.
// The crossing point keeps its previous value when the pair is rejected.
void IntersectSegmentsFull(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double& xCross, double& yCross, double& t, double& s, bool& flag);

// No box test; both parameters strictly inside (1e-8, 0.99999999).
bool SegmentsCrossStrictly(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4);

// (y_seg(x) - y) * factor over the closed x range of a left-to-right segment, else 0.
double DepthUnderSegmentScaled(double x, double y, double x1, double y1, double x2, double y2, double factor);

// t = (x - x1)/(x2 - x1); value = (y - y_seg(x)) * factor for 0 < t < 1, else 0.
void HeightOverSegmentScaled(double x, double y, double x1, double y1, double x2, double y2, double factor,
                             double& t, double& value);

// 1 when x1 <= x <= x2, x1 != x2 and the point lies on or below the segment, else 0. Exchanges
// the caller's end points first when they are given right to left.
int PointBelowSegment(double x, double y, double& x1, double& y1, double& x2, double& y2);

// -1 at the first end point, -2 at the second, 1 exactly on the segment, 0 else.
int PointOnSegment(double x, double y, double x1, double y1, double x2, double y2);

// The vertex rule of the vertical-ray crossing count (1-based xs, ys with n vertices). The
// current vertex `current` lies on the vertical line through (x, y). Returns the code: 1 the
// boundary crosses the line, 0 it only touches it, -1 the point lies on a vertical piece.
int ClassifyVertexOnVerticalRay(double x, double y, int n, std::span<const double> xs,
                                std::span<const double> ys, double previousX, double currentY, int& skipIndex,
                                int& current);

double Distance2D(double x1, double y1, double x2, double y2);

// Exchanges a with b and c with d.
void SwapPointPair(double& a, double& b, double& c, double& d);

}  // namespace zor
