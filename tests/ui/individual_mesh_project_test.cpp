// An individual mesh entered in a new project, as a user walks the road: "Individuelles Netz"
// with its dialogs, the points clicked, the project named, loaded and calculated. The project file
// reopens with the objective chosen in the settings dialog and the mechanism calculated, and the
// loaded project has the first-load defaults of the swarm and the calculation.
#include <gtest/gtest.h>

#include "analysis/calculation.h"
#include "mouse_fixture.h"
#include "support/project_reopen.h"
#include "support/table_rows.h"

namespace zor::ui::test {
namespace {

constexpr int kSettingsDialog = 110;
constexpr int kSafetyFactor = 1043;  // "Standsicherheit" in the settings dialog
constexpr int kWork = 1044;          // "Arbeit"

class IndividualMeshProject : public MouseFixture {
 protected:
  // Plot window as a new project offers it; one layer, the flat ground y = 0, and its soil values.
  void EnterGround() {
    Answer(108);
    SendCommand(state, CommandId::kPlotWindow);
    ws.dialogAnswers.push_back({127, [](FakeDialogControls& c) { c.SetText(1040, "1"); }});
    Answer(121);
    SendCommand(state, CommandId::kCreateLayers);
    Polyline({{-8.0, 0.0}, {2.0, 0.0}, {8.0, 0.0}});
    ASSERT_EQ(Model().objectCounts.layerCount, 1);
    ASSERT_TRUE(Model().projectSettings.layerValuesEntered);
  }
  // "Individuelles Netz" with the wizard's preset mesh: three elements, six points, the last edge
  // the displacement edge; then the points are to be clicked.
  void StartPresetMesh() {
    Answer(163);
    for (int j = 1; j <= 3; ++j) {
      Answer(165);
      Answer(168);
    }
    SendCommand(state, CommandId::kIndividualMesh);
    ASSERT_EQ(state.MouseMode, kMouseMeshPoints);
  }
  // The preset mesh on the flat ground, its displacement edge a footing from x = -2 to 0; the new
  // project named and calculated for the target.
  void EnterPresetMeshAndPoints(const fs::path& project, int target) {
    StartPresetMesh();
    ws.fileAnswers.push_back(project.string());
    ws.dialogAnswers.push_back(
        {kSettingsDialog, [target](FakeDialogControls& c) { c.Click(target == 2 ? kSafetyFactor : kWork); }});
    for (const gfx::WorldPoint p : kPlaces) Click(p);
  }
  static constexpr gfx::WorldPoint kPlaces[6] = {{-6, 0}, {-5, -2}, {-4, 0}, {-1, -2}, {-2, 0}, {0, 0}};
};

struct TargetRow {
  const char* name;
  int target;
};
ZOR_PRINT_ROW_NAME(TargetRow)

class IndividualMeshTargets : public IndividualMeshProject, public testing::WithParamInterface<TargetRow> {};

TEST_P(IndividualMeshTargets, ProjectFileReopensWithTheObjectiveAndMechanismCalculated) {
  const int target = GetParam().target;
  EnterGround();
  const fs::path project = folder / "einzeln.zor0";
  EnterPresetMeshAndPoints(project, target);

  const ModelArrays& m = Model();
  ASSERT_TRUE(m.projectSettings.projectOpen);
  ASSERT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_EQ(m.optimisation.ZielFlag, target);
  EXPECT_TRUE(zor::test::ReopensAsSaved(project, m));
  // The calculation input of the same calculation says the same.
  EXPECT_TRUE(zor::test::ReopensAsSaved(folder / "einzeln.zor", m));

  // Reopened and calculated, it gives what the window showed.
  zor::test::TestPlatform quiet;
  auto reopened = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*reopened, project.string()), 0);
  AnalysisContext context;
  CalculateOnce(*reopened, context);
  EXPECT_DOUBLE_EQ(reopened->optimisation.targetValue, m.optimisation.targetValue);
}

INSTANTIATE_TEST_SUITE_P(Targets, IndividualMeshTargets,
                         testing::Values(TargetRow{"FactorOfSafety", 2}, TargetRow{"BearingLoad", 1}),
                         zor::test::RowName());

TEST_F(IndividualMeshProject, ALoadedProjectHasTheFirstLoadDefaultsAlsoAfterAClose) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ASSERT_TRUE(Model().projectSettings.projectOpen);
  SendCommand(state, CommandId::kCloseProject);
  const OptimisationRecord& o = Model().optimisation;
  ASSERT_EQ(o.particleCount, 0);  // closing clears the records

  EnterGround();
  EnterPresetMeshAndPoints(folder / "neu.zor0", 2);
  const ProjectSettingsRecord& s = Model().projectSettings;
  ASSERT_TRUE(s.projectOpen);
  EXPECT_EQ(o.particleCount, 50);
  EXPECT_EQ(o.iter, 200);
  EXPECT_DOUBLE_EQ(o.timeLimit, 180.0);
  EXPECT_GT(o.startStep, 0.0);
  EXPECT_DOUBLE_EQ(o.vrmin, 1e-8);
  EXPECT_DOUBLE_EQ(o.vrmax, 1e-6);
  EXPECT_TRUE(o.usePso);
  EXPECT_DOUBLE_EQ(s.K0, 0.2);
  EXPECT_DOUBLE_EQ(s.calculationDepth, 50.0);
  // And the swarm runs as a swarm, not as one evaluation asking to be started again.
  EXPECT_EQ(InvalidCalculationSetting(Model()), "");
}

TEST_F(IndividualMeshProject, AnOpenProjectKeepsItsProjectFile) {
  const fs::path project = CopyExample("slope.zor0", "slope.zor0");
  Open(project);
  const auto before = fs::last_write_time(project);
  fs::last_write_time(project, before - std::chrono::hours(1));
  const auto aged = fs::last_write_time(project);
  StartPresetMesh();
  for (const gfx::WorldPoint p :
       {gfx::WorldPoint{-12, 0.5}, {-11, -2}, {-10, -0.5}, {-7, -2}, {-8, 0.3}, {-6, 0}})
    Click(p);
  EXPECT_TRUE(ws.fileBoxes.size() == 1u);  // only the open box
  EXPECT_EQ(fs::last_write_time(project), aged);
}

}  // namespace
}  // namespace zor::ui::test
