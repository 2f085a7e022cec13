// The dispatcher: finds the command's family and runs its handler.
#include "ui/commands/command_dispatcher.h"

#include "ui/commands/command_steps.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/commands/project_changes.h"
#include "ui/mouse/mouse_input.h"

namespace zor::ui {
namespace {

// Every family the dispatcher knows; a new family is one more line here.
constexpr CommandFamily (*kFamilies[])() = {
    FileCommands,       ViewCommands,        CalculationCommands, HelpCommands,   CreateCommands,
    LayerEntryCommands, MemberEntryCommands, ChangeCommands,      ExtrasCommands, MeshCommands,
};

const CommandHandler* FindHandler(CommandId commandId) {
  for (const auto family : kFamilies) {
    for (const CommandHandler& handler : family()) {
      if (handler.id == commandId) return &handler;
    }
  }
  return nullptr;
}

}  // namespace

int DispatchMenuCommand(MainWindowState& state) {
  // Nested commands overwrite CurrentCommandId; the rule below is about this command.
  const CommandId commandId = state.CurrentCommandId;
  const CommandHandler* handler = FindHandler(commandId);
  if (!handler) return kCommandUnknown;
  const PromptOfEndedMode prompt(state);
  ++state.commandDepth;
  handler->run(state);
  --state.commandDepth;
  if (EndsPendingMouseMode(commandId)) EndPendingMouseMode(state);
  // Once the whole chain is done: whatever it changed of the project is an unsaved change.
  if (state.commandDepth == 0) NoteModelRevision(state);
  return 0;
}

void InstallCommandDispatcher(MainWindowState& state) {
  state.dispatch = DispatchMenuCommand;
}

}  // namespace zor::ui
