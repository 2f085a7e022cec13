// Our metafiles read by independent parsers. emf2svg: no error, every record seen, the mask-pen
// around the water body and the hatched member brush as the writer writes them; the SVG rendered to
// a PNG to look at. The fill reader of the tests, blind to hatch styles and raster operations as
// the common importers are: no black fill in an exported picture where the window shows a colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/calculation.h"
#include "datafile/text_io.h"
#include "graphics/drawing_styles.h"
#include "graphics/emf_writer_dc.h"
#include "graphics/picture.h"
#include "graphics/plot_painter.h"
#include "graphics/test_sheet.h"
#include "support/emf2svg_check.h"
#include "support/emf_fill_reader.h"
#include "support/emf_records.h"
#include "support/scratch_folder.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "window_fills_support.h"

namespace zor::gfx {
namespace {

namespace fs = std::filesystem;

TEST(EmfIndependentReader, ReadsTheTestSheetAsWritten) {
  EmfWriterDc dc("RivoRivIzu", "EMF ");
  dc.ClipTo(0, 0, kTestSheetWidth, kTestSheetHeight);
  DrawTestSheet(dc);
  const std::vector<std::uint8_t>& bytes = dc.Finish();
  const std::string base = test::PictureDir() + "/test_sheet_emf";
  ASSERT_EQ(WriteFileReplacing(base + ".emf", bytes), 0);

  const test::Emf2SvgResult result = test::RunEmf2Svg(base + ".emf", base + ".svg");
  ASSERT_NE(result.exitStatus, -1) << "emf2svg-conv cannot be run: install emf2svg (make deps)";
  EXPECT_EQ(result.exitStatus, 0) << result.output.substr(0, 2000);
  EXPECT_FALSE(result.Aborted());
  const std::vector<test::Emf2SvgRecord>& records = result.records;
  EXPECT_EQ(records.size(), test::EmfBytes(bytes).Records().size());
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().name, "U_EMR_HEADER");
  EXPECT_NE(records.front().fields.find("Desc. A:  RivoRivIzu"), std::string::npos);
  EXPECT_EQ(records.back().name, "U_EMR_EOF");

  // The water body: mask-pen, the light cyan solid brush, the polygon, copy-pen again.
  const std::size_t waterBrush =
      test::FindRecord(records, 0, "U_EMR_CREATEBRUSHINDIRECT", "lbColor:{190,255,255}");
  const std::size_t mask = test::FindRecord(records, waterBrush, "U_EMR_SETROP2", "dwRop:          9");
  const std::size_t water = test::FindRecord(records, mask, "U_EMR_POLYGON16");
  const std::size_t copy = test::FindRecord(records, water, "U_EMR_SETROP2", "dwRop:          13");
  ASSERT_LT(copy, records.size()) << "water body not found in the dump";
  EXPECT_EQ(copy, water + 1);
  // The member: black backward hatch, drawn under mask-pen as well.
  const std::size_t hatch = test::FindRecord(records, copy, "U_EMR_CREATEBRUSHINDIRECT",
                                             "lbStyle:0x00000002 lbColor:{0,0,0} lbHatch:0x00000003");
  const std::size_t memberMask = test::FindRecord(records, hatch, "U_EMR_SETROP2", "dwRop:          9");
  ASSERT_LT(memberMask, records.size()) << "hatched member not found in the dump";
  EXPECT_EQ(test::FindRecord(records, memberMask, "U_EMR_POLYGON16"),
            memberMask + 3);  // after background mode and colour

  // Texts come through as written, umlauts included.
  EXPECT_LT(test::FindRecord(records, 0, "U_EMR_EXTTEXTOUTW", "string16:<25 f: Größe Ägyp 0123,5>"),
            records.size());

  EXPECT_TRUE(test::RenderSvgToPng(base + ".svg", base + ".png"))
      << "rsvg-convert failed: install librsvg2-bin";
}

// emf2svg starts with a black brush: a disc drawn with the context's brush, never selected by the
// drawing, must still come out white, as the program's own readers show it.
TEST(EmfIndependentReader, ShapesDrawnBeforeAnyBrushSelectionAreFilledWhite) {
  EmfWriterDc dc("RivoRivIzu", "EMF ");
  dc.ClipTo(0, 0, 200, 100);
  dc.Ellipse(20, 20, 80, 80);
  dc.Rectangle(120, 20, 180, 80);
  const std::string base = test::PictureDir() + "/default_brush_emf";
  ASSERT_EQ(WriteFileReplacing(base + ".emf", dc.Finish()), 0);
  const test::Emf2SvgResult result = test::RunEmf2Svg(base + ".emf", base + ".svg");
  ASSERT_EQ(result.exitStatus, 0) << result.output.substr(0, 2000);
  std::ifstream in(base + ".svg");
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int shapes = 0;
  for (const std::string tag : {"<ellipse ", "<rect "}) {
    for (std::size_t at = svg.find(tag); at != std::string::npos; at = svg.find(tag, at + 1)) {
      const std::string element = svg.substr(at, svg.find('>', at) - at);
      if (element.find("fill=") == std::string::npos) continue;
      ++shapes;
      EXPECT_NE(element.find("fill=\"#FFFFFF\""), std::string::npos) << element;
    }
  }
  EXPECT_EQ(shapes, 2) << svg.substr(0, 3000);
}

// ---- No black fill where the window shows a colour ----

// Every standard example, and the small slope with an anchor, a pile and a member.
std::vector<std::string> ProjectFiles() {
  std::vector<std::string> files;
  for (const fs::path& example : test::StandardExamples()) files.push_back(example.string());
  files.push_back((fs::path(ZOR_TEST_DATA_DIR) / "graphics" / "small_slope.zor0").string());
  return files;
}

class HatchBlindReader : public ::testing::TestWithParam<std::string> {};

TEST_P(HatchBlindReader, FindsNoBlackFillWhereTheWindowShowsAColour) {
  constexpr int kWidth = 1200;
  constexpr int kHeight = 750;
  test::TestPlatform platform;
  test::ScratchFolder folder("emf-fills");
  const fs::path project = folder.path() / fs::path(GetParam()).filename();
  fs::copy_file(GetParam(), project);
  auto model = MakeModel();
  ASSERT_EQ(LoadProjectAsAtStart(*model, project.string(), {kWidth, kHeight}), 0);
  AnalysisContext context;
  CalculateOnce(*model, context);
  CompleteCalculationResults(*model);

  for (const int mode : {kViewModeGeometry, kViewModeKinematics}) {
    Picture picture;
    picture.area = {0, 0, kWidth, kHeight};
    ViewRecord view = ModelRectangleView(model->projectSettings, kWidth, kHeight);
    SelectPen(picture.drawing, 's', 2, kBlack);
    model->projectSettings.drawingToMetafile = true;
    PlotContent content;
    content.viewMode = mode;
    PaintPlotWindow(picture.drawing, view, ViewOptions{}, content, *model);
    const std::vector<std::uint8_t> emf = PictureMetafile(picture, "RivoRivIzu", "EMF ");
    const std::vector<test::RasterPoint> black = test::BlackWhereColourShows(
        test::ReadEmfFills(emf, kWidth, kHeight), WindowFills(picture.drawing, kWidth, kHeight));
    EXPECT_TRUE(black.empty()) << project.stem().string() << ", view " << mode << ": " << black.size()
                               << " pixels filled black where the window shows a colour, the first at ("
                               << black.front().x << ", " << black.front().y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndSmallSlope, HatchBlindReader, ::testing::ValuesIn(ProjectFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace zor::gfx
