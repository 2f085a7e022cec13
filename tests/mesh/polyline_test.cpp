// Arc-length conversions on polylines with slopes, steps and repeated vertices.
#include "mesh/polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zor {
namespace {

// Ground: (0,0) (3,4) (3,6) (9,6): a 5 m slope, a 2 m vertical step, a 6 m flat.
struct Polyline {
  int n = 4;
  std::vector<double> x = {0, 0, 3, 3, 9};
  std::vector<double> y = {0, 0, 4, 6, 6};
  PolylineSegments seg;
  Polyline() { ComputePolylineSegments(n, x, y, seg); }
  double ArcAt(double px, double py) const { return PolylineArcLengthAt(px, py, n, x, y, seg); }
};

TEST(PolylineTables, CumulativeLengths) {
  Polyline p;
  EXPECT_EQ(p.seg.cumulativeLength[1], 0.0);
  EXPECT_DOUBLE_EQ(p.seg.cumulativeLength[2], 5.0);
  EXPECT_DOUBLE_EQ(p.seg.cumulativeLength[3], 7.0);
  EXPECT_DOUBLE_EQ(p.seg.cumulativeLength[4], 13.0);
  PolylineSegments one;
  one.cumulativeLength[1] = 9;
  one.segmentLength[1] = 9;
  ComputePolylineSegments(1, p.x, p.y, one);
  EXPECT_EQ(one.cumulativeLength[1], 0.0);
  EXPECT_EQ(one.segmentLength[1], 9.0);  // nothing else written
}

TEST(PolylineArcLength, PointsOnOffAndAtTheEnds) {
  Polyline p;
  EXPECT_EQ(p.ArcAt(-1, 0), 0.0);
  EXPECT_EQ(p.ArcAt(0, 0), 0.0);
  EXPECT_EQ(p.ArcAt(9, 6), 13.0);
  EXPECT_EQ(p.ArcAt(12, 0), 13.0);
  EXPECT_DOUBLE_EQ(p.ArcAt(1.5, 2), 2.5);
  EXPECT_EQ(p.ArcAt(1.5, -10), 0.0);  // steep segment: projected along y, clamped
  EXPECT_DOUBLE_EQ(p.ArcAt(6, 100), 10.0);
  EXPECT_DOUBLE_EQ(p.ArcAt(3, 4), 5.0);   // exactly on a vertex
  EXPECT_DOUBLE_EQ(p.ArcAt(3, 5), 6.0);   // on the step: from y
  EXPECT_DOUBLE_EQ(p.ArcAt(3, 10), 7.0);  // on the step, clamped to its top
  EXPECT_DOUBLE_EQ(p.ArcAt(3, 0), 5.0);   // clamped to its foot
}

TEST(PolylineArcLength, PointAtArcLengthClampsAndHitsVertices) {
  Polyline p;
  double s = -1, x = 0, y = 0;
  PolylinePointAtArcLength(s, x, y, p.n, p.x, p.y, p.seg);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(x, 0.0);
  s = 14;
  PolylinePointAtArcLength(s, x, y, p.n, p.x, p.y, p.seg);
  EXPECT_EQ(s, 13.0);
  EXPECT_EQ(x, 9.0);
  EXPECT_EQ(y, 6.0);
  s = 7.0;
  PolylinePointAtArcLength(s, x, y, p.n, p.x, p.y, p.seg);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 6.0);
  s = 2.5;
  PolylinePointAtArcLength(s, x, y, p.n, p.x, p.y, p.seg);
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, 2.0);
}

TEST(PolylineArcLength, ConversionsAreInverse) {
  Polyline p;
  std::vector<double> s = {0, 0.5, 4.99, 6.25, 12.0};
  std::vector<double> x(5), y(5), back(5);
  auto s2 = s;
  PolylinePointsAtArcLengths(s2, x, y, 4, p.n, p.x, p.y, p.seg);
  PolylineArcLengthsAtPoints(4, x, y, back, p.n, p.x, p.y, p.seg);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(back[k], s[k], 1e-12) << k;
}

TEST(PolylineArcLength, RepeatedVertexAndZeroLengthSegment) {
  std::vector<double> x = {0, 0, 2, 2, 4};
  std::vector<double> y = {0, 0, 0, 0, 0};
  PolylineSegments seg;
  ComputePolylineSegments(4, x, y, seg);
  double s = 2.0, px = 0, py = 0;
  PolylinePointAtArcLength(s, px, py, 4, x, y, seg);
  EXPECT_EQ(px, 2.0);
  EXPECT_DOUBLE_EQ(PolylineArcLengthAt(2.0, 1.0, 4, x, y, seg), 2.0);  // zero-length segment: t = 0
  EXPECT_TRUE(std::isfinite(PolylineArcLengthAt(2.0, 1.0, 4, x, y, seg)));
}

TEST(ClipPointToProfile, KeepsCandidateBehindLastVertexBeforeReference) {
  // Ground vertices at x = 0, 2, 5, 8, 10; reference point at x = 6.
  std::vector<double> x = {0, 0, 2, 5, 8, 10};
  std::vector<double> y = {0, 1, 1, 2, 3, 3};
  double rx = 0, ry = 0;
  ClipPointToProfile(1, 4.0, 9.0, 6.0, 5, x, y, rx, ry);  // left of vertex 3 (x = 5)
  EXPECT_EQ(rx, 5.0);
  EXPECT_EQ(ry, 2.0);
  ClipPointToProfile(1, 5.5, 9.0, 6.0, 5, x, y, rx, ry);  // between vertex and reference
  EXPECT_EQ(rx, 5.5);
  EXPECT_EQ(ry, 9.0);
  ClipPointToProfile(1, 4.0, 9.0, 5.0, 5, x, y, rx, ry);  // reference on a vertex: the one before
  EXPECT_EQ(rx, 4.0);
  ClipPointToProfile(-1, 9.0, 9.0, 6.0, 5, x, y, rx, ry);  // mirrored: right of vertex 4 (x = 8)
  EXPECT_EQ(rx, 8.0);
  EXPECT_EQ(ry, 3.0);
  ClipPointToProfile(-1, 7.0, 9.0, 6.0, 5, x, y, rx, ry);
  EXPECT_EQ(rx, 7.0);
  // Reference on the first segment: no vertex between, the candidate stays, whatever came before.
  ClipPointToProfile(1, 1.0, 7.0, 1.5, 5, x, y, rx, ry);
  EXPECT_EQ(rx, 1.0);
  EXPECT_EQ(ry, 7.0);
  rx = 42;
  ClipPointToProfile(0, 1.0, 7.0, 1.5, 5, x, y, rx, ry);
  EXPECT_EQ(rx, 42);
}

TEST(PolylineArcLength, FewerThanTwoPointsLeaveThePointAsItIs) {
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    std::vector<double> x = {0, 3};
    std::vector<double> y = {0, 4};
    PolylineSegments seg;
    ComputePolylineSegments(n, x, y, seg);
    double s = 5.0, px = -2.0, py = 7.0;
    PolylinePointAtArcLength(s, px, py, n, x, y, seg);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(px, -2.0);
    EXPECT_EQ(py, 7.0);
    EXPECT_EQ(PolylineArcLengthAt(-2.0, 7.0, n, x, y, seg), 0.0);
    for (int side : {1, -1}) {
      ClipPointToProfile(side, 1.0, 7.0, 5.0, n, x, y, px, py);
      EXPECT_EQ(px, 1.0);
      EXPECT_EQ(py, 7.0);
    }
  }
}

}  // namespace
}  // namespace zor
