// The main window built from the command tables.
#include "qt/qt_main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include "qt/qt_platform_services.h"
#include "qt/qt_plot_widget.h"
#include "qt/qt_status_strip.h"
#include "qt/qt_toolbar_icons.h"
#include "ui/command_table.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/project_changes.h"
#include "ui/main_window.h"
#include "ui/mouse/mouse_input.h"
#include "ui/text_limits.h"

namespace zor::qt {
namespace {

constexpr int kToolbarIconSize = 20;
// The window title is cut to this many characters.
constexpr std::size_t kTitleCharacters = 100;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

QtMainWindow::QtMainWindow(QWidget* parent)
    : QMainWindow(parent), windowSystem_(*this), state_(windowSystem_) {
  setObjectName(QStringLiteral("zor"));
  setWindowIcon(ApplicationIcon());
  // The toolbar is fixed: no menu to hide it.
  setContextMenuPolicy(Qt::PreventContextMenu);
  ui::InstallCommandDispatcher(state_);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  plot_ = new PlotWidget(state_, central);
  status_ = new StatusStrip(central);
  layout->addWidget(plot_, 1);
  layout->addWidget(status_);
  setCentralWidget(central);
  // Every resize of the drawing area recomputes the client area and passes it to the program.
  plot_->onResize = [this] { ClientAreaChanged(); };

  BuildMenus();
  BuildToolbar();
  // This must follow BuildMenus: shortcuts are attached only to existing menu actions.
  BuildAccelerators();

  // The program's folder is passed as file-system bytes (QFile::encodeName), not as Qt's decoded
  // string.
  ui::CreateMainWindow(state_, QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  // The title is read after CreateMainWindow, so it shows the program title as that call leaves
  // it.
  setWindowTitle(Text(ui::CutToCharacters(state_.ProgramTitle, kTitleCharacters)));
}

QtMainWindow::~QtMainWindow() = default;

void QtMainWindow::ConnectPlatform(QtPlatformServices& platform) {
  platform.SetParentWindow(this);
  platform.SetStatusTextHandler(
      [this](const std::string& text) { windowSystem_.SetStatusText(ui::kStatusPartText, text); });
  windowSystem_.SetLongRunInput(platform.LongRunInput());
}

QLabel* QtMainWindow::StatusPart(int part) const {
  return status_->Part(part);
}

QMenu* QtMainWindow::Popup(int position) const {
  const QList<QAction*> titles = menuBar()->actions();
  // Menu-bar positions follow table order; any position outside the menu bar gives nullptr.
  return position >= 0 && position < titles.size() ? titles[position]->menu() : nullptr;
}

QAction* QtMainWindow::MenuAction(ui::CommandId commandId) const {
  const auto it = menuActions_.find(commandId);
  return it == menuActions_.end() ? nullptr : it->second;
}

QAction* QtMainWindow::ToolbarAction(ui::CommandId commandId) const {
  const auto it = toolbarActions_.find(commandId);
  return it == toolbarActions_.end() ? nullptr : it->second;
}

void QtMainWindow::Send(ui::CommandId commandId) {
  ui::SendCommand(state_, commandId);
}

void QtMainWindow::BuildMenus() {
  // Counts popups in table order, so each popup's aboutToShow lambda captures its own menu-bar
  // index.
  int position = 0;
  for (const ui::PopupMenu& popup : ui::MenuBarTable()) {
    QMenu* menu = menuBar()->addMenu(Text(ui::PopupTitle(popup)));
    // The help texts go to part 0 of our own status bar: no status tips, which would replace it.
    connect(menu, &QMenu::aboutToShow, this,
            [this, position] { ui::ShowMenuSelectHelp(windowSystem_, position); });
    // Closing a popup resets the help to entry 0.
    connect(menu, &QMenu::aboutToHide, this, [this] { ui::ShowMenuSelectHelp(windowSystem_, 0); });
    connect(menu, &QMenu::hovered, this,
            [this](QAction* action) { ui::ShowMenuSelectHelp(windowSystem_, action->data().toInt()); });
    menu->installEventFilter(this);  // greyed items get no hover signal, but have their help too
    for (const ui::CommandId id : popup.commands) {
      QAction* action = menu->addAction(Text(ui::MenuItemText(id)));
      // The command id stored as data lets the hover signal and the event filter map an action
      // back to its help text.
      action->setData(static_cast<int>(id));
      connect(action, &QAction::triggered, this, [this, id] { Send(id); });
      // If a command appears in more than one popup, only its last action is kept here.
      menuActions_[id] = action;
    }
    ++position;
  }
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only disabled items under the mouse are handled here, since enabled ones already raise
  // `hovered`; the event is always passed on unchanged.
  if (event->type() == QEvent::MouseMove) {
    auto* menu = qobject_cast<QMenu*>(watched);
    const QAction* action =
        menu ? menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) : nullptr;
    if (action && !action->isEnabled()) ui::ShowMenuSelectHelp(windowSystem_, action->data().toInt());
  }
  return QMainWindow::eventFilter(watched, event);
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
  if (ui::MayCloseMainWindow(state_)) {
    event->accept();
  } else {
    // Ignoring the event keeps the window open when the program refuses the close.
    event->ignore();
  }
}

void QtMainWindow::keyPressEvent(QKeyEvent* event) {
  // Escape is taken only without modifiers and while a mouse mode is active; any other key, or
  // Escape outside a mouse mode, goes to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      state_.MouseMode != ui::kMouseNone) {
    event->accept();
    ui::HandleEscapeKey(state_);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void QtMainWindow::BuildToolbar() {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("toolbar"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
  addToolBar(Qt::TopToolBarArea, toolbar_);
  for (const ui::ToolbarEntry& entry : ui::ToolbarTable()) {
    if (entry.kind == ui::ToolbarEntryKind::kSeparator ||
        entry.kind == ui::ToolbarEntryKind::kHiddenSeparator) {
      // A hidden separator is still added, only made invisible.
      toolbar_->addSeparator()->setVisible(entry.kind == ui::ToolbarEntryKind::kSeparator);
      continue;
    }
    const ui::CommandId id = entry.commandId;
    // Separate from the menu item: a disabled command's button is hidden, its menu item only greyed.
    QString label = Text(ui::HasMenuItem(id) ? ui::MenuItemText(id) : ui::CommandTooltip(id));
    // The '&' mnemonic markers of menu texts are removed so they do not appear in the button
    // label.
    label.remove(QLatin1Char('&'));
    QAction* action = toolbar_->addAction(ToolbarIcon(entry.image), label.trimmed());
    action->setData(static_cast<int>(id));
    action->setToolTip(Text(ui::CommandTooltip(id)));
    // Only check-button entries toggle; all others are plain push actions.
    action->setCheckable(entry.kind == ui::ToolbarEntryKind::kCheckButton);
    connect(action, &QAction::triggered, this, [this, id] { Send(id); });
    toolbarActions_[id] = action;
  }
}

void QtMainWindow::BuildAccelerators() {
  // Sequences are grouped per command first because each setShortcuts call replaces the earlier
  // ones; a command with two table rows gets both keys.
  std::map<ui::CommandId, QList<QKeySequence>> keys;
  for (const ui::Accelerator& accelerator : ui::AcceleratorTable()) {
    keys[accelerator.commandId].append(QKeySequence(QString::fromLatin1(accelerator.keys)));
  }
  for (const auto& [id, sequences] : keys) {
    QAction* action = MenuAction(id);
    if (!action) continue;
    action->setShortcuts(sequences);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);  // active whether or not a menu is open
  }
}

void QtMainWindow::ClientAreaChanged() {
  // The drawing area's client pixels start at the top of the toolbar (see PlotWidget).
  const int menuBottom = menuWidget() ? menuWidget()->geometry().bottom() + 1 : 0;
  ui::ClientArea area;
  // The toolbar height is the gap between the menu bar and the central widget, clamped at 0 when
  // there is no gap.
  area.toolbarHeight = std::max(0, centralWidget()->y() - menuBottom);
  area.statusHeight = status_->height();
  area.width = plot_->width();
  // The client height spans toolbar, plot and status strip: with 30, 400 and 22 pixels it is 452.
  area.height = area.toolbarHeight + plot_->height() + area.statusHeight;
  // The plot learns its client offset before the program is told the new size.
  plot_->SetClientTop(area.toolbarHeight);
  ui::ResizeMainWindow(state_, area);
}

}  // namespace zor::qt
