// The sanitizer build's leak check in the Qt programs: an object of ours that a handler inside
// Qt's event dispatch leaves behind is reported, with the whole stack down through Qt's dispatch,
// whatever of Qt's own allocations is suppressed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

#ifdef ZOR_SANITIZE
TEST(LeakCheck, ReportsOurObjectLeftByAHandlerInsideQtsEventDispatchWithTheWholeStack) {
  // This program again, as the leak probe (see qt_main_support.cpp).
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "ZOR_LEAK_PROBE=1 ASAN_OPTIONS=detect_leaks=1 '" + program + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string report;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) report += buffer.data();
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << report;
  EXPECT_NE(report.find("Direct leak of 4321 byte(s) in 1 object(s)"), std::string::npos) << report;
  // Below the handler: Qt's dispatch, which a stack cut off in the first Qt frame does not show.
  EXPECT_NE(report.find("QCoreApplication::notifyInternal2"), std::string::npos) << report;
}
#endif

}  // namespace
