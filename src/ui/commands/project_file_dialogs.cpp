// The project's file boxes and the derivation of the file names from the choice.
#include "ui/commands/project_file_dialogs.h"

#include <filesystem>
#include <system_error>

#include "datafile/file_names.h"
#include "platform/services.h"
#include "platform/string_table.h"

namespace zor::ui {

// The box offers project, input and all-files filters and starts at the present path. A cancel
// returns false before any setting is touched, and a choice goes through the same check as a name
// given on the command line.
bool OpenProjectFileDialog(WindowSystem& windowSystem, ProjectSettingsRecord& settings) {
  FileBoxRequest request;
  request.title = LoadString(kTextOpenBoxTitle);
  request.filters = {{LoadString(kTextProjectFilter), "*.zor0"},
                     {LoadString(kTextInputFilter), "*.zor"},
                     {LoadString(kTextAllFilesFilter), "*.*"}};
  request.initialPath = settings.path;
  std::string chosen;
  if (!windowSystem.ChooseFile(request, chosen)) return false;
  return TakeChosenProjectFile(settings, chosen);
}

bool TakeChosenProjectFile(ProjectSettingsRecord& settings, const std::string& chosen) {
  // Opening another file under the previous project's names would let the next calculation
  // overwrite that project's files.
  ProjectSettingsRecord derived = settings;
  // The names are derived into a copy, so a refused path leaves every setting as it was; only on
  // success does the copy replace them.
  if (DeriveProjectFileNames(derived, chosen) != 0) {
    ReportCommonDialogError(kFileRefused);
    return false;
  }
  settings = std::move(derived);
  return true;
}

bool SaveProjectFileDialog(WindowSystem& windowSystem, ProjectSettingsRecord& settings, bool& exists) {
  exists = false;
  FileBoxRequest request;
  request.save = true;
  request.title = LoadString(kTextSaveBoxTitle);
  request.filters = {{LoadString(kTextProjectFilter), "*.zor0"}};
  request.initialPath = settings.path;
  std::string chosen;
  if (!windowSystem.ChooseFile(request, chosen)) return false;
  // Whatever extension was typed, a project is saved as a project file.
  const std::filesystem::path typed(chosen);
  // For example, "plan.txt" in a folder becomes "plan.zor0" in that same folder, and the names are
  // derived from that path.
  const std::filesystem::path project = typed.parent_path() / (typed.stem().string() + ".zor0");
  DeriveProjectFileNames(settings, project.string());
  std::error_code error;
  // The error_code form never throws, so `exists` is false both when no file is there and when the
  // check itself fails.
  exists = std::filesystem::exists(project, error);
  return true;
}

// A code of 0 shows nothing; any other code shows the message and is handed back, so a caller can
// report and return in one step.
int ReportCommonDialogError(int errorCode) {
  if (errorCode != 0) MessageBoxFromIds(kTextFileBoxError, kCaptionFileBoxError, kStyleExclamation);
  return errorCode;
}

FileBoxRequest EmfSaveBoxRequest(const std::string& lastChosen) {
  FileBoxRequest request;
  request.save = true;
  request.overwritePrompt = true;
  request.filters = {{LoadString(kTextEmfFilter), "*.emf"}};
  request.initialPath = lastChosen;
  request.defaultSuffix = "emf";
  return request;
}

bool ChooseEmfFile(WindowSystem& windowSystem, std::string& lastChosen, std::string& path) {
  if (!windowSystem.ChooseFile(EmfSaveBoxRequest(lastChosen), path)) return false;
  // The path is remembered only on OK, so a cancelled box offers the previous name the next time.
  lastChosen = path;
  return true;
}

}  // namespace zor::ui
