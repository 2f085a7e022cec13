// The scheme box: the regular-mesh test, the layout of a one-row slope mesh with its labels,
// marks and arrow, and the numbering limits of larger meshes.
#include "graphics/scheme_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "graphics/geometry_picture.h"
#include "graphics/label_placement.h"
#include "graphics/plot_painter.h"
#include "graphics/recording_dc.h"
#include "support/mesh_builder.h"
#include "support/table_rows.h"

namespace zor::gfx {
namespace {

std::unique_ptr<ModelArrays> OneRowSlopeMesh() {
  auto model = MakeModel();
  test::LoadMesh(test::MakeOneRowSlopeMesh(3, 1, {{0, 10}, {10, 10}, {20, 0}, {40, 0}}, 4.0, 26.0, 4.0),
                 *model);
  return model;
}

// Cells of 40 pixels, as in a window 1600 pixels wide: room for every number.
RecordingDc DrawScheme(const ModelArrays& m, int zielFlag, int cellSize = 40) {
  RecordingDc dc;
  DrawSchemeBox(dc, 300, 200, cellSize, m.meshSizes, zielFlag, m.elements, m.meshEdges, m.meshPoints,
                m.displacementEdges);
  return dc;
}

std::vector<std::string> Texts(const RecordingDc& dc) {
  std::vector<std::string> texts;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) texts.push_back(r.text);
  return texts;
}

const DrawRecord* FindText(const RecordingDc& dc, const std::string& text) {
  for (const DrawRecord& r : dc.Records()) {
    if (r.kind == DrawKind::kText && r.text == text) return &r;
  }
  return nullptr;
}

TEST(SchemeBox, OneRowOfThreeColumnsWithLabelsMarksAndOneArrow) {
  auto model = OneRowSlopeMesh();
  ModelArrays& m = *model;
  ASSERT_EQ(m.meshSizes.elementCount, 3);
  ASSERT_EQ(m.meshSizes.pointCount, 8);
  ASSERT_EQ(m.meshSizes.edgeCount, 10);
  EXPECT_TRUE(IsRegularSchemeMesh(m.meshSizes));
  m.elements[2].GammaFlag = 1;
  m.meshEdges[3].ScherFlag = 1;
  m.meshEdges[2].N_eff = -1.0;
  m.meshEdges[6].N_eff = -1.0;  // the last joint of a slope: no tension mark

  const RecordingDc dc = DrawScheme(m, 2);
  const std::vector<DrawRecord>& r = dc.Records();
  ASSERT_FALSE(r.empty());
  // A white frame round the 3 x 1 grid with a cell of margin, the room beside it for the walls and
  // the auxiliary labels, and the caption above it, clear of the top row's numbers.
  EXPECT_EQ(r[0].kind, DrawKind::kRectangle);
  const PixelRect frame = SchemeBoxExtent(300, 200, 40, 1, 3);
  EXPECT_EQ(r[0].points, (std::vector<Point>{{frame.left, frame.top}, {frame.right, frame.bottom}}));
  EXPECT_EQ(frame, (PixelRect{260, 200 - kSchemeCaptionRise - kSchemeFrameMargin, 460, 280}));
  EXPECT_EQ(r[0].brush.colour, kWhite);
  EXPECT_EQ(r[1].text, "Schema");
  EXPECT_EQ(r[1].points[0], (Point{300, 200 - kSchemeCaptionRise}));

  const std::vector<std::string> texts = Texts(dc);
  for (const char* label : {"1", "2", "3", " 1", " 8", "P1", "P2", "P3"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
  // Auxiliary labels beside their nodes, clear of the nodes' numbers and lines: P1 left of the
  // first bottom node (5, at (300, 240)), P2 right of the last (8, at (420, 240)), P3 right of the
  // last top node (4, at (420, 200)), with the displacement edge on the right.
  const Point p1 = FindText(dc, "P1")->points[0];
  const Point p2 = FindText(dc, "P2")->points[0];
  const Point p3 = FindText(dc, "P3")->points[0];
  EXPECT_LT(p1.x, 300);
  EXPECT_GT(p2.x, 420);
  EXPECT_GT(p3.x, 420);
  EXPECT_LE(std::abs(p1.y - 240), 25);
  EXPECT_LE(std::abs(p2.y - 240), 25);
  EXPECT_LE(std::abs(p3.y - 200), 25);
  EXPECT_EQ(FindText(dc, "P1")->textColour, Rgb(255, 0, 0));

  // The element with a direct unit weight gets a disc of diameter 2 (40 / 2) - 6.
  const std::vector<DrawRecord> discs = dc.OfKind(DrawKind::kEllipse);
  const auto disc = std::find_if(discs.begin(), discs.end(),
                                 [](const DrawRecord& d) { return d.brush.colour == Rgb(210, 210, 255); });
  ASSERT_NE(disc, discs.end());
  EXPECT_EQ(disc->points[1].x - disc->points[0].x, 34);

  // Edge marks: green for the assigned strength, red for tension, none for the last joint.
  std::vector<DrawRecord> marks;
  for (const DrawRecord& line : dc.OfKind(DrawKind::kLine)) {
    if (line.pen.width == 3 && (line.pen.colour == Rgb(0, 255, 0) || line.pen.colour == Rgb(255, 0, 0))) {
      marks.push_back(line);
    }
  }
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].pen.colour, Rgb(255, 0, 0));
  EXPECT_EQ(marks[1].pen.colour, Rgb(0, 255, 0));

  // One row, one arrow at the displacement side's top node x = 420, pointing to the free side.
  const std::vector<DrawRecord> arrows = dc.OfKind(DrawKind::kPolygon);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].points[0].x, 410);
  EXPECT_EQ(arrows[0].brush.colour, Rgb(255, 255, 0));
  EXPECT_EQ(dc.State().backgroundMode, BackgroundMode::kOpaque);

  // Turned displacement: the head on the far side.
  m.displacementEdges[1].vn = -1.0;
  EXPECT_EQ(DrawScheme(m, 2).OfKind(DrawKind::kPolygon)[0].points[0].x, 430);
}

// Marks, markers and arrows go under the numbers; a number that would touch a line, a marker or
// one drawn before it stands beside its place or is left out: in small cells they would run
// together ("181920"). In cells of 40 pixels every element number has room, and most of the
// point numbers, which have their node only, and the edge numbers where those leave it.
TEST(SchemeBox, NumbersStandWholeAndApartOverTheMarks) {
  auto model = MakeModel();
  test::LoadMesh(test::MakeRegularMesh(2, 8, 1, 1,
                                       [](int line, int q) {
                                         return XY{1.0 * q, -1.0 * line};
                                       }),
                 *model);
  const MeshSizes& sizes = model->meshSizes;
  for (int cellSize : {40, 20, 8}) {
    SCOPED_TRACE(cellSize);
    const RecordingDc dc = DrawScheme(*model, 1, cellSize);
    const std::vector<DrawRecord>& records = dc.Records();
    std::vector<PixelRect> numbers;
    int black = 0;
    std::size_t firstNumber = records.size();
    for (std::size_t i = 0; i < records.size(); ++i) {
      const DrawRecord& r = records[i];
      if (r.kind != DrawKind::kText || r.text == "Schema") continue;
      firstNumber = std::min(firstNumber, i);
      const PixelRect box = VisibleTextBox(dc, r.font, r.textAlign, r.points[0], r.text);
      for (const PixelRect& other : numbers) EXPECT_FALSE(Overlap(box, other)) << Describe(r);
      numbers.push_back(box);
      black += r.textColour == kBlack;
    }
    for (std::size_t i = firstNumber; i < records.size(); ++i) {
      EXPECT_EQ(records[i].kind, DrawKind::kText) << "drawn over the numbers: " << Describe(records[i]);
    }
    const int all = sizes.elementCount + sizes.edgeCount + sizes.pointCount;
    if (cellSize == 40) {
      EXPECT_GE(black, sizes.elementCount + sizes.pointCount * 2 / 3);
    }
    EXPECT_LT(static_cast<int>(numbers.size()), all);
  }
}

TEST(SchemeBox, AnIrregularMeshShowsNothing) {
  auto model = OneRowSlopeMesh();
  model->meshSizes.edgeCount = 11;
  EXPECT_FALSE(IsRegularSchemeMesh(model->meshSizes));
  EXPECT_TRUE(DrawScheme(*model, 2).Records().empty());
  model->meshSizes.edgeCount = 10;
  model->meshSizes.flexEdgeCountCopy = 0;
  EXPECT_TRUE(DrawScheme(*model, 2).Records().empty());
}

TEST(SchemeBox, WallOnTheLeftByTarget) {
  auto model = MakeModel();
  test::LoadMesh(test::MakeRegularMesh(2, 3, -1, 1,
                                       [](int line, int q) {
                                         return XY{-1.0 * q, -1.0 * line};
                                       }),
                 *model);
  for (int ziel : {1, 2}) {
    const RecordingDc dc = DrawScheme(*model, ziel);
    const std::vector<DrawRecord> rectangles = dc.OfKind(DrawKind::kRectangle);
    ASSERT_EQ(rectangles.size(), 2u) << ziel;
    EXPECT_EQ(rectangles[1].points, (std::vector<Point>{{292, 200}, {297, 280}})) << ziel;
    if (ziel == 1) {
      EXPECT_EQ(rectangles[1].brush.colour, Rgb(140, 140, 0));
    } else {
      EXPECT_EQ(rectangles[1].pen.style, PenStyle::kDash);
    }
  }
}

TEST(SchemeBox, NumbersAreLeftOutAbove99) {
  const struct {
    const char* name;
    int rows, columns;
    bool elementNumbers, edgeNumbers, pointNumbers;
  } cases[] = {
      {"33 elements, 80 edges, 48 points: everything", 3, 11, true, true, true},
      {"115 edges: no edge numbers", 5, 10, true, false, true},
      {"110 points: no point numbers, markers or arrows", 9, 10, true, false, false},
      {"100 elements: frame, caption, outline and grid only", 4, 25, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = MakeModel();
    test::LoadMesh(test::MakeRegularMesh(c.rows, c.columns, 1, 1,
                                         [](int line, int q) {
                                           return XY{1.0 * q, -1.0 * line};
                                         }),
                   *model);
    const MeshSizes& sizes = model->meshSizes;
    ASSERT_TRUE(IsRegularSchemeMesh(sizes));
    const RecordingDc dc = DrawScheme(*model, 1, 60);  // room for most numbers
    int black = 0;
    int magenta = 0;
    for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) {
      if (r.text == "Schema") continue;
      black += r.textColour == kBlack;
      magenta += r.textColour == Rgb(255, 0, 255);
    }
    const int numbers = (c.elementNumbers ? sizes.elementCount : 0) + (c.pointNumbers ? sizes.pointCount : 0);
    EXPECT_LE(black, numbers);
    EXPECT_GE(black, numbers * 2 / 3);
    EXPECT_LE(magenta, c.edgeNumbers ? sizes.edgeCount : 0);
    if (c.edgeNumbers) {
      EXPECT_GE(magenta, sizes.edgeCount / 2);
    }
    EXPECT_EQ(dc.Count(DrawKind::kPolygon), c.pointNumbers ? c.rows : 0) << "one arrow per row";
    // Grid lines: rows - 1 across, columns - 1 down, plus the six outline strokes.
    EXPECT_GE(dc.Count(DrawKind::kLine), c.rows - 1 + c.columns - 1 + 6);
  }
}

// ---- Inside the drawing area ----

struct PlacementRow {
  const char* name;
  PixelRect area;
  int x, y, cellSize, rows, columns;
  SchemePlacement expected;
};
ZOR_PRINT_ROW_NAME(PlacementRow)

class SchemeBoxPlacement : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(SchemeBoxPlacement, StaysWhereItFitsElseMovesAndShrinksIntoTheArea) {
  const PlacementRow& row = GetParam();
  const SchemePlacement placed = PlaceSchemeBox(row.area, row.x, row.y, row.cellSize, row.rows, row.columns);
  EXPECT_EQ(placed, row.expected) << placed.x << " " << placed.y << " " << placed.cellSize;
  if (placed.cellSize > 0) {
    const PixelRect box = SchemeBoxExtent(placed.x, placed.y, placed.cellSize, row.rows, row.columns);
    EXPECT_GE(box.left, row.area.left);
    EXPECT_GE(box.top, row.area.top);
    EXPECT_LE(box.right, row.area.right);
    EXPECT_LE(box.bottom, row.area.bottom);
  }
}

// A window of 1600 x 1000 pixels under a toolbar of 30: cells of 40 pixels; the first-load anchor
// of a generated mesh of c columns and one row is (1600 - 170 - 40 c, 888).
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeBoxPlacement,
    ::testing::Values(
        PlacementRow{"DefaultAnchorOfTenColumns", {0, 30, 1600, 1030}, 1030, 888, 40, 1, 10, {1030, 888, 40}},
        // 104 columns: 4240 pixels at 40 a cell; at 14 the 1456 pixels and the room beside fit.
        PlacementRow{"HundredAndFourColumns", {0, 30, 1600, 1030}, -2730, 888, 40, 1, 104, {30, 888, 14}},
        PlacementRow{"DraggedOffTheCorner", {0, 30, 1600, 1030}, 1590, 1020, 40, 1, 3, {1440, 950, 40}},
        PlacementRow{"SixteenRowsInALowArea", {0, 0, 800, 300}, 100, 100, 20, 16, 4, {100, 62, 14}},
        PlacementRow{"NoRoomAtAll", {0, 0, 30, 30}, 10, 10, 5, 2, 2, {10, 10, 0}}),
    zor::test::RowName());

// The geometry picture of a 104-column mesh opened in a window of 1600 x 1000 pixels: the box is
// drawn inside the area, with smaller cells, also where it was dragged thousands of pixels off it;
// the first load places it there already.
TEST(SchemeBoxPlacement, ManyColumnsAreDrawnInsideTheArea) {
  auto model = MakeModel();
  test::LoadMesh(test::MakeRegularMesh(1, 104, 1, 2,
                                       [](int line, int q) {
                                         return XY{1.0 * q, -1.0 * line};
                                       }),
                 *model);
  ModelArrays& m = *model;
  ASSERT_TRUE(IsRegularSchemeMesh(m.meshSizes));
  ApplyFirstLoadDefaults(m, {1600, 1030, 30});
  m.projectSettings.projectOpen = true;
  const Point loaded{m.projectSettings.textX[3], m.projectSettings.textY[3]};
  EXPECT_EQ(PlaceSchemeBox({0, 30, 1600, 1030}, loaded.x, loaded.y, 40, 1, 104),
            (SchemePlacement{loaded.x, loaded.y, 14}));
  m.projectSettings.textX[3] = -2730;
  ViewRecord view;
  view.x0 = -1;
  view.y0 = -5;
  view.x1 = 106;
  view.y1 = 2;
  SetClientRect(view, 0, 30, 1600, 1030);
  ComputeGridSpacing(view);
  ASSERT_TRUE(UpdateViewScale(view));
  ViewOptions options;
  options.showSurveyGrid = false;
  options.showLayerLegend = false;
  RecordingDc dc;
  DrawGeometryPicture(dc, view, options, m, SchemeCellSize(view));
  const std::vector<DrawRecord> rectangles = dc.OfKind(DrawKind::kRectangle);
  ASSERT_FALSE(rectangles.empty());
  const DrawRecord& frame = rectangles.front();
  EXPECT_GE(frame.points[0].x, 0);
  EXPECT_GE(frame.points[0].y, 30);
  EXPECT_LE(frame.points[1].x, 1600);
  EXPECT_LE(frame.points[1].y, 1030);
  // Cells of 14 pixels and the room beside the outer nodes.
  EXPECT_EQ(frame.points[1].x - frame.points[0].x, 104 * 14 + 2 * 30) << "cells of 14 pixels";
  const DrawRecord* caption = FindText(dc, "Schema");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->points[0], (Point{30, loaded.y - kSchemeCaptionRise}));
}

}  // namespace
}  // namespace zor::gfx
