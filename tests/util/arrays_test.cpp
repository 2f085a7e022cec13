// Quicksort order, bisection, thinning and the other array utilities.
#include "util/arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zor {
namespace {

// 1-based helpers: entry 0 is a dummy.
std::vector<double> OneBased(std::vector<double> v) {
  // Shifts every value up one place so that entry k of the result is entry k - 1 of the input,
  // matching the utilities' indexing from 1.
  v.insert(v.begin(), 0.0);
  return v;
}

TEST(Quicksort, SortsSmallAndTypicalInputs) {
  // The cases cover no entries, a single entry, sorted and reversed runs, all keys equal, and
  // repeated keys mixed with others.
  const std::vector<std::vector<double>> inputs = {{},
                                                   {3},
                                                   {2, 1},
                                                   {1, 2},
                                                   {3, 1, 2},
                                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                   {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                                   {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
                                                   {5, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5}};
  for (const auto& input : inputs) {
    auto values = OneBased(input);
    const int n = static_cast<int>(input.size());
    // Entry i of the index starts as i, so after sorting index[i] names the input position (from
    // 1) that the sorted value came from.
    std::vector<int> index(n + 1);
    for (int i = 0; i <= n; ++i) index[i] = i;
    SortDoublesWithIndex(values, n, index);
    EXPECT_TRUE(std::is_sorted(values.begin() + 1, values.end()));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(values[i], input[index[i] - 1]);
  }
}

TEST(Quicksort, RandomInputsComeOutSortedWithIndexPermutedAlike) {
  // The fixed seed makes the inputs repeatable; values from 0 to 20 across up to 59 entries give
  // many repeated keys.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> value(0, 20);
  for (int n = 0; n < 60; ++n) {
    std::vector<double> input(n);
    for (auto& v : input) v = value(random);
    auto values = OneBased(input);
    std::vector<int> index(n + 1);
    for (int i = 0; i <= n; ++i) index[i] = i;
    SortDoublesWithIndex(values, n, index);
    ASSERT_TRUE(std::is_sorted(values.begin() + 1, values.end())) << "n=" << n;
    for (int i = 1; i <= n; ++i) ASSERT_EQ(values[i], input[index[i] - 1]);
    auto plain = OneBased(input);
    // The sort without an index must put the values in exactly the same order as the indexed one.
    SortDoubles(plain, n);
    ASSERT_EQ(plain, values);
  }
}

// Equal keys are not kept in their input order: two equal values come out with their index entries
// exchanged, so callers cannot rely on the order of ties.
TEST(Quicksort, TwoEqualValuesExchangeTheirIndexEntries) {
  auto values = OneBased({5, 5});
  std::vector<int> index = {0, 1, 2};
  SortDoublesWithIndex(values, 2, index);
  EXPECT_EQ(index[1], 2);
  EXPECT_EQ(index[2], 1);
}

TEST(Quicksort, EqualKeysEndInTheOrderOfTheMiddlePivotScheme) {
  // Three equal keys: the pivot (middle) is exchanged into place and the two-entry part swaps.
  auto values = OneBased({1, 1, 1});
  std::vector<int> index = {0, 1, 2, 3};
  SortDoublesWithIndex(values, 3, index);
  // i runs past all entries <= p, so k = i - 1 = 3 and the pivot 2 changes place with 3;
  // then the left part 1..2 holds (1, 3) and is exchanged.
  const std::vector<int> expected = {0, 3, 1, 2};
  EXPECT_EQ(index, expected);
}

TEST(Search, BinarySearchAscending) {
  const auto table = OneBased({1, 2, 3, 4});
  // An exact match gives its own position, a value between two entries the upper one (2.5 gives
  // 3), a value below the table 0 and one above it n + 1.
  EXPECT_EQ(BinarySearchAscending(1.0, table, 4), 1);
  EXPECT_EQ(BinarySearchAscending(0.5, table, 4), 0);
  EXPECT_EQ(BinarySearchAscending(5.0, table, 4), 5);
  EXPECT_EQ(BinarySearchAscending(3.0, table, 4), 3);
  EXPECT_EQ(BinarySearchAscending(2.5, table, 4), 3);
  const auto one = OneBased({2});
  EXPECT_EQ(BinarySearchAscending(2.0, one, 1), 1);
  EXPECT_EQ(BinarySearchAscending(3.0, one, 1), 2);
}

TEST(Search, FindPolylineVertexRange) {
  const auto table = OneBased({0, 1, 2, 3, 4});
  int count = -1, last = -7;
  // A range given high to low finds nothing and leaves last as it was.
  FindPolylineVertexRange(3.0, 1.0, 5, table, count, last);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(last, -7);
  FindPolylineVertexRange(1.0, 3.0, 5, table, count, last);  // end entries excluded
  EXPECT_EQ(count, 1);
  EXPECT_EQ(last, 3);
  // Entries 1, 2 and 3 lie strictly between 0.5 and 3.5, at positions 2 to 4, so count is 3 and
  // last is 4.
  FindPolylineVertexRange(0.5, 3.5, 5, table, count, last);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(last, 4);
  FindPolylineVertexRange(1.2, 1.8, 5, table, count, last);
  EXPECT_EQ(count, 0);
  last = -7;
  FindPolylineVertexRange(-2.0, -1.0, 5, table, count, last);  // below the table: stops early
  EXPECT_EQ(count, 0);
  EXPECT_EQ(last, -7);
}

TEST(ArrayUtilities, MinMaxMemberCopy) {
  const auto v = OneBased({3, -1, 7});
  // With a count of 1 only the first entry is looked at; with a count of 0 the first entry is
  // still returned.
  EXPECT_EQ(MinOfDoubles(v, 3), -1);
  EXPECT_EQ(MaxOfDoubles(v, 3), 7);
  EXPECT_EQ(MinOfDoubles(v, 1), 3);
  EXPECT_EQ(MaxOfDoubles(v, 0), 3);
  const std::vector<int> list = {0, 4, 8};
  // The list is read from position 1: a count of 2 searches 4 and 8, a count of 1 only 4, and a
  // count of 0 nothing.
  EXPECT_TRUE(IsMemberInt(2, 8, list));
  EXPECT_FALSE(IsMemberInt(1, 8, list));
  EXPECT_FALSE(IsMemberInt(0, 0, list));
  std::vector<double> destination(4, 9.0);
  // Only entries 1 and 2 are copied; entry 0 and entry 3 keep their old 9.
  CopyDoubles(destination, v, 2);
  EXPECT_EQ(destination, (std::vector<double>{9, 3, -1, 9}));
  CopyDoubles(destination, v, 0);
}

TEST(Thinning, ComparesWithLastKeptValueAndZeroesTail) {
  auto values = OneBased({0, 5e-13, 1e-12, 1.0});
  int n = 4;
  // 5e-13 is within tolerance of the kept 0 and goes; 1e-12 is compared with that 0, not with the
  // dropped value, and stays; the freed last place is set to 0.
  UniqueDoublesTol(values, n);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(values, OneBased({0, 1e-12, 1.0, 0}));

  auto spread = OneBased({0, 6e-13, 1.2e-12, 1.8e-12});
  std::vector<int> index = {0, 1, 2, 3, 4};
  n = 4;
  // 6e-13 goes against 0, 1.2e-12 stays against 0, and 1.8e-12 goes against 1.2e-12, leaving index
  // entries 1 and 3 and zeroes behind them.
  UniqueDoublesWithIndexTol(spread, n, index);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(index, (std::vector<int>{0, 1, 3, 0, 0}));
}

TEST(Thinning, RemoveRepeatedPolylinePoints) {
  auto xs = OneBased({0, 1, 2, 2});
  auto ys = OneBased({0, 1, 2, 2});
  int n = 4;
  bool error = true;
  // error starts true so the check shows the call clears it when the polyline keeps enough points.
  RemoveRepeatedPolylinePoints(xs, ys, n, 3, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(xs[3], 2);

  auto xs3 = OneBased({0, 1, 1});
  auto ys3 = OneBased({0, 1, 1});
  n = 3;
  // Dropping the repeat would leave two points, fewer than the 3 passed, so error is set and
  // neither n nor the coordinates change.
  RemoveRepeatedPolylinePoints(xs3, ys3, n, 3, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(xs3, OneBased({0, 1, 1}));

  n = 2;
  RemoveRepeatedPolylinePoints(xs3, ys3, n, 3, error);
  EXPECT_TRUE(error);

  auto xr = OneBased({0, 0, 1, 1, 2});
  auto yr = OneBased({0, 0, 1, 1, 2});
  n = 5;
  RemoveRepeatedPolylinePoints(xr, yr, n, 3, error);
  EXPECT_FALSE(error);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(xr, OneBased({0, 1, 2, 1, 2}));  // positions beyond n keep their old values
}

}  // namespace
}  // namespace zor
