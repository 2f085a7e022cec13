// The display list: what each record holds, the halos of texts, and replaying it through a scale
// and a shift.
#include "graphics/recording_dc.h"

#include <gtest/gtest.h>

#include "graphics/drawing_styles.h"
#include "graphics/test_sheet.h"

namespace zor::gfx {
namespace {

// Only LineTo, Polygon and TextOut make records; MoveTo and the selections only change the state
// that the next record copies. So the line keeps kCopyPen, and the raster op and background set
// later appear first on the polygon. The letter codes give pen 'd' a dash, brush 'b' a
// backward-diagonal hatch, font 'v' escapement 900 and 'f' weight 600.
TEST(RecordingDc, EachCallKeepsTheStateItRanUnder) {
  RecordingDc dc;
  dc.MoveTo({1, 2});
  SelectPen(dc, 'd', 3, Rgb(10, 20, 30));
  dc.LineTo({5, 6});
  SelectBrush(dc, 'b', kBlack);
  dc.SetRasterOp(RasterOp::kMaskPen);
  dc.SetBackgroundColour(Rgb(0, 255, 255));
  const Point triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  dc.Polygon(triangle, 3);
  SelectFont(dc, 'f', 20, 'v', Rgb(0, 0, 255));
  dc.SetTextAlign(TextAlign::kCentreTop);
  dc.TextOut({7, 8}, "Größe");

  ASSERT_EQ(dc.Records().size(), 3u);
  const DrawRecord& line = dc.Records()[0];
  EXPECT_EQ(line.kind, DrawKind::kLine);
  EXPECT_EQ(line.points, (std::vector<Point>{{1, 2}, {5, 6}}));
  EXPECT_EQ(line.pen, (Pen{PenStyle::kDash, 3, Rgb(10, 20, 30), false}));
  EXPECT_EQ(line.rasterOp, RasterOp::kCopyPen);
  // LineTo leaves the current position at its end point.
  EXPECT_EQ(dc.State().currentPosition, (Point{5, 6}));

  const DrawRecord& polygon = dc.Records()[1];
  EXPECT_EQ(polygon.brush.hatch, HatchStyle::kBackwardDiagonal);
  EXPECT_EQ(polygon.rasterOp, RasterOp::kMaskPen);
  EXPECT_EQ(polygon.backgroundColour, Rgb(0, 255, 255));
  EXPECT_EQ(polygon.points.size(), 3u);

  const DrawRecord& text = dc.Records()[2];
  EXPECT_EQ(text.kind, DrawKind::kText);
  EXPECT_EQ(text.text, "Größe");
  EXPECT_EQ(text.font.escapement, 900);
  EXPECT_EQ(text.font.weight, 600);
  EXPECT_EQ(text.textColour, Rgb(0, 0, 255));
  EXPECT_EQ(text.textAlign, TextAlign::kCentreTop);
  EXPECT_EQ(dc.Count(DrawKind::kText), 1);
  EXPECT_EQ(dc.OfKind(DrawKind::kPolygon).size(), 1u);

  // Clear drops the records but keeps the selected state.
  dc.Clear();
  EXPECT_TRUE(dc.Records().empty());
  EXPECT_EQ(dc.State().font.cellHeight, 20);  // the state survives
}

// Replay maps (x, y) to (2.5x + 10, 2.5y - 4) and rounds halves away from zero: (1, 1) gives
// (12.5, -1.5), recorded as (13, -2). Pen width 2 scales to 5, and font height 15 scales to 37.5,
// kept as 38.
TEST(RecordingDc, ReplayScalesAndShiftsCoordinatesPenWidthsAndFonts) {
  RecordingDc source;
  source.SetPen(Pen{PenStyle::kSolid, 0, kBlack, false});
  source.MoveTo({1, 1});
  source.LineTo({3, 4});
  SelectPen(source, 's', 2, kBlack);
  source.Ellipse(0, 0, 10, 6);
  SelectFont(source, 'n', 15, 'h', kBlack);
  source.TextOut({5, 5}, "x");

  RecordingDc target;
  source.Replay(target, ReplayTransform{2.5, 10, -4});
  ASSERT_EQ(target.Records().size(), 3u);
  EXPECT_EQ(target.Records()[0].points, (std::vector<Point>{{13, -2}, {18, 6}}));
  EXPECT_EQ(target.Records()[0].pen.width, 0);  // a zero-width pen stays one pixel on every device
  EXPECT_EQ(target.Records()[1].points, (std::vector<Point>{{10, -4}, {35, 11}}));
  EXPECT_EQ(target.Records()[1].pen.width, 5);
  EXPECT_EQ(target.Records()[2].points, (std::vector<Point>{{23, 9}}));
  EXPECT_EQ(target.Records()[2].font.cellHeight, 38);
}

// DrawTestSheet supplies hundreds of varied records, so a replay without a transform must copy
// every field of each one.
TEST(RecordingDc, ReplayWithoutTransformReproducesEveryRecord) {
  RecordingDc first;
  DrawTestSheet(first);
  ASSERT_GT(first.Records().size(), 300u);
  RecordingDc second;
  first.Replay(second);
  ASSERT_EQ(second.Records().size(), first.Records().size());
  for (std::size_t i = 0; i < first.Records().size(); ++i) {
    DrawRecord expected = first.Records()[i];
    DrawRecord actual = second.Records()[i];
    // The current position before a call is not part of the picture.
    expected.currentPosition = actual.currentPosition = {};
    ASSERT_EQ(actual, expected) << i << ": " << Describe(first.Records()[i]);
  }
}

// The calls between BeginTextHalo and EndTextHalo are a halo's; the replay brackets them again,
// the halo's region and anchor through the transform.
TEST(RecordingDc, KeepsEachHaloWithItsRecordsAndReplaysItAroundThem) {
  // A span's first and end are record indices with end exclusive. The halo opened after "before"
  // holds records 1 and 2, and the empty halo has first equal to end.
  RecordingDc source;
  source.TextOut({0, 0}, "before");
  const TextHalo halo{{{8, 9}, {30, 9}, {30, 20}, {8, 20}}, kWhite, {10, 11}, "1.5"};
  source.BeginTextHalo(halo);
  source.TextOut({9, 11}, "1.5");
  source.TextOut({11, 11}, "1.5");
  source.EndTextHalo();
  source.BeginTextHalo({{}, kWhite, {50, 50}, " "});  // a halo of nothing
  source.EndTextHalo();
  source.TextOut({10, 11}, "1.5");
  ASSERT_EQ(source.Halos().size(), 2u);
  EXPECT_EQ(source.Halos()[0], (HaloSpan{halo, 1, 3}));
  EXPECT_EQ(source.Halos()[1].first, 3u);
  EXPECT_EQ(source.Halos()[1].end, 3u);

  RecordingDc target;
  // Scale 2 and an x shift of 1 move the region corner (8, 9) to (17, 18) and the anchor (10, 11)
  // to (21, 22); the record indices stay as they were.
  source.Replay(target, ReplayTransform{2.0, 1, 0});
  ASSERT_EQ(target.Records().size(), 4u);
  ASSERT_EQ(target.Halos().size(), 2u);
  EXPECT_EQ(target.Halos()[0].first, 1u);
  EXPECT_EQ(target.Halos()[0].end, 3u);
  EXPECT_EQ(target.Halos()[0].halo.region, (std::vector<Point>{{17, 18}, {61, 18}, {61, 40}, {17, 40}}));
  EXPECT_EQ(target.Halos()[0].halo.anchor, (Point{21, 22}));
  EXPECT_EQ(target.Halos()[0].halo.text, "1.5");
  EXPECT_EQ(target.Halos()[1].first, 3u);
  EXPECT_EQ(target.Halos()[1].end, 3u);

  // A halo left open takes everything after it; Clear forgets the halos with the records.
  RecordingDc open;
  open.BeginTextHalo(halo);
  open.TextOut({9, 11}, "1.5");
  // An open halo's end is kOpenHalo until EndTextHalo. Replay closes it at the record count, here
  // 1.
  EXPECT_EQ(open.Halos()[0].end, kOpenHalo);
  RecordingDc replayed;
  open.Replay(replayed);
  ASSERT_EQ(replayed.Halos().size(), 1u);
  EXPECT_EQ(replayed.Halos()[0].end, 1u);
  open.Clear();
  EXPECT_TRUE(open.Halos().empty());
  // EndTextHalo with no open halo adds nothing.
  open.EndTextHalo();
  EXPECT_TRUE(open.Halos().empty());
}

}  // namespace
}  // namespace zor::gfx
