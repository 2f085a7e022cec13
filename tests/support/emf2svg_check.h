// Reading our metafiles with an independent parser: Debian's emf2svg converter (installed by
// `make deps`). Its verbose dump is split into one block per record, so tests can state the order
// of the records it saw and what it read in them.
#pragma once

#include <string>
#include <vector>

namespace zor::test {

struct Emf2SvgRecord {
  std::string name;    // "U_EMR_SETROP2"
  std::string fields;  // the indented lines under the name, joined, colour codes removed
};

struct Emf2SvgResult {
  int exitStatus = -1;  // of emf2svg-conv; -1 when it could not be run
  std::string output;   // the whole dump, colour codes removed
  std::vector<Emf2SvgRecord> records;
  bool Aborted() const { return output.find("ABORTING") != std::string::npos; }
};

// Converts the metafile to an SVG file with `emf2svg-conv -v` and reads its dump.
Emf2SvgResult RunEmf2Svg(const std::string& emfPath, const std::string& svgPath);

// Index of the first record named `name` at or after `from` whose fields contain `field`; the
// number of records when there is none.
std::size_t FindRecord(const std::vector<Emf2SvgRecord>& records, std::size_t from, const std::string& name,
                       const std::string& field = "");

// Converts an SVG file to a PNG on white with rsvg-convert; true when it succeeded.
bool RenderSvgToPng(const std::string& svgPath, const std::string& pngPath);

}  // namespace zor::test
