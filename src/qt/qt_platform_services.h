// The core's platform services in the Qt program: message boxes over the main window, the beep,
// the status line of the optimisers, the cancel poll, the clock and the date.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <string>

#include "platform/services.h"
#include "qt/qt_long_run_input_filter.h"

namespace zor::qt {

// Icon and buttons of a message-box style: the low four bits choose the buttons (0 OK, 1 OK and
// Cancel, 3 Yes, No and Cancel, 4 Yes and No), the next four the icon (16 stop, 32 question,
// 48 exclamation, 64 information).
struct MessageBoxLook {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};
MessageBoxLook MessageBoxLookOfStyle(int style);

// Shows a modal message box over `parent` with the caption as its title; "\r" breaks lines.
// Returns 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No); Escape answers Cancel, else No, else OK.
int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, int style);

class QtPlatformServices : public PlatformServices {
 public:
  // Message boxes open over this window (the main window); none: they have no parent.
  void SetParentWindow(QWidget* parent) { parent_ = parent; }
  // Receives the texts of the status line (the main window puts them into its status bar).
  void SetStatusTextHandler(std::function<void(const std::string&)> handler) {
    statusHandler_ = std::move(handler);
  }
  // The main window begins and ends its long runs here; the cancel poll asks it.
  LongRunInputFilter& LongRunInput() { return longRunInput_; }

  int ShowMessage(int textId, int captionId, int style) override;
  int ShowMessageText(const std::string& text, int captionId, int style) override;
  int ShowMessageWithCaption(const std::string& text, const std::string& caption, int style) override;
  void Beep(int frequencyHz, int durationMs) override;
  void ShowStatusText(const std::string& text) override;
  bool CancelRequested() override { return longRunInput_.CancelRequested(); }
  void KeepAlive() override { longRunInput_.KeepAlive(); }
  double ClockSeconds() override;
  DateStamp Today() override;

 private:
  QPointer<QWidget> parent_;
  std::function<void(const std::string&)> statusHandler_;
  LongRunInputFilter longRunInput_;
};

}  // namespace zor::qt
