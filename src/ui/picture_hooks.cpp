// Stand-ins until the force polygons and the animation are drawn: the model rectangle as the box,
// and a plain repaint for the animation.
#include "ui/picture_hooks.h"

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

}  // namespace zor::ui
