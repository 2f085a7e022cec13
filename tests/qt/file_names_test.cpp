// File names whose bytes are not valid in the locale's encoding (a Latin-1 "B\xf6schung.zor0"
// under UTF-8): the window opens such a project named on the command line, calculates it, and
// its save writes beside it under the same bytes; the names a file box gives back are found again
// by the form Qt shows of them.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <filesystem>
#include <set>

#include "analysis/calculation.h"
#include "qt/qt_file_names.h"
#include "qt/qt_painter_dc.h"
#include "support/scratch_folder.h"
#include "ui/commands/project_changes.h"
#include "ui/dialogs/file_view_dialog.h"
#include "ui/main_window.h"
#include "window_under_test.h"

namespace zor::qt {
namespace {

namespace fs = std::filesystem;
const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

// "Böschung" and "Ordner ä" as Latin-1 bytes.
const std::string kLatin1Name = "B\xf6schung";
const std::string kLatin1Folder = "Ordner \xe4";

// The names of a folder's entries, as bytes.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().native());
  return names;
}

void Touch(const fs::path& file) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr) << file;
  std::fclose(out);
}

QString Shown(const fs::path& path) {
  return ShownFileName(path.native());
}

TEST(FileNames, ABoxsLossyNameIsFoundAgainByItsShownForm) {
  zor::test::ScratchFolder scratch("file-names");
  const fs::path folder = scratch.path();
  const fs::path latin1 = folder / (kLatin1Name + ".zor0");
  const fs::path inFolder = folder / kLatin1Folder / "hang.zor0";
  fs::create_directory(folder / kLatin1Folder);
  Touch(latin1);
  Touch(inFolder);
  Touch(folder / "hang.zor0");
  // Qt shows the lost byte as the replacement character, and cannot find the file by it.
  ASSERT_TRUE(Shown(latin1).contains(QChar::ReplacementCharacter));
  ASSERT_FALSE(QFile::exists(Shown(latin1)));

  struct Row {
    const char* name;
    QString chosen;
    fs::path offered;
    fs::path expected;
  };
  const std::vector<Row> rows = {
      {"a plain name", Shown(folder / "hang.zor0"), {}, folder / "hang.zor0"},
      {"a new plain name", Shown(folder / "neu.zor0"), {}, folder / "neu.zor0"},
      {"the offered name given back", Shown(folder / (kLatin1Name + ".out")), folder / (kLatin1Name + ".out"),
       folder / (kLatin1Name + ".out")},
      {"a Latin-1 file picked", Shown(latin1), {}, latin1},
      {"a file in a Latin-1 folder", Shown(inFolder), {}, inFolder},
      {"a new file in a Latin-1 folder",
       Shown(folder / kLatin1Folder / "neu.zor0"),
       {},
       folder / kLatin1Folder / "neu.zor0"},
      {"the offered name in another folder", Shown(folder / kLatin1Folder / (kLatin1Name + ".zor0")), latin1,
       folder / kLatin1Folder / (kLatin1Name + ".zor0")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NativeFileName(row.chosen, row.offered.native()), row.expected.native());
  }
}

TEST(FileNames, TextsThatAreNotUtf8AreShownAsLatin1) {
  EXPECT_EQ(ShownText(kLatin1Name + ".out"), QStringLiteral("Böschung.out"));
  EXPECT_EQ(ShownText("Böschung\r-> Ende"), QStringLiteral("Böschung\r-> Ende"));
  // The picture's project title too, as the metafile writer spells it.
  QImage image(200, 50, QImage::Format_RGB32);
  QPainter painter(&image);
  const QtPainterDc dc(painter);
  const gfx::Font font{16, 700, false, 0, "Arial"};
  EXPECT_EQ(dc.TextAdvance(font, "ZOR- Projekt: " + kLatin1Name),
            dc.TextAdvance(font, "ZOR- Projekt: Böschung"));
}

using LatinOneProject = test::WindowTest;

TEST_F(LatinOneProject, OpensCalculatesAndSavesUnderItsOwnBytes) {
  zor::test::ScratchFolder scratch("latin1-project");
  const fs::path folder = scratch.path();
  const fs::path project = folder / (kLatin1Name + ".zor0");
  fs::copy_file(kExamples / "slope.zor0", project);

  // Named on the command line: opened and calculated, its files written beside it.
  std::string argument = project.native();
  char program[] = "zor";
  char* argv[] = {program, argument.data(), nullptr};
  const std::string named = CommandLineProject(2, argv);
  EXPECT_EQ(named, project.native());
  ConfirmDialogs([&] { ui::OpenProjectAtStart(State(), named); });
  for (const QString& shown : hand.History()) {
    EXPECT_FALSE(shown.contains(QStringLiteral("Lese oder Schreibfehler"))) << shown.toStdString();
  }
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_EQ(Model().projectSettings.projectFilePath, project.native());
  const std::set<std::string> written = {kLatin1Name + ".zor0", kLatin1Name + ".zor", kLatin1Name + ".out"};
  EXPECT_EQ(Entries(folder), written);

  // The results are shown from that file, under its name as the data files spell it.
  QString caption;
  hand.Expect(QStringLiteral("dialog_155"), [&caption](QWidget* view) {
    if (auto* label = view->findChild<QLabel*>(QStringLiteral("control_%1").arg(ui::kIdFileCaption))) {
      caption = label->text();
    }
    Save(view->grab().toImage(), "latin1_results_view.png");
    test::ClickControl(view, 1);
  });
  Menu(ui::CommandId::kViewResultsFile);
  ExpectScriptDone();
  EXPECT_EQ(caption, QStringLiteral("Ergebnis Datei: Böschung.out"));

  // A change, saved as offered: the box gives the name back, the project exists, Ja overwrites;
  // the file reloaded is calculated again.
  Model().elements[1].GammaFlag = 1;
  Model().elements[1].gamma = 23.0;
  ui::NoteModelRevision(State());
  hand.Expect(QStringLiteral("file"), [](QWidget* box) { QMetaObject::invokeMethod(box, "accept"); });
  hand.Expect(QStringLiteral("message:Projekt existiert schon"), test::PressButton(QMessageBox::Yes));
  ConfirmDialogs([&] { Menu(ui::CommandId::kSaveProjectAs); });
  EXPECT_EQ(hand.Pending(), 0);
  EXPECT_EQ(Entries(folder), written);
  EXPECT_FALSE(ui::HasUnsavedChanges(State()));
  ModelArrays readBack;
  ASSERT_EQ(LoadAndBuildModel(readBack, project.native()), 0);
  EXPECT_EQ(readBack.elements[1].GammaFlag, 1);
  EXPECT_DOUBLE_EQ(readBack.elements[1].gamma, 23.0);
  EXPECT_EQ(readBack.projectSettings.projectName, kLatin1Name);
}

}  // namespace
}  // namespace zor::qt
