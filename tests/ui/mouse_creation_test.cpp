// Creating objects by clicks (mode 302, and mode 307 for line loads) and the picks of the
// selective splits and merges, which end by sending the mesh edit 421.
#include <gtest/gtest.h>

#include "analysis/mesh_edit_command.h"
#include "graphics/primitives.h"
#include "mesh/element_polygons.h"
#include "mesh/mesh_edit.h"
#include "mouse_fixture.h"
#include "support/table_rows.h"

namespace zor::ui::test {
namespace {

// Tests that arming a creation command and clicking in the view builds surface load, area load,
// anchor, pile and line load records, and that element and point picks on a split mesh send one
// mesh edit request. Each test arms a mouse mode with a command and drives clicks through Click.
// It then checks the model arrays, the dialogs opened, the messages shown and, in most tests, that
// the mode falls back to none. kNormalStartEdit is the dialog control whose answered text becomes
// the load's Fn_Anf, so "15" is later read back as 15.0.
constexpr int kNormalStartEdit = 229;

// Adds helpers that prepare the surface load group before the clicks, because the handler fills
// records 1 up to the set count.
class Creation : public MouseFixture {
 protected:
  // A creation command has set the group's count and cleared it: the clicks come next.
  void ArmSurfaceLoads(int n) {
    ObjectCounts& counts = Model().objectCounts;
    // Every slot is reset, so a record left by an earlier PlaceSurfaceLoad in the same test cannot
    // pass for a new one.
    for (int j = 1; j <= kMaxObjects; ++j) Model().surfaceLoads[j] = {};
    counts.surfaceLoadCount = n;
    // Two points per load: with n = 2 four clicks are needed, which is what the announcement test
    // sends.
    counts.surfaceLoadPointCount = 2 * n;
    Arm(kMouseCreateByClicks, CommandId::kCreateSurfaceLoads);
  }

  // Returns a copy of record 1, so a second call can overwrite the model without changing the
  // first result. The dialog answer is registered before the clicks because the dialog opens only
  // after the second one.
  SurfaceLoadRecord PlaceSurfaceLoad(gfx::WorldPoint first, gfx::WorldPoint second) {
    ArmSurfaceLoads(1);
    Answer(kSurfaceLoadDialog, [](FakeDialogControls& c) { c.texts[kNormalStartEdit] = "15"; });
    Click(first);
    Click(second);
    return Model().surfaceLoads[1];
  }
};

// The same segment clicked in both directions must give identical records, so the handler orders
// the two points by x whatever the click order is.
TEST_F(Creation, SurfaceLoadPlacedRightToLeftEqualsTheOnePlacedLeftToRight) {
  ShowSmallSlope();
  const SurfaceLoadRecord leftToRight = PlaceSurfaceLoad({12.0, 6.0}, {18.0, 6.0});
  const SurfaceLoadRecord rightToLeft = PlaceSurfaceLoad({18.0, 6.0}, {12.0, 6.0});
  // Pointer-to-member loop: each listed field is compared in turn, covering positions, forces,
  // lengths and the resultant.
  for (const auto field :
       {&SurfaceLoadRecord::x_AnfOrt, &SurfaceLoadRecord::y_AnfOrt, &SurfaceLoadRecord::x_EndOrt,
        &SurfaceLoadRecord::y_EndOrt, &SurfaceLoadRecord::Fn_Anf, &SurfaceLoadRecord::Fn_End,
        &SurfaceLoadRecord::sAnf, &SurfaceLoadRecord::sEnd, &SurfaceLoadRecord::qyAnf,
        &SurfaceLoadRecord::qyEnd, &SurfaceLoadRecord::length, &SurfaceLoadRecord::resultantAbs}) {
    EXPECT_EQ(leftToRight.*field, rightToLeft.*field);
  }
  // The stored start is the left point even for the right-to-left call, since both records match.
  EXPECT_LT(leftToRight.x_AnfOrt, leftToRight.x_EndOrt);
  EXPECT_EQ(leftToRight.AktivFlag, 1);
  EXPECT_EQ(leftToRight.Fn_Anf, 15.0);
  EXPECT_GT(leftToRight.length, 5.0);  // fitted to the ground
  // Once the last load of the group is placed, the mode, command and click counter are reset and
  // the status bar shows the ready text.
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kNone);
  EXPECT_EQ(state.ClickCounter, 0);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], "Bereit");
}

TEST_F(Creation, EveryPlacedSurfaceLoadIsAnnouncedAndGetsItsDialogAtTheEnd) {
  ShowSmallSlope();
  ArmSurfaceLoads(2);
  // The first click only marks the start point; the ellipse is the only figure drawn so far.
  Click({12.0, 6.0});
  // The first point of a load draws the pale blue marker.
  const auto ellipses = ws.windowDc.OfKind(gfx::DrawKind::kEllipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].brush.colour, gfx::Rgb(210, 210, 255));
  EXPECT_EQ(ellipses[0].points[1].x - ellipses[0].points[0].x, 14);  // marker size 15: 7 pixels each side
  Click({14.0, 6.0});
  // Completing load 1 of 2 shows exactly one message announcing the next number, and its dialog is
  // held back.
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_EQ(platform.messageTexts[0], "Last-Nr. =    2");
  EXPECT_EQ(platform.messageCaptions[0], "Oberflächenlast(en) erstellen");
  EXPECT_TRUE(ws.dialogs.empty());
  EXPECT_EQ(state.MouseMode, kMouseCreateByClicks);
  Click({20.0, 6.0});
  Click({24.0, 6.0});
  // Both dialogs open together after the fourth click, and the last load gets no announcement, so
  // the message count stays 1.
  EXPECT_EQ(DialogsOpened(), (std::vector<int>{kSurfaceLoadDialog, kSurfaceLoadDialog}));
  EXPECT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_NEAR(Model().surfaceLoads[2].x_AnfOrt, Lands({20.0, 6.0}).x, 1e-9);  // fitted to the ground
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// With equal x the order cannot follow x, so the second click, the lower one at y = -1, becomes
// the start and the first click the end.
TEST_F(Creation, AreaLoadWithEqualXTakesTheSecondClickAsItsStart) {
  ShowSmallSlope();
  Model().objectCounts.areaLoadCount = 1;
  Model().areaLoads[1] = {};
  Arm(kMouseCreateByClicks, CommandId::kCreateAreaLoads);
  Click({4.0, 1.0});
  Click({4.0, -1.0});
  const AreaLoadRecord& load = Model().areaLoads[1];
  EXPECT_EQ(DialogsOpened(), std::vector<int>{kAreaLoadDialog});
  EXPECT_EQ(load.y_AnfOrt, Lands({4.0, -1.0}).y);
  EXPECT_EQ(load.y_EndOrt, Lands({4.0, 1.0}).y);
  EXPECT_EQ(load.x_AnfOrt, load.x_EndOrt);
  EXPECT_EQ(load.AktivFlag, 1);
  // A clicked area load gets the same default force at both ends: no horizontal part and -10
  // vertical.
  EXPECT_EQ((std::array{load.Fx_Anf, load.Fy_Anf, load.Fx_End, load.Fy_End}),
            (std::array{0.0, -10.0, 0.0, -10.0}));
  EXPECT_GT(load.length, 1.5);  // prepared
}

// One row per head-first command: the command, the dialog id expected for each object, and the
// text and caption of the message shown after object 1.
struct HeadFirstRow {
  const char* name;
  CommandId command;
  int dialog;
  const char* nextText;
  const char* caption;
};
ZOR_PRINT_ROW_NAME(HeadFirstRow)

class HeadFirst : public Creation, public ::testing::WithParamInterface<HeadFirstRow> {};

// The first click of each object is its head and the second its end, both moved onto the nearest
// grid node while snapping is on.
TEST_P(HeadFirst, FirstClickIsTheHeadOnTheSnappedGrid) {
  const HeadFirstRow& row = GetParam();
  ShowSmallSlope();
  ModelArrays& m = Model();
  ASSERT_TRUE(state.viewOptions.snapToGrid);  // on from the start
  // Two objects are requested, so four clicks complete the group and one announcement appears
  // between them.
  const bool anchors = row.command == CommandId::kCreateAnchors;
  if (anchors) {
    m.objectCounts.anchorCount = 2;
  } else {
    m.objectCounts.pileCount = 2;
  }
  Arm(kMouseCreateByClicks, row.command);
  const gfx::WorldPoint head{13.3, 6.2};
  const gfx::WorldPoint end{13.6, -3.8};
  gfx::WorldPoint snappedHead, snappedEnd;
  // The expected positions are snapped from where the clicks arrive in world coordinates; the
  // asserts require that a grid node is found for each.
  ASSERT_TRUE(gfx::SnapToGridNode(state.currentView, Arrives(head), snappedHead));
  ASSERT_TRUE(gfx::SnapToGridNode(state.currentView, Arrives(end), snappedEnd));
  Click(head);
  // PickedOwner holds the number of the object being placed: 1 after the first head, 2 once the
  // third click starts object 2.
  EXPECT_EQ(state.PickedOwner, 1);
  Click(end);
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_EQ(platform.messageTexts[0], row.nextText);
  EXPECT_EQ(platform.messageCaptions[0], row.caption);
  Click({2.0, 1.0});
  Click({2.0, -4.0});
  EXPECT_EQ(state.PickedOwner, 2);
  EXPECT_EQ(DialogsOpened(), (std::vector<int>{row.dialog, row.dialog}));
  if (anchors) {
    const AnchorRecord& a = m.anchors[1];
    EXPECT_EQ((gfx::WorldPoint{a.x_Kopf, a.y_Kopf}), snappedHead);
    EXPECT_EQ((gfx::WorldPoint{a.x_Ende, a.y_Ende}), snappedEnd);
    EXPECT_EQ(a.AktivFlag, 1);
    EXPECT_GT(a.totalLength, 5.0);
  } else {
    const PileRecord& p = m.piles[1];
    EXPECT_EQ((gfx::WorldPoint{p.x_Kopf, p.y_Kopf}), snappedHead);
    EXPECT_EQ((gfx::WorldPoint{p.x_Ende, p.y_Ende}), snappedEnd);
    EXPECT_EQ(p.Aktivflag, 1);
    EXPECT_GT(p.length, 5.0);
  }
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

INSTANTIATE_TEST_SUITE_P(Table, HeadFirst,
                         ::testing::Values(HeadFirstRow{"anchor", CommandId::kCreateAnchors, 118,
                                                        "Anker- Nr. =    2", "Anker erstellen"},
                                           HeadFirstRow{"pile", CommandId::kCreatePiles, 177,
                                                        "Pfahl- Nr. =    2", "Pfahl erstellen"}),
                         zor::test::RowName{});

// Line loads are armed in the pick-item mode and take a single point each, so two clicks place
// both loads.
TEST_F(Creation, LineLoadsTakeOneClickEach) {
  ShowSmallSlope();
  ModelArrays& m = Model();
  m.objectCounts.lineLoadCount = 2;
  Arm(kMousePickItem, CommandId::kCreateLineLoads);
  Click({3.0, 1.0});
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_EQ(platform.messageTexts[0], "Linienlast- Nr. =    2");
  EXPECT_EQ(platform.messageCaptions[0], "Im Baugrund wirkende Linienlast erstellen");
  // Each placed line load is marked with a red ellipse, the last one drawn.
  EXPECT_EQ(ws.windowDc.OfKind(gfx::DrawKind::kEllipse).back().brush.colour, gfx::Rgb(255, 0, 0));
  Click({5.0, 2.0});
  EXPECT_EQ(DialogsOpened(), (std::vector<int>{kLineLoadDialog, kLineLoadDialog}));
  const LineLoadRecord& second = m.lineLoads[2];
  EXPECT_EQ(second.x_Ort, Lands({5.0, 2.0}).x);
  // Default force of a clicked line load: no horizontal part and -50 vertical.
  EXPECT_EQ((std::array{second.Kraft_Fx, second.Kraft_Fy}), (std::array{0.0, -50.0}));
  EXPECT_EQ(second.AktivFlag, 1);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.ClickCounter, 0);
}

// The slope example's mesh split into four rows of ten elements, with its element centroids.
class MeshEditPicks : public MouseFixture {
 protected:
  // Rebuilds the project's mesh before showing it: the split-all request must ask for a reload,
  // the reloaded model must have 4 and 10 in its mesh sizes, and polygons and centroids are
  // computed so that Centroid returns a point that picks its element.
  void SetUp() override {
    MouseFixture::SetUp();
    auto model = zor::test::OpenTwoRowSlopeProject(folder / "fixture");
    ASSERT_NE(model, nullptr);
    model->meshEditRequest = RequestSplitAll(kSplitAllRows, model->meshSizes);
    ASSERT_EQ(ApplyMeshEdit(*model), MeshEditOutcome::kReload);
    ASSERT_EQ(LoadAndBuildModel(*model, model->projectSettings.path), 0);
    MeshSizes& sizes = model->meshSizes;
    ASSERT_EQ(sizes.Anzahl_Flex_Raender, 4);
    ASSERT_EQ(sizes.Anzahl_Spalten, 10);
    BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, model->objectCounts, model->layers,
                            model->elements, model->meshPoints);
    ComputeEdgeMidpointsAndCentroids(sizes, model->elements, model->meshEdges, model->meshPoints);
    // Show takes ownership of the model; later access goes through Model().
    Show(std::move(model));
    // The edit is declined at its question, so that the request the picks send is all there is.
    platform.defaultYesNoAnswer = kButtonNo;
  }
  // Clicking at this point picks the element of that number.
  gfx::WorldPoint Centroid(int element) {
    return {Model().elements[element].centroidX, Model().elements[element].centroidY};
  }
  gfx::WorldPoint PointAt(int point) { return {Model().meshPoints[point].x, Model().meshPoints[point].y}; }
};

// Only the operation and the column and row bounds of request are compared with what the picks
// send.
struct SplitRow {
  const char* name;
  CommandId command;
  int first, second;  // elements picked
  MeshEditRequest request;
};
ZOR_PRINT_ROW_NAME(SplitRow)

class SelectiveSplit : public MeshEditPicks, public ::testing::WithParamInterface<SplitRow> {};

// The first pick sends nothing and marks the element in yellow; the second sends the whole request
// and resets the mode and the click counter.
TEST_P(SelectiveSplit, TwoElementPicksSendTheEdit) {
  const SplitRow& row = GetParam();
  Arm(kMouseCreateByClicks, row.command);
  Click(Centroid(row.first));
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(state.PickedOwner, row.first);
  EXPECT_EQ(ws.windowDc.OfKind(gfx::DrawKind::kEllipse).back().brush.colour, gfx::Rgb(255, 255, 0));
  Click(Centroid(row.second));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, CommandId::kApplyMeshEdit);
  const MeshEditRequest& r = sent[0].request;
  EXPECT_EQ((std::array{r.operation, r.firstColumn, r.lastColumn, r.firstRow, r.lastRow}),
            (std::array{row.request.operation, row.request.firstColumn, row.request.lastColumn,
                        row.request.firstRow, row.request.lastRow}));
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.ClickCounter, 0);
}

// Elements are numbered ten to a row: picks 7 and 3 lie in one row and give columns 3 to 7 in
// either order, one element picked twice gives a one-column range, 34 and 4 give rows 1 to 4, and
// 12 and 19 both lie in row 2.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectiveSplit,
    ::testing::Values(
        SplitRow{
            "elements_in_either_order", CommandId::kSplitSelectedElements, 7, 3, {3, 3, 7, 0, 0, 0, 0, 0}},
        SplitRow{"same_element_twice", CommandId::kSplitSelectedElements, 5, 5, {3, 5, 5, 0, 0, 0, 0, 0}},
        SplitRow{"rows_of_the_two_elements", CommandId::kSplitSelectedRows, 34, 4, {4, 0, 0, 1, 4, 0, 0, 0}},
        SplitRow{"one_row", CommandId::kSplitSelectedRows, 12, 19, {4, 0, 0, 2, 2, 0, 0, 0}}),
    zor::test::RowName{});

// One row per merge pick: the mesh point clicked and the column or row number the request must
// name.
struct MergeRow {
  const char* name;
  CommandId command;
  int point;   // picked
  int merged;  // mergeColumn or mergeRow
};
ZOR_PRINT_ROW_NAME(MergeRow)

class Merge : public MeshEditPicks, public ::testing::WithParamInterface<MergeRow> {};

// A single point pick sends the request at once: operation 5 carries mergeColumn for columns, 6
// carries mergeRow for rows.
TEST_P(Merge, OnePointPickNamesTheColumnOrRow) {
  const MergeRow& row = GetParam();
  Arm(kMousePickItem, row.command);
  Click(PointAt(row.point));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, CommandId::kApplyMeshEdit);
  const MeshEditRequest& r = sent[0].request;
  const bool columns = row.command == CommandId::kMergeColumns;
  EXPECT_EQ(r.operation, columns ? 5 : 6);
  EXPECT_EQ(columns ? r.mergeColumn : r.mergeRow, row.merged);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// Points are numbered row by row, eleven to a row, from the ground down to the failure line.
INSTANTIATE_TEST_SUITE_P(
    Table, Merge,
    ::testing::Values(
        MergeRow{"first_point_of_a_row_gives_column_1", CommandId::kMergeColumns, 12, 1},
        MergeRow{"last_point_of_a_row_gives_column_c_minus_1", CommandId::kMergeColumns, 22, 9},
        MergeRow{"second_to_last_point_gives_column_c_minus_1", CommandId::kMergeColumns, 21, 9},
        MergeRow{"inner_point", CommandId::kMergeColumns, 27, 4},
        MergeRow{"first_row_of_points_gives_row_1", CommandId::kMergeRows, 5, 1},
        MergeRow{"second_row_of_points", CommandId::kMergeRows, 16, 1},
        MergeRow{"middle_row_of_points", CommandId::kMergeRows, 28, 2},
        MergeRow{"last_row_of_points_gives_the_last_row_but_one", CommandId::kMergeRows, 50, 3}),
    zor::test::RowName{});

}  // namespace
}  // namespace zor::ui::test
