// A slope mesh placed with the real mouse on the slope example's ground: P1 to P3 clicked, P4
// dragged with the rubber curve in view, the mesh built and calculated on release; pictures of
// the rubber curve and of the calculated mechanism.
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/recording_dc.h"
#include "mesh/slope_mesh.h"
#include "support/scratch_folder.h"
#include "ui/commands/command_steps.h"
#include "ui/main_window.h"
#include "window_under_test.h"

namespace zor::qt {
namespace {

namespace fs = std::filesystem;
const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";
constexpr int kElements = 8;

class QtMeshPointsTest : public test::WindowTest {
 protected:
  zor::test::ScratchFolder scratch{"qt-mesh-points"};
  const fs::path& folder = scratch.path();
};

TEST_F(QtMeshPointsTest, SlopeMeshPlacedByClicksOnTheExamplesGroundIsCalculated) {
  fs::copy_file(kExamples / "slope.zor0", folder / "slope.zor0");
  ui::MainWindowState& state = State();
  ConfirmDialogs([&] { ui::OpenProjectAtStart(state, (folder / "slope.zor0").string()); });
  ASSERT_TRUE(state.Model().projectSettings.projectOpen);

  // As the slope-mesh command leaves it: a fresh mesh of eight elements, the points to be picked.
  ModelArrays& m = state.Model();
  ASSERT_EQ(PresetGeneratedMesh(m, GeneratedMeshKind::kSlope, kElements), 0);
  state.MouseMode = ui::kMouseAuxPoints;
  state.CurrentCommandId = ui::CommandId::kSlopeMesh;
  state.ClickCounter = 0;
  ui::Redraw(state);
  Settle();

  QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, At({-4.0, 1.0}));  // above the toe
  QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, At({16.0, 5.0}));  // below the crest
  QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, At({13.0, 6.0}));
  EXPECT_DOUBLE_EQ(m.auxPoints.auxY[1], 0.0);
  EXPECT_DOUBLE_EQ(m.auxPoints.auxY[2], 6.0);
  EXPECT_DOUBLE_EQ(m.auxPoints.auxY[3], 6.0);

  const QPoint press = At({4.0, -1.0});
  const QPoint control = At({4.0, -5.0});
  PressAndDrag(press, control);
  gfx::WorldPoint controlWorld;
  ASSERT_TRUE(
      gfx::ScreenToWorld(state.currentView, {control.x(), control.y() + Plot()->ClientTop()}, controlWorld));
  test::WaitUntil([&] { return state.ControlPoint == controlWorld; });
  Shoot("mouse_aux_points_rubber_curve.png");
  // Only the last curve is on the screen: the one before it was inverted away.
  const auto& overlay = static_cast<gfx::RecordingDc&>(Plot()->Overlay());
  int inverted = 0;
  for (const gfx::DrawRecord& r : overlay.OfKind(gfx::DrawKind::kLine))
    inverted += r.rasterOp == gfx::RasterOp::kNot;
  EXPECT_EQ(inverted, 3 * kElements);
  // The curve passes halfway between the chord's middle and the control point, inverted there.
  const gfx::WorldPoint p1{m.auxPoints.auxX[1], m.auxPoints.auxY[1]};
  const gfx::WorldPoint p2{m.auxPoints.auxX[2], m.auxPoints.auxY[2]};
  const QPoint apex = ((At(p1) + At(p2)) / 2 + control) / 2;
  const QImage shown = Plot()->grab().toImage();
  bool curveAtApex = false;
  for (int dy = -3; dy <= 3 && !curveAtApex; ++dy) {
    const QPoint p = apex + QPoint(0, dy);
    const QColor painted = Plot()->Picture().pixelColor(p);
    curveAtApex =
        shown.pixelColor(p) == QColor(255 - painted.red(), 255 - painted.green(), 255 - painted.blue());
  }
  EXPECT_TRUE(curveAtApex);

  ConfirmDialogs([&] { QTest::mouseRelease(Plot(), Qt::LeftButton, Qt::NoModifier, control); });
  Shoot("mouse_aux_points_calculated.png");
  EXPECT_EQ(m.meshSizes.elementCount, kElements);
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_FALSE(m.optimisation.invalidGeometry);
  EXPECT_LT(m.optimisation.targetValue, m.optimisation.failureValue);
  EXPECT_EQ(state.MouseMode, ui::kMouseNone);
  EXPECT_NEAR(m.auxPoints.auxY[4], -5.0, 0.6);
  EXPECT_TRUE(overlay.Records().empty());
}

}  // namespace
}  // namespace zor::qt
