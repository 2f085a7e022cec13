// The view commands, the toolbar toggles and the pending-mouse rule of the dispatcher.
#include <gtest/gtest.h>

#include "datafile/text_io.h"
#include "platform/string_table.h"
#include "support/table_rows.h"
#include "ui/commands/command_steps.h"
#include "ui/message_boxes.h"
#include "window_fixture.h"

namespace zor::ui::test {
namespace {

using ViewCommands = WindowFixture;

// With no project open, the rectangle command only clears the mouse mode. SavedViewMode keeps 77
// instead of taking kViewGeometry, and zooming in neither moves the view nor redraws.
TEST_F(ViewCommands, ZoomWithoutAProjectOnlyEndsThePendingMouseCommand) {
  state.MouseMode = kMouseCreateByClicks;
  state.ViewMode = kViewGeometry;
  state.SavedViewMode = 77;
  const gfx::ViewRecord view = state.currentView;
  SendCommand(state, CommandId::kZoomRectangle);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.SavedViewMode, 77);
  SendCommand(state, CommandId::kZoomIn);
  EXPECT_DOUBLE_EQ(state.currentView.x0, view.x0);
  EXPECT_EQ(ws.invalidations, 0);
}

// With a project open, the rectangle zoom is armed, remembers the current view mode and shows
// status text 52. Zooming in and then out restores the width within a relative 1e-9, and each step
// invalidates once.
TEST_F(ViewCommands, ZoomWithAProjectArmsTheRectangleAndTheStepsZoom) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  state.ViewMode = kViewForcePolygon;
  SendCommand(state, CommandId::kZoomRectangle);
  EXPECT_EQ(state.MouseMode, kMouseZoomRectangle);
  EXPECT_EQ(state.SavedViewMode, kViewForcePolygon);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(52));

  const double width = state.currentView.x1 - state.currentView.x0;
  const int invalidations = ws.invalidations;
  SendCommand(state, CommandId::kZoomIn);
  EXPECT_LT(state.currentView.x1 - state.currentView.x0, width);
  SendCommand(state, CommandId::kZoomOut);
  EXPECT_NEAR(state.currentView.x1 - state.currentView.x0, width, 1e-9 * width);
  EXPECT_EQ(ws.invalidations, invalidations + 2);
  EXPECT_EQ(state.MouseMode, kMouseZoomRectangle);  // zooming does not end the rectangle
}

TEST_F(ViewCommands, FullGeometryBringsBackTheCalculatedViewInTheNewDrawingArea) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  // The window is made smaller after the full view was calculated. The command must bring back the
  // stored world corners but keep the new client rectangle, whose right edge is 600.
  const gfx::ViewRecord full = state.fullGeometryView;
  state.currentView.x0 = 3.0;
  Model().projectSettings.zoomedView = true;
  gfx::SetClientRect(state.currentView, 0, 30, 600, 500);  // the window was made smaller
  SendCommand(state, CommandId::kFullGeometry);
  EXPECT_DOUBLE_EQ(state.currentView.x0, full.x0);
  EXPECT_EQ(state.currentView.clientRect[gfx::kClientRight], 600);
  EXPECT_FALSE(Model().projectSettings.zoomedView);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
}

// The previous view is saved before the view is fitted. Any mouse command ends, forcePolygonReady
// is set and zoomedView is cleared.
TEST_F(ViewCommands, MechanismForcePolygonFitsTheViewToTheBox) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const gfx::ViewRecord before = state.currentView;
  Model().projectSettings.zoomedView = true;
  state.MouseMode = kMousePickToChange;
  SendCommand(state, CommandId::kMechanismForcePolygon);
  const ProjectSettingsRecord& s = Model().projectSettings;
  EXPECT_EQ(state.ViewMode, kViewForcePolygon);
  EXPECT_TRUE(s.forcePolygonReady);
  EXPECT_FALSE(s.zoomedView);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_DOUBLE_EQ(state.savedView.x0, before.x0);
  // The box the computing pass left in the last element's row: twenty intervals along its longer
  // side (a slope's diagram of weights and edge forces is taller than wide).
  const auto& box = Model().forcePolygons[Model().meshSizes.elementCount].forcePolygonBox;
  // Indices 1 to 4 of the box give x0, y0, x1 and y1, taken from the row at elementCount.
  EXPECT_DOUBLE_EQ(state.currentView.x0, box[1]);
  EXPECT_DOUBLE_EQ(state.currentView.y0, box[2]);
  EXPECT_DOUBLE_EQ(state.currentView.x1, box[3]);
  EXPECT_DOUBLE_EQ(state.currentView.y1, box[4]);
  // This guards the next check, which takes the interval from the height. A box 40 high gives
  // gridDy = 2, and gridDx copies it.
  ASSERT_GT(box[4] - box[2], box[3] - box[1]);
  EXPECT_DOUBLE_EQ(state.currentView.gridDy, (box[4] - box[2]) / 20.0);
  EXPECT_DOUBLE_EQ(state.currentView.gridDx, state.currentView.gridDy);
}

// With several elements, the choose command paints once, switches to the geometry view and waits
// for an element pick, showing status text 46. The element command then shows the element handed
// over in number1. A number past the last element changes nothing. With a single element there is
// no pick: element 1 is shown at once.
TEST_F(ViewCommands, ElementForcePolygonAsksForTheElementOrShowsTheOnlyOne) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  ASSERT_GT(Model().meshSizes.elementCount, 1);
  state.ViewMode = kViewForcePolygon;
  const int paints = ws.paints;
  SendCommand(state, CommandId::kChooseElementForcePolygon);
  EXPECT_EQ(ws.paints, paints + 1);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  EXPECT_EQ(state.MouseMode, kMousePickItem);
  EXPECT_EQ(ws.statusTexts[kStatusPartText], LoadString(46));

  // The pick hands the element over in number1.
  state.transfer.number1 = 2;
  SendCommand(state, CommandId::kElementForcePolygon);
  EXPECT_EQ(state.forcePolygonElement, 2);
  EXPECT_EQ(state.ViewMode, kViewElementForcePolygon);
  EXPECT_TRUE(Model().projectSettings.forcePolygonReady);
  EXPECT_EQ(state.MouseMode, kMouseNone);

  // A number that names no element changes nothing.
  state.transfer.number1 = Model().meshSizes.elementCount + 1;
  state.ViewMode = kViewGeometry;
  SendCommand(state, CommandId::kElementForcePolygon);
  EXPECT_EQ(state.forcePolygonElement, 2);
  EXPECT_EQ(state.ViewMode, kViewGeometry);

  // Cutting the count on the model is enough to take the one-element branch.
  Model().meshSizes.elementCount = 1;
  SendCommand(state, CommandId::kChooseElementForcePolygon);
  EXPECT_EQ(state.forcePolygonElement, 1);
  // The choose command went on to issue the element command itself.
  EXPECT_EQ(state.CurrentCommandId, CommandId::kElementForcePolygon);
}

// Every paint records the view mode it saw, so the test can check the order of the pictures.
TEST_F(ViewCommands, KinematicsPaintsBlankThenRunsTheAnimationThenTheStaticPicture) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  std::vector<int> paintedModes;
  ws.onPaint = [&] { paintedModes.push_back(state.ViewMode); };
  state.currentView.x0 = 1.0;  // not zoomed: the full geometry comes back
  SendCommand(state, CommandId::kKinematics);
  // Blank, the hundred frames of one run (the dialog is cancelled), then the static picture.
  std::vector<int> expected(102, kViewKinematics);
  expected.front() = kViewNothing;
  EXPECT_EQ(paintedModes, expected);
  EXPECT_DOUBLE_EQ(state.currentView.x0, state.fullGeometryView.x0);
  EXPECT_EQ(state.ViewMode, kViewKinematics);
}

TEST_F(ViewCommands, ToggleButtonsSetTheirOptionAndOnlyTheLayerColoursEndAMouseCommand) {
  state.MouseMode = kMouseDrag;
  // The button is unchecked before the command runs, and the option follows it to false.
  ws.checked.erase(CommandId::kToggleSnapToGrid);
  SendCommand(state, CommandId::kToggleSnapToGrid);
  EXPECT_FALSE(state.viewOptions.snapToGrid);
  // Numbering redraws once but keeps the drag. Layer colours redraw and also end the drag.
  EXPECT_EQ(ws.invalidations, 0);  // snapping changes nothing drawn

  ws.checked.erase(CommandId::kToggleNumbering);
  SendCommand(state, CommandId::kToggleNumbering);
  EXPECT_FALSE(state.viewOptions.showNumbering);
  EXPECT_EQ(ws.invalidations, 1);
  EXPECT_EQ(state.MouseMode, kMouseDrag);

  ws.checked.erase(CommandId::kToggleLayerColours);
  SendCommand(state, CommandId::kToggleLayerColours);
  EXPECT_FALSE(state.viewOptions.layersColoured);
  EXPECT_EQ(ws.invalidations, 2);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

// Clicking 1223 turns numbering off, and the toolbar check follows. Without a project nothing is
// redrawn. With a project, a run with no scripted answer is cancelled and redraws nothing, while
// OK redraws once.
TEST_F(ViewCommands, ViewSettingsRedrawAnOpenProjectAfterOk) {
  DialogAnswer answer;
  answer.edit = [](FakeDialogControls& c) { c.Click(1223); };  // numbering off
  ws.dialogAnswers.push_back(answer);
  SendCommand(state, CommandId::kViewSettings);
  EXPECT_FALSE(state.viewOptions.showNumbering);
  EXPECT_FALSE(ws.IsCommandChecked(CommandId::kToggleNumbering));
  EXPECT_EQ(ws.invalidations, 0);  // no project: nothing to redraw

  Open(CopyExample("slope.zor0", "slope.zor0"));
  const int invalidations = ws.invalidations;
  SendCommand(state, CommandId::kViewSettings);  // cancelled
  EXPECT_EQ(ws.invalidations, invalidations);
  ws.dialogAnswers.push_back({});
  SendCommand(state, CommandId::kViewSettings);
  EXPECT_EQ(ws.invalidations, invalidations + 1);
}

// With no project, the message has id kTextFileNotFound and caption kCaptionFileError, and the
// dialog ends before listing. With a project, caption 1063 is string 9111 or 9112 plus the file
// name, and list 1062 holds the file's lines.
TEST_F(ViewCommands, ResultsFileViewListsTheFileOrReportsItMissing) {
  SendCommand(state, CommandId::kViewResultsFile);  // no project: no results file
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextFileNotFound});
  EXPECT_EQ(platform.messages[0].captionId, kCaptionFileError);
  EXPECT_TRUE(ws.dialogs.back().shown.lists.empty());  // ended before it was shown

  Open(CopyExample("slope.zor0", "slope.zor0"));
  // Clears the earlier message, so the checks below see only this run.
  platform.messages.clear();
  SendCommand(state, CommandId::kViewResultsFile);
  EXPECT_TRUE(platform.messages.empty());
  const auto& shown = ws.dialogs.back().shown;
  EXPECT_EQ(shown.texts.at(1063), LoadString(9111) + "slope.out");
  EXPECT_GT(shown.lists.at(1062).size(), 10u);
  SendCommand(state, CommandId::kViewInputFile);
  EXPECT_EQ(ws.dialogs.back().shown.texts.at(1063), LoadString(9112) + "slope.zor");

  // A results file larger than any is there, but too large: the message says so.
  fs::resize_file(Model().projectSettings.resultsFilePath, static_cast<std::uintmax_t>(kMaxInputBytes) + 1);
  SendCommand(state, CommandId::kViewResultsFile);
  // The size message is given as text, not by id, so it appears in messageTexts while messages
  // stays empty.
  EXPECT_TRUE(platform.messages.empty());
  // 64 × 1,048,576 = 67,108,864 bytes, with dots as group separators.
  EXPECT_EQ(platform.messageTexts.back(), "Datei größer als 64 MiB (67.108.864 Bytes)");
  EXPECT_EQ(platform.messageCaptions.back(), LoadString(kCaptionFileError));
}

// The dispatcher: unknown ids go to the window's default processing; four commands end any
// pending mouse command.
struct MouseRuleRow {
  const char* name;
  CommandId commandId;
  bool ends;
};
ZOR_PRINT_ROW_NAME(MouseRuleRow)

class PendingMouseRule : public WindowFixture, public ::testing::WithParamInterface<MouseRuleRow> {};

// A layer-polygon mouse command is pending. Every command must return 0, and the mouse mode must
// be cleared exactly for the rows marked as ending it.
TEST_P(PendingMouseRule, EndsOnlyAfterItsFourCommands) {
  state.MouseMode = kMouseLayerPolygon;
  // A plain answer for the commands that open a dialog. Commands that open none leave it unused.
  ws.dialogAnswers.push_back({});
  EXPECT_EQ(SendCommand(state, GetParam().commandId), 0);
  EXPECT_EQ(state.MouseMode == kMouseNone, GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Commands, PendingMouseRule,
                         ::testing::Values(MouseRuleRow{"LayerColours", CommandId::kToggleLayerColours, true},
                                           MouseRuleRow{"ColourLegend", CommandId::kColourSymbols, true},
                                           MouseRuleRow{"Information", CommandId::kAbout, true},
                                           MouseRuleRow{"Examples", CommandId::kStandardExamples, false},
                                           MouseRuleRow{"Numbering", CommandId::kToggleNumbering, false},
                                           MouseRuleRow{"Snap", CommandId::kToggleSnapToGrid, false},
                                           MouseRuleRow{"PsoParameters", CommandId::kPsoParameters, false}),
                         zor::test::RowName());

TEST_F(ViewCommands, UnknownCommandsGoToTheDefaultProcessing) {
  // Numbers that no menu, toolbar or accelerator gives: beside the mesh menu's last item, and far off.
  EXPECT_EQ(SendCommand(state, static_cast<CommandId>(4712)), kCommandUnknown);
  EXPECT_EQ(SendCommand(state, static_cast<CommandId>(9999)), kCommandUnknown);
}

}  // namespace
}  // namespace zor::ui::test
