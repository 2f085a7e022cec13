// The fixture projects every later picture and window test starts from: each opens, and the
// small slope calculates to an admissible result.
#include "support/fixture_projects.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "analysis/calculation.h"
#include "support/file_round_trip.h"
#include "support/test_platform.h"

namespace zor {
namespace {

// Opens the small slope, checks that it holds each kind of object with no results yet, then
// calculates it from the same scratch folder and checks that results appear.
TEST(FixtureProjects, SmallSlopeOpensWithEveryKindOfObjectAndCalculates) {
  test::TestPlatform platform;
  test::ScratchFolder folder("fixture");
  auto opened = test::OpenSmallSlopeProject(folder.path());
  ASSERT_NE(opened, nullptr);
  const ObjectCounts& c = opened->objectCounts;
  EXPECT_EQ(c.layerCount, 2);
  EXPECT_EQ(c.surfaceLoadCount, 2);
  EXPECT_EQ(c.areaLoadCount, 1);
  EXPECT_EQ(c.lineLoadCount, 1);
  EXPECT_EQ(c.anchorCount, 1);
  EXPECT_EQ(c.pileCount, 1);
  EXPECT_EQ(c.memberCount, 1);
  EXPECT_GT(c.waterTablePointCount, 0);
  EXPECT_TRUE(opened->capillary.aktiv_flag);
  EXPECT_EQ(opened->meshSizes.elementCount, 3);
  EXPECT_EQ(opened->meshSizes.Anzahl_Flex_Raender, 1);
  EXPECT_EQ(opened->meshSizes.AutoTyp, 2);
  // The project counts as open but has no results until the calculation below sets resultsPresent.
  EXPECT_TRUE(opened->projectSettings.projectOpen);
  EXPECT_FALSE(opened->projectSettings.resultsPresent);

  auto calculated = test::CalculatedSmallSlopeProject(folder.path());
  // On failure, the platform's recorded message ids are printed to show why the calculation gave
  // no model.
  ASSERT_NE(calculated, nullptr) << "messages: " << testing::PrintToString(platform.MessageIds());
  EXPECT_TRUE(calculated->projectSettings.resultsPresent);
  EXPECT_GT(calculated->objectCounts.fringePointCount, 0);
  // The output file lands in the scratch folder, beside the project the calculation used.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "small_slope.out"));
}

// `make check-metafiles` paints the small slope from its copy in the test data: the copy is the
// fixture. ZOR_UPDATE_FIXTURES=1 writes the copy anew.
TEST(FixtureProjects, TheSmallSlopeCopyInTheTestDataIsTheFixture) {
  namespace fs = std::filesystem;
  test::TestPlatform platform;
  test::ScratchFolder folder("fixture");
  // The fixture is built in a subfolder so that its small_slope.zor0 cannot clash with the copy
  // placed at the folder's root below.
  auto fixture = test::OpenSmallSlopeProject(folder.path() / "fixture");
  ASSERT_NE(fixture, nullptr);
  const fs::path copy = fs::path(ZOR_TEST_DATA_DIR) / "graphics" / "small_slope.zor0";
  // Only the variable's presence is checked, so any value, even "0", rewrites the copy in the test
  // data.
  if (std::getenv("ZOR_UPDATE_FIXTURES") != nullptr) {
    fs::copy_file(folder.path() / "fixture" / "small_slope.zor0", copy, fs::copy_options::overwrite_existing);
  }
  // Opened from a copy of its own: opening may write beside the file.
  fs::copy_file(copy, folder.path() / "small_slope.zor0");
  auto stored = MakeModel();
  // LoadProjectAsAtStart returns 0 on success; anything else means the stored copy could not be
  // read.
  ASSERT_EQ(LoadProjectAsAtStart(*stored, (folder.path() / "small_slope.zor0").string()), 0)
      << copy << " is missing or unreadable: ZOR_UPDATE_FIXTURES=1 writes it";
  // The stored copy must match the freshly built fixture in ground, objects and mesh, so a change
  // to the fixture builder fails here until the copy is rewritten.
  test::ExpectSameGroundAndObjects(*stored, *fixture);
  test::ExpectSameMesh(*stored, *fixture);
}

TEST(FixtureProjects, FootingLayersOnlyAndTwoRowSlope) {
  test::TestPlatform platform;
  test::ScratchFolder folder("fixture");
  auto footing = test::OpenFootingProject(folder.path());
  ASSERT_NE(footing, nullptr);
  EXPECT_EQ(footing->meshSizes.AutoTyp, 1);
  EXPECT_EQ(footing->optimisation.ZielFlag, 1);

  // Unlike the other fixtures, this model takes no folder and is not an open project, and it has
  // layers but no mesh elements.
  auto layers = test::LayersOnlyModel();
  EXPECT_EQ(layers->objectCounts.layerCount, 2);
  EXPECT_EQ(layers->meshSizes.elementCount, 0);
  EXPECT_FALSE(layers->projectSettings.projectOpen);
  EXPECT_GT(layers->layers[2].polygonPointCount, 0);

  auto twoRows = test::OpenTwoRowSlopeProject(folder.path());
  ASSERT_NE(twoRows, nullptr);
  EXPECT_EQ(twoRows->meshSizes.Anzahl_Flex_Raender, 2);
  EXPECT_EQ(twoRows->meshSizes.elementCount, 20);
  EXPECT_EQ(twoRows->meshSizes.AutoTyp, 2);
}

}  // namespace
}  // namespace zor
