// What the main window paints into its drawing area on every paint.
#pragma once

#include "graphics/device_context.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// Paints the picture of the current view into the context (the window's, an image's).
void PaintMainWindowPicture(MainWindowState& state, gfx::DeviceContext& dc);

}  // namespace zor::ui
