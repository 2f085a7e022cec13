// The drawing area of the main window, below the toolbar. Client pixels, in which the views map
// and the mouse positions are packed, count from the top of the toolbar as in a window whose
// toolbar is part of the client area: client y = widget y + ClientTop(), the toolbar's height.
// The picture is painted into a kept image; what is drawn "into the window" between paints goes
// into an overlay replayed on top of it until the next paint.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "graphics/recording_dc.h"
#include "qt/qt_painter_dc.h"
#include "ui/main_window_state.h"

namespace zor::qt {

// A recording context that tells its owner when something was drawn. A figure drawn a second
// time with the inverting raster operation, with nothing but inverted figures drawn between,
// leaves the list with its first drawing: on the screen the two would cancel.
class OverlayDc : public gfx::RecordingDc {
 public:
  std::function<void()> onDraw;

  void LineTo(gfx::Point p) override;
  void Polyline(const gfx::Point* points, int n) override;
  void Polygon(const gfx::Point* points, int n) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(gfx::Point anchor, std::string_view text) override;
  // As the picture's painter measures: a block is picked where the picture lays it out.
  int TextAdvance(const gfx::Font& font, std::string_view text) const override;

 private:
  void Drawn();
  void DropRepeatedInversion();

  QtFonts fonts_;
};

class PlotWidget : public QWidget {
  Q_OBJECT

 public:
  PlotWidget(ui::MainWindowState& state, QWidget* parent = nullptr);

  void SetClientTop(int top) { clientTop_ = top; }
  int ClientTop() const { return clientTop_; }

  // The picture is painted anew soon; the overlay, with whatever is drawn into it until then, is
  // dropped when it is.
  void Invalidate();
  // The picture is painted anew before the call returns; the overlay is dropped.
  void PaintNow();
  // Drawing into it shows on top of the picture until the next paint.
  gfx::DeviceContext& Overlay() { return overlay_; }
  // Puts on the screen what the picture holds so far while it is still being painted (the frames
  // of an animation); does nothing inside a paint event.
  void ShowPictureSoFar();
  // The last painted picture, without the overlay.
  const QImage& Picture() const { return picture_; }

  // Called after every size change, before the next paint.
  std::function<void()> onResize;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void RenderPicture();
  void QueueRender();
  gfx::MouseParam ClientPosition(const QMouseEvent* event) const;

  ui::MainWindowState& state_;
  int clientTop_ = 0;
  QImage picture_;
  OverlayDc overlay_;
  // Every request for a new picture counts up; a picture is current when it was begun at the
  // latest request.
  unsigned requested_ = 1;
  unsigned painted_ = 0;
  bool rendering_ = false;
  bool renderQueued_ = false;
  bool inPaintEvent_ = false;
};

}  // namespace zor::qt
