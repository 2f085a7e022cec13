// Factors of safety of generated one-row slope meshes of 1 to 104 elements, of one soil or of
// three layers, with and without cohesion, in the generated geometry and three moved ones (each
// search starting from the factor of the geometry before, as in a swarm). Two tables in
// tests/data/analysis:
// - safety_factors_reference.txt: what the search over the fixed start values gives on the exact
//   polynomial (polynomial_reference.h, in quadruple precision). The solver must choose the same
//   root, and keep a root whose only fault is tension where the search found one.
// - safety_factors_expanded.txt: the values of the solver that expanded the polynomial in double
//   precision, kept as they were.
// After an intended change of the stages before the solver, rewrite the reference table with
//   ZOR_UPDATE_SAFETY_FACTORS=1 build/bin/analysis_tests --gtest_filter='SafetyFactorTable.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/evaluation.h"
#include "analysis/statics.h"
#include "polynomial_reference.h"
#include "support/example_projects.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

const fs::path kReferenceFile = fs::path(ZOR_TEST_DATA_DIR) / "analysis" / "safety_factors_reference.txt";
const fs::path kExpandedFile = fs::path(ZOR_TEST_DATA_DIR) / "analysis" / "safety_factors_expanded.txt";

constexpr int kLargestMesh = 104;
constexpr int kGeometries = 4;  // the generated one and three moved ones
// Both the solver and the reference give the root to the last few digits.
constexpr double kSameRoot = 1e-11;
// The expanded polynomial fixed its roots to about this.
constexpr double kPreviousTolerance = 1e-9;
// Status of an evaluation that failed before the solver ran.
constexpr int kNoSolve = -2;

// The slope of the example with a water table, either of one soil or of three layers that the
// slip line cuts; cohesive or not.
test::ProjectRecipe TableRecipe(int elements, int layers, bool cohesive) {
  test::ProjectRecipe recipe = test::SlopeExample();
  recipe.elementCount = elements;
  // One element has a straight slip line from P1 to P2: it must start at the toe to stay below
  // the ground.
  if (elements == 1) recipe.aux[0] = {0.0, 0.0};
  test::SoilLayer top = recipe.layers[0];
  top.c = cohesive ? 5.0 : 0.0;
  recipe.layers = {top};
  if (layers == 3) {
    test::SoilLayer middle = top;
    middle.top = {{-15.0, -1.0}, {0.0, -1.0}, {10.0, 3.0}, {30.0, 3.0}};
    middle.phi = 27.5;
    middle.c = cohesive ? 8.0 : 0.0;
    test::SoilLayer bottom = top;
    bottom.top = {{-15.0, -2.5}, {30.0, -1.0}};
    bottom.gammaMoist = 20.0;
    bottom.gammaSaturated = 21.5;
    bottom.phi = 35.0;
    bottom.c = cohesive ? 2.0 : 0.0;
    recipe.layers.push_back(middle);
    recipe.layers.push_back(bottom);
  }
  recipe.waterTable = {{-15.0, -1.0}, {7.5, -0.5}, {30.0, 1.0}};
  return recipe;
}

using Key = std::tuple<int, int, int, int>;

struct Row {
  int elements = 0;
  int layers = 0;
  int cohesive = 0;
  int geometry = 0;
  int status = kNoSolve;
  double factor = 0.0;
  double penalty = 0.0;
  double tensionedRoot = 0.0;  // reference only: a root whose only fault is tension, 0 when none
  int undecided = 0;           // reference only: double precision cannot decide that root's residual test

  Key GetKey() const { return std::make_tuple(elements, layers, cohesive, geometry); }
  std::string Name() const {
    return std::to_string(elements) + " elements, " + std::to_string(layers) + " layer(s), " +
           (cohesive ? "c > 0" : "c = 0") + ", geometry " + std::to_string(geometry);
  }
};

// The shortest text that reads back as the same double, without the C locale.
std::string ExactText(double x) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, result.ptr);
}

// Moves the point variables by a few per cent as a swarm would: geometries 1 and 2 by a smooth
// wave over the variables, geometry 3 by a rough pattern that leaves many meshes without an
// admissible root. Distances of zero stay zero.
void MoveGeometry(OptimisationRecord& o, int geometry) {
  const int count = o.variableCount;
  for (int k = 1; k <= count; ++k) {
    const double wave =
        geometry == 3 ? 0.05 * std::sin(0.9 * k) : 0.03 * std::sin(6.2832 * k / count + geometry);
    o.variables[k] *= 1.0 + wave;
  }
}

// One evaluation as an optimisation runs it, then the solver once more on the same statics for
// its status, which the evaluation keeps to itself; with `reference` the reference search from
// the same start instead.
void EvaluateRow(ModelArrays& m, AnalysisContext& context, Row& row, bool reference) {
  SafetyFactorSolverState solver = context.solver;
  double factor = row.geometry == 0 ? 1.0 : context.state.safetyFactorStart;
  if (row.geometry == 0) {
    // The calculation's evaluation of the generated geometry itself, not of its file form: the
    // table is about the solver on these meshes.
    m.optimisation.evaluationCount = 1;
    EvaluateStoredProject(m, context, EvaluationRole::kByCount);
  } else {
    m.optimisation.evaluationCount = 2;
    EvaluateMechanism(m, context);
  }
  if (m.optimisation.invalidGeometry) return;
  EvaluationWorkspace& ws = *context.workspace;
  double work = 0.0;
  double penalty = 0.0;
  ASSERT_EQ(ComputeEdgeForcesAndWork(2, m.meshEdges, ws, work, penalty), 0) << row.Name();
  if (reference) {
    const test::ReferenceOutcome r =
        test::ReferenceOneRowSearch(ws, m.optimisation.lowerBound, factor, solver.lastAcceptedFactor);
    row.status = r.status;
    row.factor = r.factor;
    row.penalty = r.penalty;
    if (const test::ReferenceOutcome::Root* root = r.TensionedRoot()) {
      row.tensionedRoot = root->x;
      row.undecided = root->undecided ? 1 : 0;
    }
    return;
  }
  row.status = SolveSafetyFactor(m.meshSizes, ws, m.meshEdges, work, m.optimisation.lowerBound, penalty,
                                 factor, solver);
  row.factor = factor;
  row.penalty = penalty;
  EXPECT_EQ(factor, context.state.safetyFactorStart) << row.Name();
  EXPECT_EQ(penalty, m.optimisation.tensionPenalty) << row.Name();
}

std::vector<Row> ComputeTable(const std::vector<int>& sizes, bool reference) {
  test::TestPlatform platform;
  std::vector<Row> rows;
  for (int elements : sizes) {
    for (int layers : {1, 3}) {
      for (int cohesive : {0, 1}) {
        auto model = test::BuildGeneratedProject(TableRecipe(elements, layers, cohesive != 0));
        EXPECT_NE(model, nullptr) << elements << " elements, " << layers << " layer(s)";
        if (!model) continue;
        model->projectSettings.projectOpen = false;
        ApplyFirstLoadDefaults(*model, {});
        AnalysisContext context;
        for (int geometry = 0; geometry < kGeometries; ++geometry) {
          if (geometry > 0) MoveGeometry(model->optimisation, geometry);
          Row row{elements, layers, cohesive, geometry};
          EvaluateRow(*model, context, row, reference);
          rows.push_back(row);
        }
      }
    }
  }
  return rows;
}

std::vector<int> AllSizes() {
  std::vector<int> sizes;
  for (int elements = 1; elements <= kLargestMesh; ++elements) sizes.push_back(elements);
  return sizes;
}

// The solver's rows of the whole table, computed once for all tests.
const std::vector<Row>& SolverTable() {
  static const std::vector<Row> rows = ComputeTable(AllSizes(), false);
  return rows;
}

void WriteReferenceTable(const std::vector<Row>& rows) {
  std::ofstream out(kReferenceFile, std::ios::binary);
  out << "# Factors of safety of generated slope meshes by the search over the start values on the exact\n"
      << "# polynomial (tests/analysis/safety_factor_table_test.cpp). Status -2: the evaluation failed\n"
      << "# before the solver. Rewrite with\n"
      << "#   ZOR_UPDATE_SAFETY_FACTORS=1 build/bin/analysis_tests --gtest_filter='SafetyFactorTable.*'\n"
      << "# elements layers cohesive geometry status factor tension-penalty root-with-tension undecided\n";
  for (const Row& r : rows) {
    out << r.elements << ' ' << r.layers << ' ' << r.cohesive << ' ' << r.geometry << ' ' << r.status << ' '
        << ExactText(r.factor) << ' ' << ExactText(r.penalty) << ' ' << ExactText(r.tensionedRoot) << ' '
        << r.undecided << '\n';
  }
}

std::map<Key, Row> ReadTable(const fs::path& file) {
  std::map<Key, Row> table;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Row r;
    std::string numbers[3];
    fields >> r.elements >> r.layers >> r.cohesive >> r.geometry >> r.status >> numbers[0] >> numbers[1] >>
        numbers[2] >> r.undecided;
    double* targets[3] = {&r.factor, &r.penalty, &r.tensionedRoot};
    for (int i = 0; i < 3; ++i) {
      std::from_chars(numbers[i].data(), numbers[i].data() + numbers[i].size(), *targets[i]);
    }
    table[r.GetKey()] = r;
  }
  return table;
}

bool Near(double a, double b, double relative) {
  return std::fabs(a - b) <= relative * std::fabs(b);
}

// The reference table is what the reference search gives: checked live on a few sizes, the
// longest chains among them.
TEST(SafetyFactorTable, ReferenceTableIsTheReferenceSearch) {
  if (std::getenv("ZOR_UPDATE_SAFETY_FACTORS") != nullptr) {
    WriteReferenceTable(ComputeTable(AllSizes(), true));
    GTEST_SKIP() << "rewrote " << kReferenceFile;
  }
  const auto table = ReadTable(kReferenceFile);
  ASSERT_EQ(table.size(), SolverTable().size()) << "rows in " << kReferenceFile;
  for (const Row& row : ComputeTable({2, 3, 41, 80, 81, 104}, true)) {
    const Row& kept = table.at(row.GetKey());
    EXPECT_EQ(row.status, kept.status) << row.Name();
    EXPECT_TRUE(Near(row.factor, kept.factor, 1e-13)) << row.Name();
    EXPECT_TRUE(Near(row.tensionedRoot, kept.tensionedRoot, 1e-13)) << row.Name();
  }
}

TEST(SafetyFactorTable, ChoosesTheRootOfTheSearchOverTheStartValues) {
  const auto reference = ReadTable(kReferenceFile);
  int solved = 0;
  int withTension = 0;
  for (const Row& row : SolverTable()) {
    const auto found = reference.find(row.GetKey());
    ASSERT_NE(found, reference.end()) << row.Name();
    const Row& ref = found->second;
    ASSERT_EQ(row.status == kNoSolve, ref.status == kNoSolve) << row.Name();
    if (ref.status == kNoSolve) continue;
    if (ref.status == 0) {
      // The root that the start values choose, with the same tension penalty.
      EXPECT_EQ(row.status, 0) << row.Name();
      EXPECT_TRUE(Near(row.factor, ref.factor, kSameRoot))
          << row.Name() << ": " << row.factor << " " << ref.factor;
      EXPECT_NEAR(row.penalty, ref.penalty, 1e-6 * (1.0 + ref.penalty)) << row.Name();
      ++solved;
    } else if (ref.tensionedRoot != 0.0) {
      // The search found a root whose only fault is tension, but not with its last attempt:
      // it is the factor all the same, with its tension penalty. Unless double precision cannot
      // decide its residual test.
      if (ref.undecided && row.status == 1) continue;
      EXPECT_EQ(row.status, 0) << row.Name();
      EXPECT_TRUE(Near(row.factor, ref.tensionedRoot, kSameRoot)) << row.Name();
      EXPECT_GT(row.penalty, 0.0) << row.Name();
      ++withTension;
    } else {
      // No admissible root and none with tension: the fallback.
      EXPECT_NE(row.status, 0) << row.Name();
      EXPECT_EQ(row.factor, ref.factor) << row.Name();
    }
  }
  // The table is worth something only when most meshes have a factor and some only one with
  // tension.
  EXPECT_GT(solved, static_cast<int>(SolverTable().size()) / 2);
  EXPECT_GT(withTension, 20);
}

// Wherever the expanded polynomial gave a factor, the solver gives it too, the same to 1e-9 or
// closer to the exact root than the expanded polynomial was.
TEST(SafetyFactorTable, AgreesWithTheExpandedPolynomialWhereBothAnswer) {
  const auto previous = ReadTable(kExpandedFile);
  const auto reference = ReadTable(kReferenceFile);
  int roundedAway = 0;
  for (const Row& row : SolverTable()) {
    const auto found = previous.find(row.GetKey());
    ASSERT_NE(found, previous.end()) << row.Name();
    const Row& before = found->second;
    if (before.status != 0) continue;
    EXPECT_EQ(row.status, 0) << row.Name();
    if (row.status != 0 || Near(row.factor, before.factor, kPreviousTolerance)) continue;
    // Rounding had moved the expanded polynomial's root off the mechanism's.
    const double exact = reference.at(row.GetKey()).factor;
    EXPECT_FALSE(Near(before.factor, exact, kPreviousTolerance)) << row.Name();
    EXPECT_TRUE(Near(row.factor, exact, kSameRoot)) << row.Name();
    EXPECT_TRUE(Near(row.factor, before.factor, 10 * kPreviousTolerance)) << row.Name();
    ++roundedAway;
  }
  EXPECT_LE(roundedAway, static_cast<int>(SolverTable().size()) / 20);
}

// The same search at every length: the factor does not step from 80 to 81 elements more than
// between any other neighbours from 70 to 90, and a series that answers at 80 answers at 81.
TEST(SafetyFactorTable, NoStepBetween80And81Elements) {
  std::map<Key, Row> rows;
  for (const Row& row : SolverTable()) rows[row.GetKey()] = row;
  for (int layers : {1, 3}) {
    for (int cohesive : {0, 1}) {
      for (int geometry = 0; geometry < kGeometries; ++geometry) {
        auto at = [&](int n) { return rows.at(std::make_tuple(n, layers, cohesive, geometry)); };
        const std::string name = std::to_string(layers) + " layer(s), c " + std::to_string(cohesive) +
                                 ", geometry " + std::to_string(geometry);
        EXPECT_EQ(at(80).status, at(81).status) << name;
        if (at(80).status != 0 || at(81).status != 0) continue;
        double largest = 0.0;
        for (int n = 70; n < 90; ++n) {
          if (n == 80 || at(n).status != 0 || at(n + 1).status != 0) continue;
          largest = std::max(largest, std::fabs(at(n + 1).factor - at(n).factor));
        }
        EXPECT_LE(std::fabs(at(81).factor - at(80).factor), largest) << name;
      }
    }
  }
}

// Past about 80 elements rounding moved the roots of the expanded one-row polynomial away from
// the mechanism's; the chain gives the factor its shorter neighbours have.
TEST(SafetyFactorTable, LongChainsKeepTheirFactor) {
  test::TestPlatform platform;
  struct Case {
    int elements;
    double factor;  // of the mobilisation-factor iteration alone
  };
  for (const Case& c :
       {Case{80, 1.838827957}, Case{81, 1.838828985}, Case{90, 1.838822613}, Case{104, 1.838810591}}) {
    test::ProjectRecipe recipe = test::SlopeExample();
    recipe.elementCount = c.elements;
    auto model = test::BuildGeneratedProject(recipe);
    ASSERT_NE(model, nullptr) << c.elements;
    model->projectSettings.projectOpen = false;
    ApplyFirstLoadDefaults(*model, {});
    AnalysisContext context;
    CalculateOnce(*model, context);
    EXPECT_NEAR(model->optimisation.targetValue, c.factor, 1e-8) << c.elements << " elements";
  }
}

}  // namespace
}  // namespace zor
