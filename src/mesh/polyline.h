// Arc-length tables of polylines drawn from left to right, and the conversions between a
// point and its arc length (the coordinate along the ground surface and along the layers).
#pragma once

#include <span>

#include "model/records.h"

namespace zor {

// Fills the segment tables of points 1..n; for n < 2 only cumulativeLength[1] = 0.
void ComputePolylineSegments(int n, std::span<const double> xs, std::span<const double> ys,
                             PolylineSegments& segments);

// The point (X, Y) of the polyline of points 1..n (left to right, with its segment tables) at
// abscissa x, and its arc length. Left or right of the line the end point; exactly at a vertex
// with the same y that vertex; on a segment steeper than 45 degrees the point at height y.
double PolylinePointAtX(double x, double y, int n, std::span<const double> xs, std::span<const double> ys,
                        const PolylineSegments& segments, double& X, double& Y);

// Arc length of (x, y): the point is projected onto the segment above or below it along x
// (along y on a steep segment); the result lies in [0, total length].
double PolylineArcLengthAt(double x, double y, int n, std::span<const double> xs, std::span<const double> ys,
                           const PolylineSegments& segments);

// s[k] := arc length of (px[k], py[k]) for k = 1..m.
void PolylineArcLengthsAtPoints(int m, std::span<const double> px, std::span<const double> py,
                                std::span<double> s, int n, std::span<const double> xs,
                                std::span<const double> ys, const PolylineSegments& segments);

// The point at arc length s; s is clamped in place to [0, total length]. With fewer than two
// points there is no line: s becomes 0 and the point is left as it is.
void PolylinePointAtArcLength(double& s, double& x, double& y, int n, std::span<const double> xs,
                              std::span<const double> ys, const PolylineSegments& segments);

// The same for s[k], k = 1..m.
void PolylinePointsAtArcLengths(std::span<double> s, std::span<double> x, std::span<double> y, int m, int n,
                                std::span<const double> xs, std::span<const double> ys,
                                const PolylineSegments& segments);

// Keeps a candidate point from lying beyond the last ground vertex before the reference x
// (side = vflag: +1 or -1; any other side writes nothing). When no vertex lies between, the
// end vertex on the far side is used, which returns the candidate; so does a polyline of fewer
// than two points.
void ClipPointToProfile(int side, double candidateX, double candidateY, double referenceX, int n,
                        std::span<const double> xs, std::span<const double> ys, double& resultX,
                        double& resultY);

}  // namespace zor
