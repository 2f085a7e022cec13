// The mechanism that a swarm keeps when ESC or the time limit ends it is evaluated once more at
// the end, however early the run is cut short: as the data file holds it, so that calculating
// the written file again gives its numbers to the last bit; and where that form of it fails
// although the mechanism itself did not, as it was accepted, to the last bit.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/dilatancy.h"
#include "analysis/optimisation.h"
#include "mesh/point_variables.h"
#include "platform/string_table.h"
#include "support/example_projects.h"
#include "support/fixture_projects.h"
#include "support/project_reopen.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace zor {
namespace {

// What an evaluation leaves for the result box, the results file and the drawing.
struct Outcome {
  std::vector<double> variables;
  double targetValue = 0.0;
  double tensionPenalty = 0.0;
  bool invalidGeometry = false;
  std::vector<double> normalForces;
  std::vector<double> velocities;

  explicit Outcome(const ModelArrays& m) {
    const OptimisationRecord& o = m.optimisation;
    variables.assign(o.variables.begin() + 1, o.variables.begin() + 1 + o.variableCount);
    targetValue = o.targetValue;
    tensionPenalty = o.tensionPenalty;
    invalidGeometry = o.invalidGeometry;
    for (int r = 1; r <= m.meshSizes.edgeCount; ++r) normalForces.push_back(m.meshEdges[r].N_eff);
    for (int k = 1; k <= m.meshSizes.elementCount; ++k) {
      velocities.push_back(m.elements[k].vx);
      velocities.push_back(m.elements[k].vy);
    }
  }
};

// The outcomes agree to the last bit.
void ExpectSameEvaluation(const Outcome& a, const Outcome& b, const std::string& name) {
  EXPECT_EQ(a.targetValue, b.targetValue) << name;
  EXPECT_EQ(a.tensionPenalty, b.tensionPenalty) << name;
  EXPECT_EQ(a.invalidGeometry, b.invalidGeometry) << name;
  EXPECT_EQ(a.normalForces, b.normalForces) << name;
  EXPECT_EQ(a.velocities, b.velocities) << name;
}

// The variables of the mechanism placed from `variables` and taken over as its data file holds
// it: what a run that keeps it ends with (a new packing of the stored points).
std::vector<double> StoredVariables(const ModelArrays& prepared, const std::vector<double>& variables) {
  auto placed = MakeModel();
  *placed = prepared;
  MeshSizes& sizes = placed->meshSizes;
  OptimisationRecord& o = placed->optimisation;
  for (int j = 1; j <= static_cast<int>(variables.size()); ++j) o.variables[j] = variables[j - 1];
  UnpackPointVariables(sizes.pointCount, placed->meshPoints, o.variableCount, o.variables, sizes.vflag,
                       placed->objectCounts, placed->layers, placed->projectSettings, sizes,
                       sizes.columnCountCopy);
  if (TakeOverStoredProject(*placed) != 0) return {};
  return Outcome(*placed).variables;
}

// Records every evaluation of the swarm as its progress line appears, and asks to cancel (ESC)
// or moves the clock past the time limit once `stopAfter` evaluations are done.
class StoppingPlatform : public test::TestPlatform {
 public:
  StoppingPlatform(const ModelArrays& model, int stopAfter, bool byTimeLimit)
      : model_(model), stopAfter_(stopAfter), byTimeLimit_(byTimeLimit) {
    clock = [this] { return byTimeLimit_ && Stopped() ? 1e6 : 0.0; };
  }

  void ShowStatusText(const std::string& text) override {
    TestPlatform::ShowStatusText(text);
    evaluations.emplace_back(model_);
  }
  bool CancelRequested() override { return !byTimeLimit_ && Stopped(); }

  std::vector<Outcome> evaluations;

 private:
  bool Stopped() const { return static_cast<int>(evaluations.size()) >= stopAfter_; }

  const ModelArrays& model_;
  int stopAfter_;
  bool byTimeLimit_;
};

namespace fs = std::filesystem;

struct Setting {
  const char* name;
  int elements;              // of the one-row slope; 0: the slope split into two rows
  bool fullDilatancySearch;  // polls ESC and the time limit inside the evaluation
};

// The slope after its single calculation, with a small swarm.
std::unique_ptr<ModelArrays> Prepared(const Setting& setting, AnalysisContext& context) {
  test::TestPlatform quiet;
  std::unique_ptr<ModelArrays> model;
  if (setting.elements > 0) {
    test::ProjectRecipe recipe = test::SlopeExample();
    recipe.elementCount = setting.elements;
    model = test::BuildGeneratedProject(recipe);
    if (!model) return nullptr;
    model->projectSettings.projectOpen = false;
    ApplyFirstLoadDefaults(*model, {});
  } else {
    test::ScratchFolder folder("kept");
    model = test::OpenTwoRowSlopeProject(folder.path());
    if (!model) return nullptr;
  }
  OptimisationRecord& o = model->optimisation;
  o.particleCount = 6;
  o.iter = 3;
  o.fastShutdown = false;
  o.preOptimiseAuxPoints = false;
  if (setting.fullDilatancySearch) {
    model->projectSettings.dilatancyOn = true;
    model->projectSettings.dilatancyOption = kDilatancyFullCombination;
    model->projectSettings.fpsi = 0.5;
  }
  CalculateOnce(*model, context);
  return model;
}

TEST(KeptMechanism, IsTheAcceptedOneAsStoredWhereverTheRunIsCutShort) {
  test::ScratchFolder folder("kept-stored");
  int storedDiffers = 0;
  for (const Setting& setting : {Setting{"12 elements", 12, false}, Setting{"two rows", 0, false},
                                 Setting{"5 elements, full dilatancy search", 5, true}}) {
    AnalysisContext preparedContext;
    const auto prepared = Prepared(setting, preparedContext);
    ASSERT_NE(prepared, nullptr) << setting.name;
    std::map<std::vector<double>, std::vector<double>> stored;  // StoredVariables by variables
    for (bool byTimeLimit : {false, true}) {
      for (int stopAfter = 1; stopAfter <= 40; ++stopAfter) {
        const std::string name = std::string(setting.name) + (byTimeLimit ? ", time limit" : ", ESC") +
                                 " after " + std::to_string(stopAfter) + " evaluations";
        auto model = MakeModel();
        *model = *prepared;
        AnalysisContext context;
        context.state = preparedContext.state;
        context.solver = preparedContext.solver;
        context.dilatancy.inOptimisation = true;
        StoppingPlatform platform(*model, stopAfter, byTimeLimit);
        model->optimisation.timeLimit = 1000.0;
        model->optimisation.startTime = 0.0;
        context.dilatancy.deadline = model->optimisation.timeLimit;
        OptimiseGeometryPSO(*model, context);
        const Outcome kept(*model);
        ASSERT_FALSE(platform.evaluations.empty()) << name;
        const bool ownResult = model->optimisation.storedGeometryDiffers;
        // The evaluation that accepted it: of the evaluations of that geometry (a start particle may
        // repeat one) the first with the smallest tension penalty, then target. A mechanism kept as
        // the file holds it is known by its stored points, its variables being packed anew from them.
        const Outcome* accepted = nullptr;
        for (const Outcome& e : platform.evaluations) {
          if (e.invalidGeometry) continue;
          if (!ownResult && !stored.contains(e.variables))
            stored[e.variables] = StoredVariables(*prepared, e.variables);
          if ((ownResult ? e.variables : stored[e.variables]) != kept.variables) continue;
          if (accepted == nullptr || e.tensionPenalty < accepted->tensionPenalty ||
              (e.tensionPenalty == accepted->tensionPenalty && e.targetValue < accepted->targetValue)) {
            accepted = &e;
          }
        }
        ASSERT_NE(accepted, nullptr) << name << ": the kept mechanism was never evaluated";
        if (ownResult) {
          // Its file form fails where it did not: it keeps the evaluation that accepted it.
          ++storedDiffers;
          EXPECT_FALSE(accepted->invalidGeometry || accepted->tensionPenalty != 0.0) << name;
          ExpectSameEvaluation(kept, *accepted, name);
          continue;
        }
        // The accepted mechanism as the file holds it, evaluated as a calculation of the file
        // written with it evaluates it.
        const auto again = test::CalculateAsWritten(*model, folder.path());
        ASSERT_NE(again, nullptr) << name;
        ExpectSameEvaluation(kept, Outcome(*again), name);
      }
    }
  }
  // A file form that fails where its mechanism did not is rare: not in these runs.
  EXPECT_EQ(storedDiffers, 0);
}

// The mechanism a long swarm run found on the slope saturated to its face (fb7sw: 200 particles,
// 1500 iterations, no fast shutdown): a surface slide about 1e-7 m deep, free of tension. Its
// coordinates rounded to the data file's ten digits leave a tension of about 5e-15: the run keeps
// its own result, and the summary box says that the stored geometry evaluates otherwise.
TEST(KeptMechanism, WhoseStoredFormHasTensionKeepsItsOwnResultAndSaysSo) {
  test::TestPlatform platform;
  test::ScratchFolder folder("kept-own");
  const double points[][2] = {
      {7.6800798338009901, 3.8400399169004951}, {8.6066158897473173, 4.3033079448736586},
      {9.9242281375031993, 4.9621140687515997}, {10.160610894888833, 5.0803054474444167},
      {10.38869660359396, 5.19434830179698},    {11.078725733007779, 5.5393628665038896},
      {11.303980790689659, 5.6519903953448294}, {6.7535437778546603, 3.3767718889273302},
      {8.6066158897473173, 4.3033078659807478}, {9.9242281375031993, 4.9621139682551538},
      {10.160610894888833, 5.0803051801944497}, {10.38869660359396, 5.1943482032000148},
      {11.078725733007779, 5.5393628068109688}, {11.529235848371544, 5.7646179241857718}};
  auto model = MakeModel();
  const fs::path examples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";
  ASSERT_EQ(LoadProjectAsAtStart(*model, (examples / "fb7sw.zor0").string()), 0);
  MeshSizes& sizes = model->meshSizes;
  ASSERT_EQ(sizes.pointCount, 14);
  for (int p = 1; p <= 14; ++p) {
    model->meshPoints[p].x = points[p - 1][0];
    model->meshPoints[p].y = points[p - 1][1];
  }
  OptimisationRecord& o = model->optimisation;
  ASSERT_EQ(PackPointVariables(sizes.pointCount, model->meshPoints, o.variableCount, o.variables, sizes.vflag,
                               sizes, sizes.columnCountCopy, model->objectCounts, model->layers,
                               model->projectSettings),
            0);
  AnalysisContext context;
  ApplyTargetBounds(o);
  o.evaluationCount = 2;
  EvaluateStoredMechanism(*model, context, [&](ModelArrays& own) { EvaluateMechanism(own, context); });
  EXPECT_TRUE(o.storedGeometryDiffers);
  EXPECT_FALSE(o.invalidGeometry);
  EXPECT_EQ(o.tensionPenalty, 0.0);
  EXPECT_NEAR(o.targetValue, 0.43301267335105431, 1e-12);
  EXPECT_EQ(o.evaluationCount, 4);  // the stored form and the mechanism itself
  for (int p = 1; p <= 14; ++p) EXPECT_EQ(model->meshPoints[p].x, points[p - 1][0]) << p;

  ResultSummary summary;
  summary.storedGeometryDiffers = o.storedGeometryDiffers;
  EXPECT_NE(FormatResultBox(summary).find(LoadString(kTextStoredGeometryDiffers)), std::string::npos);

  // The file written with these results holds the rounded mechanism, which has tension.
  const auto again = test::CalculateAsWritten(*model, folder.path());
  ASSERT_NE(again, nullptr);
  EXPECT_GT(again->optimisation.tensionPenalty, 0.0);
  EXPECT_LT(again->optimisation.tensionPenalty, 1e-12);
}

}  // namespace
}  // namespace zor
