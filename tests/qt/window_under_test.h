// The program's main window as the program sets it up (its Qt platform services installed, shown
// at a fixed size offscreen), with a scripted hand for the modal windows its commands open.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "platform/services.h"
#include "qt/qt_main_window.h"
#include "qt/qt_platform_services.h"
#include "scripted_hand.h"

namespace zor::qt::test {

struct WindowUnderTest {
  WindowUnderTest() {
    window.ConnectPlatform(platform);
    window.resize(1200, 800);
    window.show();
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

  QtPlatformServices platform;
  ScopedPlatform installed{platform};
  QtMainWindow window;
  ScriptedHand hand;
};

}  // namespace zor::qt::test
