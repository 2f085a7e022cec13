// Closing or leaving with unsaved changes asks "Änderungen speichern?" (Ja / Nein / Abbrechen):
// what counts as a change (a command or a mouse action that changes what the project file would
// hold, an optimisation that moved the mechanism), what resets it (reading or writing the project
// file), and what each answer does for "Projekt schließen", "Beenden" and the window's close box.
#include <gtest/gtest.h>

#include "mouse_fixture.h"
#include "support/table_rows.h"
#include "ui/commands/project_changes.h"

namespace zor::ui::test {
namespace {

constexpr int kClose = 5085;
constexpr int kExit = 4006;
constexpr int kCalculateOnce = 4801;
constexpr int kOptimise = 4809;
constexpr int kElementWeights = 4603;  // "Wichte der Elemente ..." (Extras)
constexpr int kElementDialog = 123;
constexpr int kSettingsDialog = 110;
constexpr int kPsoDialog = 4320;
constexpr int kIterations = 1347;  // "Iterationen" of the PSO parameters
constexpr int kParticles = 1348;   // "Partikel- Anzahl" of the PSO parameters

class UnsavedChanges : public MouseFixture {
 protected:
  void OpenSlope() {
    Open(CopyExample("slope.zor0", "slope.zor0"));
    ASSERT_TRUE(Model().projectSettings.projectOpen);
    platform.messages.clear();
  }
  // Element 1, picked with the mouse, gets a direct unit weight through its dialog: a change the
  // project file would hold.
  void ChangeElementWeight(bool confirm = true) {
    SendCommand(state, kElementWeights);
    if (confirm) {
      ws.dialogAnswers.push_back({kElementDialog, [](FakeDialogControls& c) {
                                    c.Click(1167);
                                    c.SetText(1034, "23");
                                  }});
    }
    const ElementRecord& first = Model().elements[1];
    Click({first.centroidX, first.centroidY});
    ws.dialogAnswers.clear();
  }
  bool Asked() const {
    for (const auto& m : platform.messages) {
      if (m.textId == kTextSaveChanges) return true;
    }
    return false;
  }
};

// Opening calculates; neither that nor another calculation changes what the file holds.
class OpenedProjects : public UnsavedChanges, public testing::WithParamInterface<const char*> {};

TEST_P(OpenedProjects, CloseWithoutAQuestionAfterCalculating) {
  const std::string fixture = GetParam();
  fs::path project;
  if (fixture == "small_slope") {
    ASSERT_NE(zor::test::OpenSmallSlopeProject(folder), nullptr);
    project = folder / "small_slope.zor0";
  } else {
    project = CopyExample(fixture + ".zor0", fixture + ".zor0");
  }
  Open(project);
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_FALSE(HasUnsavedChanges(state));
  SendCommand(state, kCalculateOnce);
  EXPECT_FALSE(HasUnsavedChanges(state));
  platform.messages.clear();
  SendCommand(state, kClose);
  EXPECT_FALSE(Asked());
  EXPECT_EQ(Model().meshSizes.elementCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OpenedProjects, testing::Values("slope", "footing", "small_slope"));

TEST_F(UnsavedChanges, ADialogCancelledIsNoChange) {
  OpenSlope();
  ChangeElementWeight(false);
  ASSERT_EQ(DialogsOpened().back(), kElementDialog);
  EXPECT_FALSE(HasUnsavedChanges(state));
}

struct AnswerRow {
  const char* name;
  int answer;
  const char* saveBox;  // nullptr: no save box expected; "": cancelled; else the file name
  bool projectStaysOpen;
};
ZOR_PRINT_ROW_NAME(AnswerRow)

class CloseAnswers : public UnsavedChanges, public testing::WithParamInterface<AnswerRow> {};

TEST_P(CloseAnswers, ProjektSchliessen) {
  const AnswerRow& row = GetParam();
  OpenSlope();
  ChangeElementWeight();
  ASSERT_TRUE(HasUnsavedChanges(state));
  platform.scriptedAnswers.push_back(row.answer);
  if (row.saveBox != nullptr) ws.fileAnswers.push_back(*row.saveBox ? (folder / row.saveBox).string() : "");
  const std::size_t boxes = ws.fileBoxes.size();
  SendCommand(state, kClose);
  EXPECT_TRUE(Asked());
  ASSERT_EQ(platform.messages.front().textId, kTextSaveChanges);
  EXPECT_EQ(platform.messages.front().style, kStyleYesNoCancel | kStyleQuestion);
  EXPECT_EQ(ws.fileBoxes.size() - boxes, row.saveBox != nullptr ? 1u : 0u);
  EXPECT_EQ(Model().meshSizes.elementCount > 0, row.projectStaysOpen);
  EXPECT_EQ(Model().projectSettings.projectOpen, row.projectStaysOpen);
  if (row.saveBox != nullptr && *row.saveBox) {
    // Saved before the close: the file holds the change, and it reads back.
    ModelArrays readBack;
    ASSERT_EQ(LoadAndBuildModel(readBack, (folder / row.saveBox).string()), 0);
    EXPECT_EQ(readBack.elements[1].GammaFlag, 1);
    EXPECT_DOUBLE_EQ(readBack.elements[1].gamma, 23.0);
  }
  if (row.projectStaysOpen) {
    EXPECT_TRUE(HasUnsavedChanges(state));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseAnswers,
                         testing::Values(AnswerRow{"JaSavesThenCloses", kButtonYes, "gesichert.zor0", false},
                                         AnswerRow{"JaWithTheBoxCancelledStaysOpen", kButtonYes, "", true},
                                         AnswerRow{"NeinClosesWithoutSaving", kButtonNo, nullptr, false},
                                         AnswerRow{"AbbrechenStaysOpen", kButtonCancel, nullptr, true}),
                         zor::test::RowName());

TEST_F(UnsavedChanges, BeendenAsksAndTheWindowThenClosesWithoutAskingAgain) {
  OpenSlope();
  ChangeElementWeight();
  platform.scriptedAnswers.push_back(kButtonCancel);
  SendCommand(state, kExit);
  EXPECT_TRUE(Asked());
  EXPECT_FALSE(ws.closePosted);

  platform.messages.clear();
  platform.scriptedAnswers.push_back(kButtonNo);
  SendCommand(state, kExit);
  EXPECT_TRUE(Asked());
  EXPECT_TRUE(ws.closePosted);
  // The close that "Beenden" posted goes through without a second question.
  platform.messages.clear();
  EXPECT_TRUE(MayCloseMainWindow(state));
  EXPECT_FALSE(Asked());
}

TEST_F(UnsavedChanges, TheCloseBoxAsksAndAbbrechenKeepsTheWindow) {
  OpenSlope();
  ChangeElementWeight();
  platform.scriptedAnswers.push_back(kButtonCancel);
  EXPECT_FALSE(MayCloseMainWindow(state));
  platform.scriptedAnswers.push_back(kButtonNo);
  EXPECT_TRUE(MayCloseMainWindow(state));
}

TEST_F(UnsavedChanges, AMovedMechanismIsAChangeUntilSaved) {
  OpenSlope();
  // A short swarm that ends by its count of iterations, never by the clock.
  ws.dialogAnswers.push_back({kPsoDialog, [](FakeDialogControls& c) {
                                c.SetText(kParticles, "5");
                                c.SetText(kIterations, "5");
                              }});
  SendCommand(state, 4810);
  Answer(kSettingsDialog);
  SendCommand(state, kOptimise);
  EXPECT_TRUE(HasUnsavedChanges(state));

  // Saved under a name: no change any more, and the close asks nothing.
  ws.fileAnswers.push_back((folder / "optimiert.zor0").string());
  SendCommand(state, 4003);
  EXPECT_FALSE(HasUnsavedChanges(state));
  platform.messages.clear();
  SendCommand(state, kClose);
  EXPECT_FALSE(Asked());
}

TEST_F(UnsavedChanges, AnEmptyWindowAndAClosedProjectHaveNothingToSave) {
  EXPECT_FALSE(HasUnsavedChanges(state));
  EXPECT_TRUE(MayCloseMainWindow(state));
  OpenSlope();
  ChangeElementWeight();
  platform.scriptedAnswers.push_back(kButtonNo);
  SendCommand(state, kClose);
  platform.messages.clear();
  SendCommand(state, kExit);
  EXPECT_FALSE(Asked());
  EXPECT_TRUE(ws.closePosted);
}

}  // namespace
}  // namespace zor::ui::test
