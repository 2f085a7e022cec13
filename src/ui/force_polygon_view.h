// The view of a force-polygon picture: the diagram's box becomes the world rectangle, with a grid
// of twenty intervals along its longer side.
#pragma once

#include "graphics/plot_view.h"

namespace zor::ui {

// Fits the view to the box (xmin, ymin, xmax, ymax): grid interval width / 20 when the box is
// wider than high (a box of zero height counts as square), else height / 20; then grid and scale.
// When the scale cannot be set up (a box of zero width or height) the view stays as it was and
// the result is false.
bool FitViewToForcePolygonBox(gfx::ViewRecord& view, const double box[4]);

}  // namespace zor::ui
