// Whole mechanism evaluations: time per evaluation on generated meshes, evaluations per second
// inside a swarm run, heap allocations per evaluation, and the default optimisation of the
// example projects.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "analysis/calculation.h"
#include "analysis/optimisation.h"
#include "platform/services.h"
#include "support/example_projects.h"

// Counts every allocation of the program, so that an evaluation's share can be measured. The
// replacements allocate with malloc, so freeing with free is right.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> allocationCount{0};
}

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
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

// Quiet platform services for the whole benchmark program.
struct QuietPlatform : HeadlessPlatform {
  QuietPlatform() { InstallPlatform(this); }
} quiet;

// A one-row mesh on a 1:2 slope (ZielFlag 2) or under a strip footing (ZielFlag 1), with one or
// three layers and a water table.
test::ProjectRecipe GeneratedRecipe(int elements, int layers, int zielFlag) {
  test::ProjectRecipe recipe = zielFlag == 2 ? test::SlopeExample() : test::FootingExample();
  recipe.elementCount = elements;
  const test::SoilLayer top = recipe.layers[0];
  recipe.layers.clear();
  recipe.layers.push_back(top);
  for (int k = 2; k <= layers; ++k) {
    test::SoilLayer deeper = top;
    const double y = -1.5 * k;
    deeper.top = {{recipe.xmin, y}, {recipe.xmax, y + 0.5}};
    deeper.phi = top.phi + 2.0 * k;
    deeper.c = top.c + 3.0 * k;
    recipe.layers.push_back(deeper);
  }
  recipe.waterTable = {{recipe.xmin, -1.0}, {0.5 * (recipe.xmin + recipe.xmax), -0.5}, {recipe.xmax, 1.0}};
  // One element has a straight slip line from P1 to P2: it must start at the toe to stay below
  // the ground.
  if (elements == 1) recipe.aux[0] = {0.0, 0.0};
  return recipe;
}

std::unique_ptr<ModelArrays> PreparedModel(int elements, int layers, int zielFlag, AnalysisContext& context) {
  auto model = test::BuildGeneratedProject(GeneratedRecipe(elements, layers, zielFlag));
  if (!model) return nullptr;
  model->projectSettings.projectOpen = false;
  ApplyFirstLoadDefaults(*model, {});
  CalculateOnce(*model, context);
  model->optimisation.evaluationCount = 2;  // later evaluations: no messages, no preparation
  return model;
}

void BM_Evaluation(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  const int layers = static_cast<int>(state.range(1));
  const int zielFlag = static_cast<int>(state.range(2));
  AnalysisContext context;
  auto model = PreparedModel(elements, layers, zielFlag, context);
  if (!model) {
    state.SkipWithError("mesh generation failed");
    return;
  }
  EvaluateMechanism(*model, context);  // warm-up
  const long long before = allocationCount.load();
  for (auto _ : state) {
    EvaluateMechanism(*model, context);
    benchmark::DoNotOptimize(model->optimisation.targetValue);
  }
  const double evaluations = static_cast<double>(state.iterations());
  state.counters["evals_per_s"] = benchmark::Counter(evaluations, benchmark::Counter::kIsRate);
  state.counters["allocs_per_eval"] = static_cast<double>(allocationCount.load() - before) / evaluations;
  state.counters["invalid"] = model->optimisation.invalidGeometry ? 1 : 0;
}
// Every size with one and three layers, for both objectives; one element only for the slope: under
// a footing on flat ground a single element has no area.
void EvaluationSizes(benchmark::internal::Benchmark* b) {
  for (const int elements : {1, 5, 10, 30, 60, 80, 81, 104}) {
    for (const int layers : {1, 3}) {
      for (const int zielFlag : {1, 2}) {
        if (elements > 1 || zielFlag == 2) b->Args({elements, layers, zielFlag});
      }
    }
  }
}
BENCHMARK(BM_Evaluation)
    ->ArgNames({"elements", "layers", "ZielFlag"})
    ->Apply(EvaluationSizes)
    ->Unit(benchmark::kMicrosecond);

// A swarm run with a fixed budget of evaluations (no convergence test, no time limit).
void BM_SwarmRun(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  long long evaluations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AnalysisContext context;
    auto model = PreparedModel(elements, 3, 2, context);
    model->optimisation.particleCount = 20;
    model->optimisation.iter = 5;
    model->optimisation.fastShutdown = false;
    model->optimisation.timeLimit = 1e9;
    model->optimisation.evaluationCount = 1;
    model->optimisation.startTime = TimerSeconds();
    state.ResumeTiming();
    OptimiseGeometryPSO(*model, context);
    evaluations += model->optimisation.evaluationCount - 1;
  }
  state.counters["evals_per_s"] =
      benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SwarmRun)->ArgName("elements")->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// The default optimisation (pre-optimisation where it applies, then the swarm) of an example.
void BM_ExampleOptimisation(benchmark::State& state, const std::string& file) {
  long long evaluations = 0;
  for (auto _ : state) {
    auto model = MakeModel();
    if (LoadAndBuildModel(*model, file) != 0) {
      state.SkipWithError("example not found");
      return;
    }
    AnalysisContext context;
    MeshSessionState session;
    CalculateOnce(*model, context);
    evaluations += Optimise(*model, context, session).evaluationCount;
  }
  state.counters["evals_per_s"] =
      benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_ExampleOptimisation, footing, std::string(ZOR_EXAMPLES_DIR) + "/footing.zor0")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ExampleOptimisation, slope, std::string(ZOR_EXAMPLES_DIR) + "/slope.zor0")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace zor
