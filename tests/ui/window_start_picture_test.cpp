// zor-render's road (OpenAndCalculateAsAtWindowStart) against the window's: a project opened in a
// freshly started window is painted with the same view, its grid labelled on the same lines, and
// into the same drawing.
#include "ui/window_start_picture.h"

#include <gtest/gtest.h>

#include "graphics/plot_painter.h"
#include "graphics/recording_dc.h"
#include "ui/main_window_picture.h"
#include "window_fixture.h"

namespace zor::ui::test {
namespace {

constexpr ClientSize kArea{800, 500};

class WindowStartPicture : public WindowFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    gfx::ResetGridLabelFlags();  // a fresh program
    WindowFixture::SetUp();
    // A drawing area of 800 x 500 at (0, 0): no toolbar, no status bar.
    ResizeMainWindow(state, {kArea.width, kArea.height + 1, 0, 0});
  }
};

TEST_P(WindowStartPicture, PaintsWhatTheWindowShowsAfterOpeningTheProject) {
  const fs::path file = CopyExample(GetParam(), GetParam());
  Open(file);
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  ASSERT_EQ(state.ViewMode, kViewGeometry);
  gfx::RecordingDc window;
  PaintMainWindowPicture(state, window);

  gfx::ResetGridLabelFlags();  // zor-render runs as a program of its own
  auto model = MakeModel();
  gfx::ViewRecord view;
  gfx::ViewOptions options;
  ASSERT_EQ(OpenAndCalculateAsAtWindowStart(*model, file.string(), kArea, view, options), 0);
  const gfx::ViewRecord& shown = state.currentView;
  EXPECT_EQ(view.labelEveryX, shown.labelEveryX);
  EXPECT_EQ(view.labelEveryY, shown.labelEveryY);
  EXPECT_EQ(view.gridRect, shown.gridRect);
  EXPECT_EQ(view.gridDx, shown.gridDx);
  EXPECT_EQ(view.gridDy, shown.gridDy);
  EXPECT_EQ(view.fittedRect, shown.fittedRect);
  EXPECT_EQ(view.clientRect, shown.clientRect);
  EXPECT_EQ(view.scaleX, shown.scaleX);

  gfx::PlotContent content;
  content.viewMode = gfx::kViewModeGeometry;
  gfx::RecordingDc rendered;
  gfx::PaintPlotWindow(rendered, view, options, content, *model);
  ASSERT_EQ(rendered.Records().size(), window.Records().size());
  for (std::size_t i = 0; i < rendered.Records().size(); ++i) {
    ASSERT_EQ(rendered.Records()[i], window.Records()[i])
        << "record " << i << ":\n  " << Describe(rendered.Records()[i]) << "\n  "
        << Describe(window.Records()[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, WindowStartPicture, ::testing::Values("fu1a.zor0", "slope.zor0"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace zor::ui::test
