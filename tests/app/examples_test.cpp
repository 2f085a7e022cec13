// The example projects: made by the library's generation and writer, kept in examples/, read
// back as they were made, and calculated end to end by zor-calc, each within the band of the
// table in examples/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/optimisation.h"
#include "calc_runner.h"
#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "datafile/results_file.h"
#include "examples_table.h"
#include "support/example_projects.h"
#include "support/file_round_trip.h"
#include "support/fixture_projects.h"
#include "support/footing_project.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

using test::CalcRun;
using test::ReadFile;

const fs::path kExamples = test::ExamplesFolder();

// The file without its title and date lines, which change with the version and the day.
std::string WithoutTitleAndDate(const std::string& text) {
  std::istringstream in(text);
  std::string line, kept;
  for (int n = 1; std::getline(in, line); ++n) {
    if (n != 1 && n != 5) kept += line + "\n";
  }
  return kept;
}

std::vector<test::StandardExample> AllExamples() {
  std::vector<test::StandardExample> all = {{"footing", test::FootingExample()},
                                            {"slope", test::SlopeExample()}};
  for (auto& example : test::StandardExamples()) all.push_back(std::move(example));
  return all;
}

test::ProjectRecipe SpecOf(const std::string& name) {
  for (auto& example : AllExamples()) {
    if (example.name == name) return example.recipe;
  }
  ADD_FAILURE() << "no example " << name;
  return {};
}

TEST(Examples, MatchTheirGeneration) {
  test::TestPlatform platform;
  const bool update = std::getenv("ZOR_UPDATE_EXAMPLES") != nullptr;
  for (const test::StandardExample& example : AllExamples()) {
    auto model = test::BuildGeneratedProject(example.recipe);
    ASSERT_NE(model, nullptr) << example.name;
    const fs::path file = kExamples / (example.name + ".zor0");
    DeriveProjectFileNames(model->projectSettings, file.string());
    if (update) {
      ASSERT_EQ(WriteDataFile(kProjectFileExtension, *model), 0);
    }
    StringTextOutput written;
    ASSERT_EQ(WriteDataFileTo(written, kProjectFileExtension, *model), 0);
    EXPECT_EQ(WithoutTitleAndDate(written.text), WithoutTitleAndDate(ReadFile(file))) << example.name;
  }
}

// Every example, written and read back by the program's own loader, is the model it was made
// from: layers (a straight layer of two points included), water table, loads, structures, mesh.
TEST(Examples, ReadBackAsMade) {
  test::TestPlatform platform;
  test::ScratchFolder folder("examples");
  for (const test::StandardExample& example : AllExamples()) {
    SCOPED_TRACE(example.name);
    auto made = test::BuildGeneratedProject(example.recipe);
    ASSERT_NE(made, nullptr);
    const fs::path file = folder.path() / (example.name + ".zor0");
    ASSERT_EQ(DeriveProjectFileNames(made->projectSettings, file.string()), 0);
    ASSERT_EQ(WriteDataFile(kProjectFileExtension, *made), 0);
    auto read = MakeModel();
    SetNewProjectRecordDefaults(read->projectSettings, read->optimisation);
    ASSERT_EQ(LoadAndBuildModel(*read, file.string()), 0);
    test::ExpectSameGroundAndObjects(*read, *made);
    test::ExpectSameMesh(*read, *made);
  }
}

// Writes the model into the folder, opens it as zor-calc does, calculates it once and, when
// asked, optimises it with the first-load settings, ended by count: the time limit is out of
// reach. The target value, or nullopt when the result is unusable.
std::optional<double> Calculated(ModelArrays& built, const fs::path& folder, const std::string& name,
                                 bool optimise) {
  const fs::path file = folder / (name + ".zor0");
  if (DeriveProjectFileNames(built.projectSettings, file.string()) != 0) return std::nullopt;
  if (WriteDataFile(kProjectFileExtension, built) != 0) return std::nullopt;
  auto model = MakeModel();
  SetNewProjectRecordDefaults(model->projectSettings, model->optimisation);
  if (LoadAndBuildModel(*model, file.string()) != 0) return std::nullopt;
  model->optimisation.timeLimit = 1e6;
  AnalysisContext context;
  MeshSessionState session;
  CalculateOnce(*model, context);
  if (optimise) Optimise(*model, context, session);
  if (!ResultUsable(model->optimisation)) return std::nullopt;
  return model->optimisation.targetValue;
}

// The Prandtl mechanism of a strip footing on undrained clay, wedge, fan of k triangles, wedge:
// the limit load is B c (2 + 4 k tan(pi / 4k)), falling towards B (2 + pi) c from above as the
// fan gets more triangles; the soil's weight does no work in it.
TEST(Examples, PrandtlFanApproachesTheLimitLoadFromAbove) {
  test::TestPlatform platform;
  test::ScratchFolder folder("examples");
  const double c = 40.0, width = 2.0;
  const double prandtl = width * (2.0 + std::numbers::pi) * c;
  double previous = INFINITY;
  for (int k : {1, 2, 4, 8, 16, 32}) {
    auto model = MakeModel();
    test::BuildPrandtlFootingModel(*model, k, c, 19.0);
    const std::optional<double> load =
        Calculated(*model, folder.path(), "prandtl" + std::to_string(k), false);
    ASSERT_TRUE(load.has_value()) << k;
    const double expected = width * c * (2.0 + 4.0 * k * std::tan(std::numbers::pi / (4.0 * k)));
    EXPECT_NEAR(*load, expected, 1e-9 * expected) << k;
    EXPECT_GT(*load, prandtl) << k;
    EXPECT_LT(*load, previous) << k;
    previous = *load;
  }
  EXPECT_LT(previous, prandtl * 1.0002);
}

// The vertical cut of fb2s with one wedge only: the best plane through the toe, at 45 degrees,
// gives gamma H / c = 4; the example's three elements get below it (ExampleRun).
TEST(Examples, VerticalCutWithOneWedgeGivesFour) {
  test::TestPlatform platform;
  test::ScratchFolder folder("examples");
  test::ProjectRecipe recipe = SpecOf("fb2s");
  recipe.elementCount = 1;
  auto model = test::BuildGeneratedProject(recipe);
  ASSERT_NE(model, nullptr);
  const std::optional<double> factor = Calculated(*model, folder.path(), "wedge", true);
  ASSERT_TRUE(factor.has_value());
  EXPECT_GE(*factor, 4.0 - 1e-9);
  EXPECT_LE(*factor, 4.02);
}

// One row of the table in examples/README.md: the example, the band its optimised target value
// must lie in, and the sign that turns the target into the value the table gives (an active
// earth pressure is the negative of the external work of the wall moving away from the soil).
struct ExampleCase {
  const char* name;
  double lower;
  double upper;
  double sign = 1.0;
};

std::ostream& operator<<(std::ostream& out, const ExampleCase& c) {
  return out << c.name;
}

// A closed form reached by the optimiser is met to the solver's precision, from either side.
const double kSolverTolerance = 1.0 - 1e-7;
const double kPrandtl = 2.0 * (2.0 + std::numbers::pi) * 40.0;  // B (2 + pi) c
const double kInfiniteSlope = std::tan(30.0 * std::numbers::pi / 180.0) / 0.5;
// The slope saturated up to its surface: hydrostatic pressure under the sloping water table,
// F = (gamma' - gamma_w tan^2 beta) / gamma_r * tan phi / tan beta with tan beta = 0.5.
const double kSaturatedSlope = (10.0 - 10.0 * 0.25) / 20.0 * kInfiniteSlope;
double RankineForce(double gamma, double height, double phi, double c, double q, bool active) {
  const double angle = (45.0 + (active ? -1.0 : 1.0) * phi / 2.0) * std::numbers::pi / 180.0;
  const double k = std::tan(angle) * std::tan(angle);
  return 0.5 * gamma * height * height * k + q * height * k +
         (active ? -2.0 : 2.0) * c * height * std::sqrt(k);
}
// The wall of ea2afl: the best plane wedge from the wall's foot at angle t with its weight, the
// part of the basement slab (20 kN/m² at depth 1.5 m from x = 0.5 to 15) and the footing load
// (60 kN/m at x = 0.5) inside it (Culmann).
double CulmannForce() {
  double best = 0.0;
  for (int i = 1; i < 600000; ++i) {
    const double t = (30.0 + i * 1e-4) * std::numbers::pi / 180.0;
    const double reach = 3.5 / std::tan(t);  // the wedge's width at the depth of the loads
    const double loads = 20.0 * std::clamp(reach - 0.5, 0.0, 14.5) + (reach >= 0.5 ? 60.0 : 0.0);
    best = std::max(best, (0.5 * 18.0 * 25.0 / std::tan(t) + loads) * std::tan(t - std::numbers::pi / 6.0));
  }
  return best;
}

const ExampleCase kCases[] = {
    // A factor of safety or limit load from a mechanism lies above the exact value.
    {"fb1s", kInfiniteSlope* kSolverTolerance, kInfiniteSlope * 1.01},
    {"fb2s", 3.772, 3.90},  // lower bound of gamma H / c; one wedge gives 4
    {"fb3sw", kInfiniteSlope* kSolverTolerance, kInfiniteSlope * 1.01},
    {"fb4sko", 1.78, 1.89},  // without the anchors 1.28
    {"fb5sp", 1.45, 1.55},   // without the pile 1.28
    {"fb6sb", 1.36, 1.45},   // without the block 1.28
    // Without its water line 1.1547, as fb1s (WaterLineDeleted).
    {"fb7sw", kSaturatedSlope* kSolverTolerance, kSaturatedSlope * 1.01},
    {"fu1a", kPrandtl, kPrandtl * 1.02},
    {"fu2ai", kPrandtl, 2.0 * 40.0 * (2.0 + 32.0 * std::tan(std::numbers::pi / 32.0)) + 1e-9},
    {"fu3ao", kPrandtl + 2.0 * 19.0, (kPrandtl + 2.0 * 19.0) * 1.03},
    {"footing", 505.0, 535.0},
    {"slope", 1.59, 1.65},
    // An earth pressure found by maximising over mechanisms: the active one lies below the exact
    // value, the passive one above it.
    {"ea1a", RankineForce(18.0, 5.0, 30.0, 0.0, 0.0, true) * 0.99,
     RankineForce(18.0, 5.0, 30.0, 0.0, 0.0, true), -1.0},
    {"ea2afl", CulmannForce() * 0.99, CulmannForce() + 1e-6, -1.0},
    {"ep1a", RankineForce(18.0, 5.0, 30.0, 0.0, 0.0, false),
     RankineForce(18.0, 5.0, 30.0, 0.0, 0.0, false) * 1.01},
    {"wa1ao", RankineForce(19.0, 5.0, 25.0, 10.0, 10.0, true) * 0.99,
     RankineForce(19.0, 5.0, 25.0, 10.0, 10.0, true), -1.0},
};

double MachineValue(const std::string& output, const std::string& key) {
  const std::size_t at = output.find(key + "=");
  if (at == std::string::npos) return NAN;
  const std::size_t start = at + key.size() + 1;
  const std::size_t end = output.find_first_of(" \n", start);
  double value = NAN;
  std::from_chars(output.data() + start, output.data() + end, value);
  return value;
}

class ExampleRun : public test::CalcFolder, public ::testing::WithParamInterface<ExampleCase> {
 protected:
  // zor-calc --optimise FILE with the swarm's first-load counts and the time limit out of reach:
  // a successful run with a usable value within the band. The value, NAN when there is none.
  double OptimisedValue(const std::string& file) {
    const ExampleCase& c = GetParam();
    const CalcRun run = Run(
        "--optimise --set particleCount=50 --set iter=200 --set fastShutdown=1 --set timeLimit=1e6 " + file);
    EXPECT_EQ(run.exitStatus, 0) << file << "\n" << run.err;
    EXPECT_NE(run.out.find("usable=1"), std::string::npos) << file << "\n" << run.out;
    EXPECT_NE(run.out.find("Optimierungsbewertung = erfolgreich"), std::string::npos) << file << "\n"
                                                                                      << run.out;
    const double value = c.sign * MachineValue(run.out, "targetValue");
    EXPECT_GE(value, c.lower) << file << "\n" << run.out;
    EXPECT_LE(value, c.upper) << file << "\n" << run.out;
    return value;
  }
};

// The table's two columns: the project optimised, and the calculation input that run wrote
// optimised again, each as the table shows it. In between, that calculation input, calculated
// once, gives the results it was written with, to the last bit: the objective zor-calc printed
// and the whole results file (edge forces included) but its date.
TEST_P(ExampleRun, OptimisedWithinItsBand) {
  const ExampleCase& c = GetParam();
  const std::string name = c.name;
  fs::copy_file(kExamples / (name + ".zor0"), dir_ / (name + ".zor0"));
  const double optimised = OptimisedValue(name + ".zor0");
  RecordProperty("value", std::to_string(optimised));
  const std::string optimisedResults = test::ReadFile(dir_ / (name + ".out"));
  const CalcRun reopened = Run(name + ".zor");
  EXPECT_EQ(reopened.exitStatus, 0) << reopened.err;
  EXPECT_EQ(reopened.err, "");  // no message
  EXPECT_EQ(c.sign * MachineValue(reopened.out, "targetValue"), optimised) << reopened.out;
  EXPECT_EQ(test::WithoutDates(test::ReadFile(dir_ / (name + ".out"))), test::WithoutDates(optimisedResults));
  const double again = OptimisedValue(name + ".zor");
  RecordProperty("again", std::to_string(again));
  // The table in examples/README.md, which the other documents quote, shows both values.
  const std::vector<std::string> figures = test::ExampleTableFigures(name);
  ASSERT_EQ(figures.size(), 2u) << "no row for " << name << " in examples/README.md";
  EXPECT_TRUE(test::ShowsTheValue(figures[0], optimised));
  EXPECT_TRUE(test::ShowsTheValue(figures[1], again));
}

INSTANTIATE_TEST_SUITE_P(Table, ExampleRun, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExampleCase>& info) {
                           return std::string(info.param.name);
                         });

// Every project under examples/ has its row in the table, and every row its project.
TEST(Examples, EveryFileHasItsRow) {
  std::set<std::string> files, rows;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() == ".zor0") files.insert(entry.path().stem().string());
  }
  for (const ExampleCase& c : kCases) rows.insert(c.name);
  EXPECT_EQ(files, rows);
  std::set<std::string> generated;
  for (const auto& example : AllExamples()) generated.insert(example.name);
  EXPECT_EQ(files, generated);
}

// The water line deleted: both water examples fall back to the dry slope of fb1s. The factor of
// the slope under still water (fb3sw) does not change, since buoyancy lowers the driving and the
// resisting force alike; the slope saturated up to its surface (fb7sw) leaves its band, so its
// row fails when the water line is lost.
TEST(Examples, WaterLineDeleted) {
  test::TestPlatform platform;
  test::ScratchFolder folder("examples");
  const struct {
    const char* name;
    bool dryWithinBand;
  } rows[] = {{"fb3sw", true}, {"fb7sw", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    test::ProjectRecipe recipe = SpecOf(row.name);
    recipe.waterTable.clear();
    auto model = test::BuildGeneratedProject(recipe);
    ASSERT_NE(model, nullptr);
    const std::optional<double> factor = Calculated(*model, folder.path(), row.name, true);
    ASSERT_TRUE(factor.has_value());
    EXPECT_GE(*factor, kInfiniteSlope * kSolverTolerance);
    EXPECT_LE(*factor, kInfiniteSlope * 1.01);
    const ExampleCase* band = std::find_if(std::begin(kCases), std::end(kCases), [&](const ExampleCase& c) {
      return c.name == std::string(row.name);
    });
    ASSERT_NE(band, std::end(kCases));
    EXPECT_EQ(band->lower <= *factor && *factor <= band->upper, row.dryWithinBand) << *factor;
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
  const double expected = 2.0 * 20.0 * (2.0 + 12.0 * std::tan(std::numbers::pi / 12.0));
  EXPECT_NEAR(MachineValue(run.out, "targetValue"), expected, 1e-9);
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
