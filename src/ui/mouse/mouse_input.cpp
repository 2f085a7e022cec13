// The handler frame: which step each pending mouse command takes for each message.
#include "ui/mouse/mouse_input.h"

#include "ui/command_states.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/commands/project_changes.h"
#include "ui/mouse/mouse_mesh_points.h"
#include "ui/mouse/mouse_modes.h"
#include "ui/mouse/mouse_polygon_entry.h"

namespace zor::ui {

namespace {

constexpr int kTextMouseModeEnded = 9375;  // "Mausbefehl beendet"

// Plain dispatch with no revision bookkeeping; HandleMouseMessage wraps it for that.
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

// Records the mode and the status text before the message is handled, for the destructor to
// compare.
PromptOfEndedMode::PromptOfEndedMode(MainWindowState& state)
    : state_(state), mode_(state.MouseMode), prompt_(state.windowSystem.StatusText(kStatusPartText)) {}

PromptOfEndedMode::~PromptOfEndedMode() {
  // Only a mode pending at entry and gone at exit counts as ended; "Ready" replaces the text only
  // if no handler changed it, so a prompt written during the message stays.
  if (mode_ == kMouseNone || state_.MouseMode != kMouseNone) return;
  if (state_.windowSystem.StatusText(kStatusPartText) == prompt_) ShowReady(state_);
}

void EndPendingMouseMode(MainWindowState& state) {
  if (state.MouseMode == kMouseNone) return;
  // Must run before ClickCounter is reset below, because EndCreationEarly reads it to decide how
  // many objects to keep.
  if (state.MouseMode == kMouseCreateByClicks || state.MouseMode == kMousePickItem) EndCreationEarly(state);
  if (state.MouseMode == kMouseMemberPolygon) EndMemberEntryEarly(state);
  int& dragActive = state.Model().projectSettings.dragActive;
  // A rubber figure on the screen goes with the next paint.
  if (state.windowSystem.HasCapture() || dragActive != 0) state.windowSystem.Invalidate();
  if (state.windowSystem.HasCapture()) state.windowSystem.ReleaseCapture();
  dragActive = 0;
  state.MouseMode = kMouseNone;
  state.ClickCounter = 0;
  // The entry that ends a mouse command is disabled, since none is pending any more.
  EnableCommand(state.windowSystem, CommandId::kEndMouseCommand, false);
}

void HandleEscapeKey(MainWindowState& state) {
  if (state.MouseMode == kMouseNone) return;
  // A creation broken off keeps what it placed: that is an unsaved change.
  ++state.commandDepth;
  EndPendingMouseMode(state);
  --state.commandDepth;
  // From a right click inside HandleMouseMessage the depth is still 1 here, so that outer call
  // notes the revision instead.
  if (state.commandDepth == 0) NoteModelRevision(state);
  ShowPrompt(state, kTextMouseModeEnded);
}

void HandleMouseMessage(MainWindowState& state, MouseMessage message, gfx::MouseParam position) {
  // Constructed first, so its check runs after every path, including the early return.
  const PromptOfEndedMode prompt(state);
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
  // Released for every mode, even for one that set no capture.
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
  } else {
    HandleEscapeKey(state);
  }
}

}  // namespace zor::ui
