// The input filter of long runs, installed on the application.
#include "qt/qt_long_run_input_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace zor::qt {
namespace {

constexpr int kPollIntervalMs = 20;

bool IsUserInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    case QEvent::Close:
      // The close box; a close the program asks for itself is not spontaneous.
      return event->spontaneous();
    default:
      return false;
  }
}

// Whether the object lies in the modal window that is open now (a message box of the run).
bool InActiveModalWindow(QObject* watched) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == modal;
  if (auto* window = qobject_cast<QWindow*>(watched)) return window == modal->windowHandle();
  return false;
}

// The top-level widget an event goes to: the close box reaches the platform window first.
QWidget* TopLevelWidgetOf(QObject* watched) {
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window();
  if (auto* window = qobject_cast<QWindow*>(watched)) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowHandle() == window) return widget;
    }
  }
  return nullptr;
}

}  // namespace

void LongRunInputFilter::Begin() {
  if (depth_++ > 0) return;
  escapePressed_ = false;
  closeAfterRun_.clear();
  sinceLastPoll_.invalidate();
  qApp->installEventFilter(this);
}

void LongRunInputFilter::End() {
  if (depth_ == 0 || --depth_ > 0) return;
  qApp->removeEventFilter(this);
  // The close asked for during the run, after the command that ran has returned.
  if (closeAfterRun_) QMetaObject::invokeMethod(closeAfterRun_.data(), &QWidget::close, Qt::QueuedConnection);
  closeAfterRun_.clear();
}

void LongRunInputFilter::KeepAlive() {
  if (depth_ == 0) return;
  if (!sinceLastPoll_.isValid() || sinceLastPoll_.elapsed() >= kPollIntervalMs) {
    QCoreApplication::processEvents();
    sinceLastPoll_.start();
  }
}

bool LongRunInputFilter::CancelRequested() {
  if (depth_ == 0) return false;
  KeepAlive();
  return escapePressed_;
}

bool LongRunInputFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event) || InActiveModalWindow(watched)) return false;
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    escapePressed_ = true;
  }
  if (event->type() == QEvent::Close) {
    escapePressed_ = true;
    if (QWidget* window = TopLevelWidgetOf(watched)) closeAfterRun_ = window;
  }
  return true;
}

}  // namespace zor::qt
