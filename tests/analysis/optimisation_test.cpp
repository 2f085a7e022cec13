// The particle swarm and the optimise command: reproducibility, time limit, cancel, and the
// critical mechanisms of two textbook cases.
#include "analysis/optimisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/pre_optimisation.h"
#include "platform/string_table.h"
#include "support/example_projects.h"
#include "support/test_platform.h"

namespace zor {
namespace {

using test::BuildGeneratedProject;
using test::ProjectRecipe;

// First-load defaults and one calculation, as after opening a project.
void Calculate(ModelArrays& m, AnalysisContext& context, int particles, int iterations) {
  m.projectSettings.projectOpen = false;
  ApplyFirstLoadDefaults(m, {});
  m.optimisation.particleCount = particles;
  m.optimisation.iter = iterations;
  m.optimisation.preOptimiseAuxPoints = false;
  CalculateOnce(m, context);
}

// A dry slope of height 6 m at 45 degrees, one block from the toe to the crest.
ProjectRecipe OneBlockSlope(double phi, double c) {
  return test::GeneratedRecipe({{{{-20.0, 0.0}, {0.0, 0.0}, {6.0, 6.0}, {30.0, 6.0}}, 18.0, 18.0, phi, c}},
                               {-20.0, -10.0, 30.0, 10.0}, GeneratedMeshKind::kSlope, 1,
                               {{{0.0, 0.0}, {12.0, 6.0}, {9.0, 6.0}, {6.0, 2.0}}});
}

// The smallest factor of safety of a rigid wedge sliding on a plane through the toe of a slope
// of height H and face angle beta: F(theta) = (c L + W cos(theta) tan(phi)) / (W sin(theta)).
double CulmannSafetyFactor(double H, double beta, double gamma, double phi, double c) {
  const double tanPhi = std::tan(phi * std::numbers::pi / 180.0);
  double best = 1e300;
  for (int i = 1; i < 200000; ++i) {
    const double theta = beta * i / 200000.0;
    const double L = H / std::sin(theta);
    const double W = 0.5 * gamma * H * H * std::sin(beta - theta) / (std::sin(beta) * std::sin(theta));
    best = std::min(best, (c * L + W * std::cos(theta) * tanPhi) / (W * std::sin(theta)));
  }
  return best;
}

TEST(StandardNormalDeviate, MomentsOfManyDraws) {
  UniformRandom random;
  random.Next(12345);
  double sum = 0.0, squares = 0.0, tail = 0.0;
  const int count = 200000;
  for (int i = 0; i < count; ++i) {
    const double z = StandardNormalDeviate(random);
    sum += z;
    squares += z * z;
    if (std::abs(z) > 2.0) tail += 1.0;
  }
  EXPECT_NEAR(sum / count, 0.0, 0.01);
  EXPECT_NEAR(squares / count, 1.0, 0.02);
  EXPECT_NEAR(tail / count, 0.0455, 0.003);  // two-sided tail beyond 2 sigma
}

TEST(ParticleSwarm, OneBlockSlopeFindsTheCriticalPlane) {
  test::TestPlatform platform;
  auto model = BuildGeneratedProject(OneBlockSlope(25.0, 8.0));
  ASSERT_NE(model, nullptr);
  AnalysisContext context;
  MeshSessionState session;
  Calculate(*model, context, 20, 60);
  const double start = model->optimisation.targetValue;
  const ResultSummary summary = Optimise(*model, context, session);
  const double expected = CulmannSafetyFactor(6.0, std::numbers::pi / 4.0, 18.0, 25.0, 8.0);
  EXPECT_EQ(summary.optimisationStatus, kSwarmConverged);
  EXPECT_LE(model->optimisation.targetValue, start);
  EXPECT_NEAR(model->optimisation.targetValue, expected, 0.005 * expected);
  EXPECT_GE(model->optimisation.targetValue, expected * (1.0 - 1e-9));  // an upper bound
  EXPECT_EQ(model->optimisation.tensionPenalty, 0.0);
}

TEST(ParticleSwarm, UndrainedFootingStaysAboveThePrandtlLoad) {
  test::TestPlatform platform;
  ProjectRecipe recipe = test::FootingExample();
  recipe.layers[0].phi = 0.0;
  recipe.layers[0].c = 20.0;
  auto model = BuildGeneratedProject(recipe);
  ASSERT_NE(model, nullptr);
  AnalysisContext context;
  MeshSessionState session;
  Calculate(*model, context, 20, 40);
  const double start = model->optimisation.targetValue;
  Optimise(*model, context, session);
  const double footingWidth = 2.0;
  EXPECT_LT(model->optimisation.targetValue, start);
  EXPECT_GE(model->optimisation.targetValue, (2.0 + std::numbers::pi) * 20.0 * footingWidth);
}

TEST(ParticleSwarm, RunsRepeatExactly) {
  test::TestPlatform platform;
  double targets[2] = {0.0, 0.0};
  std::vector<double> variables[2];
  for (int run = 0; run < 2; ++run) {
    auto model = BuildGeneratedProject(test::SlopeExample());
    ASSERT_NE(model, nullptr);
    AnalysisContext context;
    MeshSessionState session;
    Calculate(*model, context, 8, 5);
    Optimise(*model, context, session);
    targets[run] = model->optimisation.targetValue;
    variables[run].assign(model->optimisation.variables.begin(),
                          model->optimisation.variables.begin() + model->optimisation.variableCount + 1);
  }
  EXPECT_EQ(targets[0], targets[1]);
  EXPECT_EQ(variables[0], variables[1]);
}

TEST(ParticleSwarm, TimeLimitAndCancelEndTheRunWithTheirVerdicts) {
  struct Case {
    bool cancel;
    int status;
    int verdict;
  };
  for (const Case c : {Case{false, kSwarmTargetMode, 5011}, Case{true, kSwarmCancelled, 5013}}) {
    test::TestPlatform platform;
    double now = 0.0;
    platform.clock = [&] { return now += 1.0; };  // every reading one second later
    auto model = BuildGeneratedProject(test::SlopeExample());
    ASSERT_NE(model, nullptr);
    AnalysisContext context;
    MeshSessionState session;
    Calculate(*model, context, 10, 50);
    model->optimisation.timeLimit = 30.0;
    platform.cancel = c.cancel;
    const ResultSummary summary = Optimise(*model, context, session);
    EXPECT_EQ(summary.optimisationStatus, c.status);
    EXPECT_EQ(OptimisationVerdictId(summary.optimisationStatus), c.verdict);
    EXPECT_NE(FormatResultBox(summary).find(LoadString(c.verdict)), std::string::npos);
    EXPECT_FALSE(model->optimisation.invalidGeometry);
    EXPECT_EQ(model->optimisation.evaluationCount, 0);  // reset by the command
  }
}

TEST(ParticleSwarm, InvalidStartEndsAtOnce) {
  test::TestPlatform platform;
  auto model = BuildGeneratedProject(test::SlopeExample());
  ASSERT_NE(model, nullptr);
  AnalysisContext context;
  MeshSessionState session;
  Calculate(*model, context, 10, 5);
  model->projectSettings.ymin = 5.0;  // every lower point now lies outside the rectangle
  const ResultSummary summary = Optimise(*model, context, session);
  EXPECT_EQ(summary.optimisationStatus, kSwarmStartInvalid);
  EXPECT_EQ(summary.evaluationCount, 3);  // the calculation, the start particle, the final one
}

TEST(PreOptimisation, NeverWorsensTheSlopeAndEndsWithoutAStatus) {
  test::TestPlatform platform;
  auto model = BuildGeneratedProject(test::SlopeExample());
  ASSERT_NE(model, nullptr);
  AnalysisContext context;
  MeshSessionState session;
  Calculate(*model, context, 10, 5);
  const double start = model->optimisation.targetValue;
  model->optimisation.preOptimiseAuxPoints = true;
  model->optimisation.usePso = false;
  const ResultSummary summary = Optimise(*model, context, session);
  EXPECT_LE(model->optimisation.targetValue, start);
  EXPECT_EQ(summary.optimisationStatus, 0);  // "erneut starten"
  EXPECT_FALSE(model->optimisation.preOptimiseAuxPoints);
  EXPECT_FALSE(model->optimisation.keepGeometry);
  EXPECT_EQ(platform.messageTexts.size(), 1u);  // the summary box
}

// The dry slope of the standard examples with its generated mechanism, which no candidate of the
// grid beats: the mesh goes back as it was. Before a swarm, which starts from the variables that
// placed it, they stay as they were: a new packing of the same points would give other variables
// (the unpacking moves the inner end of the displacement edge and rounds its circle
// intersections). Without a swarm the run ends on the mechanism as its file holds it: the same
// points and the same target.
TEST(PreOptimisation, FindingNothingBetterLeavesTheMechanismAsItWas) {
  test::TestPlatform platform;
  ProjectRecipe recipe;
  for (const test::StandardExample& example : test::StandardExamples()) {
    if (example.name == "fb1s") recipe = example.recipe;
  }
  auto model = BuildGeneratedProject(recipe);
  ASSERT_NE(model, nullptr);
  AnalysisContext context;
  MeshSessionState session;
  Calculate(*model, context, 10, 5);
  const OptimisationRecord start = model->optimisation;
  ASSERT_FALSE(start.invalidGeometry);
  auto calculated = MakeModel();
  *calculated = *model;
  // Before a swarm (which, with one particle and no sweep, only evaluates its start once more).
  OptimisationRecord& o = model->optimisation;
  o.preOptimiseAuxPoints = true;
  o.usePso = true;
  o.particleCount = 1;
  o.iter = 0;
  // The variables of every progress line: the first is the pre-optimisation's start (the
  // mechanism as its file holds it), the last the swarm's start particle.
  struct Watching : test::TestPlatform {
    explicit Watching(const OptimisationRecord& record) : o(record) {}
    void ShowStatusText(const std::string& text) override {
      TestPlatform::ShowStatusText(text);
      if (text != LoadString(250)) placings.emplace_back(o.variables.begin(), o.variables.end());
    }
    const OptimisationRecord& o;
    std::vector<std::vector<double>> placings;
  } watching(o);
  const ResultSummary summary = Optimise(*model, context, session);
  EXPECT_GT(summary.evaluationCount, 1000);  // it searched
  ASSERT_GE(watching.placings.size(), 2u);
  EXPECT_TRUE(watching.placings.front() == watching.placings.back());

  // Without a swarm.
  *model = *calculated;
  o.preOptimiseAuxPoints = true;
  o.usePso = false;
  Optimise(*model, context, session);
  for (int p = 1; p <= model->meshSizes.pointCount; ++p) {
    EXPECT_EQ(model->meshPoints[p].x, calculated->meshPoints[p].x) << p;
    EXPECT_EQ(model->meshPoints[p].y, calculated->meshPoints[p].y) << p;
  }
  EXPECT_EQ(o.targetValue, start.targetValue);
}

}  // namespace
}  // namespace zor
