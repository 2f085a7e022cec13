// The program's main window: menu bar, toolbar and status bar built from the command tables, the
// drawing area below the toolbar, and the state the commands and mouse handlers share.
#pragma once

#include <QMainWindow>
#include <map>

#include "qt/qt_window_system.h"
#include "ui/main_window_state.h"

class QLabel;
class QMenu;
class QToolBar;

namespace zor::qt {

class PlotWidget;
class QtPlatformServices;
class StatusStrip;

class QtMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit QtMainWindow(QWidget* parent = nullptr);
  ~QtMainWindow() override;

  ui::MainWindowState& State() { return state_; }
  QtWindowSystem& WindowSystem() { return windowSystem_; }

  // The core's services show their messages over this window, their status line in part 0 and
  // read ESC through the same filter as the long runs of the commands.
  void ConnectPlatform(QtPlatformServices& platform);

  PlotWidget* Plot() const { return plot_; }
  QToolBar* Toolbar() const { return toolbar_; }
  StatusStrip* Status() const { return status_; }
  QLabel* StatusPart(int part) const;
  // The popup at a position of the menu bar (0 to 8), or nullptr.
  QMenu* Popup(int position) const;
  // A command's menu item or toolbar button, or nullptr when it has none.
  QAction* MenuAction(ui::CommandId commandId) const;
  QAction* ToolbarAction(ui::CommandId commandId) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Unsaved changes are asked about before the window closes; "Abbrechen" keeps it open.
  void closeEvent(QCloseEvent* event) override;
  // ESC ends a pending mouse command.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildAccelerators();
  void ClientAreaChanged();
  void Send(ui::CommandId commandId);

  QtWindowSystem windowSystem_;
  ui::MainWindowState state_;
  PlotWidget* plot_ = nullptr;
  StatusStrip* status_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  std::map<ui::CommandId, QAction*> menuActions_;
  std::map<ui::CommandId, QAction*> toolbarActions_;
};

}  // namespace zor::qt
