// The scaling, view-settings and file-view dialogs, and the three information dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "datafile/text_io.h"
#include "platform/services.h"
#include "refusal_check.h"
#include "support/table_rows.h"
#include "ui/commands/help_commands.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/colour_legend_dialog.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/file_view_dialog.h"
#include "ui/dialogs/scaling_dialog.h"
#include "ui/dialogs/standard_examples_dialog.h"
#include "ui/dialogs/view_settings_dialog.h"
#include "version.h"
#include "window_fixture.h"

namespace zor::ui::test {
namespace {

// ---- Scaling (108) ----

struct ScalingRow {
  const char* name;
  const char* x0;
  const char* y0;
  const char* x1;
  const char* y1;
  const char* dx;
  const char* dy;
  double expected[6];     // x0, y0, x1, y1, gridDx, gridDy
  int refused = 0;        // the edit OK refuses: one message, the edit selected, nothing stored
  const char* said = "";  // a piece of the message
};
ZOR_PRINT_ROW_NAME(ScalingRow)

class ScalingDialog : public ::testing::TestWithParam<ScalingRow> {};

// Starts from a known view (-1, -2, 3, 4, grid 0.5 and 0.25), so a refused row can show that
// nothing was stored by finding exactly these six values afterwards. It also checks what the
// dialog showed on opening.
TEST_P(ScalingDialog, StoresCornersInOrderAndOnlyPositiveIntervals) {
  const ScalingRow& row = GetParam();
  gfx::ViewRecord view;
  view.x0 = -1.0;
  view.y0 = -2.0;
  view.x1 = 3.0;
  view.y1 = 4.0;
  view.gridDx = 0.5;
  view.gridDy = 0.25;
  ScriptedWindowSystem ws;
  HeadlessPlatform platform;
  ScopedPlatform installed(platform);
  DialogAnswer answer;
  answer.templateId = kTemplateScaling;
  // The row's x0 and y0 are typed into 1006 and 1007, x1 and y1 into 1004 and 1005, and the two
  // grid intervals into 1008 and 1009.
  answer.edit = [&row](FakeDialogControls& c) {
    c.SetText(1006, row.x0);
    c.SetText(1007, row.y0);
    c.SetText(1004, row.x1);
    c.SetText(1005, row.y1);
    c.SetText(1008, row.dx);
    c.SetText(1009, row.dy);
  };
  ws.dialogAnswers.push_back(answer);
  DlgProcScaling scaling(view);
  EXPECT_EQ(ws.RunDialog(kTemplateScaling, scaling), row.refused ? kDialogFalse : kDialogTrue);
  ExpectRefusal(platform, ws.dialogs[0].ended, row.refused);
  // The fragment ties the message to the refused edit. For example, the TinyWidthRefused row
  // refuses 1004 and its message must contain "x -rechts oben".
  if (!platform.messageTexts.empty()) {
    EXPECT_NE(platform.messageTexts[0].find(row.said), std::string::npos) << platform.messageTexts[0];
  }
  // The opening texts come from the starting view, not from the typed text. x1 = 3.0 shows as
  // "3.00000" and gridDy = 0.25 as "0.250000", six significant digits in both.
  EXPECT_EQ(ws.dialogs[0].shown.texts.at(1004), "3.00000");
  EXPECT_EQ(ws.dialogs[0].shown.texts.at(1009), "0.250000");
  const double stored[6] = {view.x0, view.y0, view.x1, view.y1, view.gridDx, view.gridDy};
  // Values read from decimal commas, such as "2,25", must equal 2.25 within EXPECT_DOUBLE_EQ's
  // few-ulp tolerance.
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(stored[i], row.expected[i]) << "value " << i;
}

// SwappedCorners shows that each pair is put in order: x 10 and -10 are stored as -10 and 10. A
// width of exactly 0.001 is accepted, while equal corners, a width of 1e-300 and a height of 1e-7
// are refused. A corner at 1e7 lies outside the range named in the message. Where several edits
// are bad, the row names the one refused first. UnreadableRefused is refused at 1006 even though
// its 1007 and 1008 are also unreadable.
INSTANTIATE_TEST_SUITE_P(
    Typed, ScalingDialog,
    ::testing::Values(
        ScalingRow{"AsTyped", "-20", "-10", "40", "15", "5", "2.5", {-20, -10, 40, 15, 5, 2.5}},
        ScalingRow{"SwappedCorners", "10", "5", "-10", "-5", "1", "1", {-10, -5, 10, 5, 1, 1}},
        ScalingRow{"DecimalCommas", "-1,5", "0", "2,25", "1", "0,5", "0,25", {-1.5, 0, 2.25, 1, 0.5, 0.25}},
        ScalingRow{"LeastSideTaken", "0", "0", "0,001", "1", "1", "1", {0, 0, 0.001, 1, 1, 1}},
        ScalingRow{"IntervalZeroRefused",
                   "-1",
                   "-2",
                   "3",
                   "4",
                   "0",
                   "-1",
                   {-1, -2, 3, 4, 0.5, 0.25},
                   1008,
                   "größer als 0"},
        ScalingRow{"UnreadableRefused",
                   "abc",
                   "",
                   "3",
                   "4",
                   "x",
                   "2,5",
                   {-1, -2, 3, 4, 0.5, 0.25},
                   1006,
                   "x -links unten"},
        ScalingRow{"EqualCornersRefused",
                   "2",
                   "2",
                   "2",
                   "2",
                   "1",
                   "1",
                   {-1, -2, 3, 4, 0.5, 0.25},
                   1004,
                   "mindestens 0,001 größer als „x -links unten“"},
        ScalingRow{"TinyWidthRefused",
                   "-1e-300",
                   "0",
                   "0",
                   "10",
                   "1",
                   "1",
                   {-1, -2, 3, 4, 0.5, 0.25},
                   1004,
                   "x -rechts oben"},
        ScalingRow{"FlatRectangleRefused",
                   "0",
                   "5",
                   "10",
                   "5,0000001",
                   "1",
                   "1",
                   {-1, -2, 3, 4, 0.5, 0.25},
                   1005,
                   "y -links unten"},
        ScalingRow{"CornerBeyondTheMappingRefused",
                   "0",
                   "0",
                   "1e7",
                   "10",
                   "1",
                   "1",
                   {-1, -2, 3, 4, 0.5, 0.25},
                   1004,
                   "von -1000000 bis 1000000"}),
    zor::test::RowName());

// The typed x1 of "99" is discarded by Cancel. x1 keeps 7.0 and the run ends with kDialogFalse.
TEST(ScalingDialogCancel, WritesNothing) {
  gfx::ViewRecord view;
  view.x1 = 7.0;
  ScriptedWindowSystem ws;
  DialogAnswer answer;
  answer.edit = [](FakeDialogControls& c) { c.SetText(1004, "99"); };
  answer.presses = {kIdCancel};
  ws.dialogAnswers.push_back(answer);
  DlgProcScaling scaling(view);
  EXPECT_EQ(ws.RunDialog(kTemplateScaling, scaling), kDialogFalse);
  EXPECT_DOUBLE_EQ(view.x1, 7.0);
}

// ---- View settings (171) ----

struct OptionRow {
  const char* name;
  int boxId;
  // A pointer to a bool member, so one test body can clear, read and compare any of the options.
  bool gfx::ViewOptions::*option;
};
ZOR_PRINT_ROW_NAME(OptionRow)

class ViewSettingsDialog : public ::testing::TestWithParam<OptionRow> {};

// There are two runs on one logic object. The first is a plain OK, which must show the box
// unchecked and leave every byte of the options as before. The second clicks the box, which must
// turn on only its own option. memcmp over the whole struct proves that no other member moved.
TEST_P(ViewSettingsDialog, EachBoxShowsAndSetsItsOwnOption) {
  const OptionRow& row = GetParam();
  gfx::ViewOptions options;
  // Cleared first, so the click in the second run has a visible effect, from false to true.
  options.*row.option = false;
  const gfx::ViewOptions before = options;
  ScriptedWindowSystem ws;
  ws.dialogAnswers.push_back({});  // OK without changes: a round trip
  // The same logic object serves both runs, so the second run starts from whatever the first one
  // stored.
  DlgProcViewSettings settings(options);
  EXPECT_EQ(ws.RunDialog(kTemplateViewSettings, settings), kDialogTrue);
  EXPECT_FALSE(ws.dialogs[0].shown.checks.at(row.boxId));
  EXPECT_EQ(std::memcmp(&options, &before, sizeof options), 0);

  DialogAnswer click;
  click.edit = [&row](FakeDialogControls& c) { c.Click(row.boxId); };
  ws.dialogAnswers.push_back(click);
  EXPECT_EQ(ws.RunDialog(kTemplateViewSettings, settings), kDialogTrue);
  gfx::ViewOptions expected = before;
  expected.*row.option = true;
  EXPECT_EQ(std::memcmp(&options, &expected, sizeof options), 0);
}

// Each row pairs a box id with the member it must drive. The click check fails if the box sets any
// member other than its own.
INSTANTIATE_TEST_SUITE_P(Options, ViewSettingsDialog,
                         ::testing::Values(OptionRow{"WaterArea", 207, &gfx::ViewOptions::waterAreaColoured},
                                           OptionRow{"Scheme", 206, &gfx::ViewOptions::showScheme},
                                           OptionRow{"Numbering", 1223, &gfx::ViewOptions::showNumbering},
                                           OptionRow{"Legend", 1226, &gfx::ViewOptions::showLayerLegend},
                                           OptionRow{"SurveyGrid", 1221, &gfx::ViewOptions::showSurveyGrid},
                                           OptionRow{"LayerColours", 1320, &gfx::ViewOptions::layersColoured},
                                           OptionRow{"Snap", 1222, &gfx::ViewOptions::snapToGrid}),
                         zor::test::RowName());

// ---- File view (155) ----

using FileViewDialog = WindowFixture;

// Four CRLF lines are written, the last without an ending. Each listed line comes out as exactly
// 150 characters. The 200-character line is cut, and the empty line becomes 150 spaces. The byte
// 0xE4, Latin-1 for "ä", is listed as UTF-8.
TEST_F(FileViewDialog, ListsEveryLineAtOneHundredFiftyCharacters) {
  const fs::path file = folder / "ergebnis.out";
  {
    // Binary mode writes "\r\n" unchanged on every platform.
    std::ofstream out(file, std::ios::binary);
    out << std::string(200, 'a') << "\r\n"
        << "\r\n"
        << "Schicht \xe4"
        << "\r\n"
        << "letzte Zeile ohne Ende";
  }
  state.transfer.fileViewPath = file.string();
  state.transfer.fileViewCaption = "  Ergebnis Datei: ergebnis.out  ";
  // Set beforehand, so the test can see a successful read clear it.
  state.transfer.flag1 = true;
  DlgProcFileView fileView(state.transfer);
  EXPECT_EQ(ws.RunDialog(kTemplateFileView, fileView), kDialogTrue);
  EXPECT_FALSE(state.transfer.flag1);
  const auto& shown = ws.dialogs[0].shown;
  // The caption is shown without the two spaces typed on each side.
  EXPECT_EQ(shown.texts.at(kIdFileCaption), "Ergebnis Datei: ergebnis.out");
  const std::vector<std::string>& lines = shown.lists.at(kIdFileLines);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(150, 'a'));
  EXPECT_EQ(lines[1], std::string(150, ' '));
  // "Schicht " is 8 bytes, and "ä" takes 2 more in UTF-8: 10 in all.
  EXPECT_EQ(lines[2].substr(0, 10), "Schicht ä");
  EXPECT_EQ(lines[3].substr(0, 22), "letzte Zeile ohne Ende");
}

TEST_F(FileViewDialog, AMissingFileSetsTheFlagAndEndsBeforeShowing) {
  // Three unreadable paths: an absent file, an empty path and a directory. Each still returns
  // kDialogTrue, sets flag1 and lists nothing.
  for (const std::string& path : {(folder / "fehlt.out").string(), std::string(), folder.string()}) {
    state.transfer.fileViewPath = path;
    DlgProcFileView fileView(state.transfer);
    // The fixture's window system keeps every run, so each loop pass reads its own record at the
    // index it is about to add.
    const std::size_t before = ws.dialogs.size();
    EXPECT_EQ(ws.RunDialog(kTemplateFileView, fileView), kDialogTrue) << path;
    EXPECT_TRUE(state.transfer.flag1) << path;
    EXPECT_TRUE(ws.dialogs[before].shown.lists.empty()) << path;
  }
}

// A line of any length is listed with its first 150 characters, and the next line follows it:
// the rest of a long line is skipped, never listed as a line of its own.
TEST_F(FileViewDialog, LongLinesAreCutAndTheNextLineFollows) {
  const fs::path file = folder / "lang.out";
  // The temporary stream is flushed and closed at the end of this full expression, before the
  // dialog reads the file.
  std::ofstream(file, std::ios::binary) << "erste\r\n"
                                        << std::string(2000, 'a') << "Rest wie eine Zeile\r\n"
                                        << std::string(10'000'000, 'b') << "\r\n"
                                        << "letzte\r\n";
  state.transfer.fileViewPath = file.string();
  DlgProcFileView fileView(state.transfer);
  EXPECT_EQ(ws.RunDialog(kTemplateFileView, fileView), kDialogTrue);
  EXPECT_FALSE(state.transfer.flag1);
  const std::vector<std::string>& lines = ws.dialogs[0].shown.lists.at(kIdFileLines);
  // The file yields "erste", 150 'a', 150 'b' and "letzte". "Rest wie eine Zeile" and the other
  // 9,999,850 'b' never appear.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], std::string(150, 'a'));
  EXPECT_EQ(lines[2], std::string(150, 'b'));
  EXPECT_EQ(lines[3].substr(0, 6), "letzte");
}

// A file larger than any data or results file is not read: the flag is set before the dialog shows.
TEST_F(FileViewDialog, AFileLargerThanAnyProjectSetsTheFlag) {
  const fs::path file = folder / "gross.out";
  std::ofstream(file, std::ios::binary) << "Zeile\r\n";
  // One byte past kMaxInputBytes, so the size alone decides the outcome and no line is listed.
  fs::resize_file(file, static_cast<std::uintmax_t>(kMaxInputBytes) + 1);  // sparse: no disk used
  state.transfer.fileViewPath = file.string();
  DlgProcFileView fileView(state.transfer);
  EXPECT_EQ(ws.RunDialog(kTemplateFileView, fileView), kDialogTrue);
  EXPECT_TRUE(state.transfer.flag1);
  EXPECT_TRUE(ws.dialogs[0].shown.lists.empty());
}

// A window that only shows a file closes like any other: OK, Escape and the close box end it.
TEST(FileViewTemplate, OkEscapeAndTheCloseBoxEndTheTextView) {
  const DialogTemplate* t = FindDialogTemplate(kTemplateFileView);
  ASSERT_NE(t, nullptr);
  // The template lets Escape and the close box end the dialog and has no Cancel button. Even so,
  // the logic answers kIdCancel with kDialogTrue, just as it answers kIdOk.
  EXPECT_FALSE(t->EscapeIgnored());
  EXPECT_FALSE(t->CloseBoxIgnored());
  EXPECT_TRUE(t->TextView());
  EXPECT_FALSE(t->HasCancel());
  // An empty block is enough here, because Command reads no file.
  DialogTransferBlock block;
  DlgProcFileView fileView(block);
  FakeDialogControls controls;
  EXPECT_EQ(fileView.Command(kIdCancel, controls), kDialogTrue);
  EXPECT_EQ(fileView.Command(kIdOk, controls), kDialogTrue);
}

// ---- Information dialogs (4332, 138, 154) ----

TEST(InformationDialogs, EndWithOneOnOkOrEscapeAndIgnoreOtherButtons) {
  DlgProcAbout about;
  DlgProcColourLegend legend;
  DlgProcStandardExamples examples;
  // Each of the three answers both OK and Cancel with kDialogInfo. For any other id, such as 1004,
  // it returns an empty result, leaving that id unhandled.
  for (DialogLogic* logic : std::initializer_list<DialogLogic*>{&about, &legend, &examples}) {
    FakeDialogControls controls;
    EXPECT_EQ(logic->Command(kIdOk, controls), kDialogInfo);
    EXPECT_EQ(logic->Command(kIdCancel, controls), kDialogInfo);
    EXPECT_FALSE(logic->Command(1004, controls).has_value());
  }
}

// Controls 200 to 204 must show the five texts from version.h. VersionValue must find each of
// their keys non-empty and give an empty string for InternalName.
TEST(InformationDialogs, AboutShowsTheVersionTextsOfTheProgram) {
  ScriptedWindowSystem ws;
  DlgProcAbout about;
  EXPECT_EQ(ws.RunDialog(kTemplateAbout, about), kDialogInfo);
  const auto& texts = ws.dialogs[0].shown.texts;
  EXPECT_EQ(texts.at(200), ZOR_COMPANY_NAME);
  EXPECT_EQ(texts.at(201), ZOR_FILE_DESCRIPTION);
  EXPECT_EQ(texts.at(202), ZOR_PRODUCT_VERSION);
  EXPECT_EQ(texts.at(203), ZOR_LEGAL_COPYRIGHT);
  EXPECT_EQ(texts.at(204), ZOR_COMMENTS);
  for (const char* key : {"CompanyName", "FileDescription", "ProductVersion", "LegalCopyright", "Comments"}) {
    EXPECT_FALSE(VersionValue(key).empty()) << key;
  }
  EXPECT_TRUE(VersionValue("InternalName").empty());
}

TEST(InformationDialogs, ColourLegendPairsTwentyThreeIconsWithTexts) {
  const DialogTemplate* t = FindDialogTemplate(kTemplateColourLegend);
  ASSERT_NE(t, nullptr);
  int icons = 0;
  // Only icon controls are counted. Each icon's text is a resource path built from its own id: an
  // icon of id 7 would need ":/legend/7.svg".
  for (const ControlTemplate& control : t->controls) {
    if (control.kind != ControlKind::kIcon) continue;
    ++icons;
    EXPECT_EQ(control.text, ":/legend/" + std::to_string(control.id) + ".svg");
  }
  EXPECT_EQ(icons, 23);
  // CheckDialogTemplate returns its findings, so an empty result means it found nothing to report
  // for any of the six templates used in this file.
  for (int id : {kTemplateColourLegend, kTemplateStandardExamples, kTemplateAbout, kTemplateScaling,
                 kTemplateViewSettings, kTemplateFileView}) {
    ASSERT_NE(FindDialogTemplate(id), nullptr) << id;
    EXPECT_TRUE(CheckDialogTemplate(*FindDialogTemplate(id)).empty()) << id;
  }
}

// ---- Help ----

using HelpCommands = WindowFixture;

// The guide path is the bin folder plus "docs/benutzerhandbuch.html". A viewer that opens gives no
// message at once. A message comes either later, through the callback the window system keeps, or
// at once when no viewer opens. Both messages have the same text and caption.
TEST_F(HelpCommands, TheUserGuideOpensOrAMessageSaysWhereItWasLookedFor) {
  state.HelpFilePath = UserGuidePath("/opt/zor/bin");
  EXPECT_EQ(state.HelpFilePath, "/opt/zor/bin/docs/benutzerhandbuch.html");
  SendCommand(state, CommandId::kUserGuide);
  EXPECT_EQ(ws.documentsOpened, std::vector<std::string>{state.HelpFilePath});
  EXPECT_TRUE(platform.messageTexts.empty());
  // The viewer started but could not show the guide: said when it reports so.
  ASSERT_TRUE(ws.documentNotShown);
  // Calling the kept callback is the viewer's later report and produces the first message.
  ws.documentNotShown();
  // No viewer at all: said at once.
  ws.documentOpens = false;
  SendCommand(state, CommandId::kUserGuide);
  // One message from the late report and one from the failed second open.
  ASSERT_EQ(platform.messageTexts.size(), 2u);
  for (int i : {0, 1}) {
    EXPECT_EQ(platform.messageTexts[i],
              "Das Benutzerhandbuch kann nicht geöffnet werden:\r" + state.HelpFilePath);
    EXPECT_EQ(platform.messageCaptions[i], "Benutzerhandbuch");
  }
}

// This runs only where ZOR_BIN_DIR names the installed program folder, and is skipped otherwise.
TEST(UserGuide, IsInstalledBesideTheProgram) {
  const char* bin = std::getenv("ZOR_BIN_DIR");
  if (!bin) GTEST_SKIP() << "ZOR_BIN_DIR not set";
  EXPECT_TRUE(fs::is_regular_file(UserGuidePath(bin)));
}

}  // namespace
}  // namespace zor::ui::test
