// The mouse messages of the drawing area: four handlers that act on the pending mouse command
// (MouseMode) and on the command that armed it (CurrentCommandId).
#pragma once

#include "graphics/mouse_position.h"
#include "ui/main_window_state.h"
#include "ui/mouse/mouse_common.h"

namespace zor::ui {

enum class MouseMessage { kLeftDown, kMove, kLeftUp, kRightDown };

// Hands one mouse message to its handler; `position` is the packed client pixel.
void HandleMouseMessage(MainWindowState& state, MouseMessage message, gfx::MouseParam position);

void HandleLeftButtonDown(MainWindowState& state, gfx::MouseParam position);
// The coordinate display in every mode; the rubber figures of the drag, the zoom and the fourth
// auxiliary point.
void HandleMouseMove(MainWindowState& state, gfx::MouseParam position);
// Releases the mouse capture first, then the mode's release steps.
void HandleLeftButtonUp(MainWindowState& state, gfx::MouseParam position);
void HandleRightButtonDown(MainWindowState& state, gfx::MouseParam position);

}  // namespace zor::ui
