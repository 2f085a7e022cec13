// Labels show their number whole or not at all: where a text's visible characters fall, the least
// move into the drawing area, and pictures whose edge labels a cut would change (a grid label
// "5.0" for -15.0 at the left edge, "4.8" for -24.8 at the bottom of a force polygon, "-390" losing
// its minus sign in an element's force polygon).
#include "graphics/label_placement.h"

#include <gtest/gtest.h>

#include "graphics/drawing_styles.h"
#include "graphics/force_polygons.h"
#include "graphics/grid_and_axes.h"
#include "graphics/recording_dc.h"
#include "picture_view.h"
#include "support/table_rows.h"

namespace zor::gfx {
namespace {

// ---- The visible characters ----

// In the display list a character takes 0.6 of the cell height and a blank 0.3, rounded up.
TEST(VisibleTextBox, LeadingAndTrailingBlanksTakeRoomButAreNotPartOfIt) {
  const RecordingDc dc;
  const Font x = FontOfLetters('n', 15, 'h');
  // "     -15.0": 68 pixels wide, centred on 100; the blanks take the first 23.
  EXPECT_EQ(VisibleTextBox(dc, x, TextAlign::kCentreTop, {100, 50}, "     -15.0"),
            (PixelRect{89, 50, 134, 65}));
  // Left-aligned "  ab  ": the digits from 6 to 18 pixels right of the anchor.
  const Font ten = FontOfLetters('n', 10, 'h');
  EXPECT_EQ(VisibleTextBox(dc, ten, TextAlign::kLeftTop, {100, 50}, "  ab  "), (PixelRect{106, 50, 118, 60}));
  // Running upwards: the cell lies right of the anchor, the text's end at the top.
  const Font y = FontOfLetters('n', 13, 'v');
  EXPECT_EQ(VisibleTextBox(dc, y, TextAlign::kCentreTop, {34, 432}, "      -5.0"),
            (PixelRect{34, 404, 47, 435}));
  EXPECT_EQ(VisibleTextBox(dc, x, TextAlign::kCentreTop, {100, 50}, "   ").Width(), 0);
}

struct InsideRow {
  const char* name;
  PixelRect visible;
  Point anchor;
  bool fits;
  Point moved;
};
ZOR_PRINT_ROW_NAME(InsideRow)

class AnchorInsideArea : public ::testing::TestWithParam<InsideRow> {};

TEST_P(AnchorInsideArea, MovesTheLeastOrGivesUp) {
  const InsideRow& row = GetParam();
  const std::optional<Point> inside = AnchorInside(row.visible, row.anchor, PixelRect{0, 30, 800, 470});
  ASSERT_EQ(inside.has_value(), row.fits);
  if (row.fits) {
    EXPECT_EQ(*inside, row.moved);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorInsideArea,
    ::testing::Values(InsideRow{"Inside", {10, 40, 50, 55}, {20, 40}, true, {20, 40}},
                      InsideRow{"OnTheEdges", {0, 30, 800, 470}, {5, 30}, true, {5, 30}},
                      InsideRow{"CutLeft", {-19, 414, 26, 429}, {-8, 414}, true, {11, 414}},
                      InsideRow{"CutRight", {788, 100, 824, 115}, {792, 100}, true, {768, 100}},
                      InsideRow{"CutAtTheBottom", {500, 450, 513, 481}, {500, 466}, true, {500, 455}},
                      InsideRow{"UnderTheToolbar", {500, 20, 540, 35}, {520, 20}, true, {520, 30}},
                      InsideRow{"WiderThanTheArea", {-5, 40, 801, 50}, {0, 40}, false, {}},
                      InsideRow{"HigherThanTheArea", {5, 29, 20, 470}, {0, 29}, false, {}}),
    zor::test::RowName());

// A band along a slope takes its own pixels only: a label inside the band's box but beside the
// band stays free, one that touches the band is left out.
TEST(LabelSpace, APolygonTakesOnlyItsOwnPixels) {
  const std::vector<Point> band = {{0, 100}, {0, 110}, {100, 10}, {100, 0}};  // 10 pixels, rising
  struct Case {
    PixelRect box;
    bool free;
  };
  const Case cases[] = {
      {{5, 5, 30, 20}, true},         // above the band, inside its box
      {{70, 80, 95, 95}, true},       // below it
      {{40, 55, 60, 70}, false},      // across it
      {{48, 57, 50, 59}, false},      // inside it
      {{-20, -20, 200, 200}, false},  // round it
      {{20, 60, 30, 70}, false},      // a pixel above it: closer than the gap
      {{20, 55, 30, 65}, true},       // the gap above it
  };
  for (const Case& c : cases) {
    LabelSpace space(PixelRect{-50, -50, 300, 300});
    space.TakePolygon(band);
    EXPECT_EQ(space.Free(c.box), c.free)
        << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
  }
}

TEST(TextOutInsideView, LabelOfAPixelOutsideTheAreaIsLeftOut) {
  const ViewRecord view = test::PictureView();  // 1000 x 700 pixels
  RecordingDc dc;
  SelectFont(dc, 'n', 20, 'h', kBlack);
  dc.SetTextAlign(TextAlign::kCentreTop);
  EXPECT_FALSE(TextOutInsideView(dc, view, {1001, 300}, {-3, -25}, "12"));
  EXPECT_FALSE(TextOutInsideView(dc, view, {500, -1}, {-3, 5}, "12"));
  EXPECT_TRUE(TextOutInsideView(dc, view, {500, 300}, {-3, -25}, "12"));
  EXPECT_TRUE(TextOutInsideView(dc, view, {998, 5}, {-3, -25}, "12"));  // moved left and down
  const auto texts = dc.OfKind(DrawKind::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].points[0], (Point{497, 275}));
  EXPECT_EQ(texts[1].points[0], (Point{1000 - 12, 0}));  // "12" is 24 pixels wide
}

// ---- Pictures whose edge labels were cut ----

// Every text of the display list shows its visible characters whole inside the area.
void ExpectEveryTextInside(const RecordingDc& dc, const PixelRect& area) {
  for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) {
    const PixelRect box = VisibleTextBox(dc, r.font, r.textAlign, r.points[0], r.text);
    EXPECT_TRUE(box.left >= area.left && box.right <= area.right && box.top >= area.top &&
                box.bottom <= area.bottom)
        << Describe(r);
  }
}

bool HasText(const RecordingDc& dc, const std::string& text) {
  for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) {
    if (r.text == text) return true;
  }
  return false;
}

struct GridRow {
  const char* name;
  double x0, y0, x1, y1, grid;
  PixelRect area;
  const char* edgeLabel;  // shown whole although its line lies on the area's edge
};
ZOR_PRINT_ROW_NAME(GridRow)

class GridLabelsInside : public ::testing::TestWithParam<GridRow> {
 protected:
  // As in the program, whose first view (the new project's) sets the label interval 5 for good.
  void SetUp() override {
    ResetGridLabelFlags();
    ViewRecord start;
    start.x0 = -10;
    start.y0 = -5.5;
    start.x1 = 10;
    start.y1 = 5.5;
    start.gridDx = start.gridDy = 1;
    ComputeGridSpacing(start);
  }
  void TearDown() override { ResetGridLabelFlags(); }
};

TEST_P(GridLabelsInside, NoLabelIsCutAtTheAreaEdge) {
  const GridRow& row = GetParam();
  ViewRecord view = test::GridView(row.x0, row.y0, row.x1, row.y1, row.grid, row.area);
  RecordingDc dc;
  DrawGridAndAxes(dc, view);
  ExpectEveryTextInside(dc, row.area);
  EXPECT_TRUE(HasText(dc, row.edgeLabel)) << dc.DescribeAll();
}

INSTANTIATE_TEST_SUITE_P(
    Views, GridLabelsInside,
    ::testing::Values(
        // A slope from x = -15 in the window: the first x line on the left edge.
        GridRow{"SlopeFromMinusFifteen", -15, -5, 5, 7.5, 1, {0, 30, 1600, 1030}, "     -15.0"},
        // A force polygon whose box ends at -25 kN below: the first y line on the bottom edge.
        GridRow{"ForcePolygonBottom", -40, -25, 60, 37.5, 5, {0, 30, 1600, 1030}, "     -25.0"},
        // An element's force polygon from -390 kN on the left.
        GridRow{"ElementForcePolygonLeft", -390, -100, 410, 400, 30, {0, 0, 1280, 800}, "    -390.0"}),
    zor::test::RowName());

// The element discs and the arrows' labels of a force polygon near the area's edge.
TEST(ForcePolygonLabels, LabelNearTheEdgeIsMovedInside) {
  const ViewRecord view = test::PictureView();  // world x 0..100 on 1000 pixels
  RecordingDc dc;
  SelectFont(dc, 'n', 15, 'h', kBlack);
  // A vertical arrow on the left edge: "S123" centred on x = 0 would lose "S1".
  EXPECT_TRUE(LabelVectorAtMidpoint(dc, view, {0, 10}, {0, 30}, 123, "S"));
  // An arrow whose middle lies outside the area names nothing there.
  EXPECT_FALSE(LabelVectorAtMidpoint(dc, view, {-20, 10}, {-20, 30}, 5, "G"));
  const auto texts = dc.OfKind(DrawKind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "S123");
  EXPECT_EQ(texts[0].points[0], (Point{18, 493}));  // 36 pixels wide: its left edge on the area's
  ExpectEveryTextInside(dc, {0, 0, 1000, 700});
}

}  // namespace
}  // namespace zor::gfx
