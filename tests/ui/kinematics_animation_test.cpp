// The kinematics animation of command 4207: runs of 100 frames of 40 ms, each painted outside
// painting, and the dialog "Kinematik" after every run until the scale stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/recording_dc.h"
#include "support/table_rows.h"
#include "ui/dialogs/kinematics_factor_dialog.h"
#include "ui/main_window_picture.h"
#include "window_fixture.h"

namespace zor::ui::test {
namespace {

constexpr int kFactorField = 1019;

DialogAnswer Press(int button) {
  DialogAnswer answer;
  answer.templateId = kTemplateKinematicsFactor;
  answer.presses = {button};
  return answer;
}

DialogAnswer TypeAndConfirm(const std::string& text) {
  DialogAnswer answer = Press(kIdOk);
  answer.edit = [text](FakeDialogControls& c) { c.SetText(kFactorField, text); };
  return answer;
}

struct AnimationRow {
  const char* name;
  std::vector<DialogAnswer> answers;  // none: the dialog is cancelled
  std::vector<double> runs;           // the scale of every run
};
ZOR_PRINT_ROW_NAME(AnimationRow)

class KinematicsAnimation : public WindowFixture, public ::testing::WithParamInterface<AnimationRow> {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    Open(CopyExample("slope.zor0", "slope.zor0"));
    ASSERT_TRUE(Model().projectSettings.resultsPresent);
    ws.dialogs.clear();  // the calculation settings of opening
    ws.sleeps.clear();
  }
};

// Every frame is painted (the displacement of the frame on show), then shown for 40 ms; between
// the runs the dialog offers the scale of the run before.
TEST_P(KinematicsAnimation, PlaysRunsOfOneHundredFramesUntilTheScaleStays) {
  const AnimationRow& row = GetParam();
  for (const DialogAnswer& answer : row.answers) ws.dialogAnswers.push_back(answer);
  std::vector<double> frames;
  std::vector<int> modes;
  ws.onPaint = [&] {
    modes.push_back(state.ViewMode);
    if (state.animationFrame) frames.push_back(*state.animationFrame);
  };
  SendCommand(state, CommandId::kKinematics);

  const size_t runs = row.runs.size();
  ASSERT_EQ(frames.size(), 100 * runs);
  EXPECT_EQ(ws.sleeps, std::vector<int>(100 * runs, 40));
  for (size_t r = 0; r < runs; ++r) {
    SCOPED_TRACE("run " + std::to_string(r + 1));
    EXPECT_DOUBLE_EQ(frames[100 * r], row.runs[r] / 100.0);
    EXPECT_DOUBLE_EQ(frames[100 * r + 99], row.runs[r]);
  }
  ASSERT_EQ(ws.dialogs.size(), runs);
  for (size_t r = 0; r < runs; ++r) {
    EXPECT_EQ(ws.dialogs[r].templateId, kTemplateKinematicsFactor);
    EXPECT_DOUBLE_EQ(std::stod(ws.dialogs[r].shown.Text(kFactorField)), row.runs[r]);
  }
  // Blank first, then the frames; the last paint shows the static picture at the last scale.
  EXPECT_EQ(modes.front(), kViewNothing);
  EXPECT_EQ(modes.back(), kViewKinematics);
  EXPECT_FALSE(state.animationFrame.has_value());
  EXPECT_DOUBLE_EQ(state.kinematicsScale, row.runs.back());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KinematicsAnimation,
    ::testing::Values(
        AnimationRow{"OkUnchanged", {Press(kIdOk)}, {1.0}}, AnimationRow{"Cancel", {}, {1.0}},
        AnimationRow{"LargerThenOk", {Press(kIdLarger), Press(kIdOk)}, {1.0, 2.0}},
        AnimationRow{"LargerSmallerOk", {Press(kIdLarger), Press(kIdSmaller), Press(kIdOk)}, {1.0, 2.0, 1.0}},
        AnimationRow{"TypedThree", {TypeAndConfirm("3"), Press(kIdOk)}, {1.0, 3.0}},
        AnimationRow{"TypedNegative", {TypeAndConfirm("-3")}, {1.0}},
        AnimationRow{"TypedNonsense", {TypeAndConfirm("abc")}, {1.0}}),
    zor::test::RowName());

TEST_F(WindowFixture, AFrameIsTheDisplacedMechanismAndARepaintTheStaticPicture) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const gfx::Pen frame{gfx::PenStyle::kSolid, 2, gfx::Rgb(150, 0, 0), false};
  const gfx::Pen displaced{gfx::PenStyle::kSolid, 3, gfx::kBlack, false};
  auto count = [](const gfx::RecordingDc& dc, const gfx::Pen& pen) {
    int n = 0;
    for (const gfx::DrawRecord& r : dc.OfKind(gfx::DrawKind::kPolyline)) n += r.pen == pen;
    return n;
  };
  std::vector<int> framePolylines;
  gfx::RecordingDc last;
  ws.onPaint = [&] {
    gfx::RecordingDc dc;
    PaintMainWindowPicture(state, dc);
    if (state.animationFrame) framePolylines.push_back(count(dc, frame));
    last = dc;
  };
  SendCommand(state, CommandId::kKinematics);
  const int elements = Model().meshSizes.elementCount;
  ASSERT_EQ(framePolylines.size(), 100u);
  EXPECT_EQ(framePolylines.front(), elements);
  // The paint after the animation, and any later one (the window uncovered), is the still picture.
  EXPECT_EQ(count(last, displaced), elements);
  EXPECT_EQ(count(last, frame), 0);
  const size_t sleeps = ws.sleeps.size();
  ws.PaintNow();
  EXPECT_EQ(count(last, displaced), elements);
  EXPECT_EQ(ws.sleeps.size(), sleeps) << "no animation on a repaint";
}

}  // namespace
}  // namespace zor::ui::test
