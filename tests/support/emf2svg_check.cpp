// Runs emf2svg-conv and rsvg-convert and splits the converter's dump into records.
#include "support/emf2svg_check.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

namespace zor::test {
namespace {

// The arguments in single quotes for the shell.
std::string Quoted(const std::string& text) {
  // Each quote becomes '\'' (close, escaped quote, reopen); for example it's gives 'it'\''s'.
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Drops ANSI colour sequences, which begin with ESC [ and end with m.
std::string WithoutColourCodes(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      // This skips ESC and [, then moves to the 'm', which the loop's ++i then passes; with no 'm'
      // the rest of the text is dropped.
      i += 2;
      while (i < text.size() && text[i] != 'm') ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

// A failed pclose or system call (-1) and a process ended by a signal both map to -1.
int ExitStatus(int status) {
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

Emf2SvgResult RunEmf2Svg(const std::string& emfPath, const std::string& svgPath) {
  Emf2SvgResult result;
  // 2>&1 brings the stderr part of the dump into the pipe as well.
  const std::string command = "emf2svg-conv -v -i " + Quoted(emfPath) + " -o " + Quoted(svgPath) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::string raw;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) raw.append(buffer, n);
  result.exitStatus = ExitStatus(::pclose(pipe));
  result.output = WithoutColourCodes(raw);

  std::istringstream lines(result.output);
  std::string line;
  while (std::getline(lines, line)) {
    // A line starting with U_EMR_ opens a record named by its first word; indented lines attach to
    // the latest record, and all other lines, including any before the first record, are ignored.
    if (line.rfind("U_EMR_", 0) == 0) {
      result.records.push_back({line.substr(0, line.find(' ')), {}});
    } else if (!result.records.empty() && !line.empty() && line[0] == ' ') {
      result.records.back().fields += line + "\n";
    }
  }
  return result;
}

std::size_t FindRecord(const std::vector<Emf2SvgRecord>& records, std::size_t from, const std::string& name,
                       const std::string& field) {
  for (std::size_t i = from; i < records.size(); ++i) {
    if (records[i].name == name && records[i].fields.find(field) != std::string::npos) return i;
  }
  // The count of records is returned as "none found", matching the header's contract.
  return records.size();
}

bool RenderSvgToPng(const std::string& svgPath, const std::string& pngPath) {
  const std::string command = "rsvg-convert -b white " + Quoted(svgPath) + " -o " + Quoted(pngPath);
  return ExitStatus(std::system(command.c_str())) == 0;
}

}  // namespace zor::test
