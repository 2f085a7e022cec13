// The mouse messages of the drawing area: four handlers that act on the pending mouse command
// (MouseMode) and on the command that armed it (CurrentCommandId).
#pragma once

#include <string>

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
// The polygon modes close their polygon; in every other mode the right button ends the pending
// mouse command as ESC does.
void HandleRightButtonDown(MainWindowState& state, gfx::MouseParam position);

// ESC in the window: the pending mouse command ends and the status bar says so.
void HandleEscapeKey(MainWindowState& state);
// Ends the pending mouse command as "offene Mausbefehle beenden" does: the mode is 0, a creation
// keeps the objects placed so far, a drag or zoom lets go of the mouse and its rubber figure.
void EndPendingMouseMode(MainWindowState& state);

// What ran while a mouse command was pending and ended it leaves no prompt behind: when the
// status bar still shows what it showed before (the mode's prompt), it says "Bereit".
class PromptOfEndedMode {
 public:
  explicit PromptOfEndedMode(MainWindowState& state);
  ~PromptOfEndedMode();
  PromptOfEndedMode(const PromptOfEndedMode&) = delete;
  PromptOfEndedMode& operator=(const PromptOfEndedMode&) = delete;

 private:
  MainWindowState& state_;
  int mode_;
  std::string prompt_;
};

}  // namespace zor::ui
