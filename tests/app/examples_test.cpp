// The example projects: made by the library's generation and writer, kept in examples/, and
// calculated end to end by zor-calc.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>

#include "calc_runner.h"
#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "support/example_projects.h"
#include "support/footing_project.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

using test::CalcRun;
using test::ReadFile;

const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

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

using ZorCalc = test::CalcFolder;

TEST_F(ZorCalc, CalculatesAnExampleAndWritesItsFiles) {
  fs::copy_file(kExamples / "footing.zor0", dir_ / "footing.zor0");
  const CalcRun run = Run("footing.zor0");
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::string& output = run.out;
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
  const CalcRun run = Run("prandtl.zor");
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::string& output = run.out;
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
  for (std::string& result : results) {
    fs::copy_file(kExamples / "slope.zor0", dir_ / "slope.zor0", fs::copy_options::overwrite_existing);
    const CalcRun run = Run("--optimise --set particleCount=10 --set iter=20 slope.zor0");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("Optimierungsbewertung ="), std::string::npos);
    result = WithoutTitleAndDate(ReadFile(dir_ / "slope.out"));
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_NE(results[0].find("ZIELFUNKTION"), std::string::npos);
}

TEST_F(ZorCalc, DamagedFileAndBadArguments) {
  test::WriteFile(dir_ / "bad.zor0", "MINMAX\r\n");
  const CalcRun damaged = Run("bad.zor0");
  EXPECT_EQ(damaged.exitStatus, 1);
  EXPECT_NE(damaged.err.find("Lese oder Schreibfehler"), std::string::npos);
  EXPECT_EQ(Run("").exitStatus, 2);
  EXPECT_EQ(Run("--set nosuchfield=1 x.zor0").exitStatus, 2);
  fs::copy_file(kExamples / "footing.zor0", dir_ / "footing.zor0");
  EXPECT_EQ(Run("--set lambda=abc footing.zor0").exitStatus, 2);
  EXPECT_EQ(Run("--set vrmin=0 footing.zor0").exitStatus, 2);
  const CalcRun outOfRange = Run("--set vrmin=1e-5 --set vrmax=1e-6 footing.zor0");
  EXPECT_EQ(outOfRange.exitStatus, 2);
  EXPECT_NE(outOfRange.err.find("vrmin"), std::string::npos);
}

}  // namespace
}  // namespace zor
