// The device context on a QPainter (widget, QImage, printer), drawing as the platform's GDI does:
// text anchored at its top, fonts chosen by cell height, vertical text turned about its anchor,
// hatch gaps in the background colour when opaque, wide dashed pens dashed, the AND (mask-pen) and
// inverting raster operations, and lines without their end pixel.
#pragma once

#include <QFont>
#include <QPainter>
#include <map>
#include <string_view>
#include <tuple>

#include "graphics/device_context.h"

namespace zor::qt {

// The Qt fonts drawn for context fonts (QtPainterDc::QtFontFor), each chosen once, and the advance
// of a text in them: what the painter draws with and what a context that only lays out measures.
class QtFonts {
 public:
  const QFont& For(const gfx::Font& font) const;
  int TextAdvance(const gfx::Font& font, std::string_view text) const;

 private:
  // Fonts by (face, cell height, weight, italic); choosing the pixel size takes a few measurements.
  mutable std::map<std::tuple<std::string, int, int, bool>, QFont> fonts_;
};

// Draws with a painter that is already active; the painter's pen, brush, font, background and
// composition mode are the context's to change. Raster operations need a raster device: an image of
// Format_RGB32 or a widget. Where the device has none (printer, PDF) mask-pen multiplies where the
// device can, else it draws plainly like copy-pen and invert.
class QtPainterDc : public gfx::DeviceContext {
 public:
  explicit QtPainterDc(QPainter& painter);

  void LineTo(gfx::Point p) override;
  void Polyline(const gfx::Point* points, int n) override;
  void Polygon(const gfx::Point* points, int n) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(gfx::Point anchor, std::string_view text) override;
  // Measured with the font TextOut draws.
  int TextAdvance(const gfx::Font& font, std::string_view text) const override;

  // The Qt font drawn for a context font: the face if it exists, else Verdana, else DejaVu Sans, at
  // the largest pixel size whose line height (ascent + descent) does not exceed the cell height.
  static QFont QtFontFor(const gfx::Font& font);

 private:
  // Pen, composition mode and background of the current state; the brush as well when fill is set.
  void PreparePainter(bool fill);
  // The painter set for a line: PreparePainter without fill, gaps of wide dashed pens left open.
  void PrepareLine();
  bool WidePatternedPen() const;
  // Fills and outlines a shape with the current brush and pen.
  template <typename DrawShape>
  void FillAndOutline(DrawShape drawShape);
  QPainter& painter_;
  bool rasterOps_ = false;   // the device supports raster operations
  bool blendModes_ = false;  // the device can multiply colours
  QtFonts fonts_;
};

}  // namespace zor::qt
