// zor-render as a batch tool: every view of the slope example painted into a picture of the
// chosen size, nothing written beside the project, and bad arguments refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "datafile/text_io.h"
#include "graphics/result_text.h"
#include "support/emf_records.h"
#include "support/fixture_projects.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"
#include "support/zor_calc_value.h"
#include "util/text_encoding.h"

namespace {

namespace fs = std::filesystem;

// Runs the zor-render executable, taken from ZOR_BIN_DIR, on projects in a scratch folder and
// checks what it leaves behind: its exit status, the picture it wrote, the text in its log and the
// contents of the project folder. SetUp copies the slope example into "project" before each test,
// and TearDown deletes the scratch folder afterwards. Run sends each call's output into one log
// file, which the tests read right after that call. Without ZOR_BIN_DIR every test is skipped, not
// failed.
class ZorRender : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("ZOR_BIN_DIR");
    // GTEST_SKIP in SetUp also skips the test body, so a run without the built programs reports
    // skipped tests.
    if (bin == nullptr) GTEST_SKIP() << "ZOR_BIN_DIR is not set";
    program = fs::path(bin) / "zor-render";
    scratch = std::make_unique<zor::test::ScratchFolder>("render");
    folder = scratch->path();
    fs::create_directories(folder / "project");
    // The tests render a copy, so the example itself is never touched, and ProjectFiles can watch
    // a folder that starts with exactly one file.
    fs::copy_file(fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples" / "slope.zor0",
                  folder / "project" / "slope.zor0");
  }
  void TearDown() override { scratch.reset(); }

  // The exit status of zor-render with the arguments; its output goes to a file of the folder.
  int Run(const std::string& arguments) const {
    // Standard output and standard error both go to folder/log, which each Run overwrites.
    const std::string command =
        program.string() + " " + arguments + " >" + (folder / "log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    // A process ended by a signal gives -1, which no expected status equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Only the file names are collected, so any extra file written beside the project shows up as an
  // extra set member.
  std::set<std::string> ProjectFiles() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "project"))
      names.insert(entry.path().filename());
    return names;
  }

  fs::path program;
  std::unique_ptr<zor::test::ScratchFolder> scratch;
  fs::path folder;
};

TEST_F(ZorRender, PaintsEveryViewAtTheChosenSizeAndWritesNothingBesideTheProject) {
  const std::string project = (folder / "project" / "slope.zor0").string();
  for (const std::string view : {"geometry", "kinematics", "kinematics:2.5", "forces", "element:3"}) {
    SCOPED_TRACE(view);
    const fs::path out = folder / "picture.png";
    // Removing the picture first means a picture left by the previous view cannot pass the size
    // check.
    fs::remove(out);
    ASSERT_EQ(Run("--size 640x480 " + project + " " + view + " " + out.string()), 0);
    const QImage image(QString::fromStdString(out.string()));
    EXPECT_EQ(image.size(), QSize(640, 480));
    // QImage::pixel returns 0 only for fully transparent black, so a nonzero centre pixel means
    // something was painted there.
    EXPECT_NE(image.pixel(320, 240), 0u);
  }
  EXPECT_EQ(ProjectFiles(), std::set<std::string>{"slope.zor0"});
}

TEST_F(ZorRender, WritesTheViewAsAMetafile) {
  const std::string project = (folder / "project" / "slope.zor0").string();
  const fs::path out = folder / "picture.emf";
  ASSERT_EQ(Run("--size 640x480 " + project + " geometry " + out.string()), 0);
  std::ifstream in(out, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fixed part of an EMF header record is 88 bytes, so a shorter file cannot hold one.
  ASSERT_GT(bytes.size(), 88u);
  // Record type 1 is the header, and its signature " EMF" sits at byte offset 40.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\0\0\0", 4)) << "header record first";
  EXPECT_EQ(bytes.substr(40, 4), " EMF");
  EXPECT_EQ(ProjectFiles(), std::set<std::string>{"slope.zor0"});
}

// A slope with an anchor, a pile and a member: the factor of safety depends on the reductions of
// their forces, which a project opened as at start has switched on.
TEST_F(ZorRender, ShowsTheFactorOfSafetyZorCalcCalculates) {
  {
    // The block ends the test platform before zor-render runs.
    zor::test::TestPlatform platform;
    ASSERT_NE(zor::test::OpenSmallSlopeProject(folder / "calc"), nullptr);
  }
  fs::create_directories(folder / "render");
  // zor-render reads its own copy in another folder, not the file that zor-calc reads.
  fs::copy_file(folder / "calc" / "small_slope.zor0", folder / "render" / "small_slope.zor0");

  double factor = 0.0;
  ASSERT_TRUE(zor::test::ZorCalcTargetValue(folder / "calc" / "small_slope.zor0", factor));
  // The bounds only reject an unusable factor; the exact value is then looked for in the picture.
  ASSERT_GT(factor, 0.1);
  ASSERT_LT(factor, 100.0);

  const fs::path out = folder / "picture.emf";
  ASSERT_EQ(Run((folder / "render" / "small_slope.zor0").string() + " geometry " + out.string()), 0);
  std::ifstream in(out, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const std::vector<std::u16string> texts = zor::test::EmfBytes(bytes).Texts();
  // The expected text is formatted the way the renderer formats it, with trailing blanks trimmed
  // and converted to UTF-16, the form the metafile's texts are compared in.
  const std::u16string expected =
      zor::Utf8ToUtf16(zor::TrimTrailingBlanks(zor::gfx::FormatObjectiveText(2, factor)));
  EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
      << "zor-calc: " << factor << ", zor-render drew no text \"" << zor::gfx::FormatObjectiveText(2, factor)
      << "\"";
}

TEST_F(ZorRender, HelpNamesBothPictureFormats) {
  ASSERT_EQ(Run("--help"), 0);
  std::ifstream log(folder / "log");
  const std::string help((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // The paragraph that says what OUT may be.
  const auto out = help.find("\nOUT:");
  ASSERT_NE(out, std::string::npos) << help;
  // The paragraph runs from "\nOUT:" to the next blank line, or to the end when no blank line
  // follows.
  const std::string paragraph = help.substr(out, help.find("\n\n", out + 1) - out);
  EXPECT_NE(paragraph.find(".png"), std::string::npos) << paragraph;
  EXPECT_NE(paragraph.find(".emf"), std::string::npos) << paragraph;
}

TEST_F(ZorRender, RefusesBadArguments) {
  const std::string project = (folder / "project" / "slope.zor0").string();
  const std::string out = (folder / "picture.png").string();
  // Argument errors must exit with 2 and an unreadable project with 1, and no picture may be
  // written by any of these calls.
  EXPECT_EQ(Run(project + " sideways " + out), 2);
  EXPECT_EQ(Run(project + " element:x " + out), 2);
  EXPECT_EQ(Run(project + " element:99 " + out), 2) << "no such element";
  EXPECT_EQ(Run(project + " geometry " + (folder / "picture.bmp").string()), 2) << "no such format";
  EXPECT_EQ(Run("--size 10x10 " + project + " geometry " + out), 2);
  EXPECT_EQ(Run((folder / "missing.zor0").string() + " geometry " + out), 1);
  EXPECT_FALSE(fs::exists(out));
}

// A project it cannot open is named with where and why, as zor-calc names it, in the terminal's
// words after the window's message; nothing is painted.
TEST_F(ZorRender, NamesWhyItRefusesAProject) {
  const fs::path slopePath = folder / "project" / "slope.zor0";
  std::ifstream in(slopePath, std::ios::binary);
  const std::string slope((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string layerLine = "2   20.0000       21.0000       32.5000       10.0000       0.00000";
  const std::size_t layerAt = slope.find(layerLine);
  ASSERT_NE(layerAt, std::string::npos);
  const std::string layerNumber =
      std::to_string(std::count(slope.begin(), slope.begin() + layerAt, '\n') + 1);
  std::string longLine = "2 20 21";
  // Padding to 2000 characters and then appending "31.5" makes a 2004-character line, over the
  // limit named in the message.
  longLine.resize(2000, ' ');
  longLine += "31.5";
  const struct {
    const char* name;
    std::string bytes;
    std::string said;
    std::uintmax_t size = 0;  // a sparse file of this size instead
  } rows[] = {
      {"long.zor0", std::string(slope).replace(layerAt, layerLine.size(), longLine),
       "line " + layerNumber + " (SCHICHTPARAMETER): longer than 2000 characters"},
      {"damaged.zor0", std::string(slope).replace(layerAt, layerLine.size(), "2 20 21 nan"),
       "line " + layerNumber + " (SCHICHTPARAMETER): bad number"},
      {"no-target.zor0", std::string(slope).erase(slope.find("\nZIEL\r\n") + 1, 5),
       "no target, Traglast or Standsicherheit (no ZIEL section)"},
      {"large.zor0", "", "file larger than 64 MiB (67,108,864 bytes)", 64u * 1024 * 1024 + 1},
      {"missing.zor0", "", "cannot open"},
  };
  const fs::path out = folder / "picture.png";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path project = folder / "project" / row.name;
    // "missing.zor0" is never written, so it stays absent and gives the "cannot open" case.
    if (std::string(row.name) != "missing.zor0") {
      std::ofstream(project, std::ios::binary) << row.bytes;
      // resize_file extends the file to 64 MiB plus one byte without writing those bytes.
      if (row.size > 0) fs::resize_file(project, row.size);
    }
    EXPECT_EQ(Run(project.string() + " geometry " + out.string()), 1);
    std::ifstream log(folder / "log");
    const std::string said((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // The message must be the program name, the path and the reason, joined by ": " and ended by a
    // newline.
    EXPECT_NE(said.find("zor-render: " + project.string() + ": " + row.said + "\n"), std::string::npos)
        << said;
    // Besides the terminal text, the log must also contain the window's German message.
    EXPECT_NE(said.find("Lese oder Schreibfehler"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(out));
  }
}

}  // namespace
