// The scheme box: the regular-mesh test, the layout of a one-row slope mesh with its labels,
// marks and arrow, and the numbering limits of larger meshes.
#include "graphics/scheme_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/recording_dc.h"
#include "support/mesh_builder.h"

namespace zor::gfx {
namespace {

std::unique_ptr<ModelArrays> OneRowSlopeMesh() {
  auto model = MakeModel();
  test::LoadMesh(test::MakeOneRowSlopeMesh(3, 1, {{0, 10}, {10, 10}, {20, 0}, {40, 0}}, 4.0, 26.0, 4.0),
                 *model);
  return model;
}

RecordingDc DrawScheme(const ModelArrays& m, int zielFlag) {
  RecordingDc dc;
  DrawSchemeBox(dc, 300, 200, 20, m.meshSizes, zielFlag, m.elements, m.meshEdges, m.meshPoints,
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
  // One cell of margin around the 3 x 1 grid, white.
  EXPECT_EQ(r[0].kind, DrawKind::kRectangle);
  EXPECT_EQ(r[0].points, (std::vector<Point>{{280, 180}, {380, 240}}));
  EXPECT_EQ(r[0].brush.colour, kWhite);
  EXPECT_EQ(r[1].text, "Schema");
  EXPECT_EQ(r[1].points[0], (Point{300, 160}));

  const std::vector<std::string> texts = Texts(dc);
  for (const char* label : {"1", "2", "3", " 1", "10", " 8", "P1", "P2", "P3"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
  // Auxiliary labels beside their nodes: P1 at the first bottom node (5), P2 at the last (8),
  // P3 at the last top node (4), with the displacement edge on the right.
  EXPECT_EQ(FindText(dc, "P1")->points[0], (Point{292, 208}));
  EXPECT_EQ(FindText(dc, "P2")->points[0], (Point{375, 208}));
  EXPECT_EQ(FindText(dc, "P3")->points[0], (Point{375, 188}));
  EXPECT_EQ(FindText(dc, "P1")->textColour, Rgb(255, 0, 0));

  // The element with a direct unit weight gets a disc of diameter 2 (20 / 2) - 6.
  const std::vector<DrawRecord> discs = dc.OfKind(DrawKind::kEllipse);
  const auto disc = std::find_if(discs.begin(), discs.end(),
                                 [](const DrawRecord& d) { return d.brush.colour == Rgb(210, 210, 255); });
  ASSERT_NE(disc, discs.end());
  EXPECT_EQ(disc->points[1].x - disc->points[0].x, 14);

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

  // One row, one arrow at the displacement side's top node x = 360, pointing to the free side.
  const std::vector<DrawRecord> arrows = dc.OfKind(DrawKind::kPolygon);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].points[0].x, 350);
  EXPECT_EQ(arrows[0].brush.colour, Rgb(255, 255, 0));
  EXPECT_EQ(dc.State().backgroundMode, BackgroundMode::kOpaque);

  // Turned displacement: the head on the far side.
  m.displacementEdges[1].vn = -1.0;
  EXPECT_EQ(DrawScheme(m, 2).OfKind(DrawKind::kPolygon)[0].points[0].x, 370);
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
    EXPECT_EQ(rectangles[1].points, (std::vector<Point>{{292, 200}, {297, 240}})) << ziel;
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
    const RecordingDc dc = DrawScheme(*model, 1);
    const int expectedTexts = 1 + (c.elementNumbers ? sizes.elementCount : 0) +
                              (c.edgeNumbers ? sizes.edgeCount : 0) + (c.pointNumbers ? sizes.pointCount : 0);
    EXPECT_EQ(dc.Count(DrawKind::kText), expectedTexts);
    EXPECT_EQ(dc.Count(DrawKind::kPolygon), c.pointNumbers ? c.rows : 0) << "one arrow per row";
    // Grid lines: rows - 1 across, columns - 1 down, plus the six outline strokes.
    EXPECT_GE(dc.Count(DrawKind::kLine), c.rows - 1 + c.columns - 1 + 6);
  }
}

}  // namespace
}  // namespace zor::gfx
