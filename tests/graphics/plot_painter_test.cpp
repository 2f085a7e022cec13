// The plot window's painter: the order of the geometry picture's steps for the small slope before
// and after its calculation, nothing without layers in any view mode, and what view modes 4207
// and 4209 draw.
#include "graphics/plot_painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/drawing_styles.h"
#include "graphics/force_polygons.h"
#include "graphics/geometry_picture.h"
#include "graphics/grid_and_axes.h"
#include "graphics/layer_drawings.h"
#include "graphics/load_drawings.h"
#include "graphics/mechanism_picture.h"
#include "graphics/recording_dc.h"
#include "graphics/result_text.h"
#include "graphics/scheme_box.h"
#include "graphics/structure_drawings.h"
#include "picture_view.h"
#include "support/fixture_projects.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

constexpr ClientSize kClient{1000, 700};

// Only the view mode and the force polygon element are set, so every other field, such as
// animationFrame, keeps its default until a test sets it.
PlotContent Content(int viewMode, int element = 0) {
  PlotContent content;
  content.viewMode = viewMode;
  content.forcePolygonElement = element;
  return content;
}

// What a drawing call leaves on the device, whatever pen or brush it ran with.
using Shape = std::tuple<DrawKind, std::vector<Point>, std::string>;

// Keeps kind, points and text of each record in recording order, so two recordings compare equal
// exactly when they draw the same shapes in the same sequence.
std::vector<Shape> Shapes(const RecordingDc& dc) {
  std::vector<Shape> shapes;
  for (const DrawRecord& r : dc.Records()) shapes.emplace_back(r.kind, r.points, r.text);
  return shapes;
}

// One step of the geometry picture, drawn on its own.
struct Step {
  // Used as the SCOPED_TRACE label, so a failing comparison names the step whose shapes did not
  // match.
  std::string name;
  // Each call gets its own recording device context and its own copy of the view, and the model is
  // passed through to the drawing function.
  std::function<void(DeviceContext&, ViewRecord&, ModelArrays&)> draw;
};

// The steps the geometry picture of the small slope consists of, in the order they must appear,
// with its blocks and labels where the layout puts them.
std::vector<Step> ExpectedSteps(const ModelArrays& m, const ViewOptions& options,
                                const GeometryLayout& layout) {
  // The element outlines, edge states, point markers and numbering steps are expected only when
  // this flag is set, so an opened, uncalculated project expects four steps fewer.
  const bool results = m.projectSettings.resultsPresent;
  // The lambdas below capture options, layout and these counts by reference, so the returned steps
  // may only be drawn while the caller still holds the model, options and layout.
  const ObjectCounts& c = m.objectCounts;
  std::vector<Step> steps = {
      {"grid", [&](DeviceContext& dc, ViewRecord& v, ModelArrays&) { DrawGridAndAxes(dc, v, layout.grid); }},
      {"layers",
       [&](DeviceContext& dc, ViewRecord& v, ModelArrays& m) {
         // A copy of the layout's layer room is passed, so the layout keeps its measured value and
         // every run of the step starts from it.
         LabelSpace room = layout.layerRoom;
         DrawLayers(dc, v, options, c, m.layers, room);
       }},
      {"ground band",
       [&](DeviceContext& dc, ViewRecord& v, ModelArrays& m) { DrawGroundBand(dc, v, options, m); }},
      {"surface loads", [&](DeviceContext& dc, ViewRecord& v,
                            ModelArrays& m) { DrawSurfaceLoads(dc, v, c.surfaceLoadCount, m.surfaceLoads); }},
      {"water table",
       [&](DeviceContext& dc, ViewRecord& v, ModelArrays& m) { DrawWaterTable(dc, v, options, m); }},
      {"capillary fringe",
       [](DeviceContext& dc, ViewRecord& v, ModelArrays& m) { DrawCapillaryFringe(dc, v, m); }},
  };
  // Between the capillary fringe and the area loads, the painter draws outlines only after a
  // calculation.
  if (results) {
    steps.push_back({"element outlines", [&](DeviceContext& dc, ViewRecord& v, ModelArrays& m) {
                       DrawElementOutlines(dc, v, options, m);
                     }});
  }
  // These steps are expected in both states, and the grid is drawn a second time after the
  // members, so both grid runs must appear in the recording.
  std::vector<Step> rest = {
      {"area loads", [&](DeviceContext& dc, ViewRecord& v,
                         ModelArrays& m) { DrawAreaLoads(dc, v, c.areaLoadCount, m.areaLoads); }},
      {"line loads", [&](DeviceContext& dc, ViewRecord& v,
                         ModelArrays& m) { DrawLineLoads(dc, v, c.lineLoadCount, m.lineLoads); }},
      {"anchors", [&](DeviceContext& dc, ViewRecord& v,
                      ModelArrays& m) { DrawAnchors(dc, v, c.anchorCount, m.anchors); }},
      {"piles",
       [&](DeviceContext& dc, ViewRecord& v, ModelArrays& m) { DrawPiles(dc, v, c.pileCount, m.piles); }},
      {"members", [&](DeviceContext& dc, ViewRecord& v,
                      ModelArrays& m) { DrawMembers(dc, v, options, c.memberCount, m.members); }},
      {"grid again",
       [&](DeviceContext& dc, ViewRecord& v, ModelArrays&) { DrawGridAndAxes(dc, v, layout.grid); }},
      {"single loads",
       [](DeviceContext& dc, ViewRecord& v, ModelArrays& m) { DrawElementLoadBlockArrows(dc, v, m); }},
  };
  // Appended after the optional outlines so their position matches the painter's sequence whether
  // or not results exist.
  steps.insert(steps.end(), rest.begin(), rest.end());
  // After the single loads and before the scheme box, the painter draws the result-only steps.
  if (results) {
    steps.push_back(
        {"edge states", [](DeviceContext& dc, ViewRecord& v, ModelArrays& m) { DrawEdgeStates(dc, v, m); }});
    steps.push_back({"point markers",
                     [](DeviceContext& dc, ViewRecord& v, ModelArrays& m) { DrawPointMarkers(dc, v, m); }});
    steps.push_back({"numbering", [&](DeviceContext& dc, ViewRecord& v, ModelArrays& m) {
                       // A copy of the layout's number space, for the same reason as the layer
                       // room above.
                       LabelSpace numbers = layout.numbers;
                       DrawNumbering(dc, v, m, numbers);
                     }});
  }
  const TextBlocks& blocks = layout.blocks;
  steps.push_back({"scheme box", [&](DeviceContext& dc, ViewRecord&, ModelArrays& m) {
                     // The scheme box sits at the layout's measured position with its measured
                     // cell size, taking the model's mesh arrays and optimisation flag.
                     DrawSchemeBox(dc, blocks.scheme.x, blocks.scheme.y, blocks.scheme.cellSize, m.meshSizes,
                                   m.optimisation.ZielFlag, m.elements, m.meshEdges, m.meshPoints,
                                   m.displacementEdges);
                   }});
  // The result text last of all, both texts on their halos.
  steps.push_back({"layer legend", [&](DeviceContext& dc, ViewRecord&, ModelArrays&) {
                     // The legend comes before the result text; both use the halo background,
                     // matching the painter's last two records.
                     DrawTextBlock(dc, blocks.legend, TextBackground::kHalo);
                   }});
  steps.push_back({"result text", [&](DeviceContext& dc, ViewRecord&, ModelArrays&) {
                     DrawTextBlock(dc, blocks.resultText, TextBackground::kHalo);
                   }});
  return steps;
}

// Walks the painter's recording through the steps: each step's shapes must come next, in order,
// and nothing may follow the last.
void ExpectStepsInOrder(ModelArrays& m) {
  // The same default options drive the painter and the expected steps, so pens and text match.
  const ViewOptions options;
  // Computed once; the painter, the layout and every step each draw on their own copy, so no
  // drawing can shift the mapping the others start from.
  const ViewRecord view = ModelRectangleView(m.projectSettings, kClient.width, kClient.height);
  ViewRecord painted = view;
  RecordingDc full;
  PaintPlotWindow(full, painted, options, Content(kViewModeGeometry), m);
  const std::vector<Shape> shapes = Shapes(full);
  ViewRecord laid = view;
  RecordingDc measuring;
  // Measured on a separate recorder so the layout's measuring calls never mix into the painter's
  // records.
  const GeometryLayout layout = LayOutGeometryPicture(measuring, laid, options, m, SchemeCellSize(view));
  // Cursor into the painter's shapes: where the next step's shapes must begin.
  size_t at = 0;
  for (const Step& step : ExpectedSteps(m, options, layout)) {
    SCOPED_TRACE(step.name);
    RecordingDc alone;
    ViewRecord v = view;
    step.draw(alone, v, m);
    const std::vector<Shape> expected = Shapes(alone);
    // Stops before indexing past the end when a step draws more than the painter had left.
    ASSERT_LE(at + expected.size(), shapes.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      // ASSERT stops at the first mismatch, and the message names that record's index in the full
      // recording.
      ASSERT_EQ(shapes[at + i], expected[i])
          << "record " << at + i << ": " << Describe(full.Records()[at + i]);
    }
    at += expected.size();
  }
  // The message is built only on failure, and since ASSERT_LE keeps at within the size, a failure
  // means a record exists at index at.
  EXPECT_EQ(at, shapes.size()) << "drawn after the result text: " << Describe(full.Records()[at]);
}

// The same scratch folder first holds the opened project, then the calculated one, so both states
// of the same model are checked.
TEST(PlotPainter, GeometryStepsOfTheSmallSlopeInTheirOrderBeforeAndAfterTheCalculation) {
  zor::test::TestPlatform platform;
  zor::test::ScratchFolder folder("painter");
  auto opened = zor::test::OpenSmallSlopeProject(folder.path(), kClient);
  ASSERT_NE(opened, nullptr);
  // Guarantees the first pass checks the step list without the result-only steps.
  ASSERT_FALSE(opened->projectSettings.resultsPresent);
  {
    SCOPED_TRACE("opened");
    ExpectStepsInOrder(*opened);
  }
  auto calculated = zor::test::CalculatedSmallSlopeProject(folder.path(), kClient);
  ASSERT_NE(calculated, nullptr);
  {
    SCOPED_TRACE("calculated");
    ExpectStepsInOrder(*calculated);
  }
}

TEST(PlotPainter, NothingWithoutLayersInAnyViewMode) {
  zor::test::TestPlatform platform;
  zor::test::ScratchFolder folder("painter");
  auto m = zor::test::CalculatedSmallSlopeProject(folder.path(), kClient);
  ASSERT_NE(m, nullptr);
  // With no layers, every view mode must draw nothing at all.
  m->objectCounts.layerCount = 0;
  // Set so that the force polygon modes cannot come out empty merely for not being ready.
  m->projectSettings.forcePolygonReady = true;
  PlotContent frame = Content(kViewModeKinematics);
  frame.animationFrame = 0.5;
  // Covers the empty mode, geometry, the still and animated kinematics, both force pictures and
  // the unknown mode 77.
  for (const PlotContent& content :
       {Content(kViewModeNothing), Content(kViewModeGeometry), Content(kViewModeKinematics), frame,
        Content(kViewModeForcePolygon), Content(kViewModeElementForcePolygon, 1), Content(77)}) {
    ViewRecord view = ModelRectangleView(m->projectSettings, kClient.width, kClient.height);
    RecordingDc dc;
    PaintPlotWindow(dc, view, ViewOptions{}, content, *m);
    EXPECT_EQ(dc.Records().size(), 0u) << "view mode " << content.viewMode;
  }
}

// Each test gets a freshly calculated small slope, and platform and folder are members declared
// before model, so they exist when SetUp uses folder.path().
class PlotPainterViews : public ::testing::Test {
 protected:
  void SetUp() override {
    model = zor::test::CalculatedSmallSlopeProject(folder.path(), kClient);
    ASSERT_NE(model, nullptr);
  }

  // A fresh view and recorder per call, while the model is shared across calls in a test, so
  // anything painting changes in it persists to the next call.
  RecordingDc Paint(const PlotContent& content) {
    ViewRecord view = ModelRectangleView(model->projectSettings, kClient.width, kClient.height);
    RecordingDc dc;
    PaintPlotWindow(dc, view, ViewOptions{}, content, *model);
    return dc;
  }

  zor::test::TestPlatform platform;
  zor::test::ScratchFolder folder{"painter"};
  std::unique_ptr<ModelArrays> model;
};

// The polylines drawn with the pen.
int PolylinesWith(const RecordingDc& dc, const Pen& pen) {
  int count = 0;
  // Counts only polylines whose pen equals the given one; other kinds of records are ignored.
  for (const DrawRecord& r : dc.OfKind(DrawKind::kPolyline)) count += r.pen == pen;
  return count;
}

// With no animation frame the displaced outline is one black 3-pixel polyline per element; with
// frame 0.25 it is one dark red 2-pixel polyline per element instead.
TEST_F(PlotPainterViews, KinematicsShowsTheStaticPictureOrTheAnimationsFrame) {
  const int elements = model->meshSizes.elementCount;
  const Pen displaced = test::MakePen(PenStyle::kSolid, 3, kBlack);
  const Pen frame = test::MakePen(PenStyle::kSolid, 2, Rgb(150, 0, 0));
  const RecordingDc still = Paint(Content(kViewModeKinematics));
  EXPECT_EQ(PolylinesWith(still, displaced), elements);
  EXPECT_EQ(PolylinesWith(still, frame), 0);
  PlotContent animated = Content(kViewModeKinematics);
  animated.animationFrame = 0.25;
  const RecordingDc moving = Paint(animated);
  EXPECT_EQ(PolylinesWith(moving, frame), elements);
  EXPECT_EQ(PolylinesWith(moving, displaced), 0);
}

TEST_F(PlotPainterViews, ForcePicturesOnlyOnceReadyAndOneElementOnlyWhenItExists) {
  const int elements = model->meshSizes.elementCount;
  // Until the force polygons are ready, both force view modes draw nothing.
  model->projectSettings.forcePolygonReady = false;
  EXPECT_EQ(Paint(Content(kViewModeForcePolygon)).Records().size(), 0u);
  EXPECT_EQ(Paint(Content(kViewModeElementForcePolygon, 1)).Records().size(), 0u);
  model->projectSettings.forcePolygonReady = true;
  EXPECT_GT(Paint(Content(kViewModeForcePolygon)).Count(DrawKind::kLine), 0);
  // The test treats 1 through elementCount as existing elements, reading elements[elements] as the
  // last one; 0, negatives and numbers past the count or past kMaxElements must draw nothing.
  for (int k : {0, -1, elements + 1, kMaxElements + 1}) {
    EXPECT_EQ(Paint(Content(kViewModeElementForcePolygon, k)).Records().size(), 0u) << "element " << k;
  }
  // The chosen element's chain starts at the origin, wherever the mechanism picture left it.
  model->elements[elements].forcePolygonStartX = 5.0;
  // Nonzero start values left from elsewhere; after painting that element both are expected back
  // at 0.
  model->elements[elements].forcePolygonStartY = -7.0;
  EXPECT_GT(Paint(Content(kViewModeElementForcePolygon, elements)).Count(DrawKind::kLine), 0);
  EXPECT_EQ(model->elements[elements].forcePolygonStartX, 0.0);
  EXPECT_EQ(model->elements[elements].forcePolygonStartY, 0.0);
}

TEST_F(PlotPainterViews, OnlyTheGeometryClearsTheMetafileMark) {
  // Kinematics leaves the metafile flag set, while painting the geometry resets it to false.
  model->projectSettings.drawingToMetafile = true;
  Paint(Content(kViewModeKinematics));
  EXPECT_TRUE(model->projectSettings.drawingToMetafile);
  Paint(Content(kViewModeGeometry));
  EXPECT_FALSE(model->projectSettings.drawingToMetafile);
}

}  // namespace
}  // namespace zor::gfx
