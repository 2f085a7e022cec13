// A project opened and calculated as at the window's start.
#include "ui/window_start_picture.h"

#include "ui/command_states.h"

namespace zor::ui {

// The model rectangle becomes the view's world window; grid spacing and scale may move its
// corners, and the settings take the moved corners back.
void ShowModelRectangleIn(gfx::ViewRecord& view, ProjectSettingsRecord& s) {
  view.x0 = s.xmin;
  view.y0 = s.ymin;
  view.x1 = s.xmax;
  view.y1 = s.ymax;
  view.worldWidth = s.xmax - s.xmin;
  view.worldHeight = s.ymax - s.ymin;
  gfx::ComputeGridSpacing(view);
  gfx::UpdateViewScale(view);
  s.xmin = view.x0;
  s.ymin = view.y0;
  s.xmax = view.x1;
  s.ymax = view.y1;
}

int OpenAndCalculateAsAtWindowStart(ModelArrays& model, const std::string& path, ClientSize size,
                                    gfx::ViewRecord& view, gfx::ViewOptions& options, ReadFailure* failure) {
  // The window's creation and its first resize.
  view = gfx::ViewRecord{};
  int viewMode = 0;
  SetNewProjectDefaults(view, model, options, viewMode);
  gfx::SetClientRect(view, 0, 0, size.width, size.height);
  gfx::ComputeGridSpacing(view);
  gfx::UpdateViewScale(view);

  // On a failed load or calculation the view keeps this start layout, and -1 is returned.
  if (LoadProjectAsAtStart(model, path, {size.width, size.height, 0}, failure) != 0) return -1;
  AnalysisContext context;
  if (CalculateOnce(model, context) != 0) return -1;
  CompleteCalculationResults(model);
  // Done after the calculation so that the rectangle is the loaded project's.
  ShowModelRectangleIn(view, model.projectSettings);
  return 0;
}

}  // namespace zor::ui
