// Every example's pictures at three window sizes, painted into the display list after one
// calculation, with every grid line free to carry a label: the geometry, the kinematics, the force
// polygon of the mechanism and that of each element. Every number stands whole inside the drawing
// area, no two texts share a pixel, no disc is drawn over a text, no grid label stands on a marker
// or a hatched band, the three blocks stand apart, and the result text and the legend are drawn
// last, each on its halo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "graphics/force_polygons.h"
#include "graphics/geometry_picture.h"
#include "graphics/grid_and_axes.h"
#include "graphics/label_placement.h"
#include "graphics/plot_painter.h"
#include "graphics/recording_dc.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

namespace fs = std::filesystem;

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{300, 200}, {800, 500}, {1600, 1000}};

std::vector<fs::path> ExampleFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples")) {
    if (entry.path().extension() == ".zor0") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct Text {
  const DrawRecord* record;
  PixelRect box;
  std::size_t index;
};

bool SameText(const DrawRecord& a, const DrawRecord& b) {
  return a.text == b.text && a.points == b.points && a.font == b.font && a.textAlign == b.textAlign;
}

// A text in the picture's background colour is a block's halo: it shows nothing of its own but
// covers what lies below it.
bool IsHalo(const DrawRecord& r) {
  return r.kind == DrawKind::kText && r.textColour == kPictureBackground;
}

std::vector<Text> TextsOf(const RecordingDc& dc) {
  std::vector<Text> texts;
  const std::vector<DrawRecord>& records = dc.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    if (r.kind == DrawKind::kText && !IsHalo(r))
      texts.push_back({&r, VisibleTextBox(dc, r.font, r.textAlign, r.points[0], r.text), i});
  }
  return texts;
}

bool RedrawnAfter(const std::vector<DrawRecord>& records, const DrawRecord& text, std::size_t after) {
  for (std::size_t i = after + 1; i < records.size(); ++i) {
    if (records[i].kind == DrawKind::kText && SameText(records[i], text)) return true;
  }
  return false;
}

void ExpectNumbersWhole(const RecordingDc& dc, const PixelRect& area) {
  const std::vector<Text> texts = TextsOf(dc);
  for (const Text& t : texts) {
    EXPECT_TRUE(Encloses(area, t.box)) << "cut at the area's edge: " << Describe(*t.record);
  }
  for (std::size_t a = 0; a < texts.size(); ++a) {
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      const Text& p = texts[a];
      const Text& q = texts[b];
      if (SameText(*p.record, *q.record)) continue;  // the grid drawn again over the layers
      EXPECT_FALSE(Overlap(p.box, q.box))
          << "on each other:\n  " << Describe(*p.record) << "\n  " << Describe(*q.record);
    }
  }
  // A disc, box or halo drawn after a text would cover it.
  const std::vector<DrawRecord>& records = dc.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    const bool filled =
        (r.kind == DrawKind::kEllipse || r.kind == DrawKind::kRectangle) && r.brush.kind != BrushKind::kNull;
    if (!filled && !IsHalo(r)) continue;
    const PixelRect shape = IsHalo(r) ? VisibleTextBox(dc, r.font, r.textAlign, r.points[0], r.text)
                                      : PixelRect{r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y};
    for (const Text& t : texts) {
      if (t.index > i || !Overlap(shape, t.box) || RedrawnAfter(records, *t.record, i)) continue;
      ADD_FAILURE() << "covered:\n  " << Describe(*t.record) << "\n  by " << Describe(r);
    }
  }
}

// The result text and the legend are drawn last, the result text last of all, each block's lines
// after their halos; no two of the three blocks touch, and the result text is always drawn.
void ExpectBlocksApartAndOnTop(const RecordingDc& dc, const ModelArrays& m, const TextBlocks& blocks) {
  EXPECT_FALSE(blocks.resultText.lines.empty()) << "no result text";
  const std::vector<DrawnBlock> drawn = DrawnTextBlocks(dc, m, blocks);
  for (std::size_t a = 0; a < drawn.size(); ++a) {
    for (std::size_t b = a + 1; b < drawn.size(); ++b) {
      EXPECT_FALSE(Near(drawn[a].extent, drawn[b].extent, kTextBlockGap))
          << "blocks " << drawn[a].number << " and " << drawn[b].number << " touch";
    }
  }
  std::size_t count = 0;
  for (const TextBlock* block : {&blocks.legend, &blocks.resultText}) {
    for (const TextLine& line : block->lines) count += 1 + HaloOffsets(line.height).size();
  }
  const std::vector<DrawRecord>& records = dc.Records();
  ASSERT_GE(records.size(), count);
  std::size_t at = records.size() - count;
  for (const TextBlock* block : {&blocks.legend, &blocks.resultText}) {
    const PixelRect extent = TextBlockExtent(dc, *block);
    for (const bool haloPass : {true, false}) {
      for (const TextLine& line : block->lines) {
        const Point place{block->anchor.x, block->anchor.y + line.top};
        const std::vector<Point> shifts = haloPass ? HaloOffsets(line.height) : std::vector<Point>{{0, 0}};
        for (const Point shift : shifts) {
          const DrawRecord& text = records[at++];
          ASSERT_EQ(text.kind, DrawKind::kText) << Describe(text);
          EXPECT_EQ(text.text, line.text);
          EXPECT_EQ(text.points[0], (Point{place.x + shift.x, place.y + shift.y})) << Describe(text);
          EXPECT_EQ(text.textColour, haloPass ? kPictureBackground : line.colour) << Describe(text);
          EXPECT_TRUE(
              Encloses(extent, VisibleTextBox(dc, text.font, text.textAlign, text.points[0], text.text)))
              << "outside its block: " << Describe(text);
        }
      }
    }
  }
}

// No grid label stands on a disc, a marker or a hatched band, which would garble its digits; over a
// plain fill it stays readable.
void ExpectGridLabelsClear(const RecordingDc& dc, const GridLabels& grid) {
  for (const std::vector<PlacedText>* labels : {&grid.x, &grid.y}) {
    for (const PlacedText& label : *labels) {
      for (const DrawRecord& r : dc.Records()) {
        bool on = false;
        if (r.kind == DrawKind::kEllipse || r.kind == DrawKind::kRectangle) {
          on = Overlap(label.visible, {r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y});
        } else if (r.kind == DrawKind::kPolygon && r.brush.kind == BrushKind::kHatch) {
          on = Overlap(r.points, label.visible);
        }
        if (on) ADD_FAILURE() << "grid label \"" << label.text << "\" on " << Describe(r);
      }
    }
  }
}

// The picture of the view mode (and element) in the view, as the plot window paints it.
RecordingDc Painted(ModelArrays& m, ViewRecord view, int viewMode, int element = 0) {
  PlotContent content;
  content.viewMode = viewMode;
  content.forcePolygonElement = element;
  RecordingDc dc;
  PaintPlotWindow(dc, view, ViewOptions{}, content, m);
  return dc;
}

class ExamplePictures : public ::testing::TestWithParam<Size> {
 protected:
  zor::test::TestPlatform platform;
};

TEST_P(ExamplePictures, ShowEveryNumberWholeAndApart) {
  const Size size = GetParam();
  const PixelRect area{0, 0, size.width, size.height};
  for (const fs::path& file : ExampleFiles()) {
    SCOPED_TRACE(file.filename().string());
    ResetGridLabelFlags();  // the densest labelling: before any view has fixed the intervals
    auto model = MakeModel();
    ASSERT_EQ(LoadProjectAsAtStart(*model, file.string(), {size.width, size.height}), 0);
    AnalysisContext context;
    CalculateOnce(*model, context);
    CompleteCalculationResults(*model);
    ModelArrays& m = *model;

    const ViewRecord view = ModelRectangleView(m.projectSettings, size.width, size.height);
    {
      SCOPED_TRACE("geometry");
      const RecordingDc dc = Painted(m, view, kViewModeGeometry);
      RecordingDc measuring;
      ViewRecord laid = view;
      const GeometryLayout layout =
          LayOutGeometryPicture(measuring, laid, ViewOptions{}, m, SchemeCellSize(view));
      ExpectNumbersWhole(dc, area);
      ExpectBlocksApartAndOnTop(dc, m, layout.blocks);
      ExpectGridLabelsClear(dc, layout.grid);
    }
    {
      SCOPED_TRACE("kinematics");
      ExpectNumbersWhole(Painted(m, view, kViewModeKinematics), area);
    }
    for (int k = 0; k <= m.meshSizes.elementCount; ++k) {
      SCOPED_TRACE(k == 0 ? std::string("forces") : "element " + std::to_string(k));
      ViewRecord forces = view;
      ASSERT_TRUE(
          FitViewToForcePolygon(m, k == 0 ? ForcePicture::kMechanism : ForcePicture::kElement, k, forces));
      m.projectSettings.forcePolygonReady = true;
      const int mode = k == 0 ? kViewModeForcePolygon : kViewModeElementForcePolygon;
      ExpectNumbersWhole(Painted(m, forces, mode, k), area);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExamplePictures, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace zor::gfx
