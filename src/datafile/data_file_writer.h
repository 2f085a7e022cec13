// The data-file writer: the whole model as the keyword-structured project or calculation file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "datafile/data_file_format.h"
#include "datafile/text_io.h"
#include "model/model_arrays.h"

namespace zor {

// Extensions of the project file and of the calculation input file.
inline constexpr std::string_view kProjectFileExtension = "zor0";
inline constexpr std::string_view kInputFileExtension = "zor ";

// The derived path of the project file ("zor0": projectFilePath) or of the calculation input
// ("zor": inputFilePath), without trailing blanks; basePath and the extension joined by "."
// while that name is not derived.
std::filesystem::path DataFilePath(const ProjectSettingsRecord& settings, std::string_view extension);

// Writes the model into the file named by DataFilePath, replacing it only when the whole file
// was written. Returns 0, or -1 when nothing was replaced (the file cannot be created or
// written, it is read-only, a value cannot be written, or a count exceeds its array); `error`
// (when given) tells which. Once the file is written, sets layer 1 active and normalises the
// mesh points in memory, as the written file shows them; on -1 the model is unchanged.
int WriteDataFile(std::string_view extension, ModelArrays& model, FileWriteError* error = nullptr);

// The first value the writer could not write into its field: a real whose exponent would need
// three digits, a non-finite real, or an integer too wide. `value` is empty when none was met.
struct UnwritableValue {
  Section section = Section::kMinMax;
  int object = 0;     // the number of the object whose line holds it; 0 for a section's own line
  std::string value;  // as the shortest text that reads back as it
};

// Writes the same lines into any output; 0 or -1 as above. On -1 the output holds a partial
// file that must be thrown away, and `unwritable` (when given) names the value that could not be
// written, if a value was the cause. The first form normalises the model in memory as
// WriteDataFile does; the second leaves it alone and writes what the first would.
int WriteDataFileTo(TextOutput& output, std::string_view extension, ModelArrays& model);
int WriteDataFileTo(TextOutput& output, std::string_view extension, const ModelArrays& model,
                    UnwritableValue* unwritable = nullptr);

// Layer 1 active and the mesh points normalised, as a written file shows them.
void NormaliseAsWritten(ModelArrays& model);

}  // namespace zor
