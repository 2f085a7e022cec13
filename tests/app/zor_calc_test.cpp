// zor-calc as a batch tool: file names in any case, refused extensions, damaged and unwritable
// files with the line at fault, unusable results, help, and Ctrl-C during an optimisation.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/evaluation.h"
#include "calc_runner.h"
#include "mesh/held_points.h"
#include "platform/string_table.h"
#include "support/file_round_trip.h"

namespace zor {
namespace {

namespace fs = std::filesystem;
using test::CalcRun;

const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

std::string Slope() {
  return test::ReadFile(kExamples / "slope.zor0");
}

// The text with field `field` (from 0) of the first line after `keyword` that starts with
// `prefix` set to `value`; `lineNumber` gets the number of that line.
std::string EditField(const std::string& text, const std::string& keyword, const std::string& prefix,
                      int field, const std::string& value, int& lineNumber) {
  std::istringstream in(text);
  std::string line, edited;
  bool inSection = false;
  bool done = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == keyword) inSection = true;
    if (inSection && !done && line.rfind(prefix, 0) == 0) {
      std::istringstream fields(line);
      std::vector<std::string> words;
      for (std::string word; fields >> word;) words.push_back(word);
      words.at(static_cast<std::size_t>(field)) = value;
      line.clear();
      for (const std::string& word : words) line += word + " ";
      lineNumber = n;
      done = true;
    }
    edited += line + "\r\n";
  }
  EXPECT_TRUE(done) << keyword << " " << prefix;
  return edited;
}

// A value of the machine line, as text.
std::string MachineValue(const std::string& out, const std::string& key) {
  const std::size_t at = out.find(key + "=");
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size() + 1;
  return out.substr(start, out.find_first_of(" \n", start) - start);
}

double MachineNumber(const std::string& out, const std::string& key) {
  const std::string text = MachineValue(out, key);
  double value = std::nan("");
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

struct CalcCase {
  std::string name;
  std::map<std::string, std::string> inputs;  // files put into the folder first
  std::string arguments;
  int exitStatus;
  std::vector<std::string> errHas;
  std::vector<std::string> outHas;
  std::set<std::string> created;               // files the run adds
  std::set<std::string> rewritten;             // inputs the run may change; the others keep their bytes
  std::map<std::string, std::string> fileHas;  // a text some file must contain afterwards
};

using ZorCalc = test::CalcFolder;

TEST_F(ZorCalc, FilesStatusAndMessagesOfEachCase) {
  const std::string slope = Slope();
  int damagedLine = 0;
  int wideLine = 0;
  int weakLine = 0;
  const std::string damaged = EditField(slope, "SCHICHTPARAMETER", "2 ", 3, "nan", damagedLine);
  const std::string wide = EditField(slope, "ZORKNOTEN", "2 ", 3, "999999", wideLine);
  // No friction and no cohesion in the top layer: the swarm ends at the factor's floor of 0.1.
  std::string weak = EditField(slope, "SCHICHTPARAMETER", "1 ", 3, "0", weakLine);
  weak = EditField(weak, "SCHICHTPARAMETER", "1 ", 4, "0", weakLine);

  // clang-format off
  const std::vector<CalcCase> cases = {
      {"project file", {{"slope.zor0", slope}}, "slope.zor0", 0, {}, {"usable=1", "evaluations=1"},
       {"slope.out", "slope.zor"}, {}, {}},
      {"upper-case project file", {{"UPPER.ZOR0", slope}}, "UPPER.ZOR0", 0, {}, {"usable=1"},
       {"UPPER.out", "UPPER.zor"}, {}, {}},
      {"mixed-case project file", {{"Mixed.Zor0", slope}}, "Mixed.Zor0", 0, {}, {"usable=1"},
       {"Mixed.out", "Mixed.zor"}, {}, {}},
      {"upper-case calculation input", {{"calc.ZOR", slope}}, "calc.ZOR", 0, {}, {"usable=1"},
       {"calc.out", "calc.zor0"}, {"calc.ZOR"}, {}},
      {"text extension", {{"slope.txt", slope}}, "slope.txt", 2,
       {"slope.txt: not a project file (.zor0) or calculation input (.zor)"}, {}, {}, {}, {}},
      {"no extension", {{"slope", slope}}, "slope", 2, {"slope: not a project file"}, {}, {}, {}, {}},
      {"missing file", {}, "none.zor0", 1, {"Lese oder Schreibfehler", "none.zor0: cannot open"},
       {}, {}, {}, {}},
      {"damaged file", {{"damaged.zor0", damaged}}, "damaged.zor0", 1,
       {"Lese oder Schreibfehler",
        "damaged.zor0: line " + std::to_string(damagedLine) + " (SCHICHTPARAMETER): bad number"},
       {}, {}, {}, {}},
      {"value the writer refuses", {{"wide.zor0", wide}}, "wide.zor0", 1,
       {"wide.zor0: line " + std::to_string(wideLine) + " (ZORKNOTEN): value too wide for its field"},
       {}, {}, {}, {}},
      {"unusable result", {{"weak.zor0", weak}}, "--optimise weak.zor0", 3, {},
       {"usable=0", "Standsicherheit =        0.100000"}, {"weak.out", "weak.zor"}, {},
       {{"weak.out", "$ Ergebnis unbrauchbar"}}},
      {"help", {{"slope.zor0", slope}}, "--help", 0, {},
       {"usage: zor-calc", "NAME.out", "NAME.zor0", "Windows-1252", "usable=0|1", "Ctrl-C",
        "particleCount                   1 to 20140", "at most 20140 particles",
        "0  the result is usable", "1  a file cannot be read or written", "2  bad arguments",
        "3  the result is unusable"},
       {}, {}, {}},
      {"version", {}, "--version", 0, {}, {"ZOR "}, {}, {}, {}},
      {"unknown setting", {{"slope.zor0", slope}}, "--set nosuchfield=1 slope.zor0", 2,
       {"unknown setting nosuchfield"}, {}, {}, {}, {}},
      // A particle count whose swarm tables would not fit: refused, naming the bound, nothing written.
      {"particle count beyond the swarm's bound", {{"slope.zor0", slope}},
       "--optimise --set particleCount=2000000000 slope.zor0", 2,
       {"particleCount accepts 1 to 20140"}, {}, {}, {}, {}},
      {"iterations beyond their bound", {{"slope.zor0", slope}}, "--set iter=1000001 slope.zor0", 2,
       {"iter accepts 1 to 1000000"}, {}, {}, {}, {}},
  };
  // clang-format on
  for (const CalcCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& [file, bytes] : c.inputs) test::WriteFile(dir_ / file, bytes);
    const CalcRun run = Run(c.arguments);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    for (const std::string& text : c.errHas) EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
    for (const std::string& text : c.outHas) EXPECT_NE(run.out.find(text), std::string::npos) << run.out;
    const auto after = test::FolderContents(dir_);
    for (const auto& [file, bytes] : after) {
      EXPECT_TRUE(c.inputs.count(file) == 1 || c.created.count(file) == 1) << "unexpected file " << file;
    }
    for (const std::string& file : c.created) EXPECT_EQ(after.count(file), 1u) << "missing " << file;
    for (const auto& [file, bytes] : c.inputs) {
      ASSERT_EQ(after.count(file), 1u) << "input gone: " << file;
      if (c.rewritten.count(file) == 0) {
        EXPECT_EQ(after.at(file), bytes) << "input changed: " << file;
      }
    }
    for (const auto& [file, text] : c.fileHas) {
      EXPECT_NE(after.count(file) == 1 ? after.at(file).find(text) : std::string::npos, std::string::npos)
          << file;
    }
  }
}

// The text without one section: from its keyword line up to the next keyword line.
std::string WithoutSection(const std::string& text, const std::string& keyword, const std::string& next) {
  const std::size_t from = text.find("\n" + keyword + "\r\n");
  const std::size_t to = text.find("\n" + next + "\r\n");
  EXPECT_TRUE(from != std::string::npos && to != std::string::npos) << keyword;
  return text.substr(0, from + 1) + text.substr(to + 1);
}

// The text with its first line equal to `from` after the keyword line replaced by `to`.
std::string ReplaceLine(std::string text, const std::string& keyword, const std::string& from,
                        const std::string& to) {
  const std::size_t at = text.find("\n" + from + "\r\n", text.find("\n" + keyword + "\r\n") + 1);
  EXPECT_NE(at, std::string::npos) << keyword << " " << from;
  return at == std::string::npos ? text : text.replace(at + 1, from.size(), to);
}

// A file that cannot be used exits 1 with a message that says what the project lacks (never one
// about a setting nobody gave), and nothing is written.
TEST_F(ZorCalc, UnusableProjectsExitOneSayingWhatTheyLack) {
  const std::string slope = Slope();
  const struct {
    const char* name;
    std::string bytes;
    std::string said;
    std::uintmax_t size = 0;  // a sparse file of this size instead
  } rows[] = {
      {"no ground surface", WithoutSection(slope, "SCHICHTPOLYGON", "GRUNDWASSER1"),
       "no ground surface (no SCHICHTPOLYGON section with a layer)"},
      {"a ground surface of no layer", ReplaceLine(slope, "SCHICHTPOLYGON", "2", "0"),
       "no ground surface (no SCHICHTPOLYGON section with a layer)"},
      {"no soil values", WithoutSection(slope, "SCHICHTPARAMETER", "SCHICHTPOLYGON"),
       "no soil values (no SCHICHTPARAMETER section with a layer)"},
      {"no target", WithoutSection(slope, "ZIEL", "AUTOTYP"), "no target, Traglast or Standsicherheit"},
      {"no model rectangle", WithoutSection(slope, "MINMAX", "DIVERS"),
       "no model rectangle (no MINMAX section)"},
      {"an empty model rectangle",
       ReplaceLine(slope, "MINMAX", "-15.0000      -15.0000       30.0000       10.0000", "5 -15 5 10"),
       "empty model rectangle"},
      {"no mesh edges", WithoutSection(slope, "ZORRAND", "ZORKNOTEN"), "no mesh edges (no ZORRAND section)"},
      {"no mesh points", WithoutSection(slope, "ZORKNOTEN", "VERSCHIEBUNGSRAND"),
       "no mesh points (no ZORKNOTEN section)"},
      {"no displacement edges", WithoutSection(slope, "VERSCHIEBUNGSRAND", "ZIEL"),
       "no displacement edges (no VERSCHIEBUNGSRAND section)"},
      {"larger than any project", "", "file larger than 64 MiB (67,108,864 bytes)", 64u * 1024 * 1024 + 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    test::WriteFile(dir_ / "project.zor0", row.bytes);
    if (row.size > 0) fs::resize_file(dir_ / "project.zor0", row.size);
    const CalcRun run = Run("project.zor0");
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_NE(run.err.find("project.zor0: " + row.said), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("setting"), std::string::npos) << run.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
}

// A real that the data file cannot hold (an exponent of three digits) is refused when the file is
// read, with its line, section, object and value: no result is shown, nothing is written, and
// the message that files are not written after a calculation never appears.
TEST_F(ZorCalc, AValueTheFileCannotHoldIsRefusedWhereItStandsBeforeAnyResult) {
  int line = 0;
  test::WriteFile(dir_ / "slope.zor0", EditField(Slope(), "ZORKNOTEN", "14 ", 1, "-1e308", line));
  const CalcRun run = Run("slope.zor0");
  EXPECT_EQ(run.exitStatus, 1) << run.err;
  EXPECT_NE(run.err.find("slope.zor0: line " + std::to_string(line) +
                         " (ZORKNOTEN): point 14: -1e+308 does not fit its field"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out.find("Standsicherheit"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("nicht geschrieben"), std::string::npos) << run.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A value with more digits than its field holds is calculated as the file written beside the
// results holds it: calculating that file gives the same objective and results file.
TEST_F(ZorCalc, TheWrittenFileCalculatesToTheResultsWrittenWithIt) {
  int line = 0;
  test::WriteFile(dir_ / "slope.zor0", EditField(Slope(), "SCHICHTPARAMETER", "1 ", 4, "5.1234567", line));
  const CalcRun first = Run("slope.zor0");
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  const std::string results = test::WithoutDates(test::ReadFile(dir_ / "slope.out"));
  EXPECT_NE(test::ReadFile(dir_ / "slope.zor").find("5.12346 "), std::string::npos);
  const CalcRun again = Run("slope.zor");
  ASSERT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_EQ(MachineValue(again.out, "targetValue"), MachineValue(first.out, "targetValue"));
  EXPECT_EQ(test::WithoutDates(test::ReadFile(dir_ / "slope.out")), results);
}

// The text with its first occurrence of `from` replaced by `to`.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The number of the line that begins at byte `at` (counted from 1).
int LineAt(const std::string& text, std::size_t at) {
  return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

// A comment line longer than 2000 characters is cut there and the reading goes on. A data line
// (its first character "+" or above, a stray one between sections too) with anything but blanks
// beyond its 2000th character is refused with its line, its section and the reason, in the
// window's words and the terminal's, and nothing is written: a cut would change its values.
// Layer 2's line of the slope example, with its last value ending at byte 1999 to 2003, blanks
// after its values, and multi-byte characters at the limit (the limit counts bytes, the
// characters of the file's Windows-1252).
TEST_F(ZorCalc, LongDataLinesAreRefusedAndLongCommentsCut) {
  const std::string slope = Slope();
  const std::string layerLine = "2   20.0000       21.0000       32.5000       10.0000       0.00000";
  const int line = LineAt(slope, slope.find(layerLine));
  // The head filled with blanks up to byte `column` (from 1), where the bytes begin.
  const auto at = [](std::string head, std::size_t column, const std::string& bytes) {
    head.resize(column - 1, ' ');
    return head + bytes;
  };
  const auto withLayerLine = [&](const std::string& edited) {
    return ReplaceFirst(slope, layerLine, edited);
  };
  const auto withComment = [&](const std::string& comment) {
    return ReplaceFirst(slope, layerLine, comment + "\r\n" + layerLine);
  };
  const std::string euro = "\xE2\x82\xAC";  // UTF-8, three bytes
  const std::string eAcute = "\xE9";        // Windows-1252, one byte
  const std::string stray = "\r\nSCHICHTPOLYGON\r\n";
  const int strayLine = LineAt(slope, slope.find(stray) + 2);
  const auto withStray = [&](const std::string& text) {
    return ReplaceFirst(slope, stray, "\r\n" + text + stray);
  };
  const struct {
    const char* name;
    std::string bytes;
    std::string reference;  // the file it calculates as; empty when it is refused
    int refusedLine = 0;
    const char* section = "SCHICHTPARAMETER";
  } rows[] = {
      {"phi ending at byte 1999", withLayerLine(at("2 20 21", 1996, "31.5")), withLayerLine("2 20 21 31.5")},
      {"phi ending at byte 2000", withLayerLine(at("2 20 21", 1997, "31.5")), withLayerLine("2 20 21 31.5")},
      {"phi ending at byte 2001", withLayerLine(at("2 20 21", 1998, "31.5")), "", line},
      {"phi ending at byte 2002", withLayerLine(at("2 20 21", 1999, "31.5")), "", line},
      {"phi ending at byte 2003", withLayerLine(at("2 20 21", 2000, "31.5")), "", line},
      {"c ending at byte 2000", withLayerLine(at("2 20 21 32.5", 1998, "5.5")),
       withLayerLine("2 20 21 32.5 5.5")},
      {"c ending at byte 2003", withLayerLine(at("2 20 21 32.5", 2001, "5.5")), "", line},
      {"a tail of blanks only", withLayerLine(at(layerLine, 2500, " ")), slope},
      {"a comment of 3000 characters", withComment(at("!", 2001, std::string(999, '7'))), slope},
      {"a UTF-8 euro sign across byte 2000 of a comment", withComment(at("! Kosten", 1999, euro)), slope},
      {"a UTF-8 euro sign across byte 2000 of the layer line", withLayerLine(at(layerLine, 1999, euro)), "",
       line},
      {"a Windows-1252 e-acute as byte 2000 of the layer line", withLayerLine(at(layerLine, 2000, eAcute)),
       slope},
      {"a Windows-1252 e-acute as byte 2001 of the layer line", withLayerLine(at(layerLine, 2001, eAcute)),
       "", line},
      {"a stray line between sections", withStray(at("Notiz", 2001, "x")), "", strayLine, ""},
      {"a stray line with blanks beyond", withStray(at("Notiz", 2001, " ")), slope},
  };
  std::map<std::string, std::pair<std::string, std::string>> calculated;  // by file: machine line, results
  const auto calculate = [&](const std::string& bytes) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    test::WriteFile(dir_ / "slope.zor0", bytes);
    return Run("slope.zor0");
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const CalcRun run = calculate(row.bytes);
    if (row.reference.empty()) {
      EXPECT_EQ(run.exitStatus, 1) << run.err;
      std::string where = "line " + std::to_string(row.refusedLine);
      std::string wo = "Zeile " + std::to_string(row.refusedLine);
      if (*row.section != '\0') {
        where += std::string(" (") + row.section + ")";
        wo += std::string(" (") + row.section + ")";
      }
      EXPECT_NE(run.err.find("slope.zor0: " + where + ": longer than 2000 characters\n"), std::string::npos)
          << run.err;
      EXPECT_NE(run.err.find("\n" + wo + ": länger als 2000 Zeichen\n"), std::string::npos) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(test::FolderContents(dir_).size(), 1u);
      continue;
    }
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::pair<std::string, std::string> got{run.out.substr(run.out.find("targetValue=")),
                                                  test::WithoutDates(test::ReadFile(dir_ / "slope.out"))};
    if (calculated.count(row.reference) == 0) {
      const CalcRun reference = calculate(row.reference);
      ASSERT_EQ(reference.exitStatus, 0) << reference.err;
      calculated[row.reference] = {reference.out.substr(reference.out.find("targetValue=")),
                                   test::WithoutDates(test::ReadFile(dir_ / "slope.out"))};
    }
    EXPECT_EQ(got.first, calculated[row.reference].first);
    EXPECT_EQ(got.second, calculated[row.reference].second);
  }
}

// A file of exactly 64 MiB is read to its end; one byte more and it is refused by its size,
// without being read. Here the reader reaches the end of the file: the mesh's auxiliary-point
// line is left out, and comment lines fill the file after the AUTOTYP section.
TEST_F(ZorCalc, AFileOfExactlyTheSizeLimitIsRead) {
  const std::string slope = Slope();
  const std::size_t aux = slope.find("\n-2.00000       0.00000       15.0000") + 1;
  ASSERT_GT(aux, 0u);
  const std::string withoutAux = slope.substr(0, aux) + slope.substr(slope.find("\r\n", aux) + 2);
  const std::uintmax_t limit = 64u * 1024 * 1024;
  ASSERT_EQ(limit, 67'108'864u);
  std::string full = withoutAux;
  const std::string filler = "* " + std::string(996, '-') + "\r\n";
  full.reserve(limit + 1);
  while (full.size() + 2 * filler.size() <= limit) full += filler;
  full += "* " + std::string(limit - full.size() - 4, '-') + "\r\n";
  ASSERT_EQ(full.size(), limit);

  std::string machineLines[2];
  for (int run = 0; run < 2; ++run) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    test::WriteFile(dir_ / "slope.zor0", run == 0 ? withoutAux : full);
    const CalcRun calc = Run("slope.zor0");
    ASSERT_EQ(calc.exitStatus, 0) << calc.err;
    machineLines[run] = calc.out.substr(calc.out.find("targetValue="));
  }
  EXPECT_EQ(machineLines[1], machineLines[0]);

  fs::remove_all(dir_);
  fs::create_directories(dir_);
  test::WriteFile(dir_ / "slope.zor0", full + " ");
  const CalcRun over = Run("slope.zor0");
  EXPECT_EQ(over.exitStatus, 1);
  EXPECT_NE(over.err.find("slope.zor0: file larger than 64 MiB (67,108,864 bytes)\n"), std::string::npos)
      << over.err;
  EXPECT_NE(over.err.find("\nDatei größer als 64 MiB (67.108.864 Bytes)\n"), std::string::npos) << over.err;
}

// A ZIEL the reader repairs (0, 3, -1 are read as 1): the project is calculated as a bearing-load
// problem, and standard error carries the window's words about it: for the slope example the
// note that the ends of the displacement edges are held. The written files keep ZIEL 1.
TEST_F(ZorCalc, ARepairedTargetIsCalculatedAsTraglastWithTheWindowsWords) {
  const std::string slope = Slope();
  const std::string target = "ZIEL\r\n! ZielFlag\r\n2\r\n";
  ASSERT_NE(slope.find(target), std::string::npos);
  std::string heldForTerminal = LoadString(kTextHeldEnds);
  std::replace(heldForTerminal.begin(), heldForTerminal.end(), '\r', '\n');
  std::string reference;
  for (const char* value : {"1", "0", "3", "-1"}) {
    SCOPED_TRACE(value);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    test::WriteFile(dir_ / "slope.zor0",
                    ReplaceFirst(slope, target, "ZIEL\r\n! ZielFlag\r\n" + std::string(value) + "\r\n"));
    const CalcRun run = Run("slope.zor0");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("Äußere Arbeit ="), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(LoadString(kCaptionHeldEnds) + ":\n" + heldForTerminal), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find(heldForTerminal), std::string::npos) << run.out;
    const std::string machineLine = run.out.substr(run.out.find("targetValue="));
    if (reference.empty()) reference = machineLine;
    EXPECT_EQ(machineLine, reference);
    EXPECT_NE(test::ReadFile(dir_ / "slope.zor").find("ZIEL\r\n! ZielFlag\r\n1\r\n"), std::string::npos);
  }
}

TEST_F(ZorCalc, HelpListsEverySettingWithRangeAndDefault) {
  const CalcRun run = Run("--help");
  ASSERT_EQ(run.exitStatus, 0);
  const struct {
    const char* name;
    const char* range;
    const char* value;
  } rows[] = {
      {"ZielFlag", "1 or 2", "from the file"},
      {"fpsi", "-1 to 1", "0"},
      {"timeLimit", "> 0 (seconds)", "180"},
      {"vrmin", "> 0 and < vrmax", "1e-08"},
      {"usePso", "0 or 1", "1"},
      {"Kombinationsnummer", "any integer", "0"},
  };
  for (const auto& row : rows) {
    const std::size_t at = run.out.find("\n  " + std::string(row.name) + " ");
    ASSERT_NE(at, std::string::npos) << row.name;
    const std::string line = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find(row.range), std::string::npos) << line;
    EXPECT_NE(line.find(row.value, line.find(row.range) + 1), std::string::npos) << line;
  }
}

// The machine line counts the evaluations as the result box does.
TEST_F(ZorCalc, EvaluationsAreTheResultBoxCount) {
  test::WriteFile(dir_ / "slope.zor0", Slope());
  const CalcRun run = Run("--optimise --set particleCount=10 --set iter=20 slope.zor0");
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::string label = "Funktionsaufrufe =";
  const std::size_t at = run.out.find(label);
  ASSERT_NE(at, std::string::npos);
  std::istringstream box(run.out.substr(at + label.size()));
  std::string count;
  box >> count;
  EXPECT_EQ(MachineValue(run.out, "evaluations"), count);
}

// Ctrl-C during an optimisation, with standard error on a terminal: the progress line shows, the
// run ends with the cancel verdict, and the written calculation input evaluates to the value
// reported.
TEST_F(ZorCalc, InterruptEndsTheOptimisationAsEscapeDoes) {
  test::WriteFile(dir_ / "slope.zor0", Slope());
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const std::string side = ::ptsname(terminal);
  const fs::path out = captures_ / "stdout.txt";
  const std::string program = test::CalcProgram().string();

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int err = ::open(side.c_str(), O_RDWR);
    const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || output < 0 || ::dup2(err, STDERR_FILENO) < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
        ::chdir(dir_.c_str()) != 0) {
      ::_exit(127);
    }
    // Long enough that only the interrupt can end it.
    ::execl(program.c_str(), program.c_str(), "--optimise", "--set", "timeLimit=600", "--set",
            "fastShutdown=0", "--set", "iter=1000000", "--set", "preOptimiseAuxPoints=0", "slope.zor0",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }

  std::string shown;
  bool interrupted = false;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    pollfd ready{terminal, POLLIN, 0};
    if (::poll(&ready, 1, 200) > 0) {
      char buffer[512];
      const ssize_t got = ::read(terminal, buffer, sizeof buffer);
      if (got <= 0) break;  // the program closed the terminal
      shown.append(buffer, static_cast<std::size_t>(got));
    }
    if (!interrupted && shown.find("Zeitdauer der Optimierung") != std::string::npos) {
      ::kill(child, SIGINT);
      interrupted = true;
    }
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(120)) {
      ::kill(child, SIGKILL);
      break;
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(terminal);
  ASSERT_TRUE(interrupted) << shown;
  ASSERT_TRUE(WIFEXITED(status)) << shown;
  EXPECT_EQ(WEXITSTATUS(status), 0) << shown;
  const std::string output = test::ReadFile(out);
  EXPECT_NE(output.find("Optimierungsbewertung = fraglich, da Abbruch durch Benutzer"), std::string::npos)
      << output;
  const double reported = MachineNumber(output, "targetValue");
  EXPECT_EQ(MachineValue(output, "usable"), "1");

  const CalcRun again = Run("slope.zor");
  ASSERT_EQ(again.exitStatus, 0) << again.err;
  EXPECT_NEAR(MachineNumber(again.out, "targetValue"), reported, 1e-6 * reported);
}

// A file that cannot be written is reported with the window's message, before the machine line:
// a read-only calculation input by its path on standard output, a results file that is a folder
// with the file error on standard error. The other files are still written; the status is 1.
TEST_F(ZorCalc, FilesThatCannotBeWrittenAreReported) {
  struct Case {
    const char* name;
    const char* blocked;
    bool folder;  // else a read-only file
    bool onStdout;
    std::string message;
    const char* stillWritten;
  };
  const std::vector<Case> cases = {
      {"read-only calculation input", "slope.zor", false, false,
       "Die Datei ist schreibgeschützt und wird nicht ersetzt:\nslope.zor\n", "slope.out"},
      {"results file a folder", "slope.out", true, false, "IO- Fehler: Lese oder Schreibfehler\n",
       "slope.zor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    test::WriteFile(dir_ / "slope.zor0", Slope());
    const fs::path blocked = dir_ / c.blocked;
    if (c.folder) {
      fs::create_directory(blocked);
    } else {
      test::WriteFile(blocked, "alt");
      fs::permissions(blocked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    const CalcRun run = Run("slope.zor0");
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    const std::string& stream = c.onStdout ? run.out : run.err;
    const std::size_t message = stream.find(c.message);
    EXPECT_NE(message, std::string::npos) << stream;
    if (c.onStdout) {
      EXPECT_LT(message, run.out.find("targetValue=")) << run.out;
    }
    EXPECT_TRUE(fs::is_regular_file(dir_ / c.stillWritten));
    if (!c.folder) {
      EXPECT_EQ(test::ReadFile(blocked), "alt");
    }
    fs::permissions(blocked, fs::perms::owner_all, fs::perm_options::add);
  }
}

}  // namespace
}  // namespace zor
