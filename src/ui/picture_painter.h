// The painter the picture commands run: the plot window's picture of the current view.
#pragma once

#include "graphics/device_context.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// Paints the window's picture of the current view into the context.
void PaintPictureForExport(MainWindowState& state, gfx::DeviceContext& dc);

}  // namespace zor::ui
