// The user guide that F1 opens: every picture it shows is there, every picture under docs/bilder
// is shown, every link inside the page has its target, and the examples it lists exist.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calc_runner.h"
#include "examples_table.h"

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

// The figures the guide gives for the examples are those of the examples' table, rounded: the
// last column of its table and the two examples it names in the text.
TEST(UserGuide, ExampleFiguresAreThoseOfTheExamplesTable) {
  const std::string guide = test::ReadFile(kSources / "docs" / "benutzerhandbuch.html");
  struct Quoted {
    std::string name;
    std::string figure;
  };
  std::vector<Quoted> quoted;
  const std::regex row(R"(<tr><td>((?:fb|fu|wa|ea|ep)\d+[a-z]+)</td>[\s\S]*?<td>([0-9][0-9,]*)</td></tr>)");
  for (auto it = std::sregex_iterator(guide.begin(), guide.end(), row); it != std::sregex_iterator(); ++it) {
    quoted.push_back({(*it)[1].str(), (*it)[2].str()});
  }
  const std::regex named(R"(<code>(slope|footing)\.zor0</code> \([^)]*?([0-9][0-9,]*)(?: kN/m)?\))");
  for (auto it = std::sregex_iterator(guide.begin(), guide.end(), named); it != std::sregex_iterator();
       ++it) {
    quoted.push_back({(*it)[1].str(), (*it)[2].str()});
  }
  EXPECT_EQ(quoted.size(), 16u);  // the fourteen examples of the table and the two in the text
  for (const Quoted& q : quoted) {
    SCOPED_TRACE(q.name);
    const std::vector<std::string> figures = test::ExampleTableFigures(q.name);
    ASSERT_EQ(figures.size(), 2u);
    double optimised = 0.0;
    ASSERT_TRUE(std::from_chars(figures[0].data(), figures[0].data() + figures[0].size(), optimised).ec ==
                std::errc{});
    EXPECT_TRUE(test::ShowsTheValue(q.figure, optimised));
  }
}

}  // namespace
}  // namespace zor
