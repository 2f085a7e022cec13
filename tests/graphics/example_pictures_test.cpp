// Every example's pictures and those of a slope with an anchor, a pile and a member, at four window
// sizes, painted into the display list after one calculation, with every grid line free to carry a
// label: the geometry, the kinematics, the force polygon of the mechanism and that of each
// element. What the user guide promises of them, measured on which drawing drew which call:
// every number stands whole inside the drawing area, its sign included; no line, arrow, polygon
// edge, symbol, disc or band of another drawing lies in a number's box, nor in the cell left of a
// number of the result text or the legend; no two texts touch; no disc is drawn over a text or
// without its number, and a force polygon's disc covers none of its lines; the scheme box's texts
// stand inside its frame; the three blocks stand apart, and the result text and the legend are
// drawn last, each on its halo. A force's name ("S4") stands on its own arrow by design and is no
// number in this sense.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/calculation.h"
#include "graphics/force_polygons.h"
#include "graphics/geometry_picture.h"
#include "graphics/grid_and_axes.h"
#include "graphics/label_placement.h"
#include "graphics/picture_drawings.h"
#include "graphics/pixel_math.h"
#include "graphics/plot_painter.h"
#include "graphics/recording_dc.h"
#include "graphics/result_text.h"
#include "support/scratch_folder.h"
#include "support/test_environment.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

namespace fs = std::filesystem;

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{300, 200}, {500, 350}, {800, 500}, {1600, 1000}};
constexpr Colour kGridGrey = Rgb(208, 208, 208);

// The examples and the slope with an anchor, a pile and a member (the tests' fixture).
std::vector<fs::path> PictureProjects() {
  std::vector<fs::path> files = zor::test::StandardExamples();
  files.push_back(fs::path(ZOR_TEST_DATA_DIR) / "graphics" / "small_slope.zor0");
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
      // Touching: sharing a pixel or standing side by side without one between them.
      EXPECT_FALSE(Near(p.box, q.box, 1))
          << "touching:\n  " << Describe(*p.record) << "\n  " << Describe(*q.record);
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

// ---- What stands in a number's box ----

// A number of a text where it is drawn: its box, with the cell left of it for a number of the
// result text or the legend.
struct Number {
  const DrawRecord* record;
  std::size_t index;
  PixelRect box;
};

bool IsBlockText(const DrawRecord& r) {
  return r.drawing == drawing::kResultText || r.drawing == drawing::kLegend;
}

std::vector<Number> NumbersOf(const RecordingDc& dc) {
  std::vector<Number> numbers;
  const std::vector<DrawRecord>& records = dc.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    // A force's name stands on its own arrow.
    if (r.kind != DrawKind::kText || IsHalo(r) || r.drawing == drawing::kForces) continue;
    for (const TextSpan span : NumberSpans(r.text)) {
      PixelRect box = VisibleTextPartBox(dc, r.font, r.textAlign, r.points[0], r.text, span.begin, span.end);
      if (IsBlockText(r)) box.left -= dc.TextAdvance(r.font, "0");
      numbers.push_back({&r, i, box});
    }
  }
  return numbers;
}

// Whether the call put a line, an edge, a symbol, a disc or a band into the box; a plain fill
// below a number is no mark in it.
bool MarksBox(const DrawRecord& r, const PixelRect& box) {
  if (r.points.empty() || r.kind == DrawKind::kText) return false;
  const PixelRect shape = BoxOfPoints(r.points);
  const int reach = (std::max(1, r.pen.width) + 1) / 2;
  if (!Overlap({shape.left - reach, shape.top - reach, shape.right + reach + 1, shape.bottom + reach + 1},
               box))
    return false;
  const ClipBox pixels{static_cast<double>(box.left - reach), static_cast<double>(box.top - reach),
                       static_cast<double>(box.right - 1 + reach),
                       static_cast<double>(box.bottom - 1 + reach)};
  auto strokes = [&](const std::vector<Point>& points, bool closed) {
    if (r.pen.style == PenStyle::kNull) return false;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
      PixelPoint a{static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
      PixelPoint b{static_cast<double>(points[(i + 1) % n].x), static_cast<double>(points[(i + 1) % n].y)};
      if (ClipSegment(pixels, a, b)) return true;
    }
    return false;
  };
  switch (r.kind) {
    case DrawKind::kLine:
    case DrawKind::kPolyline:
      return strokes(r.points, false);
    case DrawKind::kPolygon: {
      const bool symbol = r.brush.kind != BrushKind::kNull && shape.Width() <= kSymbolExtent &&
                          shape.Height() <= kSymbolExtent;
      if ((r.brush.kind == BrushKind::kHatch || symbol) && Overlap(r.points, box)) return true;
      return strokes(r.points, true);
    }
    case DrawKind::kEllipse:
      return Overlap(shape, box);
    case DrawKind::kRectangle:
      return strokes({{shape.left, shape.top},
                      {shape.right, shape.top},
                      {shape.right, shape.bottom},
                      {shape.left, shape.bottom}},
                     true);
    case DrawKind::kText:
      return false;
  }
  return false;
}

// An opaque fill that hides what was drawn below it in the box: a solid rectangle, disc or
// polygon drawn with copy-pen that holds the whole box.
bool HidesBox(const DrawRecord& r, const PixelRect& box) {
  if (r.brush.kind != BrushKind::kSolid || r.rasterOp != RasterOp::kCopyPen || r.points.empty()) return false;
  if (r.kind == DrawKind::kRectangle || r.kind == DrawKind::kEllipse)
    return Encloses(BoxOfPoints(r.points), box);
  if (r.kind != DrawKind::kPolygon) return false;
  for (const Point corner : {Point{box.left, box.top}, Point{box.right, box.top}, Point{box.left, box.bottom},
                             Point{box.right, box.bottom}}) {
    if (!InsideAlternate(r.points, corner.x, corner.y)) return false;
  }
  return true;
}

// The disc a number stands in: a disc of its own drawing (or the scheme's circle of an element
// number) whose centre lies in the number's text ("El  7" stands wider than its disc).
bool OwnDisc(const DeviceContext& dc, const DrawRecord& disc, const Number& n) {
  const bool ownDrawing = disc.drawing == n.record->drawing ||
                          (disc.drawing == drawing::kScheme && n.record->drawing == drawing::kSchemeNumbers);
  if (disc.kind != DrawKind::kEllipse || !ownDrawing) return false;
  const DrawRecord& t = *n.record;
  const PixelRect text = VisibleTextBox(dc, t.font, t.textAlign, t.points[0], t.text);
  const PixelRect box = BoxOfPoints(disc.points);
  return Contains(text, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

void ExpectNumbersFree(const RecordingDc& dc, const PixelRect& area) {
  const std::vector<DrawRecord>& records = dc.Records();
  for (const Number& n : NumbersOf(dc)) {
    if (RedrawnAfter(records, *n.record, n.index)) continue;  // the grid drawn again over the layers
    EXPECT_TRUE(Encloses(area, n.box)) << "number outside the area: " << Describe(*n.record);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const DrawRecord& r = records[i];
      if (r.drawing == n.record->drawing && r.kind != DrawKind::kEllipse) continue;
      if (r.drawing == drawing::kGrid && r.pen.colour == kGridGrey) continue;  // the grid lies under all
      if (OwnDisc(dc, r, n) || !MarksBox(r, n.box)) continue;
      // Drawn before the number and hidden under a fill drawn after it, or drawn over it.
      bool hidden = false;
      for (std::size_t h = i + 1; !hidden && h <= n.index && i < n.index; ++h)
        hidden = HidesBox(records[h], n.box);
      if (!hidden)
        ADD_FAILURE() << "in the box of a number:\n  " << Describe(*n.record) << "\n  " << Describe(r);
    }
  }
}

// Every disc carries its number; a force polygon's disc covers none of its arrows.
void ExpectDiscsWithNumbers(const RecordingDc& dc) {
  const std::vector<DrawRecord>& records = dc.Records();
  const std::vector<Number> numbers = NumbersOf(dc);
  for (const DrawRecord& r : records) {
    const bool disc = r.kind == DrawKind::kEllipse &&
                      (r.drawing == drawing::kNumbering || r.drawing == drawing::kLayerNumbers ||
                       r.drawing == drawing::kForceDiscs);
    if (!disc) continue;
    const PixelRect box = BoxOfPoints(r.points);
    const bool numbered =
        std::any_of(numbers.begin(), numbers.end(), [&](const Number& n) { return OwnDisc(dc, r, n); });
    EXPECT_TRUE(numbered) << "a disc without its number: " << Describe(r);
    if (r.drawing != drawing::kForceDiscs) continue;
    for (const DrawRecord& arrow : records) {
      if (arrow.drawing == drawing::kForces && arrow.kind != DrawKind::kText && MarksBox(arrow, box))
        ADD_FAILURE() << "a disc over the polygon:\n  " << Describe(r) << "\n  " << Describe(arrow);
    }
  }
}

// A force polygon's discs stand on the diagram: inside the box the view was fitted to, or moved
// out of it by a disc at most (35 pixels), where the diagram leaves no room.
void ExpectDiscsOnTheDiagram(const RecordingDc& dc, const ViewRecord& view) {
  Point low, high;
  ASSERT_TRUE(WorldToScreen(view, {view.x0, view.y0}, low));
  ASSERT_TRUE(WorldToScreen(view, {view.x1, view.y1}, high));
  constexpr int kOneDisc = 35;
  const PixelRect diagram{std::min(low.x, high.x) - kOneDisc, std::min(low.y, high.y) - kOneDisc,
                          std::max(low.x, high.x) + kOneDisc, std::max(low.y, high.y) + kOneDisc};
  for (const DrawRecord& r : dc.Records()) {
    if (r.drawing != drawing::kForceDiscs || r.kind != DrawKind::kEllipse) continue;
    const PixelRect box = BoxOfPoints(r.points);
    EXPECT_TRUE(Contains(diagram, {(box.left + box.right) / 2, (box.top + box.bottom) / 2}))
        << "a disc off the diagram: " << Describe(r);
  }
}

// The scheme's caption and numbers stand inside its frame.
void ExpectSchemeTextsInside(const RecordingDc& dc) {
  const std::vector<DrawRecord>& records = dc.Records();
  const auto frame = std::find_if(records.begin(), records.end(), [](const DrawRecord& r) {
    return r.drawing == drawing::kScheme && r.kind == DrawKind::kRectangle;
  });
  if (frame == records.end()) return;
  const PixelRect box = BoxOfPoints(frame->points);
  for (const DrawRecord& r : records) {
    if (r.kind != DrawKind::kText || (r.drawing != drawing::kScheme && r.drawing != drawing::kSchemeNumbers))
      continue;
    EXPECT_TRUE(Encloses(box, VisibleTextBox(dc, r.font, r.textAlign, r.points[0], r.text)))
        << "outside the scheme's frame: " << Describe(r);
  }
}

// The result text and the legend are drawn last, the result text last of all, each block's lines
// after their halos (the number boxes, then the glyph copies); no two of the three blocks touch,
// and the result text is always drawn.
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
    for (const TextLine& line : block->lines) {
      const Point place{block->anchor.x, block->anchor.y + line.top};
      count += 1 + HaloOffsets(line.height).size() + NumberHaloBoxes(dc, line, place).size();
    }
  }
  const std::vector<DrawRecord>& records = dc.Records();
  ASSERT_GE(records.size(), count);
  std::size_t at = records.size() - count;
  for (const TextBlock* block : {&blocks.legend, &blocks.resultText}) {
    const PixelRect extent = TextBlockExtent(dc, *block);
    for (const bool haloPass : {true, false}) {
      for (const TextLine& line : block->lines) {
        const Point place{block->anchor.x, block->anchor.y + line.top};
        if (haloPass) {
          for (const PixelRect& box : NumberHaloBoxes(dc, line, place)) {
            const DrawRecord& fill = records[at++];
            ASSERT_EQ(fill.kind, DrawKind::kRectangle) << Describe(fill);
            EXPECT_EQ(BoxOfPoints(fill.points), box) << Describe(fill);
            EXPECT_EQ(fill.brush.colour, kPictureBackground) << Describe(fill);
            EXPECT_EQ(fill.pen.style, PenStyle::kNull) << Describe(fill);
            EXPECT_TRUE(Encloses(extent, box)) << "outside its block: " << Describe(fill);
          }
        }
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
        if (r.kind == DrawKind::kEllipse) {
          on = Overlap(label.visible, {r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y});
        } else if (r.kind == DrawKind::kPolygon && r.brush.kind == BrushKind::kHatch) {
          on = Overlap(r.points, label.visible);
        }
        if (on) ADD_FAILURE() << "grid label \"" << label.text << "\" on " << Describe(r);
      }
    }
  }
}

void ExpectPromisesKept(const RecordingDc& dc, const PixelRect& area) {
  ExpectNumbersWhole(dc, area);
  ExpectNumbersFree(dc, area);
  ExpectDiscsWithNumbers(dc);
  ExpectSchemeTextsInside(dc);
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

class ExamplePictures : public ::testing::TestWithParam<std::tuple<fs::path, Size>> {
 protected:
  zor::test::TestPlatform platform;
};

TEST_P(ExamplePictures, KeepWhatTheGuidePromises) {
  const auto& [file, size] = GetParam();
  const PixelRect area{0, 0, size.width, size.height};
  ResetGridLabelFlags();  // the densest labelling: before any view has fixed the intervals
  // Opened from a copy of its own: opening may write beside the file.
  zor::test::ScratchFolder folder("pictures");
  const fs::path project = folder.path() / file.filename();
  fs::copy_file(file, project);
  auto model = MakeModel();
  ASSERT_EQ(LoadProjectAsAtStart(*model, project.string(), {size.width, size.height}), 0);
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
    ExpectPromisesKept(dc, area);
    ExpectBlocksApartAndOnTop(dc, m, layout.blocks);
    ExpectGridLabelsClear(dc, layout.grid);
  }
  {
    SCOPED_TRACE("kinematics");
    ExpectPromisesKept(Painted(m, view, kViewModeKinematics), area);
  }
  for (int k = 0; k <= m.meshSizes.elementCount; ++k) {
    SCOPED_TRACE(k == 0 ? std::string("forces") : "element " + std::to_string(k));
    ViewRecord forces = view;
    ASSERT_TRUE(
        FitViewToForcePolygon(m, k == 0 ? ForcePicture::kMechanism : ForcePicture::kElement, k, forces));
    m.projectSettings.forcePolygonReady = true;
    const int mode = k == 0 ? kViewModeForcePolygon : kViewModeElementForcePolygon;
    const RecordingDc dc = Painted(m, forces, mode, k);
    ExpectPromisesKept(dc, area);
    ExpectDiscsOnTheDiagram(dc, forces);
  }
}

std::string PictureName(const ::testing::TestParamInfo<std::tuple<fs::path, Size>>& info) {
  const Size size = std::get<1>(info.param);
  return std::get<0>(info.param).stem().string() + "_" + std::to_string(size.width) + "x" +
         std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Projects, ExamplePictures,
                         ::testing::Combine(::testing::ValuesIn(PictureProjects()),
                                            ::testing::ValuesIn(kSizes)),
                         PictureName);

}  // namespace
}  // namespace zor::gfx
