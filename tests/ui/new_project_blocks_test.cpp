// The text blocks of a project entered from nothing in windows of three sizes: the plot window,
// the layer values and the first load of the generated mesh place the result text, the legend and
// the scheme box inside the drawing area and apart; a block the user dragged onto another keeps
// the anchor the user gave it and is drawn apart from the other.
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

  // Where the picture of the window draws its blocks.
  gfx::GeometryLayout Layout() {
    gfx::RecordingDc dc;
    gfx::ViewRecord view = state.currentView;
    return gfx::LayOutGeometryPicture(dc, view, state.viewOptions, Model(), gfx::SchemeCellSize(view));
  }

  // Every drawn block lies inside the area, and no two touch.
  void ExpectApartInside(const gfx::TextBlocks& blocks) {
    const gfx::RecordingDc measuring;
    const std::vector<gfx::DrawnBlock> drawn = gfx::DrawnTextBlocks(measuring, Model(), blocks);
    for (std::size_t a = 0; a < drawn.size(); ++a) {
      EXPECT_TRUE(Encloses(Area(), drawn[a].extent)) << "block " << drawn[a].number;
      for (std::size_t b = a + 1; b < drawn.size(); ++b) {
        EXPECT_FALSE(Near(drawn[a].extent, drawn[b].extent, kTextBlockGap))
            << "blocks " << drawn[a].number << " and " << drawn[b].number;
      }
    }
  }
};

TEST_P(NewProjectBlocks, BlocksStandApartInsideTheAreaAlsoWhenTheUserDragsOneOntoAnother) {
  ws.dialogAnswers.push_back({108, Type({{1006, "-12"}, {1007, "-10"}, {1004, "12"}, {1005, "3"}})});
  SendCommand(state, CommandId::kPlotWindow);
  ws.dialogAnswers.push_back({127, Type({{1040, "2"}})});
  SendCommand(state, CommandId::kCreateLayers);
  ws.dialogAnswers.push_back({121, Type({{1031, "19"}, {1032, "20"}, {1033, "30"}, {1034, "5"}})});
  ws.dialogAnswers.push_back({121, Type({{1031, "20"}, {1032, "21"}, {1033, "32.5"}, {1034, "10"}})});
  Polyline({{-12, 0}, {-3, 0}, {12, 0}});
  Polyline({{-12, -6}, {4, -6}, {12, -6}});
  ASSERT_TRUE(Model().projectSettings.layerValuesEntered);
  // The legend of the two layers, placed by the layer values, lies inside the area; one wider than
  // the area starts at its left edge (it is drawn smaller, see ExpectApartInside).
  const ProjectSettingsRecord& s = Model().projectSettings;
  const gfx::PixelRect legend =
      NominalLegendExtent(s.textX[2], s.textY[2], LayerLegendLines(2, Model().layers));
  if (legend.Width() <= Area().Width()) {
    EXPECT_TRUE(Encloses(Area(), legend));
  } else {
    EXPECT_EQ(legend.left, Area().left);
  }

  // Traglast: the new project is saved, loaded and calculated.
  ws.dialogAnswers.push_back({164, Type({{1045, "3"}})});
  SendCommand(state, CommandId::kBearingLoadMesh);
  ws.fileAnswers.push_back((folder / "neu.zor0").string());
  Click({-6, 1});
  Click({2, 0});
  Click({0, -1});
  Drag({0, -1}, {-1.5, -3});
  ASSERT_TRUE(s.resultsPresent);

  const gfx::TextBlocks blocks = Layout().blocks;
  ExpectApartInside(blocks);
  ASSERT_FALSE(blocks.resultText.lines.empty());
  ASSERT_FALSE(blocks.legend.lines.empty());
  // The blocks stand where their anchors put them: nothing was moved at drawing. Only in the window
  // of 300 x 200 pixels the result text takes the room of the legend, which moves below it, and of
  // the scheme box, which is left out.
  if (GetParam().width > 300) {
    EXPECT_EQ(blocks.legend.anchor, (gfx::Point{s.textX[2], s.textY[2]}));
    ASSERT_GT(blocks.scheme.cellSize, 0);
    EXPECT_EQ((gfx::Point{blocks.scheme.x, blocks.scheme.y}), (gfx::Point{s.textX[3], s.textY[3]}));
  }

  // The user drags the legend to the top left corner, onto the result text: its anchor stays where
  // the user put it, and it is drawn apart from the result text, which keeps its place.
  const gfx::Point target{Area().left + 2, Area().top + 2};
  Arm(kMouseDrag, CommandId::kMoveTextBlock);
  HandleMouseMessage(state, MouseMessage::kLeftDown,
                     gfx::PackMouseParam(blocks.legend.anchor.x + 2, blocks.legend.anchor.y + 2));
  ASSERT_EQ(state.ClickCounter, 2);
  HandleMouseMessage(state, MouseMessage::kLeftUp, gfx::PackMouseParam(target.x, target.y));
  EXPECT_EQ((gfx::Point{s.textX[2], s.textY[2]}), target);
  const gfx::TextBlocks dragged = Layout().blocks;
  ExpectApartInside(dragged);
  EXPECT_EQ(dragged.resultText.anchor, blocks.resultText.anchor);
  EXPECT_FALSE(dragged.legend.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, NewProjectBlocks,
                         ::testing::Values(AreaSize{300, 200}, AreaSize{800, 500}, AreaSize{1600, 1000}),
                         [](const ::testing::TestParamInfo<AreaSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace zor::ui::test
