// The main window's picture: for now the survey grid of the current view.
#include "ui/main_window_picture.h"

#include "graphics/grid_and_axes.h"

namespace zor::ui {

void PaintMainWindowPicture(MainWindowState& state, gfx::DeviceContext& dc) {
  const ProjectSettingsRecord& settings = state.Model().projectSettings;
  // A new project shows its grid once the plot window has given it a model rectangle.
  const bool plotWindowSet = !settings.projectOpen && settings.xmax > settings.xmin;
  if (!state.viewOptions.showSurveyGrid) return;
  if (state.ViewMode != kViewNothing || plotWindowSet) gfx::DrawGridAndAxes(dc, state.currentView);
}

}  // namespace zor::ui
