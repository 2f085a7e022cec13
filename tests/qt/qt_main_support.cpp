// Entry point of the Qt tests: one QApplication for the whole program, always without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <locale>

#include "support/test_environment.h"

ZOR_DEFINE_SANITIZER_DEFAULTS

namespace {

QtMessageHandler gQtMessages = nullptr;

// The offscreen platform says for every dialog that it cannot size windows to their hints.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  if (gQtMessages) gQtMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  gQtMessages = qInstallMessageHandler(QuietOffscreenNotes);
  // The offscreen platform also serves the test discovery, which runs without the test environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // QApplication sets the C locale from the environment; the tests run under a German one.
  std::setlocale(LC_ALL, "");
  try {
    std::locale::global(std::locale(""));
  } catch (const std::exception&) {
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
