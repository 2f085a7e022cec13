// The file names of a project, all derived from the one path the user chose.
#pragma once

#include <string>

#include "model/settings.h"

namespace zor {

// Sets `path` and, for the extensions ".zor", ".ZOR", ".zor0" and ".ZOR0", the derived names
// (base path, folder, project name, project, input, results, metafile and bitmap names) and
// isProjectFile. A path with any other extension keeps the previous derived names, as the
// open box does. Names are kept at full length.
void DeriveProjectFileNames(ProjectSettingsRecord& settings, const std::string& chosenPath);

}  // namespace zor
