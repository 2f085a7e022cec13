// Polygon entry with the mouse: not yet built; the clicks change nothing.
#include "ui/mouse_polygon_entry.h"

namespace zor::ui {

void PolygonEntryLeftDown(MainWindowState&, gfx::MouseParam) {}

void PolygonEntryRightDown(MainWindowState&, gfx::MouseParam) {}

}  // namespace zor::ui
