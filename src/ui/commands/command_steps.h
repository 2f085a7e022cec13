// The steps every command family shares: showing the geometry, redrawing, the status-bar prompt,
// arming a pending mouse command, asking before a group of objects is entered anew, and bringing
// a stored view back into the drawing area.
#pragma once

#include <functional>

#include "analysis/project_file_guard.h"
#include "ui/main_window_state.h"

namespace zor::ui {

inline constexpr int kTextReady = 250;  // "Bereit"
inline constexpr int kBeepFrequency = 440;
inline constexpr int kBeepMilliseconds = 200;

// When the painter does not show the geometry: it does from now on, painted at once.
void ShowGeometryView(MainWindowState& state);
// The whole picture is painted anew with the next paint.
void Redraw(MainWindowState& state);
// "Bereit" in the prompt part of the status bar.
void ShowReady(MainWindowState& state);
// A prompt by string id in the prompt part of the status bar.
void ShowPrompt(MainWindowState& state, int textId);
// Shows the prompt, then waits for the mouse in the given mode.
void ArmMouseMode(MainWindowState& state, int mouseMode, int promptId);

// Before a group of objects is entered anew: when objects of the group exist, asks question 153
// with the group's caption; Yes clears the group (clearGroup) and redraws. False when the command
// is to end (any answer but Yes).
bool AskAnew(MainWindowState& state, int captionId, bool groupExists,
             const std::function<void()>& clearGroup);

// Whether a command ends any pending mouse command once it is done (MouseMode becomes 0).
bool EndsPendingMouseMode(CommandId commandId);

// Makes the world rectangle and grid of a stored view (the full geometry, the saved view) the
// painted one, in the present drawing area, and recomputes its grid and scale.
void ShowStoredView(MainWindowState& state, const gfx::ViewRecord& stored);
// Recomputes the grid and the scale of the painted view after its world rectangle changed.
void RescaleCurrentView(MainWindowState& state);

// The beep before a file or input error message.
void ErrorBeep();

// The beep and the message of a data file that was not written (DataFileWriteMessage); nothing
// when it was.
void ReportDataFileWrite(const DataFileWriteReport& report, int refusedTextId = kTextFileRefused);

// The present mesh gives way to a new one: no mesh, no results (their text goes with them), the
// geometry painted at once.
void DropMesh(MainWindowState& state);
// Before a new mesh replaces a built one: with unsaved changes, the question "Änderungen speichern?"
// that "Öffnen" asks too. False when the project is to stay as it is.
bool MayReplaceMesh(MainWindowState& state);

// Whether the mechanism is built: at least one element, each of at least three corners, as a
// calculation and a project file need it. A new mesh whose points are still being entered (or
// whose entry was broken off after the old mesh was dropped) is not.
bool MeshIsBuilt(const ModelArrays& model);
// The same for a command that needs the mechanism: when it is not built, the beep and message
// 9132, and false.
bool RequireBuiltMesh(MainWindowState& state);
// For a command that ends in writing the project's files: when the model would not read back as a
// project, the beep and the message naming why, and false.
bool RequireSaveableProject(MainWindowState& state);

}  // namespace zor::ui
