// The evaluation's checks: which message the first evaluation shows, and that later evaluations
// fail silently with the failure value.
#include "analysis/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/calculation.h"
#include "loads/layer_polygons.h"
#include "support/example_projects.h"
#include "support/footing_project.h"
#include "support/mesh_builder.h"
#include "support/test_platform.h"

namespace zor {
namespace {

// The Prandtl footing (k = 2) ready for evaluations, as after loading it.
std::unique_ptr<ModelArrays> Footing() {
  // The steps follow the order a load runs them in: the mesh is prepared first, then the
  // first-load defaults, then the target bounds. A preparation status other than 0 fails the
  // calling test, but the model is still returned.
  auto model = MakeModel();
  test::BuildPrandtlFootingModel(*model, 2, 20.0, 18.0);
  EXPECT_EQ(test::PrepareMesh(*model), 0);
  ApplyFirstLoadDefaults(*model, {});
  ApplyTargetBounds(model->optimisation);
  return model;
}

// Each row breaks a freshly built footing in one way. firstMessages is the exact ordered list of
// message ids the first evaluation must show. An empty list means even the first evaluation fails
// without a message.
struct FailureRow {
  const char* condition;
  std::function<void(ModelArrays&)> damage;
  std::vector<int> firstMessages;  // shown by the first evaluation
};

TEST(EvaluationChecks, FirstEvaluationReportsLaterOnesFailSilently) {
  const FailureRow rows[] = {
      {"point outside the model rectangle", [](ModelArrays& m) { m.projectSettings.ymin = -0.5; }, {}},
      {"inner edge crossing the ground line",
       [](ModelArrays& m) {
         m.meshPoints[2].y = 0.5;  // the fan centre above the ground: the fan edges cross it
       },
       {kTextGroundLineCrossed}},
      {"element polygon crossing itself",
       [](ModelArrays& m) {
         // Swapping both coordinates exchanges the places of two neighbouring fan points, so an
         // element whose corners run through them crosses itself, and its weights cannot be
         // computed.
         std::swap(m.meshPoints[3].x, m.meshPoints[4].x);
         std::swap(m.meshPoints[3].y, m.meshPoints[4].y);
       },
       {kTextWeightsFailed}},
      {"zero-length displacement edge",
       [](ModelArrays& m) {
         m.meshPoints[1].x = 2.0;  // the footing's left end onto its right end: its wedge collapses
       },
       {kTextDegenerateMechanism, kTextWeightsFailed, kTextEdgeSystemSingular, kTextStaticsFailed}},
      // A mechanism that has all but collapsed is no result: a kinematic edge shorter than 1e-9 W
      // or an element area below 1e-12 W^2 (W = 12 m here).
      {"footing end slid onto the fan centre (edge 1e-10 m, area 5e-11 m2)",
       [](ModelArrays& m) { m.meshPoints[1].x = 2.0 - 1e-10; },
       {kTextDegenerateMechanism}},
      {"fan point slid onto its neighbour",
       [](ModelArrays& m) {
         // With W = 12 m the edge limit is 1e-9 W = 1.2e-8 m, so a 3e-10 m edge is well below it.
         m.meshPoints[4].x = m.meshPoints[3].x + 3e-10;
         m.meshPoints[4].y = m.meshPoints[3].y;
       },
       {kTextDegenerateMechanism}},
      {"sliver element: the wedge's corner on the footing (area 1e-11 m2)",
       [](ModelArrays& m) {
         // The area limit is 1e-12 W^2 = 1.44e-10 m2, and this sliver of about 1e-11 m2 lies below
         // it.
         m.meshPoints[3].x = 1.0;
         m.meshPoints[3].y = -1e-11;
       },
       {kTextDegenerateMechanism, kTextEdgeSystemSingular, kTextStaticsFailed}},
  };
  // Every row gets its own platform and model, so messages and damaged state cannot carry over
  // from an earlier row.
  for (const FailureRow& row : rows) {
    SCOPED_TRACE(row.condition);
    test::TestPlatform platform;
    auto model = Footing();
    row.damage(*model);
    AnalysisContext context;
    // An evaluation count of 1 marks the first evaluation, which may show messages; count 2 below
    // stands for any later one, which must only set the failure value.
    model->optimisation.evaluationCount = 1;
    EvaluateMechanism(*model, context);
    EXPECT_TRUE(model->optimisation.invalidGeometry);
    EXPECT_EQ(model->optimisation.targetValue, model->optimisation.failureValue);
    EXPECT_EQ(platform.MessageIds(), row.firstMessages);
    // Cleared so the silent check after the second evaluation sees only that evaluation's
    // messages.
    platform.messages.clear();
    model->optimisation.evaluationCount = 2;
    EvaluateMechanism(*model, context);
    EXPECT_TRUE(model->optimisation.invalidGeometry);
    EXPECT_EQ(model->optimisation.targetValue, model->optimisation.failureValue);
    EXPECT_TRUE(platform.MessageIds().empty());
  }
}

// Just above the limits of a degenerate mechanism (a kinematic edge of 1e-9 W, W = 12 m here) the
// mechanism is calculated.
TEST(EvaluationChecks, ShortEdgeAboveTheLimitIsCalculated) {
  test::TestPlatform platform;
  auto model = Footing();
  // The edge becomes 2e-9 W = 2.4e-8 m long, twice the limit. Only the absence of the
  // degenerate-mechanism message is checked; other messages may still appear.
  model->meshPoints[1].x = 2.0 - 2e-9 * 12.0;
  AnalysisContext context;
  model->optimisation.evaluationCount = 1;
  EvaluateMechanism(*model, context);
  const std::vector<int> messages = platform.MessageIds();
  EXPECT_TRUE(std::find(messages.begin(), messages.end(), kTextDegenerateMechanism) == messages.end());
}

TEST(EvaluationChecks, PointOnTheRectangleBorderPassesTheBoundsTest) {
  test::TestPlatform platform;
  auto model = Footing();
  double lowest = 0.0;
  // lowest starts at 0.0, so it is the smaller of the ground level and the deepest mesh point.
  for (int p = 1; p <= model->meshSizes.pointCount; ++p) lowest = std::min(lowest, model->meshPoints[p].y);
  // A point exactly on the lower border counts as inside the rectangle.
  model->projectSettings.ymin = lowest;
  model->optimisation.evaluationCount = 1;
  AnalysisContext context;
  EvaluateMechanism(*model, context);
  EXPECT_FALSE(model->optimisation.invalidGeometry);
  // Raising the border by 1e-9 leaves the deepest point outside. Even in this first evaluation,
  // the bounds failure shows no message and adds no tension penalty.
  model->projectSettings.ymin = lowest + 1e-9;
  EvaluateMechanism(*model, context);
  EXPECT_TRUE(model->optimisation.invalidGeometry);
  EXPECT_EQ(model->optimisation.tensionPenalty, 0.0);
  EXPECT_TRUE(platform.MessageIds().empty());
}

TEST(EvaluationChecks, NoSafetyFactorGivesTheFailureValueButAValidGeometry) {
  test::TestPlatform platform;
  auto model = Footing();
  // The bounds are applied again because Footing applied them for the default target, and the
  // failure value must follow the new target.
  model->optimisation.ZielFlag = 2;
  ApplyTargetBounds(model->optimisation);
  model->optimisation.evaluationCount = 1;
  AnalysisContext context;
  EvaluateMechanism(*model, context);
  // Pushing a footing into the ground does no work against gravity: no factor of safety exists.
  EXPECT_EQ(model->optimisation.targetValue, kFailureValueSafety);
  EXPECT_FALSE(model->optimisation.invalidGeometry);
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextSafetyFactorFailed});
  // phi_mult reads 0 when no factor was found, so no factor from a previous calculation remains in
  // place.
  EXPECT_EQ(model->projectSettings.phi_mult, 0.0);
}

TEST(EvaluationChecks, ModelWithoutLoadsOrWaterHasNoSharesLeft) {
  test::TestPlatform platform;
  auto model = Footing();
  // The 99 values stand in as leftovers of an earlier evaluation. The footing has no loads,
  // anchors or water, so each of them must be reset to 0 rather than kept.
  for (int k = 1; k <= model->meshSizes.elementCount; ++k) {
    model->elements[k].OLast_y = 99.0;
    model->elements[k].anchorSumX = 99.0;
  }
  model->meshEdges[1].U = 99.0;
  model->meshEdges[1].SU = 99.0;
  model->optimisation.evaluationCount = 1;
  AnalysisContext context;
  EvaluateMechanism(*model, context);
  for (int k = 1; k <= model->meshSizes.elementCount; ++k) {
    EXPECT_EQ(model->elements[k].OLast_y, 0.0);
    EXPECT_EQ(model->elements[k].anchorSumX, 0.0);
  }
  EXPECT_EQ(model->meshEdges[1].U, 0.0);
  EXPECT_EQ(model->meshEdges[1].SU, 0.0);
}

TEST(EvaluationChecks, PartiallySaturatedZoneRaisesTheFactorOfSafety) {
  test::TestPlatform platform;
  auto model = test::BuildGeneratedProject(test::SlopeExample());
  ASSERT_NE(model, nullptr);
  ApplyFirstLoadDefaults(*model, {});
  AnalysisContext context;
  // The dry factor of safety is taken from the same model, so the second calculation differs only
  // in the zone settings below.
  CalculateOnce(*model, context);
  const double dry = model->optimisation.targetValue;
  CapillaryRecord& zone = model->capillary;
  zone.aktiv_flag = true;
  zone.suctionMode = 2;
  zone.formulaFlag = true;
  zone.hk = 2.0;
  zone.hAzuhk = 0.5;
  zone.gammas = 26.5;
  zone.alpha = 1.0;
  zone.layerNumber = 1;
  CalculateOnce(*model, context);
  EXPECT_TRUE(zone.suctionInEffect);
  EXPECT_FALSE(model->optimisation.invalidGeometry);
  EXPECT_TRUE(std::isfinite(model->optimisation.targetValue));
  // Suction adds strength, so the factor must rise, and the calculation must stay valid and
  // silent.
  EXPECT_GT(model->optimisation.targetValue, dry);
  EXPECT_TRUE(platform.MessageIds().empty());
}

// The slope example after one calculation with the given changes of the settings.
double SlopeSafetyFactor(const std::function<void(ModelArrays&)>& settings, ModelArrays* out = nullptr) {
  // The settings are applied after the first-load defaults and before the calculation, so they
  // override the defaults. out receives the whole model after the calculation.
  auto model = test::BuildGeneratedProject(test::SlopeExample());
  EXPECT_NE(model, nullptr);
  ApplyFirstLoadDefaults(*model, {});
  settings(*model);
  AnalysisContext context;
  CalculateOnce(*model, context);
  EXPECT_FALSE(model->optimisation.invalidGeometry);
  if (out != nullptr) *out = *model;
  return model->optimisation.targetValue;
}

TEST(EvaluationStages, AdmissibleTensionOfAnAssignedEdgeUnderAMemberDoesNotRememberTheLastEvaluation) {
  // An edge with assigned phi 20 and c 10 (lambda 1: tension c x length) and a member over its
  // lower half: every evaluation computes the tension from the assigned c, before the member
  // halves the cohesion the statics use.
  struct Row {
    const char* name;
    std::function<std::unique_ptr<ModelArrays>()> build;
    int edge;
    double tanPhi;
  };
  const Row rows[] = {
      {"slope example, edge 12",
       [] {
         auto model = test::BuildGeneratedProject(test::SlopeExample());
         ApplyFirstLoadDefaults(*model, {});
         return model;
       },
       12, std::tan(20 * kDegreesToRadians)},
      {"footing mesh, edge 2 (2 m long)",
       [] {
         auto model = MakeModel();
         test::LoadMesh(test::MakeFootingMesh(), *model);
         EXPECT_EQ(test::PrepareMesh(*model), 0);
         ApplyFirstLoadDefaults(*model, {});
         return model;
       },
       2, 0.25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    test::TestPlatform platform;
    auto model = row.build();
    ModelArrays& m = *model;
    // With lambda 1 the admissible tension is c times the edge length, limited by the factor
    // min(1, 1/tanPhi) used below.
    m.optimisation.lambda = 1.0;
    MeshEdgeRecord& edge = m.meshEdges[row.edge];
    edge.ScherFlag = 1;
    edge.tanPhiInput = row.tanPhi;
    edge.phiInput = std::atan(row.tanPhi) / kDegreesToRadians;
    edge.cInput = 10.0;
    // A box over the lower half of the edge, wider than the edge.
    const MeshPointRecord& a = m.meshPoints[edge.P1];
    const MeshPointRecord& b = m.meshPoints[edge.P2];
    const double yMid = 0.5 * (a.y + b.y);
    const double x0 = std::min(a.x, b.x) - 0.5, x1 = std::max(a.x, b.x) + 0.5;
    const double y0 = std::min(a.y, b.y) - 0.5;
    // The four corners x0..x1 by y0..yMid (index 0 unused) enclose the edge's lower half with 0.5
    // m to spare on every side.
    m.members[1] = MemberRecord{1, 4, {0, x0, x1, x1, x0}, {0, y0, y0, yMid, yMid}, 25, 0};
    m.objectCounts.memberCount = 1;
    AnalysisContext context;
    std::vector<double> tensions, cohesions;
    // Three evaluations on the same model show that the member's halved cohesion from one
    // evaluation never feeds the next evaluation's tension.
    for (int evaluation = 1; evaluation <= 3; ++evaluation) {
      m.optimisation.evaluationCount = evaluation;
      EvaluateMechanism(m, context);
      tensions.push_back(edge.admissibleTension);
      cohesions.push_back(edge.c);
    }
    // For tan 20 = 0.364 and for 0.25, 1/tanPhi is 2.75 and 4, so the factor is 1 in both rows.
    // The 2 m footing edge then expects 10 x 2 = 20.
    const double expected = 10.0 * edge.Randlaenge * std::min(1.0, 1.0 / row.tanPhi);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(tensions[k], expected, 1e-12 * expected) << "evaluation " << k + 1;
      // The assigned c of 10 is halved to 5 by the member on every evaluation, while the tension
      // keeps using 10.
      EXPECT_NEAR(cohesions[k], 5.0, 1e-9) << "evaluation " << k + 1;
    }
  }
}

TEST(EvaluationStages, DilatancyWithFactorZeroReproducesThePlainKinematics) {
  test::TestPlatform platform;
  const double plain = SlopeSafetyFactor([](ModelArrays&) {});
  for (int option : {1, 2, 3}) {
    auto result = MakeModel();
    const double dilatant = SlopeSafetyFactor(
        [option](ModelArrays& m) {
          m.projectSettings.dilatancyOn = true;
          m.projectSettings.fpsi = 0.0;
          m.projectSettings.dilatancyOption = option;
          // -2 makes option 3 take the signs of the plain relative velocities, the only pattern
          // admissible for fpsi = 0, so all three options must match the plain factor.
          m.projectSettings.Kombinationsnummer = -2;
        },
        result.get());
    EXPECT_NEAR(dilatant, plain, 1e-10 * plain) << option;
    EXPECT_EQ(result->projectSettings.dilatancyFailed, 0) << option;
  }
  EXPECT_TRUE(platform.MessageIds().empty());
}

TEST(EvaluationStages, FlankForcesOfThePseudo3DStaticsRaiseTheFactorOfSafety) {
  test::TestPlatform platform;
  // The plane factor and two pseudo-3D runs are compared: slices 10 m and 100 m deep.
  const double plane = SlopeSafetyFactor([](ModelArrays&) {});
  auto result = MakeModel();
  const double spatial = SlopeSafetyFactor(
      [](ModelArrays& m) {
        m.projectSettings.calc3D = true;
        m.projectSettings.calculationDepth = 10.0;
      },
      result.get());
  EXPECT_GT(spatial, plane);
  const double deeper = SlopeSafetyFactor([](ModelArrays& m) {
    m.projectSettings.calc3D = true;
    m.projectSettings.calculationDepth = 100.0;
  });
  // Flank forces count less in a deeper slice, so the order must be 10 m above 100 m above plane.
  EXPECT_GT(spatial, deeper);  // the flanks count less in a deeper slice
  EXPECT_GT(deeper, plane);
  // result holds the model of the 10 m run, and each of its elements' E0 must be non-negative.
  for (int k = 1; k <= result->meshSizes.elementCount; ++k) EXPECT_GE(result->elements[k].E0, 0.0);
}

}  // namespace
}  // namespace zor
