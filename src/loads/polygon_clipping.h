// Overlap area and centroid of two simple polygons by a scan-beam sweep, and the small polygon
// measures around it (signed area, centroids, interval comparison).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/arrays.h"

namespace zor {

// Work memory of IntersectPolygons: slots 1..n, each one float64 and one int32. It grows to the
// largest size asked for and is reused from then on without allocating.
class ClipWorkspace {
 public:
  // Makes room for at least `slots` slots.
  void Reserve(int slots);
  int Capacity() const { return static_cast<int>(reals_.size()) - 1; }
  double* Reals() { return reals_.data(); }
  std::int32_t* Ints() { return ints_.data(); }

 private:
  std::vector<double> reals_{0.0};
  std::vector<std::int32_t> ints_{0};
};

// The slot count every caller gives for polygons of nA and nB vertices: enough for any two
// simple polygons, so that status 3 cannot occur.
int ClipWorkspaceSlots(int nA, int nB);

// Area of the overlap of polygons A and B (vertices 1..n, either orientation, open or closed)
// and, when centroidWanted is not 0, its area centroid. The sweep uses `ws` slots of the
// workspace (reserved here when it is smaller). status: 0 done (also for an empty overlap);
// 1 / 2 polygon A / B has fewer than three vertices, all on one height, or a coordinate that is
// not finite; 3 the workspace is too small; 4..11 the sweep met an inconsistent state. On any
// status other than 0 the outputs must not be used.
void IntersectPolygons(std::span<const double> xA, std::span<const double> yA, int nA,
                       std::span<const double> xB, std::span<const double> yB, int nB, int ws,
                       ClipWorkspace& workspace, double& area, int centroidWanted, double& cx, double& cy,
                       int& status);

// Adds the signed area of a closed vertex list (last vertex = first, no wrap-around term).
void AddPolygonArea(std::span<const double> x, std::span<const double> y, int n, double& area);

// Adds the signed area of a closed vertex list and merges its centroid into (cx, cy).
void AddPolygonAreaAndCentroid(std::span<const double> x, std::span<const double> y, int n, double& area,
                               double& cx, double& cy);

// Signed area of an open polygon in pair layout (vertex n joins vertex 1); positive when
// counter-clockwise.
double PolygonAreaPairs(int n, std::span<const XY> pairs);

// Centroid of an open polygon in pair layout; a polygon of zero area gives the undivided sums.
XY PolygonCentroid(int n, std::span<const XY> pairs);

// Area centroid of a closed polygon (vertex n joins vertex 1); cx, cy stay untouched when the
// signed area is not positive.
void PolygonAreaCentroid(int n, std::span<const double> x, std::span<const double> y, double& cx, double& cy);

// 1 when a >= d (interval [a, b] lies at or above [c, d]), else -1 when b <= c, else 0.
int CompareIntervals(double a, double b, double c, double d);

}  // namespace zor
