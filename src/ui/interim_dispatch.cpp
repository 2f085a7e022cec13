// The stand-in command dispatcher.
#include "ui/interim_dispatch.h"

#include "analysis/calculation.h"
#include "ui/command_states.h"
#include "ui/message_boxes.h"

namespace zor::ui {
namespace {

// The command id that triggers the load. Every other id goes to the status bar text.
constexpr int kLoadModelCommand = 401;

void LoadProject(MainWindowState& state) {
  ModelArrays& model = state.Model();
  const auto& client = state.currentView.clientRect;
  // The client size is taken from the right and bottom entries of the current client rectangle. A
  // nonzero result returns before any command is enabled or any view value is changed.
  if (LoadAndBuildModel(model, model.projectSettings.path,
                        ClientSize{client[gfx::kClientRight], client[gfx::kClientBottom]}) != 0) {
    return;
  }
  EnableProjectCommands(state);
  const ProjectSettingsRecord& settings = model.projectSettings;
  gfx::ViewRecord& view = state.currentView;
  // The view becomes the model rectangle from the settings. The grid spacing is computed before
  // the scale is updated, and the result of UpdateViewScale is not checked here.
  view.x0 = settings.xmin;
  view.y0 = settings.ymin;
  view.x1 = settings.xmax;
  view.y1 = settings.ymax;
  gfx::ComputeGridSpacing(view);
  gfx::UpdateViewScale(view);
  // The saved view and the full geometry view both start as this rectangle.
  state.savedView = view;
  state.fullGeometryView = view;
  state.ViewMode = kViewGeometry;
  state.windowSystem.Invalidate();
}

}  // namespace

int InterimDispatch(MainWindowState& state) {
  if (state.CurrentCommandId == kLoadModelCommand) {
    LoadProject(state);
  } else {
    SetStatusTextFromId(state.windowSystem, state.CurrentCommandId);
  }
  // Always 0, whether the load succeeded or failed.
  return 0;
}

}  // namespace zor::ui
