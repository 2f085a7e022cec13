// The picture of the main window's plot area, painted from the window's state: the view it shows,
// the view switches and what the commands chose to show.
#pragma once

#include "graphics/device_context.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// Paints the plot area with the painted view (currentView) into the context: every paint of the
// window, and the picture export, clipboard and printing.
void PaintMainWindowPicture(MainWindowState& state, gfx::DeviceContext& dc);

}  // namespace zor::ui
