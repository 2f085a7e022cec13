// What the main window paints into its drawing area on every paint, and what the picture export,
// clipboard and printing draw: the plot window's picture of the window's state.
#pragma once

#include "graphics/device_context.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// Paints the picture of the current view into the context (the window's, an image's).
void PaintMainWindowPicture(MainWindowState& state, gfx::DeviceContext& dc);

}  // namespace zor::ui
