// Mesh points placed with the mouse: the auxiliary points P1 to P4 of a generated mesh (mode
// 306, P4 dragged with a rubber curve) and the points of an individual mesh (mode 308).
#pragma once

#include "graphics/mouse_position.h"
#include "ui/main_window_state.h"

namespace zor::ui {

void AuxPointsLeftDown(MainWindowState& state, gfx::MouseParam position);
// After the coordinate display: the rubber curve while P4 is dragged.
void AuxPointsMove(MainWindowState& state, gfx::MouseParam position);
void AuxPointsLeftUp(MainWindowState& state, gfx::MouseParam position);

void MeshPointsLeftDown(MainWindowState& state, gfx::MouseParam position);
void MeshPointsLeftUp(MainWindowState& state, gfx::MouseParam position);

}  // namespace zor::ui
