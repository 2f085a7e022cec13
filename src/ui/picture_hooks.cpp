// Stand-ins until the force polygons, the animation and the plot window's picture are drawn: the
// model rectangle as the box, a plain repaint for the animation, the survey grid as the picture.
#include "ui/picture_hooks.h"

#include "graphics/grid_and_axes.h"

namespace zor::ui {
namespace {

bool ModelRectangle(const MainWindowState& state, double box[4]) {
  const ProjectSettingsRecord& s = state.Model().projectSettings;
  box[0] = s.xmin;
  box[1] = s.ymin;
  box[2] = s.xmax;
  box[3] = s.ymax;
  return state.Model().meshSizes.elementCount > 0;
}

}  // namespace

bool ComputeMechanismForcePolygonBox(MainWindowState& state, double box[4]) {
  return ModelRectangle(state, box);
}

bool ComputeElementForcePolygonBox(MainWindowState& state, int /*element*/, double box[4]) {
  return ModelRectangle(state, box);
}

void RunKinematicsAnimation(MainWindowState& state) {
  state.windowSystem.PaintNow();
}

void PaintPictureForExport(MainWindowState& state, gfx::DeviceContext& dc) {
  if (state.viewOptions.showSurveyGrid) gfx::DrawGridAndAxes(dc, state.currentView);
}

}  // namespace zor::ui
