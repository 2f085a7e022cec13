// Closing, leaving or opening another project with unsaved changes asks "Änderungen speichern?"
// (Ja / Nein / Abbrechen): what counts as a change (a command or a mouse action that changes what
// the project file would hold, an optimisation that moved the mechanism), what resets it (reading
// or writing the project file), and what each answer does for "Projekt schließen", "Beenden", the
// window's close box, "Öffnen" and a project named at the program's start.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/recording_dc.h"
#include "graphics/result_text.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "support/project_reopen.h"
#include "support/table_rows.h"
#include "ui/commands/project_changes.h"
#include "ui/main_window.h"
#include "ui/main_window_picture.h"

namespace zor::ui::test {
namespace {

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
    SendCommand(state, CommandId::kEditElementWeight);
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
  // Element 1 with the unit weight ChangeElementWeight gives it.
  static bool HasChangedWeight(const ModelArrays& m) {
    return m.elements[1].GammaFlag == 1 && m.elements[1].gamma == 23.0;
  }
  // A short swarm that ends by its count of iterations, never by the clock.
  void OptimiseBriefly() {
    ws.dialogAnswers.push_back({kPsoDialog, [](FakeDialogControls& c) {
                                  c.SetText(kParticles, "5");
                                  c.SetText(kIterations, "5");
                                }});
    SendCommand(state, CommandId::kPsoParameters);
    Answer(kSettingsDialog);
    SendCommand(state, CommandId::kOptimise);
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
  SendCommand(state, CommandId::kCalculateOnce);
  EXPECT_FALSE(HasUnsavedChanges(state));
  platform.messages.clear();
  SendCommand(state, CommandId::kCloseProject);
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
  SendCommand(state, CommandId::kCloseProject);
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
  SendCommand(state, CommandId::kExit);
  EXPECT_TRUE(Asked());
  EXPECT_FALSE(ws.closePosted);

  platform.messages.clear();
  platform.scriptedAnswers.push_back(kButtonNo);
  SendCommand(state, CommandId::kExit);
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
  OptimiseBriefly();
  EXPECT_TRUE(HasUnsavedChanges(state));

  // Saved under a name: no change any more, and the close asks nothing.
  ws.fileAnswers.push_back((folder / "optimiert.zor0").string());
  SendCommand(state, CommandId::kSaveProjectAs);
  EXPECT_FALSE(HasUnsavedChanges(state));
  platform.messages.clear();
  SendCommand(state, CommandId::kCloseProject);
  EXPECT_FALSE(Asked());
}

TEST_F(UnsavedChanges, AnEmptyWindowAndAClosedProjectHaveNothingToSave) {
  EXPECT_FALSE(HasUnsavedChanges(state));
  EXPECT_TRUE(MayCloseMainWindow(state));
  OpenSlope();
  ChangeElementWeight();
  platform.scriptedAnswers.push_back(kButtonNo);
  SendCommand(state, CommandId::kCloseProject);
  platform.messages.clear();
  SendCommand(state, CommandId::kExit);
  EXPECT_FALSE(Asked());
  EXPECT_TRUE(ws.closePosted);
}

// ---- Another project replaces the one in the window ----

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The two roads by which another project file replaces the window's project: "Öffnen" with its
// box, and a project named at the program's start.
enum class OpenRoad { kMenu, kStart };

struct OpenRow {
  const char* name;
  OpenRoad road;
  int answer;
  const char* saveBox;  // nullptr: no save box expected; "": cancelled; else the file name
  bool opened;          // the other project replaced the changed one
};
ZOR_PRINT_ROW_NAME(OpenRow)

class OpenAnswers : public UnsavedChanges, public testing::WithParamInterface<OpenRow> {};

TEST_P(OpenAnswers, TheQuestionComesBeforeTheOtherProject) {
  const OpenRow& row = GetParam();
  OpenSlope();
  const fs::path slope = folder / "slope.zor0";
  const std::string slopeOnDisk = FileBytes(slope);
  const fs::path footing = CopyExample("footing.zor0", "footing.zor0");
  ChangeElementWeight();
  ASSERT_TRUE(HasUnsavedChanges(state));
  platform.messages.clear();
  platform.beeps.clear();
  const std::size_t boxes = ws.fileBoxes.size();

  platform.scriptedAnswers.push_back(row.answer);
  if (row.saveBox != nullptr) ws.fileAnswers.push_back(*row.saveBox ? (folder / row.saveBox).string() : "");
  if (row.road == OpenRoad::kMenu) {
    // The open box's answer, taken only when the box comes.
    ws.fileAnswers.push_back(footing.string());
    SendCommand(state, CommandId::kOpenProject);
  } else {
    OpenProjectAtStart(state, footing.string());
  }

  // The question comes first, and nothing but the calculation of an opened project follows it.
  ASSERT_FALSE(platform.messages.empty());
  EXPECT_EQ(platform.messages.front().textId, kTextSaveChanges);
  EXPECT_EQ(platform.messages.front().captionId, kCaptionSaveChanges);
  EXPECT_EQ(platform.messages.front().style, kStyleYesNoCancel | kStyleQuestion);
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextSaveChanges});
  EXPECT_TRUE(platform.beeps.empty());
  const std::size_t saveBoxes = row.saveBox != nullptr ? 1u : 0u;
  const std::size_t openBoxes = row.road == OpenRoad::kMenu && row.opened ? 1u : 0u;
  EXPECT_EQ(ws.fileBoxes.size() - boxes, saveBoxes + openBoxes);
  if (openBoxes == 0) ws.fileAnswers.clear();

  const ModelArrays& m = Model();
  if (row.opened) {
    EXPECT_EQ(fs::path(m.projectSettings.projectFilePath), footing);
    EXPECT_TRUE(m.projectSettings.resultsPresent);
    EXPECT_FALSE(HasChangedWeight(m));
    EXPECT_FALSE(HasUnsavedChanges(state));
  } else {
    // Everything as it was: the slope with its change, still unsaved.
    EXPECT_EQ(fs::path(m.projectSettings.projectFilePath), slope);
    EXPECT_TRUE(HasChangedWeight(m));
    EXPECT_TRUE(HasUnsavedChanges(state));
  }
  // The slope's file is never written; "Ja" saves the change under the name chosen.
  EXPECT_EQ(FileBytes(slope), slopeOnDisk);
  if (row.saveBox != nullptr && *row.saveBox) {
    ModelArrays readBack;
    ASSERT_EQ(LoadAndBuildModel(readBack, (folder / row.saveBox).string()), 0);
    EXPECT_TRUE(HasChangedWeight(readBack));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OpenAnswers,
    testing::Values(
        OpenRow{"OeffnenJaSavesThenOpens", OpenRoad::kMenu, kButtonYes, "gesichert.zor0", true},
        OpenRow{"OeffnenJaWithTheSaveBoxCancelledOpensNothing", OpenRoad::kMenu, kButtonYes, "", false},
        OpenRow{"OeffnenNeinOpensWithoutSaving", OpenRoad::kMenu, kButtonNo, nullptr, true},
        OpenRow{"OeffnenAbbrechenShowsNoBox", OpenRoad::kMenu, kButtonCancel, nullptr, false},
        OpenRow{"StartJaSavesThenOpens", OpenRoad::kStart, kButtonYes, "gesichert.zor0", true},
        OpenRow{"StartJaWithTheSaveBoxCancelledOpensNothing", OpenRoad::kStart, kButtonYes, "", false},
        OpenRow{"StartNeinOpensWithoutSaving", OpenRoad::kStart, kButtonNo, nullptr, true},
        OpenRow{"StartAbbrechenOpensNothing", OpenRoad::kStart, kButtonCancel, nullptr, false}),
    zor::test::RowName());

TEST_F(UnsavedChanges, AnotherProjectOpensWithoutAQuestionWhenNothingChanged) {
  OpenSlope();
  Open(CopyExample("footing.zor0", "footing.zor0"));
  EXPECT_FALSE(Asked());
  OpenProjectAtStart(state, (folder / "slope.zor0").string());
  EXPECT_FALSE(Asked());
  EXPECT_EQ(fs::path(Model().projectSettings.projectFilePath), folder / "slope.zor0");
}

// The commands that load or rebuild the project for a change the user asked for ask nothing: the
// save reloads the file it has just written, and "Altes ZorNetz" takes back the mechanism's last
// moves.
class ReplacingCommands : public UnsavedChanges, public testing::WithParamInterface<CommandId> {};

TEST_P(ReplacingCommands, AskNothing) {
  OpenSlope();
  ChangeElementWeight();
  ASSERT_TRUE(HasUnsavedChanges(state));
  platform.messages.clear();
  if (GetParam() == CommandId::kSaveProjectAs) ws.fileAnswers.push_back((folder / "neu.zor0").string());
  SendCommand(state, GetParam());
  EXPECT_FALSE(Asked());
}

INSTANTIATE_TEST_SUITE_P(Commands, ReplacingCommands,
                         testing::Values(CommandId::kSaveProjectAs, CommandId::kPreviousMesh));

// ---- A new mesh replaces the present one ----

// The three commands of a new mesh and the first dialog each opens.
struct NewMeshCommand {
  const char* name;
  CommandId command;
  int firstDialog;
};

constexpr NewMeshCommand kNewMeshCommands[] = {
    {"Traglast", CommandId::kBearingLoadMesh, 164},
    {"Boeschung", CommandId::kSlopeMesh, 131},
    {"IndividuellesNetz", CommandId::kIndividualMesh, 163},
};

// What the user does: the answer to "Änderungen speichern?" (none when nothing is asked), and
// whether the first dialog of the new mesh is confirmed or left with Escape.
struct NewMeshRoad {
  const char* name;
  bool optimised;    // the footing was optimised and not saved
  int answer;        // kButtonYes, kButtonNo, kButtonCancel; 0: no question
  bool confirmMesh;  // the first dialog of the new mesh: OK, or Escape
};

constexpr NewMeshRoad kNewMeshRoads[] = {
    {"Ja", true, kButtonYes, true},
    {"Nein", true, kButtonNo, true},
    {"Abbrechen", true, kButtonCancel, true},
    {"NothingChanged", false, 0, true},
    {"NeinThenEscape", true, kButtonNo, false},
};

class NewMesh : public UnsavedChanges,
                public testing::WithParamInterface<std::tuple<NewMeshCommand, NewMeshRoad>> {
 protected:
  // The footing example, calculated on opening, then optimised by a short swarm.
  void OpenFooting(bool optimise) {
    Open(CopyExample("footing.zor0", "footing.zor0"));
    ASSERT_TRUE(Model().projectSettings.resultsPresent);
    if (optimise) {
      OptimiseBriefly();
      ASSERT_TRUE(HasUnsavedChanges(state));
    }
    ASSERT_FALSE(HasUnsavedChanges(state) && !optimise);
    platform.messages.clear();
    ws.dialogs.clear();
  }
  std::vector<double> MeshPoints() {
    std::vector<double> coordinates;
    const ModelArrays& m = Model();
    for (int p = 1; p <= m.meshSizes.pointCount; ++p) {
      coordinates.push_back(m.meshPoints[p].x);
      coordinates.push_back(m.meshPoints[p].y);
    }
    return coordinates;
  }
  // Whether the window's picture shows the result text (its objective line).
  bool ShowsResultText() {
    gfx::RecordingDc dc;
    PaintMainWindowPicture(state, dc);
    const std::string objective = LoadString(gfx::kTextExternalWork);
    for (const gfx::DrawRecord& record : dc.OfKind(gfx::DrawKind::kText)) {
      if (record.text.rfind(objective, 0) == 0) return true;
    }
    return false;
  }
};

TEST_P(NewMesh, AsksBeforeItDropsAnUnsavedMechanismAndDropsItOnlyWhenItsFirstDialogIsConfirmed) {
  const auto& [command, road] = GetParam();
  OpenFooting(road.optimised);
  const fs::path project = folder / "footing.zor0";
  const std::string onDisk = FileBytes(project);
  const std::vector<double> mesh = MeshPoints();
  const int elements = Model().meshSizes.elementCount;
  ASSERT_TRUE(ShowsResultText());
  const auto saved = std::make_unique<ModelArrays>(Model());

  const fs::path savedAs = folder / "gesichert.zor0";
  if (road.answer != 0) platform.scriptedAnswers.push_back(road.answer);
  if (road.answer == kButtonYes) ws.fileAnswers.push_back(savedAs.string());
  ws.dialogAnswers.push_back({command.firstDialog, {}, {road.confirmMesh ? kIdOk : kIdCancel}});
  SendCommand(state, command.command);
  ws.dialogAnswers.clear();

  // The question, and the file on disk.
  EXPECT_EQ(Asked(), road.answer != 0);
  EXPECT_EQ(FileBytes(project), onDisk);  // "Ja" saves under the name chosen in the save box
  EXPECT_EQ(fs::exists(savedAs), road.answer == kButtonYes);
  if (road.answer == kButtonYes) {
    EXPECT_TRUE(zor::test::ReopensAsSaved(savedAs, *saved));
  }

  // The mesh and the drawn result text.
  const bool dropped = road.answer != kButtonCancel && road.confirmMesh;
  const bool opened = road.answer != kButtonCancel;
  EXPECT_EQ(!ws.dialogs.empty() && ws.dialogs.front().templateId == command.firstDialog, opened);
  if (dropped) {
    EXPECT_FALSE(Model().projectSettings.resultsPresent);
    EXPECT_FALSE(ShowsResultText());
    EXPECT_NE(MeshPoints(), mesh);
  } else {
    EXPECT_EQ(Model().meshSizes.elementCount, elements);
    EXPECT_EQ(MeshPoints(), mesh);
    EXPECT_TRUE(Model().projectSettings.resultsPresent);
    EXPECT_TRUE(ShowsResultText());
    EXPECT_EQ(state.MouseMode, kMouseNone);
    // The mechanism that was kept can still be saved, and reopens as it was.
    EXPECT_EQ(HasUnsavedChanges(state), road.optimised && road.answer != kButtonYes);
    ws.fileAnswers.push_back((folder / "danach.zor0").string());
    SendCommand(state, CommandId::kSaveProjectAs);
    EXPECT_TRUE(zor::test::ReopensAsSaved(folder / "danach.zor0", *saved));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, NewMesh, testing::Combine(testing::ValuesIn(kNewMeshCommands), testing::ValuesIn(kNewMeshRoads)),
    [](const testing::TestParamInfo<NewMesh::ParamType>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace zor::ui::test
