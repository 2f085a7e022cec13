// zor-calc run through the shell, its output kept beside the project.
#include "support/zor_calc_value.h"

#include <sys/wait.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace zor::test {

::testing::AssertionResult ZorCalcTargetValue(const std::filesystem::path& project, double& targetValue) {
  const char* bin = std::getenv("ZOR_BIN_DIR");
  if (bin == nullptr) return ::testing::AssertionFailure() << "ZOR_BIN_DIR is not set";
  const std::filesystem::path log = project.parent_path() / "zor-calc.log";
  // The paths are single-quoted for the shell; the cd makes zor-calc run in the project's folder,
  // and both its standard output and its errors go to zor-calc.log there.
  const std::string command = "cd '" + project.parent_path().string() + "' && '" +
                              (std::filesystem::path(bin) / "zor-calc").string() + "' '" +
                              project.filename().string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // The log is read before the status is judged, so every failure message can carry zor-calc's
  // output.
  std::ifstream in(log);
  const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return ::testing::AssertionFailure() << "zor-calc ended with status " << status << ":\n" << output;
  }
  constexpr std::string_view kKey = "targetValue=";
  // Only the first occurrence of the key is read.
  const auto at = output.find(kKey);
  if (at == std::string::npos)
    return ::testing::AssertionFailure() << "zor-calc printed no target:\n" << output;
  // Read as written, not by the locale.
  const char* begin = output.data() + at + kKey.size();
  // from_chars reads the number right after the key and stops at the first character that cannot
  // belong to it, such as the line break in "targetValue=786.666667\n".
  if (std::from_chars(begin, output.data() + output.size(), targetValue).ec != std::errc()) {
    return ::testing::AssertionFailure() << "zor-calc printed an unreadable target:\n" << output;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zor::test
