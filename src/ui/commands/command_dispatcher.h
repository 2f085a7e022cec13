// The command dispatcher: every menu, toolbar and accelerator command of the main window and every
// internal command the program sends itself. Commands come in families, each a table of ids and
// handlers; the dispatcher looks the id up in the families it knows.
#pragma once

#include <span>
#include <string>

#include "ui/command_ids.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// The dispatcher's result for a command it does not know: the window's default processing.
inline constexpr int kCommandUnknown = -1;

struct CommandHandler {
  CommandId id = CommandId::kNone;
  void (*run)(MainWindowState& state) = nullptr;
};
using CommandFamily = std::span<const CommandHandler>;

// The families of this program.
CommandFamily FileCommands();         // menu "Datei" and the loading of a project (CommandId::kLoadModel)
CommandFamily ViewCommands();         // menu "Ansicht", the toolbar toggles, an element's force polygon
CommandFamily CalculationCommands();  // menu "Rechnen" and the finishing of a calculation
CommandFamily HelpCommands();         // menu "Hilfe"
// The model-entry families are declared in ui/model_entry_commands.h.

// Acts on state.CurrentCommandId: 0 for a command of a known family, kCommandUnknown otherwise.
int DispatchMenuCommand(MainWindowState& state);

// Makes DispatchMenuCommand the window's dispatcher, so that SendCommand reaches it.
void InstallCommandDispatcher(MainWindowState& state);

// Opens a project file as "Öffnen" does with the file chosen in its box (a project named on the
// command line), after the same question about unsaved changes.
void OpenProjectFile(MainWindowState& state, const std::string& path);

// The save box and, for an existing project, the question before it is overwritten; then the
// project file is written under the chosen names, which the project keeps. False, the names
// unchanged, when the box was cancelled, the answer was No or the file could not be written
// (reported).
bool SaveProjectUnderChosenName(MainWindowState& state);

}  // namespace zor::ui
