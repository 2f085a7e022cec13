// The survey grid with its origin cross and coordinate labels.
#pragma once

#include <string>

#include "graphics/device_context.h"
#include "graphics/plot_view.h"

namespace zor::gfx {

// Grey grid over the grid rectangle, red origin cross, red x labels (15 px, horizontal) and blue
// y labels (13 px, running upwards) on every labelEvery-th line; lays out the grid first when it
// has no intervals or two or fewer of them. Leaves copy-pen, centre-top and an opaque background.
void DrawGridAndAxes(DeviceContext& dc, ViewRecord& view);

// A coordinate label: one decimal right-aligned in ten characters, leading blanks kept;
// ten asterisks when the value does not fit.
std::string GridLabelText(double value);

}  // namespace zor::gfx
