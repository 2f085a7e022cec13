// The plot window's picture leaving the program through Qt: rendered into an image, put on the
// clipboard (metafile and PNG), and printed with a printer kept for the whole run.
#pragma once

#include <QImage>
#include <QPrinter>
#include <cstdint>
#include <vector>

#include "graphics/picture.h"
#include "ui/window_system.h"

class QClipboard;
class QWidget;

namespace zor::qt {

// The picture's area fitted into an image of the given size (one scale, centred) on white. Raster
// operations such as the mask-pen water work here, as they do on screen. Null for an empty size.
QImage RenderPicture(const gfx::Picture& picture, int width, int height);

// Puts the picture on the clipboard as an enhanced metafile ("image/emf", also "image/x-emf") and as
// a PNG of the drawing area's size, which most programs on this desktop take instead. Everything is
// built before the clipboard is touched: false leaves it as it was.
bool PutPictureOnClipboard(QClipboard& clipboard, const gfx::Picture& picture,
                           const std::vector<std::uint8_t>& metafile);

// Prints one page: the picture rendered at the printer's resolution, at most kMaxPrintDpi, and drawn
// into the target rectangle (page pixels). PDF and printer engines have no mask-pen, so the page gets
// the image rather than the drawing calls. False when the document could not be started or finished.
inline constexpr int kMaxPrintDpi = 300;
bool PrintPicturePage(QPrinter& printer, const gfx::Picture& picture, const gfx::PixelRect& target);

// The printer of the run: the print dialog offers the printer and settings chosen last time.
class QtPicturePrinter {
 public:
  QtPicturePrinter() : printer_(QPrinter::HighResolution) {}

  // The print dialog without page range and selection; with kPrinter the printable area of the page
  // in device pixels.
  ui::PrintChoice ChoosePrinter(QWidget* parent, int& pageWidth, int& pageHeight);
  bool PrintPage(const gfx::Picture& picture, const gfx::PixelRect& target) {
    return PrintPicturePage(printer_, picture, target);
  }
  QPrinter& Printer() { return printer_; }

 private:
  QPrinter printer_;
};

}  // namespace zor::qt
