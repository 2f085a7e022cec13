// The mechanism evaluation allocates nothing once the model is loaded and calculated. Every heap
// allocation of this test program goes through the counting operator new below.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "analysis/evaluation.h"
#include "contact_model.h"
#include "support/test_platform.h"

namespace {
std::atomic<long> allocationCount{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace zor {
namespace {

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
