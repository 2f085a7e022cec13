// The terminal as zor-calc's window: message boxes as text, the status bar as a progress line on
// standard error, and Ctrl-C as the ESC key of a running optimisation.
#pragma once

#include <string>

#include "platform/services.h"

namespace zor::app {

class ConsolePlatform : public HeadlessPlatform {
 public:
  ConsolePlatform();
  // The result box goes to standard output, every other message to standard error, with its
  // caption; both after the progress line was cleared.
  int ShowMessage(int textId, int captionId, int style) override;
  int ShowMessageText(const std::string& text, int captionId, int style) override;
  // Rewrites the progress line in place, at most four times a second; only on a terminal.
  void ShowStatusText(const std::string& text) override;
  // Whether SIGINT arrived while CancelOnInterrupt was in force.
  bool CancelRequested() override;
  // Clears the progress line, so that what follows starts on a clean line.
  void EndProgress();

 private:
  bool terminal_ = false;
  bool shown_ = false;
  double lastShown_ = 0.0;
};

// From now on the first SIGINT only asks for a cancel; the second ends the process at once.
void CancelOnInterrupt();
// SIGINT ends the process again.
void RestoreInterrupt();

}  // namespace zor::app
