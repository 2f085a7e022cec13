// Menu "Datei": open, close, save as, the picture commands, exit; and the loading of the chosen
// file (CommandId::kLoadModel), which ends by calculating.
#include <filesystem>
#include <string>

#include "analysis/calculation.h"
#include "analysis/project_file_guard.h"
#include "datafile/data_file_writer.h"
#include "platform/services.h"
#include "ui/command_states.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/picture_commands.h"
#include "ui/commands/project_changes.h"
#include "ui/commands/project_file_dialogs.h"
#include "ui/message_boxes.h"
#include "util/picking.h"

namespace zor::ui {
namespace {

void ReportIoError() {
  ErrorBeep();
  MessageBoxFromIds(kTextIoError, kCaptionIoError, kStyleInformation);
}

// Loads the project whose names the open box derived from its choice; false choices end here.
void OpenChosenProject(MainWindowState& state, bool chosenOk, const ProjectSettingsRecord& chosen) {
  if (!chosenOk) {
    ReportIoError();
    return;
  }
  ProjectSettingsRecord& settings = state.Model().projectSettings;
  // The load derives the names from the path itself, and only when it succeeds: after a failed
  // one the previous project keeps its names, so that its next calculation writes no file that
  // belongs to the chosen one.
  const std::string previousPath = settings.path;
  settings.path = chosen.path;
  SendCommand(state, CommandId::kLoadModel);
  if (settings.basePath != chosen.basePath) settings.path = previousPath;
}

void OpenProject(MainWindowState& state) {
  // The project in the window is replaced: its unsaved changes are saved or given up first.
  if (!ConfirmDiscardChanges(state)) return;
  ProjectSettingsRecord chosen = state.Model().projectSettings;
  const bool chosenOk = OpenProjectFileDialog(state.windowSystem, chosen);
  OpenChosenProject(state, chosenOk, chosen);
}

void LoadModel(MainWindowState& state) {
  ModelArrays& model = state.Model();
  const std::array<int, 4>& area = state.currentView.clientRect;
  const ClientSize client{area[gfx::kClientRight], area[gfx::kClientBottom], area[gfx::kClientTop]};
  // The model is replaced as a whole, the chosen path with it.
  const std::string path = model.projectSettings.path;
  if (LoadAndBuildModel(model, path, client) != 0) return;
  // A loaded project has its layers and members with their values.
  state.LayerEntryNew = false;
  state.MemberEntryNew = false;
  // The model is what the project file holds, unless another file (the calculation input) was read.
  if (DataFilePath(model.projectSettings, kProjectFileExtension) == std::filesystem::path(path)) {
    MarkModelSaved(state);
  }
  EnableProjectCommands(state.windowSystem, model.objectCounts, model.meshSizes, state.viewOptions);
  SendCommand(state, CommandId::kCalculateOnce);
}

void CloseProject(MainWindowState& state) {
  ModelArrays& model = state.Model();
  if (model.meshSizes.elementCount <= 0) return;
  if (!ConfirmDiscardChanges(state)) return;
  ClearModelArrays(model);
  model.projectSettings.projectOpen = false;
  state.LayerEntryNew = false;
  state.MemberEntryNew = false;
  state.ViewMode = kViewNothing;
  state.currentView = state.defaultView;
  SetNewProjectDefaults(state.currentView, model, state.viewOptions, state.ViewMode);
  RescaleCurrentView(state);
  Redraw(state);
  EnableCommand(state.windowSystem, CommandId::kPlotWindow, true);
  DisableProjectCommands(state.windowSystem, state.viewOptions);
  // An empty window has nothing to save.
  MarkModelSaved(state);
}

void SaveProjectAs(MainWindowState& state) {
  if (SaveProjectUnderChosenName(state)) SendCommand(state, CommandId::kLoadModel);
}

void Exit(MainWindowState& state) {
  if (!ConfirmDiscardChanges(state)) return;
  state.closeConfirmed = true;
  state.windowSystem.PostClose();
}

template <CommandId kCommandId>
void PictureCommand(MainWindowState& state) {
  RunPictureCommand(state, kCommandId);
}

constexpr CommandHandler kHandlers[] = {
    {CommandId::kOpenProject, OpenProject},
    {CommandId::kLoadModel, LoadModel},
    {CommandId::kCloseProject, CloseProject},
    {CommandId::kSaveProjectAs, SaveProjectAs},
    {CommandId::kSavePictureAs, PictureCommand<CommandId::kSavePictureAs>},
    {CommandId::kCopyPicture, PictureCommand<CommandId::kCopyPicture>},
    {CommandId::kPrintPicture, PictureCommand<CommandId::kPrintPicture>},
    {CommandId::kExit, Exit},
};

}  // namespace

CommandFamily FileCommands() {
  return kHandlers;
}

bool SaveProjectUnderChosenName(MainWindowState& state) {
  ModelArrays& model = state.Model();
  // A project file holds a mechanism: one without elements or with elements not built yet (none
  // entered, or a new mesh broken off after the old one was dropped) could not be read back.
  if (!MeshIsBuilt(model)) {
    ErrorBeep();
    MessageBoxFromIds(kTextNoMeshToSave, kCaptionSaveAs, kStyleExclamation);
    return false;
  }
  // What would not read back is not offered a name.
  if (!RequireSaveableProject(state)) return false;
  // The names change only when the project is really saved under them.
  ProjectSettingsRecord chosen = model.projectSettings;
  bool exists = false;
  if (!SaveProjectFileDialog(state.windowSystem, chosen, exists)) return false;
  if (exists) {
    ErrorBeep();
    if (MessageBoxFromIds(kTextProjectExists, kCaptionSaveAs, kStyleQuestionYesNo) != kButtonYes)
      return false;
  }
  const ProjectSettingsRecord previous = model.projectSettings;
  model.projectSettings = chosen;
  const DataFileWriteReport written = WriteCheckedDataFile(kProjectFileExtension, model);
  if (written.result != DataFileWrite::kWritten) {
    ReportDataFileWrite(written);
    model.projectSettings = previous;
    return false;
  }
  MarkModelSaved(state);
  return true;
}

void OpenProjectFile(MainWindowState& state, const std::string& path) {
  if (!ConfirmDiscardChanges(state)) return;
  ProjectSettingsRecord chosen = state.Model().projectSettings;
  const bool chosenOk = TakeChosenProjectFile(chosen, path);
  OpenChosenProject(state, chosenOk, chosen);
}

}  // namespace zor::ui
