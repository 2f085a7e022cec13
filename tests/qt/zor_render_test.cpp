// zor-render as a batch tool: every view of the slope example painted into a picture of the
// chosen size, nothing written beside the project, and bad arguments refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class ZorRender : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("ZOR_BIN_DIR");
    if (bin == nullptr) GTEST_SKIP() << "ZOR_BIN_DIR is not set";
    program = fs::path(bin) / "zor-render";
    folder = fs::temp_directory_path() / ("zor_render_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "project");
    fs::copy_file(fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples" / "slope.zor0",
                  folder / "project" / "slope.zor0");
  }
  void TearDown() override {
    if (!folder.empty()) fs::remove_all(folder);
  }

  // The exit status of zor-render with the arguments; its output goes to a file of the folder.
  int Run(const std::string& arguments) const {
    const std::string command =
        program.string() + " " + arguments + " >" + (folder / "log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::set<std::string> ProjectFiles() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "project"))
      names.insert(entry.path().filename());
    return names;
  }

  fs::path program;
  fs::path folder;
};

TEST_F(ZorRender, PaintsEveryViewAtTheChosenSizeAndWritesNothingBesideTheProject) {
  const std::string project = (folder / "project" / "slope.zor0").string();
  for (const std::string view : {"geometry", "kinematics", "kinematics:2.5", "forces", "element:3"}) {
    SCOPED_TRACE(view);
    const fs::path out = folder / "picture.png";
    fs::remove(out);
    ASSERT_EQ(Run("--size 640x480 " + project + " " + view + " " + out.string()), 0);
    const QImage image(QString::fromStdString(out.string()));
    EXPECT_EQ(image.size(), QSize(640, 480));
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
  ASSERT_GT(bytes.size(), 88u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\0\0\0", 4)) << "header record first";
  EXPECT_EQ(bytes.substr(40, 4), " EMF");
  EXPECT_EQ(ProjectFiles(), std::set<std::string>{"slope.zor0"});
}

// The result text of the picture is the window's: the anchored slope example calculated with the
// new-project defaults, which reduce the anchor forces by the factor of safety (zor-calc gives
// 1.97992 for it).
TEST_F(ZorRender, CalculatesWithTheSettingsOfANewWindow) {
  const fs::path project = folder / "project" / "fb4sko.zor0";
  fs::copy_file(fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples" / "fb4sko.zor0", project);
  const fs::path out = folder / "picture.emf";
  ASSERT_EQ(Run(project.string() + " geometry " + out.string()), 0);
  std::ifstream in(out, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string utf16;  // the metafile's texts are UTF-16LE
  for (char c : std::string("1.97992")) utf16 += std::string{c, '\0'};
  EXPECT_NE(bytes.find(utf16), std::string::npos);
}

TEST_F(ZorRender, RefusesBadArguments) {
  const std::string project = (folder / "project" / "slope.zor0").string();
  const std::string out = (folder / "picture.png").string();
  EXPECT_EQ(Run(project + " sideways " + out), 2);
  EXPECT_EQ(Run(project + " element:x " + out), 2);
  EXPECT_EQ(Run(project + " element:99 " + out), 2) << "no such element";
  EXPECT_EQ(Run(project + " geometry " + (folder / "picture.bmp").string()), 2) << "no such format";
  EXPECT_EQ(Run("--size 10x10 " + project + " geometry " + out), 2);
  EXPECT_EQ(Run((folder / "missing.zor0").string() + " geometry " + out), 1);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
