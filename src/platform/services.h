// The window-system services the core needs, behind one interface: message boxes by string
// ids, the beep, the cancel poll (ESC), the clock and the date. The GUI installs its own
// implementation; the command line and the tests use the headless one.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zor {

// Message-box styles and the ids of the buttons pressed.
inline constexpr int kStyleOk = 0;
inline constexpr int kStyleYesNoCancel = 3;
inline constexpr int kStyleYesNo = 4;
inline constexpr int kStyleQuestion = 32;
inline constexpr int kStyleExclamation = 48;
inline constexpr int kStyleInformation = 64;
inline constexpr int kButtonOk = 1;
inline constexpr int kButtonCancel = 2;
inline constexpr int kButtonYes = 6;
inline constexpr int kButtonNo = 7;

// String ids of the file-error message every file operation shows.
inline constexpr int kTextIoError = 23;     // "Lese oder Schreibfehler\r-> Projektende"
inline constexpr int kCaptionIoError = 24;  // "IO- Fehler"

struct DateStamp {
  int day = 1;
  int month = 1;
  int year = 2000;
};

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;
  // Shows a modal message box; returns the id of the button pressed.
  virtual int ShowMessage(int textId, int captionId, int style) = 0;
  // Shows a message box with a composed text (lines separated by "\r", as in the string table).
  virtual int ShowMessageText(const std::string& text, int captionId, int style) = 0;
  // Shows a message box whose caption is composed too (a caption that ends in a number).
  virtual int ShowMessageWithCaption(const std::string& text, const std::string& caption, int style) = 0;
  virtual void Beep(int frequencyHz, int durationMs) = 0;
  // Shows a text in the first part of the status bar (the optimisers' progress line).
  virtual void ShowStatusText(const std::string& text) = 0;
  // Whether the user asked to cancel a running optimisation (ESC).
  virtual bool CancelRequested() = 0;
  // Lets the window paint (and show the progress line) during a long computation that reads no
  // ESC; an ESC pressed meanwhile is kept for the next CancelRequested.
  virtual void KeepAlive() {}
  // A monotonic clock in seconds.
  virtual double ClockSeconds() = 0;
  // Today's date in local time.
  virtual DateStamp Today() = 0;
};

// Headless services: record every call, answer questions from a script, optionally print
// the message texts to stderr.
class HeadlessPlatform : public PlatformServices {
 public:
  struct Message {
    int textId = 0;
    int captionId = 0;
    int style = 0;
  };

  int ShowMessage(int textId, int captionId, int style) override;
  int ShowMessageText(const std::string& text, int captionId, int style) override;
  int ShowMessageWithCaption(const std::string& text, const std::string& caption, int style) override;
  void Beep(int frequencyHz, int durationMs) override;
  void ShowStatusText(const std::string& text) override;
  bool CancelRequested() override;
  double ClockSeconds() override;
  DateStamp Today() override;

  std::vector<Message> messages;
  std::vector<std::string> messageTexts;     // composed texts, in the order shown
  std::vector<std::string> messageCaptions;  // composed captions, in the order shown
  std::vector<int> beeps;                    // frequencies of the beeps
  std::string statusText;                    // the last status-bar text
  std::deque<int> scriptedAnswers;           // taken first for Yes/No and Yes/No/Cancel questions by id
  int defaultYesNoAnswer = kButtonYes;
  // A Yes/No/Cancel question without a scripted answer goes on without saving.
  int defaultYesNoCancelAnswer = kButtonNo;
  bool echoToStderr = false;
  bool cancel = false;
  std::function<double()> clock;    // empty: the steady clock
  std::function<DateStamp()> date;  // empty: the local date

 private:
  // The button a question is answered with: the next scripted answer (for the questions by
  // string id), else the default.
  int Answer(int style, bool scripted);
};

// The services of this process: the installed ones, else a headless default that echoes.
PlatformServices& Platform();
// Installs services (not owned); nullptr restores the default.
void InstallPlatform(PlatformServices* services);

// Installs services for the lifetime of the guard.
class ScopedPlatform {
 public:
  explicit ScopedPlatform(PlatformServices& services);
  ~ScopedPlatform();
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

 private:
  PlatformServices* previous_;
};

int MessageBoxFromIds(int textId, int captionId, int style);
int MessageBoxWithText(const std::string& text, int captionId, int style);

// A message a routine hands to its caller to show: a composed text, or (text empty) the
// string-table text `textId`.
struct MessageContent {
  std::string text;
  int textId = 0;
  int captionId = 0;
  int style = kStyleOk;
};
// Shows it as MessageBoxWithText or MessageBoxFromIds does; returns the button pressed.
int ShowMessageContent(const MessageContent& message);
int MessageBoxWithCaption(const std::string& text, const std::string& caption, int style);
void Beep(int frequencyHz, int durationMs);
void ShowStatusText(const std::string& text);
bool CancelRequested();
void KeepWindowAlive();
DateStamp DateStampToday();

// The program title: file description, one blank and product version.
const std::string& ProgramTitle();

// Wall-clock timer: seconds since its first use, which returns 0.
double TimerSeconds();
// Forgets the first use, so that the next call returns 0 again.
void ResetTimer();

// A message text for a terminal: the string-table text with its line breaks.
std::string MessageTextForTerminal(int id);

}  // namespace zor
