// Whole command chains through the dispatcher, as the window runs them: open, load, calculate,
// finish; optimise with ESC; save as; close.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "analysis/optimisation.h"
#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "datafile/text_io.h"
#include "platform/string_table.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/project_file_dialogs.h"
#include "ui/message_boxes.h"
#include "window_fixture.h"

namespace zor::ui::test {
namespace {

constexpr int kIdPreOptimise = 1355;  // check box of the settings dialog

// Reads the whole file in binary mode, so line ends stay byte for byte and before/after
// comparisons see any rewrite; a file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using CommandChains = WindowFixture;

// Opening an existing project runs the whole chain (open, load, calculate, finish) and must leave
// the project file itself unchanged.
TEST_F(CommandChains, OpeningAProjectLoadsCalculatesAndShowsTheResults) {
  const fs::path project = CopyExample("slope.zor0", "slope.zor0");
  const std::string projectBefore = ReadAll(project);
  // A pending mouse command is set up front so the test can check that opening ends it.
  state.MouseMode = kMouseCreateByClicks;
  Open(project);

  const ModelArrays& m = Model();
  EXPECT_TRUE(m.projectSettings.projectOpen);
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_EQ(m.projectSettings.projectFilePath, project.string());
  // 4001 -> 401 -> 4801 (settings dialog, cancelled: the calculation runs anyway) -> 404.
  ASSERT_EQ(ws.dialogs.size(), 1u);
  EXPECT_EQ(ws.dialogs[0].templateId, 110);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kShowResults);
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_EQ(platform.messageCaptions[0], LoadString(14));
  EXPECT_NE(platform.messageTexts[0].find(LoadString(10)), std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "slope.out"));
  EXPECT_TRUE(fs::exists(folder / "slope.zor"));
  EXPECT_EQ(ReadAll(project), projectBefore);  // the project file existed: not rewritten

  // The views show the model rectangle; the pending mouse command has ended.
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  // The current view is taken from the model extents, and the full geometry view and the saved
  // view are copies of it.
  EXPECT_DOUBLE_EQ(state.currentView.x0, m.projectSettings.xmin);
  EXPECT_DOUBLE_EQ(state.currentView.y1, m.projectSettings.ymax);
  EXPECT_DOUBLE_EQ(state.fullGeometryView.x1, state.currentView.x1);
  EXPECT_DOUBLE_EQ(state.savedView.y0, state.currentView.y0);
  EXPECT_GT(state.currentView.scaleX, 0.0);
  EXPECT_GE(ws.invalidations, 1);
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kCalculateOnce));
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kMechanismForcePolygon));
  EXPECT_TRUE(ws.IsCommandChecked(CommandId::kToggleNumbering));
}

// A calculation input with another extension is opened, so its project file does not exist yet and
// the first calculation must create it.
TEST_F(CommandChains, AFirstCalculationOfAnInputFileWritesTheMissingProjectFile) {
  const fs::path zor0 = CopyExample("slope.zor0", "input.zor0");
  const fs::path input = folder / "Hang.ZOR";
  // The rename leaves only the input file in the folder, so no Hang.zor0 exists before the open.
  fs::rename(zor0, input);
  Open(input);
  EXPECT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_FALSE(Model().projectSettings.isProjectFile);
  EXPECT_TRUE(fs::exists(folder / "Hang.zor0"));
  EXPECT_TRUE(fs::exists(folder / "Hang.out"));

  // Once the project file exists, a calculation leaves it alone.
  const auto written = fs::last_write_time(folder / "Hang.zor0");
  // The write time is set back an hour, so any rewrite by the next calculation would show even on
  // a file system with coarse time stamps.
  fs::last_write_time(folder / "Hang.zor0", written - std::chrono::hours(1));
  SendCommand(state, CommandId::kCalculateOnce);
  EXPECT_EQ(fs::last_write_time(folder / "Hang.zor0"), written - std::chrono::hours(1));
}

// No file answer is queued, so the open box is cancelled.
TEST_F(CommandChains, ACancelledOpenBoxBeepsAndReportsAndChangesNothing) {
  SendCommand(state, CommandId::kOpenProject);
  EXPECT_EQ(platform.beeps, std::vector<int>{kBeepFrequency});
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextIoError});
  EXPECT_FALSE(Model().projectSettings.projectOpen);
  ASSERT_EQ(ws.fileBoxes.size(), 1u);
  EXPECT_EQ(ws.fileBoxes[0].filters.size(), 3u);
  EXPECT_EQ(ws.fileBoxes[0].title, LoadString(kTextOpenBoxTitle));
}

// A wrong extension gives two messages in this order, and the names of the project opened first
// must survive.
TEST_F(CommandChains, AFileThatIsNoProjectIsRefusedAndThePreviousNamesStay) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const ProjectSettingsRecord before = Model().projectSettings;
  platform.messages.clear();
  Open(CopyExample("slope.zor0", "slope.txt"));
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{kTextFileBoxError, kTextIoError}));
  EXPECT_EQ(Model().projectSettings.path, before.path);
  EXPECT_EQ(Model().projectSettings.resultsFilePath, before.resultsFilePath);
}

TEST_F(CommandChains, AFailedLoadKeepsThePreviousProjectAndItsNames) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const std::string resultsBefore = Model().projectSettings.resultsFilePath;
  const std::string pathBefore = Model().projectSettings.path;
  std::ofstream(folder / "broken.zor0") << "MINMAX\nkeine Zahlen\n";
  platform.messageTexts.clear();
  Open(folder / "broken.zor0");
  // The message text is the I/O error text, two carriage returns, the file path, one carriage
  // return and the reason.
  EXPECT_EQ(platform.messageTexts,
            std::vector<std::string>{LoadString(kTextIoError) + "\r\r" + (folder / "broken.zor0").string() +
                                     "\rZeile 2 (MINMAX): keine gültige Zahl"});
  EXPECT_EQ(Model().projectSettings.path, pathBefore);
  EXPECT_EQ(Model().projectSettings.resultsFilePath, resultsBefore);
  EXPECT_FALSE(fs::exists(folder / "broken.out"));
}

// Files that hold no usable project: the window beeps and shows its file message, which says where
// and why, and the open project stays as it was, file names and all.
TEST_F(CommandChains, AFileWithoutAUsableProjectLeavesTheOpenProjectAsItWas) {
  // The valid example is read once; every broken variant below is built from these bytes.
  const std::string slope = ReadAll(CopyExample("slope.zor0", "slope.zor0"));
  // The slope file without one of its sections (from its keyword line to the next keyword line).
  const auto without = [&](const std::string& keyword, const std::string& next) {
    // Cuts from just after the newline before the keyword line to just after the newline before
    // the next keyword line. This assumes both keyword lines exist and end in CRLF.
    const std::size_t from = slope.find("\n" + keyword + "\r\n") + 1;
    const std::size_t to = slope.find("\n" + next + "\r\n") + 1;
    return slope.substr(0, from) + slope.substr(to);
  };
  // Layer 2's line with a value beyond its 2000th character.
  const std::string layerLine = "2   20.0000       21.0000       32.5000       10.0000       0.00000";
  const std::size_t layerAt = slope.find(layerLine);
  ASSERT_NE(layerAt, std::string::npos);
  // resize pads with spaces to 2000 characters, so "31.5" starts at the 2001st character and the
  // line is one value too long.
  std::string longLine = "2 20 21";
  longLine.resize(2000, ' ');
  longLine += "31.5";
  // The line number is the count of newlines before the layer line plus one; with 40 newlines
  // before it, the message says "Zeile 41".
  const int layerLineNumber = static_cast<int>(std::count(slope.begin(), slope.begin() + layerAt, '\n')) + 1;
  const struct {
    const char* name;
    std::string bytes;
    std::string said;         // the line below the file message
    // When nonzero, the empty file is extended with resize_file to kMaxInputBytes + 1, one byte
    // over the limit, without writing its contents.
    std::uintmax_t size = 0;  // a sparse file of this size instead
  } files[] = {
      {"no-ground.zor0", without("SCHICHTPOLYGON", "GRUNDWASSER1"),
       "Keine Geländeoberfläche (kein Abschnitt SCHICHTPOLYGON mit einer Schicht)"},
      {"no-target.zor0", without("ZIEL", "AUTOTYP"),
       "Keine Zielfunktion, Traglast oder Standsicherheit (kein Abschnitt ZIEL)"},
      {"no-edges.zor0", without("ZORRAND", "ZORKNOTEN"), "Keine ZOR- Ränder (kein Abschnitt ZORRAND)"},
      {"long-line.zor0", std::string(slope).replace(layerAt, layerLine.size(), longLine),
       "Zeile " + std::to_string(layerLineNumber) + " (SCHICHTPARAMETER): länger als 2000 Zeichen"},
      {"too-large.zor0", "", "Datei größer als 64 MiB (67.108.864 Bytes)",
       static_cast<std::uintmax_t>(kMaxInputBytes) + 1},
  };
  // The valid project is opened first. Its whole model is then written to a string, so each failed
  // open can be checked against everything, not only the file names.
  Open(folder / "slope.zor0");
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  const ProjectSettingsRecord before = Model().projectSettings;
  StringTextOutput modelBefore;
  ASSERT_EQ(WriteDataFileTo(modelBefore, kProjectFileExtension, Model()), 0);
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    const fs::path path = folder / file.name;
    std::ofstream(path, std::ios::binary) << file.bytes;
    // Only the too-large case has a size; the others keep exactly their bytes.
    if (file.size > 0) fs::resize_file(path, file.size);
    // All recorded output is cleared, so each case sees only its own beep and box.
    platform.messages.clear();
    platform.messageTexts.clear();
    platform.messageCaptions.clear();
    platform.beeps.clear();
    Open(path);
    // No box is recorded by string id; the single box appears only as composed text.
    EXPECT_EQ(platform.MessageIds(), std::vector<int>{});
    EXPECT_EQ(platform.messageTexts,
              std::vector<std::string>{LoadString(kTextIoError) + "\r\r" + path.string() + "\r" + file.said});
    EXPECT_EQ(platform.messageCaptions, std::vector<std::string>{LoadString(kCaptionIoError)});
    EXPECT_EQ(platform.beeps.size(), 1u);
    EXPECT_EQ(Model().projectSettings.path, before.path);
    EXPECT_EQ(Model().projectSettings.resultsFilePath, before.resultsFilePath);
    StringTextOutput modelAfter;
    ASSERT_EQ(WriteDataFileTo(modelAfter, kProjectFileExtension, Model()), 0);
    EXPECT_EQ(modelAfter.text, modelBefore.text);
    // No results file may appear beside a refused input.
    EXPECT_FALSE(fs::exists(fs::path(path).replace_extension(".out")));
  }
}

// A file that cannot be written is reported by the window once, after its beep: the finished
// calculation (its results file first) and the mesh edit (its calculation input) only tell it
// what happened.
TEST_F(CommandChains, FilesThatCannotBeWrittenAreReportedOnceWithTheBeep) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const fs::path missing = folder / "fehlt";
  for (const CommandId command : {CommandId::kCalculateOnce, CommandId::kSplitAllColumns}) {
    SCOPED_TRACE(command);
    // The project's file names are pointed into a folder that does not exist, so every write of
    // either command fails. The names are set again in each pass of the loop.
    ASSERT_EQ(DeriveProjectFileNames(Model().projectSettings, (missing / "slope.zor0").string()), 0);
    platform.messages.clear();
    platform.beeps.clear();
    // The element count is compared afterwards: the split must not take effect when its
    // calculation input cannot be written.
    const int elements = Model().meshSizes.elementCount;
    SendCommand(state, command);
    EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextIoError});
    EXPECT_EQ(platform.beeps, std::vector<int>{kBeepFrequency});
    EXPECT_EQ(Model().meshSizes.elementCount, elements);
  }
  // Neither command creates the missing folder.
  EXPECT_FALSE(fs::exists(missing));
}

// ESC after a few polls of the swarm; the run must be inside a long run of the window.
class EscapeAfterPolls : public zor::test::TestPlatform {
 public:
  // Each poll clears insideLongRun unless the window's long-run depth is exactly 1, and notes
  // whether the status line shows text 252. From the sixth poll on it answers true, which is the
  // ESC.
  bool CancelRequested() override {
    if (windowSystem && windowSystem->longRunDepth != 1) insideLongRun = false;
    if (statusText.find(LoadString(252)) != std::string::npos) progressShown = true;
    return ++polls > 5;
  }
  // Null until the test sets it; while null, the depth check is skipped.
  const ScriptedWindowSystem* windowSystem = nullptr;
  int polls = 0;
  bool insideLongRun = true;
  bool progressShown = false;
};

// The fixture is not used here, because the platform must be the polling one above; window system,
// state and dispatcher are built by hand.
TEST(CommandChainOptimise, EscapeEndsTheSwarmWithTheCancelVerdict) {
  EscapeAfterPolls platform;
  ScriptedWindowSystem ws;
  MainWindowState state(ws);
  InstallCommandDispatcher(state);
  platform.windowSystem = &ws;
  gfx::SetClientRect(state.currentView, 0, 30, 1000, 700);
  zor::test::ScratchFolder scratch("optimise");
  const fs::path& folder = scratch.path();
  fs::copy_file(kExamples / "slope.zor0", folder / "slope.zor0", fs::copy_options::overwrite_existing);
  // The queued path is what the open box returns.
  ws.fileAnswers.push_back((folder / "slope.zor0").string());
  SendCommand(state, CommandId::kOpenProject);
  // The texts from the open are dropped, so only the optimisation's summary is counted below.
  platform.messageTexts.clear();

  // The swarm alone: the pre-optimisation of the auxiliary points is switched off.
  DialogAnswer settings;
  settings.templateId = 110;
  // The dialog edit unchecks the pre-optimisation box, so the swarm itself is polled and
  // cancelled.
  settings.edit = [](FakeDialogControls& c) { c.SetChecked(kIdPreOptimise, false); };
  ws.dialogAnswers.push_back(settings);
  // A pick mode is armed so the test can check that the finishing command ends it.
  state.MouseMode = kMousePickToChange;
  SendCommand(state, CommandId::kOptimise);

  EXPECT_GT(platform.polls, 5);
  EXPECT_TRUE(platform.insideLongRun);
  EXPECT_TRUE(platform.progressShown);
  // A depth of 0 means the long run was closed again after the cancel.
  EXPECT_EQ(ws.longRunDepth, 0);
  EXPECT_EQ(platform.statusText, LoadString(kTextReady));
  // The summary of the run, then no second box from the finishing command.
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_NE(platform.messageTexts[0].find(LoadString(OptimisationVerdictId(kSwarmCancelled))),
            std::string::npos);
  // The evaluation count is expected to be 0 after the cancelled run.
  EXPECT_EQ(state.Model().optimisation.evaluationCount, 0);
  EXPECT_FALSE(state.Model().optimisation.preOptimiseAuxPoints);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kShowResults);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  fs::remove_all(folder);
}

// No dialog answer is queued, so the settings dialog is cancelled. Nothing is redrawn, no box
// appears, and the current command stays kOptimise.
TEST_F(CommandChains, ACancelledOptimisationEvaluatesNothing) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const int invalidations = ws.invalidations;
  const std::size_t boxes = platform.messageTexts.size();
  SendCommand(state, CommandId::kOptimise);
  EXPECT_TRUE(state.transfer.flag9);
  EXPECT_EQ(ws.invalidations, invalidations);
  EXPECT_EQ(platform.messageTexts.size(), boxes);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kOptimise);
}

TEST_F(CommandChains, SaveAsWritesOnlyAChosenNameAndAsksBeforeOverwriting) {
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const ProjectSettingsRecord before = Model().projectSettings;
  platform.messages.clear();

  SendCommand(state, CommandId::kSaveProjectAs);  // box cancelled: nothing written, nothing asked
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Model().projectSettings.projectFilePath, before.projectFilePath);

  ws.fileAnswers.push_back(before.projectFilePath);  // exists: No keeps everything
  // The scripted No answers the yes/no question about overwriting the existing file.
  platform.scriptedAnswers.push_back(kButtonNo);
  SendCommand(state, CommandId::kSaveProjectAs);
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextProjectExists});
  EXPECT_EQ(platform.messages[0].style, kStyleQuestionYesNo);
  EXPECT_EQ(platform.beeps.size(), 1u);

  // A new name typed with another extension becomes a project file, written and loaded.
  ws.fileAnswers.push_back((folder / "neu" / "Böschung neu.txt").string());
  // The folder is created after the answer is queued but before the command, which is when the
  // answer is used.
  fs::create_directories(folder / "neu");
  SendCommand(state, CommandId::kSaveProjectAs);
  // The typed .txt extension is replaced by the project extension, and the project name is the
  // file stem.
  const fs::path saved = folder / "neu" / "Böschung neu.zor0";
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_EQ(Model().projectSettings.projectFilePath, saved.string());
  EXPECT_EQ(Model().projectSettings.projectName, "Böschung neu");
  EXPECT_TRUE(fs::exists(folder / "neu" / "Böschung neu.out"));
  EXPECT_EQ(state.CurrentCommandId, CommandId::kShowResults);
}

TEST_F(CommandChains, ClosingWithoutAMeshDoesNothingAndWithAMeshStartsAnew) {
  // The invalidation count and the disabled set are snapshot at start, so a close with no mesh
  // must leave both as they were.
  const int invalidations = ws.invalidations;
  const std::set<CommandId> disabled = ws.disabled;
  state.ViewMode = kViewGeometry;
  SendCommand(state, CommandId::kCloseProject);
  EXPECT_EQ(ws.invalidations, invalidations);
  EXPECT_EQ(ws.disabled, disabled);
  EXPECT_EQ(state.ViewMode, kViewGeometry);

  Open(CopyExample("slope.zor0", "slope.zor0"));
  ASSERT_GT(Model().meshSizes.elementCount, 0);
  SendCommand(state, CommandId::kCloseProject);
  EXPECT_EQ(Model().meshSizes.elementCount, 0);
  EXPECT_FALSE(Model().projectSettings.projectOpen);
  EXPECT_EQ(state.ViewMode, kViewNothing);
  // Closing resets the view to the new-project rectangle from -10 to 10 by -5.5 to 5.5.
  EXPECT_DOUBLE_EQ(state.currentView.x0, -10.0);
  EXPECT_DOUBLE_EQ(state.currentView.y1, 5.5);
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCalculateOnce));
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCloseProject));
  // After closing, only what a new start needs stays enabled: the plot window and the open
  // command.
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kPlotWindow));
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kOpenProject));
}

TEST_F(CommandChains, ExitClosesTheWindowAfterTheCommand) {
  // kExit only posts the close; the window closes after the command returns.
  SendCommand(state, CommandId::kExit);
  EXPECT_TRUE(ws.closePosted);
}

}  // namespace
}  // namespace zor::ui::test
