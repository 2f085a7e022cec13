// The individual-mesh wizard run through its three dialogs on the scripted window system: what the
// dialogs show, what their answers enter, Cancel and Escape.
#include <gtest/gtest.h>

#include "support/individual_mesh_entry.h"
#include "support/table_rows.h"
#include "support/test_platform.h"
#include "ui/commands/individual_mesh_window_dialogs.h"
#include "ui/dialogs/global_point_edge_numbers_dialog.h"
#include "ui/dialogs/individual_element_points_dialog.h"
#include "ui/dialogs/individual_mesh_start_dialog.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

// What the user does in one dialog: typing and clicking, then the buttons.
DialogAnswer Answer(int templateId, std::function<void(FakeDialogControls&)> edit = nullptr,
                    std::vector<int> presses = {kIdOk}) {
  return {templateId, std::move(edit), std::move(presses)};
}

class IndividualMeshWindow : public testing::Test {
 protected:
  IndividualMeshWindow() : state(windows) {
    state.viewOptions.showSurveyGrid = false;
    state.CurrentCommandId = CommandId::kIndividualMesh;
  }

  WizardResult Run() {
    WindowIndividualMeshDialogs dialogs(state);
    MeshSessionState session{true, true};
    return RunIndividualMeshWizard(dialogs, state.Model(), session);
  }

  // Dialogs 165 and 168 of elements first..last, each confirmed as shown.
  void AcceptElements(int first, int last) {
    for (int j = first; j <= last; ++j) {
      windows.dialogAnswers.push_back(Answer(kTemplateIndividualElementPoints));
      windows.dialogAnswers.push_back(Answer(kTemplateGlobalPointEdgeNumbers));
    }
  }

  test::TestPlatform platform;
  ScriptedWindowSystem windows;
  MainWindowState state;
};

TEST_F(IndividualMeshWindow, PresetsEnterTheSameMeshAsTheLogic) {
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualMeshStart));
  AcceptElements(1, 3);
  ASSERT_EQ(Run(), WizardResult::kCompleted);
  EXPECT_TRUE(state.viewOptions.showSurveyGrid);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kIndividualMesh);
  EXPECT_TRUE(platform.messages.empty());

  auto logicModel = MakeModel();
  test::PresetMeshDialogs presets;
  MeshSessionState session;
  ASSERT_EQ(RunIndividualMeshWizard(presets, *logicModel, session), WizardResult::kCompleted);
  test::ExpectSameEnteredMesh(state.Model(), *logicModel);

  // What the dialogs showed: the preset counts, then per element its number and numbers.
  ASSERT_EQ(windows.dialogs.size(), 7u);
  const FakeDialogControls& counts = windows.dialogs[0].shown;
  EXPECT_EQ(counts.texts, (std::map<int, std::string>{{1176, "3"}, {1177, "6"}, {1178, "1"}, {1204, "2"}}));
  EXPECT_TRUE(counts.IsChecked(220) && counts.IsChecked(1172));
  EXPECT_FALSE(counts.IsChecked(219) || counts.IsChecked(1173));
  for (int j = 1; j <= 3; ++j) {
    const FakeDialogControls& corners = windows.dialogs[2 * j - 1].shown;
    EXPECT_EQ(corners.Text(1187), std::to_string(j));
    EXPECT_EQ(corners.IsChecked(1155), j != 2) << j;
    EXPECT_EQ(corners.IsChecked(1156), j == 2) << j;
  }
  const FakeDialogControls& second = windows.dialogs[4].shown;
  EXPECT_EQ(second.Text(1187), "2");
  // Point 5, an end of the footing, fixed: a new project's objective is read as a bearing load.
  const std::map<int, std::string> secondNumbers = {{1227, "3"}, {1228, "2"}, {1229, "4"}, {1230, "5"},
                                                    {1245, "3"}, {1246, "2"}, {1247, "2"}, {1248, "1"},
                                                    {1244, "2"}, {1234, "3"}, {1235, "4"}, {1236, "8"},
                                                    {1233, "2"}, {1239, "0"}, {1240, "2"}, {1241, "-1"}};
  for (const auto& [id, text] : secondNumbers) EXPECT_EQ(second.Text(id), text) << id;
}

TEST_F(IndividualMeshWindow, TypedValuesReachTheEntry) {
  // Left side, away from the soil; element 2 first with a corner beyond the six points.
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualMeshStart, [](FakeDialogControls& c) {
    c.Click(219);
    c.Click(1173);
  }));
  AcceptElements(1, 1);
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualElementPoints));
  windows.dialogAnswers.push_back(
      Answer(kTemplateGlobalPointEdgeNumbers, [](FakeDialogControls& c) { c.SetText(1229, "9"); }));
  AcceptElements(2, 3);
  ASSERT_EQ(Run(), WizardResult::kCompleted);
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextRepeatElement});
  EXPECT_EQ(state.Model().meshSizes.vflag, -1);
  EXPECT_EQ(state.Model().displacementEdges[1].vn, -1.0);
  EXPECT_EQ(state.Model().elements[2].cornerPoints[3], 4);
}

// The preset mesh has 8 edges. An edge number from 9 up to 105 is no edge of it: the element is
// refused once with its message and asked again; a number above 105 cannot be typed and the
// field keeps the number shown.
struct TypedEdgeRow {
  const char* name;
  const char* typed;
  bool repeated;
};
ZOR_PRINT_ROW_NAME(TypedEdgeRow)

class TypedEdgeNumbers : public IndividualMeshWindow, public testing::WithParamInterface<TypedEdgeRow> {};

TEST_P(TypedEdgeNumbers, AnEdgeTheMeshDoesNotHaveRepeatsTheElement) {
  const TypedEdgeRow& row = GetParam();
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualMeshStart));
  AcceptElements(1, 1);
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualElementPoints));
  // Element 2's last slot: edge 8, typed over.
  windows.dialogAnswers.push_back(
      Answer(kTemplateGlobalPointEdgeNumbers, [&row](FakeDialogControls& c) { c.SetText(1236, row.typed); }));
  if (row.repeated) AcceptElements(2, 2);
  AcceptElements(3, 3);
  ASSERT_EQ(Run(), WizardResult::kCompleted);
  EXPECT_EQ(platform.MessageIds(), row.repeated ? std::vector<int>{kTextRepeatElement} : std::vector<int>{});
  // The mesh built is the one typed: element 2 ends with edge 8.
  EXPECT_EQ(state.Model().elements[2].edgeNumbers[4], 8);
  auto presets = MakeModel();
  test::PresetMeshDialogs accept;
  MeshSessionState session;
  ASSERT_EQ(RunIndividualMeshWizard(accept, *presets, session), WizardResult::kCompleted);
  test::ExpectSameEnteredMesh(state.Model(), *presets);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TypedEdgeNumbers,
                         testing::Values(TypedEdgeRow{"OneBeyondTheLastEdge", "9", true},
                                         TypedEdgeRow{"TheWidestNumber", "105", true},
                                         TypedEdgeRow{"BeyondTheField", "106", false}),
                         test::RowName());

TEST_F(IndividualMeshWindow, CancelInTheCountsEndsTheCommandWithoutAWord) {
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualMeshStart, nullptr, {kIdCancel}));
  EXPECT_EQ(Run(), WizardResult::kCancelled);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kNone);
  EXPECT_TRUE(platform.MessageIds().empty());
  EXPECT_EQ(windows.dialogs.size(), 1u);
}

TEST_F(IndividualMeshWindow, CancelInTheNumbersEndsTheCommand) {
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualMeshStart));
  AcceptElements(1, 1);
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualElementPoints));
  windows.dialogAnswers.push_back(Answer(kTemplateGlobalPointEdgeNumbers, nullptr, {kIdCancel}));
  EXPECT_EQ(Run(), WizardResult::kCancelled);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kNone);
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextUserAbort});
}

// Escape in the corner count of element 2 leaves it without corners: it passes its own test,
// and the final test refuses the mesh without a message.
TEST_F(IndividualMeshWindow, EscapeInTheCornerCountFailsTheFinalTest) {
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualMeshStart));
  AcceptElements(1, 1);
  windows.dialogAnswers.push_back(Answer(kTemplateIndividualElementPoints, nullptr, {kIdCancel}));
  windows.dialogAnswers.push_back(Answer(kTemplateGlobalPointEdgeNumbers));
  AcceptElements(3, 3);
  EXPECT_EQ(Run(), WizardResult::kFailedTest);
  EXPECT_EQ(windows.dialogs[3].result, kDialogFalse);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(state.CurrentCommandId, CommandId::kIndividualMesh);
}

}  // namespace
}  // namespace zor::ui
