// The program: the main window, maximised, with the project named on the command line opened.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services.h"
#include "platform/string_table.h"
#include "qt/qt_file_names.h"
#include "qt/qt_german_texts.h"
#include "qt/qt_main_window.h"
#include "qt/qt_platform_services.h"
#include "qt/qt_toolbar_icons.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace {

QtMessageHandler gQtMessages = nullptr;

// Without a display or a platform plugin Qt cannot even show a message box: the reason and the
// program's start-up message go to standard error, and the exit status is 1 instead of an abort.
void ReportFatalQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (gQtMessages) gQtMessages(type, context, message);
    return;
  }
  std::fprintf(stderr, "zor: %s\nzor: %s\n", message.toLocal8Bit().constData(),
               zor::LoadString(zor::ui::kTextStartupFailed).c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  gQtMessages = qInstallMessageHandler(ReportFatalQtMessages);
  QApplication app(argc, argv);
  zor::qt::InstallGermanQtTexts();  // the program speaks German only, whatever the system's locale
  // QApplication has taken its own options out of argv; what is left are the program's.
  if (argc > 2) {
    std::fprintf(stderr, "usage: zor [PROJECT.zor0]\n");
    return 2;
  }
  QApplication::setWindowIcon(zor::qt::ApplicationIcon());

  zor::qt::QtPlatformServices platform;
  zor::ScopedPlatform installed(platform);
  zor::qt::QtMainWindow window;
  window.ConnectPlatform(platform);
  // Maximised as the window manager does it; without one the size is set here.
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();

  const std::string project = zor::qt::CommandLineProject(argc, argv);
  if (!project.empty()) {
    // Opened once the window has its size, as the open command would be given in it.
    QTimer::singleShot(0, &window,
                       [&window, project] { zor::ui::OpenProjectAtStart(window.State(), project); });
  }
  return QApplication::exec();
}
