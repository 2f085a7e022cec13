// Development tool: renders the drawing test sheet through the Qt device context into a PNG, or into
// an .emf file as the picture export writes it.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "datafile/text_io.h"
#include "graphics/picture.h"
#include "graphics/test_sheet.h"
#include "qt/qt_painter_dc.h"

namespace {

// Needs no Qt application object, because the drawing goes into the picture's own context. Returns
// the WriteFileReplacing status, where nonzero means failure.
int WriteMetafile(const char* path) {
  zor::gfx::Picture picture;
  picture.area = {0, 0, zor::gfx::kTestSheetWidth, zor::gfx::kTestSheetHeight};
  zor::gfx::DrawTestSheet(picture.drawing);
  return zor::WriteFileReplacing(path, zor::gfx::PictureMetafile(picture, "zor-sheet", "test sheet"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zor-sheet OUT.png|OUT.emf\n");
    return 2;
  }
  const std::string out = argv[1];
  // The suffix test is case-sensitive and needs at least one character before ".emf": "X.EMF" or a
  // bare ".emf" goes to the PNG path.
  if (out.size() > 4 && out.compare(out.size() - 4, 4, ".emf") == 0) {
    if (WriteMetafile(argv[1]) != 0) {
      std::fprintf(stderr, "zor-sheet: cannot write %s\n", argv[1]);
      return 1;
    }
    return 0;
  }
  // As in zor-render, an already chosen platform plugin is kept; the application must exist before
  // painting.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  QImage image(zor::gfx::kTestSheetWidth, zor::gfx::kTestSheetHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    zor::qt::QtPainterDc dc(painter);
    zor::gfx::DrawTestSheet(dc);
  }
  // The argument is converted from the local 8-bit encoding into the QString file name.
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "zor-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
