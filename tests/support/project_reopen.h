// After a save through the window: does the project file reopen as the project that was saved?
// Not only that it reads: it must give the same objective and the same mesh.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "model/model_arrays.h"

namespace zor::test {

// Opens the project file as the program opens it (reader, mesh topology, point variables; its
// messages go to a quiet platform) and compares it with the model it was saved from: the
// objective (ZielFlag), the mesh type and counts, every element's corners and edges, every edge's
// type, ends and elements, every point's degree of freedom, dependency and place (to the
// precision of the file), and the displacement edges.
::testing::AssertionResult ReopensAsSaved(const std::filesystem::path& projectFile, const ModelArrays& saved);

}  // namespace zor::test
