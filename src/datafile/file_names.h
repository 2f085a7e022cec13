// The file names of a project, all derived from the one path the user chose.
#pragma once

#include <string>

#include "model/settings.h"

namespace zor {

// Whether the path ends in the extension of a project file (".zor0") or of a calculation input
// (".zor"), in any mix of cases.
bool HasDataFileExtension(const std::string& path);

// For a path with a data-file extension (HasDataFileExtension), sets `path` and the derived
// names (base path, folder, project name, project, input, results, metafile and bitmap names)
// and isProjectFile, and returns 0. The chosen file keeps its own spelling in its role
// ("A.ZOR0" stays the project file, with the input "A.zor"), so a case-sensitive file system
// never gets a second copy beside it. Any other path changes nothing and gives -1. Names are
// kept at full length.
int DeriveProjectFileNames(ProjectSettingsRecord& settings, const std::string& chosenPath);

}  // namespace zor
