// Every example's metafile as "Grafik speichern als" and the clipboard write it, in every view (the
// geometry, the kinematics, the force polygon of the mechanism and that of each element) at two
// window sizes: each text drawn on a halo (the result text with its title and the legend) is
// written once, once more where a water body drawn after it covers its anchor, each time just
// after its halo, one filled polygon round its characters; no text is written as a stack of copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "graphics/drawing_styles.h"
#include "graphics/force_polygons.h"
#include "graphics/geometry_picture.h"
#include "graphics/picture.h"
#include "graphics/pixel_math.h"
#include "graphics/plot_painter.h"
#include "support/emf_drawing_reader.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "util/text_encoding.h"

namespace zor::gfx {
namespace {

namespace fs = std::filesystem;

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{500, 350}, {1600, 1000}};

// The picture of the view mode (and element) as the picture commands paint it for the metafile.
Picture PaintedForTheMetafile(ModelArrays& m, ViewRecord view, int viewMode, int element = 0) {
  Picture picture;
  picture.area = DrawingArea(view);
  SelectPen(picture.drawing, 's', 2, kBlack);
  m.projectSettings.drawingToMetafile = true;
  PlotContent content;
  content.viewMode = viewMode;
  content.forcePolygonElement = element;
  PaintPlotWindow(picture.drawing, view, ViewOptions{}, content, m);
  return picture;
}

// The text of the halo as the window draws it after the halo: its index in the display list.
std::size_t HaloedText(const RecordingDc& drawing, const HaloSpan& span) {
  const std::vector<DrawRecord>& records = drawing.Records();
  for (std::size_t i = span.end; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    const bool inHalo = std::any_of(drawing.Halos().begin(), drawing.Halos().end(),
                                    [i](const HaloSpan& h) { return i >= h.first && i < h.end; });
    if (!inHalo && r.kind == DrawKind::kText && r.text == span.halo.text && r.points[0] == span.halo.anchor)
      return i;
  }
  return records.size();
}

// How often the metafile holds the text: once, and once more for each water body (a mask-pen fill)
// drawn after it over its anchor, which shows it through the water.
int TimesWritten(const RecordingDc& drawing, std::size_t text) {
  const std::vector<DrawRecord>& records = drawing.Records();
  const Point anchor = records[text].points[0];
  int times = 1;
  for (std::size_t i = text + 1; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    if (r.kind == DrawKind::kPolygon && r.rasterOp == RasterOp::kMaskPen &&
        r.brush.kind == BrushKind::kSolid && InsideAlternate(r.points, anchor.x, anchor.y)) {
      ++times;
    }
  }
  return times;
}

void ExpectEachHaloedTextOnce(const Picture& picture, const std::string& what) {
  const std::vector<test::EmfDrawn> emf =
      test::ReadEmfDrawing(PictureMetafile(picture, "RivoRivIzu", "EMF "));
  for (const HaloSpan& span : picture.drawing.Halos()) {
    const std::size_t text = HaloedText(picture.drawing, span);
    ASSERT_LT(text, picture.drawing.Records().size()) << what << ": a halo without its text";
    test::ExpectTextOnItsHalo(emf, Utf8ToUtf16(span.halo.text), {span.halo.anchor.x, span.halo.anchor.y},
                              TimesWritten(picture.drawing, text), kPictureBackground, what);
  }
  test::ExpectNoStackedTexts(emf, what);
}

class ExampleMetafiles : public ::testing::TestWithParam<Size> {
 protected:
  zor::test::TestPlatform platform;
};

TEST_P(ExampleMetafiles, WriteEachTextOnceOnItsHalo) {
  const Size size = GetParam();
  for (const fs::path& file : test::StandardExamples()) {
    const std::string name =
        file.stem().string() + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
    auto model = MakeModel();
    ASSERT_EQ(LoadProjectAsAtStart(*model, file.string(), {size.width, size.height}), 0);
    AnalysisContext context;
    CalculateOnce(*model, context);
    CompleteCalculationResults(*model);
    ModelArrays& m = *model;
    const ViewRecord view = ModelRectangleView(m.projectSettings, size.width, size.height);

    const Picture geometry = PaintedForTheMetafile(m, view, kViewModeGeometry);
    // Every line of the result text and the legend stands on a halo of its own.
    RecordingDc measuring;
    ViewRecord laid = view;
    const TextBlocks blocks =
        LayOutGeometryPicture(measuring, laid, ViewOptions{}, m, SchemeCellSize(view)).blocks;
    ASSERT_FALSE(blocks.resultText.lines.empty()) << name;
    std::size_t lines = 0;
    for (const TextBlock* block : {&blocks.resultText, &blocks.legend}) {
      for (const TextLine& line : block->lines) {
        ++lines;
        const Point at{block->anchor.x, block->anchor.y + line.top};
        EXPECT_TRUE(
            std::any_of(geometry.drawing.Halos().begin(), geometry.drawing.Halos().end(),
                        [&](const HaloSpan& h) { return h.halo.text == line.text && h.halo.anchor == at; }))
            << name << ": \"" << line.text << "\" without a halo";
      }
    }
    EXPECT_EQ(geometry.drawing.Halos().size(), lines) << name;
    ExpectEachHaloedTextOnce(geometry, name + ", geometry");

    ExpectEachHaloedTextOnce(PaintedForTheMetafile(m, view, kViewModeKinematics), name + ", kinematics");
    for (int k = 0; k <= m.meshSizes.elementCount; ++k) {
      ViewRecord forces = view;
      ASSERT_TRUE(
          FitViewToForcePolygon(m, k == 0 ? ForcePicture::kMechanism : ForcePicture::kElement, k, forces));
      m.projectSettings.forcePolygonReady = true;
      ExpectEachHaloedTextOnce(
          PaintedForTheMetafile(m, forces, k == 0 ? kViewModeForcePolygon : kViewModeElementForcePolygon, k),
          name + (k == 0 ? std::string(", forces") : ", element " + std::to_string(k)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExampleMetafiles, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace zor::gfx
