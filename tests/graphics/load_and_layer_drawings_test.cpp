// Load diagrams, line loads, layers and the ground band: arrow counts by load length, styles by
// state, the palette wrap and the band's pixel layout, from the calls left in a recording context.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/drawing_styles.h"
#include "graphics/layer_drawings.h"
#include "graphics/load_drawings.h"
#include "picture_view.h"

namespace zor::gfx {
namespace {

using test::MakePen;
using test::PictureView;
using test::SolidBrush;

constexpr Colour kMagenta = Rgb(255, 0, 255);
constexpr Colour kGreen = Rgb(0, 140, 0);

// A load along y = 40 from x = 10 over the given length, pressing downwards with 10 at its
// start and endStress at its end (the derived fields as the load services leave them).
SurfaceLoadRecord SurfaceLoad(double length, int aktivFlag, double endStress = 10.0) {
  SurfaceLoadRecord q;
  q.AktivFlag = aktivFlag;
  q.x_AnfOrt = 10;
  q.y_AnfOrt = 40;
  q.x_EndOrt = 10 + length;
  q.y_EndOrt = 40;
  q.qyAnf = -10;
  q.qyEnd = -endStress;
  q.length = q.dx = length;
  q.dqy = q.qyEnd - q.qyAnf;
  q.qAnfAbs = 10;
  q.qEndAbs = endStress;
  return q;
}

AreaLoadRecord AreaLoad(const SurfaceLoadRecord& q) {
  AreaLoadRecord a;
  a.AktivFlag = q.AktivFlag;
  a.x_AnfOrt = q.x_AnfOrt;
  a.y_AnfOrt = q.y_AnfOrt;
  a.x_EndOrt = q.x_EndOrt;
  a.y_EndOrt = q.y_EndOrt;
  a.Fy_Anf = q.qyAnf;
  a.Fy_End = q.qyEnd;
  a.length = a.dx = q.length;
  a.dFy = q.dqy;
  a.qAnfAbs = q.qAnfAbs;
  a.qEndAbs = q.qEndAbs;
  return a;
}

// Draws the load as a surface load (surface = true) or as an area load.
RecordingDc DrawLoad(const SurfaceLoadRecord& q, bool surface, const ViewRecord& view = PictureView()) {
  RecordingDc dc;
  SelectHollowBrush(dc);
  if (surface) {
    Arr1<SurfaceLoadRecord, kMaxObjects> loads{};
    loads[1] = q;
    DrawSurfaceLoads(dc, view, 1, loads);
  } else {
    Arr1<AreaLoadRecord, kMaxObjects> loads{};
    loads[1] = AreaLoad(q);
    DrawAreaLoads(dc, view, 1, loads);
  }
  return dc;
}

TEST(LoadDiagrams, ArrowsFollowTheLoadUnitAndTheActiveFlag) {
  const struct {
    const char* name;
    double length;
    int aktivFlag;
    double endStress;
    int arrows;
    PenStyle outline;
  } rows[] = {
      {"half a unit: one step, two arrows", 0.5, 1, 10, 2, PenStyle::kSolid},
      {"3.7 units: three steps, four arrows", 3.7, 1, 10, 4, PenStyle::kSolid},
      {"a triangle: no arrow where the stress is zero", 4.0, 1, 0, 4, PenStyle::kSolid},
      {"inactive: dashed outline, no arrows", 3.7, 0, 10, 0, PenStyle::kDash},
      {"active flag 2: dashed outline with arrows", 3.7, 2, 10, 4, PenStyle::kDash},
  };
  for (bool surface : {true, false}) {
    const Colour colour = surface ? kMagenta : kGreen;
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(surface ? "surface load, " : "area load, ") + row.name);
      const RecordingDc dc = DrawLoad(SurfaceLoad(row.length, row.aktivFlag, row.endStress), surface);
      const std::vector<DrawRecord> polygons = dc.OfKind(DrawKind::kPolygon);
      ASSERT_EQ(polygons.size(), 1u + row.arrows) << dc.DescribeAll();
      EXPECT_EQ(dc.Count(DrawKind::kLine), row.arrows);
      const DrawRecord& diagram = polygons[0];
      EXPECT_EQ(diagram.pen, MakePen(row.outline, row.outline == PenStyle::kSolid ? 3 : 1, colour));
      // White-filled surface loads; an area load keeps the hollow brush the painter left.
      EXPECT_EQ(diagram.brush, surface ? SolidBrush(kWhite) : kStockHollowBrush);
      // The diagram stands one unit (10 pixels) above the line it presses on.
      EXPECT_EQ(diagram.points[0], (Point{100, 300}));
      EXPECT_EQ(diagram.points[3], (Point{100, 290}));
      for (std::size_t i = 1; i < polygons.size(); ++i) {
        EXPECT_EQ(polygons[i].points[0].y, 300) << "tips on the loaded line";
        EXPECT_EQ(polygons[i].pen, MakePen(PenStyle::kSolid, 1, colour));
      }
      EXPECT_EQ(dc.State().brush, kStockHollowBrush);
    }
  }
}

TEST(LoadDiagrams, ZeroLoadsDrawNothingAndADeepZoomOnlyTheArrowsInReach) {
  SurfaceLoadRecord none = SurfaceLoad(3.0, 1, 0.0);
  none.qAnfAbs = 0.0;
  EXPECT_TRUE(DrawLoad(none, true).Records().empty());
  EXPECT_TRUE(DrawLoad(SurfaceLoad(0.0, 1), true).Records().empty());

  // A view a millionth of a unit wide on the middle of a 10-unit load: some 10^9 steps in
  // all, a few thousand within reach of the drawing area.
  ViewRecord deep;
  deep.x0 = 15.0;
  deep.y0 = 40.0 - 0.35e-6;
  deep.x1 = 15.0 + 1e-6;
  deep.y1 = 40.0 + 0.35e-6;
  SetClientRect(deep, 0, 0, 1000, 700);
  ASSERT_TRUE(UpdateViewScale(deep));
  const RecordingDc dc = DrawLoad(SurfaceLoad(10.0, 1), true, deep);
  EXPECT_GT(dc.Count(DrawKind::kLine), 1000);
  EXPECT_LT(dc.Count(DrawKind::kLine), 10000);
}

// However small the view or large the load in the world, the arrows stay a few per pixel of the
// window: a plot window of a hair's width (whose corners the mapping refused, so the picture kept
// its scale) and a load dragged some 10^8 units out.
TEST(LoadDiagrams, ArrowCountBoundedByTheWindowWhateverTheWorldSize) {
  ViewRecord hair = PictureView();
  hair.x0 = -1e-300;
  hair.x1 = 0.0;
  EXPECT_FALSE(UpdateViewScale(hair));
  SurfaceLoadRecord far = SurfaceLoad(7.2e8, 1);
  for (bool surface : {true, false}) {
    SCOPED_TRACE(surface ? "surface load" : "area load");
    const RecordingDc narrow = DrawLoad(SurfaceLoad(10.0, 1), surface, hair);
    EXPECT_LE(narrow.Count(DrawKind::kLine), 4 * 1000);
    const RecordingDc dragged = DrawLoad(far, surface);
    EXPECT_GT(dragged.Count(DrawKind::kLine), 10);
    EXPECT_LE(dragged.Count(DrawKind::kLine), 4 * 1000);
  }
}

TEST(DrawLineLoads, ThirtyPixelArrowOntoThePointWhateverTheForce) {
  Arr1<LineLoadRecord, kMaxObjects> loads{};
  loads[1] = {.AktivFlag = 1, .x_Ort = 50, .y_Ort = 35, .Kraft_Fx = 0, .Kraft_Fy = -1000};
  loads[2] = {.AktivFlag = 0, .x_Ort = 50, .y_Ort = 35, .Kraft_Fx = 3, .Kraft_Fy = 0};
  loads[3] = {.AktivFlag = 1, .x_Ort = 50, .y_Ort = 35, .Kraft_Fx = 0, .Kraft_Fy = 0};
  RecordingDc dc;
  DrawLineLoads(dc, PictureView(), 3, loads);
  const std::vector<DrawRecord> heads = dc.OfKind(DrawKind::kPolygon);
  const std::vector<DrawRecord> shafts = dc.OfKind(DrawKind::kLine);
  ASSERT_EQ(heads.size(), 2u) << "no arrow without a force";
  EXPECT_EQ(heads[0].points[0], (Point{500, 350}));
  EXPECT_EQ(shafts[0].points[1], (Point{500, 320}));
  EXPECT_EQ(heads[0].pen, MakePen(PenStyle::kSolid, 3, Rgb(150, 0, 0)));
  EXPECT_EQ(heads[0].brush, SolidBrush(Rgb(255, 0, 0)));
  EXPECT_EQ(shafts[1].points[1], (Point{470, 350}));
  EXPECT_EQ(heads[1].pen, MakePen(PenStyle::kDash, 1, Rgb(150, 0, 0)));
}

// Thirteen flat layers, one unit apart, as square polygons with their labels.
Arr1<LayerRecord, kMaxObjects> ThirteenLayers() {
  Arr1<LayerRecord, kMaxObjects> layers{};
  for (int i = 1; i <= 13; ++i) {
    LayerRecord& layer = layers[i];
    const double top = 60.0 - i;
    layer.pointCount = 2;
    layer.polygonPointCount = 4;
    layer.polygonXY[1] = {0, top};
    layer.polygonXY[2] = {100, top};
    layer.polygonXY[3] = {100, 0};
    layer.polygonXY[4] = {0, 0};
    layer.labelX = 50;
    layer.labelY = top - 0.5;
  }
  return layers;
}

TEST(DrawLayers, PaletteWrapsAfterTwelveLayersAndLabelsLayersApart) {
  const Arr1<LayerRecord, kMaxObjects> layers = ThirteenLayers();
  ObjectCounts counts;
  counts.layerCount = 13;
  RecordingDc dc;
  DrawLayers(dc, PictureView(), ViewOptions{}, counts, layers);
  const std::vector<DrawRecord> polygons = dc.OfKind(DrawKind::kPolygon);
  ASSERT_EQ(polygons.size(), 13u);
  EXPECT_EQ(polygons[0].brush, SolidBrush(Rgb(255, 150, 50)));
  EXPECT_EQ(polygons[11].brush, SolidBrush(Rgb(255, 160, 255)));
  EXPECT_EQ(polygons[12].brush, SolidBrush(Rgb(255, 150, 50))) << "layer 13 takes the first colour again";
  EXPECT_EQ(polygons[0].pen, MakePen(PenStyle::kSolid, 3, kMagenta));
  EXPECT_EQ(polygons[1].pen, MakePen(PenStyle::kSolid, 3, Rgb(125, 100, 0)));
  // Two boundary markers of two strokes per layer, magenta for the ground, red below it.
  const std::vector<DrawRecord> strokes = dc.OfKind(DrawKind::kLine);
  ASSERT_EQ(strokes.size(), 13u * 4u);
  EXPECT_EQ(strokes[0].pen, MakePen(PenStyle::kSolid, 1, kMagenta));
  EXPECT_EQ(strokes[4].pen, MakePen(PenStyle::kSolid, 1, Rgb(255, 0, 0)));
  EXPECT_EQ(strokes[0].points, (std::vector<Point>{{-10, 100}, {10, 120}}));

  // The label points lie 10 pixels apart, closer than the discs of 40: the first disc stands at
  // its point, every later one at the nearest free place at most a disc away, or not at all; no
  // disc touches another, and each number stands in its disc.
  const std::vector<DrawRecord> discs = dc.OfKind(DrawKind::kEllipse);
  const std::vector<DrawRecord> numbers = dc.OfKind(DrawKind::kText);
  ASSERT_EQ(discs.size(), numbers.size());
  ASSERT_GE(discs.size(), 2u);
  EXPECT_LT(discs.size(), 13u);
  EXPECT_EQ(discs[0].points, (std::vector<Point>{{480, 95}, {520, 135}}));
  EXPECT_EQ(discs[0].brush, SolidBrush(Rgb(255, 255, 0)));
  EXPECT_EQ(numbers[0].text, " 1");
  EXPECT_EQ(numbers[0].points[0], (Point{497, 105}));
  for (std::size_t i = 0; i < discs.size(); ++i) {
    const PixelRect disc{discs[i].points[0].x, discs[i].points[0].y, discs[i].points[1].x,
                         discs[i].points[1].y};
    EXPECT_EQ(numbers[i].points[0], (Point{disc.left + 17, disc.top + 10}));
    for (std::size_t j = 0; j < i; ++j) {
      const PixelRect other{discs[j].points[0].x, discs[j].points[0].y, discs[j].points[1].x,
                            discs[j].points[1].y};
      EXPECT_FALSE(Overlap(disc, other)) << i << " " << j;
    }
  }
  EXPECT_EQ(numbers[0].textColour, Rgb(255, 0, 0));
  EXPECT_EQ(numbers[0].textAlign, TextAlign::kCentreTop);
  EXPECT_EQ(numbers[0].backgroundMode, BackgroundMode::kTransparent);
  EXPECT_EQ(dc.State().backgroundMode, BackgroundMode::kOpaque);
  EXPECT_EQ(dc.State().brush, kStockHollowBrush);
}

TEST(DrawLayers, ALayerOutsideItsArrayOrNotFiniteIsLeftOut) {
  Arr1<LayerRecord, kMaxObjects> layers = ThirteenLayers();
  layers[1].polygonPointCount = kMaxPolygonPoints + 1;
  layers[2].labelY = std::nan("");
  layers[3].polygonXY[2].x = std::nan("");
  ObjectCounts counts;
  counts.layerCount = 4;
  RecordingDc dc;
  DrawLayers(dc, PictureView(), ViewOptions{}, counts, layers);
  EXPECT_EQ(dc.Count(DrawKind::kPolygon), 1);
  EXPECT_EQ(dc.OfKind(DrawKind::kText).at(0).text, " 4");
}

TEST(DrawLayers, UncolouredLayersAreFilledWithTheBrushTheContextHolds) {
  const Arr1<LayerRecord, kMaxObjects> layers = ThirteenLayers();
  ObjectCounts counts;
  counts.layerCount = 2;
  ViewOptions options;
  options.layersColoured = false;
  RecordingDc dc;
  const Brush held = SolidBrush(Rgb(1, 2, 3));
  dc.SetBrush(held);
  DrawLayers(dc, PictureView(), options, counts, layers);
  for (const DrawRecord& polygon : dc.OfKind(DrawKind::kPolygon)) EXPECT_EQ(polygon.brush, held);
}

TEST(DrawBandAlongPolyline, TwelvePixelsBelowALeftToRightLine) {
  const double xs[] = {10, 20, 20, 30};
  const double ys[] = {40, 40, 40, 50};
  for (bool coloured : {true, false}) {
    SCOPED_TRACE(coloured ? "layers coloured" : "layers not coloured");
    ViewOptions options;
    options.layersColoured = coloured;
    RecordingDc dc;
    dc.SetBackgroundColour(Rgb(7, 7, 7));
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    DrawBandAlongPolyline(dc, PictureView(), options, 4, xs, ys);
    const std::vector<DrawRecord> bands = dc.OfKind(DrawKind::kPolygon);
    ASSERT_EQ(bands.size(), 2u) << "the segment of no length draws nothing";
    EXPECT_EQ(bands[0].points, (std::vector<Point>{{100, 300}, {100, 312}, {200, 312}, {200, 300}}));
    // 45 degrees up: the band's edge 12 (1/sqrt 2) pixels down and to the right, truncated.
    EXPECT_EQ(bands[1].points, (std::vector<Point>{{200, 300}, {208, 308}, {308, 208}, {300, 200}}));
    EXPECT_EQ(bands[0].brush, (Brush{BrushKind::kHatch, HatchStyle::kDiagonalCross, kBlack, false}));
    EXPECT_EQ(bands[0].pen, MakePen(PenStyle::kSolid, 3, kMagenta));
    EXPECT_EQ(bands[0].backgroundMode, BackgroundMode::kOpaque);
    EXPECT_EQ(bands[0].backgroundColour, coloured ? kMagenta : Rgb(7, 7, 7));
    EXPECT_EQ(dc.State().brush, kStockHollowBrush);
    EXPECT_EQ(dc.State().backgroundColour, Rgb(7, 7, 7)) << "no magenta left for the gaps of dashed lines";
  }
}

}  // namespace
}  // namespace zor::gfx
