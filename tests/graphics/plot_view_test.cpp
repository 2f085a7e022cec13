// Mapping, aspect fitting, survey-grid layout, label flags and zoom of the plot view.
#include "graphics/plot_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zor::gfx {
namespace {

// Sets only the world corners and the client rectangle; scales and the fitted rectangle exist only
// after UpdateViewScale.
ViewRecord MakeView(double x0, double y0, double x1, double y1, int width, int height) {
  ViewRecord view;
  view.x0 = x0;
  view.y0 = y0;
  view.x1 = x1;
  view.y1 = y1;
  SetClientRect(view, 0, 0, width, height);
  return view;
}

TEST(PlotViewMapping, ViewWithoutScalesMapsNothingAndLeavesOutputs) {
  // With zero scales, both conversions fail and leave their outputs untouched, while the
  // mouse-parameter conversion still reports success but also leaves world unchanged.
  const ViewRecord view;  // zeroed, never set up
  Point pixel{7, 9};
  EXPECT_FALSE(WorldToScreen(view, {1.0, 2.0}, pixel));
  EXPECT_EQ(pixel, (Point{7, 9}));
  WorldPoint world{3.0, 4.0};
  EXPECT_FALSE(ScreenToWorld(view, {1, 2}, world));
  EXPECT_EQ(world, (WorldPoint{3.0, 4.0}));
  EXPECT_TRUE(ScreenToWorldFromLParam(view, PackMouseParam(5, 6), world));
  EXPECT_EQ(world, (WorldPoint{3.0, 4.0}));
}

struct FitCase {
  std::string name;
  double x0, y0, x1, y1;
  // The expected fitted corners after UpdateViewScale on a 200 by 200 client.
  double fx0, fy0, fx1, fy1;
};

// On a square drawing area the shorter side grows evenly about the centre: 20 by 10 becomes 20 by
// 20, so y runs from -5 to 15.
TEST(PlotViewMapping, WorldRectangleIsWidenedToTheSquareDrawingArea) {
  const FitCase cases[] = {
      {"wide_20x10_grows_5_below_and_above", 0, 0, 20, 10, 0, -5, 20, 15},
      {"tall_10x20_grows_5_left_and_right", 0, 0, 10, 20, -5, 0, 15, 20},
      {"square_stays", -1, -1, 1, 1, -1, -1, 1, 1},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRecord view = MakeView(c.x0, c.y0, c.x1, c.y1, 200, 200);
    ASSERT_TRUE(UpdateViewScale(view));
    EXPECT_DOUBLE_EQ(view.fittedRect[kRectX0], c.fx0);
    EXPECT_DOUBLE_EQ(view.fittedRect[kRectY0], c.fy0);
    EXPECT_DOUBLE_EQ(view.fittedRect[kRectX1], c.fx1);
    EXPECT_DOUBLE_EQ(view.fittedRect[kRectY1], c.fy1);
    EXPECT_NEAR(view.scaleX, view.scaleY, 1e-12);
  }
}

TEST(PlotViewMapping, DrawingAreaOfTwentyPixelsFailsAndTwentyOneSucceeds) {
  const struct {
    int width, height;
    bool ok;
  } cases[] = {{20, 100, false}, {100, 20, false}, {21, 100, true}, {100, 21, true}, {21, 21, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ViewRecord view = MakeView(0, 0, 10, 10, c.width, c.height);
    EXPECT_EQ(UpdateViewScale(view), c.ok);
    // A fresh view has scaleX 0, so only a successful update makes it positive.
    EXPECT_EQ(view.scaleX > 0.0, c.ok);
  }
}

TEST(PlotViewMapping, FailedUpdateKeepsThePreviousScales) {
  ViewRecord view = MakeView(0, 0, 10, 10, 100, 100);
  ASSERT_TRUE(UpdateViewScale(view));
  const double scale = view.scaleX;
  // Zero, vanishingly small and negative widths all fail, and the scales from the earlier
  // successful update survive each of them.
  for (double side : {0.0, 1e-10, -5.0}) {
    view.x1 = view.x0 + side;
    EXPECT_FALSE(UpdateViewScale(view)) << side;
    EXPECT_EQ(view.scaleX, scale);
  }
}

TEST(PlotViewMapping, BottomLeftPixelAndFittedCornerMapOntoEachOther) {
  ViewRecord view = MakeView(-10, -5.5, 10, 5.5, 0, 0);
  // Client rectangle from (0, 28) to (800, 571): the bottom-left pixel is (0, 571), since screen y
  // grows downward.
  SetClientRect(view, 0, 28, 800, 571);
  ASSERT_TRUE(UpdateViewScale(view));
  WorldPoint corner;
  ASSERT_TRUE(ScreenToWorld(view, {0, 571}, corner));
  EXPECT_NEAR(corner.x, view.fittedRect[kRectX0], 1e-12);
  EXPECT_NEAR(corner.y, view.fittedRect[kRectY0], 1e-12);
  Point pixel;
  ASSERT_TRUE(WorldToScreen(view, corner, pixel));
  EXPECT_EQ(pixel, (Point{0, 571}));
  // Truncation toward zero: half a pixel right and below stays on the corner pixel.
  ASSERT_TRUE(WorldToScreen(view, {corner.x + 0.5 / view.scaleX, corner.y - 0.5 / view.scaleY}, pixel));
  EXPECT_EQ(pixel, (Point{0, 571}));
}

TEST(PlotViewMapping, MouseParameterCarriesSignedSixteenBitCoordinates) {
  // Includes the extremes of a signed 16-bit value and mixed signs, each round-tripping unchanged.
  const struct { int x, y; } cases[] = {{0, 0}, {5, 7}, {-3, -7}, {32767, -32768}, {-1, 300}};
  for (const auto& c : cases) {
    EXPECT_EQ(UnpackMouseParam(PackMouseParam(c.x, c.y)), (Point{c.x, c.y}));
  }
  // x sits in the low 16 bits, so -1 becomes 0xffff with y zero in the high half.
  EXPECT_EQ(PackMouseParam(-1, 0), 0x0000ffff);
  // Low half 0xfffe is -2 as signed 16 bits; high half 0x0010 is 16.
  EXPECT_EQ(UnpackMouseParam(0x0010fffe), (Point{-2, 16}));

  // 100 world units on 100 pixels is one unit per pixel, so pixel (-10, 110) outside the client
  // maps to world x -10 and, with y flipped, 100 - 110 = -10.
  ViewRecord view = MakeView(0, 0, 100, 100, 100, 100);
  ASSERT_TRUE(UpdateViewScale(view));
  WorldPoint world;
  ASSERT_TRUE(ScreenToWorldFromLParam(view, PackMouseParam(-10, 110), world));
  EXPECT_DOUBLE_EQ(world.x, -10.0);
  EXPECT_DOUBLE_EQ(world.y, -10.0);
}

TEST(PlotViewMapping, OffsetPointLiesNPixelsBackAgainstTheWorldDirection) {
  ViewRecord view = MakeView(0, 0, 100, 100, 100, 100);
  ASSERT_TRUE(UpdateViewScale(view));
  const struct {
    WorldPoint direction;
    Point tail;
  } cases[] = {{{1, 0}, {40, 50}}, {{0, 1}, {50, 60}}, {{-2, 0}, {60, 50}}, {{3, 4}, {44, 58}}};
  for (const auto& c : cases) {
    Point head, tail;
    EXPECT_TRUE(WorldToScreenOffset(view, {50, 50}, 10, c.direction, head, tail));
    EXPECT_EQ(head, (Point{50, 50}));
    EXPECT_EQ(tail, c.tail) << c.direction.x << "," << c.direction.y;
  }
  Point head, tail{1, 1};
  // A zero direction cannot be normalised, so the call fails and the tail is set onto the head.
  EXPECT_FALSE(WorldToScreenOffset(view, {50, 50}, 10, {0, 0}, head, tail));
  EXPECT_EQ(tail, head);
}

TEST(PlotViewMapping, FarZoomSaturatesInsteadOfOverflowing) {
  // 1e-9 world units on about 500 pixels scales 1e6 units far beyond any int, so both coordinates
  // clamp to plus or minus kPixelLimit, with y flipped.
  ViewRecord view = MakeView(0, 0, 1e-9, 1e-9, 500, 500);
  ASSERT_TRUE(UpdateViewScale(view));
  Point pixel;
  ASSERT_TRUE(WorldToScreen(view, {1e6, -1e6}, pixel));
  EXPECT_EQ(pixel, (Point{kPixelLimit, kPixelLimit}));
  ASSERT_TRUE(WorldToScreen(view, {-1e6, 1e6}, pixel));
  EXPECT_EQ(pixel, (Point{-kPixelLimit, -kPixelLimit}));
}

TEST(PlotViewSizes, RectAndPixelRectSizes) {
  double w = 0, h = 0, ratio = -1;
  // Width 4 and height 2 give a ratio of height over width of 0.5.
  EXPECT_TRUE(RectSizeAndRatio({1, 2}, {5, 4}, w, h, ratio));
  EXPECT_EQ(w, 4.0);
  EXPECT_EQ(h, 2.0);
  EXPECT_EQ(ratio, 0.5);
  ratio = -1;
  EXPECT_FALSE(RectSizeAndRatio({1, 2}, {1, 4}, w, h, ratio));
  // A zero width fails, yet the sizes are still written while the ratio keeps its old value.
  EXPECT_EQ(w, 0.0);  // written even on failure
  EXPECT_EQ(ratio, -1);
  int pw = 0, ph = 0;
  // Pixel rectangles fail at 20 pixels like UpdateViewScale; 21 by 42 gives ratio 2.
  EXPECT_FALSE(PixelRectSizeAndRatio({0, 0}, {20, 100}, pw, ph, ratio));
  EXPECT_EQ(pw, 20);
  EXPECT_EQ(ratio, -1);
  EXPECT_TRUE(PixelRectSizeAndRatio({0, 0}, {21, 42}, pw, ph, ratio));
  EXPECT_EQ(ratio, 2.0);
}

struct GridCase {
  std::string name;
  double x0, y0, x1, y1, dx, dy;
  double firstX, firstY, lastX, lastY;
  int countX, countY;
  // The grid intervals after ComputeGridSpacing, which may widen or replace the ones given.
  double gridDx, gridDy;  // after the layout
};

// First and last lines are the interval multiples inside the rectangle (0.3 to 7.9 gives 1 to 7,
// six intervals); 200 intervals exceed 80 columns, so dx widens to 200 / 80 = 2.5; 120 rows exceed
// 60, so dy becomes 2.
TEST(PlotViewGrid, LinesFallOnMultiplesOfTheInterval) {
  const GridCase cases[] = {
      {"new_project_view", -10, -5.5, 10, 5.5, 1, 1, -10, -5, 10, 5, 20, 10, 1, 1},
      {"positive_x_from_0_3_to_7_9", 0.3, 0.3, 7.9, 2, 1, 1, 1, 1, 7, 2, 6, 1, 1, 1},
      {"200_wide_widens_to_2_5", 0, 0, 200, 10, 1, 1, 0, 0, 200, 10, 80, 10, 2.5, 1},
      {"rows_over_limit_widen_to_height_over_60", 0, 0, 10, 120, 1, 1, 0, 0, 10, 120, 10, 60, 1, 2},
      {"zero_intervals_become_one", -2, -2, 2, 2, 0, -3, -2, -2, 2, 2, 4, 4, 1, 1},
      {"equal_corners_lay_out_one_line", 3, 3, 3, 3, 1, 1, 3, 3, 3, 3, 0, 0, 1, 1},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRecord view = MakeView(c.x0, c.y0, c.x1, c.y1, 400, 400);
    view.gridDx = c.dx;
    view.gridDy = c.dy;
    EXPECT_TRUE(ComputeGridSpacing(view));
    EXPECT_NEAR(view.gridRect[kRectX0], c.firstX, 1e-12);
    EXPECT_NEAR(view.gridRect[kRectY0], c.firstY, 1e-12);
    EXPECT_NEAR(view.gridRect[kRectX1], c.lastX, 1e-12);
    EXPECT_NEAR(view.gridRect[kRectY1], c.lastY, 1e-12);
    EXPECT_EQ(view.gridCountX, c.countX);
    EXPECT_EQ(view.gridCountY, c.countY);
    EXPECT_DOUBLE_EQ(view.gridDx, c.gridDx);
    EXPECT_DOUBLE_EQ(view.gridDy, c.gridDy);
  }
}

// No rectangle, however far out or thin, lays out more lines than a window holds (every grid
// loop and the snap run over these counts).
TEST(PlotViewGrid, CountsStayWithinTheLimitsForAnyRectangle) {
  // Corners near the double range, thin slivers and a huge height, each tried with tiny, unit and
  // huge intervals.
  const double corners[][4] = {{-1e308, -1e308, 1e308, 1e308},
                               {1e6, 0, 1e6 + 1e-9, 1e-300},
                               {-1e-300, 0, 0, 10},
                               {0, 0, 1e-12, 7.2e8}};
  for (const auto& c : corners) {
    ViewRecord view = MakeView(c[0], c[1], c[2], c[3], 400, 400);
    for (double d : {1e-300, 1.0, 1e300}) {
      view.gridDx = view.gridDy = d;
      ComputeGridSpacing(view);
      EXPECT_GE(view.gridCountX, 0);
      EXPECT_LE(view.gridCountX, 80) << c[0] << " " << c[2] << " d " << d;
      EXPECT_GE(view.gridCountY, 0);
      EXPECT_LE(view.gridCountY, 60) << c[1] << " " << c[3] << " d " << d;
    }
  }
}

TEST(PlotViewGrid, RowLimitComesFromTheAspectOfThePreviousUpdate) {
  // After an update with aspect 0.5 the row limit is 40: 50 rows of 1 m are too many.
  ViewRecord view = MakeView(0, 0, 20, 10, 400, 400);
  ASSERT_TRUE(UpdateViewScale(view));
  // Widened without a new update, so the aspect of 0.5 still sets the row limit: 50 columns fit
  // under 80, while 50 rows widen to 50 / 40 = 1.25.
  view.x1 = 50;
  view.y1 = 50;
  view.gridDx = view.gridDy = 1;
  ComputeGridSpacing(view);
  EXPECT_EQ(view.gridCountX, 50);
  EXPECT_DOUBLE_EQ(view.gridDy, 50.0 / 40.0);
  EXPECT_EQ(view.gridCountY, 40);
}

TEST(PlotViewGrid, LabelFlagsStickForTheWholeRun) {
  // The label flags are shared state across calls, so they are reset before the run, between parts
  // and at the end for the tests that follow.
  ResetGridLabelFlags();
  const struct {
    const char* name;
    double x1, y1;  // from (0, 0) with intervals of 1: the counts
    int everyX, everyY;
  } steps[] = {
      {"7_and_7_label_every_line", 7, 7, 1, 1},
      {"x_count_8_sets_the_four_flag", 8, 7, 4, 4},
      {"flag_stays_with_7_and_7", 7, 7, 4, 4},
      {"y_count_10_sets_the_five_flag_after_x_was_labelled", 7, 10, 4, 5},
      {"five_wins_from_then_on", 8, 7, 5, 5},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    ViewRecord view = MakeView(0, 0, s.x1, s.y1, 400, 400);
    view.gridDx = view.gridDy = 1;
    ComputeGridSpacing(view);
    EXPECT_EQ(view.labelEveryX, s.everyX);
    EXPECT_EQ(view.labelEveryY, s.everyY);
  }
  ResetGridLabelFlags();
  ViewRecord view = MakeView(-10, -5.5, 10, 5.5, 400, 400);
  view.gridDx = view.gridDy = 1;
  ComputeGridSpacing(view);
  EXPECT_EQ(view.labelEveryX, 5);  // 20 and 10 are divisible by 5
  EXPECT_EQ(view.labelEveryY, 5);
  ResetGridLabelFlags();
}

TEST(PlotViewZoom, InThenOutRestoresTheSizeAboutTheSameCentre) {
  ViewRecord view = MakeView(-10, -5.5, 10, 5.5, 400, 300);
  ASSERT_TRUE(UpdateViewScale(view));
  // Zooming in divides both extents by 1.2 about the centre: 20 by 11 becomes 20 / 1.2 by 11 /
  // 1.2.
  ZoomView(view, true);
  EXPECT_NEAR(view.x1 - view.x0, 20 / 1.2, 1e-12);
  EXPECT_NEAR(view.y1 - view.y0, 11 / 1.2, 1e-12);
  // Updating before zooming out gives the shrunken half extents, so multiplying by 1.2 restores
  // -10 to 10 and -5.5 to 5.5.
  ASSERT_TRUE(UpdateViewScale(view));
  ZoomView(view, false);
  EXPECT_NEAR(view.x0, -10, 1e-12);
  EXPECT_NEAR(view.x1, 10, 1e-12);
  EXPECT_NEAR(view.y0, -5.5, 1e-12);
  EXPECT_NEAR(view.y1, 5.5, 1e-12);
  // The half extents come from the last update: zooming again without one repeats the same step.
  ZoomView(view, false);
  EXPECT_NEAR(view.x1 - view.x0, 20, 1e-12);
}

}  // namespace
}  // namespace zor::gfx
