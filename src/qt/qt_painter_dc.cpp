// GDI drawing emulated on a QPainter.
#include "qt/qt_painter_dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPolygon>
#include <QVector>
#include <algorithm>

#include "qt/qt_file_names.h"

namespace zor::qt {
namespace {

QColor ToQColor(gfx::Colour c) {
  return QColor(gfx::RedOf(c), gfx::GreenOf(c), gfx::BlueOf(c));
}

Qt::BrushStyle HatchPattern(gfx::HatchStyle hatch) {
  switch (hatch) {
    case gfx::HatchStyle::kHorizontal:
      return Qt::HorPattern;
    case gfx::HatchStyle::kVertical:
      return Qt::VerPattern;
    case gfx::HatchStyle::kForwardDiagonal:
      return Qt::FDiagPattern;  // "\": top left to bottom right
    case gfx::HatchStyle::kBackwardDiagonal:
      return Qt::BDiagPattern;
    case gfx::HatchStyle::kCross:
      return Qt::CrossPattern;
    case gfx::HatchStyle::kDiagonalCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::HorPattern;
}

// The platform's styled-pen patterns in pixels: dash 18/6, dot 3/3, dash-dot 9/6/3/6.
QVector<qreal> DashPattern(gfx::PenStyle style) {
  switch (style) {
    case gfx::PenStyle::kDash:
      return {18, 6};
    case gfx::PenStyle::kDot:
      return {3, 3};
    case gfx::PenStyle::kDashDot:
      return {9, 6, 3, 6};
    default:
      return {};
  }
}

QPen MakePen(const gfx::Pen& pen) {
  if (pen.style == gfx::PenStyle::kNull) return QPen(Qt::NoPen);
  const int width = std::max(1, pen.width);
  QPen q(ToQColor(pen.colour), width);
  const QVector<qreal> dashes = DashPattern(pen.style);
  if (width == 1) {
    // A flat cap leaves out the end pixel, as the platform does for thin lines.
    q.setCapStyle(Qt::FlatCap);
  } else if (dashes.isEmpty()) {
    // Wide pens of the platform are round at their ends and joins.
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
  } else {
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
  }
  if (!dashes.isEmpty()) {
    // Qt counts dash lengths in pen widths; these stay in pixels.
    QVector<qreal> scaled;
    for (qreal d : dashes) scaled.push_back(std::max<qreal>(1.0, d / width));
    q.setDashPattern(scaled);
  }
  return q;
}

// An 8 x 8 tile of the hatch, lines in the brush colour on the gap colour, aligned like Qt's pattern.
QImage HatchTile(const gfx::Brush& brush, gfx::Colour gap) {
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(ToQColor(gap));
  QPainter p(&tile);
  p.fillRect(tile.rect(), QBrush(ToQColor(brush.colour), HatchPattern(brush.hatch)));
  return tile;
}

// The box of an ellipse or rectangle; the platform leaves out the right and bottom edge.
QRect OutlineBox(int left, int top, int right, int bottom, bool withPen) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const int shrink = withPen ? 1 : 0;
  return QRect(left, top, right - left - shrink, bottom - top - shrink);
}

}  // namespace

QtPainterDc::QtPainterDc(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBrushOrigin(0, 0);
  const QPaintEngine* engine = painter_.paintEngine();
  rasterOps_ = engine != nullptr && engine->hasFeature(QPaintEngine::RasterOpModes);
  blendModes_ = engine != nullptr && engine->hasFeature(QPaintEngine::BlendModes);
}

QFont QtPainterDc::QtFontFor(const gfx::Font& font) {
  QFont q;
  q.setFamilies(
      {QString::fromStdString(font.face), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
  q.setItalic(font.italic);
  const int cell = font.cellHeight > 0 ? font.cellHeight : 16;
  auto heightAt = [&q](int pixels) {
    q.setPixelSize(pixels);
    return QFontMetrics(q).height();
  };
  int pixels = std::max(1, cell * 6 / 7);
  while (pixels > 1 && heightAt(pixels) > cell) --pixels;
  while (heightAt(pixels + 1) <= cell) ++pixels;
  q.setPixelSize(pixels);
  return q;
}

void QtPainterDc::PreparePainter(bool fill) {
  painter_.setPen(MakePen(state_.pen));
  const bool opaque = state_.backgroundMode == gfx::BackgroundMode::kOpaque;
  painter_.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter_.setBackground(QBrush(ToQColor(state_.backgroundColour)));
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  if (state_.rasterOp == gfx::RasterOp::kMaskPen) {
    if (rasterOps_) {
      mode = QPainter::RasterOp_SourceAndDestination;
    } else if (blendModes_) {
      // Multiplying gives the AND where one of the two channels is 0 or 255, and comes close elsewhere.
      mode = QPainter::CompositionMode_Multiply;
    }
  } else if (state_.rasterOp == gfx::RasterOp::kNot && rasterOps_) {
    mode = QPainter::RasterOp_NotDestination;
  }
  painter_.setCompositionMode(mode);
  if (!fill) {
    painter_.setBrush(Qt::NoBrush);
    return;
  }
  const gfx::Brush& brush = state_.brush;
  switch (brush.kind) {
    case gfx::BrushKind::kNull:
      painter_.setBrush(Qt::NoBrush);
      break;
    case gfx::BrushKind::kSolid:
      painter_.setBrush(QBrush(ToQColor(brush.colour)));
      break;
    case gfx::BrushKind::kHatch:
      if (mode == QPainter::RasterOp_SourceAndDestination) {
        // The raster engine fills a pattern brush solid black under raster operations; a tile of
        // hatch and gap colours gives the platform's result: gaps untouched (white) when transparent.
        painter_.setBrush(QBrush(HatchTile(brush, opaque ? state_.backgroundColour : gfx::kWhite)));
      } else {
        painter_.setBrush(QBrush(ToQColor(brush.colour), HatchPattern(brush.hatch)));
      }
      break;
  }
}

bool QtPainterDc::WidePatternedPen() const {
  return state_.pen.width > 1 && state_.pen.style != gfx::PenStyle::kSolid &&
         state_.pen.style != gfx::PenStyle::kNull;
}

void QtPainterDc::PrepareLine() {
  PreparePainter(false);
  // Only thin styled pens fill their gaps with the background; wide dashes stand over what is below.
  if (WidePatternedPen()) painter_.setBackgroundMode(Qt::TransparentMode);
}

template <typename DrawShape>
void QtPainterDc::FillAndOutline(DrawShape drawShape) {
  PreparePainter(true);
  if (!WidePatternedPen()) {
    drawShape();
    return;
  }
  const QPen pen = painter_.pen();
  painter_.setPen(Qt::NoPen);
  drawShape();
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.setBackgroundMode(Qt::TransparentMode);
  drawShape();
}

void QtPainterDc::LineTo(gfx::Point p) {
  PrepareLine();
  const gfx::Point from = state_.currentPosition;
  if (!(from == p)) painter_.drawLine(from.x, from.y, p.x, p.y);
  state_.currentPosition = p;
}

void QtPainterDc::Polyline(const gfx::Point* points, int n) {
  if (n < 2) return;
  PrepareLine();
  QPolygon polygon(n);
  for (int i = 0; i < n; ++i) polygon.setPoint(i, points[i].x, points[i].y);
  painter_.drawPolyline(polygon);
}

void QtPainterDc::Polygon(const gfx::Point* points, int n) {
  if (n < 2) return;
  QPolygon polygon(n);
  for (int i = 0; i < n; ++i) polygon.setPoint(i, points[i].x, points[i].y);
  FillAndOutline([&] { painter_.drawPolygon(polygon, Qt::OddEvenFill); });
}

void QtPainterDc::Ellipse(int left, int top, int right, int bottom) {
  const QRect box = OutlineBox(left, top, right, bottom, state_.pen.style != gfx::PenStyle::kNull);
  if (box.width() < 0 || box.height() < 0) return;
  FillAndOutline([&] { painter_.drawEllipse(box); });
}

void QtPainterDc::Rectangle(int left, int top, int right, int bottom) {
  const QRect box = OutlineBox(left, top, right, bottom, state_.pen.style != gfx::PenStyle::kNull);
  if (box.width() < 0 || box.height() < 0) return;
  FillAndOutline([&] { painter_.drawRect(box); });
}

const QFont& QtFonts::For(const gfx::Font& f) const {
  const auto key = std::make_tuple(f.face, f.cellHeight, f.weight, f.italic);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) it = fonts_.emplace(key, QtPainterDc::QtFontFor(f)).first;
  return it->second;
}

int QtFonts::TextAdvance(const gfx::Font& font, std::string_view text) const {
  return QFontMetrics(For(font)).horizontalAdvance(ShownText(text));
}

int QtPainterDc::TextAdvance(const gfx::Font& font, std::string_view text) const {
  return fonts_.TextAdvance(font, text);
}

void QtPainterDc::TextOut(gfx::Point anchor, std::string_view text) {
  if (text.empty()) return;
  const gfx::Font& f = state_.font;
  const QFont& font = fonts_.For(f);
  const QFontMetrics metrics(font);
  // A project name from a Latin-1 file name is shown as the metafile writer shows it.
  const QString s = ShownText(text);
  const int advance = metrics.horizontalAdvance(s);
  // The text's own frame: origin at the anchor, x along the writing direction, y down the cell.
  const int left = state_.textAlign == gfx::TextAlign::kCentreTop ? -(advance / 2) : 0;

  PreparePainter(false);
  painter_.setFont(font);
  painter_.setPen(ToQColor(state_.textColour));
  painter_.save();
  painter_.translate(anchor.x, anchor.y);
  if (f.escapement != 0) painter_.rotate(-f.escapement / 10.0);
  if (state_.backgroundMode == gfx::BackgroundMode::kOpaque) {
    painter_.fillRect(QRect(left, 0, advance, metrics.height()), ToQColor(state_.backgroundColour));
  }
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.drawText(QPoint(left, metrics.ascent()), s);
  painter_.restore();
}

}  // namespace zor::qt
