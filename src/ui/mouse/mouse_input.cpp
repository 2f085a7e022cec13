// The handler frame: which step each pending mouse command takes for each message.
#include "ui/mouse/mouse_input.h"

#include "ui/commands/project_changes.h"
#include "ui/mouse/mouse_mesh_points.h"
#include "ui/mouse/mouse_modes.h"
#include "ui/mouse/mouse_polygon_entry.h"

namespace zor::ui {

namespace {

void HandOn(MainWindowState& state, MouseMessage message, gfx::MouseParam position) {
  switch (message) {
    case MouseMessage::kLeftDown:
      HandleLeftButtonDown(state, position);
      break;
    case MouseMessage::kMove:
      HandleMouseMove(state, position);
      break;
    case MouseMessage::kLeftUp:
      HandleLeftButtonUp(state, position);
      break;
    case MouseMessage::kRightDown:
      HandleRightButtonDown(state, position);
      break;
  }
}

}  // namespace

void HandleMouseMessage(MainWindowState& state, MouseMessage message, gfx::MouseParam position) {
  // A button places, moves or edits; what it changed of the project is an unsaved change.
  if (message != MouseMessage::kMove && state.commandDepth == 0) {
    ++state.commandDepth;
    HandOn(state, message, position);
    --state.commandDepth;
    NoteModelRevision(state);
    return;
  }
  HandOn(state, message, position);
}

void HandleLeftButtonDown(MainWindowState& state, gfx::MouseParam position) {
  switch (state.MouseMode) {
    case kMousePickToChange:
      PickToChangeLeftDown(state, position);
      break;
    case kMouseCreateByClicks:
      CreateByClicksLeftDown(state, position);
      break;
    case kMouseDrag:
      DragLeftDown(state, position);
      break;
    case kMouseMemberPolygon:
    case kMouseLayerPolygon:
      PolygonEntryLeftDown(state, position);
      break;
    case kMouseAuxPoints:
      AuxPointsLeftDown(state, position);
      break;
    case kMousePickItem:
      PickItemLeftDown(state, position);
      break;
    case kMouseMeshPoints:
      MeshPointsLeftDown(state, position);
      break;
    case kMouseZoomRectangle:
      ZoomLeftDown(state, position);
      break;
    default:
      break;
  }
}

void HandleMouseMove(MainWindowState& state, gfx::MouseParam position) {
  ShowCursorPosition(state, position);
  switch (state.MouseMode) {
    case kMouseDrag:
    case kMouseZoomRectangle:
      MoveRubberFigure(state, position);
      break;
    case kMouseAuxPoints:
      AuxPointsMove(state, position);
      break;
    default:
      break;
  }
}

void HandleLeftButtonUp(MainWindowState& state, gfx::MouseParam position) {
  if (state.windowSystem.HasCapture()) state.windowSystem.ReleaseCapture();
  switch (state.MouseMode) {
    case kMousePickToChange:
      PickToChangeLeftUp(state);
      break;
    case kMouseDrag:
      DragLeftUp(state, position);
      break;
    case kMouseAuxPoints:
      AuxPointsLeftUp(state, position);
      break;
    case kMouseMeshPoints:
      MeshPointsLeftUp(state, position);
      break;
    case kMouseZoomRectangle:
      ZoomLeftUp(state);
      break;
    default:
      break;
  }
}

void HandleRightButtonDown(MainWindowState& state, gfx::MouseParam position) {
  if (state.MouseMode == kMouseMemberPolygon || state.MouseMode == kMouseLayerPolygon) {
    PolygonEntryRightDown(state, position);
  }
}

}  // namespace zor::ui
