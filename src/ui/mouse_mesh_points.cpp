// Mesh points placed with the mouse: not yet built; the clicks change nothing.
#include "ui/mouse_mesh_points.h"

namespace zor::ui {

void AuxPointsLeftDown(MainWindowState&, gfx::MouseParam) {}

void AuxPointsMove(MainWindowState&, gfx::MouseParam) {}

void AuxPointsLeftUp(MainWindowState&, gfx::MouseParam) {}

void MeshPointsLeftDown(MainWindowState&, gfx::MouseParam) {}

void MeshPointsLeftUp(MainWindowState&, gfx::MouseParam) {}

}  // namespace zor::ui
