// Menu "Erstellen": the plot window, the layer and member entries with their choices, the water
// table, and the creation of loads, anchors and piles by clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dialog_rows.h"
#include "loads/layer_polygons.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "ui/commands/layer_entry.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"
#include "ui/message_boxes.h"

namespace zor::ui::test {
namespace {

using CreateCommands = MouseFixture;

// ---- Plot window ----

TEST_F(CreateCommands, PlotWindowSetsTheModelRectangleTheTextAnchorsAndShowsTheGrid) {
  // A current view left over from an earlier zoom must not be what the dialog offers: the field
  // shown for 1006 still reads the default -10, not 77.
  state.currentView.x0 = 77.0;  // a view left from an earlier zoom: a new project starts anew
  // Template 108 is answered with five typed fields. Their values reappear below as the rectangle
  // corners -20, -8, 30, 4 and as grid step 2.
  ws.dialogAnswers.push_back(
      {108, Type({{1006, "-20"}, {1007, "-8"}, {1004, "30"}, {1005, "4"}, {1008, "2"}})});
  SendCommand(state, CommandId::kPlotWindow);

  ASSERT_EQ(ws.dialogs.size(), 1u);
  EXPECT_EQ(ws.dialogs[0].shown.texts.at(1006), "-10.0000");  // the default view was offered
  const ProjectSettingsRecord& s = Model().projectSettings;
  EXPECT_DOUBLE_EQ(s.xmin, -20.0);
  EXPECT_DOUBLE_EQ(s.ymin, -8.0);
  EXPECT_DOUBLE_EQ(s.xmax, 30.0);
  EXPECT_DOUBLE_EQ(s.ymax, 4.0);
  // The saved view takes the typed rectangle, so its right edge is the 30 typed for 1004.
  EXPECT_DOUBLE_EQ(state.savedView.x1, 30.0);
  EXPECT_DOUBLE_EQ(state.fullGeometryView.gridDx, 2.0);
  EXPECT_GT(state.currentView.scaleX, 0.0);
  // The drawing area reaches to (1000, 700); no layers yet.
  EXPECT_EQ(s.textX[1], 110);
  EXPECT_EQ(s.textY[1], 77);
  EXPECT_EQ(s.textX[2], 500);
  EXPECT_EQ(s.textY[2], 605);
  EXPECT_EQ(s.textX[3], 950);
  EXPECT_EQ(s.textY[3], 615);
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kCreateLayers));
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kTextReady));
  EXPECT_FALSE(ws.windowDc.Records().empty());  // the survey grid, at once
}

// No answer is scripted for template 108, so the dialog ends as cancelled. xmax keeps its 0,
// layers stay disabled and nothing is drawn.
TEST_F(CreateCommands, PlotWindowCancelledChangesNoModelRectangle) {
  SendCommand(state, CommandId::kPlotWindow);
  EXPECT_DOUBLE_EQ(Model().projectSettings.xmax, 0.0);
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCreateLayers));
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kTextReady));
  EXPECT_TRUE(ws.windowDc.Records().empty());
}

// In a zoomed project the dialog starts from the saved view: x0 = -3.5 is offered as "-3.50000".
// The answer types nothing, so that shown value is what gets stored.
TEST_F(CreateCommands, PlotWindowOfAZoomedProjectStartsFromTheSavedView) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  state.savedView.x0 = -3.5;
  Model().projectSettings.zoomedView = true;
  const int invalidations = ws.invalidations;
  ws.dialogAnswers.push_back({108, {}});
  SendCommand(state, CommandId::kPlotWindow);
  EXPECT_EQ(ws.dialogs.back().shown.texts.at(1006), "-3.50000");
  EXPECT_DOUBLE_EQ(Model().projectSettings.xmin, -3.5);
  EXPECT_EQ(ws.invalidations, invalidations + 1);  // an open project is redrawn
}

// ---- Layers ----

// A new project with a plot window, as the layer entry finds it.
void SetPlotWindow(MainWindowState& state) {
  // Sets the model rectangle directly instead of going through template 108. The layer and member
  // entries need only these four values to start.
  ProjectSettingsRecord& s = state.Model().projectSettings;
  s.xmin = -10.0;
  s.ymin = -10.0;
  s.xmax = 10.0;
  s.ymax = 5.0;
}

// With no scripted answer the count dialog is escaped, so the count stays 0 and no polygon is
// armed. The hint message is never shown either.
TEST_F(CreateCommands, LayerCountEscapedEndsTheCommandWithoutLayers) {
  SendCommand(state, CommandId::kCreateLayers);
  EXPECT_EQ(Model().objectCounts.layerCount, 0);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_TRUE(platform.messageTexts.empty());  // no polygon hint
}

TEST_F(CreateCommands, ARejectedPolylineIsEnteredAgainAndTheLastOneBringsTheValues) {
  SetPlotWindow(state);
  // Template 127 with edit 1040 set to "2" asks for two layers. Each layer is then entered as a
  // polyline, and the counter tracks which one is due.
  ws.dialogAnswers.push_back({127, Type({{1040, "2"}})});
  SendCommand(state, CommandId::kCreateLayers);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  EXPECT_EQ(state.LayerEntryCounter, 1);
  EXPECT_EQ(state.MouseMode, kMouseLayerPolygon);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kPromptLayerPolygon));
  ASSERT_EQ(platform.messageCaptions.size(), 1u);
  // The caption carries the number of the layer being entered, after two blanks.
  EXPECT_EQ(platform.messageCaptions[0], LoadString(kCaptionLayerPolygon) + "  1");

  // The first polyline's question has no scripted answer, yet the entry still moves on to layer 2.
  Polyline({{-10, 0}, {0, 0}, {10, 0}});
  // Layer 2 crosses layer 1: refused without a question, entered again.
  Polyline({{-10, -2}, {0, 3}, {10, 3}});
  EXPECT_EQ(state.LayerEntryCounter, 2);
  // The refused polyline leaves no points behind in layer 2.
  EXPECT_EQ(Model().layers[2].pointCount, 0);
  EXPECT_EQ(state.MouseMode, kMouseLayerPolygon);
  // The second try is not confirmed: again.
  platform.scriptedAnswers.push_back(kButtonNo);
  Polyline({{-10, -2}, {0, -2}, {10, -2}});
  EXPECT_EQ(state.LayerEntryCounter, 2);
  // Expected message order: the accept question for layer 1, the crossing refusal with no question
  // for the first try at layer 2, then the question for the second try, which is answered No.
  EXPECT_EQ(platform.MessageIds(),
            (std::vector<int>{kTextAcceptPolyline, kTextLayerCrossing, kTextAcceptPolyline}));

  // Accepted: the entry ends with the soil values of both layers (18, 20, 24 + k, 4 + k offered).
  Polyline({{-10, -3}, {0, -3}, {10, -3}});
  const ModelArrays& m = Model();
  EXPECT_EQ(state.MouseMode, kMouseNone);
  ASSERT_EQ(ws.dialogs.size(), 3u);
  EXPECT_EQ(ws.dialogs[2].templateId, 121);
  // The soil dialog (template 121) offers 24 + k and 4 + k. With k = 2 these read 26 and 6.
  EXPECT_EQ(ws.dialogs[2].shown.texts.at(1033), "26.0000");
  EXPECT_EQ(ws.dialogs[2].shown.texts.at(1034), "6.00000");
  EXPECT_EQ(ws.dialogs[2].shown.texts.at(1168), "10.0000");  // gamma_w of a new project
  // The soil dialog has no scripted answer, yet layer 1 carries phi 25 with its tangent, layer 2
  // has gamma_r 20, and the values count as entered.
  EXPECT_DOUBLE_EQ(m.layers[1].phi, 25.0);
  EXPECT_NEAR(m.layers[1].tanPhi, std::tan(25.0 * kDegreesToRadians), 1e-15);
  EXPECT_DOUBLE_EQ(m.layers[2].gamma_r, 20.0);
  EXPECT_GT(m.layers[1].polygonPointCount, 0);  // the layer polygons are built
  EXPECT_NE(m.layers[2].labelX, 0.0);           // and their labels placed
  EXPECT_TRUE(m.projectSettings.layerValuesEntered);
  // With layers present the text anchor moves up by 40: 0.95 × 700 − 100 = 565, against 605 in a
  // project without layers.
  EXPECT_EQ(m.projectSettings.textY[2], static_cast<int>(0.95 * 700 - (40 + 60)));
  // Entering the soil values enables every command that needs layers, while the layer entry itself
  // is disabled.
  for (CommandId id : {CommandId::kCreateWaterTable, CommandId::kCreateSurfaceLoads,
                       CommandId::kCreateAreaLoads, CommandId::kCreateLineLoads, CommandId::kCreateAnchors,
                       CommandId::kCreatePiles, CommandId::kCreateMembers, CommandId::kBearingLoadMesh,
                       CommandId::kSlopeMesh, CommandId::kIndividualMesh}) {
    EXPECT_TRUE(ws.IsCommandEnabled(id)) << id;
  }
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCreateLayers));
}

// The choice dialog on existing layers; the polyline that follows is stood in for.
struct LayerChoiceRow {
  const char* name;
  const char* example;
  Typing typing;
  std::vector<int> presses;
  // The layer count right after the choice dialog closes, before any polyline is drawn.
  int layersAfterCommand;
  int armedLayer;  // 0: no polyline is asked for
};
ZOR_PRINT_ROW_NAME(LayerChoiceRow)

class LayerChoice : public WindowFixture, public ::testing::WithParamInterface<LayerChoiceRow> {};

TEST_P(LayerChoice, CarriesOutTheOption) {
  const LayerChoiceRow& row = GetParam();
  Open(CopyExample(row.example, "project.zor0"));
  const int before = Model().objectCounts.layerCount;
  // A copy of the lowest layer, taken before the command, shows afterwards whether that layer was
  // cleared or left untouched.
  const LayerRecord lowest = Model().layers[before];
  ws.dialogAnswers.push_back({180, row.typing, row.presses});
  SendCommand(state, CommandId::kCreateLayers);
  EXPECT_EQ(Model().objectCounts.layerCount, row.layersAfterCommand);
  if (row.armedLayer == 0) {
    EXPECT_EQ(state.MouseMode, kMouseNone);
    // When the count dropped, the slot of the former lowest layer must be empty. Otherwise its
    // points must equal the copy.
    if (row.layersAfterCommand < before) {
      EXPECT_EQ(Model().layers[before].pointCount, 0);  // the deleted layer is cleared
    } else {
      EXPECT_DOUBLE_EQ(Model().layers[before].y[2], lowest.y[2]);  // not cleared
    }
    return;
  }
  EXPECT_EQ(state.MouseMode, kMouseLayerPolygon);
  EXPECT_EQ(state.LayerEntryCounter, row.armedLayer);
  // The armed layer is emptied so that the polyline to come can fill it.
  EXPECT_EQ(Model().layers[row.armedLayer].pointCount, 0);
}

// Expected outcomes for slope.zor0, which has two layers. With no typing the ground surface (layer
// 1) is armed; typing 1312 = "2" arms layer 2. Check 1156 drops the count to 1, check 1157 arms a
// third layer, and check 1158 with 1313 = "3" sets three layers and arms layer 1. footing.zor0 has
// a single layer, and that layer stays when 1156 is checked.
INSTANTIATE_TEST_SUITE_P(
    Rows, LayerChoice,
    ::testing::Values(LayerChoiceRow{"CancelChangesNothing", "slope.zor0", {}, {kIdCancel}, 2, 0},
                      LayerChoiceRow{"ReplaceTheSecond", "slope.zor0", Type({{1312, "2"}}), {kIdOk}, 2, 2},
                      LayerChoiceRow{"ReplaceTheGroundSurface", "slope.zor0", {}, {kIdOk}, 2, 1},
                      LayerChoiceRow{"DeleteTheLowest", "slope.zor0", Type({}, {1156}), {kIdOk}, 1, 0},
                      LayerChoiceRow{
                          "DeleteTheOnlyLayerKeepsIt", "footing.zor0", Type({}, {1156}), {kIdOk}, 1, 0},
                      LayerChoiceRow{"AddALowestLayer", "slope.zor0", Type({}, {1157}), {kIdOk}, 3, 3},
                      LayerChoiceRow{"AllAnew", "slope.zor0", Type({{1313, "3"}}, {1158}), {kIdOk}, 3, 1}),
    zor::test::RowName());

// Check 1157 arms a new third layer below the two existing ones.
TEST_F(CreateCommands, AnAddedLayerTakesTheSoilAboveWithItsNumberAddedToTheCohesion) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ws.dialogAnswers.push_back({180, Type({}, {1157})});
  SendCommand(state, CommandId::kCreateLayers);
  platform.messages.clear();
  Polyline({{-15, -8}, {0, -8}, {30, -8}});
  const ModelArrays& m = Model();
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextAcceptPolyline});
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(m.objectCounts.layerCount, 3);
  // The new layer takes gamma_f 20, gamma_r 21, phi 32.5 and the tangent of layer 2. Its cohesion
  // is 10 plus its own number 3.
  EXPECT_DOUBLE_EQ(m.layers[3].gamma_f, 20.0);
  EXPECT_DOUBLE_EQ(m.layers[3].gamma_r, 21.0);
  EXPECT_DOUBLE_EQ(m.layers[3].phi, 32.5);
  EXPECT_DOUBLE_EQ(m.layers[3].tanPhi, m.layers[2].tanPhi);
  EXPECT_DOUBLE_EQ(m.layers[3].c, 10.0 + 3);
  EXPECT_GT(m.layers[3].polygonPointCount, 0);
  // The last dialog opened is still the choice dialog, so no soil dialog follows in an existing
  // project.
  EXPECT_EQ(ws.dialogs.back().templateId, 180);  // no soil values asked for an existing project
}

// A layer chosen for replacement is stored without the accept question. Only its points change:
// the middle point's y becomes -5, and phi stays 32.5.
TEST_F(CreateCommands, AReplacedLayerIsTakenWithoutAQuestion) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ws.dialogAnswers.push_back({180, Type({{1312, "2"}})});
  SendCommand(state, CommandId::kCreateLayers);
  platform.messages.clear();
  Polyline({{-15, -5}, {0, -5}, {30, -5}});
  EXPECT_TRUE(platform.MessageIds().empty());
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_DOUBLE_EQ(Model().layers[2].y[2], -5.0);
  EXPECT_DOUBLE_EQ(Model().layers[2].phi, 32.5);  // the soil values stay
}

// ---- Water table ----

TEST_F(CreateCommands, WaterTableAnewKeepsTheUnitWeightOfWaterAndResetsTheFringe) {
  // gamma_w is set to a non-default value to show that the new entry keeps it, and hk to show that
  // the fringe values are reset.
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ModelArrays& m = Model();
  m.groundWater.gamma_w = 9.81;
  m.capillary.hk = 3.0;
  platform.messages.clear();
  platform.scriptedAnswers.push_back(kButtonYes);
  SendCommand(state, CommandId::kCreateWaterTable);
  // An existing water table first brings the replace question (answered Yes), then the polygon
  // hint under the water caption.
  ASSERT_EQ(platform.MessageIds(), (std::vector<int>{kTextReplaceGroup, kTextWaterPolygon}));
  EXPECT_EQ(platform.messages[0].captionId, kCaptionWaterPolygon);
  EXPECT_EQ(m.objectCounts.waterTablePointCount, 0);
  EXPECT_EQ(m.groundWater.pointCount, 0);
  EXPECT_DOUBLE_EQ(m.groundWater.gamma_w, 9.81);
  EXPECT_EQ(m.groundWater.AktivFlag, 1);
  EXPECT_DOUBLE_EQ(m.capillary.hk, 1.0);
  EXPECT_DOUBLE_EQ(m.capillary.gammas, 26.5);
  EXPECT_DOUBLE_EQ(m.capillary.hAzuhk, 0.2);
  EXPECT_DOUBLE_EQ(m.capillary.alpha, 1.0);
  EXPECT_EQ(state.MouseMode, kMouseLayerPolygon);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kPromptLayerPolygon));

  // The water table is entered in the same mouse mode as layers. The command id is therefore set
  // to kCreateWaterTable before the polyline is drawn.
  state.CurrentCommandId = CommandId::kCreateWaterTable;
  Polyline({{-15, -1}, {5, 1}, {30, 1}});
  EXPECT_EQ(state.MouseMode, kMouseNone);
  // The body is closed below: the three polyline points plus two give five polygon points. yMax is
  // the highest entered y, 1.
  EXPECT_EQ(m.groundWater.polygonPointCount, m.groundWater.pointCount + 2);  // closed below
  EXPECT_DOUBLE_EQ(m.groundWater.yMax, 1.0);                                 // the water body is built
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kTextReady));
}

// Answering No to the replace question leaves the water-table points as they were and arms
// nothing.
TEST_F(CreateCommands, WaterTableNotToBeReplacedStaysAsItWas) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const int points = Model().objectCounts.waterTablePointCount;
  platform.scriptedAnswers.push_back(kButtonNo);
  state.MouseMode = kMouseNone;
  SendCommand(state, CommandId::kCreateWaterTable);
  EXPECT_EQ(Model().objectCounts.waterTablePointCount, points);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// ---- Creation by clicks ----

struct ClickCreationRow {
  const char* name;
  CommandId command;
  int countTemplate;
  int countEdit;
  int mode;
  int prompt;
  int announcement;
  int caption;
  // Selects the ObjectCounts field that the command's count dialog writes.
  int ObjectCounts::*count;
  int objectDialog;  // opened for every object after the last click
  // Line loads take one click each, in pick mode. All other groups take two clicks per object.
  int clicksPerObject;
};
ZOR_PRINT_ROW_NAME(ClickCreationRow)

class ClickCreation : public MouseFixture, public ::testing::WithParamInterface<ClickCreationRow> {};

// The view is set to nothing to show that the command switches it to geometry. Only the first
// object is announced, with its number after four blanks.
TEST_P(ClickCreation, AnnouncesTheFirstObjectAndWaitsForItsClicks) {
  const ClickCreationRow& row = GetParam();
  state.ViewMode = kViewNothing;
  ws.dialogAnswers.push_back({row.countTemplate, Type({{row.countEdit, "2"}})});
  SendCommand(state, row.command);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  EXPECT_EQ(Model().objectCounts.*row.count, 2);
  EXPECT_EQ(state.MouseMode, row.mode);
  EXPECT_EQ(state.ClickCounter, 0);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(row.prompt));
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_EQ(platform.messageTexts[0], LoadString(row.announcement) + "    1");
  EXPECT_EQ(platform.messageCaptions[0], LoadString(row.caption));
}

// No dialog answer means Escape, so the count stays 0 and no announcement appears.
TEST_P(ClickCreation, EscapeInTheCountDialogCreatesNothing) {
  const ClickCreationRow& row = GetParam();
  state.MouseMode = kMouseNone;
  SendCommand(state, row.command);
  EXPECT_EQ(Model().objectCounts.*row.count, 0);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_TRUE(platform.messageTexts.empty());
}

// Three existing objects: answering No to the replace question stops before the count dialog, so
// no dialog is recorded and the count stays 3.
TEST_P(ClickCreation, ExistingObjectsAreClearedOnlyWhenConfirmed) {
  const ClickCreationRow& row = GetParam();
  Model().objectCounts.*row.count = 3;
  platform.scriptedAnswers.push_back(kButtonNo);
  SendCommand(state, row.command);
  EXPECT_EQ(Model().objectCounts.*row.count, 3);
  EXPECT_TRUE(ws.dialogs.empty());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].textId, kTextReplaceGroup);
  EXPECT_EQ(platform.messages[0].captionId, row.caption);

  // Yes, then a count of 0 typed: the group is gone and nothing is armed.
  platform.scriptedAnswers.push_back(kButtonYes);
  ws.dialogAnswers.push_back({row.countTemplate, Type({{row.countEdit, "0"}})});
  SendCommand(state, row.command);
  EXPECT_EQ(Model().objectCounts.*row.count, 0);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// The clicks run diagonally through the window. With two clicks per object, k = 0..3 gives x at
// 0.3, 0.4, 0.5 and 0.6 of the width and y at 0.6, 0.55, 0.5 and 0.45 of the height, so every
// click lands on a distinct point.
TEST_P(ClickCreation, TheClicksPlaceTheObjectsAndOpenTheirDialogs) {
  const ClickCreationRow& row = GetParam();
  ShowSmallSlope();
  const ProjectSettingsRecord& s = Model().projectSettings;
  const double w = s.xmax - s.xmin;
  const double h = s.ymax - s.ymin;
  Answer(row.countTemplate, Type({{row.countEdit, "2"}}));
  SendCommand(state, row.command);
  ASSERT_EQ(state.MouseMode, row.mode);
  for (int k = 0; k < 2 * row.clicksPerObject; ++k) {
    Click({s.xmin + (0.3 + 0.1 * k) * w, s.ymin + (0.6 - 0.05 * k) * h});
  }
  EXPECT_EQ(Model().objectCounts.*row.count, 2);
  const std::vector<int> opened = DialogsOpened();
  // After its last click each of the two objects opens its own dialog once. Afterwards the command
  // ends and the mouse is released.
  EXPECT_EQ(std::count(opened.begin(), opened.end(), row.objectDialog), 2);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kNone);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClickCreation,
    ::testing::Values(
        ClickCreationRow{"SurfaceLoads", CommandId::kCreateSurfaceLoads, 128, 1041, kMouseCreateByClicks, 55,
                         kTextLoadNumber, kCaptionSurfaceLoads, &ObjectCounts::surfaceLoadCount, 156, 2},
        ClickCreationRow{"AreaLoads", CommandId::kCreateAreaLoads, 4300, 1316, kMouseCreateByClicks, 55,
                         kTextLoadNumber, kCaptionAreaLoad, &ObjectCounts::areaLoadCount, 4301, 2},
        ClickCreationRow{"LineLoads", CommandId::kCreateLineLoads, 4303, 211, kMousePickItem, 4919,
                         kTextLineLoadNumber, kCaptionLineLoad, &ObjectCounts::lineLoadCount, 4304, 1},
        ClickCreationRow{"Anchors", CommandId::kCreateAnchors, 130, 1042, kMouseCreateByClicks, 57,
                         kTextAnchorNumber, kCaptionAnchors, &ObjectCounts::anchorCount, 118, 2},
        ClickCreationRow{"Piles", CommandId::kCreatePiles, 179, 1311, kMouseCreateByClicks, 152,
                         kTextPileNumber, kCaptionPiles, &ObjectCounts::pileCount, 177, 2}),
    zor::test::RowName());

// Each count dialog receives "2". Anchor 2 then carries AS_Kraft 40 and pile 2 carries N2_K 20,
// and the picked owner is reset to 0.
TEST_F(CreateCommands, TheGroupsArePreparedForTheirClicks) {
  const auto create = [&](CommandId command, int countTemplate, int edit) {
    ws.dialogAnswers.push_back({countTemplate, Type({{edit, "2"}})});
    SendCommand(state, command);
  };
  state.PickedOwner = 5;
  create(CommandId::kCreateAnchors, 130, 1042);
  EXPECT_DOUBLE_EQ(Model().anchors[2].AS_Kraft, 40.0);
  EXPECT_EQ(state.PickedOwner, 0);
  state.PickedOwner = 5;
  create(CommandId::kCreatePiles, 179, 1311);
  EXPECT_DOUBLE_EQ(Model().piles[2].N2_K, 20.0);
  EXPECT_EQ(state.PickedOwner, 0);
  create(CommandId::kCreateSurfaceLoads, 128, 1041);
  // Two surface loads give 4 points, matching two clicks per surface load in the click rows.
  EXPECT_EQ(Model().objectCounts.surfaceLoadPointCount, 4);
}

// ---- Members ----

TEST_F(CreateCommands, NewMembersAreEnteredThenGetTheirProperties) {
  // Template 4311 with edit 210 = "2" asks for two members. These are entered as polygons, and the
  // caption carries each member's number.
  SetPlotWindow(state);
  ws.dialogAnswers.push_back({4311, Type({{210, "2"}})});
  SendCommand(state, CommandId::kCreateMembers);
  EXPECT_EQ(state.MemberEntryCounter, 1);
  EXPECT_EQ(state.MouseMode, kMouseMemberPolygon);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kPromptMemberPolygon));
  ASSERT_EQ(platform.messageCaptions.size(), 1u);
  EXPECT_EQ(platform.messageCaptions[0], LoadString(kCaptionMemberNumber) + "  1");

  Polyline({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  EXPECT_EQ(state.MemberEntryCounter, 2);
  // The property dialogs open after the last polygon, one per member in order. Only the first
  // finds a scripted answer (1317 = "24"). The second is cancelled, so member 2 keeps its
  // defaults.
  ws.dialogAnswers.push_back({4312, Type({{1317, "24"}})});
  Polyline({{4, 0}, {5, 0}, {4, 2}});
  const ModelArrays& m = Model();
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kNone);
  EXPECT_EQ(m.objectCounts.memberCount, 2);
  EXPECT_DOUBLE_EQ(m.members[1].Wichte, 24.0);
  EXPECT_DOUBLE_EQ(m.members[2].Wichte, 25.0);  // its dialog was cancelled: the default stays
  EXPECT_DOUBLE_EQ(m.members[2].Tau, 100.0);
  EXPECT_EQ(m.members[2].AktivFlag, 1);
  // The centroid of the rectangle from x = 0 to x = 2 is x = 1.
  EXPECT_DOUBLE_EQ(m.members[1].centroidX, 1.0);  // the polygons are prepared
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(kTextReady));
}

// With one member, check 1156 in the choice dialog (template 4314) deletes it and clears its
// points. No polygon is armed.
TEST_F(CreateCommands, MemberChoiceDeleteTheLastDeletesASingleMember) {
  ModelArrays& m = Model();
  m.objectCounts.memberCount = 1;
  m.members[1].Anzahl_Punkte_n = 3;
  ws.dialogAnswers.push_back({4314, Type({}, {1156})});
  SendCommand(state, CommandId::kCreateMembers);
  EXPECT_EQ(m.objectCounts.memberCount, 0);
  EXPECT_EQ(m.members[1].Anzahl_Punkte_n, 0);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// Check 1158 with 1313 = "1" sets one member, clears the three old ones and arms entry of member
// 1. The window is repainted at least once.
TEST_F(CreateCommands, MemberChoiceAllAnewClearsThePreviousMembers) {
  ModelArrays& m = Model();
  m.objectCounts.memberCount = 3;
  for (int k = 1; k <= 3; ++k) m.members[k].Anzahl_Punkte_n = 4;
  ws.dialogAnswers.push_back({4314, Type({{1313, "1"}}, {1158})});
  SendCommand(state, CommandId::kCreateMembers);
  EXPECT_EQ(m.objectCounts.memberCount, 1);
  EXPECT_EQ(m.members[3].Anzahl_Punkte_n, 0);
  EXPECT_EQ(state.MemberEntryCounter, 1);
  EXPECT_EQ(state.MouseMode, kMouseMemberPolygon);
  EXPECT_GE(ws.paints, 1);
}

}  // namespace
}  // namespace zor::ui::test
