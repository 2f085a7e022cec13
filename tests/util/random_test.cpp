// Golden values of the uniform generator.
#include "util/random.h"

#include <gtest/gtest.h>

namespace zor {
namespace {

TEST(UniformRandom, MinimalStandardSequenceFromSeedOne) {
  UniformRandom random;
  random.Next();
  EXPECT_EQ(random.State(), 48271);
  random.Next();
  // Each state is the previous one times 48271 modulo 2^31 - 1: 48271 squared reduced gives
  // 182605794.
  EXPECT_EQ(random.State(), 182605794);
  const double third = random.Next();
  EXPECT_EQ(random.State(), 1291394886);
  // A draw is the new state divided by 2^31 - 1.
  EXPECT_DOUBLE_EQ(third, 1291394886.0 / 2147483647.0);
  // Draws 4 to 10000 follow, so the state checked is the 10000th.
  for (int i = 4; i <= 10000; ++i) random.Next();
  EXPECT_EQ(random.State(), 399268537);
}

TEST(UniformRandom, RestartAndReseedEachReturnADraw) {
  UniformRandom random;
  const double first = random.Next();
  random.Next();
  // Passing a seed restarts from it and returns the first draw of that sequence.
  EXPECT_EQ(random.Next(1), first);  // restart from the stored seed 1
  UniformRandom reseeded;
  const double a = reseeded.Next(12345);
  const double b = reseeded.Next();
  EXPECT_EQ(reseeded.Next(1), a);
  EXPECT_EQ(reseeded.Next(), b);
  EXPECT_GT(a, 0.0);
  EXPECT_LT(a, 1.0);
}

}  // namespace
}  // namespace zor
