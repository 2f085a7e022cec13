// The mouse on the real plot widget: a click reaches the handlers with the packed client pixel,
// the coordinate display follows the cursor, inverted rubber figures drawn twice vanish from the
// overlay, and pictures of a rubber-rectangle zoom and of a surface load placed by clicks.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "graphics/drawing_styles.h"
#include "graphics/primitives.h"
#include "qt/qt_main_window.h"
#include "qt/qt_plot_widget.h"
#include "support/scratch_folder.h"
#include "ui/commands/command_steps.h"
#include "ui/main_window.h"
#include "ui/mouse/mouse_input.h"
#include "window_under_test.h"

namespace zor::qt {
namespace {

namespace fs = std::filesystem;
const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";
const QColor kPaleBlue(210, 210, 255);

class QtMouseTest : public test::WindowTest {};

TEST_F(QtMouseTest, ClickReachesTheHandlerWithTheClientPixelAndTheCoordinatesFollowTheCursor) {
  ui::MainWindowState& state = State();
  state.viewOptions.snapToGrid = false;
  state.Model().objectCounts.surfaceLoadCount = 2;  // as the creation command leaves it
  state.MouseMode = ui::kMouseCreateByClicks;
  state.CurrentCommandId = ui::CommandId::kCreateSurfaceLoads;
  state.ClickCounter = 0;
  const QPoint at(300, 200);
  const gfx::Point client{300, 200 + Plot()->ClientTop()};
  gfx::WorldPoint expected;
  ASSERT_TRUE(gfx::ScreenToWorld(state.currentView, client, expected));

  QTest::mouseMove(Plot(), at);
  // A move without a button warps the pointer, which a display server reports a little later.
  test::WaitUntil([&] { return state.CursorPoint == expected; });
  EXPECT_EQ(state.CursorPoint, expected);
  EXPECT_EQ(Status(ui::kStatusPartCoordinates), ui::CoordinateText(expected));

  QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(state.ClickCounter, 1);
  EXPECT_EQ(state.PickPoint, expected);
  EXPECT_EQ(state.Model().surfaceLoads[1].AktivFlag, 1);
  // The click's marker shows on the picture at once.
  EXPECT_EQ(Plot()->grab().toImage().pixelColor(at), kPaleBlue);
  EXPECT_EQ(Plot()->Picture().pixelColor(at), QColor(Qt::white));
}

TEST_F(QtMouseTest, InvertedFiguresDrawnTwiceLeaveTheOverlay) {
  ui::MainWindowState& state = State();
  const gfx::ViewRecord& view = state.currentView;
  const int top = Plot()->ClientTop();
  gfx::WorldPoint corner1, corner2, lineStart, lineEnd;
  ASSERT_TRUE(gfx::ScreenToWorld(view, {100, top + 100}, corner1));
  ASSERT_TRUE(gfx::ScreenToWorld(view, {400, top + 300}, corner2));
  ASSERT_TRUE(gfx::ScreenToWorld(view, {500, top + 320}, lineStart));
  ASSERT_TRUE(gfx::ScreenToWorld(view, {700, top + 150}, lineEnd));

  ui::DrawRubberRectangle(state, corner1, corner2);
  ui::DrawRubberLine(state, lineStart, lineEnd);
  Settle();
  QImage frame = Plot()->grab().toImage();
  Save(frame, "rubber_figures.png");
  gfx::Point p1, p2, p3;
  gfx::WorldToScreen(view, corner1, p1);
  gfx::WorldToScreen(view, corner2, p2);
  gfx::WorldToScreen(view, lineStart, p3);
  // Every corner of the outline is inverted once: white became black.
  for (const gfx::Point corner : {p1, gfx::Point{p2.x, p1.y}, p2, gfx::Point{p1.x, p2.y}}) {
    EXPECT_EQ(frame.pixelColor(corner.x, corner.y - top), QColor(Qt::black)) << corner.x << "," << corner.y;
  }
  EXPECT_EQ(frame.pixelColor(p3.x, p3.y - top), QColor(Qt::black));  // the line's first pixel
  const QPoint midLine(600, 235);
  EXPECT_EQ(frame.pixelColor(midLine), QColor(Qt::black));

  // Drawn again in either order: gone from the overlay and from the screen.
  ui::DrawRubberLine(state, lineStart, lineEnd);
  ui::DrawRubberRectangle(state, corner1, corner2);
  Settle();
  EXPECT_TRUE(static_cast<gfx::RecordingDc&>(Plot()->Overlay()).Records().empty());
  frame = Plot()->grab().toImage();
  EXPECT_EQ(frame.pixelColor(p1.x, p1.y - top), QColor(Qt::white));
  EXPECT_EQ(frame.pixelColor(midLine), QColor(Qt::white));
}

TEST_F(QtMouseTest, MarkerDrawnAfterARedrawIsCoveredByTheNewPicture) {
  ui::MainWindowState& state = State();
  const QPoint at(250, 250);
  gfx::WorldPoint world;
  ASSERT_TRUE(gfx::ScreenToWorld(state.currentView, {at.x(), at.y() + Plot()->ClientTop()}, world));
  ui::Redraw(state);
  ui::DrawFeedbackMarker(state, ui::Feedback::kCreateClick, world);
  EXPECT_EQ(Plot()->grab().toImage().pixelColor(at), kPaleBlue);  // until the picture is painted anew
  Settle();
  EXPECT_EQ(Plot()->grab().toImage().pixelColor(at), QColor(Qt::white));
}

TEST_F(QtMouseTest, PicturesOfARubberRectangleZoomAndOfASurfaceLoadPlacedByClicks) {
  zor::test::ScratchFolder scratch("qt-mouse");
  const fs::path& folder = scratch.path();
  fs::copy_file(kExamples / "slope.zor0", folder / "slope.zor0");
  ui::MainWindowState& state = State();
  ConfirmDialogs([&] { ui::OpenProjectAtStart(state, (folder / "slope.zor0").string()); });
  ASSERT_TRUE(state.Model().projectSettings.projectOpen);

  // The zoom command arms the rectangle; the picture is taken while the button is held.
  ui::SendCommand(state, ui::CommandId::kZoomRectangle);
  ASSERT_EQ(state.MouseMode, ui::kMouseZoomRectangle);
  const QPoint from = At({-5.0, 8.0});
  const QPoint to = At({18.0, -6.0});
  PressAndDrag(from, to);
  Settle();
  const QImage rubber = Screenshot();
  Save(rubber, "mouse_zoom_rubber_rectangle.png");
  EXPECT_EQ(static_cast<gfx::RecordingDc&>(Plot()->Overlay()).Records().size(), 1u);
  QTest::mouseRelease(Plot(), Qt::LeftButton, Qt::NoModifier, to);
  Settle();
  EXPECT_TRUE(state.Model().projectSettings.zoomedView);
  EXPECT_EQ(state.MouseMode, ui::kMouseNone);
  EXPECT_NEAR(state.currentView.x0, -5.0, 0.1);
  Save(Screenshot(), "mouse_zoomed.png");

  // Back to the whole geometry, then one surface load by two clicks, as its creation command arms it.
  ui::SendCommand(state, ui::CommandId::kFullGeometry);
  Settle();
  ModelArrays& m = state.Model();
  for (auto& load : m.surfaceLoads) load = {};
  m.objectCounts.surfaceLoadCount = 1;
  m.objectCounts.surfaceLoadPointCount = 2;
  state.MouseMode = ui::kMouseCreateByClicks;
  state.CurrentCommandId = ui::CommandId::kCreateSurfaceLoads;
  state.ClickCounter = 0;
  QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, At({24.0, 6.0}));
  Save(Screenshot(), "mouse_surface_load_first_click.png");
  // The normal stress at both ends is typed into the load's dialog.
  ConfirmDialogs(
      [&] {
        QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, At({14.0, 6.0}));
      },
      {{229, QStringLiteral("30")}, {231, QStringLiteral("10")}});
  Save(Screenshot(), "mouse_surface_load_by_clicks.png");
  EXPECT_EQ(m.surfaceLoads[1].Fn_Anf, 30.0);
  const SurfaceLoadRecord& load = m.surfaceLoads[1];
  EXPECT_NEAR(load.x_AnfOrt, 14.0, 1e-9);  // snapped to the grid, then fitted to the ground
  EXPECT_NEAR(load.x_EndOrt, 24.0, 1e-9);
  EXPECT_EQ(state.MouseMode, ui::kMouseNone);
}

}  // namespace
}  // namespace zor::qt
