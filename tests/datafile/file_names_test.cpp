// Derived project file names.
#include "datafile/file_names.h"

#include <gtest/gtest.h>

namespace zor {
namespace {

TEST(ProjectFileNames, DerivedFromTheChosenPath) {
  ProjectSettingsRecord s;
  ASSERT_EQ(DeriveProjectFileNames(s, "/proj/hang.zor0"), 0);
  EXPECT_EQ(s.basePath, "/proj/hang");
  EXPECT_EQ(s.projectName, "hang");
  EXPECT_EQ(s.resultsFilePath, "/proj/hang.out");
  EXPECT_EQ(s.inputFilePath, "/proj/hang.zor");
  EXPECT_EQ(s.projectFilePath, "/proj/hang.zor0");
  EXPECT_EQ(s.directory, "/proj/");
  EXPECT_TRUE(s.isProjectFile);

  ASSERT_EQ(DeriveProjectFileNames(s, "relative.zor0"), 0);
  EXPECT_EQ(s.basePath, "relative");
  EXPECT_EQ(s.directory, "");
  const std::string longName(80, 'a');
  ASSERT_EQ(DeriveProjectFileNames(s, "/p/" + longName + ".zor0"), 0);
  EXPECT_EQ(s.projectName, longName);  // no name is cut
}

// The extension counts in any case; the chosen file keeps its spelling in its own role, the
// other names get lower-case extensions.
TEST(ProjectFileNames, ExtensionInAnyCase) {
  const struct {
    const char* chosen;
    const char* project;
    const char* input;
    const char* results;
    bool isProject;
  } rows[] = {
      {"/d/UPPER.ZOR0", "/d/UPPER.ZOR0", "/d/UPPER.zor", "/d/UPPER.out", true},
      {"/d/Mixed.Zor0", "/d/Mixed.Zor0", "/d/Mixed.zor", "/d/Mixed.out", true},
      {"/d/Damm.ZOR", "/d/Damm.zor0", "/d/Damm.ZOR", "/d/Damm.out", false},
      {"/d/y.zOr", "/d/y.zor0", "/d/y.zOr", "/d/y.out", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.chosen);
    ProjectSettingsRecord s;
    ASSERT_EQ(DeriveProjectFileNames(s, row.chosen), 0);
    EXPECT_EQ(s.path, row.chosen);
    EXPECT_EQ(s.projectFilePath, row.project);
    EXPECT_EQ(s.inputFilePath, row.input);
    EXPECT_EQ(s.resultsFilePath, row.results);
    EXPECT_EQ(s.isProjectFile, row.isProject);
    EXPECT_TRUE(HasDataFileExtension(row.chosen));
  }
}

// Any other path is refused and changes nothing, so no name is left empty.
TEST(ProjectFileNames, OtherExtensionsChangeNothing) {
  ProjectSettingsRecord s;
  ASSERT_EQ(DeriveProjectFileNames(s, "/proj/hang.zor0"), 0);
  const ProjectSettingsRecord before = s;
  for (const char* other :
       {"/x/slope.txt", "/x/slope", "/x/.zor", "/x/slope.zor1", "/x/slope.zor0.bak", ""}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(HasDataFileExtension(other));
    EXPECT_EQ(DeriveProjectFileNames(s, other), -1);
    EXPECT_EQ(s.path, before.path);
    EXPECT_EQ(s.basePath, before.basePath);
    EXPECT_EQ(s.projectFilePath, before.projectFilePath);
    EXPECT_EQ(s.resultsFilePath, before.resultsFilePath);
  }
}

}  // namespace
}  // namespace zor
