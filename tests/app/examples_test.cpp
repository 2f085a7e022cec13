// The example projects: made by the library's generation and writer, kept in examples/, and
// calculated end to end by zor-calc.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "support/example_projects.h"
#include "support/footing_project.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file without its title and date lines, which change with the version and the day.
std::string WithoutTitleAndDate(const std::string& text) {
  std::istringstream in(text);
  std::string line, kept;
  for (int n = 1; std::getline(in, line); ++n) {
    if (n != 1 && n != 5) kept += line + "\n";
  }
  return kept;
}

struct Example {
  const char* name;
  test::ProjectSpec (*spec)();
  int zielFlag;
};

const Example kExamplesList[] = {{"footing", &test::FootingExample, 1}, {"slope", &test::SlopeExample, 2}};

TEST(Examples, MatchTheirGeneration) {
  test::TestPlatform platform;
  const bool update = std::getenv("ZOR_UPDATE_EXAMPLES") != nullptr;
  for (const Example& example : kExamplesList) {
    auto model = test::BuildGeneratedProject(example.spec());
    ASSERT_NE(model, nullptr) << example.name;
    EXPECT_EQ(model->optimisation.ZielFlag, example.zielFlag);
    const fs::path file = kExamples / (std::string(example.name) + ".zor0");
    DeriveProjectFileNames(model->projectSettings, file.string());
    if (update) {
      ASSERT_EQ(WriteDataFile(kProjectFileExtension, *model), 0);
    }
    StringTextOutput written;
    ASSERT_EQ(WriteDataFileTo(written, kProjectFileExtension, *model), 0);
    EXPECT_EQ(WithoutTitleAndDate(written.text), WithoutTitleAndDate(ReadFile(file))) << example.name;
  }
}

// Runs zor-calc with the arguments in `directory`; returns its exit status and standard output.
int RunCalc(const std::string& arguments, const fs::path& directory, std::string& output) {
  const char* bin = std::getenv("ZOR_BIN_DIR");
  if (bin == nullptr) return -1;
  const fs::path out = directory / "stdout.txt";
  const std::string command = "cd '" + directory.string() + "' && '" + (fs::path(bin) / "zor-calc").string() +
                              "' " + arguments + " > '" + out.string() + "' 2> '" + (directory / "stderr.txt").string() +
                              "'";
  const int status = std::system(command.c_str());
  output = ReadFile(out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ZorCalc : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("ZOR_BIN_DIR") == nullptr) GTEST_SKIP() << "ZOR_BIN_DIR not set";
    dir_ = fs::temp_directory_path() / ("zor_calc_cli_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ZorCalc, CalculatesAnExampleAndWritesItsFiles) {
  fs::copy_file(kExamples / "footing.zor0", dir_ / "footing.zor0");
  std::string output;
  ASSERT_EQ(RunCalc("footing.zor0", dir_, output), 0) << ReadFile(dir_ / "stderr.txt");
  EXPECT_NE(output.find("Äußere Arbeit ="), std::string::npos);
  EXPECT_NE(output.find("targetValue="), std::string::npos);
  EXPECT_NE(output.find("invalidGeometry=0 evaluations=1"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "footing.out"));
  EXPECT_TRUE(fs::exists(dir_ / "footing.zor"));
}

TEST_F(ZorCalc, HandFootingGivesThePrandtlLimitLoad) {
  test::TestPlatform platform;
  auto model = MakeModel();
  test::BuildPrandtlFootingModel(*model, 3, 20.0, 18.0);
  DeriveProjectFileNames(model->projectSettings, (dir_ / "prandtl.zor").string());
  ASSERT_EQ(WriteDataFile(kInputFileExtension, *model), 0);
  std::string output;
  ASSERT_EQ(RunCalc("prandtl.zor", dir_, output), 0) << ReadFile(dir_ / "stderr.txt");
  const std::size_t at = output.find("targetValue=");
  ASSERT_NE(at, std::string::npos);
  double target = 0.0;
  const std::string value = output.substr(at + 12, output.find(' ', at) - at - 12);
  std::from_chars(value.data(), value.data() + value.size(), target);
  const double expected = 2.0 * 20.0 * (2.0 + 12.0 * std::tan(std::numbers::pi / 12.0));
  EXPECT_NEAR(target, expected, 1e-9);
  EXPECT_NE(ReadFile(dir_ / "prandtl.out").find("bzw. Grenzlast"), std::string::npos);
}

TEST_F(ZorCalc, OptimisationRunsRepeatToTheSameResults) {
  std::string results[2];
  for (int run = 0; run < 2; ++run) {
    fs::copy_file(kExamples / "slope.zor0", dir_ / "slope.zor0", fs::copy_options::overwrite_existing);
    std::string output;
    ASSERT_EQ(RunCalc("--optimise --set particleCount=10 --set iter=20 slope.zor0", dir_, output), 0)
        << ReadFile(dir_ / "stderr.txt");
    EXPECT_NE(output.find("Optimierungsbewertung ="), std::string::npos);
    results[run] = WithoutTitleAndDate(ReadFile(dir_ / "slope.out"));
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_NE(results[0].find("ZIELFUNKTION"), std::string::npos);
}

TEST_F(ZorCalc, DamagedFileAndBadArguments) {
  std::ofstream(dir_ / "bad.zor0") << "MINMAX\r\n";
  std::string output;
  EXPECT_EQ(RunCalc("bad.zor0", dir_, output), 1);
  EXPECT_NE(ReadFile(dir_ / "stderr.txt").find("Lese oder Schreibfehler"), std::string::npos);
  EXPECT_EQ(RunCalc("", dir_, output), 2);
  EXPECT_EQ(RunCalc("--set nosuchfield=1 x.zor0", dir_, output), 2);
  fs::copy_file(kExamples / "footing.zor0", dir_ / "footing.zor0");
  EXPECT_EQ(RunCalc("--set lambda=abc footing.zor0", dir_, output), 2);
  EXPECT_EQ(RunCalc("--set vrmin=0 footing.zor0", dir_, output), 2);
  EXPECT_EQ(RunCalc("--set vrmin=1e-5 --set vrmax=1e-6 footing.zor0", dir_, output), 2);
  EXPECT_NE(ReadFile(dir_ / "stderr.txt").find("vrmin"), std::string::npos);
}

}  // namespace
}  // namespace zor
