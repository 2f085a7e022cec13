// The file boxes of a project: open, save as, and the save box of the picture export. A chosen
// project path becomes every derived file name of the project settings.
#pragma once

#include <string>

#include "model/settings.h"
#include "ui/window_system.h"

namespace zor::ui {

// String ids of the file boxes and of their error message.
inline constexpr int kTextOpenBoxTitle = 9101;    // "Eingabe einer ZOR- Datei *.zor0 oder *.zor"
inline constexpr int kTextProjectFilter = 9102;   // "Datei (*.zor0)"
inline constexpr int kTextInputFilter = 9103;     // "Datei (*.zor)"
inline constexpr int kTextAllFilesFilter = 9104;  // "Alle Dateien"
inline constexpr int kTextSaveBoxTitle = 9105;    // "Speichern einer ZOR- Datei *.zor0"
inline constexpr int kTextEmfFilter = 9106;       // "Erweiterte Meta- Datei(*.emf)"
inline constexpr int kTextFileBoxError = 29;      // "Fehler beim Öffnen der Datei"
inline constexpr int kCaptionFileBoxError = 30;   // "Datei- Fehler"

// The error code of a chosen file the program refuses (not a project file or calculation input).
inline constexpr int kFileRefused = 1;

// The open box: three filters, the present path as the initial name. True when a project file or
// calculation input (extension in any case) was chosen: `path` and the derived names are set.
// A cancelled box is false without a message; another extension is refused with message 29/30
// and false, the settings unchanged.
bool OpenProjectFileDialog(WindowSystem& windowSystem, ProjectSettingsRecord& settings);
// What the open box does with the path chosen in it (also a project named on the command line):
// the same result and message.
bool TakeChosenProjectFile(ProjectSettingsRecord& settings, const std::string& chosen);

// The box for saving (it asks nothing about an existing file): the name typed gets the extension
// ".zor0" whatever extension it had, and the names are derived from it. `exists` tells whether
// that project file is there already. False (exists false) when the box was cancelled.
bool SaveProjectFileDialog(WindowSystem& windowSystem, ProjectSettingsRecord& settings, bool& exists);

// Shows message 29/30 (exclamation) when the code is not 0; returns the code.
int ReportCommonDialogError(int errorCode);

// The picture save box: one filter, its own overwrite question, the last chosen name offered
// again (`lastChosen` keeps it for the run). True with the chosen path.
FileBoxRequest EmfSaveBoxRequest(const std::string& lastChosen);
bool ChooseEmfFile(WindowSystem& windowSystem, std::string& lastChosen, std::string& path);

}  // namespace zor::ui
