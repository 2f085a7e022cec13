// Dragging (mode 303) and the zoom rectangle (mode 4205) on fixture project (1): what the press
// picks, the rubber figures the moves draw, and what the release applies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "graphics/geometry_picture.h"
#include "graphics/plot_painter.h"
#include "graphics/scheme_box.h"
#include "loads/members.h"
#include "mouse_fixture.h"
#include "support/table_rows.h"
#include "ui/commands/object_editing.h"

namespace zor::ui::test {
namespace {

// Tests dragging objects and drawing the zoom rectangle. A press picks the target and captures the
// mouse, each move takes the previous rubber figure off by drawing it again and then draws the new
// one, and the release writes the snapped position into the model and repaints. DragRow holds one
// case per move command, with a hook that reshapes the scene and a check that compares the model
// after the release with a copy taken before arming. Further tests cover mesh point moves, text
// blocks grabbed where they are drawn, the zoom rectangle's minimum size and resulting view, and
// the coordinate display in every mouse mode.
struct DragRow {
  const char* name;
  CommandId command;
  gfx::WorldPoint from;
  gfx::WorldPoint to;
  std::function<void(ModelArrays&)> before;  // the scene, changed for this row
  // The model after the release; `to` is where the release lands (snapped).
  std::function<void(const ModelArrays&, const ModelArrays& old, gfx::WorldPoint to)> check;
};
ZOR_PRINT_ROW_NAME(DragRow)

class DragMove : public MouseFixture, public ::testing::WithParamInterface<DragRow> {};

// The copy is taken after the row's hook runs, so each check compares against the reshaped scene
// and not the fixture's default one.
TEST_P(DragMove, ReleaseAppliesTheMoveAndKeepsTheModeArmed) {
  const DragRow& row = GetParam();
  ShowSmallSlope();
  if (row.before) row.before(Model());
  const auto old = MakeModel();
  *old = Model();
  Arm(kMouseDrag, row.command);
  Press(row.from);
  // While the mouse is captured, the moves and the release reach the window even outside it.
  EXPECT_TRUE(ws.captured);
  // Two moves give three lines: the first rubber line, the same line again to erase it, and the
  // second line.
  Move({(row.from.x + row.to.x) / 2.0, row.from.y});
  Move(row.to);
  // The rubber line runs from the picked point; the first one was drawn twice, so it is gone.
  const auto lines = ws.windowDc.OfKind(gfx::DrawKind::kLine);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_EQ(lines[2].rasterOp, gfx::RasterOp::kNot);
  // dragActive is -1 while a drag is under way and is reset to 0 by the release.
  EXPECT_EQ(Model().projectSettings.dragActive, -1);
  const int invalidations = ws.invalidations;
  Release(row.to);
  EXPECT_FALSE(ws.captured);
  // Exactly one invalidation per release repaints the moved scene.
  EXPECT_EQ(ws.invalidations, invalidations + 1);
  EXPECT_EQ(Model().projectSettings.dragActive, 0);
  // The mode stays armed for further drags, and DragPoint keeps the snapped release position.
  EXPECT_EQ(state.MouseMode, kMouseDrag);
  EXPECT_EQ(state.DragPoint, Lands(row.to));
  row.check(Model(), *old, Lands(row.to));
}

// Layer 2 lies at y = -2 as drawn, not on the first point of layer 1.
void LowerLayerTwo(ModelArrays& m) {
  // Both points of layer 2 are lowered, so the first row can check that moving layer 1's first
  // vertex leaves layer 2 at -2.
  m.layers[2].y[1] = -2.0;
  m.layers[2].y[2] = -2.0;
}

// Layer 2 bends up to the first inner vertex of layer 1 and shares it exactly.
void BendLayerTwoToTheToe(ModelArrays& m) {
  // Vertex 2 of layer 2 at (0, 0) coincides exactly with vertex 2 of layer 1, so the drag from (0,
  // 0) picks the shared point in both layers.
  LayerRecord& layer = m.layers[2];
  layer.pointCount = 3;
  layer.x[1] = -15.0;
  layer.y[1] = -2.0;
  layer.x[2] = 0.0;
  layer.y[2] = 0.0;
  layer.x[3] = 30.0;
  layer.y[3] = -2.0;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragMove,
    ::testing::Values(
        DragRow{"first_layer_vertex_moves_vertically_with_vertex_2",
                CommandId::kMoveLayerPoint,
                {-15.0, 0.0},
                {-12.0, 1.5},
                LowerLayerTwo,
                [](const ModelArrays& m, const ModelArrays& old, gfx::WorldPoint to) {
                  // The first layer vertex keeps its x of -15 and takes only the new y, vertex 2
                  // follows to the same y, vertex 3 is unchanged and the layer's top stays 6.0.
                  const LayerRecord& layer = m.layers[1];
                  EXPECT_EQ((std::array{layer.x[1], layer.y[1], layer.x[2], layer.y[2]}),
                            (std::array{-15.0, to.y, 0.0, to.y}));
                  EXPECT_EQ(layer.y[3], old.layers[1].y[3]);
                  EXPECT_EQ(m.layers[2].y[1], -2.0);
                  EXPECT_EQ(layer.yMax, 6.0);
                }},
        DragRow{"shared_layer_vertex_moves_in_both_layers",
                CommandId::kMoveLayerPoint,
                {0.0, 0.0},
                {1.0, -1.0},
                BendLayerTwoToTheToe,
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  EXPECT_EQ((gfx::WorldPoint{m.layers[1].x[2], m.layers[1].y[2]}), to);
                  EXPECT_EQ((gfx::WorldPoint{m.layers[2].x[2], m.layers[2].y[2]}), to);
                  EXPECT_EQ(m.layers[2].y[3], to.y);  // the end vertex repeats its neighbour
                }},
        DragRow{
            "last_water_point_moves_vertically_with_the_one_before",
            CommandId::kMoveWaterPoint,
            {30.0, 2.0},
            {27.0, 3.0},
            {},
            [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
              const GroundWaterRecord& w = m.groundWater;
              // The last water point keeps x = 30 and point 3 keeps x = 20; both take the
              // release's y.
              EXPECT_EQ((std::array{w.x[3], w.y[3], w.x[4], w.y[4]}), (std::array{20.0, to.y, 30.0, to.y}));
              EXPECT_EQ(w.yMax, to.y);  // the water body was closed again
            }},
        DragRow{"inner_water_point_moves_freely",
                CommandId::kMoveWaterPoint,
                {0.0, -1.0},
                {1.0, -2.0},
                {},
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  EXPECT_EQ((gfx::WorldPoint{m.groundWater.x[2], m.groundWater.y[2]}), to);
                }},
        DragRow{"shared_load_point_drags_the_start_of_the_second_load",
                CommandId::kMoveSurfaceLoadPoint,
                {20.0, 6.0},
                {21.0, 6.0},
                {},
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  // The press at (20, 6) moves load 2's start, not load 1's end, which stays at
                  // 20. With load 2 ending at x = 26, its length becomes 26 - to.x.
                  EXPECT_NEAR(m.surfaceLoads[2].x_AnfOrt, to.x, 1e-9);
                  EXPECT_NEAR(m.surfaceLoads[1].x_EndOrt, 20.0, 1e-9);
                  EXPECT_NEAR(m.surfaceLoads[2].length, 26.0 - to.x, 1e-9);  // fitted again
                }},
        DragRow{"area_load_second_point",
                CommandId::kMoveAreaLoadPoint,
                {7.0, 2.5},
                {8.0, 3.0},
                {},
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  const AreaLoadRecord& a = m.areaLoads[1];
                  EXPECT_EQ((gfx::WorldPoint{a.x_EndOrt, a.y_EndOrt}), to);
                  // The area load's start stays at (3, 0.5), so its length is the distance from
                  // there to the moved end.
                  EXPECT_DOUBLE_EQ(a.length, std::hypot(to.x - 3.0, to.y - 0.5));
                }},
        DragRow{"line_load",
                CommandId::kMoveLineLoad,
                {6.0, 2.0},
                {4.0, 1.0},
                {},
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  EXPECT_EQ((gfx::WorldPoint{m.lineLoads[1].x_Ort, m.lineLoads[1].y_Ort}), to);
                }},
        DragRow{"anchor_head",
                CommandId::kMoveAnchorPoint,
                {5.0, 3.0},
                {4.0, 2.0},
                {},
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  const AnchorRecord& a = m.anchors[1];
                  EXPECT_EQ((gfx::WorldPoint{a.x_Kopf, a.y_Kopf}), to);
                  // The anchor's end stays at (14, -1), and its total length is recomputed from
                  // the moved head.
                  EXPECT_DOUBLE_EQ(a.totalLength, std::hypot(14.0 - to.x, -1.0 - to.y));
                }},
        DragRow{"pile_foot",
                CommandId::kMovePilePoint,
                {12.0, -4.0},
                {13.0, -5.0},
                {},
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  const PileRecord& p = m.piles[1];
                  EXPECT_EQ((gfx::WorldPoint{p.x_Ende, p.y_Ende}), to);
                  // The pile's head stays at (12, 6), and its length is recomputed to the moved
                  // foot.
                  EXPECT_DOUBLE_EQ(p.length, std::hypot(to.x - 12.0, to.y - 6.0));
                }},
        DragRow{"member_keeps_its_shape_with_its_first_vertex_on_the_release",
                CommandId::kMoveMember,
                {8.0, 3.0},
                {4.3, -1.2},
                [](ModelArrays& m) { PrepareMemberPolygons(m.objectCounts.memberCount, m.members); },
                [](const ModelArrays& m, const ModelArrays& old, gfx::WorldPoint to) {
                  const MemberRecord& member = m.members[1];
                  EXPECT_EQ((gfx::WorldPoint{member.x[1], member.y[1]}), to);
                  for (int i = 2; i <= 4; ++i) {
                    EXPECT_DOUBLE_EQ(member.x[i] - member.x[1], old.members[1].x[i] - old.members[1].x[1])
                        << i;
                    EXPECT_DOUBLE_EQ(member.y[i] - member.y[1], old.members[1].y[i] - old.members[1].y[1])
                        << i;
                  }
                  EXPECT_DOUBLE_EQ(member.centroidX, to.x + 1.0);
                }},
        DragRow{"member_vertex",
                CommandId::kMoveMemberPoint,
                {9.0, 4.0},
                {9.5, 4.5},
                {},
                [](const ModelArrays& m, const ModelArrays&, gfx::WorldPoint to) {
                  EXPECT_EQ((gfx::WorldPoint{m.members[1].x[3], m.members[1].y[3]}), to);
                  // Only the picked vertex 3 moves; its neighbour keeps x = 9.0.
                  EXPECT_EQ(m.members[1].x[2], 9.0);
                }}),
    zor::test::RowName{});

// Drag presses, moves and releases. ClickCounter keeps the number of the picked mesh point, the
// corner elements get new centroids, and no message means the move was applied without complaint.
TEST_F(MouseFixture, DraggedMeshPointRebuildsTheElementsAroundIt) {
  ShowCalculatedSmallSlope();
  const ModelArrays& m = Model();
  // Point 7 is a free point inside the mechanism, corner of elements 2 and 3.
  const gfx::WorldPoint from{m.meshPoints[7].x, m.meshPoints[7].y};
  const double centroidX = m.elements[2].centroidX;
  Arm(kMouseDrag, CommandId::kMoveMeshPoint);
  Drag(from, {from.x + 1.0, from.y + 1.0});
  EXPECT_EQ(state.ClickCounter, 7);
  EXPECT_NE(m.meshPoints[7].x, from.x);
  EXPECT_NE(m.elements[2].centroidX, centroidX);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MouseFixture, MeshPointMoveThatCannotBePackedBeepsAndKeepsTheMovedPoint) {
  ShowCalculatedSmallSlope();
  ModelArrays& m = Model();
  // Element rebuilding then fails after the point has already moved, which is why the point keeps
  // its new position below.
  m.meshPoints[1].processingOrder = 0;  // the processing order names no first point
  const gfx::WorldPoint from{m.meshPoints[7].x, m.meshPoints[7].y};
  Arm(kMouseDrag, CommandId::kMoveMeshPoint);
  Press(from);
  Move({from.x + 1.0, from.y});
  const int invalidations = ws.invalidations;
  Release({from.x + 1.0, from.y});
  // The failure beeps once, shows one message and does not invalidate, and the drag mode stays
  // armed.
  EXPECT_EQ(platform.beeps, std::vector<int>{440});
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(
      (std::array{platform.messages[0].textId, platform.messages[0].captionId, platform.messages[0].style}),
      (std::array{23, 24, 64}));
  EXPECT_EQ((gfx::WorldPoint{m.meshPoints[7].x, m.meshPoints[7].y}), Lands({from.x + 1.0, from.y}));
  EXPECT_EQ(ws.invalidations, invalidations);
  EXPECT_EQ(state.MouseMode, kMouseDrag);
  // No new picture covers the rubber line: it is drawn once more, which takes it off.
  const auto lines = ws.windowDc.OfKind(gfx::DrawKind::kLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_EQ(m.projectSettings.dragActive, 0);
}

// Text blocks are dragged in pixels, so raw mouse messages are sent. A press 5 pixels right of and
// 3 above the legend's anchor picks block 2, and a release outside the plot becomes the anchor as
// it is, without being clamped.
TEST_F(MouseFixture, TextBlockDraggedOutsideThePlotKeepsThatPixelAsItsAnchor) {
  ShowSmallSlope();
  ProjectSettingsRecord& s = Model().projectSettings;
  Arm(kMouseDrag, CommandId::kMoveTextBlock);
  const gfx::MouseParam legend = gfx::PackMouseParam(s.textX[2] + 5, s.textY[2] - 3);
  HandleMouseMessage(state, MouseMessage::kLeftDown, legend);
  EXPECT_EQ(state.ClickCounter, 2);
  HandleMouseMessage(state, MouseMessage::kMove, gfx::PackMouseParam(-40, 650));
  HandleMouseMessage(state, MouseMessage::kLeftUp, gfx::PackMouseParam(-40, 760));
  EXPECT_EQ((std::array{s.textX[2], s.textY[2]}), (std::array{-40, 760}));
  EXPECT_EQ(state.MouseMode, kMouseDrag);
}

// Where the picture of the window's view draws the three blocks.
gfx::TextBlocks DrawnBlocks(MainWindowState& state) {
  // Uses the same placement as the picture, so the test knows where each block is actually drawn.
  return gfx::PlaceTextBlocks(state.windowSystem.WindowDc(), state.currentView, state.viewOptions,
                              state.Model(), gfx::SchemeCellSize(state.currentView));
}

// A block the picture draws away from its anchor (moved into the area, or away from a block
// before it) is grabbed where it is drawn: the rubber line starts at its drawn anchor, and the
// release becomes its anchor.
struct GrabRow {
  const char* name;
  int block;
  // place gets the drawing area and the current layout, so it can push an anchor outside the area
  // or onto another block.
  std::function<void(ProjectSettingsRecord&, const gfx::PixelRect& area, const gfx::TextBlocks& drawn)> place;
};
ZOR_PRINT_ROW_NAME(GrabRow)

class TextBlockGrab : public MouseFixture, public ::testing::WithParamInterface<GrabRow> {};

// After moving the anchor, the layout is computed again and the block is looked up among those
// drawn; the test requires it to be drawn away from its stored anchor.
TEST_P(TextBlockGrab, IsWhereTheBlockIsDrawn) {
  const GrabRow& row = GetParam();
  ShowCalculatedSmallSlope();
  ProjectSettingsRecord& s = Model().projectSettings;
  const gfx::PixelRect area = gfx::DrawingArea(state.currentView);
  row.place(s, area, DrawnBlocks(state));
  const gfx::TextBlocks drawn = DrawnBlocks(state);
  const std::vector<gfx::DrawnBlock> blocks = gfx::DrawnTextBlocks(ws.windowDc, Model(), drawn);
  const auto picked = std::find_if(blocks.begin(), blocks.end(),
                                   [&](const gfx::DrawnBlock& b) { return b.number == row.block; });
  ASSERT_NE(picked, blocks.end()) << "block " << row.block << " is not drawn";
  const gfx::Point anchor = picked->anchor;
  const gfx::PixelRect extent = picked->extent;
  EXPECT_NE(anchor, (gfx::Point{s.textX[row.block], s.textY[row.block]})) << "drawn at its anchor";
  Arm(kMouseDrag, CommandId::kMoveTextBlock);
  // The bottom right corner of the block, where it is drawn.
  HandleMouseMessage(state, MouseMessage::kLeftDown,
                     gfx::PackMouseParam(extent.right - 2, extent.bottom - 2));
  EXPECT_EQ(state.ClickCounter, row.block);
  // The pick reports the drawn anchor, within one pixel, not the stored one.
  EXPECT_NEAR(state.PickPixel.x, anchor.x, 1);
  EXPECT_NEAR(state.PickPixel.y, anchor.y, 1);
  HandleMouseMessage(state, MouseMessage::kMove, gfx::PackMouseParam(300, 300));
  HandleMouseMessage(state, MouseMessage::kLeftUp, gfx::PackMouseParam(300, 310));
  // Only the release position counts; the move to (300, 300) does not change the anchor.
  EXPECT_EQ((gfx::Point{s.textX[row.block], s.textY[row.block]}), (gfx::Point{300, 310}));
}

// Offsets of 900 and 600 pixels put the anchor well outside the area; the legend is put 20 pixels
// into the result text's drawn anchor.
const GrabRow kGrabRows[] = {
    {"result text with its anchor below and right of the area", 1,
     [](ProjectSettingsRecord& s, const gfx::PixelRect& area, const gfx::TextBlocks&) {
       s.textX[1] = area.right + 900;
       s.textY[1] = area.bottom + 900;
     }},
    {"legend put onto the result text", 2,
     [](ProjectSettingsRecord& s, const gfx::PixelRect&, const gfx::TextBlocks& drawn) {
       s.textX[2] = drawn.resultText.anchor.x + 20;
       s.textY[2] = drawn.resultText.anchor.y + 20;
     }},
    {"scheme box with its anchor right of the area", 3,
     [](ProjectSettingsRecord& s, const gfx::PixelRect& area, const gfx::TextBlocks&) {
       s.textX[3] = area.right + 600;
       s.textY[3] = area.top + 100;
     }},
};
INSTANTIATE_TEST_SUITE_P(Table, TextBlockGrab, ::testing::ValuesIn(kGrabRows));

// Both attempts start at the pixel of world (0, 0): the first ends where it began, the second 30
// by 39 pixels away, so both diagonals stay below fifty pixels.
TEST_F(MouseFixture, ZoomRectangleUnderFiftyPixelsIsRefusedAndTheZoomStaysArmed) {
  ShowSmallSlope();
  const gfx::ViewRecord before = state.currentView;
  state.SavedViewMode = kViewGeometry;
  Arm(kMouseZoomRectangle, CommandId::kZoomRectangle);
  const gfx::MouseParam corner = At({0.0, 0.0});
  const gfx::Point p = gfx::UnpackMouseParam(corner);
  for (const gfx::Point other : {p, gfx::Point{p.x + 30, p.y + 39}}) {  // a diagonal of 0 and 49.4 pixels
    HandleMouseMessage(state, MouseMessage::kLeftDown, corner);
    HandleMouseMessage(state, MouseMessage::kMove, gfx::PackMouseParam(other.x, other.y));
    HandleMouseMessage(state, MouseMessage::kLeftUp, gfx::PackMouseParam(other.x, other.y));
  }
  // Each refused release shows one message, so two attempts give two.
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[0].textId, 652);
  EXPECT_EQ(platform.messages[0].captionId, 653);
  EXPECT_EQ(platform.messages[0].style, 0);
  EXPECT_EQ(state.MouseMode, kMouseZoomRectangle);
  // The refused rectangle is drawn once more, which takes it off the screen.
  const auto outlines = ws.windowDc.OfKind(gfx::DrawKind::kPolyline);
  // The zero-size attempt draws no outline, because a move to the press position draws nothing.
  // The second attempt draws one outline, and its release draws it again to erase it, which gives
  // two equal outlines.
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0], outlines[1]);
  EXPECT_EQ(Model().projectSettings.dragActive, 0);
  // A refused rectangle leaves the view and the zoomed flag unchanged.
  EXPECT_EQ(state.currentView.x0, before.x0);
  EXPECT_EQ(state.currentView.x1, before.x1);
  EXPECT_FALSE(Model().projectSettings.zoomedView);
}

TEST_F(MouseFixture, ZoomRectangleBecomesTheView) {
  ShowSmallSlope();
  // The command is disabled first so the test can see the successful zoom enable it.
  ws.SetCommandEnabled(CommandId::kFullGeometry, false);
  state.SavedViewMode = kViewGeometry;
  // The view mode is cleared while SavedViewMode is set, so the release must restore the saved
  // mode.
  state.ViewMode = kViewNothing;
  Arm(kMouseZoomRectangle, CommandId::kZoomRectangle);
  // Moves before the press draw no rubber figure.
  Move({1.0, 1.0});
  EXPECT_TRUE(ws.windowDc.Records().empty());
  Press({10.0, -5.0});
  EXPECT_TRUE(ws.captured);
  Move({5.0, -2.0});
  Move({0.0, 2.0});
  Move({0.0, 2.0});  // the same position again draws nothing
  const auto outlines = ws.windowDc.OfKind(gfx::DrawKind::kPolyline);
  // The first outline, its erasing copy, and the current one, a closed rectangle of five points
  // drawn with NOT.
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(outlines[0], outlines[1]);
  EXPECT_EQ(outlines[2].points.size(), 5u);
  EXPECT_EQ(outlines[2].rasterOp, gfx::RasterOp::kNot);
  // The corners as the old view mapped them, ordered.
  const gfx::WorldPoint low = Arrives({0.0, -5.0});
  const gfx::WorldPoint high = Arrives({10.0, 2.0});
  Release({0.0, 2.0});
  const gfx::ViewRecord& view = state.currentView;
  EXPECT_EQ((std::array{view.x0, view.y0, view.x1, view.y1}), (std::array{low.x, low.y, high.x, high.y}));
  // The new view shows the rectangle, so its scale is more than three times that of the full
  // geometry view.
  EXPECT_GT(view.scaleX, state.fullGeometryView.scaleX * 3.0);
  EXPECT_EQ(state.PickPoint, low);
  EXPECT_EQ(state.DragPoint, high);
  EXPECT_TRUE(Model().projectSettings.zoomedView);
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kFullGeometry));
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_FALSE(ws.captured);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], "Bereit");
  EXPECT_TRUE(platform.messages.empty());
}

// The status texts are cleared before each move, so the coordinate text has to be written again in
// every mode, even with no command armed.
TEST_F(MouseFixture, CoordinatesFollowTheCursorInEveryMode) {
  ShowSmallSlope();
  for (const int mode :
       {kMouseNone, kMousePickToChange, kMouseCreateByClicks, kMouseDrag, kMouseMemberPolygon,
        kMouseLayerPolygon, kMouseAuxPoints, kMousePickItem, kMouseMeshPoints, kMouseZoomRectangle}) {
    Arm(mode, CommandId::kNone);
    ws.statusTexts.clear();
    Move({2.5, -1.25});
    EXPECT_EQ(state.CursorPoint, Arrives({2.5, -1.25})) << mode;
    EXPECT_EQ(ws.statusTexts[kStatusPartCoordinates], CoordinateText(state.CursorPoint)) << mode;
  }
}

}  // namespace
}  // namespace zor::ui::test
