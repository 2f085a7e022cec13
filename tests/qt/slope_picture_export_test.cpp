// The calculated slope fixture leaving the program: its metafile read by an independent parser (plain
// fills and lines only: the water body and the hatched member in the colours the window shows),
// converted to a PNG, and printed to a PDF, each beside the screen picture for the eye.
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
  // Nothing a reader without raster operations or hatch styles would draw black.
  EXPECT_EQ(test::FindRecord(records, 0, "U_EMR_SETROP2"), records.size());
  EXPECT_EQ(test::FindRecord(records, 0, "U_EMR_CREATEBRUSHINDIRECT", "lbStyle:0x00000002"), records.size());
  // The water body over white, then the first layer below it in the colour the AND leaves.
  const std::size_t water =
      test::FindRecord(records, 0, "U_EMR_CREATEBRUSHINDIRECT", "lbColor:{190,255,255}");
  ASSERT_LT(water, records.size()) << "no water body";
  EXPECT_LT(test::FindRecord(records, water, "U_EMR_CREATEBRUSHINDIRECT", "lbColor:{190,150,50}"),
            records.size());
  // The member's gaps: cyan, and cyan ANDed with the layer around it.
  EXPECT_LT(test::FindRecord(records, water, "U_EMR_CREATEBRUSHINDIRECT", "lbColor:{0,150,50}"),
            records.size());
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
