// The plot window's geometry picture of a fixture project, drawn with the object drawings in the
// painter's order, for the pictures the Qt tests look at until the window's own painter is there.
#pragma once

#include "analysis/calculation.h"
#include "graphics/device_context.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"

namespace zor::gfx {

// The view of the model rectangle on a drawing area of the given size.
ViewRecord ModelView(const ModelArrays& m, ClientSize client);

// The water table, the fringe and the results, then the other drawings, as the plot window draws
// its geometry picture (flank forces and element-bound loads left out: the fixtures have none).
void PaintGeometry(DeviceContext& dc, ViewRecord& view, const ModelArrays& m, const ViewOptions& options);

}  // namespace zor::gfx
