// The data-file reader: fills the model arrays from a project or calculation file.
#pragma once

#include <string>
#include <string_view>

#include "datafile/text_io.h"
#include "model/model_arrays.h"

namespace zor {

// The most leading lines (keyword and stray lines) one read takes before it fails.
inline constexpr int kRoundLimit = 69;

// Where and why a read stopped, for a reader of the terminal: the window shows only the file
// error. The texts are static.
struct ReadFailure {
  int line = 0;              // the line read last, counted from 1; 0 when none was read
  std::string_view section;  // the keyword of the section being read; empty outside one
  std::string_view reason;   // one of the reasons below
};
inline constexpr std::string_view kReasonCannotOpen = "cannot open";
inline constexpr std::string_view kReasonCannotRead = "cannot read";
inline constexpr std::string_view kReasonLineTooLong = "line longer than 2000 characters";
inline constexpr std::string_view kReasonEndInSection = "end of file inside a section";
inline constexpr std::string_view kReasonNoMeshType = "end of file before the AUTOTYP section";
inline constexpr std::string_view kReasonTooManyLines = "too many stray lines";
inline constexpr std::string_view kReasonBadNumber = "bad number";
inline constexpr std::string_view kReasonCountAbove = "count above capacity";
inline constexpr std::string_view kReasonCountBelow = "count below its minimum";
inline constexpr std::string_view kReasonTooWide = "value too wide for its field";
inline constexpr std::string_view kReasonEdgeTypeThree = "edge type 3";
inline constexpr std::string_view kReasonMeshNotBuilt = "the mesh cannot be built";
inline constexpr std::string_view kReasonNoMesh = "no mesh: the file holds no project";

// Reads lines until a data line (first byte at least "+") and returns true with it in `line`,
// without trailing blanks. Returns false at the end of the input (status 0, `line` unchanged)
// and on a failure (status -1): an input that cannot be queried or read, or a data line longer
// than kMaxLineLength. Skipped lines may be of any length.
bool ReadNextDataLine(LineReader& input, std::string& line, int& status);

// Reads a data file from an input the caller opened, section by section, into the model:
// status 0 after the AUTOTYP section, -1 on any failure, after which the model holds a partly
// read file and must not be used. Fields the file does not carry keep their values. Keeps no
// state between calls, so a caller may read into a scratch model and keep it only on success.
// Every value the writer could not write back (an integer too wide for its field) is a
// failure. On a failure, `failure` (when given) tells where and why.
void ReadDataFile(LineReader& input, ModelArrays& model, int& status, ReadFailure* failure = nullptr);

}  // namespace zor
