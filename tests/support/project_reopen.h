// After a save through the window: does the project file reopen as the project that was saved?
// Not only that it reads: it must give the same objective and the same mesh, and calculate alike.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "model/model_arrays.h"

namespace zor::test {

// Opens the project file as the program opens it over the project in the window (the reader, the
// mesh topology and point variables, the window's calculation settings kept; messages go to a
// quiet platform) and compares it with `saved`, the project in the window: the objective
// (ZielFlag), the mesh type and counts, every element's corners and edges, every edge's type, ends
// and elements, every point's degree of freedom and dependency, and the displacement edges. Then
// both are calculated once, `saved` as its own file would hold it, and must place every point
// alike (points the calculation derives from others included) and reach the same target.
::testing::AssertionResult ReopensAsSaved(const std::filesystem::path& projectFile, const ModelArrays& saved);

// The data file at `file` opened as the window opens it over the project `window` (its settings
// and optimisation record kept, no first-load defaults) and calculated once with an analysis of
// its own, quietly: what calculating the written file again gives. Null when it does not open.
std::unique_ptr<ModelArrays> CalculateWrittenFile(const std::filesystem::path& file,
                                                  const ModelArrays& window);

// The data file of `model` (the calculation input) written into `folder` and calculated again
// with CalculateWrittenFile.
std::unique_ptr<ModelArrays> CalculateAsWritten(const ModelArrays& model,
                                                const std::filesystem::path& folder);

}  // namespace zor::test
