// The drawing rewritten for readers without hatches and raster operations: hatch lines on the
// window's pattern inside their shape, mask-pen fills and lines in the colours the AND leaves, the
// same fills as the window shows pixel for pixel, text halos filled once, and the polygon geometry
// underneath.
#include "graphics/plain_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "graphics/drawing_styles.h"
#include "support/emf_fill_reader.h"
#include "support/table_rows.h"
#include "window_fills_support.h"

namespace zor::gfx {
namespace {

const ClipBox kArea{0.0, 0.0, 399.0, 299.0};
constexpr Colour kOrange = Rgb(255, 150, 50);
constexpr Colour kWater = Rgb(190, 255, 255);

std::vector<DrawRecord> Plain(const RecordingDc& drawing) {
  return PlainDrawing(drawing, kArea).Records();
}

bool Rewritten(const DrawRecord& r) {
  return r.rasterOp == RasterOp::kMaskPen ||
         (r.brush.kind == BrushKind::kHatch && r.kind != DrawKind::kLine && r.kind != DrawKind::kText);
}

// Pixels where the two rasters differ though the first is one colour all around them: the plain
// drawing may round a shape's edge by a pixel, never more.
int DifferencesInside(const test::FillRaster& expected, const test::FillRaster& actual) {
  int count = 0;
  for (int y = 1; y + 1 < expected.Height(); ++y) {
    for (int x = 1; x + 1 < expected.Width(); ++x) {
      if (expected.At(x, y) == actual.At(x, y)) continue;
      bool uniform = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
          uniform = uniform && expected.At(x + dx, y + dy) == expected.At(x, y);
      }
      count += uniform;
    }
  }
  return count;
}

double Area(const std::vector<Point>& polygon) {
  double twice = 0.0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    twice += 1.0 * a.x * b.y - 1.0 * b.x * a.y;
  }
  return std::abs(twice) / 2.0;
}

TEST(PlainDrawing, LeavesPlainRecordsAsTheyAre) {
  RecordingDc dc;
  SelectPen(dc, 'd', 1, Rgb(0, 0, 255));
  SelectBrush(dc, 'n', kOrange);
  const Point triangle[] = {{10, 10}, {90, 10}, {50, 70}};
  dc.Polygon(triangle, 3);
  dc.MoveTo({0, 0});
  dc.LineTo({100, 100});
  dc.Ellipse(5, 5, 25, 25);
  dc.TextOut({40, 40}, "Schicht");
  EXPECT_EQ(Plain(dc), dc.Records());
}

struct HatchRow {
  const char* name;
  char letter;
  int lines;  // in the box (20, 20)-(84, 68)
  // Each line lies where nx x + ny y = phase (mod 8), as the window's pattern.
  int nx[2], ny[2], phase[2];
};
ZOR_PRINT_ROW_NAME(HatchRow)

class PlainHatch : public ::testing::TestWithParam<HatchRow> {};

TEST_P(PlainHatch, BackgroundThenLinesOfThePatternInsideThenTheOutline) {
  const HatchRow& row = GetParam();
  RecordingDc dc;
  SelectPen(dc, 's', 3, kBlack);
  SelectBrush(dc, row.letter, Rgb(0, 0, 200));
  dc.SetBackgroundColour(Rgb(255, 255, 180));
  dc.Rectangle(20, 20, 84, 68);
  const std::vector<DrawRecord> out = Plain(dc);
  ASSERT_EQ(static_cast<int>(out.size()), row.lines + 2);

  EXPECT_EQ(out.front().kind, DrawKind::kRectangle);
  EXPECT_EQ(out.front().brush,
            (Brush{BrushKind::kSolid, HatchStyle::kHorizontal, Rgb(255, 255, 180), false}));
  EXPECT_EQ(out.front().pen.style, PenStyle::kNull);
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    const DrawRecord& line = out[i];
    ASSERT_EQ(line.kind, DrawKind::kLine);
    EXPECT_EQ(line.pen, (Pen{PenStyle::kSolid, 1, Rgb(0, 0, 200), false}));
    bool onPattern = false;
    for (int f = 0; f < 2; ++f) {
      bool both = true;
      for (const Point& p : line.points) {
        both = both && (((row.nx[f] * p.x + row.ny[f] * p.y - row.phase[f]) % 8) + 8) % 8 == 0;
        EXPECT_TRUE(p.x >= 19 && p.x <= 85 && p.y >= 19 && p.y <= 69) << p.x << "," << p.y;
      }
      onPattern = onPattern || both;
    }
    EXPECT_TRUE(onPattern) << Describe(line);
  }
  EXPECT_EQ(out.back().kind, DrawKind::kRectangle);
  EXPECT_EQ(out.back().brush.kind, BrushKind::kNull);
  EXPECT_EQ(out.back().pen, dc.State().pen);
  for (const DrawRecord& r : out) EXPECT_FALSE(Rewritten(r)) << Describe(r);
}

INSTANTIATE_TEST_SUITE_P(Styles, PlainHatch,
                         ::testing::Values(HatchRow{"Horizontal", 'h', 6, {0, 0}, {1, 1}, {3, 3}},
                                           HatchRow{"Vertical", 'v', 8, {1, 1}, {0, 0}, {4, 4}},
                                           HatchRow{"ForwardDiagonal", 'f', 13, {1, 1}, {-1, -1}, {0, 0}},
                                           HatchRow{"BackwardDiagonal", 'b', 14, {1, 1}, {1, 1}, {7, 7}},
                                           HatchRow{"Cross", 'c', 14, {0, 1}, {1, 0}, {3, 4}},
                                           HatchRow{"DiagonalCross", 'd', 27, {1, 1}, {-1, 1}, {0, 7}}),
                         test::RowName());

TEST(PlainDrawing, ATransparentHatchHasNoBackground) {
  RecordingDc dc;
  SelectBrush(dc, 'h', kBlack);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  const Point square[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  dc.Polygon(square, 4);
  const std::vector<DrawRecord> out = Plain(dc);
  ASSERT_EQ(out.size(), 5u + 1u);  // rows 3, 11, 19, 27, 35, then the outline
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(out[i].kind, DrawKind::kLine);
  EXPECT_EQ(out[0].points, (std::vector<Point>{{0, 3}, {40, 3}}));
}

// The slope's layers, a water body across both and a member hatched under mask-pen across the
// water's edge: the plain drawing fills every pixel as the window does.
TEST(PlainDrawing, MaskPenFillsLeaveTheWindowsColoursOnWhatLiesBelow) {
  RecordingDc dc;
  SelectPen(dc, 's', 1, kBlack);
  SelectBrush(dc, 'n', kOrange);
  const Point upper[] = {{0, 100}, {150, 100}, {250, 40}, {400, 40}, {400, 180}, {0, 180}};
  dc.Polygon(upper, 6);
  SelectBrush(dc, 'n', Rgb(190, 150, 50));
  const Point lower[] = {{0, 180}, {400, 180}, {400, 300}, {0, 300}};
  dc.Polygon(lower, 4);
  SelectBrush(dc, 'n', kWhite);
  dc.Ellipse(60, 220, 100, 260);  // a layer's number disc
  SelectPen(dc, 's', 3, Rgb(0, 0, 255));
  SelectBrush(dc, 'n', kWater);
  dc.SetRasterOp(RasterOp::kMaskPen);
  const Point water[] = {{0, 130}, {180, 130}, {300, 150}, {400, 150}, {400, 300}, {0, 300}};
  dc.Polygon(water, 6);
  SelectPen(dc, 's', 3, kBlack);
  SelectBrush(dc, 'b', kBlack);
  dc.SetBackgroundColour(Rgb(0, 255, 255));
  dc.Rectangle(200, 60, 260, 200);
  dc.SetRasterOp(RasterOp::kCopyPen);

  const RecordingDc plain = PlainDrawing(dc, kArea);
  for (const DrawRecord& r : plain.Records()) EXPECT_FALSE(Rewritten(r)) << Describe(r);
  const test::FillRaster window = WindowFills(dc, 400, 300);
  EXPECT_EQ(DifferencesInside(window, WindowFills(plain, 400, 300)), 0);
  // The member's gaps over the orange layer are green; the water over the layers darkens them.
  EXPECT_EQ(window.At(230, 80), Rgb(0, 150, 50));
  EXPECT_EQ(window.At(100, 150), Rgb(190, 150, 50));
}

TEST(PlainDrawing, MaskPenColoursLinesBelowAndItsOwnPenByWhatLiesBelow) {
  RecordingDc dc;
  SelectPen(dc, 's', 1, Rgb(255, 0, 0));
  dc.MoveTo({0, 60});
  dc.LineTo({200, 60});
  SelectPen(dc, 's', 3, Rgb(0, 0, 255));
  SelectBrush(dc, 'n', kOrange);
  dc.Rectangle(100, 0, 200, 40);
  SelectBrush(dc, 'n', kWater);
  dc.SetRasterOp(RasterOp::kMaskPen);
  const Point water[] = {{50, 20}, {150, 20}, {150, 100}, {50, 100}};
  dc.Polygon(water, 4);

  const std::vector<DrawRecord> out = Plain(dc);
  auto has = [&out](DrawKind kind, std::vector<Point> points, Colour pen) {
    return std::any_of(out.begin(), out.end(), [&](const DrawRecord& r) {
      return r.kind == kind && r.points == points && r.pen.colour == pen && r.rasterOp == RasterOp::kCopyPen;
    });
  };
  // The red line inside the water.
  EXPECT_TRUE(has(DrawKind::kLine, {{50, 60}, {150, 60}}, Rgb(190, 0, 0)));
  // The water's blue outline: blue over white, the AND of blue and orange over the orange rectangle.
  EXPECT_TRUE(has(DrawKind::kLine, {{50, 20}, {150, 20}}, Rgb(0, 0, 255)));
  EXPECT_TRUE(has(DrawKind::kLine, {{100, 20}, {150, 20}}, Rgb(0, 0, 50)));
  // The orange rectangle's own blue outline inside the water.
  EXPECT_TRUE(has(DrawKind::kLine, {{100, 40}, {100, 20}}, Rgb(0, 0, 255)));
}

// A text is drawn again whole in the AND's colour where a mask-pen shape covers its anchor, unless
// a later fill hides it: that fill is drawn again cut to the shape, the text would stand out of it.
TEST(PlainDrawing, MaskPenDrawsTextsBelowAgainUnlessAFillHidesThem) {
  RecordingDc dc;
  dc.SetTextColour(Rgb(255, 0, 0));
  dc.TextOut({60, 60}, "8.0");   // a grid label the layer hides
  dc.TextOut({60, 160}, "2.0");  // one over white
  SelectBrush(dc, 'n', kOrange);
  dc.Rectangle(0, 0, 200, 100);
  SelectBrush(dc, 'n', kWater);
  dc.SetRasterOp(RasterOp::kMaskPen);
  dc.Rectangle(50, 50, 150, 200);

  std::vector<DrawRecord> texts;
  for (const DrawRecord& r : Plain(dc)) {
    if (r.kind == DrawKind::kText) texts.push_back(r);
  }
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].text, "2.0");
  EXPECT_EQ(texts[2].textColour, Rgb(190, 0, 0));
}

// A text's halo, drawn as copies of the text in white around it, is written as its region filled
// white just before the text, whatever lies between them; the copies are left out.
TEST(PlainDrawing, AHaloIsItsRegionFilledOnceJustBeforeItsText) {
  RecordingDc dc;
  const std::vector<Point> first{{8, 8}, {60, 8}, {60, 30}, {8, 30}};
  const std::vector<Point> second{{8, 38}, {60, 38}, {60, 60}, {8, 60}};
  dc.SetTextColour(kWhite);
  dc.BeginTextHalo({first, kWhite, {10, 10}, "1.5"});
  for (const int dx : {-2, -1, 1, 2}) dc.TextOut({10 + dx, 10}, "1.5");
  dc.EndTextHalo();
  dc.BeginTextHalo({second, kWhite, {10, 40}, "2.5"});
  for (const int dx : {-2, -1, 1, 2}) dc.TextOut({10 + dx, 40}, "2.5");
  dc.EndTextHalo();
  dc.SetTextColour(Rgb(0, 0, 255));
  dc.TextOut({10, 10}, "1.5");
  dc.TextOut({10, 40}, "2.5");

  const std::vector<DrawRecord> plain = Plain(dc);
  ASSERT_EQ(plain.size(), 4u) << PlainDrawing(dc, kArea).DescribeAll();
  for (std::size_t i : {0u, 2u}) {
    EXPECT_EQ(plain[i].kind, DrawKind::kPolygon);
    EXPECT_EQ(plain[i].points, i == 0 ? first : second);
    EXPECT_EQ(plain[i].brush.kind, BrushKind::kSolid);
    EXPECT_EQ(plain[i].brush.colour, kWhite);
    EXPECT_EQ(plain[i].pen.style, PenStyle::kNull);
    EXPECT_EQ(plain[i + 1].kind, DrawKind::kText);
    EXPECT_EQ(plain[i + 1].text, i == 0 ? "1.5" : "2.5");
    EXPECT_EQ(plain[i + 1].textColour, Rgb(0, 0, 255));
  }
  EXPECT_TRUE(PlainDrawing(dc, kArea).Halos().empty());
}

// A halo whose text does not follow is filled where it is drawn; one of a blank line is no fill.
TEST(PlainDrawing, AHaloWithoutItsTextIsFilledWhereItIsDrawn) {
  RecordingDc dc;
  dc.TextOut({0, 0}, "a");
  dc.BeginTextHalo({{{8, 8}, {60, 8}, {60, 30}}, kWhite, {10, 10}, "1.5"});
  dc.TextOut({11, 10}, "1.5");
  dc.EndTextHalo();
  dc.BeginTextHalo({{}, kWhite, {10, 40}, " "});
  dc.TextOut({11, 40}, " ");
  dc.EndTextHalo();
  dc.TextOut({10, 12}, "1.5");  // not at the halo's anchor
  const std::vector<DrawRecord> plain = Plain(dc);
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[0].text, "a");
  EXPECT_EQ(plain[1].kind, DrawKind::kPolygon);
  EXPECT_EQ(plain[2].points[0], (Point{10, 12}));
}

// Under a water body drawn later the halo is a fill like any other: its part in the water in the
// colour the AND leaves, and its text drawn again once, not its copies.
TEST(PlainDrawing, AHaloUnderTheWaterIsAFillAndItsTextIsDrawnAgainOnce) {
  RecordingDc dc;
  dc.SetTextColour(kWhite);
  dc.BeginTextHalo({{{8, 8}, {60, 8}, {60, 30}, {8, 30}}, kWhite, {10, 10}, "1.5"});
  for (const int dx : {-2, -1, 1, 2}) dc.TextOut({10 + dx, 10}, "1.5");
  dc.EndTextHalo();
  dc.SetTextColour(Rgb(0, 0, 255));
  dc.TextOut({10, 10}, "1.5");
  SelectBrush(dc, 'n', kWater);
  dc.SetRasterOp(RasterOp::kMaskPen);
  dc.Rectangle(0, 0, 100, 100);

  int texts = 0;
  int waterFills = 0;
  for (const DrawRecord& r : Plain(dc)) {
    texts += r.kind == DrawKind::kText;
    waterFills += r.kind == DrawKind::kPolygon && r.brush.colour == kWater;
  }
  EXPECT_EQ(texts, 2);
  EXPECT_GE(waterFills, 1);
}

struct IntersectionRow {
  const char* name;
  std::vector<PixelPoint> a;
  std::vector<PixelPoint> b;
  double area;
};
ZOR_PRINT_ROW_NAME(IntersectionRow)

class PolygonIntersection : public ::testing::TestWithParam<IntersectionRow> {};

TEST_P(PolygonIntersection, PiecesCoverTheCommonAreaOnce) {
  const IntersectionRow& row = GetParam();
  const std::vector<std::vector<Point>> pieces = CommonAreaPieces(row.a, row.b);
  // Red where both polygons are, as the fill raster fills them 50 pixels in from its corner.
  auto filled = [](const std::vector<PixelPoint>& ring) {
    test::FillRaster raster(200, 200);
    std::vector<test::RasterPoint> points;
    for (const PixelPoint& p : ring)
      points.push_back({static_cast<int>(p.x) + 50, static_cast<int>(p.y) + 50});
    raster.FillPolygon(points, Rgb(255, 0, 0));
    return raster;
  };
  const test::FillRaster inA = filled(row.a);
  const test::FillRaster inB = filled(row.b);
  test::FillRaster both(200, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (inA.At(x, y) != kWhite && inB.At(x, y) != kWhite)
        both.FillRectangle(x, y, x + 1, y + 1, Rgb(255, 0, 0));
    }
  }
  double area = 0.0;
  test::FillRaster covered(200, 200);
  for (const std::vector<Point>& piece : pieces) {
    area += Area(piece);
    std::vector<test::RasterPoint> points;
    for (const Point& p : piece) points.push_back({p.x + 50, p.y + 50});
    covered.FillPolygon(points, Rgb(255, 0, 0), false);
  }
  EXPECT_DOUBLE_EQ(area, row.area);
  EXPECT_EQ(DifferencesInside(both, covered), 0);
  EXPECT_EQ(CommonAreaPieces(row.b, row.a).size() > 0, row.area > 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonIntersection,
    ::testing::Values(
        IntersectionRow{"LShapeAndSquare",
                        {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}},
                        {{10, 10}, {40, 10}, {40, 40}, {10, 40}},
                        500.0},
        // Top and bottom edges on the same lines, as layers and the water body share the model's.
        IntersectionRow{"SharedEdges",
                        {{0, 0}, {100, 0}, {100, 50}, {0, 50}},
                        {{50, 0}, {150, 0}, {150, 50}, {50, 50}},
                        2500.0},
        IntersectionRow{"SquareAndDiamondCrossing",
                        {{0, 0}, {40, 0}, {40, 40}, {0, 40}},
                        {{20, -10}, {50, 20}, {20, 50}, {-10, 20}},
                        1400.0},
        IntersectionRow{"TwoNotchesMakeTwoPieces",
                        {{0, 0}, {30, 0}, {30, 40}, {60, 40}, {60, 0}, {90, 0}, {90, 60}, {0, 60}},
                        {{10, 20}, {80, 20}, {80, 30}, {10, 30}},
                        400.0},
        IntersectionRow{"Apart", {{0, 0}, {10, 0}, {10, 10}}, {{20, 20}, {30, 20}, {30, 30}}, 0.0}),
    test::RowName());

TEST(SegmentInsidePolygon, PartsInsideInOrderWhateverTheCornersOnTheWay) {
  const std::vector<PixelPoint> notched = {{0, 0},  {30, 0}, {30, 40}, {60, 40},
                                           {60, 0}, {90, 0}, {90, 60}, {0, 60}};
  auto expectParts = [&](PixelPoint a, PixelPoint b, std::vector<std::pair<double, double>> expected) {
    const auto parts = SegmentInsidePolygon(a, b, notched);
    ASSERT_EQ(parts.size(), expected.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_NEAR(parts[i].first, expected[i].first, 1e-12);
      EXPECT_NEAR(parts[i].second, expected[i].second, 1e-12);
    }
  };
  expectParts({-10, 20}, {100, 20}, {{10.0 / 110, 40.0 / 110}, {70.0 / 110, 100.0 / 110}});
  expectParts({20, 30}, {40, 50}, {{0.0, 1.0}});  // through the notch's corner (30, 40)
  expectParts({40, 10}, {50, 30}, {});            // inside the notch
}

}  // namespace
}  // namespace zor::gfx
