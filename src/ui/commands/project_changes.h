// Unsaved changes of the project: the model's revision, counted up by the dispatcher and the mouse
// handler whenever what a project file of the model would hold has changed, and the question
// before a project with unsaved changes is closed or replaced by another.
#pragma once

#include <cstdint>

#include "ui/main_window_state.h"

namespace zor::ui {

// Question and caption before unsaved changes would be lost.
inline constexpr int kTextSaveChanges = 9174;     // "Änderungen speichern?"
inline constexpr int kCaptionSaveChanges = 9175;  // "ZOR- Projekt"

// Stands for what a project file of the model would hold (the date of writing aside).
std::uint64_t ModelFingerprint(const ModelArrays& model);

// After a command or a mouse action: a model whose file content changed gets a new revision.
void NoteModelRevision(MainWindowState& state);
// After a calculation: what the evaluation itself changed of the file content (coordinates
// placed anew from their variables, a capillary height limited to the room there is) is no change
// of the user's; the revision stays as it was.
void AcceptCalculatedModel(MainWindowState& state);
// The model is what the project file holds (it was read from it or written to it), or there is
// nothing to save (no project): no unsaved changes.
void MarkModelSaved(MainWindowState& state);
// Whether the model holds changes that the project file does not.
bool HasUnsavedChanges(const MainWindowState& state);

// Before a project is closed, another one opened or the program left: with unsaved changes, the question
// "Änderungen speichern?" with Ja / Nein / Abbrechen. Ja saves through the save box as "Projekt speichern
// als" does. True when the caller may go on (nothing to save, saved, or Nein); false when the
// project stays open (Abbrechen, the save box cancelled, or the file not written).
bool ConfirmDiscardChanges(MainWindowState& state);

// The window is to be closed by the user (its close box, or "Beenden"): true when it may close.
bool MayCloseMainWindow(MainWindowState& state);

}  // namespace zor::ui
