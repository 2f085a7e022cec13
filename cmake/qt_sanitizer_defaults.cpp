// The sanitizer settings of every program with Qt in it (the window, zor-render, the Qt tests),
// compiled into each of them in a sanitizer build.
//
// Leak reports carry whole stacks: Qt is built without frame pointers, and the fast unwinder
// stops in the first Qt frame, leaving a report that cannot tell Qt's allocations from ours.
//
// LeakSanitizer drops a leak when any frame of its allocation matches a suppression, and our
// event handlers run inside the event dispatch of Qt and GLib: a suppression naming one of those
// libraries would hide our own leaks among theirs. So a suppression names a library that never
// runs our code, or the Qt function that makes the allocation:
//   libdbus-1: the buffer of the session-bus connection Qt's xcb platform opens under a display
//   server (xvfb-run), never freed.
//   QThreadPoolPrivate::startThread: the thread data (QThreadData, 152 bytes) of a thread of
//   Qt's pool, which painting on an image starts. The thread frees it as it ends, through a
//   thread-specific key that Qt deletes when the process ends: a thread that ends after that,
//   on a loaded machine, leaves it behind.
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:QThreadPoolPrivate::startThread\n";
}
