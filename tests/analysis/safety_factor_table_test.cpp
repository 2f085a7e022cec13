// Factors of safety of generated one-row slope meshes of 1 to 104 elements, kept in
// tests/data/analysis/safety_factors.txt: any rework of the solver must give the same status and
// the same factor. After an intended change of the results (of the solver or of the stages
// before it), rewrite the file from the present code with
//   ZOR_UPDATE_SAFETY_FACTORS=1 build/bin/analysis_tests --gtest_filter='SafetyFactorTable.*'
#include <gtest/gtest.h>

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
#include "support/example_projects.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

const fs::path kTableFile = fs::path(ZOR_TEST_DATA_DIR) / "analysis" / "safety_factors.txt";

constexpr int kLargestMesh = 104;
constexpr int kGeometries = 4;  // the generated one and three moved ones
// The polynomial of some 80 elements fixes its root only to a few 1e-9: its coefficients carry
// rounding of about 1e-14 relative, which the root amplifies, so two sound ways of building it
// may differ there by up to 1e-9. Nearly all rows must agree to 1e-10.
constexpr double kFactorTolerance = 1e-9;
constexpr double kCloseTolerance = 1e-10;
// Status of an evaluation that failed before the solver ran.
constexpr int kNoSolve = -2;

// The slope of the example with a water table, either of one soil or of three layers that the
// slip line cuts; cohesive or not.
test::ProjectSpec TableSpec(int elements, int layers, bool cohesive) {
  test::ProjectSpec spec = test::SlopeExample();
  spec.elementCount = elements;
  // One element has a straight slip line from P1 to P2: it must start at the toe to stay below
  // the ground.
  if (elements == 1) spec.aux[0] = {0.0, 0.0};
  test::SoilLayer top = spec.layers[0];
  top.c = cohesive ? 5.0 : 0.0;
  spec.layers = {top};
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
    spec.layers.push_back(middle);
    spec.layers.push_back(bottom);
  }
  spec.waterTable = {{-15.0, -1.0}, {7.5, -0.5}, {30.0, 1.0}};
  return spec;
}

struct Row {
  int elements = 0;
  int layers = 0;
  int cohesive = 0;
  int geometry = 0;
  int status = kNoSolve;
  double factor = 0.0;

  auto Key() const { return std::make_tuple(elements, layers, cohesive, geometry); }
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
// its status, which the evaluation keeps to itself.
void EvaluateRow(ModelArrays& m, AnalysisContext& context, Row& row) {
  SafetyFactorSolverState solver = context.solver;
  double factor = row.geometry == 0 ? 1.0 : context.state.safetyFactorStart;
  if (row.geometry == 0) {
    CalculateOnce(m, context);
  } else {
    m.optimisation.evaluationCount = 2;
    EvaluateMechanism(m, context);
  }
  if (m.optimisation.invalidGeometry) return;
  EvaluationWorkspace& ws = *context.workspace;
  double work = 0.0;
  double penalty = 0.0;
  ASSERT_EQ(ComputeEdgeForcesAndWork(2, m.meshEdges, ws, work, penalty), 0) << row.Name();
  row.status = SolveSafetyFactor(m.meshSizes, ws, m.meshEdges, work, m.optimisation.lowerBound, penalty,
                                 factor, solver);
  row.factor = factor;
  EXPECT_EQ(factor, context.state.safetyFactorStart) << row.Name();
}

std::vector<Row> ComputeTable() {
  test::TestPlatform platform;
  std::vector<Row> rows;
  for (int elements = 1; elements <= kLargestMesh; ++elements) {
    for (int layers : {1, 3}) {
      for (int cohesive : {0, 1}) {
        auto model = test::BuildGeneratedProject(TableSpec(elements, layers, cohesive != 0));
        EXPECT_NE(model, nullptr) << elements << " elements, " << layers << " layer(s)";
        if (!model) continue;
        model->projectSettings.projectOpen = false;
        ApplyFirstLoadDefaults(*model, {});
        AnalysisContext context;
        for (int geometry = 0; geometry < kGeometries; ++geometry) {
          if (geometry > 0) MoveGeometry(model->optimisation, geometry);
          Row row{elements, layers, cohesive, geometry};
          EvaluateRow(*model, context, row);
          rows.push_back(row);
        }
      }
    }
  }
  return rows;
}

void WriteTable(const std::vector<Row>& rows) {
  fs::create_directories(kTableFile.parent_path());
  std::ofstream out(kTableFile, std::ios::binary);
  out << "# Factors of safety of generated slope meshes (tests/analysis/safety_factor_table_test.cpp).\n"
      << "# Status -2: the evaluation failed before the solver. Rewrite with\n"
      << "#   ZOR_UPDATE_SAFETY_FACTORS=1 build/bin/analysis_tests --gtest_filter='SafetyFactorTable.*'\n"
      << "# elements layers cohesive geometry status factor\n";
  for (const Row& r : rows) {
    out << r.elements << ' ' << r.layers << ' ' << r.cohesive << ' ' << r.geometry << ' ' << r.status << ' '
        << ExactText(r.factor) << '\n';
  }
}

std::map<std::tuple<int, int, int, int>, Row> ReadTable() {
  std::map<std::tuple<int, int, int, int>, Row> table;
  std::ifstream in(kTableFile, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Row r;
    std::string factor;
    fields >> r.elements >> r.layers >> r.cohesive >> r.geometry >> r.status >> factor;
    std::from_chars(factor.data(), factor.data() + factor.size(), r.factor);
    table[r.Key()] = r;
  }
  return table;
}

// Past about 80 elements rounding moves the roots of the one-row polynomial away from the
// mechanism's: the factor then comes from the iteration on the mechanism itself, and a long
// chain keeps the factor its shorter neighbours have.
TEST(SafetyFactorTable, LongChainsKeepTheirFactor) {
  test::TestPlatform platform;
  struct Case {
    int elements;
    double factor;  // of the mobilisation-factor iteration alone
  };
  for (const Case& c :
       {Case{80, 1.838827957}, Case{81, 1.838828985}, Case{90, 1.838822613}, Case{104, 1.838810591}}) {
    test::ProjectSpec spec = test::SlopeExample();
    spec.elementCount = c.elements;
    auto model = test::BuildGeneratedProject(spec);
    ASSERT_NE(model, nullptr) << c.elements;
    model->projectSettings.projectOpen = false;
    ApplyFirstLoadDefaults(*model, {});
    AnalysisContext context;
    CalculateOnce(*model, context);
    EXPECT_NEAR(model->optimisation.targetValue, c.factor, 1e-8) << c.elements << " elements";
  }
}

TEST(SafetyFactorTable, GeneratedSlopeMeshesKeepStatusAndFactor) {
  const std::vector<Row> rows = ComputeTable();
  if (std::getenv("ZOR_UPDATE_SAFETY_FACTORS") != nullptr) {
    WriteTable(rows);
    GTEST_SKIP() << "rewrote " << kTableFile;
  }
  const auto table = ReadTable();
  ASSERT_EQ(table.size(), rows.size()) << "rows in " << kTableFile;
  int solved = 0;
  int notClose = 0;
  for (const Row& row : rows) {
    const auto kept = table.find(row.Key());
    ASSERT_NE(kept, table.end()) << row.Name();
    const Row& expected = kept->second;
    EXPECT_EQ(row.status, expected.status) << row.Name();
    const double difference = std::fabs(row.factor - expected.factor);
    EXPECT_LE(difference, kFactorTolerance * std::fabs(expected.factor)) << row.Name();
    if (difference > kCloseTolerance * std::fabs(expected.factor)) ++notClose;
    if (row.status == 0) ++solved;
  }
  EXPECT_LE(notClose, static_cast<int>(rows.size()) / 100);
  // The table is worth something only when most meshes have a factor.
  EXPECT_GT(solved, static_cast<int>(rows.size()) / 2);
}

}  // namespace
}  // namespace zor
