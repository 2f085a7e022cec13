// Running zor-calc through the shell, with its output captured outside the project folder.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "calc_runner.h"

namespace zor::test {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes into a string. A file that cannot be opened gives an empty
// string rather than an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Maps each entry's file name to its contents, one folder level deep. Anything that is not a
// regular file, such as a subfolder, gets the marker text in place of contents.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? ReadFile(entry.path()) : "<not a file>";
  }
  return files;
}

// Gives an empty path when ZOR_BIN_DIR is unset, which SetUp takes as the signal to skip the test.
fs::path CalcProgram() {
  const char* bin = std::getenv("ZOR_BIN_DIR");
  return bin == nullptr ? fs::path() : fs::path(bin) / "zor-calc";
}

void CalcFolder::SetUp() {
  if (CalcProgram().empty()) GTEST_SKIP() << "ZOR_BIN_DIR not set";
  scratch_ = std::make_unique<ScratchFolder>("calc-cli");
  dir_ = scratch_->path() / "project";
  captures_ = scratch_->path() / "captures";
  fs::create_directories(dir_);
  fs::create_directories(captures_);
}

// After a skipped SetUp, scratch_ is still null and reset does nothing.
void CalcFolder::TearDown() {
  scratch_.reset();
}

CalcRun CalcFolder::Run(const std::string& arguments) const {
  const fs::path out = captures_ / "stdout.txt";
  const fs::path err = captures_ / "stderr.txt";
  // The cd lets relative file names in the arguments resolve in the project folder. The arguments
  // stay unquoted so one string can carry several options.
  const std::string command = "cd '" + dir_.string() + "' && '" + CalcProgram().string() + "' " + arguments +
                              " > '" + out.string() + "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  CalcRun run;
  // A run killed by a signal, or one that did not exit normally, reports -1.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Every run overwrites the same two capture files, so only the latest run's output is read.
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

}  // namespace zor::test
