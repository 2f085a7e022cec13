// Runs the zor-calc program of the build in a folder of its own, for the command-line tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "support/scratch_folder.h"

namespace zor::test {

// What one run of zor-calc gave.
struct CalcRun {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;      // standard output
  std::string err;      // standard error
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Every regular file of a folder with its bytes.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

// The path of the built program (ZOR_BIN_DIR/zor-calc).
std::filesystem::path CalcProgram();

// A fresh folder for the project files and one beside it for the captured output, both
// removed afterwards; skips the test when the build's program folder is not known.
class CalcFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs zor-calc with the arguments (a shell word list) inside dir_.
  CalcRun Run(const std::string& arguments) const;

  std::filesystem::path dir_;
  std::filesystem::path captures_;

 private:
  std::unique_ptr<ScratchFolder> scratch_;
};

}  // namespace zor::test
