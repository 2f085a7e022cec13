// Saturating pixel conversion and the floating-point clipping of segments and polygons.
#include "graphics/pixel_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zor::gfx {
namespace {

// ToPixel truncates toward zero and RoundToPixel rounds halves away from zero, so -0.5 becomes 0
// and -1. Values past the pixel limit, infinities included, saturate to plus or minus kPixelLimit,
// and NaN becomes 0.
TEST(PixelMath, ConversionTruncatesOrRoundsAndSaturates) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int truncated, rounded;
  } cases[] = {{2.7, 2, 3},
               {-2.7, -2, -3},
               {-0.5, 0, -1},
               {1e300, kPixelLimit, kPixelLimit},
               {-1e300, -kPixelLimit, -kPixelLimit},
               {inf, kPixelLimit, kPixelLimit},
               {-inf, -kPixelLimit, -kPixelLimit},
               {std::nan(""), 0, 0},
               {4294967296.0, kPixelLimit, kPixelLimit}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToPixel(c.value), c.truncated) << c.value;
    EXPECT_EQ(RoundToPixel(c.value), c.rounded) << c.value;
  }
}

// ClipSegment clips the endpoints in place and returns whether any part lies in the box. Invisible
// segments keep their endpoints, and a single point inside stays visible. The diagonal from (50,
// 50) is cut where it leaves through the corner (100, 100).
TEST(PixelMath, SegmentClipping) {
  const ClipBox box{0, 0, 100, 100};
  const struct {
    const char* name;
    PixelPoint a, b;
    bool visible;
    PixelPoint clippedA, clippedB;
  } cases[] = {
      {"inside_unchanged", {10, 10}, {90, 50}, true, {10, 10}, {90, 50}},
      {"crossing_both_sides", {-100, 50}, {200, 50}, true, {0, 50}, {100, 50}},
      {"diagonal_out_of_one_corner", {50, 50}, {250, 250}, true, {50, 50}, {100, 100}},
      {"outside_parallel", {-10, -5}, {200, -5}, false, {-10, -5}, {200, -5}},
      {"outside_past_the_corner", {150, 0}, {200, 50}, false, {150, 0}, {200, 50}},
      {"point_inside", {5, 5}, {5, 5}, true, {5, 5}, {5, 5}},
  };
  for (const auto& c : cases) {
    PixelPoint a = c.a, b = c.b;
    EXPECT_EQ(ClipSegment(box, a, b), c.visible) << c.name;
    EXPECT_EQ(a, c.clippedA) << c.name;
    EXPECT_EQ(b, c.clippedB) << c.name;
  }
}

TEST(PixelMath, PolygonClipping) {
  const ClipBox box{0, 0, 100, 100};
  // A triangle around the whole box comes back as the box itself.
  const auto around = ClipPolygon(box, {{-1000, -1000}, {1000, -1000}, {0, 1000}});
  // The extremes start far outside so that the first returned point replaces them; the result's
  // extent must then be exactly the box.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (PixelPoint p : around) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxX, 100);
  EXPECT_EQ(minY, 0);
  EXPECT_EQ(maxY, 100);
  // Wholly outside: nothing; wholly inside: the same polygon.
  EXPECT_TRUE(ClipPolygon(box, {{200, 200}, {300, 200}, {250, 300}}).empty());
  const std::vector<PixelPoint> inside = {{10, 10}, {20, 10}, {15, 30}};
  EXPECT_EQ(ClipPolygon(box, inside), inside);
}

}  // namespace
}  // namespace zor::gfx
