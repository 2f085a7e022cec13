// The survey grid, the origin cross and where the coordinate labels stand.
#include "graphics/grid_and_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "graphics/recording_dc.h"
#include "picture_view.h"
#include "support/table_rows.h"

namespace zor::gfx {
namespace {

class GridAndAxes : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGridLabelFlags();
    view.x0 = -10;
    view.y0 = -5.5;
    view.x1 = 10;
    view.y1 = 5.5;
    view.gridDx = view.gridDy = 1;
    SetClientRect(view, 0, 0, 800, 440);
    ComputeGridSpacing(view);
    ASSERT_TRUE(UpdateViewScale(view));
  }
  void TearDown() override { ResetGridLabelFlags(); }

  Point PixelOf(int i, int j) const {
    Point p;
    EXPECT_TRUE(WorldToScreen(view, {-10.0 + i, -5.0 + j}, p));
    return p;
  }

  ViewRecord view;
  RecordingDc dc;
};

TEST_F(GridAndAxes, LabelsStandOnEveryFifthLineOfTheNewProjectView) {
  DrawGridAndAxes(dc, view);
  std::set<std::pair<int, int>> xLabels, yLabels;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) {
    EXPECT_EQ(r.backgroundMode, BackgroundMode::kTransparent);
    EXPECT_EQ(r.textAlign, TextAlign::kCentreTop);
    EXPECT_EQ(r.font.face, "Verdano");
    if (r.font.escapement == 0) {
      EXPECT_EQ(r.font.cellHeight, 15);
      EXPECT_EQ(r.textColour, Rgb(255, 0, 0));
      xLabels.insert({r.points[0].x, r.points[0].y});
    } else {
      EXPECT_EQ(r.font.escapement, 900);
      EXPECT_EQ(r.font.cellHeight, 13);
      EXPECT_EQ(r.textColour, Rgb(0, 0, 255));
      yLabels.insert({r.points[0].x, r.points[0].y});
    }
  }
  // The x labels of the edge columns would be cut at the area's edges (x = -10 and 10 lie on them).
  // In the display list a digit takes 9 pixels and a blank 4.5: "      10.0" shows its digits from
  // 12 pixels left of its anchor's column to 24 right of it, so it moves 24 pixels left; "     -10.0"
  // would have to move 19 pixels right onto the y labels of column 1, and is left out.
  std::set<std::pair<int, int>> expectedX, expectedY;
  for (int j : {0, 5, 10}) {
    for (int i : {5, 10, 15}) expectedX.insert({PixelOf(i, j).x - 8, PixelOf(i, j).y - 6});
    expectedX.insert({PixelOf(20, j).x - 8 - 24, PixelOf(20, j).y - 6});
    for (int i : {1, 6, 11, 16}) expectedY.insert({PixelOf(i, j).x - 6, PixelOf(i, j).y + 12});
  }
  EXPECT_EQ(xLabels, expectedX);
  EXPECT_EQ(yLabels, expectedY);
  // Back to opaque and copy-pen afterwards.
  EXPECT_EQ(dc.State().backgroundMode, BackgroundMode::kOpaque);
  EXPECT_EQ(dc.State().rasterOp, RasterOp::kCopyPen);
}

TEST_F(GridAndAxes, GreyLinesCoverTheGridRectangleAndARedCrossMarksTheOrigin) {
  dc.SetRasterOp(RasterOp::kNot);
  DrawGridAndAxes(dc, view);
  int grey = 0;
  std::vector<DrawRecord> red;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kLine)) {
    EXPECT_EQ(r.rasterOp, RasterOp::kCopyPen);
    EXPECT_EQ(r.pen.width, 1);
    EXPECT_EQ(r.pen.style, PenStyle::kSolid);
    if (r.pen.colour == Rgb(208, 208, 208)) {
      ++grey;
      for (Point p : r.points) {
        EXPECT_GE(p.x, PixelOf(0, 0).x);
        EXPECT_LE(p.x, PixelOf(20, 0).x);
        EXPECT_LE(p.y, PixelOf(0, 0).y);
        EXPECT_GE(p.y, PixelOf(0, 10).y);
      }
    } else {
      red.push_back(r);
    }
  }
  EXPECT_EQ(grey, 21 + 11);
  ASSERT_EQ(red.size(), 2u);
  const Point o = PixelOf(10, 5);
  EXPECT_EQ(red[0].points, (std::vector<Point>{{o.x - 40, o.y}, {o.x + 40, o.y}}));
  EXPECT_EQ(red[1].points, (std::vector<Point>{{o.x, o.y - 40}, {o.x, o.y + 40}}));
  EXPECT_EQ(red[0].pen.colour, Rgb(255, 0, 0));
}

TEST_F(GridAndAxes, MissingLayoutIsComputedFirst) {
  view.gridDx = 0;
  view.gridCountX = 0;
  DrawGridAndAxes(dc, view);
  EXPECT_EQ(view.gridDx, 1.0);
  EXPECT_EQ(view.gridCountX, 20);
  EXPECT_EQ(dc.Count(DrawKind::kLine), 21 + 11 + 2);
}

// A grid whose lines stand closer than its labels are wide: labels on every k-th line, k the same
// across the picture, so that no two labels touch (x and y labels included), as in the force
// polygon of an element at 800 x 500 pixels, a dense grid whose x labels would run together
// ("101.4109.2117.0124.8") under the y labels of the same lines.
struct DenseGridRow {
  const char* name;
  double x0, y0, x1, y1, grid;
  PixelRect area;
};
ZOR_PRINT_ROW_NAME(DenseGridRow)

class DenseGridLabels : public ::testing::TestWithParam<DenseGridRow> {
 protected:
  void SetUp() override { ResetGridLabelFlags(); }  // every line may carry a label
  void TearDown() override { ResetGridLabelFlags(); }
};

TEST_P(DenseGridLabels, StandOnEveryKthLineApart) {
  const DenseGridRow& row = GetParam();
  ViewRecord view = test::GridView(row.x0, row.y0, row.x1, row.y1, row.grid, row.area);
  ASSERT_EQ(view.labelEveryX, 1);
  RecordingDc dc;
  DrawGridAndAxes(dc, view);
  const std::vector<DrawRecord> texts = dc.OfKind(DrawKind::kText);
  for (std::size_t a = 0; a < texts.size(); ++a) {
    const PixelRect box =
        VisibleTextBox(dc, texts[a].font, texts[a].textAlign, texts[a].points[0], texts[a].text);
    EXPECT_TRUE(Encloses(row.area, box)) << Describe(texts[a]);
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      const PixelRect other =
          VisibleTextBox(dc, texts[b].font, texts[b].textAlign, texts[b].points[0], texts[b].text);
      EXPECT_FALSE(Near(box, other, kLabelGap)) << Describe(texts[a]) << "\n" << Describe(texts[b]);
    }
  }
  // The x labels standing where they belong (not moved in at the area's edge) of one row stand on
  // columns a constant step apart.
  std::map<int, std::vector<int>> columnsByRow;
  for (const DrawRecord& r : texts) {
    if (r.font.escapement != 0) continue;
    for (int column = 0; column <= view.gridCountX; ++column) {
      Point pixel;
      ASSERT_TRUE(WorldToScreen(view, {view.gridRect[kRectX0] + column * view.gridDx, 0.0}, pixel));
      if (pixel.x - 8 == r.points[0].x) columnsByRow[r.points[0].y].push_back(column);
    }
  }
  ASSERT_FALSE(columnsByRow.empty());
  std::set<int> steps;
  for (const auto& [y, columns] : columnsByRow) {
    for (std::size_t i = 1; i < columns.size(); ++i) steps.insert(columns[i] - columns[i - 1]);
  }
  ASSERT_EQ(steps.size(), 1u) << "x labels on irregular columns, steps " << testing::PrintToString(steps);
  EXPECT_GE(*steps.begin(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Views, DenseGridLabels,
    ::testing::Values(DenseGridRow{"ElementForcePolygon", 0, -15.6, 140.4, 46.8, 7.8, {0, 0, 800, 500}},
                      DenseGridRow{"SmallWindow", -7, -7, 7, 2, 1, {0, 0, 300, 200}}),
    zor::test::RowName());

TEST(GridLabelText, TenCharactersWithOneDecimalLeadingBlanksKept) {
  EXPECT_EQ(GridLabelText(-10.0), "     -10.0");
  EXPECT_EQ(GridLabelText(2.5), "       2.5");
  EXPECT_EQ(GridLabelText(0.0), "       0.0");
  EXPECT_EQ(GridLabelText(-0.0), "       0.0");
  EXPECT_EQ(GridLabelText(12345678.9), "12345678.9");
  EXPECT_EQ(GridLabelText(123456789.0), "**********");
}

}  // namespace
}  // namespace zor::gfx
