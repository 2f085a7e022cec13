// Polygon entry with the mouse: the vertices of a member polygon (mode 304) or of a layer or
// water-table polyline (mode 305), the last one with the right button.
#pragma once

#include "graphics/mouse_position.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// A left click adds a vertex.
void PolygonEntryLeftDown(MainWindowState& state, gfx::MouseParam position);
// A right click adds the last vertex and ends the polygon.
void PolygonEntryRightDown(MainWindowState& state, gfx::MouseParam position);

}  // namespace zor::ui
