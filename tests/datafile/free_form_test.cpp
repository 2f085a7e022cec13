// Free-form values of a data line, and the line reader under them.
#include "datafile/free_form.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "datafile/text_io.h"
#include "support/scratch_folder.h"

namespace zor {
namespace {

// Reads three reals from the line, starting from -1 each; "bad" when a read failed.
std::string ReadThreeReals(const char* line) {
  double values[3] = {-1, -1, -1};
  const bool ok = FreeFormValues(line).ReadAll(values[0], values[1], values[2]);
  std::string text = ok ? "" : "bad: ";
  for (int i = 0; i < 3; ++i) {
    char buffer[32];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, values[i]).ptr);
    if (i < 2) text += ' ';
  }
  return text;
}

TEST(FreeForm, RealsAndSeparators) {
  const struct {
    const char* line;
    const char* expected;
  } cases[] = {
      {"5 5. 0.5E+01", "5 5 5"},
      {"0.5D+01 0.5d1 .5e1", "5 5 5"},
      {"1,2,3", "1 2 3"},
      {"1 , 2 ,3", "1 2 3"},
      {"1,,3", "1 -1 3"},  // ",," keeps the field
      {",2", "-1 2 -1"},   // a leading comma too
      {"1, ,3", "1 -1 3"},
      {"1 2 / 3", "1 2 -1"},  // "/" ends the values
      {"1/2", "1 -1 -1"},
      {"3*0", "0 0 0"},
      {"2*7 1", "7 7 1"},
      {"2* 9", "-1 -1 9"},  // "2*" keeps two fields
      {"1", "1 -1 -1"},     // fewer values keep the rest
      {"", "-1 -1 -1"},
      {"1 2 3 4 5", "1 2 3"},  // extra values are ignored
      {"\t1\t2  3  ", "1 2 3"},
      {"-0.5E-01 +2 -3.", "-0.05 2 -3"},
      {"0.100000+101 0.15-199 1", "1e+100 1.5e-200 1"},  // the three-digit exponent form
      {"1e-400 1 1", "0 1 1"},                           // below the double range reads as zero
      {"1e-310 1 1", "0 1 1"},
      {"1 x 3", "bad: 1 -1 -1"},
      {"1 2x 3", "bad: 1 -1 -1"},
      {"1e400", "bad: -1 -1 -1"},
      {"1.0E", "bad: -1 -1 -1"},
      {"inf", "bad: -1 -1 -1"},
      {"nan", "bad: -1 -1 -1"},
      {"1..2", "bad: -1 -1 -1"},
      {".", "bad: -1 -1 -1"},
      {"-", "bad: -1 -1 -1"},
      {"0*1", "bad: -1 -1 -1"},
      {"x*1", "bad: -1 -1 -1"},
      {"T", "bad: -1 -1 -1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadThreeReals(c.line), c.expected) << '"' << c.line << '"';
}

TEST(FreeForm, Integers) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"5", true, 5},
      {"+5", true, 5},
      {"-12", true, -12},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"2.0", false, 0},
      {"5.", false, 0},
      {"1E2", false, 0},
      {"T", false, 0},
      {"", false, 0},
      {"+", false, 0},
  };
  for (const auto& c : cases) {
    int value = 0;
    EXPECT_EQ(ParseInteger(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(FreeForm, Flags) {
  const struct {
    const char* text;
    bool ok;
    bool value;
  } cases[] = {
      {"T", true, true},    {"t", true, true},      {"F", true, false},     {".t", true, true},
      {".F.", true, false}, {".TRUE.", true, true}, {"false", true, false}, {"1", false, false},
      {".", false, false},  {"X", false, false},
  };
  for (const auto& c : cases) {
    bool value = !c.value;
    EXPECT_EQ(ParseFlag(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(FreeForm, BadValueStopsTheLine) {
  bool active = false;
  int mode = 7;
  bool formula = true;
  FreeFormValues values("T x F");
  EXPECT_FALSE(values.ReadAll(active, mode, formula));
  EXPECT_TRUE(active);
  EXPECT_EQ(mode, 7);
  EXPECT_TRUE(formula);
  EXPECT_FALSE(values.Read(formula));  // stays failed
}

TEST(FreeForm, MixedKindsWithRepeats) {
  int number = 0;
  double x = 0;
  int type = 0;
  bool flag = false;
  EXPECT_TRUE(FreeFormValues("2*3 1*T").ReadAll(number, x, flag));
  EXPECT_EQ(number, 3);
  EXPECT_EQ(x, 3.0);
  EXPECT_TRUE(flag);
  EXPECT_FALSE(FreeFormValues("2*3.5").ReadAll(x, type));  // 3.5 is no integer
  EXPECT_EQ(x, 3.5);
}

std::vector<std::string> ReadAllLines(LineReader& reader) {
  std::vector<std::string> lines;
  std::string line;
  while (!reader.AtEnd()) {
    if (!reader.ReadLine(line)) {
      lines.push_back("<read error>");
      break;
    }
    lines.push_back(line);
  }
  return lines;
}

TEST(LineReader, LineEnds) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // last line without a line end
      {"a\r\r\n", {"a\r"}},    // only one CR is dropped
      {"\r\n\n", {"", ""}},
      {"", {}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
  };
  for (const auto& c : cases) {
    LineReader reader(c.bytes);
    EXPECT_EQ(ReadAllLines(reader), c.lines);
  }
}

// A line longer than the limit is cut there; the rest of it is skipped up to its line end, and
// the reading goes on with the next line. The reader tells whether the rest held anything but
// blanks (the CR of the line end is none of it).
TEST(LineReader, LongLinesAreCut) {
  const std::string limit(kMaxLineLength, '1');
  const std::string shorter(kMaxLineLength - 1, '1');
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    std::vector<bool> cutNonBlank;  // by line
  } cases[] = {
      {"at the limit", limit + "\r\n" + limit + "\n", {limit, limit}, {false, false}},
      {"at the limit, last line", "a\r\n" + limit + "\r", {"a", limit}, {false, false}},
      {"blanks beyond", limit + "    \r\nnext", {limit, "next"}, {false, false}},
      {"blanks beyond, last line", limit + "    ", {limit}, {false}},
      {"content beyond", limit + "23\r\nnext\r\n", {limit, "next"}, {true, false}},
      {"content after blanks beyond", limit + "     7\r\nnext\r\n", {limit, "next"}, {true, false}},
      {"a tab beyond", limit + "\t\r\n", {limit}, {true}},
      {"a tail like a line", limit + "\r5 1 2 3\r\nnext", {limit, "next"}, {true, false}},
      {"a CR beyond, then blanks", limit + "\r  \r\n", {limit}, {true}},
      {"two CRs beyond", limit + "\r\r\n", {limit}, {true}},
      {"a CR at the limit", shorter + "\r\r\nnext", {shorter + "\r", "next"}, {false, false}},
      {"the last line", "first\r\n" + limit + "2", {"first", limit}, {false, true}},
      {"ten megabytes",
       "a\r\n" + limit + std::string(10'000'000, '7') + "\r\nb\r\n",
       {"a", limit, "b"},
       {false, true, false}},
  };
  for (const auto& c : cases) {
    LineReader reader(c.bytes);
    std::vector<std::string> lines;
    std::vector<bool> cutNonBlank;
    std::string line;
    while (!reader.AtEnd() && reader.ReadLine(line)) {
      lines.push_back(line);
      cutNonBlank.push_back(reader.LastLineCutNonBlank());
    }
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(cutNonBlank, c.cutNonBlank) << c.name;
    EXPECT_EQ(reader.LineNumber(), static_cast<int>(c.lines.size())) << c.name;
  }
}

// An input of exactly the size limit reads to its end; one byte more is a read error at that byte.
TEST(LineReader, AnInputOfExactlyTheLimitReadsToItsEnd) {
  const std::string line = std::string(kMaxLineLength - 2, '*') + "\r\n";
  for (const std::int64_t size : {kMaxInputBytes, kMaxInputBytes + 1}) {
    SCOPED_TRACE(size);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    while (static_cast<std::int64_t>(bytes.size() + line.size()) <= size) bytes += line;
    bytes += std::string(static_cast<std::size_t>(size) - bytes.size(), '7');  // a last line without its end
    ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), size);
    const auto count = [](LineReader& reader) {
      std::string text;
      int lines = 0;
      while (!reader.AtEnd()) {
        if (!reader.ReadLine(text)) return -1;
        ++lines;
      }
      return lines;
    };
    const int expected =
        size == kMaxInputBytes ? static_cast<int>(size / static_cast<std::int64_t>(line.size())) + 1 : -1;
    LineReader inMemory{std::string_view(bytes)};
    EXPECT_EQ(count(inMemory), expected);
    test::ScratchFolder folder("line-reader-limit");
    const auto path = folder.path() / "limit.zor0";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    std::fclose(out);
    // Opened without the size check, as a file that grew after it was opened.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    LineReader fromFile(in);
    EXPECT_EQ(count(fromFile), expected);
    std::fclose(in);
  }
}

TEST(LineReader, FileInput) {
  test::ScratchFolder folder("line-reader");
  const auto path = folder.path() / "lines.txt";
  const std::string limit(kMaxLineLength, 'x');
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fputs(("one\r\n" + limit + std::string(5000, 'y') + "\r\ntwo").c_str(), out);
  std::fclose(out);
  std::FILE* in = OpenRegularFileForReading(path);
  ASSERT_NE(in, nullptr);
  LineReader reader(in);
  EXPECT_EQ(ReadAllLines(reader), (std::vector<std::string>{"one", limit, "two"}));
  std::fclose(in);
}

// A file larger than any project is refused by its size before a byte of it is read.
TEST(LineReader, FilesLargerThanTheLimitAreNotOpened) {
  test::ScratchFolder folder("line-reader-size");
  for (const std::int64_t size : {kMaxInputBytes, kMaxInputBytes + 1}) {
    const auto path = folder.path() / ("size" + std::to_string(size));
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fclose(out);
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size));  // sparse: no disk used
    FileOpenError error = FileOpenError::kCannotOpen;
    std::FILE* in = OpenRegularFileForReading(path, &error);
    EXPECT_EQ(in != nullptr, size <= kMaxInputBytes) << size;
    EXPECT_EQ(error, size <= kMaxInputBytes ? FileOpenError::kNone : FileOpenError::kTooLarge) << size;
    if (in != nullptr) std::fclose(in);
  }
  FileOpenError error = FileOpenError::kNone;
  EXPECT_EQ(OpenRegularFileForReading(folder.path() / "missing", &error), nullptr);
  EXPECT_EQ(error, FileOpenError::kCannotOpen);
  EXPECT_EQ(OpenRegularFileForReading("/dev/zero", &error), nullptr);
  EXPECT_EQ(error, FileOpenError::kCannotOpen);
}

TEST(LineReader, ReadErrorsAndMissingInput) {
  std::string line;
  LineReader missing(static_cast<std::FILE*>(nullptr));
  EXPECT_FALSE(missing.Usable());
  EXPECT_FALSE(missing.ReadLine(line));
  // Reading a folder fails after it was opened.
  std::FILE* folder = std::fopen(std::filesystem::temp_directory_path().c_str(), "rb");
  ASSERT_NE(folder, nullptr);
  LineReader reader(folder);
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_FALSE(reader.ReadLine(line));
  std::fclose(folder);
}

}  // namespace
}  // namespace zor
