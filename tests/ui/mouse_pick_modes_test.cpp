// Pick to change (mode 301) and pick one item (mode 307) on fixture project (1): which object a
// click picks, which dialog follows it on press or release, and whether the mode stays armed.
#include <gtest/gtest.h>

#include <cmath>

#include "mouse_fixture.h"
#include "support/table_rows.h"
#include "ui/mouse/mouse_picking.h"

namespace zor::ui::test {
namespace {

// Control of the surface-load dialog that the transfer-check test clicks; the change is expected
// to reach every surface load, not only the picked one.
constexpr int kTransferCheckBox = 224;

// One case of the pick-to-change table: the command armed, the world point clicked, the only
// dialog template expected, and the transfer numbers that dialog must have received.
struct ChangePickRow {
  const char* name;
  CommandId command;
  gfx::WorldPoint click;
  int dialog;
  int number1;  // the transfer block as the dialog got it
  int number2;
  bool onRelease;  // the point changes open their dialog when the button is released
};
ZOR_PRINT_ROW_NAME(ChangePickRow)

class ChangePick : public MouseFixture, public ::testing::WithParamInterface<ChangePickRow> {};

// Presses, checks the pick's red cross, then releases; across both messages exactly one dialog
// must open, and the mode's state afterwards depends on whether the row changes a point or a whole
// object.
TEST_P(ChangePick, OpensTheDialogOfThePickedObject) {
  const ChangePickRow& row = GetParam();
  ShowSmallSlope();
  Arm(kMousePickToChange, row.command);
  Press(row.click);
  // Object changes open their dialog on the press, so one dialog already exists before the
  // release; point changes open nothing until the button comes up.
  EXPECT_EQ(ws.dialogs.size(), row.onRelease ? 0u : 1u);
  // The red cross of the pick is drawn into the window.
  bool cross = false;
  // Any single red line with a pen width of 2 counts as the cross; other records are ignored.
  for (const gfx::DrawRecord& r : ws.windowDc.Records()) {
    cross |= r.kind == gfx::DrawKind::kLine && r.pen.colour == gfx::Rgb(255, 0, 0) && r.pen.width == 2;
  }
  EXPECT_TRUE(cross);
  Release(row.click);
  // A single entry overall shows that an object change does not open its dialog a second time on
  // release.
  ASSERT_EQ(DialogsOpened(), std::vector<int>{row.dialog});
  EXPECT_EQ(state.transfer.number1, row.number1);
  // A number2 of zero means the row leaves it unchecked, as the water rows do.
  if (row.number2 != 0) {
    EXPECT_EQ(state.transfer.number2, row.number2);
  }
  // A point change stays armed for the next point; an object change is one pick.
  EXPECT_EQ(state.MouseMode, row.onRelease ? kMousePickToChange : kMouseNone);
  // The command id is cleared to kNone only when the mode ends; a point change keeps it for the
  // next pick.
  EXPECT_EQ(state.CurrentCommandId, row.onRelease ? row.command : CommandId::kNone);
}

// Example row: a click at (-14, -2.5) lies near layer 2's left end (-15, -2), yet the dialog gets
// layer 2 and vertex 2, so an end vertex is replaced by its inner neighbour.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangePick,
    ::testing::Values(
        // Layer 1 runs (-15, 0) (0, 0) (10, 6) (30, 6), layer 2 (-15, -2) (7.5, -2) (30, -2).
        // The water table: (-15, -1) (0, -1) (20, 2) (30, 2).
        ChangePickRow{"left_end_of_the_lower_layer_gives_its_second_vertex",
                      CommandId::kChangeLayerPoint,
                      {-14.0, -2.5},
                      4334,
                      2,
                      2,
                      true},
        ChangePickRow{"layer_right_end_gives_the_second_to_last_vertex",
                      CommandId::kChangeLayerPoint,
                      {29.0, 6.0},
                      4334,
                      1,
                      3,
                      true},
        ChangePickRow{"inner_layer_vertex", CommandId::kChangeLayerPoint, {1.0, 0.5}, 4334, 1, 2, true},
        ChangePickRow{"water_left_end_gives_the_second_point",
                      CommandId::kChangeWaterPoint,
                      {-15.0, -1.0},
                      107,
                      2,
                      0,
                      true},
        ChangePickRow{"water_right_end_gives_the_second_to_last_point",
                      CommandId::kChangeWaterPoint,
                      {29.0, 2.0},
                      107,
                      3,
                      0,
                      true},
        // Load 1 ends and load 2 starts at (20, 6): the start wins the tie.
        ChangePickRow{"shared_load_point_picks_the_load_that_starts_there",
                      CommandId::kChangeSurfaceLoad,
                      {20.0, 6.0},
                      kSurfaceLoadDialog,
                      2,
                      2,
                      false},
        ChangePickRow{
            "load_start", CommandId::kChangeSurfaceLoad, {16.3, 6.0}, kSurfaceLoadDialog, 1, 2, false},
        ChangePickRow{"area_load_second_point", CommandId::kChangeAreaLoad, {7.0, 2.4}, 4301, 1, 1, false},
        ChangePickRow{"line_load", CommandId::kChangeLineLoad, {6.2, 2.0}, 4304, 1, 1, false},
        ChangePickRow{"anchor_end", CommandId::kChangeAnchor, {13.8, -1.0}, 118, 1, 1, false},
        ChangePickRow{"pile_foot", CommandId::kChangePile, {12.0, -3.5}, 177, 1, 1, false},
        // Member 1: (7, 2) (9, 2) (9, 4) (7, 4); its dialog gets the member and the vertex.
        ChangePickRow{"member_vertex", CommandId::kChangeMemberPoint, {8.9, 4.1}, 4335, 1, 3, false}),
    zor::test::RowName{});

TEST_F(MouseFixture, MeshPointPickTakesTheNearestEdgeAndThenItsNearerEnd) {
  ShowCalculatedSmallSlope();
  ModelArrays& m = Model();
  const int edge = 2;
  MeshEdgeRecord& e = m.meshEdges[edge];
  // The edge's ends moved to where its midpoint lies exactly as far from both: a midpoint computed
  // from arbitrary coordinates is nearer to one end in its last bit.
  e.midX = std::round(e.midX * 1024.0) / 1024.0;
  e.midY = std::round(e.midY * 1024.0) / 1024.0;
  // With the midpoint rounded to a multiple of 1/1024, the offsets of 0.25 and 0.5 are exact. The
  // ends' average is then exactly the midpoint, and each end lies sqrt(0.25² + 0.5²) ≈ 0.559 from
  // it.
  m.meshPoints[e.P1].x = e.midX - 0.25;
  m.meshPoints[e.P1].y = e.midY + 0.5;
  m.meshPoints[e.P2].x = e.midX + 0.25;
  m.meshPoints[e.P2].y = e.midY - 0.5;
  const gfx::WorldPoint p1{m.meshPoints[e.P1].x, m.meshPoints[e.P1].y};
  const gfx::WorldPoint p2{m.meshPoints[e.P2].x, m.meshPoints[e.P2].y};
  // On the midpoint both ends are equally near: P1. A little towards P2: P2.
  const Pick middle = PickMeshPointByEdge(m, {e.midX, e.midY});
  EXPECT_EQ(middle.owner, edge);
  EXPECT_EQ(middle.number, e.P1);
  // Moving a tenth of P1→P2 from the midpoint leaves 0.4 × 1.118 ≈ 0.447 to P2 and 0.6 × 1.118 ≈
  // 0.671 to P1, so P2 must win.
  const Pick towardsP2 = PickMeshPointByEdge(m, {e.midX + 0.1 * (p2.x - p1.x), e.midY + 0.1 * (p2.y - p1.y)});
  EXPECT_EQ(towardsP2.owner, edge);
  EXPECT_EQ(towardsP2.number, e.P2);
}

TEST_F(MouseFixture, MeshPointDialogOpensAgainForATypedPointNumber) {
  ShowCalculatedSmallSlope();
  Arm(kMousePickToChange, CommandId::kChangeMeshPoint);
  const ModelArrays& m = Model();
  const MeshEdgeRecord& e = m.meshEdges[2];
  const int first = e.P1;
  // Any point number other than the picked end works: 3, or 4 when the end is 3.
  const int other = first == 3 ? 4 : 3;
  // A little off the midpoint towards P1.
  const gfx::WorldPoint click{0.9 * e.midX + 0.1 * m.meshPoints[first].x,
                              0.9 * e.midY + 0.1 * m.meshPoints[first].y};
  const double x = Model().meshPoints[other].x;
  // Typing the other point's number into the first dialog makes the pick reopen the dialog for
  // that point, which the second answer then edits.
  Answer(kMeshPointDialog, [other](FakeDialogControls& c) { c.texts[1312] = std::to_string(other); });
  Answer(kMeshPointDialog,
         [](FakeDialogControls& c) { c.texts[1003] = "-1,5"; });  // the comma ends the number
  Click(click);
  ASSERT_EQ(DialogsOpened(), (std::vector<int>{kMeshPointDialog, kMeshPointDialog}));
  EXPECT_EQ(ws.dialogs[0].shown.Text(1312), std::to_string(first));
  EXPECT_EQ(ws.dialogs[1].shown.Text(1312), std::to_string(other));
  // After the second dialog, ClickCounter holds the number of the point edited last.
  EXPECT_EQ(state.ClickCounter, other);
  EXPECT_NE(Model().meshPoints[other].x, x);
  EXPECT_EQ(state.MouseMode, kMousePickToChange);
  EXPECT_GT(ws.invalidations, 0);
}

TEST_F(MouseFixture, TransferCheckChangedInOneSurfaceLoadChangesAllOfThem) {
  ShowSmallSlope();
  // Starting with the check off makes the all-loads expectation below a real change.
  ASSERT_FALSE(Model().surfaceLoads[1].Kontrolle_aktiv);
  Arm(kMousePickToChange, CommandId::kChangeSurfaceLoad);
  Answer(kSurfaceLoadDialog, [](FakeDialogControls& c) { c.Click(kTransferCheckBox); });
  Click({16.0, 6.0});
  ASSERT_EQ(DialogsOpened(), std::vector<int>{kSurfaceLoadDialog});
  // Every slot up to kMaxObjects is checked, unused ones included.
  for (int j = 1; j <= kMaxObjects; ++j) EXPECT_TRUE(Model().surfaceLoads[j].Kontrolle_aktiv) << j;
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

TEST_F(MouseFixture, ChangeClicksWithoutAnOpenProjectDoNothing) {
  ShowSmallSlope();
  Model().projectSettings.projectOpen = false;
  // Each of the three modes receives a full press-move-release drag with the project marked
  // closed.
  for (const int mode : {kMousePickToChange, kMouseDrag, kMouseZoomRectangle}) {
    Arm(mode, mode == kMousePickToChange ? CommandId::kChangeSurfaceLoad : CommandId::kMoveLayerPoint);
    const LayerRecord before = Model().layers[1];
    Drag({-15.0, 0.0}, {-10.0, 3.0});
    EXPECT_TRUE(ws.dialogs.empty()) << mode;
    EXPECT_FALSE(ws.captured) << mode;
    EXPECT_EQ(Model().layers[1].y, before.y) << mode;
    // The mode stays armed, so the ignored drag does not end the command.
    EXPECT_EQ(state.MouseMode, mode);
  }
  // The ignored clicks also produce no platform message.
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MouseFixture, EdgePickKeepsTheModeAndADisplacementEdgeAsksForItsDisplacement) {
  ShowCalculatedSmallSlope();
  ModelArrays& m = Model();
  // Randnummer[1] names the mesh edge of displacement edge 1; the plain edge is whichever of edges
  // 1 and 2 it is not.
  const int flexEdge = m.meshSizes.Randnummer[1];
  const int plainEdge = flexEdge == 1 ? 2 : 1;
  Arm(kMousePickItem, CommandId::kEditEdgeValues);
  Click({m.meshEdges[plainEdge].midX, m.meshEdges[plainEdge].midY});
  EXPECT_EQ(DialogsOpened(), std::vector<int>{kMeshEdgeDialog});
  EXPECT_EQ(state.transfer.number1, plainEdge);
  // A plain edge opens only the edge dialog and leaves the pick mode armed for another edge.
  EXPECT_EQ(state.MouseMode, kMousePickItem);

  // The second click picks the displacement edge; its multipliers come back into the project.
  ws.dialogs.clear();
  // The old multiplier is kept so that the 0.5 seen afterwards can only have come from the
  // displacement dialog.
  const double phiMult = m.projectSettings.phi_mult;
  Answer(kMeshEdgeDialog);
  Answer(kEdgeDisplacementDialog, [](FakeDialogControls& c) { c.texts[1051] = "0.5"; });
  Click({m.meshEdges[flexEdge].midX, m.meshEdges[flexEdge].midY});
  EXPECT_EQ(DialogsOpened(), (std::vector<int>{kMeshEdgeDialog, kEdgeDisplacementDialog}));
  EXPECT_EQ(state.transfer.number1, flexEdge);
  // PickedOwner holds the displacement edge's own index, 1, not the mesh edge number.
  EXPECT_EQ(state.PickedOwner, 1);
  EXPECT_EQ(m.projectSettings.phi_mult, 0.5);
  EXPECT_NE(phiMult, 0.5);
  EXPECT_EQ(state.MouseMode, kMousePickItem);
  // The driving body of displacement edge 1 moves with its displacement's global components.
  const int entry = 2 * (m.meshSizes.elementCount + 1);
  EXPECT_EQ(m.meshEdges[entry - 1].velocityEntry, m.displacementEdges[1].directionX);
  EXPECT_EQ(m.meshEdges[entry].velocityEntry, m.displacementEdges[1].directionY);
  // The direction must not be zero in both components, otherwise the equality checks above would
  // hold trivially.
  EXPECT_NE(m.displacementEdges[1].directionX * m.displacementEdges[1].directionX +
                m.displacementEdges[1].directionY * m.displacementEdges[1].directionY,
            0.0);
}

TEST_F(MouseFixture, ElementPicksOpenTheWeightDialogOrSendTheForcePolygon) {
  ShowCalculatedSmallSlope();
  const ElementRecord& third = Model().elements[3];
  Arm(kMousePickItem, CommandId::kEditElementWeight);
  Click({third.centroidX, third.centroidY});
  EXPECT_EQ(DialogsOpened(), std::vector<int>{kElementDialog});
  EXPECT_EQ(state.transfer.number1, 3);
  // The weight pick is one-shot: the mode, the command id and the prompt all return to rest.
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kNone);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], "Bereit");

  // The force-polygon pick opens no dialog; it sends kElementForcePolygon through the fixture's
  // dispatch hook with the element in number1.
  Arm(kMousePickItem, CommandId::kChooseElementForcePolygon);
  Click({third.centroidX, third.centroidY});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, CommandId::kElementForcePolygon);
  EXPECT_EQ(sent[0].number1, 3);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  // The sent command also switches the view to the element's force polygon.
  EXPECT_EQ(state.ViewMode, kViewElementForcePolygon);
}

TEST_F(MouseFixture, LayerValuesPickByLabelHandsTheCommonValuesInAndOut) {
  ShowCalculatedSmallSlope();
  ModelArrays& m = Model();
  m.layers[2].labelX = 5.0;  // labels are placed by the first calculation
  m.layers[2].labelY = -8.0;
  m.layers[1].labelX = 5.0;
  m.layers[1].labelY = 1.0;
  Arm(kMousePickItem, CommandId::kEditLayerValues);
  Answer(kLayerValuesDialog, [](FakeDialogControls& c) { c.texts[1168] = "10"; });
  // The click at (4, -7) is about 1.41 from layer 2's label at (5, -8) and about 8.06 from layer
  // 1's label at (5, 1), so layer 2 is picked.
  Click({4.0, -7.0});
  ASSERT_EQ(DialogsOpened(), std::vector<int>{kLayerValuesDialog});
  EXPECT_EQ(state.PickedLayer, 2);
  EXPECT_EQ(state.transfer.number1, 2);
  // The value typed for layer 2 arrives in the ground-water record, which is not stored per layer.
  EXPECT_EQ(m.groundWater.gamma_w, 10.0);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

}  // namespace
}  // namespace zor::ui::test
