// The picture commands against the scripted window: the save box and the written file, the clipboard
// only with a finished picture, and printing with its dialog, its page rectangle and its messages.
#include "ui/commands/picture_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "graphics/drawing_styles.h"
#include "graphics/emf_writer_dc.h"
#include "platform/string_table.h"
#include "support/emf_records.h"
#include "support/fixture_projects.h"
#include "support/test_platform.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/project_file_dialogs.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

namespace fs = std::filesystem;

// Fixture with an 800 x 600 client area in the kinematics view; every command runs with the
// recording painter below, so a test sees whether, how often and with which pen the picture was
// painted.
class PictureCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::SetClientRect(state_.currentView, 0, 0, 800, 600);
    state_.ViewMode = kViewKinematics;
  }

  // A stand-in painter: notes the metafile flag it was run with and draws a blue box.
  PicturePainter Painter() {
    // One entry per painting run: the count of entries shows whether a command painted at all,
    // each value whether the metafile flag was set while painting.
    return [this](MainWindowState& s, gfx::DeviceContext& dc) {
      flagsSeen_.push_back(s.Model().projectSettings.drawingToMetafile);
      // The pen the command left selected before handing over the context, checked later against a
      // solid black pen of width 2.
      penAtStart_ = dc.State().pen;
      gfx::SelectBrush(dc, 'n', gfx::Rgb(0, 0, 255));
      dc.Rectangle(100, 100, 300, 200);
    };
  }
  void Run(CommandId id) { RunPictureCommand(state_, id, Painter()); }
  // Counts every entry of the scratch folder, folders included, so a leftover temporary file or a
  // created folder shows up.
  int FilesInFolder() const {
    return static_cast<int>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  test::TestPlatform platform_;
  ScriptedWindowSystem ws_;
  // Members are built in declaration order, so ws_ exists before state_ takes it, and folder_
  // refers to scratch_, declared before it.
  MainWindowState state_{ws_};
  test::ScratchFolder scratch_{"picture"};
  const fs::path& folder_ = scratch_.path();
  std::vector<bool> flagsSeen_;
  gfx::Pen penAtStart_;
};

// Reads the file whole, in binary mode, for the EMF header checks.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- CommandId::kSavePictureAs ----

TEST_F(PictureCommands, SaveWritesTheChosenPathWithTheExtensionAndRemembersIt) {
  const fs::path chosen = folder_ / "Böschung mit Anker";
  // The second answer, an empty string, is taken as a cancelled box in the second run.
  ws_.fileAnswers = {chosen.string(), ""};
  Run(CommandId::kSavePictureAs);

  const fs::path written = folder_ / "Böschung mit Anker.emf";
  ASSERT_TRUE(fs::exists(written));
  EXPECT_EQ(FilesInFolder(), 1);  // nothing beside it
  const test::EmfBytes emf(ReadBytes(written));
  EXPECT_EQ(emf.Signature(), gfx::kEmfSignature);
  // The size the header records must equal the bytes on disk.
  EXPECT_EQ(emf.TotalBytes(), emf.Bytes().size());
  EXPECT_EQ(emf.Description(), std::u16string(u"RivoRivIzu\0EMF \0\0", 17));
  EXPECT_EQ(emf.OfType(gfx::emr::kRectangle).size(), 1u);
  // The bounds end at 300, the right side of the painter's rectangle.
  EXPECT_EQ(emf.BoundsRight(), 300);

  ASSERT_EQ(ws_.fileBoxes.size(), 1u);
  const FileBoxRequest& box = ws_.fileBoxes[0];
  EXPECT_TRUE(box.save);
  EXPECT_TRUE(box.overwritePrompt);
  EXPECT_EQ(box.defaultSuffix, "emf");
  ASSERT_EQ(box.filters.size(), 1u);
  EXPECT_EQ(box.filters[0].description, "Erweiterte Meta- Datei(*.emf)");
  EXPECT_EQ(box.filters[0].pattern, "*.emf");
  // The title shows the name without its folder or the added extension.
  EXPECT_EQ(ws_.title, ProgramTitle() + " - Böschung mit Anker");
  EXPECT_EQ(flagsSeen_, std::vector<bool>{true});  // the painter draws the static picture
  EXPECT_EQ(penAtStart_, (gfx::Pen{gfx::PenStyle::kSolid, 2, gfx::kBlack, false}));
  EXPECT_TRUE(platform_.messages.empty());

  // The next export offers the name chosen last; a cancelled box changes nothing.
  Run(CommandId::kSavePictureAs);
  ASSERT_EQ(ws_.fileBoxes.size(), 2u);
  // The box opens on the path chosen last, still without the extension.
  EXPECT_EQ(ws_.fileBoxes[1].initialPath, chosen.string());
  EXPECT_EQ(ws_.title, ProgramTitle() + " - Böschung mit Anker");
  EXPECT_EQ(flagsSeen_.size(), 1u);
  EXPECT_TRUE(platform_.messages.empty());
}

// The extension test ignores case, and a dot in a folder name does not count; another extension is
// kept and .emf is added after it.
TEST(MetafilePath, KeepsTheFullPathAndAddsTheExtensionOnlyWhereItLacks) {
  EXPECT_EQ(MetafilePath("/home/a/bild"), "/home/a/bild.emf");
  EXPECT_EQ(MetafilePath("/home/a/bild.emf"), "/home/a/bild.emf");
  EXPECT_EQ(MetafilePath("/home/a/BILD.EMF"), "/home/a/BILD.EMF");
  EXPECT_EQ(MetafilePath("/home/a/bild.png"), "/home/a/bild.png.emf");  // no other file under another name
  EXPECT_EQ(MetafilePath("/home/a.b/bild"), "/home/a.b/bild.emf");
}

// 45 characters plus .emf: the title drops the extension and shows the first 40.
TEST_F(PictureCommands, SaveTitleShowsAtMostFortyCharactersOfTheName) {
  const std::string name(45, 'x');
  ws_.fileAnswers = {(folder_ / (name + ".emf")).string()};
  Run(CommandId::kSavePictureAs);
  EXPECT_EQ(ws_.title, ProgramTitle() + " - " + std::string(40, 'x'));
  EXPECT_TRUE(fs::exists(folder_ / (name + ".emf")));  // the file keeps the whole name
}

TEST_F(PictureCommands, AFailedWriteShowsItsMessageAndLeavesNoFile) {
  // The folder does not exist, so the write fails; the count of 0 shows the folder is not created
  // either.
  ws_.fileAnswers = {(folder_ / "missing folder" / "bild.emf").string()};
  Run(CommandId::kSavePictureAs);
  EXPECT_EQ(platform_.MessageIds(), std::vector<int>{kTextCannotCreateMetafile});
  EXPECT_EQ(platform_.messages[0].captionId, kCaptionMetafileError);
  EXPECT_EQ(platform_.messages[0].style, kStyleOk);
  EXPECT_EQ(FilesInFolder(), 0);

  // A name that cannot be replaced (a folder with content) keeps what it had; no temporary file stays.
  const fs::path taken = folder_ / "taken.emf";
  // A folder named taken.emf holding a 3-byte file cannot be replaced by the metafile; afterwards
  // the folder with its 3 bytes is the only entry.
  fs::create_directories(taken);
  std::ofstream(taken / "inside") << "old";
  ws_.fileAnswers = {taken.string()};
  Run(CommandId::kSavePictureAs);
  EXPECT_EQ(platform_.MessageIds(), (std::vector<int>{kTextCannotCreateMetafile, kTextCannotCreateMetafile}));
  EXPECT_TRUE(fs::is_directory(taken));
  EXPECT_EQ(ReadBytes(taken / "inside").size(), 3u);
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(PictureCommands, SaveReplacesAnExistingFileWhole) {
  const fs::path target = folder_ / "bild.emf";
  // 100000 bytes before; a shorter file whose header size matches what is on disk means no tail of
  // the old content remains.
  std::ofstream(target) << std::string(100000, 'z');
  ws_.fileAnswers = {target.string()};
  Run(CommandId::kSavePictureAs);
  const test::EmfBytes emf(ReadBytes(target));
  EXPECT_EQ(emf.TotalBytes(), emf.Bytes().size());
  EXPECT_LT(emf.Bytes().size(), 100000u);
  EXPECT_EQ(FilesInFolder(), 1);
}

// ---- CommandId::kCopyPicture ----

TEST_F(PictureCommands, CopyPutsTheFinishedPictureAndItsMetafileOnTheClipboard) {
  Run(CommandId::kCopyPicture);
  ASSERT_EQ(ws_.clipboardPictures.size(), 1u);
  const gfx::Picture& picture = ws_.clipboardPictures[0];
  // The picture covers the client area, 0, 0 to 800, 600; the clipboard also gets the metafile
  // bytes.
  EXPECT_EQ(picture.area, (gfx::PixelRect{0, 0, 800, 600}));
  EXPECT_EQ(picture.drawing.Count(gfx::DrawKind::kRectangle), 1);
  const test::EmfBytes emf(ws_.clipboardMetafiles[0]);
  EXPECT_EQ(emf.Signature(), gfx::kEmfSignature);
  EXPECT_EQ(emf.OfType(gfx::emr::kRectangle).size(), 1u);
  EXPECT_EQ(flagsSeen_, std::vector<bool>{true});
  EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(PictureCommands, WithoutADrawingAreaNothingReachesTheClipboardOrThePrinter) {
  // A client area of zero size: both commands report kTextCannotBuildMetafile and stop before the
  // print dialog.
  gfx::SetClientRect(state_.currentView, 0, 0, 0, 0);
  Run(CommandId::kCopyPicture);
  Run(CommandId::kPrintPicture);
  EXPECT_TRUE(ws_.clipboardPictures.empty());
  EXPECT_EQ(ws_.printDialogs, 0);  // no dialog, no empty page
  EXPECT_TRUE(ws_.printedPages.empty());
  EXPECT_EQ(platform_.MessageIds(), (std::vector<int>{kTextCannotBuildMetafile, kTextCannotBuildMetafile}));
  EXPECT_EQ(platform_.messages[1].captionId, kCaptionMetafileError);
}

TEST_F(PictureCommands, AClipboardThatRefusesIsReported) {
  ws_.clipboardTakesPictures = false;
  Run(CommandId::kCopyPicture);
  EXPECT_EQ(platform_.MessageIds(), std::vector<int>{kTextCannotBuildMetafile});
}

// ---- CommandId::kPrintPicture ----

struct PrintRow {
  // choice is what the print dialog answers, pagePrints whether printing the page succeeds,
  // messages the message ids expected and pages how many pages reach the printer.
  const char* name;
  PrintChoice choice;
  bool pagePrints;
  std::vector<int> messages;
  int pages;
};

TEST_F(PictureCommands, PrintDialogAnswersAndPageFailures) {
  // A failed page still reaches the printer once and is then reported; a cancelled dialog reports
  // nothing and prints nothing.
  const PrintRow rows[] = {
      {"Printed", PrintChoice::kPrinter, true, {}, 1},
      {"Cancelled", PrintChoice::kCancelled, true, {}, 0},
      {"NoPrinter", PrintChoice::kNoPrinter, true, {kTextCannotOpenPrinter}, 0},
      {"PageFailed", PrintChoice::kPrinter, false, {kTextCannotPrintMetafile}, 1},
  };
  for (const PrintRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row builds its own window system, state and platform, so messages and pages of one row
    // do not carry into the next.
    ScriptedWindowSystem ws;
    MainWindowState state(ws);
    gfx::SetClientRect(state.currentView, 0, 0, 800, 600);
    test::TestPlatform platform;
    ws.printChoice = row.choice;
    ws.pagesPrint = row.pagePrints;
    RunPictureCommand(state, CommandId::kPrintPicture, Painter());
    EXPECT_EQ(ws.printDialogs, 1);
    EXPECT_EQ(platform.MessageIds(), row.messages);
    for (const auto& m : platform.messages) {
      EXPECT_EQ(m.captionId, kCaptionPrinterError);
      // Printer messages use the question style, where the metafile messages above use the OK
      // style.
      EXPECT_EQ(m.style, kStyleQuestion);
    }
    ASSERT_EQ(static_cast<int>(ws.printedPages.size()), row.pages);
    // Scale 4800 / 800 = 6 turns the height 600 into 3600, and (6600 - 3600) / 2 = 1500 left above
    // and below centres the picture on the page.
    if (row.pages == 1) {
      // 800 x 600 on a page of 4800 x 6600: the full width, 3600 high from 1500.
      EXPECT_EQ(ws.printedPages[0].target, (gfx::PixelRect{0, 1500, 4800, 5100}));
      EXPECT_EQ(ws.printedPages[0].picture.drawing.Count(gfx::DrawKind::kRectangle), 1);
    }
  }
}

TEST_F(PictureCommands, TheDispatcherRoutesTheThreeCommandsHere) {
  // With the dispatcher installed each of the three commands returns 0 and does its work, and
  // drawingToMetafile is still set afterwards.
  InstallCommandDispatcher(state_);
  ws_.fileAnswers = {(folder_ / "bild").string()};
  EXPECT_EQ(SendCommand(state_, CommandId::kSavePictureAs), 0);
  EXPECT_EQ(SendCommand(state_, CommandId::kCopyPicture), 0);
  EXPECT_EQ(SendCommand(state_, CommandId::kPrintPicture), 0);
  EXPECT_TRUE(fs::exists(folder_ / "bild.emf"));
  ASSERT_EQ(ws_.clipboardPictures.size(), 1u);
  EXPECT_EQ(ws_.clipboardPictures[0].area, (gfx::PixelRect{0, 0, 800, 600}));
  EXPECT_EQ(ws_.printedPages.size(), 1u);
  EXPECT_TRUE(state_.Model().projectSettings.drawingToMetafile);
  EXPECT_TRUE(platform_.messages.empty());
}

// A window system that has neither clipboard nor printer keeps the seam's own answers.
class NoPictureServices : public ScriptedWindowSystem {
 public:
  // Forwards to the base WindowSystem, so the scripted clipboard is bypassed.
  bool SetClipboardPicture(const gfx::Picture& p, const std::vector<std::uint8_t>& m) override {
    return WindowSystem::SetClipboardPicture(p, m);
  }
  // Likewise the base printer choice replaces the scripted one.
  PrintChoice ChoosePrinter(int& w, int& h) override { return WindowSystem::ChoosePrinter(w, h); }
};

TEST_F(PictureCommands, AWindowSystemWithoutClipboardOrPrinterIsReported) {
  NoPictureServices ws;
  MainWindowState state(ws);
  gfx::SetClientRect(state.currentView, 0, 0, 800, 600);
  RunPictureCommand(state, CommandId::kCopyPicture, Painter());
  RunPictureCommand(state, CommandId::kPrintPicture, Painter());
  // The base clipboard leads to kTextCannotBuildMetafile, the base printer choice to
  // kTextCannotOpenPrinter; both land in the fixture's platform_, and the base PrintPicture
  // returns false.
  EXPECT_EQ(platform_.MessageIds(), (std::vector<int>{kTextCannotBuildMetafile, kTextCannotOpenPrinter}));
  gfx::Picture picture;
  EXPECT_FALSE(ws.WindowSystem::PrintPicture(picture, {}));
}

TEST_F(PictureCommands, AllTextsOfTheCommandsAreInTheStringTable) {
  // Every id the picture commands report, or use for the file filter, must have a string table
  // entry.
  for (int id : {kTextCannotCreateMetafile, kCaptionMetafileError, kTextCannotBuildMetafile,
                 kTextCannotOpenPrinter, kCaptionPrinterError, kTextCannotPrintMetafile, kTextEmfFilter}) {
    EXPECT_TRUE(HasString(id)) << id;
  }
  EXPECT_EQ(LoadString(kTextCannotOpenPrinter), "Kann keinen Drucker öffnen");
}

}  // namespace
}  // namespace zor::ui
