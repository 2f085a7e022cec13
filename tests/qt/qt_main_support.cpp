// Entry point of the Qt tests: one QApplication for the whole program, always without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <locale>

namespace {

QtMessageHandler gQtMessages = nullptr;

// The offscreen platform says for every dialog that it cannot size windows to their hints.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  if (gQtMessages) gQtMessages(type, context, message);
}

// An object of ours that the leak probe leaves behind: its size names it in the leak report.
struct LeakProbeRecord {
  char bytes[4321];
};

// Run as the leak probe (ZOR_LEAK_PROBE set): a handler that Qt's event dispatch calls allocates a
// record of ours and forgets it, for the test that the sanitizer build's leak check reports it.
int RunLeakProbe(QApplication& app) {
  QTimer::singleShot(0, &app, [] {
    auto* forgotten = new LeakProbeRecord{};
    asm volatile("" : : "r"(forgotten) : "memory");  // the allocation stays in the program
    QCoreApplication::quit();
  });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  gQtMessages = qInstallMessageHandler(QuietOffscreenNotes);
  // The offscreen platform also serves the test discovery, which runs without the test environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  if (std::getenv("ZOR_LEAK_PROBE")) return RunLeakProbe(app);
  // QApplication sets the C locale from the environment; the tests run under a German one.
  std::setlocale(LC_ALL, "");
  try {
    std::locale::global(std::locale(""));
  } catch (const std::exception&) {
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
