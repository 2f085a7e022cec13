// Terminal output of zor-calc and the SIGINT handling of an optimisation.
#include "app/console.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "analysis/calculation.h"

namespace zor::app {
namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void OnInterrupt(int) {
  interrupted = 1;
}

constexpr double kProgressInterval = 0.25;  // seconds between two progress lines

// The columns of the terminal on standard error.
std::size_t TerminalColumns() {
  winsize size{};
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// The UTF-8 text cut to at most `columns` characters, so that "\r" can return to its start.
std::string CutToColumns(const std::string& text, std::size_t columns) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (!continuation && ++characters > columns) return text.substr(0, i);
  }
  return text;
}

}  // namespace

ConsolePlatform::ConsolePlatform() : terminal_(::isatty(STDERR_FILENO) == 1) {
  echoToStderr = true;
}

int ConsolePlatform::ShowMessage(int textId, int captionId, int style) {
  EndProgress();
  return HeadlessPlatform::ShowMessage(textId, captionId, style);
}

int ConsolePlatform::ShowMessageText(const std::string& text, int captionId, int style) {
  EndProgress();
  // Every other box is a message, as the window shows it.
  if (captionId != kCaptionResults) return HeadlessPlatform::ShowMessageText(text, captionId, style);
  std::string shown = text;
  for (char& c : shown) {
    if (c == '\r') c = '\n';
  }
  std::cout << shown << '\n';
  messageTexts.push_back(text);
  return kButtonOk;
}

void ConsolePlatform::ShowStatusText(const std::string& text) {
  statusText = text;
  if (!terminal_) return;
  const double now = ClockSeconds();
  if (shown_ && now - lastShown_ < kProgressInterval) return;
  shown_ = true;
  lastShown_ = now;
  std::cerr << '\r' << CutToColumns(text, TerminalColumns() - 1) << "\x1b[K" << std::flush;
}

bool ConsolePlatform::CancelRequested() {
  return interrupted != 0;
}

void ConsolePlatform::EndProgress() {
  if (!shown_) return;
  std::cerr << "\r\x1b[K" << std::flush;
  shown_ = false;
}

void CancelOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // The handler runs once; the next SIGINT finds the default action again.
  action.sa_flags = SA_RESETHAND;
  ::sigaction(SIGINT, &action, nullptr);
}

void RestoreInterrupt() {
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace zor::app
