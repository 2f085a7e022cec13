// Crossing test of two left-to-right polylines.
#include "util/polyline_crossing.h"

#include <gtest/gtest.h>

#include <vector>

namespace zor {
namespace {

struct Crossing {
  bool flag = false;
  int i = -1, iNext = -1, j = -1, jNext = -1;
};

Crossing Find(const std::vector<double>& x1, const std::vector<double>& y1, const std::vector<double>& x2,
              const std::vector<double>& y2) {
  Crossing c;
  FindPolylineCrossing(static_cast<int>(x1.size()) - 1, x1, y1, static_cast<int>(x2.size()) - 1, x2, y2, c.i,
                       c.iNext, c.j, c.jNext, c.flag);
  return c;
}

TEST(FindPolylineCrossing, EndsCrossingsAndTouching) {
  const std::vector<double> x = {0, -10, 0, 10};
  const std::vector<double> upper = {0, 0, 0, 0};
  // Same first point, line 2 below everywhere else.
  EXPECT_FALSE(Find(x, upper, x, {0, 0, -1, -2}).flag);
  // Line 2 starting above line 1.
  Crossing c = Find(x, upper, x, {0, 0.1, -1, -2});
  EXPECT_TRUE(c.flag);
  EXPECT_EQ(c.i, 1);
  EXPECT_EQ(c.iNext, 2);
  EXPECT_EQ(c.j, 1);
  EXPECT_EQ(c.jNext, 1);
  // Ending above.
  c = Find(x, upper, x, {0, -1, -1, 0.5});
  EXPECT_TRUE(c.flag);
  EXPECT_EQ(c.i, 2);
  EXPECT_EQ(c.iNext, 3);
  EXPECT_EQ(c.j, 2);
  EXPECT_EQ(c.jNext, 3);
  // Touching at a common interior vertex without crossing.
  EXPECT_FALSE(Find(x, {0, 1, 0, 1}, x, {0, -1, 0, -1}).flag);
  // Crossing in the middle: line 2 rises above line 1 between the ends.
  const std::vector<double> x2 = {0, -10, -5, 5, 10};
  c = Find(x, upper, x2, {0, -1, -1, 2, -1});
  EXPECT_TRUE(c.flag);
  EXPECT_EQ(c.i, 1);
  EXPECT_EQ(c.j, 2);
  EXPECT_EQ(c.jNext, 3);
  // Passing exactly through a vertex of line 1 is no strict crossing of either of its segments;
  // the crossing on the way down is found instead.
  c = Find(x, upper, x2, {0, -1, -1, 1, -1});
  EXPECT_TRUE(c.flag);
  EXPECT_EQ(c.i, 2);
  EXPECT_EQ(c.j, 3);
}

}  // namespace
}  // namespace zor
