// The layers of the source tree point down: a folder includes only its own headers and those of
// the folders below it, and only the Qt layer sees Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace zor {
namespace {

namespace fs = std::filesystem;

// Each folder of src/ and its height: a file may include headers of its own folder and of lower
// folders. The program folders stand beside each other: none sees another.
const std::map<std::string, int> kHeights = {
    {"model", 0},    {"util", 1}, {"platform", 2}, {"mesh", 3}, {"loads", 4}, {"datafile", 5},
    {"analysis", 6}, {"app", 7},  {"graphics", 7}, {"ui", 8},   {"qt", 9},
};

// The first folder of a path relative to src/ ("" for a file directly in src/).
std::string TopFolder(const std::string& relative) {
  const std::size_t slash = relative.find('/');
  return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

TEST(SourceLayers, IncludesPointDown) {
  const fs::path src = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "src";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string relative = fs::relative(entry.path(), src).generic_string();
    const std::string folder = TopFolder(relative);
    if (kHeights.count(folder) == 0) continue;
    ++files;
    std::ifstream in(entry.path());
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      const std::string where = relative + ":" + std::to_string(lineNumber) + ": " + line;
      if (line.rfind("#include <Q", 0) == 0) {
        EXPECT_EQ(folder, "qt") << where;
      }
      if (line.rfind("#include \"", 0) != 0) continue;
      const std::string included = TopFolder(line.substr(10));
      if (included == folder || kHeights.count(included) == 0) continue;
      EXPECT_LT(kHeights.at(included), kHeights.at(folder)) << where;
    }
  }
  EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace zor
