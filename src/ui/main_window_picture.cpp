// The main window's picture.
#include "ui/main_window_picture.h"

#include "graphics/plot_painter.h"

namespace zor::ui {

void PaintMainWindowPicture(MainWindowState& state, gfx::DeviceContext& dc) {
  gfx::PlotContent content;
  content.viewMode = state.ViewMode;
  content.forcePolygonElement = state.forcePolygonElement;
  content.kinematicsScale = state.kinematicsScale;
  content.animationFrame = state.animationFrame;
  gfx::PaintPlotWindow(dc, state.currentView, state.viewOptions, content, state.Model());
}

}  // namespace zor::ui
