// Derived project file names.
#include "datafile/file_names.h"

#include <gtest/gtest.h>

namespace zor {
namespace {

TEST(ProjectFileNames, DerivedFromTheChosenPath) {
  ProjectSettingsRecord s;
  DeriveProjectFileNames(s, "/proj/hang.zor0");
  EXPECT_EQ(s.basePath, "/proj/hang");
  EXPECT_EQ(s.projectName, "hang");
  EXPECT_EQ(s.resultsFilePath, "/proj/hang.out");
  EXPECT_EQ(s.inputFilePath, "/proj/hang.zor");
  EXPECT_EQ(s.projectFilePath, "/proj/hang.zor0");
  EXPECT_EQ(s.directory, "/proj/");
  EXPECT_TRUE(s.isProjectFile);

  DeriveProjectFileNames(s, "/other/Damm.ZOR");
  EXPECT_EQ(s.basePath, "/other/Damm");
  EXPECT_EQ(s.inputFilePath, "/other/Damm.zor");  // lower-case extensions appended
  EXPECT_FALSE(s.isProjectFile);

  DeriveProjectFileNames(s, "/x/y.Zor");  // mixed case: the names of the previous project stay
  EXPECT_EQ(s.path, "/x/y.Zor");
  EXPECT_EQ(s.basePath, "/other/Damm");

  DeriveProjectFileNames(s, "relative.zor0");
  EXPECT_EQ(s.basePath, "relative");
  EXPECT_EQ(s.directory, "");
  const std::string longName(80, 'a');
  DeriveProjectFileNames(s, "/p/" + longName + ".zor0");
  EXPECT_EQ(s.projectName, longName);  // no name is cut
}

}  // namespace
}  // namespace zor
