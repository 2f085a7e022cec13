// Menus "Ändern", "Verschieben" and "Extras": a single object's dialog at once or a pick armed,
// the drags, the end of a pending mouse command, the mouse going on from a command, and the value
// dialogs of the extras.
#include <gtest/gtest.h>

#include "dialog_rows.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/model_entry_commands.h"

namespace zor::ui::test {
namespace {

// ---- Pick to change ----

struct ChangeRow {
  // Also the row's test name.
  const char* name;
  CommandId command;
  // Member of ObjectCounts holding the size of the row's group; null for mesh points, whose group
  // is measured by meshSizes.edgeCount.
  int ObjectCounts::*count;
  int dialog;  // the dialog a single object opens at once; 0: the command always picks
  // String id of the status text shown while the pick is armed, compared through LoadString.
  int prompt;
};
ZOR_PRINT_ROW_NAME(ChangeRow)

// The slope example, calculated, with the counts of the row's group set by the test.
class ChangeCommand : public WindowFixture, public ::testing::WithParamInterface<ChangeRow> {
 protected:
  // Dialogs recorded while opening the example are cleared, and the view and mouse modes are
  // reset, so each test sees only what the command itself does.
  void SetUp() override {
    WindowFixture::SetUp();
    Open(CopyExample("slope.zor0", "slope.zor0"));
    ws.dialogs.clear();
    state.ViewMode = kViewNothing;
    state.MouseMode = kMouseNone;
    // Disabled up front so the tests can see whether the command enables the end-mouse command.
    ws.disabled.insert(CommandId::kEndMouseCommand);
  }
};

TEST_P(ChangeCommand, ASingleObjectOpensItsDialogAtOnce) {
  const ChangeRow& row = GetParam();
  // Rows with a null count have no count to set and keep the example's own edges.
  if (row.count) Model().objectCounts.*row.count = 1;
  ws.dialogAnswers.push_back({row.dialog, {}, {kIdOk}});
  SendCommand(state, row.command);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  // Rows with dialog 0 arm the pick even for a single object; the queued answer is dropped because
  // no dialog opened.
  if (row.dialog == 0) {
    ws.dialogAnswers.clear();
    EXPECT_TRUE(ws.dialogs.empty());
    EXPECT_EQ(state.MouseMode, kMousePickToChange);
    return;
  }
  ASSERT_EQ(ws.dialogs.size(), 1u);
  EXPECT_EQ(ws.dialogs[0].templateId, row.dialog);
  // Both transfer numbers come out as 1 when the group has a single object.
  EXPECT_EQ(state.transfer.number1, 1);
  EXPECT_EQ(state.transfer.number2, 1);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kNone);  // the change is done
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kEndMouseCommand));
}

TEST_P(ChangeCommand, SeveralObjectsArmThePick) {
  const ChangeRow& row = GetParam();
  // Two objects are enough for the command to wait for a pick.
  if (row.count) Model().objectCounts.*row.count = 2;
  SendCommand(state, row.command);
  EXPECT_TRUE(ws.dialogs.empty());
  EXPECT_EQ(state.MouseMode, kMousePickToChange);
  // The command is kept as the current one while the pick is pending.
  EXPECT_EQ(state.CurrentCommandId, row.command);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(row.prompt));
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kEndMouseCommand));
}

TEST_P(ChangeCommand, AnEmptyGroupCannotBeChanged) {
  const ChangeRow& row = GetParam();
  if (row.count) {
    Model().objectCounts.*row.count = 0;
  } else {
    Model().meshSizes.edgeCount = 0;  // mesh points are picked by their edges
  }
  SendCommand(state, row.command);
  EXPECT_TRUE(ws.dialogs.empty());
  EXPECT_EQ(state.MouseMode, kMouseNone);
  // ViewMode stays kViewNothing: an empty group does not even switch to the geometry view.
  EXPECT_EQ(state.ViewMode, kViewNothing);
}

// Prompt 42 is shared by the three load kinds.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChangeCommand,
    ::testing::Values(
        ChangeRow{"MeshPoint", CommandId::kChangeMeshPoint, nullptr, 0, 39},
        ChangeRow{"LayerPoint", CommandId::kChangeLayerPoint, &ObjectCounts::layerCount, 0, 41},
        ChangeRow{"WaterPoint", CommandId::kChangeWaterPoint, &ObjectCounts::waterTablePointCount, 0, 40},
        ChangeRow{"SurfaceLoad", CommandId::kChangeSurfaceLoad, &ObjectCounts::surfaceLoadCount, 156, 42},
        ChangeRow{"AreaLoad", CommandId::kChangeAreaLoad, &ObjectCounts::areaLoadCount, 4301, 42},
        ChangeRow{"LineLoad", CommandId::kChangeLineLoad, &ObjectCounts::lineLoadCount, 4304, 42},
        ChangeRow{"Anchor", CommandId::kChangeAnchor, &ObjectCounts::anchorCount, 118, 43},
        ChangeRow{"Pile", CommandId::kChangePile, &ObjectCounts::pileCount, 177, 151},
        ChangeRow{"MemberPoint", CommandId::kChangeMemberPoint, &ObjectCounts::memberCount, 0, 4916}),
    zor::test::RowName());

using ChangeCommands = WindowFixture;

TEST_F(ChangeCommands, TheOnlySurfaceLoadIsFittedToTheGroundAndItsCheckHoldsForAll) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ModelArrays& m = Model();
  ASSERT_EQ(m.objectCounts.surfaceLoadCount, 1);
  const bool check = m.surfaceLoads[1].Kontrolle_aktiv;
  // The start point typed below the ground line lands on it (the ground is at y = 6 there).
  ws.dialogAnswers.push_back({156, [](FakeDialogControls& c) {
                                c.Click(224);
                                c.texts[1070] = "17";
                                c.texts[1072] = "2";
                              }});
  SendCommand(state, CommandId::kChangeSurfaceLoad);
  EXPECT_NE(m.surfaceLoads[1].Kontrolle_aktiv, check);
  // Load 24 must carry the same check as load 1.
  EXPECT_EQ(m.surfaceLoads[24].Kontrolle_aktiv, m.surfaceLoads[1].Kontrolle_aktiv);
  EXPECT_DOUBLE_EQ(m.surfaceLoads[1].x_AnfOrt, 17.0);
  EXPECT_NEAR(m.surfaceLoads[1].y_AnfOrt, 6.0, 1e-9);

  // Cancelled: nothing happens after the dialog, the command stays the current one.
  SendCommand(state, CommandId::kChangeSurfaceLoad);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kChangeSurfaceLoad);
}

TEST_F(ChangeCommands, EqualAnchorValuesNeedTwoAnchors) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ws.dialogs.clear();
  Model().objectCounts.anchorCount = 1;
  // One anchor is not enough; with two the dialog 120 opens and number1 carries the count 2.
  SendCommand(state, CommandId::kEqualiseAnchors);
  EXPECT_TRUE(ws.dialogs.empty());
  Model().objectCounts.anchorCount = 2;
  SendCommand(state, CommandId::kEqualiseAnchors);
  ASSERT_EQ(ws.dialogs.size(), 1u);
  EXPECT_EQ(ws.dialogs[0].templateId, 120);
  EXPECT_EQ(state.transfer.number1, 2);
}

// ---- Drag ----

TEST_F(ChangeCommands, EveryDragCommandArmsTheDragWithItsOwnText) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ObjectCounts& counts = Model().objectCounts;
  // Every group gets one object so none of the drag commands is refused for an empty group.
  counts.areaLoadCount = counts.lineLoadCount = counts.anchorCount = counts.pileCount = counts.memberCount =
      1;
  for (CommandId command : {CommandId::kMoveMeshPoint, CommandId::kMoveLayerPoint, CommandId::kMoveWaterPoint,
                            CommandId::kMoveSurfaceLoadPoint, CommandId::kMoveAreaLoadPoint,
                            CommandId::kMoveLineLoad, CommandId::kMoveAnchorPoint, CommandId::kMovePilePoint,
                            CommandId::kMoveMember, CommandId::kMoveMemberPoint, CommandId::kMoveTextBlock}) {
    // Reset on each pass because the previous command left the drag armed and the end command
    // enabled.
    state.MouseMode = kMouseNone;
    state.ViewMode = kViewForcePolygon;
    ws.disabled.insert(CommandId::kEndMouseCommand);
    SendCommand(state, command);
    EXPECT_EQ(state.MouseMode, kMouseDrag) << command;
    EXPECT_EQ(state.ViewMode, kViewGeometry) << command;
    EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(CommandHelpTextId(command))) << command;
    EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kEndMouseCommand)) << command;
  }
}

TEST_F(ChangeCommands, NothingToDragArmsNothing) {
  // No example is opened here; with no anchors the anchor drag is not armed.
  Model().objectCounts.anchorCount = 0;
  SendCommand(state, CommandId::kMoveAnchorPoint);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  SendCommand(state, CommandId::kMoveTextBlock);  // the text blocks are always there
  EXPECT_EQ(state.MouseMode, kMouseDrag);
}

TEST_F(ChangeCommands, EndingAMouseCommand) {
  state.MouseMode = kMouseDrag;
  // Enabled by hand, as it would be while a drag is pending.
  ws.disabled.erase(CommandId::kEndMouseCommand);
  SendCommand(state, CommandId::kEndMouseCommand);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kEndMouseCommand));
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kTextReady));

  // Nothing pending: only its text.
  SendCommand(state, CommandId::kEndMouseCommand);
  // With nothing pending the status shows the command's own help text instead of the ready text.
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(CommandHelpTextId(CommandId::kEndMouseCommand)));
}

// The commands armed, then the mouse: a layer vertex dragged, and a pick ended before its click.
class PointerCommands : public MouseFixture {};

TEST_F(PointerCommands, ADragArmedByItsCommandMovesTheVertex) {
  ShowSmallSlope();
  const LayerRecord& ground = Model().layers[1];
  ASSERT_GE(ground.pointCount, 3);
  // Vertex 2 of the first layer, moved one unit upward.
  const gfx::WorldPoint from{ground.x[2], ground.y[2]};
  const gfx::WorldPoint to{from.x, from.y + 1.0};
  SendCommand(state, CommandId::kMoveLayerPoint);
  ASSERT_EQ(state.MouseMode, kMouseDrag);
  Drag(from, to);
  EXPECT_DOUBLE_EQ(ground.y[2], Lands(to).y);
  EXPECT_DOUBLE_EQ(ground.x[2], Lands(to).x);
}

TEST_F(PointerCommands, APickEndedBeforeItsClickOpensNothing) {
  ShowSmallSlope();
  const LayerRecord& ground = Model().layers[1];
  SendCommand(state, CommandId::kChangeLayerPoint);
  ASSERT_EQ(state.MouseMode, kMousePickToChange);
  SendCommand(state, CommandId::kEndMouseCommand);
  // This click comes after the pick was ended, so it must open nothing.
  Click({ground.x[2], ground.y[2]});
  EXPECT_TRUE(ws.dialogs.empty());
  EXPECT_EQ(state.MouseMode, kMouseNone);

  // Armed again, the same click opens the layer point's dialog.
  SendCommand(state, CommandId::kChangeLayerPoint);
  Click({ground.x[2], ground.y[2]});
  EXPECT_FALSE(ws.dialogs.empty());
}

// ---- Extras ----

using ExtrasCommands = WindowFixture;

TEST_F(ExtrasCommands, TheOnlyLayerGetsItsValuesWithThoseOfAllWeights) {
  Open(CopyExample("footing.zor0", "footing.zor0"));
  ModelArrays& m = Model();
  // ggx is set but not typed, so the dialog shows it as 0.250000 in 1169 and stores it back
  // unchanged.
  m.projectSettings.ggx = 0.25;
  // 1168 becomes gamma_w, 1170 becomes ggz and 1033 the layer's phi.
  ws.dialogAnswers.push_back({121, Type({{1168, "9.81"}, {1170, "-0.5"}, {1033, "35"}})});
  SendCommand(state, CommandId::kEditLayerValues);
  ASSERT_EQ(ws.dialogs.back().templateId, 121);
  EXPECT_EQ(ws.dialogs.back().shown.texts.at(1169), "0.250000");
  EXPECT_EQ(state.PickedLayer, 1);
  EXPECT_DOUBLE_EQ(m.groundWater.gamma_w, 9.81);
  EXPECT_DOUBLE_EQ(m.projectSettings.ggx, 0.25);
  EXPECT_DOUBLE_EQ(m.projectSettings.ggz, -0.5);
  EXPECT_DOUBLE_EQ(m.layers[1].phi, 35.0);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

TEST_F(ExtrasCommands, SeveralLayersEdgesOrElementsArmTheirPick) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const size_t dialogs = ws.dialogs.size();
  // The slope example has several layers, edges and elements, so each command arms a pick with its
  // own prompt and opens no dialog.
  for (auto [command, prompt] : {std::pair{CommandId::kEditLayerValues, 44},
                                 {CommandId::kEditEdgeValues, 45},
                                 {CommandId::kEditElementWeight, 46}}) {
    state.MouseMode = kMouseNone;
    state.ViewMode = kViewKinematics;
    SendCommand(state, command);
    EXPECT_EQ(state.MouseMode, kMousePickItem) << command;
    EXPECT_EQ(state.ViewMode, kViewGeometry) << command;
    EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(prompt)) << command;
  }
  EXPECT_EQ(ws.dialogs.size(), dialogs);
}

TEST_F(ExtrasCommands, WithoutAMeshThereIsNoEdgeOrElementToPick) {
  // Without opening an example and with no layers, none of the four commands arms a pick, opens a
  // dialog or repaints.
  Model().objectCounts.layerCount = 0;
  for (CommandId command : {CommandId::kEditLayerValues, CommandId::kEditEdgeValues,
                            CommandId::kEditElementWeight, CommandId::kEditCapillaryValues}) {
    SendCommand(state, command);
    EXPECT_EQ(state.MouseMode, kMouseNone) << command;
  }
  EXPECT_TRUE(ws.dialogs.empty());
  EXPECT_EQ(ws.paints, 0);
}

TEST_F(ExtrasCommands, TheOnlyElementOpensItsDialog) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  // A single element goes straight to dialog 123, with number1 and PickedOwner both 1.
  Model().meshSizes.elementCount = 1;
  ws.dialogAnswers.push_back({123, {}});
  SendCommand(state, CommandId::kEditElementWeight);
  EXPECT_EQ(ws.dialogs.back().templateId, 123);
  EXPECT_EQ(state.transfer.number1, 1);
  EXPECT_EQ(state.PickedOwner, 1);
  EXPECT_NE(state.MouseMode, kMousePickItem);
}

TEST_F(ExtrasCommands, CapillaryValuesBuildThePartiallySaturatedZone) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ModelArrays& m = Model();
  // Clicking 1221 and 1156 turns the zone on and selects suction mode 1.
  ws.dialogAnswers.push_back({4319, Type({}, {1221, 1156})});
  SendCommand(state, CommandId::kEditCapillaryValues);
  ASSERT_EQ(ws.dialogs.back().templateId, 4319);
  // number1 carries the example's water table point count.
  EXPECT_EQ(state.transfer.number1, m.objectCounts.waterTablePointCount);
  EXPECT_TRUE(m.capillary.aktiv_flag);
  EXPECT_EQ(m.capillary.suctionMode, 1);
  EXPECT_GT(m.capillary.pointCount, 0);  // the zone is built

  // With one water table point the command opens no dialog.
  m.objectCounts.waterTablePointCount = 1;
  const size_t dialogs = ws.dialogs.size();
  SendCommand(state, CommandId::kEditCapillaryValues);
  EXPECT_EQ(ws.dialogs.size(), dialogs);
}

}  // namespace
}  // namespace zor::ui::test
