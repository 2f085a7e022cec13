// The objective the batch program zor-calc of the build calculates for a project file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace zor::test {

// Runs zor-calc (ZOR_BIN_DIR) on the project file, in the file's folder where it writes its
// results, and reads the target value of its machine line ("targetValue=X", the shortest text
// that reads back as the same double). Fails, with zor-calc's output, when the program is not
// known, does not end as usable (status 0) or prints no target value.
::testing::AssertionResult ZorCalcTargetValue(const std::filesystem::path& project, double& targetValue);

}  // namespace zor::test
