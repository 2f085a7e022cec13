// Creation, resizing, status-bar layout and help texts of the main window.
#include "ui/main_window.h"

#include <cstdint>
#include <filesystem>

#include "platform/services.h"
#include "platform/string_table.h"
#include "ui/command_ids.h"
#include "ui/command_states.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/help_commands.h"
#include "ui/commands/project_changes.h"
#include "ui/message_boxes.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

constexpr int kFirstPopupHelp = 4000;

std::string StatusText(int id) {
  return CutToCharacters(LoadString(id), kStatusTextCharacters);
}

}  // namespace

std::array<int, 3> StatusPartRightEdges(int clientWidth) {
  const int first = clientWidth * 2 / 3;
  return {first, first + 100, clientWidth};
}

int MenuSelectHelpId(int itemId) {
  const int id = static_cast<std::int16_t>(itemId);
  return id <= kFirstPopupHelp ? kFirstPopupHelp + 100 * id : CommandHelpTextId(static_cast<CommandId>(id));
}

void ShowMenuSelectHelp(WindowSystem& windowSystem, int itemId) {
  const int textId = MenuSelectHelpId(itemId);
  windowSystem.SetStatusText(kStatusPartText,
                             textId == kFirstPopupHelp ? std::string(" ") : StatusText(textId));
}

std::string CommandTooltip(CommandId commandId) {
  return StatusText(CommandHelpTextId(commandId));
}

void CreateMainWindow(MainWindowState& state, const std::string& programDirectory) {
  state.ProgramTitle = ProgramTitle();
  state.HelpFilePath = UserGuidePath(programDirectory);
  DisableProjectCommands(state.windowSystem, state.viewOptions);
  state.windowSystem.SetStatusText(kStatusPartText, StatusText(kTextReady));
  // The defaults of an empty project are set here and on closing a project, never on a resize,
  // which would throw away the plot window and the values of a new project being entered.
  SetNewProjectDefaults(state.defaultView, state.Model(), state.viewOptions, state.ViewMode);
  state.currentView = state.defaultView;
  state.savedView = state.defaultView;
  state.fullGeometryView = state.defaultView;
  // An empty window has nothing to save.
  MarkModelSaved(state);
}

void ResizeMainWindow(MainWindowState& state, const ClientArea& area) {
  state.windowSystem.SetStatusText(kStatusPartCaption, StatusText(kTextCoordinatesCaption));
  const int bottom = area.height - area.statusHeight - 1;
  // Every view keeps its world rectangle; those not shown now get the new drawing area too, so
  // that returning to them after a resize fills the window.
  for (gfx::ViewRecord* view :
       {&state.defaultView, &state.currentView, &state.savedView, &state.fullGeometryView}) {
    gfx::SetClientRect(*view, 0, area.toolbarHeight, area.width, bottom);
    gfx::ComputeGridSpacing(*view);
    gfx::UpdateViewScale(*view);
  }
}

void OpenProjectAtStart(MainWindowState& state, const std::string& path) {
  // The open box hands over a full path; so does the command line, whatever the shell gave.
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  OpenProjectFile(state, error ? path : full.string());
}

}  // namespace zor::ui
