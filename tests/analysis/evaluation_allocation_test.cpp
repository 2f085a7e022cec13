// The mechanism evaluation allocates nothing once the model is loaded and calculated. Every heap
// allocation of this test program is counted.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/evaluation.h"
#include "contact_model.h"
#include "support/counting_allocations.h"
#include "support/test_platform.h"

namespace zor {
namespace {

using test::allocationCount;

TEST(EvaluationAllocation, EvaluatingAModelWithEveryKindOfObjectAllocatesNothing) {
  // Water table, partially saturated zone, member, anchor, line, area and surface loads.
  test::TestPlatform platform;
  AnalysisContext context;
  auto model = test::ContactModel(context);
  model->optimisation.evaluationCount = 2;
  EvaluateMechanism(*model, context);
  const long before = allocationCount.load();
  EvaluateMechanism(*model, context);
  EXPECT_EQ(allocationCount.load() - before, 0);
  EXPECT_FALSE(model->optimisation.invalidGeometry);
  EXPECT_GT(model->elements[7].anchorSumX, 0.0);
  // The counter does see allocations.
  const long probe = allocationCount.load();
  auto* values = new std::vector<int>(10);
  delete values;
  EXPECT_GE(allocationCount.load() - probe, 2);
}

}  // namespace
}  // namespace zor
