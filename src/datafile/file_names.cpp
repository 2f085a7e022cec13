// Derivation of the project's file names from the chosen path.
#include "datafile/file_names.h"

#include <filesystem>

namespace zor {
namespace {

// The extension with its ASCII letters in lower case.
std::string LowerExtension(const std::filesystem::path& path) {
  // path::extension includes the leading dot and is empty without one. Only ASCII A–Z are folded,
  // so other bytes stay as they are.
  std::string extension = path.extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

}  // namespace

// For example, "a.ZoR" and "b.zor0" match, while "c.zor1" does not.
bool HasDataFileExtension(const std::string& path) {
  const std::string extension = LowerExtension(std::filesystem::path(path));
  return extension == ".zor" || extension == ".zor0";
}

// A bare name has an empty parent, so basePath is the name alone; otherwise "/" is appended unless
// already there. Every name is first derived with lower-case extensions, then the chosen role
// takes the chosen spelling. For example, "dir/A.ZOR0" gives projectFilePath "dir/A.ZOR0" and
// inputFilePath "dir/A.zor".
int DeriveProjectFileNames(ProjectSettingsRecord& s, const std::string& chosenPath) {
  if (!HasDataFileExtension(chosenPath)) return -1;
  const std::filesystem::path chosen(chosenPath);
  const bool projectFile = LowerExtension(chosen) == ".zor0";
  const std::string name = chosen.stem().string();
  std::string directory = chosen.parent_path().string();
  if (!directory.empty() && directory.back() != '/') directory += '/';
  s.path = chosenPath;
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
  const std::string chosenName = chosen.filename().string();
  if (projectFile) {
    s.projectFileName = chosenName;
    s.projectFilePath = chosenPath;
  } else {
    s.inputFileName = chosenName;
    s.inputFilePath = chosenPath;
  }
  s.isProjectFile = projectFile;
  return 0;
}

}  // namespace zor
