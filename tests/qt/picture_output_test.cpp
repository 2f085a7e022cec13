// The picture on the clipboard (metafile and PNG) and on a printed page (a PDF through the printer
// path), with the mask-pen water still showing the layers below it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrintDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "graphics/drawing_styles.h"
#include "graphics/emf_writer_dc.h"
#include "graphics/test_sheet.h"
#include "qt/qt_picture_output.h"
#include "support/emf_records.h"
#include "support/test_environment.h"

namespace zor::qt {
namespace {

// Light cyan water ANDed over the first layer colour: what the screen shows where they overlap.
const QRgb kLayerUnderWater = qRgb(255 & 190, 150 & 255, 50 & 255) & 0xffffff;

// Builds the shared test picture: its area covers the whole test sheet from 0,0 and its drawing is
// the sheet itself. The PNG on the clipboard is therefore expected at exactly the sheet's width
// and height.
gfx::Picture TestSheetPicture() {
  gfx::Picture picture;
  picture.area = {0, 0, gfx::kTestSheetWidth, gfx::kTestSheetHeight};
  gfx::DrawTestSheet(picture.drawing);
  return picture;
}

// Pixels of the colour, each channel within 2 (a rendered PDF page is resampled).
int CountColour(const QImage& image, QRgb colour) {
  // Counts matches one by one: each comparison below yields a bool that adds 0 or 1.
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Each channel may differ by at most 2. For the target (190, 150, 50), a pixel (192, 148,
      // 50) counts, but (193, 150, 50) does not.
      count += std::abs(qRed(p) - qRed(colour)) <= 2 && std::abs(qGreen(p) - qGreen(colour)) <= 2 &&
               std::abs(qBlue(p) - qBlue(colour)) <= 2;
    }
  }
  return count;
}

TEST(PictureClipboard, HoldsTheMetafileAndAPngOfThePicturesSize) {
  const gfx::Picture picture = TestSheetPicture();
  // The metafile is built here and handed in, so its byte count can be compared with what the
  // clipboard returns.
  const std::vector<std::uint8_t> metafile = gfx::PictureMetafile(picture, "RivoRivIzu", "EMF ");
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Uses an assert because the clipboard reads below mean nothing if placing the picture failed.
  ASSERT_TRUE(PutPictureOnClipboard(*clipboard, picture, metafile));

  const QMimeData* data = clipboard->mimeData();
  ASSERT_NE(data, nullptr);
  const QByteArray emf = data->data(QStringLiteral("image/emf"));
  // The EMF entry must carry the metafile unchanged in length.
  EXPECT_EQ(emf.size(), static_cast<qsizetype>(metafile.size()));
  // Both MIME names must carry identical bytes.
  EXPECT_EQ(data->data(QStringLiteral("image/x-emf")), emf);
  // The clipboard bytes, read back through the EMF record reader, must start with the expected
  // signature.
  EXPECT_EQ(test::EmfBytes(std::vector<std::uint8_t>(emf.begin(), emf.end())).Signature(),
            gfx::kEmfSignature);
  QImage png;
  ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
  // The PNG is rendered at the sheet's own size, one pixel per sheet unit, with no scaling.
  EXPECT_EQ(png.size(), QSize(gfx::kTestSheetWidth, gfx::kTestSheetHeight));
  // More than 1000 pixels in the ANDed colour show that the water was combined with the layer
  // below it, not painted over it.
  EXPECT_GT(CountColour(png.convertToFormat(QImage::Format_RGB32), kLayerUnderWater), 1000);
  // Kept for looking at by eye. The assertions above do not depend on this file.
  png.save(QString::fromStdString(test::PictureDir() + "/clipboard_picture.png"));
}

// Covers both refusals: an empty picture with a non-empty metafile, and a real picture with an
// empty metafile. Each must return false and leave the earlier text in place.
TEST(PictureClipboard, AnEmptyPictureLeavesTheClipboardAsItWas) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("kept"));
  gfx::Picture empty;
  EXPECT_FALSE(PutPictureOnClipboard(*clipboard, empty, {1, 2, 3, 4}));
  EXPECT_FALSE(PutPictureOnClipboard(*clipboard, TestSheetPicture(), {}));
  EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

TEST(RenderPicture, FitsTheAreaCentredAndClipsWhatLiesOutside) {
  gfx::Picture picture;
  // The area's aspect is 2:1, so fitting it into a square leaves bands above and below.
  picture.area = {100, 100, 200, 150};  // 100 x 50
  picture.drawing.SetPen(gfx::Pen{gfx::PenStyle::kNull, 0, gfx::kBlack, false});
  gfx::SelectBrush(picture.drawing, 'n', gfx::Rgb(255, 0, 0));
  picture.drawing.Rectangle(0, 0, 1000, 1000);  // covers the area and much more
  // Fitting 100 x 50 into 400 x 400 scales by 4, giving 400 x 200. Centring it vertically puts the
  // area on rows 100 to 299, so row 200 lies inside and rows 50 and 350 lie outside. The red
  // reaching beyond the area must be clipped there.
  const QImage image = RenderPicture(picture, 400, 400);
  ASSERT_EQ(image.size(), QSize(400, 400));
  EXPECT_EQ(image.pixel(200, 200) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);     // the area, 400 x 200
  EXPECT_EQ(image.pixel(200, 50) & 0xffffff, qRgb(255, 255, 255) & 0xffffff);  // above it: white
  EXPECT_EQ(image.pixel(200, 350) & 0xffffff, qRgb(255, 255, 255) & 0xffffff);
  // A zero width gives a null image instead of a zero-sized render.
  EXPECT_TRUE(RenderPicture(picture, 0, 10).isNull());
}

TEST(PicturePrinting, APdfPageThroughThePrinterPath) {
  const std::filesystem::path pdf = test::PictureDir() + "/printed_picture.pdf";
  // Removed first, so the exists check below proves this run wrote the file.
  std::filesystem::remove(pdf);
  QtPicturePrinter printer;
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
  printer.Printer().setPageSize(QPageSize(QPageSize::A4));
  printer.Printer().setPageOrientation(QPageLayout::Portrait);
  // Read only after format, size and orientation are set, because the printer's device width and
  // height depend on them.
  const int pageWidth = printer.Printer().width();
  const int pageHeight = printer.Printer().height();
  const gfx::Picture picture = TestSheetPicture();
  // The target is expected to span the full page width, from 0 to pageWidth. On portrait A4 the
  // sheet is limited by the width, not the height.
  const gfx::PixelRect target = gfx::PrintTargetRect(pageWidth, pageHeight, picture.area, 0.0);
  EXPECT_EQ(target.left, 0);
  EXPECT_EQ(target.right, pageWidth);
  ASSERT_TRUE(printer.PrintPage(picture, target));
  ASSERT_TRUE(std::filesystem::exists(pdf));

  const std::string base = test::PictureDir() + "/printed_picture";
  // pdftoppm renders the page at 100 dpi into a single file named base plus ".png". Both paths are
  // single-quoted for the shell.
  const std::string command = "pdftoppm -r 100 -png -singlefile '" + pdf.string() + "' '" + base + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status. The macros check for a normal exit with code 0, so a
  // missing tool also fails here.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "pdftoppm (poppler-utils) failed";
  QImage page(QString::fromStdString(base + ".png"));
  ASSERT_FALSE(page.isNull());
  page = page.convertToFormat(QImage::Format_RGB32);
  // A4 at 100 dpi; the picture across the printable width, centred in the height.
  EXPECT_NEAR(page.width(), 827, 2);
  // A4 is 8.27 x 11.69 inches, which at 100 dpi gives about 827 x 1169 pixels.
  EXPECT_NEAR(page.height(), 1169, 2);
  // The threshold is lower than on the clipboard because the picture is scaled down on the page.
  EXPECT_GT(CountColour(page, kLayerUnderWater), 300);
  // Row 40 at the page centre lies in the white band above the vertically centred picture.
  EXPECT_EQ(page.pixel(page.width() / 2, 40) & 0xffffff, qRgb(255, 255, 255) & 0xffffff);
}

TEST(PicturePrinting, AnUnwritableOutputIsAFailure) {
  QtPicturePrinter printer;
  printer.Printer().setOutputFormat(QPrinter::PdfFormat);
  printer.Printer().setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
  const gfx::Picture picture = TestSheetPicture();
  // Writing into a folder that does not exist must make PrintPage return false.
  EXPECT_FALSE(printer.PrintPage(picture, {0, 0, 100, 100}));
}

// Ends the print dialog as soon as it is shown, noting its options first.
void AnswerPrintDialog(bool accept, QAbstractPrintDialog::PrintDialogOptions& options) {
  // The zero-delay timer fires only once the event loop runs, that is inside the modal loop the
  // dialog starts. It must therefore be armed before the call that opens the dialog. The options
  // are written through a reference, so the caller's variable must outlive the dialog. The assert
  // inside the lambda returns only from the lambda.
  QTimer::singleShot(0, [accept, &options] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    options = dialog->options();
    dialog->grab().save(QString::fromStdString(test::PictureDir() + "/print_dialog.png"));
    accept ? dialog->accept() : dialog->reject();
  });
}

// First a cancelled dialog shows which options are switched off. Then an accepted one shows that
// the printer's own settings survive and are reported through the size out-parameters.
TEST(PicturePrinting, TheDialogOffersNoPageRangeAndKeepsThePrinterForTheRun) {
  QtPicturePrinter printer;
  QAbstractPrintDialog::PrintDialogOptions options;
  int width = 0;
  int height = 0;
  AnswerPrintDialog(false, options);
  // Passing nullptr gives the dialog no parent. Cancelling must give kCancelled.
  EXPECT_EQ(printer.ChoosePrinter(nullptr, width, height), ui::PrintChoice::kCancelled);
  EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintPageRange));
  EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
  EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintCurrentPage));

  // Set before the dialog opens. Finding it still landscape after acceptance shows the dialog
  // works on this same printer object.
  printer.Printer().setPageOrientation(QPageLayout::Landscape);  // as a user would choose it
  AnswerPrintDialog(true, options);
  ASSERT_EQ(printer.ChoosePrinter(nullptr, width, height), ui::PrintChoice::kPrinter);
  EXPECT_EQ(printer.Printer().pageLayout().orientation(), QPageLayout::Landscape);
  // The out-parameters must equal the printer's size after the dialog, here landscape, so the
  // width exceeds the height.
  EXPECT_EQ(width, printer.Printer().width());
  EXPECT_EQ(height, printer.Printer().height());
  EXPECT_GT(width, height);
}

}  // namespace
}  // namespace zor::qt
