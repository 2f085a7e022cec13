// The main window shown for mouse tests on the real plot widget: world points as widget pixels,
// waiting for a display server, screenshots as the screen shows them, and modal dialogs
// confirmed as they come up.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "qt/qt_main_window.h"
#include "qt/qt_plot_widget.h"
#include "support/test_environment.h"
#include "support/test_platform.h"

namespace zor::qt {

class QtMouseFixture : public ::testing::Test {
 protected:
  QtMouseFixture() {
    window.resize(1200, 800);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  PlotWidget* Plot() const { return window.Plot(); }
  ui::MainWindowState& State() { return window.State(); }
  std::string Status(int part) const { return window.StatusPart(part)->text().toStdString(); }
  // The widget pixel of a world point.
  QPoint At(gfx::WorldPoint p) {
    gfx::Point pixel;
    EXPECT_TRUE(gfx::WorldToScreen(State().currentView, p, pixel));
    return QPoint(pixel.x, pixel.y - Plot()->ClientTop());
  }
  // A move without a button warps the pointer, which a display server reports a little later.
  static void WaitFor(const std::function<bool()>& reached) {
    for (int i = 0; i < 100 && !reached(); ++i) QTest::qWait(10);
  }
  // What the screen shows: on a display server the window's pixels read back from it, offscreen
  // the widgets rendered.
  QImage Screenshot() {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return window.grab().toImage();
    return window.screen()->grabWindow(window.winId()).toImage();
  }
  void Save(const QImage& image, const std::string& name) {
    image.save(QString::fromStdString(test::PictureDir() + "/" + name));
  }

  // Confirms every modal dialog (the calculation settings, the object dialogs) as it comes up,
  // after typing the given texts into its edits.
  void ConfirmDialogs(const std::function<void()>& action, std::map<int, QString> typing = {}) {
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [typing] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      for (const auto& [id, text] : typing) {
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("control_%1").arg(id)))
          edit->setText(text);
      }
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    confirm.start(20);
    action();
    confirm.stop();
    Settle();
  }

  test::TestPlatform platform;
  QtMainWindow window;
};

}  // namespace zor::qt
