// The text blocks of a project entered from nothing in windows of three sizes: the plot window,
// the layer values and the first load of the generated mesh place the result text, the legend and
// the scheme box inside the drawing area, the legend apart from the scheme box; a block the user
// dragged stays where the user put it.
#include <gtest/gtest.h>

#include "analysis/text_anchors.h"
#include "dialog_rows.h"
#include "graphics/geometry_picture.h"
#include "graphics/label_placement.h"
#include "graphics/plot_painter.h"
#include "graphics/recording_dc.h"
#include "mouse_fixture.h"

namespace zor::ui::test {
namespace {

struct AreaSize {
  int width;
  int height;
};

class NewProjectBlocks : public MouseFixture, public ::testing::WithParamInterface<AreaSize> {
 protected:
  void SetUp() override {
    MouseFixture::SetUp();
    // A drawing area of the size asked for below a toolbar of 30 and above a status bar of 22.
    ResizeMainWindow(state, {GetParam().width, GetParam().height + 30 + 22 + 1, 30, 22});
  }

  gfx::PixelRect Area() const { return gfx::DrawingArea(state.currentView); }

  // Where the picture of the window draws the scheme box and the legend.
  gfx::GeometryLayout Layout() {
    gfx::RecordingDc dc;
    gfx::ViewRecord view = state.currentView;
    return gfx::LayOutGeometryPicture(dc, view, state.viewOptions, Model(), gfx::SchemeCellSize(view));
  }
};

TEST_P(NewProjectBlocks, LegendAndSchemeBoxStandApartInsideTheAreaUntilTheUserDragsOne) {
  ws.dialogAnswers.push_back({108, Type({{1006, "-12"}, {1007, "-10"}, {1004, "12"}, {1005, "3"}})});
  SendCommand(state, 4301);
  ws.dialogAnswers.push_back({127, Type({{1040, "2"}})});
  SendCommand(state, 4303);
  ws.dialogAnswers.push_back({121, Type({{1031, "19"}, {1032, "20"}, {1033, "30"}, {1034, "5"}})});
  ws.dialogAnswers.push_back({121, Type({{1031, "20"}, {1032, "21"}, {1033, "32.5"}, {1034, "10"}})});
  Polyline({{-12, 0}, {-3, 0}, {12, 0}});
  Polyline({{-12, -6}, {4, -6}, {12, -6}});
  ASSERT_TRUE(Model().projectSettings.layerValuesEntered);
  // The legend of the two layers, placed by the layer values, lies inside the area.
  const ProjectSettingsRecord& s = Model().projectSettings;
  const gfx::PixelRect legend =
      NominalLegendExtent(s.textX[2], s.textY[2], LayerLegendLines(2, Model().layers));
  EXPECT_TRUE(Encloses(Area(), legend));

  // Traglast: the new project is saved, loaded and calculated.
  ws.dialogAnswers.push_back({164, Type({{1045, "3"}})});
  SendCommand(state, 4701);
  ws.fileAnswers.push_back((folder / "neu.zor0").string());
  Click({-6, 1});
  Click({2, 0});
  Click({0, -1});
  Drag({0, -1}, {-1.5, -3});
  ASSERT_TRUE(s.resultsPresent);

  const gfx::GeometryLayout layout = Layout();
  ASSERT_GT(layout.scheme.cellSize, 0);
  ASSERT_FALSE(layout.legend.lines.empty());
  const gfx::RecordingDc measuring;
  const gfx::PixelRect scheme =
      SchemeBoxExtent(layout.scheme.x, layout.scheme.y, layout.scheme.cellSize,
                      Model().meshSizes.flexEdgeCountCopy, Model().meshSizes.columnCountCopy);
  const gfx::PixelRect drawnLegend = TextBlockExtent(measuring, layout.legend);
  EXPECT_TRUE(Encloses(Area(), scheme));
  EXPECT_TRUE(Encloses(Area(), drawnLegend));
  EXPECT_FALSE(Overlap(scheme, drawnLegend));
  // The blocks stand where their anchors put them: nothing was moved at drawing.
  EXPECT_EQ((gfx::Point{layout.scheme.x, layout.scheme.y}), (gfx::Point{s.textX[3], s.textY[3]}));
  EXPECT_EQ(layout.legend.anchor, (gfx::Point{s.textX[2], s.textY[2]}));

  // The user drags the legend to the top left corner, onto the result text: it stays there, and
  // the scheme box stays where it was.
  const gfx::Point target{Area().left + 2, Area().top + 2};
  Arm(kMouseDrag, 5005);
  HandleMouseMessage(state, MouseMessage::kLeftDown, gfx::PackMouseParam(s.textX[2] + 2, s.textY[2] + 2));
  ASSERT_EQ(state.ClickCounter, 2);
  HandleMouseMessage(state, MouseMessage::kLeftUp, gfx::PackMouseParam(target.x, target.y));
  const gfx::GeometryLayout dragged = Layout();
  EXPECT_EQ(dragged.legend.anchor, target);
  EXPECT_EQ((gfx::Point{dragged.scheme.x, dragged.scheme.y}), (gfx::Point{layout.scheme.x, layout.scheme.y}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, NewProjectBlocks,
                         ::testing::Values(AreaSize{300, 200}, AreaSize{800, 500}, AreaSize{1600, 1000}),
                         [](const ::testing::TestParamInfo<AreaSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace zor::ui::test
