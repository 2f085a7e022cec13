// The picture commands' painter. Until the plot-window painter is part of the program, the picture
// is the survey grid of the current view, as the window shows it.
#include "ui/picture_painter.h"

#include "graphics/grid_and_axes.h"

namespace zor::ui {

void PaintPictureForExport(MainWindowState& state, gfx::DeviceContext& dc) {
  if (state.viewOptions.showSurveyGrid) gfx::DrawGridAndAxes(dc, state.currentView);
}

}  // namespace zor::ui
