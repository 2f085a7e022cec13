// The scratch folder of a test.
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

namespace zor::test {

namespace fs = std::filesystem;

// Outside a running test current_test_info() is null, and the name part becomes "none".
ScratchFolder::ScratchFolder(const std::string& tag) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "none";
  std::replace(name.begin(), name.end(), '/', '_');
  path_ = fs::temp_directory_path() / ("zor-" + tag + "-" + std::to_string(::getpid()) + "-" + name);
  std::error_code error;
  // Removing first empties a folder left by an earlier run with the same process id and test; both
  // calls report into error, so neither throws.
  fs::remove_all(path_, error);
  fs::create_directories(path_, error);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace zor::test
