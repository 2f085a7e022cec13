// World and pixel primitives, markers, the distance test and the grid snap, asserted on the
// calls they leave in a recording context.
#include "graphics/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/recording_dc.h"

namespace zor::gfx {
namespace {

using Points = std::vector<Point>;

// World (0, 0)..(100, 100) on a 100 x 100 pixel area: world (x, y) is pixel (x, 100 - y).
ViewRecord UnitView() {
  // Only the far corner and the client rect are set; UpdateViewScale must succeed for the y flip
  // above to hold, and a failure is reported here rather than later as drawings that come out
  // empty.
  ViewRecord view;
  view.x1 = 100;
  view.y1 = 100;
  SetClientRect(view, 0, 0, 100, 100);
  EXPECT_TRUE(UpdateViewScale(view));
  return view;
}

// One recorded call reduced to its kind and points. The defaulted == compares just these two, so
// the expectations ignore the pen, brush and other state that each record also carries.
struct Call {
  DrawKind kind;
  Points points;
  friend bool operator==(const Call&, const Call&) = default;
};

// Keeps the records in the order they were made, and the expectations check that order, for
// example head before shaft for a pixel arrow.
std::vector<Call> Calls(const RecordingDc& dc) {
  std::vector<Call> calls;
  for (const DrawRecord& r : dc.Records()) calls.push_back({r.kind, r.points});
  return calls;
}

constexpr DrawKind kLine = DrawKind::kLine;
constexpr DrawKind kPolyline = DrawKind::kPolyline;
constexpr DrawKind kPolygon = DrawKind::kPolygon;
constexpr DrawKind kEllipse = DrawKind::kEllipse;
constexpr DrawKind kRectangle = DrawKind::kRectangle;

// The size is taken by reference and written back clamped. Below 4, negatives included, it becomes
// 4; up to 1000 it stays; above 1000 it becomes 500. Type 1 then draws an ellipse of the clamped
// size: 1001 becomes 500, h = 250, giving the box (-200, -200)..(300, 300).
TEST(DrawMarker, SizeIsClampedInTheCallersVariable) {
  const struct {
    int size, after;
  } cases[] = {{2, 4}, {3, 4}, {4, 4}, {-7, 4}, {1000, 1000}, {1001, 500}, {5000, 500}};
  for (const auto& c : cases) {
    RecordingDc dc;
    int size = c.size;
    EXPECT_TRUE(DrawMarker(dc, 1, {50, 50}, size));
    EXPECT_EQ(size, c.after) << c.size;
    // Integer half of the clamped size: size 3 clamps to 4, so h = 2 and the box is (48, 48)..(52,
    // 52).
    const int h = c.after / 2;
    EXPECT_EQ(Calls(dc), (std::vector<Call>{{kEllipse, {{50 - h, 50 - h}, {50 + h, 50 + h}}}})) << c.size;
  }
}

// Every type returns true, including the unknown 0 and 12, which record nothing. Type 3 outlines
// the square as a closed five-point polyline, while type 4 uses one rectangle. Types 5 to 10 are
// strokes through the centre: a plus, a cross, and then each of those four strokes alone.
TEST(DrawMarker, EachTypeDrawsItsShape) {
  // Size 16 at (100, 100): h = 8, q = 4, e = 2.
  const struct {
    int type;
    std::vector<Call> calls;
  } cases[] = {
      {1, {{kEllipse, {{92, 92}, {108, 108}}}}},
      {2, {{kEllipse, {{92, 92}, {108, 108}}}}},
      {3, {{kPolyline, {{92, 92}, {108, 92}, {108, 108}, {92, 108}, {92, 92}}}}},
      {4, {{kRectangle, {{92, 92}, {108, 108}}}}},
      {5, {{kLine, {{92, 100}, {108, 100}}}, {kLine, {{100, 92}, {100, 108}}}}},
      {6, {{kLine, {{92, 92}, {108, 108}}}, {kLine, {{92, 108}, {108, 92}}}}},
      {7, {{kLine, {{92, 100}, {108, 100}}}}},
      {8, {{kLine, {{100, 92}, {100, 108}}}}},
      {9, {{kLine, {{92, 92}, {108, 108}}}}},
      {10, {{kLine, {{92, 108}, {108, 92}}}}},
      {11,
       {{kPolyline, {{88, 88}, {112, 88}, {100, 100}, {88, 88}}},
        {kEllipse, {{98, 98}, {102, 102}}},
        {kLine, {{82, 108}, {118, 108}}},
        {kLine, {{92, 116}, {108, 116}}},
        {kLine, {{96, 124}, {104, 124}}}}},
      {12, {}},
      {0, {}},
  };
  // A fresh context for each type, so each expectation sees only that marker's calls.
  for (const auto& c : cases) {
    RecordingDc dc;
    int size = 16;
    EXPECT_TRUE(DrawMarker(dc, c.type, {100, 100}, size));
    EXPECT_EQ(Calls(dc), c.calls) << "type " << c.type << "\n" << dc.DescribeAll();
  }
}

// Below 8 pixels of length nothing is drawn: neither 7 nor the 7.6 of (7, 3) draws. The tip sits
// at from and the head reaches halfway. In the forty-down case the thin head's base at y 30 has
// half-width 5 (length / 8), and the shaft runs (10, 30)..(10, 50). The block arrow is one polygon
// whose head is 20 each side (length / 2) and whose shaft is 10 each side (length / 4).
TEST(PixelArrows, ShortArrowsDrawNothingAndLongerOnesHeadThenShaft) {
  const struct {
    const char* name;
    Point from, to;
    std::vector<Call> arrow;
    std::vector<Call> block;
  } cases[] = {
      {"zero", {5, 5}, {5, 5}, {}, {}},
      {"seven_pixels", {0, 0}, {7, 0}, {}, {}},
      {"block_7_6_pixels", {0, 0}, {7, 3}, {}, {}},
      {"eight_pixels",
       {0, 0},
       {8, 0},
       {{kPolygon, {{0, 0}, {4, 1}, {4, -1}}}, {kLine, {{4, 0}, {8, 0}}}},
       {{kPolygon, {{0, 0}, {4, -4}, {4, -2}, {8, -2}, {8, 2}, {4, 2}, {4, 4}}}}},
      {"forty_down",
       {10, 10},
       {10, 50},
       {{kPolygon, {{10, 10}, {5, 30}, {15, 30}}}, {kLine, {{10, 30}, {10, 50}}}},
       {{kPolygon, {{10, 10}, {30, 30}, {20, 30}, {20, 50}, {0, 50}, {0, 30}, {-10, 30}}}}},
  };
  // SCOPED_TRACE names the case in every failure inside the loop. The return value must be true
  // exactly when the case lists calls.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDc arrow;
    EXPECT_EQ(DrawPixelArrow(arrow, c.from.x, c.from.y, c.to.x, c.to.y), !c.arrow.empty());
    EXPECT_EQ(Calls(arrow), c.arrow) << arrow.DescribeAll();
    RecordingDc block;
    EXPECT_EQ(DrawBlockArrow(block, c.from.x, c.from.y, c.to.x, c.to.y), !c.block.empty());
    EXPECT_EQ(Calls(block), c.block) << block.DescribeAll();
  }
}

// The centre stroke comes first. When the line is wider than tall, the copies move one pixel down
// the y axis and then up: (10, -9) has |dx| 10 > |dy| 9, so it is shifted in y. When |dy| is at
// least |dx|, as on the diagonal, the copies move in x, left and then right. A zero-length line is
// a single stroke.
TEST(ThickPixelLine, OffsetAcrossTheLineOrASingleStroke) {
  const struct {
    const char* name;
    Point p1, p2;
    std::vector<Call> calls;
  } cases[] = {
      {"horizontal_thickened_in_y",
       {0, 0},
       {10, 0},
       {{kLine, {{0, 0}, {10, 0}}}, {kLine, {{0, 1}, {10, 1}}}, {kLine, {{0, -1}, {10, -1}}}}},
      {"diagonal_thickened_in_x",
       {0, 0},
       {10, 10},
       {{kLine, {{0, 0}, {10, 10}}}, {kLine, {{-1, 0}, {9, 10}}}, {kLine, {{1, 0}, {11, 10}}}}},
      {"shallow_thickened_in_y",
       {0, 0},
       {10, -9},
       {{kLine, {{0, 0}, {10, -9}}}, {kLine, {{0, 1}, {10, -8}}}, {kLine, {{0, -1}, {10, -10}}}}},
      {"point_one_stroke", {3, 4}, {3, 4}, {{kLine, {{3, 4}, {3, 4}}}}},
  };
  for (const auto& c : cases) {
    RecordingDc dc;
    DrawThickPixelLine(dc, c.p1, c.p2);
    EXPECT_EQ(Calls(dc), c.calls) << c.name << "\n" << dc.DescribeAll();
  }
}

// A default ViewRecord has no scales. Every world primitive then returns false and records
// nothing, even for inputs that would draw on a mapped view.
TEST(WorldPrimitives, DrawNothingWhenTheViewCannotMap) {
  const ViewRecord view;  // no scales
  RecordingDc dc;
  const WorldPoint points[] = {{0, 0}, {1, 1}};
  EXPECT_FALSE(DrawWorldLine(dc, view, points[0], points[1]));
  EXPECT_FALSE(DrawThickWorldLine(dc, view, points[0], points[1]));
  EXPECT_FALSE(DrawWorldPolyline(dc, view, points, 2));
  EXPECT_FALSE(DrawWorldPolygon(dc, view, points, 2));
  EXPECT_FALSE(DrawWorldRectOutline(dc, view, points[0], points[1]));
  EXPECT_FALSE(DrawCircleAtWorldPoint(dc, view, points[0], 10));
  EXPECT_FALSE(DrawWorldArrow(dc, view, 0, 0, 1, 1));
  EXPECT_FALSE(DrawThickQuadraticCurve(dc, view, points[0], points[1], points[1], 4));
  EXPECT_TRUE(dc.Records().empty());
}

// Through UnitView, world (10, 10), (30, 10) and (20, 40) map to pixels (10, 90), (30, 90) and
// (20, 60).
TEST(WorldPrimitives, MappedShapes) {
  const ViewRecord view = UnitView();
  const WorldPoint tri[] = {{10, 10}, {30, 10}, {20, 40}};
  const struct {
    const char* name;
    // Captureless lambdas convert to this plain function pointer; each case picks the triangle
    // points it needs or ignores them.
    bool (*draw)(DeviceContext&, const ViewRecord&, const WorldPoint*);
    bool result;
    std::vector<Call> calls;
  } cases[] = {
      {"line",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawWorldLine(dc, v, p[0], p[2]);
       },
       true,
       {{kLine, {{10, 90}, {20, 60}}}}},
      {"thick_line_steep",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawThickWorldLine(dc, v, p[0], p[2]);
       },
       true,
       {{kLine, {{10, 90}, {20, 60}}}, {kLine, {{9, 90}, {19, 60}}}, {kLine, {{11, 90}, {21, 60}}}}},
      {"polyline",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawWorldPolyline(dc, v, p, 3);
       },
       true,
       {{kPolyline, {{10, 90}, {30, 90}, {20, 60}}}}},
      {"polyline_of_none",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawWorldPolyline(dc, v, p, 0);
       },
       false,
       {}},
      {"polygon",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawWorldPolygon(dc, v, p, 3);
       },
       true,
       {{kPolygon, {{10, 90}, {30, 90}, {20, 60}}}}},
      {"polygon_of_none",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawWorldPolygon(dc, v, p, 0);
       },
       false,
       {}},
      {"rect_outline",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawWorldRectOutline(dc, v, p[0], p[2]);
       },
       true,
       {{kPolyline, {{10, 90}, {20, 90}, {20, 60}, {10, 60}, {10, 90}}}}},
      {"circle_diameter_1_nothing",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         // Diameter 1 draws nothing and returns false. Diameter 3 below gives a box one pixel each
         // way round pixel (10, 90), which matches an integer radius of 3 / 2 = 1.
         return DrawCircleAtWorldPoint(dc, v, p[0], 1);
       },
       false,
       {}},
      {"circle_diameter_3_radius_1",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint* p) {
         return DrawCircleAtWorldPoint(dc, v, p[0], 3);
       },
       true,
       {{kEllipse, {{9, 89}, {11, 91}}}}},
      {"arrow_shaft_then_head",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint*) {
         // Unlike the pixel arrow, the world arrow records the shaft before the head. The shaft
         // runs (30, 50)..(50, 50); the head's tip is at (10, 50) and its base at x 30 with
         // half-width 40 / 8 = 5.
         return DrawWorldArrow(dc, v, 10, 50, 50, 50);
       },
       true,
       {{kLine, {{30, 50}, {50, 50}}}, {kPolygon, {{10, 50}, {30, 45}, {30, 55}}}}},
      {"zero_length_arrow_nothing",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint*) {
         return DrawWorldArrow(dc, v, 10, 50, 10, 50);
       },
       false,
       {}},
      {"curve_of_two_pieces",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint*) {
         // The two pieces meet at pixel (10, 90), which is world (10, 10) = 0.25·(0, 0) + 0.5·(10,
         // 20) + 0.25·(20, 0), so the third point acts as the control point. Each piece is a thick
         // line whose copies move in x because |dx| equals |dy|.
         return DrawThickQuadraticCurve(dc, v, {0, 0}, {20, 0}, {10, 20}, 2);
       },
       true,
       {{kLine, {{0, 100}, {10, 90}}},
        {kLine, {{-1, 100}, {9, 90}}},
        {kLine, {{1, 100}, {11, 90}}},
        {kLine, {{10, 90}, {20, 100}}},
        {kLine, {{9, 90}, {19, 100}}},
        {kLine, {{11, 90}, {21, 100}}}}},
      {"curve_of_no_pieces",
       [](DeviceContext& dc, const ViewRecord& v, const WorldPoint*) {
         // Zero pieces draws nothing and returns false.
         return DrawThickQuadraticCurve(dc, v, {0, 0}, {20, 0}, {10, 20}, 0);
       },
       false,
       {}},
  };
  // A fresh context for each case, all sharing the one view and triangle.
  for (const auto& c : cases) {
    RecordingDc dc;
    EXPECT_EQ(c.draw(dc, view, tri), c.result) << c.name;
    EXPECT_EQ(Calls(dc), c.calls) << c.name << "\n" << dc.DescribeAll();
  }
}

// World (10, 20) is pixel (10, 80). For the far end, the current position becomes the end point
// with x clamped to kPixelLimit.
TEST(WorldPrimitives, WorldLineLeavesTheCurrentPositionAtItsEnd) {
  const ViewRecord view = UnitView();
  RecordingDc dc;
  DrawWorldLine(dc, view, {0, 0}, {10, 20});
  EXPECT_EQ(dc.State().currentPosition, (Point{10, 80}));
  // Also when the end lies far outside and the drawn part was clipped.
  DrawWorldLine(dc, view, {50, 50}, {1e9, 50});
  EXPECT_EQ(dc.State().currentPosition, (Point{kPixelLimit, 50}));
}

// Distance in pixels of c from the straight line through a and b.
double DistanceFromLine(Point a, Point b, Point c) {
  // The cross product of b - a and c - a is twice the triangle's area, and dividing it by |b - a|
  // gives the height. The products are taken in double so that large pixel values do not overflow
  // int, and a must differ from b. Example: a (0, 0), b (4, 0), c (1, 3) give cross 12 and
  // distance 3.
  const double cross =
      static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x);
  return std::abs(cross) / std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
}

TEST(WorldPrimitives, FarZoomClipsLinesAndPolygonsWithoutBendingThem) {
  // 1 m on 500 pixels: a line of 20 km runs billions of pixels off the area.
  ViewRecord view;
  // With x1 = y1 = 1 over 500 pixels, world (x, y) maps to pixel (500x, 500 - 500y), so the line's
  // ends at x = ±1e7 lie about 5e9 pixels out.
  view.x1 = 1.0;
  view.y1 = 1.0;
  SetClientRect(view, 0, 0, 500, 500);
  ASSERT_TRUE(UpdateViewScale(view));
  auto onLine = [](double x) { return WorldPoint{x, 3.0 / 8.0 * x + 0.3}; };
  RecordingDc dc;
  ASSERT_TRUE(DrawWorldLine(dc, view, onLine(-1e7), onLine(1e7)));
  ASSERT_EQ(dc.Count(kLine), 1);
  const DrawRecord& line = dc.Records()[0];
  // Points of the true line inside the area must lie within 2 pixels of the drawn segment, so
  // clipping kept its direction; the segment's ends must also stay within 100000 pixels.
  for (double x : {0.2, 0.8}) {
    Point visible;
    ASSERT_TRUE(WorldToScreen(view, onLine(x), visible));
    EXPECT_LE(DistanceFromLine(line.points[0], line.points[1], visible), 2.0) << dc.DescribeAll();
  }
  for (Point p : line.points) {
    EXPECT_LT(std::abs(p.x), 100000);
    EXPECT_LT(std::abs(p.y), 100000);
  }

  // A huge triangle around the area is cut down to the clip box around it.
  dc.Clear();
  // The triangle contains the whole area, so after clipping every vertex is a corner of the clip
  // box, and that box reaches beyond the 500-pixel client rect.
  const WorldPoint triangle[] = {{-1e6, -1e6}, {1e6, -1e6}, {0, 1e6}};
  ASSERT_TRUE(DrawWorldPolygon(dc, view, triangle, 3));
  ASSERT_EQ(dc.Count(kPolygon), 1);
  const ClipBox box = DrawingClipBox(view);
  EXPECT_LT(box.left, 0);
  EXPECT_GT(box.bottom, 500);
  for (Point p : dc.Records()[0].points) {
    EXPECT_TRUE(p.x == box.left || p.x == box.right) << dc.DescribeAll();
    EXPECT_TRUE(p.y == box.top || p.y == box.bottom) << dc.DescribeAll();
  }

  // A polyline with a piece far outside breaks into the runs inside the clip box.
  dc.Clear();
  // The third point lies far to the right, and the path breaks there. The first run starts at
  // (0.2, 0.2) = pixel (100, 400), then (0.4, 0.4) = (200, 300); the second run ends at (0.8, 0.2)
  // = (400, 400).
  const WorldPoint zigzag[] = {{0.2, 0.2}, {0.4, 0.4}, {1e5, 0.4}, {0.6, 0.2}, {0.8, 0.2}};
  ASSERT_TRUE(DrawWorldPolyline(dc, view, zigzag, 5));
  ASSERT_EQ(dc.Count(kPolyline), 2) << dc.DescribeAll();
  EXPECT_EQ(dc.Records()[0].points.front(), (Point{100, 400}));
  EXPECT_EQ(dc.Records()[0].points[1], (Point{200, 300}));
  EXPECT_EQ(dc.Records()[1].points.back(), (Point{400, 400}));
}

// World (10, 10) is pixel (10, 90) and (16, 18) is (16, 82): 6 and 8 pixels apart, distance 10.
// (15, 19) gives 5 and 9, a distance of 10.29 that counts as 10. A distance equal to the minimum
// passes, and an unmapped view answers false.
TEST(PixelDistance, WholePixelsAtLeastTheMinimum) {
  const ViewRecord view = UnitView();
  const struct {
    const char* name;
    WorldPoint p2;
    int minimum;
    bool result;
  } cases[] = {{"6_8_is_10", {16, 18}, 10, true},
               {"5_9_is_10_29_truncated_to_10", {15, 19}, 10, true},
               {"9_pixels", {19, 10}, 10, false},
               {"same_pixel_minimum_0", {10, 10}, 0, true},
               {"pixels_truncated_before_measuring", {15.9, 19.9}, 12, false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsPixelDistanceAtLeast(view, {10, 10}, c.p2, c.minimum), c.result) << c.name;
  EXPECT_FALSE(IsPixelDistanceAtLeast(ViewRecord{}, {0, 0}, {50, 50}, 1));
}

// A 40 x 30 grid with spacing 10 and 4 x 3 cells has interior nodes at x 10, 20, 30 and y 10, 20.
// A point snaps to the nearest interior node, even from outside the grid. At exactly half-way the
// lower node wins, so x 15 goes to 10.
TEST(SnapToGridNode, InteriorNodesOnlyAndTiesToTheLowerColumn) {
  ViewRecord view = UnitView();
  view.gridRect = {0, 0, 40, 30};
  view.gridDx = 10;
  view.gridDy = 10;
  view.gridCountX = 4;
  view.gridCountY = 3;
  const struct {
    const char* name;
    WorldPoint p;
    WorldPoint snapped;
  } cases[] = {
      {"near_the_border_corner_takes_the_first_interior_node", {0, 0}, {10, 10}},
      {"beyond_the_right_border", {100, 29}, {30, 20}},
      {"tie_between_columns_keeps_the_lower", {15, 12}, {10, 10}},
      {"tie_between_rows_keeps_the_lower", {22, 15}, {20, 10}},
      {"exact_node", {30, 20}, {30, 20}},
  };
  for (const auto& c : cases) {
    // Preset so that the failing case at the end can show the output was left untouched.
    WorldPoint snapped{-1, -1};
    EXPECT_TRUE(SnapToGridNode(view, c.p, snapped)) << c.name;
    EXPECT_EQ(snapped, c.snapped) << c.name;
  }
  view.gridCountX = 1;  // no interior column
  WorldPoint snapped{-1, -1};
  EXPECT_FALSE(SnapToGridNode(view, {15, 15}, snapped));
  EXPECT_EQ(snapped, (WorldPoint{-1, -1}));
}

}  // namespace
}  // namespace zor::gfx
