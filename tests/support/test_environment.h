// What every test program sets up for itself instead of relying on the environment of its run:
// the folder for pictures to look at, and the LeakSanitizer suppressions of system libraries.
#pragma once

#include <string>

namespace zor::test {

// The folder tests write their pictures into (created on first use): ZOR_PICTURE_DIR when set,
// else build/pictures.
const std::string& PictureDir();

}  // namespace zor::test

// Include in exactly one file of a test program (its main): leaks that system libraries keep for
// the life of the process (Qt's plugins, fontconfig, the C library's locale tables) are not ours.
#define ZOR_DEFINE_SANITIZER_DEFAULTS                                                              \
  extern "C" const char* __lsan_default_suppressions() {                                        \
    return "leak:libfontconfig.so\nleak:libfreetype.so\nleak:libglib-2.0.so\nleak:libQt6Core.so\n" \
           "leak:libQt6Gui.so\nleak:libQt6Widgets.so\nleak:libqoffscreen.so\nleak:libdbus-1.so\n" \
           "leak:__argz_add_sep\nleak:_nl_make_l10nflist\n";                                     \
  }
