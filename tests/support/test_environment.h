// What every test program sets up for itself instead of relying on the environment of its run:
// the folder for pictures to look at, and where the standard examples are. (The sanitizer settings of the Qt
// programs, tests included, are in cmake/qt_sanitizer_defaults.cpp.)
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zor::test {

// The folder tests write their pictures into (created on first use): ZOR_PICTURE_DIR when set,
// else build/pictures.
const std::string& PictureDir();

// The standard examples (examples/*.zor0 of the source tree), sorted by name.
std::vector<std::filesystem::path> StandardExamples();

}  // namespace zor::test
