// Fitting a view to a force polygon.
#include "ui/force_polygon_view.h"

namespace zor::ui {

bool FitViewToForcePolygonBox(gfx::ViewRecord& view, const double box[4]) {
  // Working on a copy means a failing UpdateViewScale leaves view untouched.
  gfx::ViewRecord fitted = view;
  fitted.x0 = box[0];
  fitted.y0 = box[1];
  fitted.x1 = box[2];
  fitted.y1 = box[3];
  const double width = fitted.x1 - fitted.x0;
  const double height = fitted.y1 - fitted.y0;
  const double ratio = height == 0.0 ? 1.0 : width / height;
  // Example: the box (0, 0, 100, 40) gives width 100, height 40 and ratio 2.5, so both intervals
  // become 100 / 20 = 5.
  fitted.gridDx = fitted.gridDy = (ratio > 1.0 ? width : height) / 20.0;
  gfx::ComputeGridSpacing(fitted);
  if (!gfx::UpdateViewScale(fitted)) return false;
  view = fitted;
  return true;
}

}  // namespace zor::ui
