// The user guide that F1 opens: every picture it shows is there, every picture under docs/bilder
// is shown, every link inside the page has its target, and the examples it lists exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "calc_runner.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(ZOR_TEST_DATA_DIR) / ".." / "..";

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
       ++it) {
    found.insert((*it)[1].str());
  }
  return found;
}

TEST(UserGuide, PicturesLinksAndExamplesExist) {
  const std::string guide = test::ReadFile(kSources / "docs" / "benutzerhandbuch.html");
  ASSERT_FALSE(guide.empty());

  const std::set<std::string> shown = Matches(guide, std::regex(R"(<img src="([^"]+)\")"));
  std::set<std::string> pictures;
  for (const auto& entry : fs::directory_iterator(kSources / "docs" / "bilder")) {
    pictures.insert("bilder/" + entry.path().filename().string());
  }
  EXPECT_EQ(shown, pictures);

  const std::set<std::string> targets = Matches(guide, std::regex(R"(id="([^"]+)\")"));
  for (const std::string& link : Matches(guide, std::regex(R"(href="#([^"]+)\")"))) {
    EXPECT_TRUE(targets.count(link)) << "#" << link;
  }

  // The rows of the examples' table name files under examples/.
  for (const std::string& name :
       Matches(guide, std::regex(R"(<tr><td>((?:fb|fu|wa|ea|ep)\d+[a-z]+)</td>)"))) {
    EXPECT_TRUE(fs::exists(kSources / "examples" / (name + ".zor0"))) << name;
  }
}

}  // namespace
}  // namespace zor
