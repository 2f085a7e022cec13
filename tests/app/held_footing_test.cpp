// zor-calc on the project file of a strip footing whose inner end slides along the ground (OptTyp 3,
// as a stored file may hold it): the end is held, the calculation says so once on standard error,
// and the optimised failure load stays between Prandtl's and the first calculation's.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "calc_runner.h"
#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "mesh/held_points.h"
#include "platform/string_table.h"
#include "support/example_projects.h"
#include "support/test_platform.h"

namespace zor {
namespace {

using test::CalcRun;

// The footing project of the window's road: one layer of clay (gamma 19, phi 0, c 40) on the
// plot window's default rectangle, the preset mesh with point 5 on the ground line.
void WriteSlidingFooting(const std::filesystem::path& file) {
  test::ProjectRecipe recipe;
  recipe.layers = {{{{-10.0, 0.0}, {-8.0, 0.0}, {2.0, 0.0}, {8.0, 0.0}, {10.0, 0.0}}, 19.0, 19.0, 0.0, 40.0}};
  recipe.xmin = -10.0;
  recipe.xmax = 10.0;
  recipe.ymin = -5.5;
  recipe.ymax = 5.5;
  recipe.individualMesh = test::MakePresetFootingMesh(3);
  recipe.zielFlag = 1;
  auto model = test::BuildGeneratedProject(recipe);
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(DeriveProjectFileNames(model->projectSettings, file.string()), 0);
  ASSERT_EQ(WriteDataFile(kProjectFileExtension, *model), 0);
}

double TargetValue(const std::string& out) {
  const std::string label = "targetValue=";
  const std::size_t at = out.find(label);
  double value = NAN;
  if (at != std::string::npos)
    std::from_chars(out.data() + at + label.size(), out.data() + out.size(), value);
  return value;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

using HeldFooting = test::CalcFolder;

TEST_F(HeldFooting, OptimisedFailureLoadStaysAbovePrandtl) {
  test::TestPlatform quiet;
  WriteSlidingFooting(dir_ / "fundament.zor0");
  // The message's first line: the terminal breaks the lines its own way.
  const std::string note = LoadString(kTextHeldEnds).substr(0, LoadString(kTextHeldEnds).find('\r'));
  const std::string pointLine = "ZOR- Punkt   5";
  const double prandtl = (2.0 + std::numbers::pi) * 40.0 * 3.0;

  const CalcRun once = Run("fundament.zor0");
  ASSERT_EQ(once.exitStatus, 0) << once.err;
  EXPECT_NEAR(TargetValue(once.out), 786.666667, 1e-6);
  // The window's message goes to standard error, the result box to standard output.
  EXPECT_EQ(Occurrences(once.err, note), 1);
  EXPECT_EQ(Occurrences(once.err, pointLine), 1);
  EXPECT_EQ(Occurrences(once.out, note), 0);

  const CalcRun optimised = Run("--optimise fundament.zor0");
  ASSERT_EQ(optimised.exitStatus, 0) << optimised.err;
  EXPECT_EQ(Occurrences(optimised.err, note), 1);  // said once, by the first calculation
  const double load = TargetValue(optimised.out);
  EXPECT_GE(load, prandtl);
  EXPECT_LE(load, 786.666667);
  EXPECT_NEAR(load, 634.980, 1e-3);

  // The calculation input written at the end calculates to the value shown.
  const CalcRun again = Run("fundament.zor");
  ASSERT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_NEAR(TargetValue(again.out), load, 1e-6 * load);
}

}  // namespace
}  // namespace zor
