// Loading, calculating and finishing a project file from end to end, without a window.
#include "analysis/calculation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "platform/string_table.h"
#include "support/footing_project.h"
#include "support/mesh_rejections.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

class CalculationTest : public ::testing::Test {
 protected:
  // Writes the footing as a calculation input file and returns its path.
  std::string WriteFooting(int k, double c, double gamma) {
    auto model = MakeModel();
    test::BuildPrandtlFootingModel(*model, k, c, gamma);
    const std::string path = (dir_ / "footing.zor").string();
    DeriveProjectFileNames(model->projectSettings, path);
    EXPECT_EQ(WriteDataFile(kInputFileExtension, *model), 0);
    return path;
  }

  test::ScratchFolder folder_{"calc"};
  fs::path dir_ = folder_.path();
  test::TestPlatform platform_;
};

// A refined slope mesh whose free points 32 and 34 stand on the far side of their two reference
// points, where their variables do not give them back: the calculation places them as its first
// evaluation does before anything is calculated, so the calculation input written with the
// results holds the mechanism that was calculated, and calculating it again gives the same numbers.
TEST_F(CalculationTest, FreePointsBeyondTheirReferencesAreCalculatedWhereTheWrittenFileHoldsThem) {
  const fs::path project = dir_ / "refined.zor";
  fs::copy_file(fs::path(ZOR_TEST_DATA_DIR) / "analysis" / "free_points_beyond_their_references.zor",
                project);
  auto model = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*model, project.string()), 0);
  const double storedX = model->meshPoints[32].x;
  AnalysisContext context;
  ASSERT_EQ(CalculateOnce(*model, context), 0);
  EXPECT_NE(model->meshPoints[32].x, storedX);  // placed before the calculation
  EXPECT_EQ(model->meshPoints[32].oldX, model->meshPoints[32].x);
  FinishCalculation(*model);
  auto again = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*again, project.string()), 0);
  EXPECT_EQ(again->meshPoints[32].x, model->meshPoints[32].x);
  AnalysisContext fresh;
  ASSERT_EQ(CalculateOnce(*again, fresh), 0);
  EXPECT_EQ(again->optimisation.targetValue, model->optimisation.targetValue);
  EXPECT_EQ(again->optimisation.tensionPenalty, model->optimisation.tensionPenalty);
  EXPECT_EQ(again->optimisation.invalidGeometry, model->optimisation.invalidGeometry);
  EXPECT_GT(model->optimisation.tensionPenalty, 0.0);
}

double PrandtlLimitLoad(int k, double c) {
  return 2.0 * c * (2.0 + 4.0 * k * std::tan(std::numbers::pi / (4.0 * k)));
}

TEST_F(CalculationTest, FootingFromFileGivesTheHandLimitLoad) {
  for (int k : {1, 3}) {
    const std::string path = WriteFooting(k, 20.0, 18.0);
    auto model = MakeModel();
    ASSERT_EQ(LoadAndBuildModel(*model, path), 0);
    EXPECT_TRUE(model->projectSettings.projectOpen);
    EXPECT_EQ(model->optimisation.particleCount, 50);  // first-load defaults
    AnalysisContext context;
    CalculateOnce(*model, context);
    EXPECT_FALSE(model->optimisation.invalidGeometry);
    EXPECT_EQ(model->optimisation.tensionPenalty, 0.0);
    ASSERT_EQ(FinishCalculation(*model), 0);
    EXPECT_NEAR(model->optimisation.limitLoad, PrandtlLimitLoad(k, 20.0), 1e-9) << k;
    EXPECT_NEAR(model->optimisation.targetValue, PrandtlLimitLoad(k, 20.0), 1e-9) << k;
  }
  EXPECT_TRUE(platform_.MessageIds().empty());
  EXPECT_EQ(platform_.messageTexts.size(), 2u);  // one result box per calculation
}

// A project name that names a device or a named pipe is refused before it is opened, with the
// file message: /dev/zero would be read for ever, a pipe without a writer never opens.
TEST_F(CalculationTest, SpecialFilesAreRefusedAtOnce) {
  const fs::path zeros = dir_ / "zeros.zor0";
  fs::create_symlink("/dev/zero", zeros);
  const fs::path pipe = dir_ / "pipe.zor0";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& path : {zeros, pipe, dir_}) {
    SCOPED_TRACE(path.string());
    auto model = MakeModel();
    ReadFailure failure;
    EXPECT_EQ(LoadAndBuildModel(*model, path.string(), {}, &failure), -1);
    EXPECT_EQ(failure.reason, kReasonCannotOpen);
    EXPECT_FALSE(model->projectSettings.projectOpen);
  }
  std::vector<std::string> said;
  for (const fs::path& path : {zeros, pipe, dir_}) {
    said.push_back("Lese oder Schreibfehler\r-> Projektende\r\r" + path.string() +
                   "\rDatei lässt sich nicht öffnen");
  }
  EXPECT_EQ(platform_.messageTexts, said);
  EXPECT_EQ(platform_.messageCaptions, std::vector<std::string>(3, "IO- Fehler"));
}

TEST_F(CalculationTest, SurchargeOnTheExitSurfaceAddsItsResultant) {
  auto model = MakeModel();
  test::BuildPrandtlFootingModel(*model, 3, 20.0, 18.0);
  SurfaceLoadRecord& load = model->surfaceLoads[1];  // on the passive wedge, x = 2 .. 4
  load.AktivFlag = 1;
  load.x_AnfOrt = 4.0;  // given right to left: the fitting orders it
  load.x_EndOrt = 2.0;
  load.Fn_Anf = 15.0;
  load.Fn_End = 15.0;
  model->objectCounts.surfaceLoadCount = 1;
  model->objectCounts.surfaceLoadPointCount = 2;
  const std::string path = (dir_ / "surcharge.zor").string();
  DeriveProjectFileNames(model->projectSettings, path);
  ASSERT_EQ(WriteDataFile(kInputFileExtension, *model), 0);
  auto loaded = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*loaded, path), 0);
  AnalysisContext context;
  CalculateOnce(*loaded, context);
  ASSERT_EQ(FinishCalculation(*loaded), 0);
  EXPECT_NEAR(loaded->optimisation.limitLoad, PrandtlLimitLoad(3, 20.0) + 15.0 * 2.0, 1e-9);
  EXPECT_NEAR(loaded->elements[1].OLast_y, -30.0, 1e-12);  // the passive wedge carries the load
}

TEST_F(CalculationTest, FinishWritesResultsAndInputAndTheProjectFileOnlyWhenMissing) {
  const std::string path = WriteFooting(2, 10.0, 0.0);
  auto model = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*model, path), 0);
  AnalysisContext context;
  CalculateOnce(*model, context);
  ASSERT_EQ(FinishCalculation(*model), 0);
  EXPECT_TRUE(fs::exists(dir_ / "footing.out"));
  EXPECT_TRUE(fs::exists(dir_ / "footing.zor0"));
  EXPECT_TRUE(model->projectSettings.resultsPresent);
  // A second calculation rewrites the input but leaves the project file alone.
  std::ofstream(dir_ / "footing.zor0", std::ios::trunc) << "user's project\n";
  CalculateOnce(*model, context);
  ASSERT_EQ(FinishCalculation(*model), 0);
  std::ifstream project(dir_ / "footing.zor0");
  std::string line;
  std::getline(project, line);
  EXPECT_EQ(line, "user's project");
  // The rewritten input loads again to the same result.
  auto reloaded = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*reloaded, path), 0);
  CalculateOnce(*reloaded, context);
  EXPECT_DOUBLE_EQ(reloaded->optimisation.targetValue, model->optimisation.targetValue);
}

TEST_F(CalculationTest, FailedLoadLeavesTheModelAsItWas) {
  const std::string path = WriteFooting(2, 10.0, 0.0);
  auto model = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*model, path), 0);
  const std::string bad = (dir_ / "bad.zor").string();
  std::ofstream(bad) << "MINMAX\r\n1 2 3\r\n";  // ends inside the file
  EXPECT_EQ(LoadAndBuildModel(*model, bad), -1);
  EXPECT_EQ(model->projectSettings.path, path);
  EXPECT_EQ(model->meshSizes.elementCount, 4);
  EXPECT_EQ(LoadAndBuildModel(*model, (dir_ / "missing.zor").string()), -1);
  // The file message says where and why.
  const std::string fileError = LoadString(kTextIoError) + "\r\r";
  EXPECT_EQ(platform_.messageTexts,
            (std::vector<std::string>{
                fileError + bad + "\rZeile 2: Dateiende vor dem Abschnitt AUTOTYP",
                fileError + (dir_ / "missing.zor").string() + "\rDatei lässt sich nicht öffnen",
            }));
  EXPECT_EQ(platform_.beeps.size(), 2u);
  EXPECT_EQ(model->meshSizes.elementCount, 4);
}

// A file without DIVERS takes a new project's weights, whatever the model held before: the same
// file calculates to one value in the window, after any other project, and in the batch program.
TEST_F(CalculationTest, AFileWithoutWeightsTakesANewProjectsWeights) {
  const std::string path = WriteFooting(2, 10.0, 18.0);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t from = bytes.find("\nDIVERS\r\n") + 1;
  const std::size_t to = bytes.find("\nSCHICHTPARAMETER\r\n") + 1;
  ASSERT_LT(from, to);
  const std::string without = (dir_ / "without.zor").string();
  std::ofstream(without, std::ios::binary) << bytes.substr(0, from) + bytes.substr(to);

  auto model = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*model, path), 0);
  model->groundWater.gamma_w = 25.0;  // what another project held
  model->projectSettings.ggz = -2.0;
  model->projectSettings.ggx = 0.5;
  ASSERT_EQ(LoadAndBuildModel(*model, without), 0);
  EXPECT_EQ(model->groundWater.gamma_w, 10.0);
  EXPECT_EQ(model->projectSettings.ggz, -1.0);
  EXPECT_EQ(model->projectSettings.ggx, 0.0);
  AnalysisContext context;
  CalculateOnce(*model, context);
  EXPECT_NEAR(model->optimisation.targetValue, 2.0 * 10.0 * (2.0 + 8.0 * std::tan(std::numbers::pi / 8.0)),
              1e-9);
}

TEST_F(CalculationTest, DamagedMeshFilesAreRefusedByTheLoader) {
  // Counts that the reader derives from the file itself cannot be damaged through a file.
  const std::set<std::string> derivedByTheReader = {"free edges miscounted", "displacement edges miscounted"};
  for (const test::Rejection& row : test::TopologyRejections()) {
    if (derivedByTheReader.count(row.rule) != 0) continue;
    auto damaged = test::Damaged(row);
    damaged->projectSettings.ggz = -1.0;
    damaged->optimisation.ZielFlag = 1;
    const std::string path = (dir_ / "damaged.zor").string();
    DeriveProjectFileNames(damaged->projectSettings, path);
    ASSERT_EQ(WriteDataFile(kInputFileExtension, *damaged), 0) << row.rule;
    auto model = MakeModel();
    EXPECT_EQ(LoadAndBuildModel(*model, path), -1) << row.rule;
    EXPECT_FALSE(model->projectSettings.projectOpen) << row.rule;
  }
}

TEST_F(CalculationTest, UnwritableResultsAreReportedOnce) {
  const std::string path = WriteFooting(1, 10.0, 0.0);
  auto model = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*model, path), 0);
  AnalysisContext context;
  CalculateOnce(*model, context);
  model->projectSettings.resultsFilePath = (dir_ / "no-folder" / "x.out").string();
  CalculationFiles written;
  EXPECT_EQ(FinishCalculation(*model, false, &written), -1);
  // The caller shows the file error: the calculation reports what happened, and shows nothing.
  EXPECT_EQ(written.failure.result, DataFileWrite::kFailed);
  EXPECT_EQ(written.failure.path, fs::path(model->projectSettings.resultsFilePath));
  EXPECT_TRUE(platform_.MessageIds().empty());
  EXPECT_TRUE(platform_.beeps.empty());
  EXPECT_TRUE(fs::exists(dir_ / "footing.zor0"));  // the other files are still written
  EXPECT_TRUE(written.projectFileWritten);
}

TEST(ResultBox, TextLines) {
  ResultSummary summary;
  summary.targetValue = 1.234567;
  summary.ZielFlag = 2;
  EXPECT_EQ(FormatResultBox(summary), "Standsicherheit =         1.23457         ");
  summary.tensionPenalty = 0.5;
  summary.ZielFlag = 1;
  summary.targetValue = 1e12;
  EXPECT_EQ(FormatResultBox(summary),
            "Äußere Arbeit =keine zulässige  Lösung\rSumme der Zugkräfte =        0.500000         ");
  summary.showRunLines = true;
  summary.evaluationCount = 1234;
  summary.elapsedSeconds = 3.14159;
  summary.optimisationStatus = 2;
  summary.tensionPenalty = 0.0;
  summary.targetValue = 2.5e7;
  EXPECT_EQ(FormatResultBox(summary),
            "Funktionsaufrufe =                1234\r"
            "Äußere Arbeit =        0.250000E+08     \r"
            "Zeitdauer der Optimierung in Sek.=      3.14\r"
            "Optimierungsbewertung = erfolgreich");
  EXPECT_EQ(OptimisationVerdictId(7), 5014);
  EXPECT_EQ(OptimisationVerdictId(-3), 5017);
}

}  // namespace
}  // namespace zor
