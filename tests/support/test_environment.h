// What every test program sets up for itself instead of relying on the environment of its run:
// the folder for pictures to look at, and the LeakSanitizer suppressions of system libraries.
#pragma once

#include <string>

namespace zor::test {

// The folder tests write their pictures into (created on first use): ZOR_PICTURE_DIR when set,
// else build/pictures.
const std::string& PictureDir();

}  // namespace zor::test

// Include in exactly one file of a test program (its main). LeakSanitizer drops a leak when any
// frame of its allocation matches a suppression, and our event handlers run inside the event
// dispatch of Qt and GLib: a suppression naming one of those libraries would hide our own leaks
// among theirs. So a suppression names only a library that never runs our code, for a leak it
// keeps itself; offscreen, Qt leaks nothing the tests see.
//   libdbus-1: the buffer of the session-bus connection Qt's xcb platform opens under a display
//   server (xvfb-run), never freed.
#define ZOR_DEFINE_SANITIZER_DEFAULTS \
  extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
