// The program's main window as the program sets it up (its Qt platform services installed, shown
// at a fixed size), with a scripted hand for the modal windows its commands open, and what the
// tests do with it: choose menu items, click world points on the plot widget, take screenshots.
// On a display server (QT_QPA_PLATFORM=xcb under xvfb-run) the screenshots show the real window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "graphics/plot_view.h"
#include "platform/services.h"
#include "qt/qt_main_window.h"
#include "qt/qt_platform_services.h"
#include "qt/qt_plot_widget.h"
#include "scripted_hand.h"
#include "support/test_environment.h"

namespace zor::qt::test {

struct WindowUnderTest {
  WindowUnderTest() {
    window.ConnectPlatform(platform);
    window.resize(1200, 800);
    window.show();
    EXPECT_TRUE(WaitUntil([this] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    Settle();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Every command item of the menus, submenus included.
  std::vector<QAction*> MenuItems() const {
    std::vector<QAction*> items;
    std::vector<QMenu*> menus;
    for (int position = 0; position <= 8; ++position) {
      if (QMenu* popup = window.Popup(position)) menus.push_back(popup);
    }
    while (!menus.empty()) {
      QMenu* menu = menus.back();
      menus.pop_back();
      for (QAction* action : menu->actions()) {
        if (action->menu()) {
          menus.push_back(action->menu());
        } else if (!action->isSeparator()) {
          items.push_back(action);
        }
      }
    }
    return items;
  }

  PlotWidget* Plot() const { return window.Plot(); }
  ui::MainWindowState& State() { return window.State(); }
  ModelArrays& Model() { return State().Model(); }
  std::string Status(int part) const { return window.StatusPart(part)->text().toStdString(); }

  // Chooses a command from its menu, as a click on the item does.
  void Menu(ui::CommandId commandId) {
    QAction* item = window.MenuAction(commandId);
    ASSERT_NE(item, nullptr) << commandId;
    ASSERT_TRUE(item->isEnabled()) << "command " << commandId << " is greyed";
    item->trigger();
    Settle();
  }
  // The plot widget's pixel of a world point.
  QPoint At(gfx::WorldPoint p) {
    gfx::Point pixel;
    EXPECT_TRUE(gfx::WorldToScreen(State().currentView, p, pixel));
    return QPoint(pixel.x, pixel.y - Plot()->ClientTop());
  }
  void Click(gfx::WorldPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Plot(), button, Qt::NoModifier, At(p));
    Settle();
  }
  // Presses the left button at one pixel and moves it, held, through the middle to the other:
  // a drag waiting for its release.
  void PressAndDrag(QPoint from, QPoint to) {
    QTest::mousePress(Plot(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Plot(), (from + to) / 2);
    QTest::mouseMove(Plot(), to);
  }
  // "ZorNetz > Böschung" on the ground of the slope example, its mesh dialog answered beforehand:
  // P1 above the toe, P2 and P3 on the crest clicked, P4 pressed below the slope and dragged down
  // with the rubber curve in view. The pixel where the button is still held is returned.
  QPoint ClickSlopeAuxPointsAndHoldP4() {
    Menu(ui::CommandId::kSlopeMesh);
    ExpectScriptDone();
    Click({-3.0, 1.0});
    Click({16.0, 5.0});
    Click({13.0, 6.0});
    const QPoint control = At({4.0, -5.0});
    PressAndDrag(At({4.0, -1.0}), control);
    return control;
  }
  // What the screen shows: on a display server the window's pixels read back from it, offscreen
  // the widgets rendered.
  QImage Screenshot() {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return window.grab().toImage();
    return window.screen()->grabWindow(window.winId()).toImage();
  }
  // Saved into the picture folder under the file name.
  static void Save(const QImage& image, const std::string& name) {
    image.save(QString::fromStdString(zor::test::PictureDir() + "/" + name));
  }
  // What the screen shows once the events of the last step have run, saved under the file name.
  void Shoot(const std::string& name) {
    Settle();
    Save(Screenshot(), name);
  }

  // Runs the action with every modal window it opens confirmed (Return) after typing the texts
  // into the window's edits of those ids.
  void ConfirmDialogs(const std::function<void()>& action, std::map<int, QString> typing = {}) {
    hand.ConfirmAll(std::move(typing));
    action();
    hand.SetFallback(nullptr);
    Settle();
  }
  // Waits until the hand has answered every window it was told to expect, and checks that no
  // other came.
  void ExpectScriptDone() { zor::qt::test::ExpectScriptDone(hand); }

  QtPlatformServices platform;
  ScopedPlatform installed{platform};
  QtMainWindow window;
  ScriptedHand hand;
};

// The window as a test fixture; a modal window the test did not expect fails the test.
class WindowTest : public ::testing::Test, public WindowUnderTest {
 protected:
  void TearDown() override {
    EXPECT_TRUE(hand.Unexpected().isEmpty()) << hand.Unexpected().join(QStringLiteral("; ")).toStdString();
  }
};

}  // namespace zor::qt::test
