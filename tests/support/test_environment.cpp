// The picture folder of the tests.
#include "support/test_environment.h"

#include <cstdlib>
#include <filesystem>

namespace zor::test {

const std::string& PictureDir() {
  static const std::string dir = [] {
    const char* set = std::getenv("ZOR_PICTURE_DIR");
    std::string d = set && *set ? set : ZOR_DEFAULT_PICTURE_DIR;
    std::error_code ignored;
    std::filesystem::create_directories(d, ignored);
    return d;
  }();
  return dir;
}

}  // namespace zor::test
