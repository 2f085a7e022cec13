// Development tool: renders the drawing test sheet through the Qt device context into a PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "graphics/test_sheet.h"
#include "qt/qt_painter_dc.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zor-sheet OUT.png\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  QImage image(zor::gfx::kTestSheetWidth, zor::gfx::kTestSheetHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    zor::qt::QtPainterDc dc(painter);
    zor::gfx::DrawTestSheet(dc);
  }
  if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "zor-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
