// Replacing a file respects the file system: the temporary file beside the target fits whenever
// the target's name does, the temporaries of a save that was killed are removed by the next save
// of the same file, and a file the user made read-only is left alone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include "datafile/text_io.h"
#include "support/fixture_projects.h"
#include "support/table_rows.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

struct LongNameRow {
  const char* name;
  std::string stem;  // the name before ".zor0"
};
ZOR_PRINT_ROW_NAME(LongNameRow)

class LongNames : public testing::TestWithParam<LongNameRow> {};

// Names up to the file system's 255 bytes: plain letters, and two-byte umlauts that must not be
// cut in the middle.
TEST_P(LongNames, AProjectWhoseNameFitsIsSaved) {
  test::ScratchFolder folder("long_names");
  const fs::path target = folder.path() / (GetParam().stem + ".zor0");
  ASSERT_LE(target.filename().native().size(), 255u);
  std::ofstream(target, std::ios::binary) << "alt";
  FileWriteError error = FileWriteError::kCannotWrite;
  ASSERT_EQ(WriteFileReplacing(target, "neu", &error), 0);
  EXPECT_EQ(error, FileWriteError::kNone);
  EXPECT_EQ(ReadAll(target), "neu");
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{target.filename().string()});
}

INSTANTIATE_TEST_SUITE_P(Names, LongNames,
                         testing::Values(LongNameRow{"Short", "Hang"},
                                         LongNameRow{"Above241Bytes", std::string(245, 'h')},
                                         LongNameRow{"TheLongestName", std::string(250, 'h')},
                                         LongNameRow{"Umlauts",
                                                     [] {
                                                       std::string s = "x";
                                                       for (int i = 0; i < 122; ++i) s += "\xC3\xB6";  // ö
                                                       return s;
                                                     }()}),
                         test::RowName());

TEST(TemporaryNames, TheNameIsCutAtACharacterToFit) {
  EXPECT_EQ(TemporaryFileName("hang.zor0", ".tmp12-3", 255), "hang.zor0.tmp12-3");
  EXPECT_EQ(TemporaryFileName("abcdefgh", ".tmp1-2", 10), "abc.tmp1-2");
  // "ö" is two bytes: a cut after its first byte moves before it.
  EXPECT_EQ(TemporaryFileName("a\xC3\xB6\xC3\xB6xyz", ".tmp1-2", 10), "a\xC3\xB6.tmp1-2");
}

// A save killed after it created its temporary file, as a kill can end one at any moment.
void KilledSave(const fs::path& target) {
  const pid_t child = ::fork();
  if (child == 0) {
    TextFileWriter writer;
    if (writer.Open(target)) {
      writer.WriteLine("halb geschrieben");
      std::fflush(nullptr);
      ::raise(SIGKILL);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

TEST(KilledSaves, TheNextSaveOfTheFileRemovesTheirTemporaries) {
  test::ScratchFolder folder("killed_saves");
  const fs::path target = folder.path() / "hang.zor0";
  const fs::path other = folder.path() / "anderes.zor0";
  std::ofstream(target, std::ios::binary) << "alt";
  for (int i = 0; i < 3; ++i) KilledSave(target);
  KilledSave(other);
  ASSERT_EQ(Names(folder.path()).size(), 5u);  // the file and four temporaries
  // A temporary whose writer still runs (here: this process's parent) stays.
  std::string runningName = "hang.zor0.tmp";
  runningName += std::to_string(::getppid());
  runningName += "-7";
  const fs::path running = folder.path() / runningName;
  std::ofstream(running) << "läuft";
  ASSERT_EQ(WriteFileReplacing(target, "neu"), 0);
  std::set<std::string> left = Names(folder.path());
  left.erase("hang.zor0");
  left.erase(running.filename().string());
  ASSERT_EQ(left.size(), 1u);  // the other project's temporary is not this save's business
  EXPECT_EQ(left.begin()->rfind("anderes.zor0.tmp", 0), 0u) << *left.begin();
  EXPECT_EQ(ReadAll(target), "neu");
}

TEST(KilledSaves, TemporariesOfALongNameAreFoundToo) {
  test::ScratchFolder folder("killed_long");
  const fs::path target = folder.path() / (std::string(248, 'h') + ".zor0");
  const pid_t ended = EndedProcess();
  std::string suffix = ".tmp";
  suffix += std::to_string(ended);
  suffix += "-0";
  const fs::path stale = folder.path() / TemporaryFileName(target.filename().string(), suffix, 255);
  ASSERT_LE(stale.filename().native().size(), 255u);
  std::ofstream(stale) << "halb";
  ASSERT_EQ(WriteFileReplacing(target, "neu"), 0);
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{target.filename().string()});
}

TEST(ReadOnlyFiles, AreNotReplaced) {
  test::ScratchFolder folder("read_only");
  const fs::path target = folder.path() / "gesperrt.zor0";
  std::ofstream(target, std::ios::binary) << "alt";
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(IsReadOnlyFile(target));
  FileWriteError error = FileWriteError::kNone;
  EXPECT_EQ(WriteFileReplacing(target, "neu", &error), -1);
  EXPECT_EQ(error, FileWriteError::kReadOnly);
  EXPECT_EQ(ReadAll(target), "alt");
  EXPECT_EQ(Names(folder.path()), std::set<std::string>{"gesperrt.zor0"});
  // Writable again, it is replaced.
  fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(IsReadOnlyFile(target));
  EXPECT_EQ(WriteFileReplacing(target, "neu", &error), 0);
  EXPECT_EQ(ReadAll(target), "neu");
}

}  // namespace
}  // namespace zor
