// Fixture projects for the graphics and user-interface tests.
#include "support/fixture_projects.h"

#include "analysis/mesh_edit_command.h"
#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "loads/geometry_refresh.h"
#include "loads/piles.h"
#include "mesh/mesh_edit.h"
#include "support/example_projects.h"

namespace zor::test {
namespace {

namespace fs = std::filesystem;

// Starts from the slope example, makes the mesh three elements, and puts two surface loads, of 10
// and 20, that meet at (20, 6).
ProjectRecipe SmallSlopeRecipe() {
  ProjectRecipe recipe = SlopeExample();
  recipe.elementCount = 3;
  recipe.surfaceLoads = {{{16.0, 6.0}, {20.0, 6.0}, 10.0}, {{20.0, 6.0}, {26.0, 6.0}, 20.0}};
  return recipe;
}

// Fills slot 1 of each object group and sets that group's count to 1 after the record is complete.
void AddSubsoilObjects(ModelArrays& m) {
  ObjectCounts& counts = m.objectCounts;

  CapillaryRecord& fringe = m.capillary;
  fringe.aktiv_flag = true;
  fringe.suctionMode = 2;
  fringe.formulaFlag = true;
  fringe.hk = 2.0;
  fringe.hAzuhk = 0.5;
  fringe.gammas = 26.5;
  fringe.alpha = 1.0;
  fringe.layerNumber = 1;

  AreaLoadRecord& area = m.areaLoads[1];
  area = {.AktivFlag = 1,
          .x_AnfOrt = 3.0,
          .y_AnfOrt = 0.5,
          .Fx_Anf = 0.0,
          .Fy_Anf = -10.0,
          .x_EndOrt = 7.0,
          .y_EndOrt = 2.5,
          .Fx_End = 0.0,
          .Fy_End = -15.0};
  counts.areaLoadCount = 1;

  m.lineLoads[1] = {.AktivFlag = 1, .x_Ort = 6.0, .y_Ort = 2.0, .Kraft_Fx = 5.0, .Kraft_Fy = -20.0};
  counts.lineLoadCount = 1;

  AnchorRecord& anchor = m.anchors[1];
  anchor = {.AktivFlag = 1, .x_Kopf = 5.0, .y_Kopf = 3.0, .x_Ende = 14.0, .y_Ende = -1.0};
  anchor.AS_Kraft = 100.0;
  anchor.VP_Laenge = 4.0;
  anchor.t = 20.0;
  counts.anchorCount = 1;

  // Defaults come first so the coordinates below override them. The distribution points are set
  // only after the head and foot, so they are computed from the final coordinates.
  SetPileDefaults(1, m.piles);
  PileRecord& pile = m.piles[1];
  pile.x_Kopf = 12.0;
  pile.y_Kopf = 6.0;
  pile.x_Ende = 12.0;
  pile.y_Ende = -4.0;
  SetPileDistributionPoints(pile);
  counts.pileCount = 1;

  MemberRecord& member = m.members[1];
  member.AktivFlag = 1;
  member.Wichte = 25.0;
  member.Tau = 5.0;
  const XY corners[4] = {{7.0, 2.0}, {9.0, 2.0}, {9.0, 4.0}, {7.0, 4.0}};  // counter-clockwise
  member.Anzahl_Punkte_n = 4;
  // The corner table is 0-based and the member arrays are 1-based, hence i - 1.
  for (int i = 1; i <= 4; ++i) {
    member.x[i] = corners[i - 1].x;
    member.y[i] = corners[i - 1].y;
  }
  counts.memberCount = 1;
}

// Writes the model as the project file `name` in `folder` and opens that file in a model as a
// freshly started window holds it.
std::unique_ptr<ModelArrays> WriteAndOpen(ModelArrays& built, const fs::path& folder, const char* name,
                                          ClientSize client) {
  std::error_code error;
  // With the error_code overload a failure is not thrown; it surfaces when the file cannot be
  // written below.
  fs::create_directories(folder, error);
  const fs::path file = folder / name;
  // WriteDataFile gets no path. It writes to the file names that this call stores in
  // projectSettings, so the two calls must run in this order.
  if (DeriveProjectFileNames(built.projectSettings, file.string()) != 0) return nullptr;
  if (WriteDataFile(kProjectFileExtension, built) != 0) return nullptr;
  // The file is opened into a fresh model rather than returning `built`, so tests see what reading
  // the file produces.
  auto model = MakeModel();
  if (LoadProjectAsAtStart(*model, file.string(), client) != 0) return nullptr;
  return model;
}

}  // namespace

std::unique_ptr<ModelArrays> OpenSmallSlopeProject(const fs::path& folder, ClientSize client) {
  auto built = BuildGeneratedProject(SmallSlopeRecipe());
  if (built == nullptr) return nullptr;
  // The objects are added after generation and before writing, so they reach the file and the
  // reopened model.
  AddSubsoilObjects(*built);
  return WriteAndOpen(*built, folder, "small_slope.zor0", client);
}

std::unique_ptr<ModelArrays> CalculatedSmallSlopeProject(const fs::path& folder, ClientSize client) {
  auto model = OpenSmallSlopeProject(folder, client);
  if (model == nullptr) return nullptr;
  AnalysisContext context;
  CalculateOnce(*model, context);
  const OptimisationRecord& o = model->optimisation;
  // A target value equal to the failure value is treated as no admissible solution.
  if (o.invalidGeometry || o.targetValue == o.failureValue) return nullptr;
  if (FinishCalculation(*model) != 0) return nullptr;
  return model;
}

bool CalculateInMemory(ModelArrays& model) {
  AnalysisContext context;
  CalculateOnce(model, context);
  const OptimisationRecord& o = model.optimisation;
  if (o.invalidGeometry || o.targetValue == o.failureValue) return false;
  // Differs from CalculatedSmallSlopeProject only in this completion step, which writes no files.
  CompleteCalculationResults(model);
  return true;
}

std::unique_ptr<ModelArrays> OpenFootingProject(const fs::path& folder, ClientSize client) {
  auto built = BuildGeneratedProject(FootingExample());
  if (built == nullptr) return nullptr;
  return WriteAndOpen(*built, folder, "footing.zor0", client);
}

std::unique_ptr<ModelArrays> LayersOnlyModel() {
  auto model = BuildProjectGround(SlopeExample());
  ModelArrays& m = *model;
  // Defaults are set before the labels are placed, as for a newly started project.
  SetNewProjectRecordDefaults(m.projectSettings, m.optimisation);
  PlaceLayerLabels(m.objectCounts, m.layers, m.projectSettings);
  return model;
}

std::unique_ptr<ModelArrays> OpenTwoRowSlopeProject(const fs::path& folder, ClientSize client) {
  auto built = BuildGeneratedProject(SlopeExample());
  if (built == nullptr) return nullptr;
  auto model = WriteAndOpen(*built, folder, "slope.zor0", client);
  if (model == nullptr) return nullptr;
  // The request splits every row. The edit must answer kReload, and the model is then rebuilt from
  // the file at projectSettings.path.
  model->meshEditRequest = RequestSplitAll(kSplitAllRows, model->meshSizes);
  if (ApplyMeshEdit(*model) != MeshEditOutcome::kReload) return nullptr;
  if (LoadAndBuildModel(*model, model->projectSettings.path, client) != 0) return nullptr;
  return model;
}

}  // namespace zor::test
