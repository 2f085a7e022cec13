// Segment intersection variants and point-on-segment rules.
#include "util/geometry.h"

#include <gtest/gtest.h>

#include <array>

namespace zor {
namespace {

struct SegmentCase {
  const char* name;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  bool openClosed;
  bool open;
  bool full;
};

// A runs from (0,0) to (2,0) in all rows but the collinear ones.
const SegmentCase kSegmentCases[] = {
    {"proper crossing", 0, 0, 2, 0, 1, -1, 1, 1, true, true, true},
    {"meet at A start", 0, 0, 2, 0, 0, -1, 0, 1, false, false, true},
    {"meet at A end", 0, 0, 2, 0, 2, -1, 2, 1, false, false, true},
    {"meet at B end", 0, 0, 2, 0, 1, -1, 1, 0, true, false, true},
    {"meet at B start", 0, 0, 2, 0, 1, 0, 1, 1, true, false, true},
    {"parallel apart", 0, 0, 2, 0, 0, 1, 2, 1, false, false, false},
    {"collinear overlap, point 4 on A", 0, 0, 2, 0, 3, 0, 1, 0, false, false, true},
    {"collinear, point 4 beyond A", 0, 0, 2, 0, 1, 0, 3, 0, false, false, false},
    {"boxes touch at x only", 0, 0, 1, 1, 1, 1, 2, 0, false, false, true},
    {"boxes apart", 0, 0, 1, 0, 2, -1, 2, 1, false, false, false},
};

TEST(SegmentIntersection, VariantsDifferInWhichEndPointsCount) {
  for (const auto& c : kSegmentCases) {
    SCOPED_TRACE(c.name);
    double t = -1;
    bool flag = false;
    IntersectSegmentsOpenClosed(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, t, flag);
    EXPECT_EQ(flag, c.openClosed);
    IntersectSegmentsOpen(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, t, flag);
    EXPECT_EQ(flag, c.open);
    double x = 99, y = 99, s = -1;
    IntersectSegmentsFull(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y, t, s, flag);
    EXPECT_EQ(flag, c.full);
  }
}

// What the full variant writes besides the flag. Every row starts from x = 7, y = 8, t = s = 5:
// a pair it rejects zeroes t and s and leaves the point alone.
struct FullCase {
  const char* name;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  bool flag;
  double t, s, x, y;
};

const FullCase kFullCases[] = {
    // B crosses A's line at A's end: the boxes overlap and the crossing counts.
    {"crossing at A's end", 0, 0, 2, 0, 1, 1, 3, -1, true, 1.0, 0.5, 2.0, 0.0},
    // The lines cross beyond A's end (t = 9/8.2, s = 3/4.1): no crossing, but t, s and the point
    // are written for the callers that extend a segment.
    {"lines cross beyond A", 0, 0, 2, 2, 0, 3, 3, 1.9, false, 9 / 8.2, 3 / 4.1, 9 / 4.1, 9 / 4.1},
    // Collinear: t is point 4's place on A, s is 1, and the point is point 4.
    {"collinear, point 4 on A", 0, 0, 4, 0, 5, 0, 1, 0, true, 0.25, 1.0, 1.0, 0.0},
    {"parallel apart", 0, 0, 2, 0, 0, 1, 2, 1, false, 0.0, 0.0, 7.0, 8.0},
    // A zero-length A has no line to be collinear with.
    {"zero-length A on B", 1, 0, 1, 0, 0, 0, 1, 0, false, 0.0, 0.0, 7.0, 8.0},
};

TEST(SegmentIntersection, FullWritesPointAndParameters) {
  for (const auto& c : kFullCases) {
    SCOPED_TRACE(c.name);
    double x = 7, y = 8, t = 5, s = 5;
    bool flag = !c.flag;
    IntersectSegmentsFull(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y, t, s, flag);
    EXPECT_EQ(flag, c.flag);
    EXPECT_DOUBLE_EQ(t, c.t);
    EXPECT_DOUBLE_EQ(s, c.s);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

TEST(SegmentIntersection, StrictCrossingBounds) {
  // A from (0,0) to (1,0); B vertical at x = position, from y = -1 to 1 (s = 0.5).
  EXPECT_TRUE(SegmentsCrossStrictly(0, 0, 1, 0, 0.5, -1, 0.5, 1));
  EXPECT_FALSE(SegmentsCrossStrictly(0, 0, 1, 0, 0.999999995, -1, 0.999999995, 1));
  // s = 5e-9: B starts just below A.
  EXPECT_FALSE(SegmentsCrossStrictly(0, 0, 1, 0, 0.5, -5e-9, 0.5, 1 - 5e-9));
  EXPECT_FALSE(SegmentsCrossStrictly(0, 0, 1, 0, 0, 1, 1, 1));
}

TEST(PointAndSegment, DepthAndHeight) {
  EXPECT_DOUBLE_EQ(DepthUnderSegmentScaled(0, -1, 0, 0, 2, 2, 10.0), 10.0);  // at x1: closed
  EXPECT_DOUBLE_EQ(DepthUnderSegmentScaled(2, 0, 0, 0, 2, 2, 1.0), 2.0);     // at x2: closed
  EXPECT_DOUBLE_EQ(DepthUnderSegmentScaled(1, 0, 2, 2, 0, 0, 1.0), 0.0);     // right to left
  EXPECT_DOUBLE_EQ(DepthUnderSegmentScaled(1, 0, 1, 0, 1, 2, 1.0), 0.0);     // vertical
  double t = 0, v = 0;
  HeightOverSegmentScaled(0, 5, 0, 0, 2, 2, 1.0, t, v);
  EXPECT_EQ(v, 0.0);  // open at the ends
  HeightOverSegmentScaled(1, 5, 2, 2, 0, 0, 2.0, t, v);
  EXPECT_DOUBLE_EQ(t, 0.5);
  EXPECT_DOUBLE_EQ(v, 8.0);  // works right to left
}

TEST(PointAndSegment, PointBelowSegmentSwapsCallersPoints) {
  double x1 = 2, y1 = 2, x2 = 0, y2 = 0;
  EXPECT_EQ(PointBelowSegment(1, 1, x1, y1, x2, y2), 1);  // on the segment
  EXPECT_EQ(x1, 0.0);
  EXPECT_EQ(x2, 2.0);
  double a = 0, b = 0, c = 2, d = 0;
  EXPECT_EQ(PointBelowSegment(2, 0, a, b, c, d), 1);  // at an end point, not above
  EXPECT_EQ(PointBelowSegment(2, 0.1, a, b, c, d), 0);
  double v1 = 1, w1 = 0, v2 = 1, w2 = 3;
  EXPECT_EQ(PointBelowSegment(1, -1, v1, w1, v2, w2), 0);  // vertical segment
}

TEST(PointAndSegment, PointOnSegmentCodes) {
  EXPECT_EQ(PointOnSegment(0, 0, 0, 0, 2, 1), -1);
  EXPECT_EQ(PointOnSegment(2, 1, 0, 0, 2, 1), -2);
  EXPECT_EQ(PointOnSegment(1, 0.5, 0, 0, 2, 1), 1);
  EXPECT_EQ(PointOnSegment(1, 0.6, 0, 0, 2, 1), 0);
  EXPECT_EQ(PointOnSegment(3, 1.5, 0, 0, 2, 1), 0);  // on the line, outside the box
  EXPECT_EQ(PointOnSegment(1, 1, 1, 1, 1, 1), -1);   // zero length, first end point
  EXPECT_EQ(PointOnSegment(0, 1, 1, 1, 1, 1), 0);    // zero length
  EXPECT_EQ(PointOnSegment(0.5, 2, 0, 0, 1, 4), 1);  // steep: tested along y
}

TEST(PointAndSegment, VertexOnVerticalRay) {
  // Square 1..4: (0,0) (2,0) (2,2) (0,2); the vertical line x = 2 through vertex 2.
  const std::array<double, 5> xs = {0, 0, 2, 2, 0};
  const std::array<double, 5> ys = {0, 0, 0, 2, 2};
  int skip = 0, current = 2;
  // The boundary runs vertically from vertex 2 to 3: a point between lies on it.
  EXPECT_EQ(ClassifyVertexOnVerticalRay(2, 1, 4, xs, ys, 0, 0, skip, current), -1);
  EXPECT_EQ(skip, 2);
  // A point below: step past the vertical piece to vertex 3, neighbour 4 is left, as is the
  // previous vertex 1, so the boundary only touches the line.
  current = 2;
  EXPECT_EQ(ClassifyVertexOnVerticalRay(2, -1, 4, xs, ys, 0, 0, skip, current), 0);
  EXPECT_EQ(current, 3);
  EXPECT_EQ(skip, 3);
  // Triangle (0,0) (2,1) (4,0): line x = 2 through vertex 2, neighbours on both sides.
  const std::array<double, 4> tx = {0, 0, 2, 4};
  const std::array<double, 4> ty = {0, 0, 1, 0};
  current = 2;
  EXPECT_EQ(ClassifyVertexOnVerticalRay(2, 5, 3, tx, ty, 0, 1, skip, current), 1);
  EXPECT_EQ(skip, 2);
}

TEST(PointAndSegment, DistanceAndSwap) {
  EXPECT_DOUBLE_EQ(Distance2D(0, 0, 3, 4), 5.0);
  EXPECT_EQ(Distance2D(1, 1, 1, 1), 0.0);
  double a = 1, b = 2, c = 3, d = 4;
  SwapPointPair(a, b, c, d);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 4);
  EXPECT_EQ(d, 3);
}

TEST(PointAndSegment, DistanceToSegmentAndTheCoordinateTolerance) {
  EXPECT_DOUBLE_EQ(DistanceToSegment(1, 2, 0, 0, 3, 0), 2.0);   // beside the segment
  EXPECT_DOUBLE_EQ(DistanceToSegment(-3, 4, 0, 0, 3, 0), 5.0);  // beyond its first end
  EXPECT_DOUBLE_EQ(DistanceToSegment(7, 3, 0, 0, 3, 0), 5.0);   // beyond its second end
  EXPECT_DOUBLE_EQ(DistanceToSegment(4, 5, 1, 1, 1, 1), 5.0);   // a segment of no length
  // A point typed onto a sloping line lies on it within rounding.
  EXPECT_LT(DistanceToSegment(0.19, 0.057, 0, 0, 2, 0.6), CoordinateTolerance({0.19, 0.057, 2, 0.6}));
  // Scaled by the largest magnitude, at least 1 m.
  EXPECT_EQ(CoordinateTolerance({0.001, -0.5}), kRelativeCoordinateTolerance);
  EXPECT_EQ(CoordinateTolerance({3, -250, 7}), 250 * kRelativeCoordinateTolerance);
}

}  // namespace
}  // namespace zor
