// Numbers an engineer can read off the picture: a number keeps clear of every line, symbol, disc
// and band of the picture or is left out, the result text's and legend's numbers stand on a solid
// halo with the cell left of them, a grid label moves along its line to a free one, a disc goes
// with its number, and the display list knows which drawing drew what.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/drawing_styles.h"
#include "graphics/force_polygons.h"
#include "graphics/geometry_picture.h"
#include "graphics/grid_and_axes.h"
#include "graphics/label_placement.h"
#include "graphics/picture_drawings.h"
#include "graphics/recording_dc.h"
#include "graphics/result_text.h"
#include "graphics/scheme_box.h"
#include "picture_view.h"
#include "support/mesh_builder.h"
#include "support/table_rows.h"

namespace zor::gfx {
namespace {

// ---- Which drawing drew what ----

TEST(DrawingNames, TheDisplayListKeepsTheDrawingOfEveryCallAndAScopeRestoresThePrevious) {
  RecordingDc dc;
  dc.LineTo({1, 1});
  {
    DrawingScope grid(dc, drawing::kGrid);
    dc.LineTo({2, 2});
    {
      DrawingScope numbers(dc, drawing::kNumbering);
      dc.TextOut({3, 3}, "12");
    }
    dc.Ellipse(0, 0, 4, 4);
  }
  dc.Rectangle(0, 0, 5, 5);
  const std::vector<DrawRecord>& r = dc.Records();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].drawing, "");
  EXPECT_EQ(r[1].drawing, drawing::kGrid);
  EXPECT_EQ(r[2].drawing, drawing::kNumbering);
  EXPECT_EQ(r[3].drawing, drawing::kGrid);
  EXPECT_EQ(r[4].drawing, "");
  EXPECT_NE(Describe(r[2]).find("[numbering]"), std::string::npos);
  // A replay names the drawings in the target as well.
  RecordingDc copy;
  dc.Replay(copy);
  EXPECT_EQ(copy.Records()[2].drawing, drawing::kNumbering);
}

// ---- What the labels keep clear of ----

TEST(LabelSpace, ANumberKeepsClearOfLinesByTheGapBeyondHalfThePen) {
  LabelSpace space({0, 0, 200, 200});
  space.TakeLine({100, 0}, {100, 200}, 3);  // pixels 99 to 101, two clear on either side
  EXPECT_FALSE(space.Free({90, 50, 98, 60}));
  EXPECT_TRUE(space.Free({90, 50, 97, 60}));  // right edge outside: last pixel 96
  EXPECT_FALSE(space.Free({103, 50, 110, 60}));
  EXPECT_TRUE(space.Free({104, 50, 110, 60}));
  // A disc may lie over a line, its number may not.
  EXPECT_TRUE(space.FreeOfBoxes({90, 50, 110, 60}));
  EXPECT_FALSE(space.FreeOfLines({90, 50, 110, 60}));
}

TEST(LabelSpace, LabelsSideBySideKeepABlanksWidthApart) {
  LabelSpace space({0, 0, 200, 200});
  ASSERT_TRUE(space.TakeIfFree({50, 50, 60, 60}));
  EXPECT_FALSE(space.Free({60 + kLabelsApart - 1, 50, 80, 60}));
  EXPECT_TRUE(space.Free({60 + kLabelsApart, 50, 80, 60}));
  // Above and below the gap stays that of any label.
  EXPECT_TRUE(space.Free({50, 60 + kLabelGap, 60, 70}));
}

TEST(TakeDrawn, TakesStrokesOutlinesSymbolsBandsDiscsAndTextsButNoPlainFill) {
  const RecordingDc measure;
  RecordingDc dc;
  dc.SetPen({PenStyle::kSolid, 1, kBlack, false});
  dc.SetBrush({BrushKind::kSolid, HatchStyle::kHorizontal, kWhite, false});
  const std::vector<Point> big = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
  dc.Polygon(big.data(), 4);  // a layer: its outline only
  const std::vector<Point> head = {{100, 100}, {110, 95}, {110, 105}};
  dc.Polygon(head.data(), 3);  // an arrow head: all of it
  dc.SetBrush({BrushKind::kHatch, HatchStyle::kDiagonalCross, kBlack, false});
  const std::vector<Point> band = {{150, 150}, {250, 150}, {250, 162}, {150, 162}};
  dc.Polygon(band.data(), 4);  // the ground band: all of it
  LabelSpace space({0, 0, 400, 400});
  TakeDrawn(space, measure, dc.Records());
  EXPECT_TRUE(space.Free({50, 50, 70, 65}));       // on the plain fill
  EXPECT_FALSE(space.Free({290, 50, 310, 65}));    // across its outline
  EXPECT_FALSE(space.Free({103, 99, 106, 101}));   // inside the arrow head
  EXPECT_FALSE(space.Free({190, 153, 200, 158}));  // inside the band
}

TEST(LabelShiftsNear, ThePlaceFirstThenRingsAroundIt) {
  const std::vector<PixelShift> shifts = LabelShiftsNear({0, 0, 20, 10}, 2);
  ASSERT_EQ(shifts.size(), 17u);
  EXPECT_EQ(shifts[0], (PixelShift{0, 0}));
  EXPECT_EQ(shifts[1], (PixelShift{12, 0}));
  EXPECT_EQ(shifts[3], (PixelShift{0, -7}));
  EXPECT_EQ(shifts[9], (PixelShift{24, 0}));
}

// ---- Numbers of the result text and the legend ----

struct SpanRow {
  const char* name;
  const char* text;
  std::vector<std::string> numbers;
};
ZOR_PRINT_ROW_NAME(SpanRow)

class NumbersOfAText : public ::testing::TestWithParam<SpanRow> {};

TEST_P(NumbersOfAText, StandAloneWithTheirSign) {
  const SpanRow& row = GetParam();
  std::vector<std::string> found;
  for (const TextSpan span : NumberSpans(row.text))
    found.emplace_back(std::string(row.text).substr(span.begin, span.end - span.begin));
  EXPECT_EQ(found, row.numbers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumbersOfAText,
    ::testing::Values(SpanRow{"Objective", "Standsicherheit =             1.84188", {"1.84188"}},
                      SpanRow{"Negative", "Äußere Arbeit =            -74.9434", {"-74.9434"}},
                      SpanRow{"Exponent", "Äußere Arbeit =        0.135049E+07", {"0.135049E+07"}},
                      SpanRow{"PerCent", "bzw. Ausnutzungsgrad =   54 %", {"54"}},
                      SpanRow{"AfterTheEqualsSign", "bzw. Ausnutzungsgrad =10000 %", {"10000"}},
                      SpanRow{"LegendLine",
                              " 1  19.00  20.00  30.00     5.00     0.00",
                              {"1", "19.00", "20.00", "30.00", "5.00", "0.00"}},
                      SpanRow{"Asterisks", "12 ****** 3", {"12", "******", "3"}},
                      SpanRow{"NameWithDigits", "ZOR- Projekt: ea1a", {}},
                      SpanRow{"Words", "Nr gamma_f gamma_r phi c cgrad", {}},
                      SpanRow{"Warning", "$ Ergebnis falsch: Zugkräfte", {}}),
    zor::test::RowName());

TEST(TextHalo, EveryNumberAndTheCellLeftOfItStandOnASolidHalo) {
  const RecordingDc measure;
  const TextLine line{"Standsicherheit =             1.84188", 'n', 25, Rgb(0, 0, 255), 0};
  const Point at{20, 40};
  const Font font = FontOfLetters('n', 25, 'h');
  const std::vector<PixelRect> boxes = NumberHaloBoxes(measure, line, at);
  ASSERT_EQ(boxes.size(), 1u);
  const PixelRect number = VisibleTextPartBox(measure, font, TextAlign::kLeftTop, at, line.text,
                                              line.text.size() - 7, line.text.size());
  const int zero = measure.TextAdvance(font, "0");
  const int side = TextHaloSideReach(25);
  EXPECT_EQ(boxes[0], (PixelRect{number.left - zero - side, number.top - kTextHaloRadius, number.right + side,
                                 number.bottom + kTextHaloRadius}));

  // Drawn first, solid in the background colour without an outline, then the glyph copies.
  RecordingDc dc;
  DrawTextHalo(dc, line, at);
  const std::vector<DrawRecord>& r = dc.Records();
  ASSERT_EQ(r.size(), 1 + HaloOffsets(25).size());
  EXPECT_EQ(r[0].kind, DrawKind::kRectangle);
  EXPECT_EQ(r[0].points,
            (std::vector<Point>{{boxes[0].left, boxes[0].top}, {boxes[0].right, boxes[0].bottom}}));
  EXPECT_EQ(r[0].pen.style, PenStyle::kNull);
  EXPECT_EQ(r[0].brush.kind, BrushKind::kSolid);
  EXPECT_EQ(r[0].brush.colour, kPictureBackground);
  for (std::size_t i = 1; i < r.size(); ++i) {
    EXPECT_EQ(r[i].kind, DrawKind::kText);
    EXPECT_EQ(r[i].textColour, kPictureBackground);
  }

  // The region: each word's characters grown by the halo's reach, and the number's box.
  const std::vector<PixelRect> region = TextHaloRegion(measure, line, at);
  ASSERT_EQ(region.size(), 4u);  // "Standsicherheit", "=", "1.84188", the number's box
  EXPECT_EQ(region.back(), boxes[0]);
  // The block's extent holds it all.
  const TextBlock block{at, {line}};
  const PixelRect extent = TextBlockExtent(measure, block);
  for (const PixelRect& box : region) EXPECT_TRUE(Encloses(extent, box));
}

// ---- Grid labels ----

// A line through where a label belongs moves it along its grid line to the next free line; where
// no line near is free it is left out.
TEST(GridLabels, ALabelThatWouldTouchALineMovesToTheNextFreeGridLine) {
  const PixelRect area{0, 0, 800, 500};
  ViewRecord view = test::GridView(0, 0, 40, 25, 1, area);
  RecordingDc measure;
  const GridLabels free = PlaceGridLabels(measure, view, LabelSpace(area));
  ASSERT_FALSE(free.x.empty());
  const PlacedText first = free.x.front();
  // A long line through the first x label's box, across the whole area.
  LabelSpace taken(area);
  const int y = (first.visible.top + first.visible.bottom) / 2;
  taken.TakeLine({0, y}, {800, y}, 1);
  const GridLabels moved = PlaceGridLabels(measure, view, taken);
  const auto same = std::find_if(moved.x.begin(), moved.x.end(), [&](const PlacedText& p) {
    return p.text == first.text && p.anchor.x == first.anchor.x;
  });
  ASSERT_NE(same, moved.x.end()) << "the label moved to another row of its column";
  EXPECT_NE(same->anchor.y, first.anchor.y);
  for (const std::vector<PlacedText>* labels : {&moved.x, &moved.y}) {
    for (const PlacedText& label : *labels) EXPECT_TRUE(taken.FreeOfLines(label.visible)) << label.text;
  }
}

// ---- Numbers on the drawing ----

// An element's disc goes with its number: where the number cannot stand, neither does the disc.
TEST(Numbering, ADiscIsLeftOutWithItsNumber) {
  auto model = MakeModel();
  zor::test::LoadMesh(zor::test::MakeRegularMesh(1, 3, 1, 2,
                                                 [](int line, int q) {
                                                   return XY{20.0 + 20.0 * q, 50.0 - 20.0 * line};
                                                 }),
                      *model);
  ModelArrays& m = *model;
  for (int k = 1; k <= 3; ++k) {
    m.elements[k].centroidX = 30.0 + 20.0 * (k - 1);
    m.elements[k].centroidY = 40.0;
  }
  const ViewRecord view = test::PictureView();
  LabelSpace space(DrawingArea(view));
  // Element 2's centroid and all around it taken.
  Point centroid;
  ASSERT_TRUE(WorldToScreen(view, {m.elements[2].centroidX, m.elements[2].centroidY}, centroid));
  space.Take({centroid.x - 60, centroid.y - 60, centroid.x + 60, centroid.y + 60});
  RecordingDc dc;
  DrawNumbering(dc, view, m, space);
  std::vector<DrawRecord> discs;
  std::vector<std::string> elementNumbers;
  for (const DrawRecord& r : dc.Records()) {
    if (r.kind == DrawKind::kEllipse) discs.push_back(r);
    if (r.kind == DrawKind::kText && r.font.cellHeight == 20) elementNumbers.push_back(r.text);
  }
  EXPECT_EQ(elementNumbers, (std::vector<std::string>{" 1", " 3"}));
  ASSERT_EQ(discs.size(), 2u) << "elements 1 and 3 only";
  for (const DrawRecord& disc : discs) {
    const PixelRect box{disc.points[0].x, disc.points[0].y, disc.points[1].x, disc.points[1].y};
    EXPECT_FALSE(Overlap(box, {centroid.x - 60, centroid.y - 60, centroid.x + 60, centroid.y + 60}));
  }
}

// A point's or edge's number that the face line would run through stands beside the line.
TEST(Numbering, ANumberStandsBesideTheLineThatRunsThroughItsPlace) {
  auto model = MakeModel();
  zor::test::LoadMesh(zor::test::MakeRegularMesh(1, 1, 1, 2,
                                                 [](int line, int q) {
                                                   return XY{40.0 + 20.0 * q, 50.0 - 20.0 * line};
                                                 }),
                      *model);
  ModelArrays& m = *model;
  const ViewRecord view = test::PictureView();
  LabelSpace space(DrawingArea(view));
  // A vertical line through every point and edge midpoint of the left side.
  Point top;
  ASSERT_TRUE(WorldToScreen(view, {m.meshPoints[1].x, m.meshPoints[1].y}, top));
  space.TakeLine({top.x, 0}, {top.x, 700}, 3);
  RecordingDc dc;
  DrawNumbering(dc, view, m, space);
  for (const DrawRecord& r : dc.Records()) {
    if (r.kind != DrawKind::kText) continue;
    const PixelRect box = VisibleTextBox(dc, r.font, r.textAlign, r.points[0], r.text);
    EXPECT_TRUE(box.right + kLabelGap < top.x - 1 || box.left - kLabelGap > top.x + 1) << Describe(r);
  }
}

// ---- The scheme box ----

// A context whose glyphs are wider than the nominal width the scheme keeps for its caption.
class WideGlyphs : public NullDc {
 public:
  int TextAdvance(const Font& font, std::string_view text) const override {
    return NominalTextAdvance(font, text) * 13 / 10;
  }
};

TEST(SchemeCaption, StaysInsideItsFrameWhereItsGlyphsAreWide) {
  auto model = MakeModel();
  zor::test::LoadMesh(zor::test::MakeRegularMesh(1, 1, 1, 2,
                                                 [](int line, int q) {
                                                   return XY{1.0 * q, -1.0 * line};
                                                 }),
                      *model);
  const ModelArrays& m = *model;
  const WideGlyphs wide;
  RecordingDc dc;
  dc.MeasureTextWith(&wide);
  DrawSchemeBox(dc, 300, 200, 20, m.meshSizes, 2, m.elements, m.meshEdges, m.meshPoints, m.displacementEdges);
  const std::vector<DrawRecord> frames = dc.OfKind(DrawKind::kRectangle);
  ASSERT_FALSE(frames.empty());
  const PixelRect frame{frames[0].points[0].x, frames[0].points[0].y, frames[0].points[1].x,
                        frames[0].points[1].y};
  EXPECT_EQ(frame, SchemeBoxExtent(300, 200, 20, 1, 1));
  int texts = 0;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) {
    ++texts;
    EXPECT_TRUE(Encloses(frame, VisibleTextBox(dc, r.font, r.textAlign, r.points[0], r.text))) << Describe(r);
    if (r.text == "Schema") {
      EXPECT_LT(r.font.cellHeight, 25) << "drawn smaller to fit";
    }
  }
  EXPECT_GT(texts, 1);
}

}  // namespace
}  // namespace zor::gfx
