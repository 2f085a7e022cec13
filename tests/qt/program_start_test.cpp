// The program without a display: a clear message on standard error and exit status 1.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/string_table.h"
#include "ui/message_boxes.h"

namespace zor {
namespace {

// Runs the built program with the display variables removed and platform "none". Standard error
// goes into the pipe, and the shell's exit status follows as a "status=" line. The test is skipped
// when ZOR_BIN_DIR is not set.
TEST(ProgramStart, WithoutAPlatformPluginEndsWithTheStartMessageAndStatusOne) {
  const char* bin = std::getenv("ZOR_BIN_DIR");
  if (bin == nullptr) GTEST_SKIP() << "ZOR_BIN_DIR not set";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none \"" + std::string(bin) +
                              "/zor\" 2>&1; echo \"status=$?\"";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
  pclose(pipe);
  // The message must carry the "zor: " prefix before the loaded startup text.
  EXPECT_NE(output.find("zor: " + LoadString(ui::kTextStartupFailed)), std::string::npos) << output;
  EXPECT_NE(output.find("status=1\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace zor
