// Menu "ZorNetz": the generated meshes up to their auxiliary points, the individual mesh up to its
// points, the capacity test, refinements and merges picked with the mouse and carried out
// (CommandId::kApplyMeshEdit), and CommandId::kPreviousMesh.
#include <gtest/gtest.h>

#include "analysis/calculation.h"
#include "dialog_rows.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/dialogs/global_point_edge_numbers_dialog.h"
#include "ui/dialogs/individual_element_points_dialog.h"
#include "ui/dialogs/individual_mesh_start_dialog.h"
#include "ui/message_boxes.h"
#include "ui/mouse/mouse_modes.h"

namespace zor::ui::test {
namespace {

constexpr int kPromptAuxPointP1 = 35;

using MeshCommands = MouseFixture;

// The slope mesh replaces the example's mesh with a generated one of one row by five columns, then
// waits for the auxiliary points P1..P4.
TEST_F(MeshCommands, SlopeMeshDropsTheOldMeshAndWaitsForP1) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const int paints = ws.paints;
  state.ClickCounter = 2;  // an earlier point entry broken off after P2
  // Answer queued for dialog 131, used when the command opens that dialog.
  ws.dialogAnswers.push_back({131, Type({{1045, "5"}})});
  SendCommand(state, CommandId::kSlopeMesh);
  const ModelArrays& m = Model();
  const MeshSizes& n = m.meshSizes;
  EXPECT_EQ(ws.paints, paints + 1);  // the old mesh goes at once
  EXPECT_FALSE(m.projectSettings.resultsPresent);
  // The generated type is 2 for the slope mesh; the bearing-load mesh sets 1 and the individual
  // mesh 0.
  EXPECT_EQ(n.AutoTyp, 2);
  EXPECT_EQ(m.optimisation.ZielFlag, 2);
  // The slope mesh takes the safety-factor bound and failure value, while the bearing-load mesh
  // takes the work ones.
  EXPECT_DOUBLE_EQ(m.optimisation.lowerBound, m.optimisation.minSafetyFactor);
  EXPECT_DOUBLE_EQ(m.optimisation.failureValue, m.optimisation.failureValueSafety);
  EXPECT_EQ(m.auxPoints.Anzahl_Hilfspunkte, 4);
  const int counts[] = {n.elementCount,       n.Anzahl_Flex_Raender,   n.flexEdgeCountCopy,
                        n.kinematicEdgeCount, n.freeEdgeCount,         n.edgeCount,
                        n.pointCount,         n.Anzahl_Spalten,        n.columnCountCopy,
                        n.outerEdgeCount,     n.doubledOuterEdgeCount, n.outerEdgeExtent};
  // For one row of five columns: 12 points = 2 × (5 + 1), 16 edges = 10 kinematic + 6 free, and 14
  // doubled outer edges = 2 × 7.
  EXPECT_EQ(std::vector<int>(std::begin(counts), std::end(counts)),
            (std::vector<int>{5, 1, 1, 10, 6, 16, 12, 5, 5, 7, 14, 8}));
  // Mesh arrays are 1-based (every loop here starts at 1), so index 1 is the first point.
  EXPECT_EQ(m.meshPoints[1].x, 0.0);  // the old mesh is cleared
  EXPECT_EQ(state.MouseMode, kMouseAuxPoints);
  // The counter left at 2 by the broken-off entry must restart at 0, or the next click would be
  // taken for P3.
  EXPECT_EQ(state.ClickCounter, 0);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kPromptAuxPointP1));
}

// Dialog 164 answered with no typing is accepted as shown and gives a three-element mesh of type
// 1.
TEST_F(MeshCommands, TheBearingLoadMeshDialogConfirmedWaitsForThreeElementsAuxiliaryPoints) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ws.dialogAnswers.push_back({164, {}});
  SendCommand(state, CommandId::kBearingLoadMesh);
  const ModelArrays& m = Model();
  EXPECT_EQ(ws.dialogs.back().templateId, 164);
  EXPECT_EQ(m.meshSizes.AutoTyp, 1);
  EXPECT_EQ(m.meshSizes.elementCount, 3);
  EXPECT_EQ(m.optimisation.ZielFlag, 1);
  EXPECT_DOUBLE_EQ(m.optimisation.lowerBound, m.optimisation.lowerBoundWork);
  EXPECT_DOUBLE_EQ(m.optimisation.failureValue, m.optimisation.failureValueWork);
  EXPECT_EQ(state.MouseMode, kMouseAuxPoints);
}

// No project is opened, so there is no ground surface: none of the three mesh commands opens a
// dialog or arms the mouse.
TEST_F(MeshCommands, NoMeshWithoutAGroundSurface) {
  for (CommandId command : {CommandId::kBearingLoadMesh, CommandId::kSlopeMesh, CommandId::kIndividualMesh})
    SendCommand(state, command);
  EXPECT_TRUE(ws.dialogs.empty());
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// Cancelling the third dialog of the first element ends the whole entry and leaves zero elements
// and zero points.
TEST_F(MeshCommands, IndividualMeshCancelledAtAnElementEndsWithoutAMesh) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  state.MouseMode = kMouseNone;
  ws.dialogAnswers.push_back({kTemplateIndividualMeshStart, {}});
  ws.dialogAnswers.push_back({kTemplateIndividualElementPoints, {}});
  ws.dialogAnswers.push_back({kTemplateGlobalPointEdgeNumbers, {}, {kIdCancel}});
  SendCommand(state, CommandId::kIndividualMesh);
  EXPECT_EQ(Model().meshSizes.elementCount, 0);
  EXPECT_EQ(Model().meshSizes.pointCount, 0);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// Each of the three elements needs one points dialog and one edge-numbers dialog, so six answers
// follow the start dialog.
TEST_F(MeshCommands, IndividualMeshEnteredWaitsForItsFirstPoint) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ws.dialogAnswers.push_back({kTemplateIndividualMeshStart, {}});
  for (int j = 1; j <= 3; ++j) {
    ws.dialogAnswers.push_back({kTemplateIndividualElementPoints, {}});
    ws.dialogAnswers.push_back({kTemplateGlobalPointEdgeNumbers, {}});
  }
  state.VertexCounter = 4;
  SendCommand(state, CommandId::kIndividualMesh);
  const ModelArrays& m = Model();
  EXPECT_EQ(m.meshSizes.elementCount, 3);
  EXPECT_EQ(m.meshSizes.AutoTyp, 0);
  EXPECT_FALSE(m.projectSettings.resultsPresent);
  EXPECT_EQ(state.MouseMode, kMouseMeshPoints);
  // The leftover VertexCounter of 4 must reset, so that the point prompt starts at 1.
  EXPECT_EQ(state.VertexCounter, 0);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], "Punkt   1 mit linker MT setzen");
}

// ---- Refinements and merges ----

struct CapacityRow {
  // Row name, also used as the test name.
  const char* name;
  CommandId command;
  // Number of rows, stored into Anzahl_Flex_Raender.
  int rows;
  int columns;
  bool refused;   // message 51 and nothing armed
  int armedMode;  // the mode armed when it runs (0: nothing, as the mesh allows no such edit)
};
// Lets the parameterised test name each case by its row name.
ZOR_PRINT_ROW_NAME(CapacityRow)

class MeshCapacity : public WindowFixture, public ::testing::WithParamInterface<CapacityRow> {};

// The capacity is checked when the command is sent, so refused rows must show message 51 before
// any mouse mode is armed. For example, 8 × 13 = 104 elements with one more column gives 8 × 14 =
// 112 and is refused, while 2 × 13 grows only to 2 × 14 and is armed.
TEST_P(MeshCapacity, IsTestedBeforeAnythingIsPicked) {
  const CapacityRow& row = GetParam();
  MeshSizes& sizes = Model().meshSizes;
  // Type 2 marks the mesh as generated; only such a mesh is offered these edits (see
  // AnIndividualMeshIsNeitherRefinedNorMerged).
  sizes.AutoTyp = 2;
  sizes.Anzahl_Flex_Raender = row.rows;
  sizes.Anzahl_Spalten = row.columns;
  sizes.elementCount = row.rows * row.columns;
  SendCommand(state, row.command);
  if (row.refused) {
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].textId, kTextTooManyElements);
    EXPECT_EQ(platform.messages[0].captionId, kCaptionRefinementStopped);
    EXPECT_EQ(platform.messages[0].style, kStyleOk);
  } else {
    EXPECT_TRUE(platform.messages.empty());
  }
  EXPECT_EQ(state.MouseMode, row.armedMode);
  // When nothing is armed, no edit request may be left pending either.
  if (row.armedMode == kMouseNone) {
    EXPECT_EQ(Model().meshEditRequest.operation, 0);
  }
}

// Merges never grow the mesh, so even the full 8 × 13 mesh arms a merge of rows. A single row
// cannot be split by rows, and a single column cannot be merged: both are neither refused nor
// armed.
INSTANTIATE_TEST_SUITE_P(
    Rows, MeshCapacity,
    ::testing::Values(
        CapacityRow{"AllColumnsBeyond104", CommandId::kSplitAllColumns, 1, 60, true, 0},
        CapacityRow{"AllRowsBeyond16", CommandId::kSplitAllRows, 9, 2, true, 0},
        CapacityRow{"OneColumnMoreOfAFullMesh", CommandId::kSplitSelectedElements, 8, 13, true, 0},
        CapacityRow{"OneColumnMoreFits", CommandId::kSplitSelectedElements, 2, 13, false,
                    kMouseCreateByClicks},
        CapacityRow{"OneRowMoreOfSixteen", CommandId::kSplitSelectedRows, 16, 2, true, 0},
        CapacityRow{"RowsOfASingleRow", CommandId::kSplitSelectedRows, 1, 5, false, 0},
        CapacityRow{"MergeOfASingleColumn", CommandId::kMergeColumns, 3, 1, false, 0},
        CapacityRow{"MergeColumns", CommandId::kMergeColumns, 2, 3, false, kMousePickItem},
        CapacityRow{"MergeRowsOfAFullMesh", CommandId::kMergeRows, 8, 13, false, kMousePickItem}),
    zor::test::RowName());

// AutoTyp is left at its fixture value rather than set to 2, so even counts that would allow every
// edit arm none of the six commands.
TEST_F(MeshCommands, AnIndividualMeshIsNeitherRefinedNorMerged) {
  MeshSizes& sizes = Model().meshSizes;
  sizes.elementCount = sizes.Anzahl_Spalten = sizes.Anzahl_Flex_Raender = 2;
  for (CommandId command :
       {CommandId::kSplitAllColumns, CommandId::kSplitAllRows, CommandId::kSplitSelectedElements,
        CommandId::kSplitSelectedRows, CommandId::kMergeColumns, CommandId::kMergeRows})
    SendCommand(state, command);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(Model().meshEditRequest.operation, 0);
}

// A split or merge picked with the mouse on the slope example's row of ten elements.
class PickedMeshEdit : public MeshCommands {
 protected:
  // Clears sent after the project is opened, so the test sees only the commands it causes itself.
  // dialogsBefore records the dialog count, so later loading or calculation can be detected.
  void SetUp() override {
    MeshCommands::SetUp();
    Open(CopyExample("slope.zor0", "slope.zor0"));
    ASSERT_EQ(Model().meshSizes.Anzahl_Spalten, 10);
    sent.clear();
    dialogsBefore = ws.dialogs.size();
  }
  // The centroid is a click position that lies inside the element.
  gfx::WorldPoint Centroid(int element) {
    return {Model().elements[element].centroidX, Model().elements[element].centroidY};
  }
  // The two elements of a selective split, from the command on.
  void SplitColumnsOf(int first, int second) {
    SendCommand(state, CommandId::kSplitSelectedElements);
    EXPECT_EQ(state.MouseMode, kMouseCreateByClicks);
    // Operation 3 is the selective split of columns.
    EXPECT_EQ(Model().meshEditRequest.operation, 3);
    EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(47));
    Click(Centroid(first));
    Click(Centroid(second));
  }
  size_t dialogsBefore = 0;
};

// With No as the answer to every confirmation, both the split and the merge are asked about and
// then dropped.
TEST_F(PickedMeshEdit, ASplitOrMergeNotConfirmedLeavesTheMesh) {
  platform.defaultYesNoAnswer = kButtonNo;
  // The columns are picked in reverse order; the request still carries 2 as first and 4 as last
  // column.
  SplitColumnsOf(4, 2);
  SendCommand(state, CommandId::kMergeColumns);
  EXPECT_EQ(state.MouseMode, kMousePickItem);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(48));
  const MeshPointRecord& inner = Model().meshPoints[4];
  // Clicking mesh point 4 picks a boundary between columns, which the merge request carries as a
  // positive mergeColumn.
  Click({inner.x, inner.y});

  // Each pick sent the edit, which was put to the question and not carried out.
  std::vector<CommandId> ids;
  for (const SentCommand& c : sent) ids.push_back(c.id);
  // Each edit is sent as its own command, followed by kApplyMeshEdit carrying the picked request.
  EXPECT_EQ(ids, (std::vector<CommandId>{CommandId::kSplitSelectedElements, CommandId::kApplyMeshEdit,
                                         CommandId::kMergeColumns, CommandId::kApplyMeshEdit}));
  EXPECT_EQ((std::array{sent[1].request.operation, sent[1].request.firstColumn, sent[1].request.lastColumn}),
            (std::array{3, 2, 4}));
  EXPECT_EQ(sent[3].request.operation, 5);
  EXPECT_GT(sent[3].request.mergeColumn, 0);
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{kTextAcceptMeshChange, kTextAcceptMeshChange}));
  EXPECT_EQ(platform.messages.back().style, kStyleYesNo);
  // A refused edit clears the pending request and leaves the ten columns.
  EXPECT_EQ(Model().meshEditRequest.operation, 0);
  EXPECT_EQ(Model().meshSizes.Anzahl_Spalten, 10);
  EXPECT_EQ(ws.dialogs.size(), dialogsBefore);  // nothing loaded or calculated
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// The default confirmation is taken, so the split goes through. Splitting each of columns 2 to 4
// adds three columns: 10 + 3 = 13, and with one row also 13 elements.
TEST_F(PickedMeshEdit, AConfirmedSplitIsLoadedAndCalculated) {
  Model().projectSettings.resultsPresent = false;
  SplitColumnsOf(2, 4);
  const ModelArrays& m = Model();
  EXPECT_EQ(m.meshSizes.Anzahl_Spalten, 13);
  EXPECT_EQ(m.meshSizes.elementCount, 13);
  EXPECT_EQ(m.meshEditRequest.firstRow, 0);
  // The edited mesh is written as slope.zor next to the opened slope.zor0 and loaded from there.
  EXPECT_EQ(m.projectSettings.path, (folder / "slope.zor").string());
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_EQ(ws.dialogs.back().templateId, 110);  // calculated
}

// Splitting all columns needs no picking and doubles the ten columns to 20.
TEST_F(MeshCommands, SplittingAllColumnsReloadsAndCalculatesTheEditedMesh) {
  const fs::path project = CopyExample("slope.zor0", "slope.zor0");
  Open(project);
  ModelArrays& m = Model();
  ASSERT_EQ(m.meshSizes.Anzahl_Spalten, 10);
  m.projectSettings.resultsPresent = false;
  platform.messages.clear();
  SendCommand(state, CommandId::kSplitAllColumns);
  EXPECT_EQ(m.meshSizes.Anzahl_Spalten, 20);
  EXPECT_EQ(m.meshSizes.elementCount, 20);
  EXPECT_EQ(m.meshEditRequest.operation, 0);
  EXPECT_EQ(m.projectSettings.path, (folder / "slope.zor").string());
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  // After the calculation the current command becomes kShowResults.
  EXPECT_EQ(state.CurrentCommandId, CommandId::kShowResults);
  EXPECT_EQ(ws.dialogs.back().templateId, 110);  // calculated
}

TEST_F(MeshCommands, ThePreviousGeometryComesBackAndIsCalculated) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ModelArrays& m = Model();
  // The last point and the last element's centroid are kept so they can be compared after the
  // restore.
  const MeshPointRecord before = m.meshPoints[m.meshSizes.pointCount];
  const double centroidBefore = m.elements[m.meshSizes.elementCount].centroidX;
  // Every point is moved and the centroid spoiled, so only a real restore can bring the figures
  // back.
  for (int i = 1; i <= m.meshSizes.pointCount; ++i) {
    m.meshPoints[i].x += 0.5;
    m.meshPoints[i].y -= 0.25;
  }
  m.elements[m.meshSizes.elementCount].centroidX = 99.0;
  m.projectSettings.resultsPresent = false;
  const size_t dialogs = ws.dialogs.size();
  SendCommand(state, CommandId::kPreviousMesh);
  const MeshPointRecord& after = m.meshPoints[m.meshSizes.pointCount];
  EXPECT_DOUBLE_EQ(after.x, before.x);
  EXPECT_DOUBLE_EQ(after.y, before.y);
  EXPECT_DOUBLE_EQ(after.layerValue, before.layerValue);
  // The centroid is compared within 1e-9 rather than exactly, to allow for it being computed
  // again.
  EXPECT_NEAR(m.elements[m.meshSizes.elementCount].centroidX, centroidBefore, 1e-9);
  EXPECT_EQ(ws.dialogs.size(), dialogs + 1);  // the settings of CommandId::kCalculateOnce
  EXPECT_TRUE(m.projectSettings.resultsPresent);
}

// A refined mesh, loaded and calculated, calculates again to the same mechanism to the last bit,
// and so does the previous geometry brought back: every point stays where the calculation left it.
TEST_F(MeshCommands, ARefinedMeshAndThePreviousGeometryCalculateAlikeAgain) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ModelArrays& m = Model();
  SendCommand(state, CommandId::kSplitAllColumns);
  ASSERT_EQ(m.meshSizes.Anzahl_Spalten, 20);
  // Collects every point coordinate and the target value. The vectors are compared with exact
  // equality, so a difference in the last bit fails.
  auto mechanism = [&m] {
    std::vector<double> values;
    for (int p = 1; p <= m.meshSizes.pointCount; ++p) {
      values.push_back(m.meshPoints[p].x);
      values.push_back(m.meshPoints[p].y);
    }
    values.push_back(m.optimisation.targetValue);
    return values;
  };
  const std::vector<double> calculated = mechanism();
  // Recalculating, restoring the previous geometry, and recalculating again must each reproduce
  // the mechanism of the first calculation.
  for (const CommandId command :
       {CommandId::kCalculateOnce, CommandId::kPreviousMesh, CommandId::kCalculateOnce}) {
    SendCommand(state, command);
    EXPECT_EQ(mechanism(), calculated) << command;
  }
}

// A new mesh broken off before it is complete (P1..P4 not all placed, or the individual-mesh
// entry cancelled) leaves the project without its old mesh: "Projekt speichern als" and the
// calculation commands say so and write nothing, since a file without a built mechanism would
// not read back.
TEST_F(MeshCommands, AProjectWhoseNewMeshWasBrokenOffIsNeitherSavedNorCalculated) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  // The input file's modification time is kept, to show at the end that no later command rewrote
  // it.
  const auto input = fs::last_write_time(folder / "slope.zor");
  for (const CommandId command : {CommandId::kSlopeMesh, CommandId::kIndividualMesh}) {
    ws.dialogAnswers.push_back({command == CommandId::kSlopeMesh ? 131 : kTemplateIndividualMeshStart, {}});
    SendCommand(state, command);
    // Drops any answer left unused, so the next command cannot consume it.
    ws.dialogAnswers.clear();
    // Ends the mouse entry before P1..P4 are all placed, which leaves the new mesh unfinished.
    SendCommand(state, CommandId::kEndMouseCommand);
    // A separate file name per command keeps the second pass from seeing a file written by the
    // first.
    const fs::path saved = folder / ("after_" + std::to_string(static_cast<int>(command)) + ".zor0");
    ws.fileAnswers.push_back(saved.string());
    // Cleared so that MessageIds lists only the three messages from this pass.
    platform.messages.clear();
    SendCommand(state, CommandId::kSaveProjectAs);
    EXPECT_FALSE(fs::exists(saved)) << command;
    ws.fileAnswers.clear();
    SendCommand(state, CommandId::kCalculateOnce);
    SendCommand(state, CommandId::kOptimise);
    EXPECT_EQ(platform.MessageIds(),
              (std::vector<int>{kTextNoMeshToSave, kTextMeshNotBuilt, kTextMeshNotBuilt}))
        << command;
    // Nor is such a mesh refined (written as the calculation input and loaded), nor its points
    // put back where a calculation never found them.
    SendCommand(state, CommandId::kSplitAllColumns);
    SendCommand(state, CommandId::kPreviousMesh);
    // Neither the split nor the restore may touch slope.zor for an unfinished mesh.
    EXPECT_EQ(fs::last_write_time(folder / "slope.zor"), input) << command;
  }
}

}  // namespace
}  // namespace zor::ui::test
