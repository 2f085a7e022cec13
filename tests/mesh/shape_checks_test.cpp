// Shape checks: the strict crossing test, ground crossings and self-intersecting polygons.
#include "mesh/shape_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace zor {
namespace {

TEST(SegmentsCrossWithinTolerance, StrictInsideBothSegments) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool cross;
  };
  const Case cases[] = {
      {"proper crossing", 0, 0, 2, 2, 0, 2, 2, 0, true},
      {"touching at an end", 0, 0, 1, 0, 0.5, 0, 0.5, 1, false},
      {"sharing a corner", 0, 0, 1, 0, 1, 0, 1, 1, false},
      {"collinear overlap", 0, 0, 2, 0, 1, 0, 3, 0, false},
      {"nearly parallel, determinant 2e-11", 0, 0, 1, 0, 0.5, -1e-11, 0.6, 1e-11, false},
      {"determinant 2e-10 crosses", 0, 0, 1, 0, 0.5, -1e-10, 0.6, 1e-10, true},
      {"1e-9 inside an end", 0, 0, 1, 0, 1e-9, -1, 1e-9, 1, true},
      {"apart", 0, 0, 1, 0, 2, -1, 2, 1, false},
      // A column edge 1.4e-6 long of a surface slide, from below the ground line (0,0)-(12,6) to
      // a point put onto it: its parameter misses 1 by 4e-10 from the rounding alone.
      {"short edge ending on the line", 0, 0, 12, 6, 8.8269570864364137, 4.4134770291495871,
       8.8269565839999995, 4.4134782919999997, false},
      // The same edge, its upper end 1e-13 or 1e-9 above the line along the normal (-1, 2)/sqrt(5).
      {"short edge 1e-13 across the line", 0, 0, 12, 6, 8.8269570864364137, 4.4134770291495871,
       8.8269565839999995 - 0.4472135955e-13, 4.4134782919999997 + 0.894427191e-13, false},
      {"short edge 1e-9 across the line", 0, 0, 12, 6, 8.8269570864364137, 4.4134770291495871,
       8.8269565839999995 - 0.4472135955e-9, 4.4134782919999997 + 0.894427191e-9, true},
      // An edge 2.5 m long under the ground, 1e-6 below it at one end and on it at the other.
      {"shallow edge ending on the line", 0, 0, 12, 6, 2.0000004472135955, 0.9999991055728090, 4.3, 2.15,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentsCrossWithinTolerance(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.cross)
        << c.name;
  }
}

TEST(PolygonSelfIntersects, OnlyNonAdjacentSidesThatCross) {
  struct Case {
    const char* name;
    std::vector<double> x, y;  // 1-based: entry 0 unused
    bool result;
  };
  const Case cases[] = {
      {"triangle", {0, 0, 1, 0}, {0, 0, 0, 1}, false},
      {"square", {0, 0, 1, 1, 0}, {0, 0, 0, 1, 1}, false},
      {"bow-tie", {0, 0, 1, 1, 0}, {0, 0, 1, 0, 1}, true},
      {"vertex on a non-adjacent side", {0, 0, 4, 4, 2, 0}, {0, 0, 0, 2, 0, 2}, false},
      {"the fourth side crosses the first", {0, 0, 2, 2, 1, 1}, {0, 0, 0, 2, 2, -1}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PolygonSelfIntersects(static_cast<int>(c.x.size()) - 1, c.x, c.y), c.result) << c.name;
  }
}

// Ground with a valley between x = 2 and 4; edge 1 runs straight across it at y = -0.5, edge 2
// stays below the ground.
class GroundCrossing : public ::testing::Test {
 protected:
  void SetUp() override {
    points[1] = MeshPointRecord{.x = 1, .y = -0.5};
    points[2] = MeshPointRecord{.x = 5, .y = -0.5};
    points[3] = MeshPointRecord{.x = 1, .y = -2};
    points[4] = MeshPointRecord{.x = 5, .y = -2};
    edges[1].P1 = 1;
    edges[1].P2 = 2;
    edges[2].P1 = 3;
    edges[2].P2 = 4;
  }

  bool Check(int edgeCount, std::vector<int> excluded, bool flag) {
    excluded.insert(excluded.begin(), 0);
    PolylineCrossesEdges(edgeCount, edges, points, 5, groundX, groundY, static_cast<int>(excluded.size()) - 1,
                         excluded, crossingX, crossingY, flag);
    return flag;
  }

  MeshPointArray points{};
  MeshEdgeArray edges{};
  std::vector<double> groundX = {0, 0, 2, 3, 4, 6};
  std::vector<double> groundY = {0, 0, 0, -1, 0, 0};
  Arr1<double, kMaxCrossingPoints> crossingX{};
  Arr1<double, kMaxCrossingPoints> crossingY{};
};

TEST_F(GroundCrossing, FirstCrossingIsRecorded) {
  EXPECT_TRUE(Check(2, {}, false));
  EXPECT_EQ(crossingX, (Arr1<double, kMaxCrossingPoints>{0, 2, 3, 1, 5}));
  EXPECT_EQ(crossingY, (Arr1<double, kMaxCrossingPoints>{0, 0, -1, -0.5, -0.5}));
}

TEST_F(GroundCrossing, ExcludedEdgesAreNotTestedAndNoTestLeavesTheFlag) {
  EXPECT_FALSE(Check(2, {1}, true));  // edge 2 tested, nothing crosses
  EXPECT_TRUE(Check(1, {1}, true));   // every edge excluded: unchanged
  EXPECT_FALSE(Check(1, {1}, false));
  EXPECT_EQ(crossingX[1], 0.0);
  groundX.resize(2);
  groundY.resize(2);
  bool flag = true;
  PolylineCrossesEdges(2, edges, points, 1, groundX, groundY, 0, std::vector<int>{0}, crossingX, crossingY,
                       flag);
  EXPECT_TRUE(flag);
}

TEST(FlagElementsWithManyNodes, NeverRaisesTheFlag) {
  ElementArray elements{};
  elements[1].Punkt_Anzahl = 3;
  bool flag = true;
  FlagElementsWithManyNodes(1, elements, flag);
  EXPECT_TRUE(flag);
  elements[2].Punkt_Anzahl = 4;
  FlagElementsWithManyNodes(2, elements, flag);
  EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace zor
