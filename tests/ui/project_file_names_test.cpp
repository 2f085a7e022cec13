// The project's file boxes: what they ask and which names a choice gives.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/string_table.h"
#include "support/table_rows.h"
#include "ui/commands/project_file_dialogs.h"
#include "window_fixture.h"

namespace zor::ui::test {
namespace {

// One row per file choice; the string "LONG" anywhere in the chosen or expected names stands for
// kLongName, 120 'x' characters, so a row can check that long names are kept whole and not
// shortened.
struct NameRow {
  const char* name;
  bool save;
  const char* chosen;  // relative to the temporary folder
  bool createFirst;    // the file (for a save: the project file) is there before
  bool result;
  const char* projectFile;  // expected names, relative to the folder ("" = unchanged)
  const char* inputFile;
  const char* resultsFile;
  const char* projectName;
  bool isProjectFile;
  bool exists;
};
ZOR_PRINT_ROW_NAME(NameRow)

const std::string kLongName(120, 'x');

class ProjectFileNames : public WindowFixture, public ::testing::WithParamInterface<NameRow> {};

TEST_P(ProjectFileNames, DerivedFromTheChoice) {
  const NameRow& row = GetParam();
  std::string chosen = row.chosen;
  // Only the first "LONG" is replaced; "Mein Projekt LONG", for example, becomes a 133-character
  // name.
  const std::size_t at = chosen.find("LONG");
  if (at != std::string::npos) chosen.replace(at, 4, kLongName);
  const fs::path path = folder / chosen;
  if (row.createFirst) {
    fs::create_directories(path.parent_path());
    // A save row always creates the project file with the ".zor0" extension, whatever extension
    // was chosen, so "alt.zor0" is present beforehand and the row expects exists to be true; an
    // open row creates the chosen file itself.
    std::ofstream(row.save ? fs::path(path).replace_extension(".zor0") : path) << "x";
  }
  ProjectSettingsRecord settings;
  // A preset results name lets a refused choice show that the settings stay untouched (checked
  // below).
  settings.resultsFilePath = "previous.out";
  // The queued answer is the path the scripted file box returns for its next question.
  ws.fileAnswers.push_back(path.string());
  // Starting from true means a save row that expects false shows that the save dialog cleared the
  // flag.
  bool exists = true;
  const bool result =
      row.save ? SaveProjectFileDialog(ws, settings, exists) : OpenProjectFileDialog(ws, settings);
  EXPECT_EQ(result, row.result);
  if (!row.result) {
    EXPECT_EQ(settings.resultsFilePath, "previous.out");
    return;
  }
  auto expected = [&](const char* name) {
    std::string text = name;
    const std::size_t long_at = text.find("LONG");
    if (long_at != std::string::npos) text.replace(long_at, 4, kLongName);
    return (folder / text).string();
  };
  EXPECT_EQ(settings.projectFilePath, expected(row.projectFile));
  EXPECT_EQ(settings.inputFilePath, expected(row.inputFile));
  EXPECT_EQ(settings.resultsFilePath, expected(row.resultsFile));
  // Only the file name of the expected path is compared, so "Große Böschung/hang" must give the
  // project name "hang".
  EXPECT_EQ(fs::path(expected(row.projectName)).filename().string(), settings.projectName);
  EXPECT_EQ(settings.isProjectFile, row.isProjectFile);
  if (row.save) {
    EXPECT_EQ(exists, row.exists);
    // After a save, settings.path must name the same file as projectFilePath.
    EXPECT_EQ(settings.path, settings.projectFilePath);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ProjectFileNames,
    ::testing::Values(
        NameRow{"ProjectInFolderWithBlanksAndUmlauts", false, "Große Böschung/hang.zor0", true, true,
                "Große Böschung/hang.zor0", "Große Böschung/hang.zor", "Große Böschung/hang.out", "hang",
                true, false},
        NameRow{"UpperCaseInput", false, "proj/HANG.ZOR", true, true, "proj/HANG.zor0", "proj/HANG.ZOR",
                "proj/HANG.out", "HANG", false, false},
        NameRow{"MixedCaseProject", false, "hang.Zor0", true, true, "hang.Zor0", "hang.zor", "hang.out",
                "hang", true, false},
        NameRow{"OtherExtensionRefused", false, "hang.txt", true, false, "", "", "", "", false, false},
        NameRow{"LongNameKeptWhole", false, "LONG.zor0", true, true, "LONG.zor0", "LONG.zor", "LONG.out",
                "LONG", true, false},
        NameRow{"SaveWithTxtBecomesProject", true, "neu.txt", false, true, "neu.zor0", "neu.zor", "neu.out",
                "neu", true, false},
        NameRow{"SaveOverExistingProject", true, "alt.zor0", true, true, "alt.zor0", "alt.zor", "alt.out",
                "alt", true, true},
        NameRow{"SaveLongNameWithBlanks", true, "Mein Projekt LONG", false, true, "Mein Projekt LONG.zor0",
                "Mein Projekt LONG.zor", "Mein Projekt LONG.out", "Mein Projekt LONG", true, false}),
    zor::test::RowName());

// No file answer is queued, so both boxes cancel and return false; the boxes are recorded in call
// order, the save box first and the open box second.
TEST_F(WindowFixture, FileBoxesOfferThePresentNameAndTheirFilters) {
  ProjectSettingsRecord settings;
  settings.path = "/daten/hang.zor0";
  bool exists = false;
  EXPECT_FALSE(SaveProjectFileDialog(ws, settings, exists));
  EXPECT_FALSE(OpenProjectFileDialog(ws, settings));
  ASSERT_EQ(ws.fileBoxes.size(), 2u);
  EXPECT_TRUE(ws.fileBoxes[0].save);
  EXPECT_FALSE(ws.fileBoxes[0].overwritePrompt);  // the program asks itself
  EXPECT_EQ(ws.fileBoxes[0].title, LoadString(kTextSaveBoxTitle));
  EXPECT_EQ(ws.fileBoxes[0].initialPath, "/daten/hang.zor0");
  ASSERT_EQ(ws.fileBoxes[0].filters.size(), 1u);
  EXPECT_EQ(ws.fileBoxes[0].filters[0].pattern, "*.zor0");
  EXPECT_FALSE(ws.fileBoxes[1].save);
  // The open box offers at least three filters, and the third one matches every file.
  EXPECT_EQ(ws.fileBoxes[1].filters[2].pattern, "*.*");
  EXPECT_TRUE(platform.messages.empty());  // a plain cancel says nothing here

  // The picture box asks before overwriting and offers the last chosen name again.
  std::string last;
  std::string path;
  // One answer serves two calls: the first call takes it, and the second call, finding no answer,
  // cancels; the second box then offers the first choice, and last keeps that choice through the
  // cancel.
  ws.fileAnswers.push_back("/bilder/hang.emf");
  EXPECT_TRUE(ChooseEmfFile(ws, last, path));
  EXPECT_FALSE(ChooseEmfFile(ws, last, path));
  EXPECT_TRUE(ws.fileBoxes[2].overwritePrompt);
  EXPECT_EQ(ws.fileBoxes[2].defaultSuffix, "emf");
  EXPECT_EQ(ws.fileBoxes[3].initialPath, "/bilder/hang.emf");
  EXPECT_EQ(last, "/bilder/hang.emf");
}

// The function returns the code it is given; code 0 shows nothing, while a nonzero code shows
// exactly one exclamation message with the file-box error caption.
TEST(ReportCommonDialogError, ShowsTheFileErrorOnlyForACode) {
  zor::test::TestPlatform platform;
  EXPECT_EQ(ReportCommonDialogError(0), 0);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(ReportCommonDialogError(kFileRefused), kFileRefused);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].captionId, kCaptionFileBoxError);
  EXPECT_EQ(platform.messages[0].style, kStyleExclamation);
}

}  // namespace
}  // namespace zor::ui::test
