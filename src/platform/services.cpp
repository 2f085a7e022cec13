// The installed platform services, the headless implementation and the timer.
#include "platform/services.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>

#include "platform/string_table.h"
#include "version.h"

namespace zor {
namespace {

// The services that Platform() hands out. Null means the echoing headless default. InstallPlatform
// and ScopedPlatform set it, and the object pointed to is not owned here.
PlatformServices* installed = nullptr;
// NaN marks a timer that has not started yet. The first TimerSeconds call stores the clock reading
// here, and ResetTimer puts NaN back.
double timerOrigin = std::nan("");

// Built on first use as a function-local static, with echo switched on, so that messages still
// reach the terminal when nothing has been installed.
HeadlessPlatform& DefaultPlatform() {
  static HeadlessPlatform platform = [] {
    HeadlessPlatform p;
    p.echoToStderr = true;
    return p;
  }();
  return platform;
}

}  // namespace

int HeadlessPlatform::ShowMessage(int textId, int captionId, int style) {
  messages.push_back({textId, captionId, style});
  if (echoToStderr) {
    std::cerr << MessageTextForTerminal(captionId) << ": " << MessageTextForTerminal(textId) << '\n';
  }
  return Answer(style, true);
}

// The low four bits of the style choose the buttons; for example, 48 | 4 = 52 gives 4, a Yes/No
// question. Any other button set returns OK. Scripted answers are used only when the caller passes
// true, which ShowMessage does and ShowMessageWithCaption does not.
int HeadlessPlatform::Answer(int style, bool scripted) {
  const int buttons = style & 0x0F;
  if (buttons != kStyleYesNo && buttons != kStyleYesNoCancel) return kButtonOk;
  if (scripted && !scriptedAnswers.empty()) {
    const int answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    return answer;
  }
  return buttons == kStyleYesNo ? defaultYesNoAnswer : defaultYesNoCancelAnswer;
}

int HeadlessPlatform::ShowMessageText(const std::string& text, int captionId, int style) {
  return ShowMessageWithCaption(text, LoadString(captionId), style);
}

int HeadlessPlatform::ShowMessageWithCaption(const std::string& text, const std::string& caption, int style) {
  messageTexts.push_back(text);
  messageCaptions.push_back(caption);
  if (echoToStderr) {
    // The line breaks are converted on a copy, so the recorded text keeps its "\r" form.
    std::string shown = text;
    for (char& c : shown) {
      if (c == '\r') c = '\n';
    }
    std::cerr << caption << ":\n" << shown << '\n';
  }
  return Answer(style, false);
}

void HeadlessPlatform::Beep(int frequencyHz, int /*durationMs*/) {
  beeps.push_back(frequencyHz);
}

void HeadlessPlatform::ShowStatusText(const std::string& text) {
  statusText = text;
}

bool HeadlessPlatform::CancelRequested() {
  return cancel;
}

double HeadlessPlatform::ClockSeconds() {
  // A set clock hook replaces the steady clock, so tests can control the time.
  if (clock) return clock();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateStamp HeadlessPlatform::Today() {
  if (date) return date();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and + 1900 below.
  localtime_r(&now, &local);
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

PlatformServices& Platform() {
  return installed ? *installed : DefaultPlatform();
}

void InstallPlatform(PlatformServices* services) {
  installed = services;
}

// The guard remembers the pointer it replaces and puts it back on destruction, so nested guards
// must end in reverse order.
ScopedPlatform::ScopedPlatform(PlatformServices& services) : previous_(installed) {
  installed = &services;
}

ScopedPlatform::~ScopedPlatform() {
  installed = previous_;
}

int MessageBoxFromIds(int textId, int captionId, int style) {
  return Platform().ShowMessage(textId, captionId, style);
}

int MessageBoxWithText(const std::string& text, int captionId, int style) {
  return Platform().ShowMessageText(text, captionId, style);
}

int ShowMessageContent(const MessageContent& message) {
  // An empty composed text selects the string-table form by id.
  if (message.text.empty()) return MessageBoxFromIds(message.textId, message.captionId, message.style);
  return MessageBoxWithText(message.text, message.captionId, message.style);
}

int MessageBoxWithCaption(const std::string& text, const std::string& caption, int style) {
  return Platform().ShowMessageWithCaption(text, caption, style);
}

void Beep(int frequencyHz, int durationMs) {
  Platform().Beep(frequencyHz, durationMs);
}

void ShowStatusText(const std::string& text) {
  Platform().ShowStatusText(text);
}

bool CancelRequested() {
  return Platform().CancelRequested();
}

void KeepWindowAlive() {
  Platform().KeepAlive();
}

DateStamp DateStampToday() {
  return Platform().Today();
}

const std::string& ProgramTitle() {
  // Composed once, on the first call.
  static const std::string title = std::string(ZOR_FILE_DESCRIPTION) + " " + ZOR_PRODUCT_VERSION;
  return title;
}

// For example, a first call at clock 500.0 sets the origin and returns 0, and a later call at
// 502.5 returns 2.5.
double TimerSeconds() {
  const double now = Platform().ClockSeconds();
  if (std::isnan(timerOrigin)) timerOrigin = now;
  return now - timerOrigin;
}

void ResetTimer() {
  timerOrigin = std::nan("");
}

// The table text is copied and "\r" is turned into "\n", as ShowMessageWithCaption does with
// composed texts.
std::string MessageTextForTerminal(int id) {
  std::string text = LoadString(id);
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

}  // namespace zor
