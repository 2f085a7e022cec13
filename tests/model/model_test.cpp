// Record capacities, defaults, the end-point rule and the mesh-point normalisation.
#include <gtest/gtest.h>

#include "model/model_arrays.h"

namespace zor {
namespace {

// Index 852 is the last meshPoints slot and still reads OptTyp 0, and targetValue and projectOpen
// start cleared, so MakeModel hands back records at their defaults.
TEST(ModelArrays, CapacitiesAndZeroStart) {
  auto model = MakeModel();
  EXPECT_EQ(model->elements.size(), 105u);
  EXPECT_EQ(model->meshPoints.size(), 853u);
  EXPECT_EQ(model->meshEdges.size(), 833u);
  EXPECT_EQ(model->displacementEdges.size(), 17u);
  EXPECT_EQ(model->outerEdges.size(), 241u);
  EXPECT_EQ(model->layers.size(), 25u);
  EXPECT_EQ(model->layers[1].x.size(), 65u);
  EXPECT_EQ(model->auxPoints.auxX.size(), 5u);
  EXPECT_EQ(model->optimisation.variables.size(), 1665u);
  EXPECT_EQ(model->meshSizes.Randnummer.size(), 17u);
  EXPECT_EQ(model->meshPoints[852].OptTyp, 0);
  EXPECT_EQ(model->optimisation.targetValue, 0.0);
  EXPECT_FALSE(model->projectSettings.projectOpen);
}

TEST(ModelRules, EndPointRule) {
  LayerRecord layer;
  layer.x[2] = 1.0;
  layer.y[2] = 3.0;
  layer.x[3] = 4.0;
  layer.y[3] = 5.0;
  // With two inner points at indices 2 and 3, slot 1 gets the left bound -10 with the first inner
  // y of 3, and slot 4 (count plus 2) gets the right bound 10 with the last inner y of 5.
  ApplyEndPointRule(layer.x, layer.y, 2, -10.0, 10.0);
  EXPECT_EQ(layer.x[1], -10.0);
  EXPECT_EQ(layer.y[1], 3.0);
  EXPECT_EQ(layer.x[4], 10.0);
  EXPECT_EQ(layer.y[4], 5.0);
  // 62 inner points reach the capacity of 64.
  ApplyEndPointRule(layer.x, layer.y, 62, -10.0, 10.0);
  // Here the right end lands at 62 + 2 = 64, the last index of the 65-slot x array checked in the
  // capacity test.
  EXPECT_EQ(layer.x[64], 10.0);
}

// Each row gives the input type, input dependency and point count, then the type and dependency
// expected after NormaliseMeshPoint.
struct NormalisationCase {
  int optTyp, dependency, pointCount;
  int expectedTyp, expectedDependency;
};

TEST(ModelRules, MeshPointNormalisation) {
  // Types 0, -3, 5 and 8 come back as 1 while 2, 3, 4 and 7 stay; a dependency of -1 becomes 0,
  // and a dependency of 900 above a point count of 400 is zeroed with type 5 but kept with type 3.
  const NormalisationCase cases[] = {
      {0, 0, 10, 1, 0},      {-3, 2, 10, 1, 2},  {2, -1, 10, 2, 0}, {5, 900, 400, 1, 0},
      {3, 900, 400, 3, 900}, {4, 10, 10, 4, 10}, {8, 11, 10, 1, 0}, {7, 0, 10, 7, 0},
  };
  for (const auto& c : cases) {
    MeshPointRecord point;
    point.OptTyp = c.optTyp;
    point.AbhaengigkeitsFlag = c.dependency;
    NormaliseMeshPoint(point, c.pointCount);
    EXPECT_EQ(point.OptTyp, c.expectedTyp) << c.optTyp << "/" << c.dependency;
    EXPECT_EQ(point.AbhaengigkeitsFlag, c.expectedDependency) << c.optTyp << "/" << c.dependency;
  }
}

TEST(SettingsDefaults, NewProject) {
  ProjectSettingsRecord settings;
  OptimisationRecord optimisation;
  // projectOpen is set first so the test shows that the defaults call clears it.
  settings.projectOpen = true;
  SetNewProjectRecordDefaults(settings, optimisation);
  EXPECT_TRUE(settings.reduceAnchorForces);
  EXPECT_TRUE(settings.reducePileForces);
  EXPECT_TRUE(settings.reduceMemberForces);
  EXPECT_FALSE(settings.projectOpen);
  EXPECT_EQ(settings.ggx, 0.0);
  EXPECT_EQ(settings.ggz, -1.0);
  EXPECT_EQ(optimisation.lowerBoundWork, -1e50);
  EXPECT_EQ(optimisation.failureValueWork, 1e12);
  EXPECT_EQ(optimisation.minSafetyFactor, 0.1);
  EXPECT_EQ(optimisation.failureValueSafety, 1e6);
  // The PSO parameters are not part of the new-project defaults.
  EXPECT_EQ(optimisation.particleCount, 0);
}

TEST(SettingsDefaults, FirstLoad) {
  ProjectSettingsRecord settings;
  OptimisationRecord optimisation;
  optimisation.ZielFlag = 2;
  optimisation.variableCount = 4;
  SetFirstLoadRecordDefaults(settings, optimisation, 37.0);
  // With 37.0 passed in, startStep is 37/40 = 0.925 for ZielFlag 2 with four variables; the second
  // call below gives 37/20 = 1.85.
  EXPECT_DOUBLE_EQ(optimisation.startStep, 0.925);
  EXPECT_EQ(optimisation.abortLimit, 1e-6);
  EXPECT_EQ(optimisation.particleCount, 50);
  EXPECT_EQ(optimisation.iter, 200);
  EXPECT_EQ(optimisation.wmin, 0.5);
  EXPECT_EQ(optimisation.wmax, 0.9);
  EXPECT_EQ(optimisation.cp, 1.2);
  EXPECT_EQ(optimisation.cg, 1.2);
  EXPECT_EQ(optimisation.timeLimit, 180.0);
  EXPECT_EQ(optimisation.vrmin, 1e-8);
  EXPECT_EQ(optimisation.vrmax, 1e-6);
  EXPECT_TRUE(optimisation.usePso);
  EXPECT_TRUE(optimisation.preOptimiseAuxPoints);
  EXPECT_TRUE(optimisation.fastShutdown);
  EXPECT_FALSE(optimisation.keepGeometry);
  EXPECT_TRUE(settings.k0FromFrictionAngle);
  EXPECT_EQ(settings.K0, 0.2);
  EXPECT_EQ(settings.calculationDepth, 50.0);
  EXPECT_EQ(settings.dilatancyOption, 1);
  EXPECT_FALSE(settings.calc3D);

  // Switching to ZielFlag 1 with no variables doubles startStep and loosens abortLimit from 1e-6
  // to 1e-5.
  optimisation.ZielFlag = 1;
  optimisation.variableCount = 0;
  SetFirstLoadRecordDefaults(settings, optimisation, 37.0);
  EXPECT_DOUBLE_EQ(optimisation.startStep, 1.85);
  EXPECT_EQ(optimisation.abortLimit, 1e-5);
}

TEST(SettingsDefaults, StartStepIsRoundedToSixDigits) {
  // Rounding keeps six significant digits rather than six decimals, so 1234567 becomes 1234570,
  // and zero passes through unchanged.
  EXPECT_EQ(RoundToSixSignificantDigits(0.1234567891), 0.123457);
  EXPECT_EQ(RoundToSixSignificantDigits(1234567.0), 1234570.0);
  EXPECT_EQ(RoundToSixSignificantDigits(0.0), 0.0);
}

}  // namespace
}  // namespace zor
