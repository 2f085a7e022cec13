// The picture folder of the tests and the standard examples.
#include "support/test_environment.h"

#include <algorithm>
#include <cstdlib>

namespace zor::test {

const std::string& PictureDir() {
  // Built once per process on the first call; later calls return the same string even if
  // ZOR_PICTURE_DIR changes meanwhile.
  static const std::string dir = [] {
    const char* set = std::getenv("ZOR_PICTURE_DIR");
    // An empty ZOR_PICTURE_DIR counts as unset.
    std::string d = set && *set ? set : ZOR_DEFAULT_PICTURE_DIR;
    std::error_code ignored;
    std::filesystem::create_directories(d, ignored);
    return d;
  }();
  return dir;
}

std::vector<std::filesystem::path> StandardExamples() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = std::filesystem::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".zor0") files.push_back(entry.path());
  }
  // directory_iterator yields entries in no set order; the sort makes the order the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace zor::test
