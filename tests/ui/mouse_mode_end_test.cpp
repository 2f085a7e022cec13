// A way out of every pending mouse command: ESC and the right button end it as "offene
// Mausbefehle beenden" does (a creation keeps what was placed), no prompt outlives its mode, and
// a new project's layer entry broken off is taken up again by the next "Schicht(en)".
#include <gtest/gtest.h>

#include <functional>

#include "analysis/project_file_guard.h"
#include "dialog_rows.h"
#include "loads/members.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "ui/command_states.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"

namespace zor::ui::test {
namespace {

const std::string& Ended() {
  static const std::string text = LoadString(9375);  // "Mausbefehl beendet"
  return text;
}
const std::string& Ready() {
  static const std::string text = LoadString(kTextReady);
  return text;
}

class MouseModeEnd : public MouseFixture {
 protected:
  void SetUp() override {
    MouseFixture::SetUp();
    ShowSmallSlope();
  }
  std::string Status() const { return ws.StatusText(kStatusPartText); }
};

// How the user breaks a pending command off.
struct Breaker {
  const char* name;
  std::function<void(MouseFixture&, MainWindowState&)> breakOff;
};
const Breaker kEscape{"Escape", [](MouseFixture&, MainWindowState& s) { HandleEscapeKey(s); }};
const Breaker kRightClick{"RightClick", [](MouseFixture& f, MainWindowState& s) {
                            HandleMouseMessage(s, MouseMessage::kRightDown, gfx::PackMouseParam(500, 300));
                            (void)f;
                          }};

// A count typed far too large becomes 24 and asks for 48 clicks; breaking off after one load and
// a half keeps the one load and makes it the count, with no dummy record behind it.
TEST_F(MouseModeEnd, ACreationBrokenOffKeepsWhatWasPlaced) {
  for (const Breaker& breaker : {kEscape, kRightClick}) {
    SCOPED_TRACE(breaker.name);
    Answer(4300, Type({{1316, "99999"}}));
    SendCommand(state, CommandId::kCreateAreaLoads);
    ASSERT_EQ(state.MouseMode, kMouseCreateByClicks);
    ASSERT_EQ(Model().objectCounts.areaLoadCount, 24);
    Click({1, 1});
    Click({3, 1});
    Click({5, 1});  // the first point of load 2
    breaker.breakOff(*this, state);
    EXPECT_EQ(state.MouseMode, kMouseNone);
    EXPECT_EQ(Model().objectCounts.areaLoadCount, 1);
    EXPECT_EQ(Model().areaLoads[1].AktivFlag, 1);
    EXPECT_NE(Model().areaLoads[1].x_EndOrt, 0.0);
    for (int k = 2; k <= kMaxObjects; ++k) {
      EXPECT_EQ(Model().areaLoads[k].AktivFlag, 0) << k;
      EXPECT_EQ(Model().areaLoads[k].x_AnfOrt, 0.0) << k;
    }
    EXPECT_EQ(Status(), Ended());
  }
}

// Another command that ends the pending mouse command ends the creation the same way.
TEST_F(MouseModeEnd, ACommandBetweenTheClicksEndsTheCreationAlike) {
  Answer(4300, Type({{1316, "5"}}));
  SendCommand(state, CommandId::kCreateAreaLoads);
  Click({1, 1});
  Click({3, 1});
  SendCommand(state, CommandId::kToggleLayerColours);  // the layer-colour toggle
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(Model().objectCounts.areaLoadCount, 1);
  EXPECT_EQ(Model().areaLoads[2].AktivFlag, 0);
}

TEST_F(MouseModeEnd, LineLoadsBrokenOffKeepTheClickedOnes) {
  Answer(4303, Type({{211, "5"}}));
  SendCommand(state, CommandId::kCreateLineLoads);
  ASSERT_EQ(state.MouseMode, kMousePickItem);
  Click({1, 1});
  Click({2, 1});
  HandleEscapeKey(state);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(Model().objectCounts.lineLoadCount, 2);
  EXPECT_EQ(Model().lineLoads[3].AktivFlag, 0);
  EXPECT_EQ(Status(), Ended());
}

// A member entry broken off keeps the members whose polygons were closed, renumbered without a
// gap, and nothing of the one being entered; new members keep their dialog's properties.
TEST_F(MouseModeEnd, AMemberEntryBrokenOffKeepsTheClosedPolygons) {
  const Breaker kEndCommand{
      "EndCommand", [](MouseFixture&, MainWindowState& s) { SendCommand(s, CommandId::kEndMouseCommand); }};
  for (const Breaker& breaker : {kEscape, kEndCommand}) {
    SCOPED_TRACE(breaker.name);
    ModelArrays& m = Model();
    ClearMemberRecords(m.objectCounts.memberCount, m.members);
    m.objectCounts.memberCount = 0;
    Answer(4311, Type({{210, "3"}}));
    SendCommand(state, CommandId::kCreateMembers);
    ASSERT_EQ(state.MouseMode, kMouseMemberPolygon);
    Polyline({{0, -2}, {2, -2}, {2, -1}, {0, -1}});  // counter-clockwise
    Click({4, -1});
    Click({5, -1});
    breaker.breakOff(*this, state);
    EXPECT_EQ(state.MouseMode, kMouseNone);
    EXPECT_EQ(m.objectCounts.memberCount, 1);
    EXPECT_EQ(m.members[1].Anzahl_Punkte_n, 4);
    EXPECT_EQ(m.members[1].AktivFlag, 1);
    EXPECT_DOUBLE_EQ(m.members[1].Wichte, 25.0);
    EXPECT_NEAR(m.members[1].centroidX, 1.0, 0.1);  // its polygon is prepared
    for (int k = 2; k <= 3; ++k) EXPECT_EQ(m.members[k].Anzahl_Punkte_n, 0) << k;
    EXPECT_EQ(CheckProjectReadsBack(m), 0);

    // Member 1 being replaced, broken off: member 2 becomes member 1.
    Answer(4314, Type({}, {1157}));  // "Hinzufügen"
    SendCommand(state, CommandId::kCreateMembers);
    Polyline({{6, -3}, {8, -1}, {6, -1}});
    ASSERT_EQ(m.objectCounts.memberCount, 2);
    Answer(4314, Type({{1312, "1"}}, {1155}));
    SendCommand(state, CommandId::kCreateMembers);
    ASSERT_EQ(state.MouseMode, kMouseMemberPolygon);
    Click({0, -4});
    breaker.breakOff(*this, state);
    EXPECT_EQ(m.objectCounts.memberCount, 1);
    EXPECT_EQ(m.members[1].Anzahl_Punkte_n, 3);
    EXPECT_EQ(m.members[2].Anzahl_Punkte_n, 0);
  }
}

// Picks and drags end as the toolbar's button ends them; a drag lets go of the mouse.
TEST_F(MouseModeEnd, PicksAndDragsEndWithTheirFigure) {
  for (const Breaker& breaker : {kEscape, kRightClick}) {
    SCOPED_TRACE(breaker.name);
    SendCommand(state, CommandId::kChangeMeshPoint);  // pick a mesh point to change
    ASSERT_EQ(state.MouseMode, kMousePickToChange);
    ASSERT_TRUE(ws.IsCommandEnabled(CommandId::kEndMouseCommand));
    breaker.breakOff(*this, state);
    EXPECT_EQ(state.MouseMode, kMouseNone);
    EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kEndMouseCommand));
    EXPECT_EQ(Status(), Ended());

    SendCommand(state, CommandId::kMoveMeshPoint);  // drag a mesh point
    ASSERT_EQ(state.MouseMode, kMouseDrag);
    const gfx::WorldPoint point{Model().meshPoints[2].x, Model().meshPoints[2].y};
    Press(point);
    Move({point.x + 0.5, point.y});
    ASSERT_TRUE(ws.HasCapture());
    const int paintsBefore = ws.invalidations;
    breaker.breakOff(*this, state);
    EXPECT_EQ(state.MouseMode, kMouseNone);
    EXPECT_FALSE(ws.HasCapture());
    EXPECT_EQ(Model().projectSettings.dragActive, 0);
    EXPECT_GT(ws.invalidations, paintsBefore);  // the rubber line goes
    Release({point.x + 0.5, point.y});
    EXPECT_EQ(Model().meshPoints[2].x, point.x) << "the point did not move";
  }
}

TEST_F(MouseModeEnd, NothingPendingNothingSaid) {
  ws.statusTexts.clear();
  HandleEscapeKey(state);
  HandleMouseMessage(state, MouseMessage::kRightDown, gfx::PackMouseParam(500, 300));
  EXPECT_EQ(Status(), "");
}

// The prompt goes when its mode ends, by the mode's own last click or by another command.
TEST_F(MouseModeEnd, PromptsEndWithTheirMode) {
  Answer(4303, Type({{211, "1"}}));
  SendCommand(state, CommandId::kCreateLineLoads);
  EXPECT_EQ(Status(), LoadString(4919));  // "Linienlast mit linker MT erstellen"
  Click({1, 1});                          // the only line load; its dialog is cancelled
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(Status(), Ready());

  SendCommand(state, CommandId::kEditElementWeight);  // element weights: "Element mit linker MT wählen"
  ASSERT_EQ(state.MouseMode, kMousePickItem);
  const std::string prompt = Status();
  EXPECT_NE(prompt, Ready());
  SendCommand(state,
              CommandId::kToggleLayerColours);  // the layer-colour toggle ends any pending mouse command
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(Status(), Ready());
}

// A new project: three points of layer 1, then anything that ends the polygon mode. The next
// "Schicht(en)" finishes the new project's road: the soil values are asked and the commands
// after them enabled.
class BrokenLayerEntry : public MouseFixture, public testing::WithParamInterface<Breaker> {};
void PrintTo(const Breaker& b, std::ostream* out) {
  *out << b.name;
}

TEST_P(BrokenLayerEntry, IsTakenUpAgainByTheNextLayerCommand) {
  const Breaker& breaker = GetParam();
  {
    Answer(108, Type({{1006, "-12"}, {1007, "-10"}, {1004, "12"}, {1005, "3"}}));
    SendCommand(state, CommandId::kPlotWindow);
    Answer(127, Type({{1040, "2"}}));
    SendCommand(state, CommandId::kCreateLayers);
    ASSERT_EQ(state.MouseMode, kMouseLayerPolygon);
    Click({-12, 0});
    Click({-3, 0});
    Click({3, 0});
    breaker.breakOff(*this, state);
    ASSERT_EQ(state.MouseMode, kMouseNone);
    EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCreateWaterTable));

    // Anew: one layer, its polyline, its soil values.
    Answer(kTemplateLayerChoice, Type({{1313, "1"}}, {1158}));
    SendCommand(state, CommandId::kCreateLayers);
    ASSERT_EQ(state.MouseMode, kMouseLayerPolygon);
    Answer(kLayerValuesDialog, Type({{1031, "19"}, {1032, "20"}, {1033, "30"}, {1034, "5"}}));
    Polyline({{-12, 0}, {-3, 0}, {12, 0}});
    EXPECT_EQ(state.MouseMode, kMouseNone);
    EXPECT_EQ(Model().objectCounts.layerCount, 1);
    EXPECT_EQ(Model().layers[1].phi, 30.0) << "the soil values were asked";
    EXPECT_TRUE(Model().projectSettings.layerValuesEntered);
    for (CommandId id : {CommandId::kCreateWaterTable, CommandId::kCreateSurfaceLoads,
                         CommandId::kCreateAreaLoads, CommandId::kCreateLineLoads, CommandId::kCreateAnchors,
                         CommandId::kCreatePiles, CommandId::kCreateMembers, CommandId::kBearingLoadMesh,
                         CommandId::kSlopeMesh, CommandId::kIndividualMesh}) {
      EXPECT_TRUE(ws.IsCommandEnabled(id)) << id;
    }
    EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCreateLayers));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Breakers, BrokenLayerEntry,
    testing::Values(
        kEscape,
        Breaker{"LayerColours",
                [](MouseFixture&, MainWindowState& s) { SendCommand(s, CommandId::kToggleLayerColours); }},
        Breaker{"Snap", [](MouseFixture&, MainWindowState& s) { SendCommand(s, CommandId::kColourSymbols); }},
        Breaker{"Info", [](MouseFixture&, MainWindowState& s) { SendCommand(s, CommandId::kAbout); }}),
    test::RowName());

}  // namespace
}  // namespace zor::ui::test
