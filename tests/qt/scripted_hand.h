// A hand that answers the window's modal dialogs, message boxes, file boxes and print dialogs as
// they come up while a command runs: from a script of answers in order (the road through the
// window) or, when the script is empty, with a fallback (the monkey's random answers, or every
// window confirmed as it comes).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QMessageBox;

namespace zor::qt::test {

// The name a modal window is known by: "dialog_<template id>" for the program's dialogs,
// "message:<text>" for message boxes, "file" for file boxes, "print" for the print dialog.
QString ModalName(QWidget* modal);

// Lets the events run until `reached` holds, and says whether it does. A watchdog ends the wait
// when nothing reaches it for a minute: a hung run, not a slow machine.
bool WaitUntil(const std::function<bool()>& reached);

// Lets every event posted so far run (and whatever they post at a higher priority).
void RunPostedEvents();

// Answers: fill in a dialog's controls and press its buttons by control id.
void SetEdit(QWidget* dialog, int controlId, const QString& text);
void SetChecked(QWidget* dialog, int controlId, bool checked);
void ClickControl(QWidget* dialog, int controlId);
void PressKey(QWidget* modal, Qt::Key key);
// Message boxes: presses the button with the given role, e.g. QMessageBox::Yes.
void PressMessageButton(QWidget* box, int standardButton);
// File boxes: chooses the path and accepts.
void ChooseFile(QWidget* box, const QString& path);

class ScriptedHand : public QObject {
 public:
  using Answer = std::function<void(QWidget* modal)>;

  ScriptedHand();
  ~ScriptedHand() override;

  // The next modal window must be named `expected` (ModalName; a prefix is enough) and gets `answer`.
  void Expect(const QString& expected, Answer answer);
  // What answers a modal window when the script is empty. Without one, such a window is recorded
  // as unexpected and escaped.
  void SetFallback(Answer answer) { fallback_ = std::move(answer); }
  // Every window not in the script confirmed with Return, after typing the texts into its edits.
  void ConfirmAll(std::map<int, QString> typing = {});
  // Lets the events run until every window of the script has come and been answered, or until
  // the window has settled with none open and no answer running: then nothing more comes.
  void WaitForScript();

  int Pending() const { return static_cast<int>(script_.size()); }
  // Modal windows that came without an answer, or other than the script expected.
  const QStringList& Unexpected() const { return unexpected_; }
  int Answered() const { return answered_; }
  // The names of the windows answered so far, in order (the first line of a message).
  const QStringList& History() const { return history_; }

 private:
  void Tick();
  bool Answering(const QWidget* modal) const;

  struct Step {
    QString expected;
    Answer answer;
  };
  QTimer timer_;
  std::deque<Step> script_;
  Answer fallback_;
  QStringList unexpected_;
  QStringList history_;
  // The windows whose answer is scheduled or still running: one answer at a time for each, so
  // that an answer letting the events run (a resize, a message box it opens) is not answered
  // over.
  std::vector<QPointer<QWidget>> answering_;
  int answered_ = 0;
};

// Answers ready to give.
// Types the texts into the dialog's edits (control id, text) and presses OK.
ScriptedHand::Answer TypeAndOk(std::vector<std::pair<int, QString>> values);
// Presses the message box's button, e.g. QMessageBox::Yes.
ScriptedHand::Answer PressButton(int standardButton);

// Waits until every window of the hand's script has come and been answered, and expects that no
// other came.
void ExpectScriptDone(ScriptedHand& hand);

}  // namespace zor::qt::test
