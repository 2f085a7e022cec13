// What every test program sets up for itself instead of relying on the environment of its run:
// the folder for pictures to look at. (The sanitizer settings of the Qt programs, tests included,
// are in cmake/qt_sanitizer_defaults.cpp.)
#pragma once

#include <string>

namespace zor::test {

// The folder tests write their pictures into (created on first use): ZOR_PICTURE_DIR when set,
// else build/pictures.
const std::string& PictureDir();

}  // namespace zor::test
