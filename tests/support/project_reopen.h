// After a save through the window: does the project file reopen as the project that was saved?
// Not only that it reads: it must give the same objective and the same mesh, and calculate alike.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace zor::test
