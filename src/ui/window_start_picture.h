// A project opened and calculated as a freshly started window does it, without a window: what
// zor-render paints is what the window shows.
#pragma once

#include <string>

#include "analysis/calculation.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/model_arrays.h"

namespace zor::ui {

// The view after a calculation: the model rectangle of the settings, laid out and scaled in the
// view's drawing area; the settings take the rectangle back as the view holds it.
void ShowModelRectangleIn(gfx::ViewRecord& view, ProjectSettingsRecord& settings);

// The window lays out the grid of its empty project when it starts, which fixes the survey grid's
// label intervals for the rest of the run; then the project is loaded as at start into a drawing
// area of the size at (0, 0), calculated once, and shown on its model rectangle. `view` and
// `options` are what the window paints with afterwards. 0; -1 when the project cannot be loaded,
// with `failure` (when given) telling where and why.
int OpenAndCalculateAsAtWindowStart(ModelArrays& model, const std::string& path, ClientSize size,
                                    gfx::ViewRecord& view, gfx::ViewOptions& options,
                                    ReadFailure* failure = nullptr);

}  // namespace zor::ui
