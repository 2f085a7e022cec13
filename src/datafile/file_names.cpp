// Derivation of the project's file names from the chosen path.
#include "datafile/file_names.h"

#include <filesystem>

namespace zor {

void DeriveProjectFileNames(ProjectSettingsRecord& s, const std::string& chosenPath) {
  s.path = chosenPath;
  const std::filesystem::path chosen(chosenPath);
  const std::string extension = chosen.extension().string();
  if (extension != ".zor" && extension != ".ZOR" && extension != ".zor0" && extension != ".ZOR0") return;
  const std::string name = chosen.stem().string();
  std::string directory = chosen.parent_path().string();
  if (!directory.empty() && directory.back() != '/') directory += '/';
  s.basePath = directory + name;
  s.directory = directory;
  s.projectName = name;
  s.projectFileName = name + ".zor0";
  s.inputFileName = name + ".zor";
  s.resultsFileName = name + ".out";
  s.emfFileName = name + ".emf";
  s.bmpFileName = name + ".bmp";
  s.projectFilePath = s.basePath + ".zor0";
  s.inputFilePath = s.basePath + ".zor";
  s.resultsFilePath = s.basePath + ".out";
  s.emfFilePath = s.basePath + ".emf";
  s.bmpFilePath = s.basePath + ".bmp";
  s.isProjectFile = extension == ".zor0" || extension == ".ZOR0";
}

}  // namespace zor
