// The main window's picture.
#include "ui/main_window_picture.h"

#include "graphics/grid_and_axes.h"
#include "graphics/plot_painter.h"

namespace zor::ui {

void PaintMainWindowPicture(MainWindowState& state, gfx::DeviceContext& dc) {
  ModelArrays& model = state.Model();
  if (model.objectCounts.layerCount < 1) {
    // The painter draws nothing without a layer; a new project still shows the grid its layers
    // are drawn on once the plot window has given it a model rectangle.
    const ProjectSettingsRecord& settings = model.projectSettings;
    const bool plotWindowSet = !settings.projectOpen && settings.xmax > settings.xmin;
    if (state.viewOptions.showSurveyGrid && (state.ViewMode != kViewNothing || plotWindowSet)) {
      gfx::DrawGridAndAxes(dc, state.currentView);
    }
    return;
  }
  gfx::PlotContent content;
  content.viewMode = state.ViewMode;
  content.forcePolygonElement = state.forcePolygonElement;
  content.kinematicsScale = state.kinematicsScale;
  content.animationFrame = state.animationFrame;
  gfx::PaintPlotWindow(dc, state.currentView, state.viewOptions, content, model);
}

}  // namespace zor::ui
