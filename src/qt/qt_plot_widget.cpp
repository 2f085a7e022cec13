// The drawing area: kept picture, overlay and mouse messages.
#include "qt/qt_plot_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/qt_painter_dc.h"
#include "ui/main_window_picture.h"
#include "ui/mouse/mouse_input.h"

namespace zor::qt {

void OverlayDc::Drawn() {
  DropRepeatedInversion();
  if (onDraw) onDraw();
}

void OverlayDc::DropRepeatedInversion() {
  std::vector<gfx::DrawRecord>& list = MutableRecords();
  if (list.empty() || list.back().rasterOp != gfx::RasterOp::kNot) return;
  gfx::DrawRecord last = list.back();
  for (std::size_t i = list.size() - 1; i-- > 0;) {
    if (list[i].rasterOp != gfx::RasterOp::kNot) return;
    last.currentPosition = list[i].currentPosition;  // a line's points say where it starts
    if (list[i] == last) {
      list.pop_back();
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void OverlayDc::LineTo(gfx::Point p) {
  RecordingDc::LineTo(p);
  Drawn();
}

void OverlayDc::Polyline(const gfx::Point* points, int n) {
  RecordingDc::Polyline(points, n);
  Drawn();
}

void OverlayDc::Polygon(const gfx::Point* points, int n) {
  RecordingDc::Polygon(points, n);
  Drawn();
}

void OverlayDc::Ellipse(int left, int top, int right, int bottom) {
  RecordingDc::Ellipse(left, top, right, bottom);
  Drawn();
}

void OverlayDc::Rectangle(int left, int top, int right, int bottom) {
  RecordingDc::Rectangle(left, top, right, bottom);
  Drawn();
}

void OverlayDc::TextOut(gfx::Point anchor, std::string_view text) {
  RecordingDc::TextOut(anchor, text);
  Drawn();
}

int OverlayDc::TextAdvance(const gfx::Font& font, std::string_view text) const {
  return fonts_.TextAdvance(font, text);
}

PlotWidget::PlotWidget(ui::MainWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("plot"));
  setMouseTracking(true);  // the coordinate display follows the cursor without a button pressed
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::ArrowCursor);
  overlay_.onDraw = [this] { update(); };
}

void PlotWidget::Invalidate() {
  ++requested_;
  QueueRender();
}

void PlotWidget::PaintNow() {
  ++requested_;
  if (rendering_) {
    QueueRender();  // asked for from inside the painting itself: the next round draws it
    return;
  }
  RenderPicture();
  if (isVisible() && !inPaintEvent_) repaint();
}

void PlotWidget::ShowPictureSoFar() {
  if (isVisible() && !inPaintEvent_) repaint();
}

void PlotWidget::QueueRender() {
  if (renderQueued_) return;
  renderQueued_ = true;
  // Painted outside a paint event, so that a picture drawn in steps (the animation) can show
  // each step.
  QMetaObject::invokeMethod(
      this,
      [this] {
        renderQueued_ = false;
        if (painted_ == requested_) return;
        if (rendering_) {
          QueueRender();
          return;
        }
        RenderPicture();
        if (isVisible()) repaint();
      },
      Qt::QueuedConnection);
}

void PlotWidget::RenderPicture() {
  rendering_ = true;
  // The new picture covers everything drawn into the window before it, as a paint does.
  overlay_.Clear();
  const unsigned begun = requested_;
  const QSize area = size().expandedTo(QSize(1, 1));
  if (picture_.size() != area) picture_ = QImage(area, QImage::Format_RGB32);
  picture_.fill(Qt::white);
  {
    QPainter painter(&picture_);
    painter.translate(0, -clientTop_);
    QtPainterDc dc(painter);
    ui::PaintMainWindowPicture(state_, dc);
  }
  painted_ = begun;
  rendering_ = false;
  if (painted_ != requested_) QueueRender();
}

void PlotWidget::paintEvent(QPaintEvent*) {
  inPaintEvent_ = true;
  if (painted_ != requested_ && !rendering_ && !renderQueued_) RenderPicture();
  QPainter painter(this);
  if (overlay_.Records().empty()) {
    painter.drawImage(0, 0, picture_);
  } else {
    QImage frame = picture_.copy();
    {
      QPainter framePainter(&frame);
      framePainter.translate(0, -clientTop_);
      QtPainterDc dc(framePainter);
      overlay_.Replay(dc);
    }
    painter.drawImage(0, 0, frame);
  }
  // Uncovered by a picture of another size (during a resize): the window background.
  const QRect covered(QPoint(0, 0), picture_.size());
  if (!covered.contains(rect())) {
    painter.fillRect(QRect(covered.right() + 1, 0, width(), height()), Qt::white);
    painter.fillRect(QRect(0, covered.bottom() + 1, width(), height()), Qt::white);
  }
  inPaintEvent_ = false;
}

void PlotWidget::resizeEvent(QResizeEvent*) {
  if (onResize) onResize();
  // A new size paints the whole area anew, which ends what was drawn into the window.
  overlay_.Clear();
  ++requested_;
}

gfx::MouseParam PlotWidget::ClientPosition(const QMouseEvent* event) const {
  const QPoint p = event->position().toPoint();
  return gfx::PackMouseParam(p.x(), p.y() + clientTop_);
}

void PlotWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    ui::HandleMouseMessage(state_, ui::MouseMessage::kLeftDown, ClientPosition(event));
  } else if (event->button() == Qt::RightButton) {
    ui::HandleMouseMessage(state_, ui::MouseMessage::kRightDown, ClientPosition(event));
  }
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    ui::HandleMouseMessage(state_, ui::MouseMessage::kLeftUp, ClientPosition(event));
  }
}

void PlotWidget::mouseMoveEvent(QMouseEvent* event) {
  ui::HandleMouseMessage(state_, ui::MouseMessage::kMove, ClientPosition(event));
}

}  // namespace zor::qt
