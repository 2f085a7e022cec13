// The data-file reader: fills the model arrays from a project or calculation file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "datafile/data_file_format.h"
#include "datafile/text_io.h"
#include "model/model_arrays.h"

namespace zor {

// The most leading lines (keyword and stray lines) one read takes before it fails.
inline constexpr int kRoundLimit = 69;

// Where and why a read stopped. The reasons are static English texts for the terminal; the
// window says them in its own words (DescribeReadFailureInWindow).
struct ReadFailure {
  ReadFailure() = default;
  ReadFailure(int atLine, std::string_view inSection, std::string_view why)
      : line(atLine), section(inSection), reason(why) {}

  int line = 0;              // the line read last, counted from 1; 0 when none was read
  std::string_view section;  // the keyword of the section being read; empty outside one
  std::string reason;        // one of the reasons below; a value the file cannot hold names its
                             // object and the value (ValueOutOfFieldReason)
  // A value the file cannot hold, for the window's words: the number of its object (0 for a
  // section's own line), the value and the largest magnitude its field holds, as the file writes
  // numbers.
  int object = 0;
  std::string value;
  std::string largest;
};
inline constexpr std::string_view kReasonCannotOpen = "cannot open";
inline constexpr std::string_view kReasonCannotRead = "cannot read";
inline constexpr std::string_view kReasonTooLarge = "file larger than 64 MiB (67,108,864 bytes)";
inline constexpr std::string_view kReasonLineTooLong = "longer than 2000 characters";
inline constexpr std::string_view kReasonEndInSection = "end of file inside a section";
inline constexpr std::string_view kReasonNoMeshType = "end of file before the AUTOTYP section";
inline constexpr std::string_view kReasonTooManyLines = "too many stray lines";
inline constexpr std::string_view kReasonBadNumber = "bad number";
inline constexpr std::string_view kReasonCountAbove = "count above capacity";
inline constexpr std::string_view kReasonCountBelow = "count below its minimum";
inline constexpr std::string_view kReasonTooWide = "value too wide for its field";
inline constexpr std::string_view kReasonEdgeTypeThree = "edge type 3";
inline constexpr std::string_view kReasonValueOutOfField = "does not fit its field";
inline constexpr std::string_view kReasonMeshNotBuilt = "the mesh cannot be built";
inline constexpr std::string_view kReasonNoMesh = "no mesh: the file holds no project";
// What a file that reads without a failure may lack for a calculation.
inline constexpr std::string_view kReasonNoModelRectangle = "no model rectangle (no MINMAX section)";
inline constexpr std::string_view kReasonEmptyModelRectangle =
    "empty model rectangle (xmin must lie below xmax and ymin below ymax)";
inline constexpr std::string_view kReasonNoGroundSurface =
    "no ground surface (no SCHICHTPOLYGON section with a layer)";
inline constexpr std::string_view kReasonNoSoilValues =
    "no soil values (no SCHICHTPARAMETER section with a layer)";
inline constexpr std::string_view kReasonLayerCountsDiffer =
    "SCHICHTPARAMETER and SCHICHTPOLYGON differ in their number of layers";
inline constexpr std::string_view kReasonNoEdges = "no mesh edges (no ZORRAND section)";
inline constexpr std::string_view kReasonNoPoints = "no mesh points (no ZORKNOTEN section)";
inline constexpr std::string_view kReasonNoDisplacementEdges =
    "no displacement edges (no VERSCHIEBUNGSRAND section)";
inline constexpr std::string_view kReasonNoTarget =
    "no target, Traglast or Standsicherheit (no ZIEL section)";

// "line N (SECTION): reason" for the terminal, without the parts that are not known.
std::string DescribeReadFailure(const ReadFailure& failure);
// The same from the string table, as the window's file message says it ("Zeile N (SECTION): ...");
// a reason without a text of its own is given as it is.
std::string DescribeReadFailureInWindow(const ReadFailure& failure);

// The sections a read met. The reader leaves the fields of a missing section as they were; the
// loader refuses a file that lacks what a calculation needs.
struct SectionsRead {
  std::array<bool, kSectionKeywords.size()> present{};  // by Section
  int layerParameterCount = 0;                          // the count lines of the layer sections
  int layerPolylineCount = 0;
};

// The reason of a real that its field cannot hold: "point 14: -1e+308 does not fit its field
// (0 or a magnitude from 1e-100 to 9.999999999e+98)". `object` names the object whose line holds
// it ("point 14"), empty for a section's own line; `digits` are the field's significant digits.
std::string ValueOutOfFieldReason(std::string_view object, double value, int digits);

// What a file read without a failure into `model` lacks for a calculation: a model rectangle with
// room inside, a ground surface (a SCHICHTPOLYGON section with a layer), the soil values of its
// layers, the mesh sections or the target. The failure names the section (line 0); its reason is
// empty when nothing lacks.
ReadFailure WhatTheProjectLacks(const SectionsRead& sections, const ModelArrays& model);

// Reads lines until a data line (first byte at least "+") and returns true with it in `line`,
// without trailing blanks. Returns false at the end of the input (status 0, `line` unchanged)
// and on a failure (status -1): an input that cannot be queried or read, or a data line with
// anything but blanks beyond kMaxLineLength. Any other line longer than that is cut there.
bool ReadNextDataLine(LineReader& input, std::string& line, int& status);

// Reads a data file from an input the caller opened, section by section, into the model:
// status 0 after the AUTOTYP section, -1 on any failure, after which the model holds a partly
// read file and must not be used. Fields the file does not carry keep their values. Keeps no
// state between calls, so a caller may read into a scratch model and keep it only on success.
// Every value the writer could not write back (an integer too wide for its field) is a
// failure. On a failure, `failure` (when given) tells where and why; `sections` (when given)
// tells which sections were read.
void ReadDataFile(LineReader& input, ModelArrays& model, int& status, ReadFailure* failure = nullptr,
                  SectionsRead* sections = nullptr);

}  // namespace zor
