// The data-file reader: fills the model arrays from a project or calculation file.
#pragma once

#include <string>

#include "datafile/text_io.h"
#include "model/model_arrays.h"

namespace zor {

// The most leading lines (keyword and stray lines) one read takes before it fails.
inline constexpr int kRoundLimit = 69;

// Reads lines until a data line (first byte at least "+") and returns true with it in `line`,
// without trailing blanks. Returns false at the end of the input (status 0, `line` unchanged)
// and on a failure (status -1): an input that cannot be queried or read, or a data line longer
// than kMaxLineLength. Skipped lines may be of any length.
bool ReadNextDataLine(LineReader& input, std::string& line, int& status);

// Reads a data file from an input the caller opened, section by section, into the model:
// status 0 after the AUTOTYP section, -1 on any failure, after which the model holds a partly
// read file and must not be used. Fields the file does not carry keep their values. Keeps no
// state between calls, so a caller may read into a scratch model and keep it only on success.
void ReadDataFile(LineReader& input, ModelArrays& model, int& status);

}  // namespace zor
