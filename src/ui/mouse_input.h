// The mouse messages of the drawing area and where they go.
#pragma once

#include <string>

#include "graphics/mouse_position.h"
#include "graphics/plot_view.h"
#include "ui/main_window_state.h"

namespace zor::ui {

enum class MouseMessage { kLeftDown, kMove, kLeftUp, kRightDown };

// Handles one mouse message; `position` is the packed client pixel.
void HandleMouseMessage(MainWindowState& state, MouseMessage message, gfx::MouseParam position);

// The coordinate display of status part 2: "X = " and x in 8 characters with 3 decimals, two
// blanks, "Y = " and y in the same format.
std::string CoordinateText(gfx::WorldPoint point);

}  // namespace zor::ui
