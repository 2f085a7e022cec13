// Rendering, clipboard and printing of the plot window's picture.
#include "qt/qt_picture_output.h"

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <algorithm>
#include <cmath>

#include "qt/qt_painter_dc.h"

namespace zor::qt {
namespace {

// A printed picture never takes more than this many pixels (about A2 at 300 dpi), whatever the paper.
constexpr double kMaxPrintPixels = 36e6;

}  // namespace

// Returns a null image for a non-positive size or when the image cannot be allocated; otherwise
// the picture is replayed onto white through a QtPainterDc, so the GDI-like drawing rules apply.
QImage RenderPicture(const gfx::Picture& picture, int width, int height) {
  if (width <= 0 || height <= 0) return QImage();
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  const gfx::ReplayTransform fit = gfx::FitIntoBox(picture.area, width, height);
  QPainter painter(&image);
  // What lies outside the area is not part of the picture.
  const gfx::Point topLeft = fit.Apply({picture.area.left, picture.area.top});
  const gfx::Point bottomRight = fit.Apply({picture.area.right, picture.area.bottom});
  // A QRect built from two points includes both corners, so the minus one leaves out the right and
  // bottom edge; corners mapped to (10,0) and (110,50) clip to 100 x 50 pixels.
  painter.setClipRect(QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x - 1, bottomRight.y - 1)));
  QtPainterDc dc(painter);
  picture.drawing.Replay(dc, fit);
  return image;
}

bool PutPictureOnClipboard(QClipboard& clipboard, const gfx::Picture& picture,
                           const std::vector<std::uint8_t>& metafile) {
  // An empty metafile fails before any rendering, so the clipboard is left untouched.
  if (metafile.empty()) return false;
  const QImage image = RenderPicture(picture, picture.area.Width(), picture.area.Height());
  if (image.isNull()) return false;
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
  const QByteArray emf(reinterpret_cast<const char*>(metafile.data()),
                       static_cast<qsizetype>(metafile.size()));
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/emf"), emf);
  data->setData(QStringLiteral("image/x-emf"), emf);
  data->setData(QStringLiteral("image/png"), png);
  clipboard.setMimeData(data);  // the clipboard owns it from here
  return true;
}

bool PrintPicturePage(QPrinter& printer, const gfx::Picture& picture, const gfx::PixelRect& target) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // An empty target still begins and ends the painter, which gives a blank page.
  if (target.Width() > 0 && target.Height() > 0) {
    // The resolution is at least 1 so the division cannot be by zero.
    const int dpi = std::max(1, printer.resolution());
    double factor = std::min(1.0, static_cast<double>(kMaxPrintDpi) / dpi);
    // The pixel cap scales both sides by the same root, keeping the aspect: a 9000 x 6000 target
    // at 300 dpi gives 0.8165 and an image of 7348 x 4899.
    factor = std::min(factor,
                      std::sqrt(kMaxPrintPixels / (static_cast<double>(target.Width()) * target.Height())));
    // At least one pixel on each side, however small the target.
    const int width = std::max(1, static_cast<int>(std::lround(target.Width() * factor)));
    const int height = std::max(1, static_cast<int>(std::lround(target.Height() * factor)));
    const QImage image = RenderPicture(picture, width, height);
    if (image.isNull()) {
      // The job is aborted before the painter ends, so a failed render does not finish the
      // document.
      printer.abort();
      painter.end();
      return false;
    }
    // A line drawing in JPEG gets smudges around every line and colours a shade off.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The image is scaled into the target rectangle, smoothly where the sizes differ.
    painter.drawImage(QRect(target.left, target.top, target.Width(), target.Height()), image);
  }
  // Success needs both a finished painter and a printer that is not in its error state.
  return painter.end() && printer.printerState() != QPrinter::Error;
}

ui::PrintChoice QtPicturePrinter::ChoosePrinter(QWidget* parent, int& pageWidth, int& pageHeight) {
  // The dialog works on the printer kept for the run, so the settings chosen last time are offered
  // again.
  QPrintDialog dialog(&printer_, parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  if (dialog.exec() != QDialog::Accepted) return ui::PrintChoice::kCancelled;
  // The page sizes are written only for kPrinter and are left unchanged otherwise.
  if (!printer_.isValid()) return ui::PrintChoice::kNoPrinter;
  pageWidth = printer_.width();
  pageHeight = printer_.height();
  return ui::PrintChoice::kPrinter;
}

}  // namespace zor::qt
