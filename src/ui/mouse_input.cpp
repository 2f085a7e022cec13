// Mouse messages: for now the coordinate display of every move.
#include "ui/mouse_input.h"

#include "datafile/number_format.h"

namespace zor::ui {

void HandleMouseMessage(MainWindowState& state, MouseMessage message, gfx::MouseParam position) {
  if (message != MouseMessage::kMove) return;
  gfx::ScreenToWorldFromLParam(state.currentView, position, state.CursorPoint);
  state.windowSystem.SetStatusText(kStatusPartCoordinates, CoordinateText(state.CursorPoint));
}

std::string CoordinateText(gfx::WorldPoint point) {
  return "X = " + FormatFixed(point.x, 8, 3) + "  Y = " + FormatFixed(point.y, 8, 3);
}

}  // namespace zor::ui
