// Calculating an unchanged project again, saving and reopening it, or starting an optimisation
// that keeps its start leaves the mechanism and the objective to the last bit: placed anew from
// the variables packed from them, points would creep in their last bits at every calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/optimisation.h"
#include "calc_runner.h"
#include "datafile/data_file_writer.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

// Every point and the objective, bit for bit.
struct Mechanism {
  std::vector<std::uint64_t> bits;
  bool operator==(const Mechanism&) const = default;
};

Mechanism Take(const ModelArrays& m) {
  Mechanism taken;
  auto add = [&](double value) { taken.bits.push_back(std::bit_cast<std::uint64_t>(value)); };
  for (int p = 1; p <= m.meshSizes.pointCount; ++p) {
    add(m.meshPoints[p].x);
    add(m.meshPoints[p].y);
  }
  add(m.optimisation.targetValue);
  add(m.optimisation.tensionPenalty);
  add(m.optimisation.invalidGeometry ? 1.0 : 0.0);
  return taken;
}

std::vector<fs::path> ExampleFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() == ".zor0") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Opened as the window opens it, calculated once and finished (results and calculation input
// written, the geometry refreshed), as the window does after every calculation.
std::unique_ptr<ModelArrays> Opened(const fs::path& file) {
  auto model = MakeModel();
  if (LoadProjectAsAtStart(*model, file.string()) != 0) return nullptr;
  return model;
}

void CalculateAndFinish(ModelArrays& model) {
  AnalysisContext context;
  CalculateOnce(model, context);
  FinishCalculation(model);
}

class StableRecalculation : public testing::Test {
 protected:
  fs::path Copy(const fs::path& example) {
    const fs::path copy = folder.path() / example.filename();
    fs::copy_file(example, copy, fs::copy_options::overwrite_existing);
    return copy;
  }

  test::TestPlatform platform;
  test::ScratchFolder folder{"recalculation"};
};

TEST_F(StableRecalculation, EveryExampleCalculatesAlikeAgainAndAfterReopening) {
  const std::vector<fs::path> examples = ExampleFiles();
  ASSERT_GE(examples.size(), 15u);
  for (const fs::path& example : examples) {
    SCOPED_TRACE(example.filename().string());
    const fs::path project = Copy(example);
    auto model = Opened(project);
    ASSERT_NE(model, nullptr);
    CalculateAndFinish(*model);
    const Mechanism first = Take(*model);
    const fs::path input = DataFilePath(model->projectSettings, kInputFileExtension);
    const std::string written = test::ReadFile(input);
    for (int run = 2; run <= 5; ++run) {
      CalculateAndFinish(*model);
      EXPECT_TRUE(Take(*model) == first) << "calculation " << run;
      EXPECT_EQ(test::ReadFile(input), written) << "calculation " << run;
    }

    // The calculation input reopened and calculated, twice: the same mechanism and the same file,
    // and the window's: its calculation took the project as that file holds it.
    std::vector<Mechanism> reopened;
    for (int round = 1; round <= 2; ++round) {
      auto again = Opened(input);
      ASSERT_NE(again, nullptr);
      CalculateAndFinish(*again);
      reopened.push_back(Take(*again));
      EXPECT_EQ(test::ReadFile(input), written) << "reopened " << round;
    }
    EXPECT_TRUE(reopened[0] == reopened[1]);
    EXPECT_TRUE(reopened[0] == first);
  }
}

// Points as they stand.
std::vector<std::uint64_t> Places(const ModelArrays& m) {
  Mechanism taken = Take(m);
  taken.bits.resize(2 * m.meshSizes.pointCount);
  return taken.bits;
}

// The calculation leaves the points where the loaded project has them. An optimisation's first
// particle is the mechanism as calculated; with nothing else to try, the swarm keeps it and
// evaluates it again: the same mechanism, bit for bit. So does a pre-optimisation of the
// auxiliary points that runs out of time before its first candidate.
TEST_F(StableRecalculation, AnOptimisationThatKeepsItsStartKeepsItToTheLastBit) {
  struct Row {
    const char* example;
    bool swarm;
  };
  for (const Row& row : {Row{"slope.zor0", true}, Row{"footing.zor0", true}, Row{"fu2ai.zor0", true},
                         Row{"slope.zor0", false}}) {
    SCOPED_TRACE(std::string(row.example) + (row.swarm ? ", swarm" : ", pre-optimisation"));
    auto model = Opened(Copy(kExamples / row.example));
    ASSERT_NE(model, nullptr);
    const std::vector<std::uint64_t> loaded = Places(*model);
    AnalysisContext context;
    CalculateOnce(*model, context);
    EXPECT_TRUE(Places(*model) == loaded);
    const Mechanism calculated = Take(*model);
    OptimisationRecord& o = model->optimisation;
    o.usePso = row.swarm;
    o.preOptimiseAuxPoints = !row.swarm;
    o.particleCount = 1;
    o.iter = 0;
    if (!row.swarm) o.timeLimit = 1e-12;
    MeshSessionState session;
    Optimise(*model, context, session);
    EXPECT_TRUE(Take(*model) == calculated);
  }
}

// The mechanism an optimisation leaves is what the window shows, saves and calculates again: the
// finishing step packs the variables from it without moving a point, and a calculation of it
// gives the optimised value to the last bit.
TEST_F(StableRecalculation, AnOptimisedMechanismCalculatesToItsValue) {
  for (const char* example : {"slope.zor0", "fb1s.zor0", "footing.zor0", "fu2ai.zor0"}) {
    SCOPED_TRACE(example);
    auto model = Opened(Copy(kExamples / example));
    ASSERT_NE(model, nullptr);
    AnalysisContext context;
    CalculateOnce(*model, context);
    OptimisationRecord& o = model->optimisation;
    o.iter = 20;
    o.timeLimit = 1e6;
    MeshSessionState session;
    Optimise(*model, context, session);
    const Mechanism optimised = Take(*model);
    const double target = o.targetValue;
    FinishCalculation(*model);
    EXPECT_TRUE(Places(*model) ==
                std::vector<std::uint64_t>(optimised.bits.begin(), optimised.bits.end() - 3));
    CalculateAndFinish(*model);
    EXPECT_TRUE(Places(*model) ==
                std::vector<std::uint64_t>(optimised.bits.begin(), optimised.bits.end() - 3));
    // A factor of safety's root search starts afresh in a single calculation: the same root.
    EXPECT_DOUBLE_EQ(model->optimisation.targetValue, target);
  }
}

}  // namespace
}  // namespace zor
