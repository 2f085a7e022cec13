// The calculated slope fixture leaving the program: its metafile read by an independent parser (the
// mask-pen water body and the hatched member as written), converted to a PNG, and printed to a PDF,
// each beside the screen picture for the eye.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "datafile/text_io.h"
#include "graphics/drawing_styles.h"
#include "graphics/picture.h"
#include "graphics/plot_painter.h"
#include "qt/qt_picture_output.h"
#include "support/emf2svg_check.h"
#include "support/fixture_projects.h"
#include "support/test_environment.h"
#include "support/test_platform.h"

namespace zor::qt {
namespace {

TEST(SlopePictureExport, MetafileClipboardImageAndPrintedPage) {
  test::TestPlatform platform;
  test::ScratchFolder folder("export");
  const ClientSize client{1000, 700};
  auto model = test::CalculatedSmallSlopeProject(folder.path(), client);
  ASSERT_NE(model, nullptr);
  gfx::Picture picture;
  picture.area = {0, 0, client.width, client.height};
  gfx::ViewRecord view = gfx::ModelRectangleView(model->projectSettings, client.width, client.height);
  gfx::SelectPen(picture.drawing, 's', 2, gfx::kBlack);
  gfx::PlotContent geometry;
  geometry.viewMode = gfx::kViewModeGeometry;
  gfx::PaintPlotWindow(picture.drawing, view, gfx::ViewOptions{}, geometry, *model);

  const std::string base = test::PictureDir() + "/small_slope_export";
  ASSERT_TRUE(
      RenderPicture(picture, client.width, client.height).save(QString::fromStdString(base + "_screen.png")));
  ASSERT_EQ(WriteFileReplacing(base + ".emf", gfx::PictureMetafile(picture, "RivoRivIzu", "EMF ")), 0);

  const test::Emf2SvgResult result = test::RunEmf2Svg(base + ".emf", base + ".svg");
  ASSERT_EQ(result.exitStatus, 0) << "emf2svg-conv (make deps) failed:\n" << result.output.substr(0, 2000);
  EXPECT_FALSE(result.Aborted());
  const auto& records = result.records;
  const std::size_t water =
      test::FindRecord(records, 0, "U_EMR_CREATEBRUSHINDIRECT", "lbColor:{190,255,255}");
  const std::size_t mask = test::FindRecord(records, water, "U_EMR_SETROP2", "dwRop:          9");
  const std::size_t body = test::FindRecord(records, mask, "U_EMR_POLYGON16");
  ASSERT_LT(body, records.size()) << "no water body drawn with mask-pen";
  // Copy-pen again before anything else is drawn.
  const std::size_t copy = test::FindRecord(records, body, "U_EMR_SETROP2");
  ASSERT_LT(copy, records.size());
  EXPECT_NE(records[copy].fields.find("dwRop:          13"), std::string::npos);
  EXPECT_EQ(test::FindRecord(records, body + 1, "U_EMR_POLYGON16"),
            test::FindRecord(records, copy, "U_EMR_POLYGON16"));
  const std::size_t member = test::FindRecord(records, 0, "U_EMR_CREATEBRUSHINDIRECT",
                                              "lbStyle:0x00000002 lbColor:{0,0,0} lbHatch:0x00000003");
  ASSERT_LT(member, records.size()) << "no hatched member brush";
  EXPECT_LT(test::FindRecord(records, member, "U_EMR_SETROP2", "dwRop:          9"), records.size());
  EXPECT_TRUE(test::RenderSvgToPng(base + ".svg", base + "_emf2svg.png"));

  QtPicturePrinter printer;
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(QString::fromStdString(base + ".pdf"));
  printer.Printer().setPageSize(QPageSize(QPageSize::A4));
  printer.Printer().setPageOrientation(QPageLayout::Landscape);
  const gfx::PixelRect target =
      gfx::PrintTargetRect(printer.Printer().width(), printer.Printer().height(), picture.area, 0.0);
  ASSERT_TRUE(printer.PrintPage(picture, target));
  const std::string command = "pdftoppm -r 80 -png -singlefile '" + base + ".pdf' '" + base + "_printed'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "pdftoppm (poppler-utils) failed";
}

}  // namespace
}  // namespace zor::qt
