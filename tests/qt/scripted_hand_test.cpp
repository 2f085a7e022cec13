// The scripted hand answers by the state of the window, not by the clock: a window once while its
// answer runs, again only when it stays after that answer, and a wait for the script ends when
// the window has settled.
#include "scripted_hand.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace zor::qt::test {
namespace {

// A message box of its own, shown modal until answered.
int AskQuestion(const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), text, QMessageBox::Yes | QMessageBox::No);
  return box.exec();
}

// An answer that lets the events run for a long while before it presses its button, as a
// loaded machine does with an answer that resizes a window: the hand's timer fires inside it many
// times.
TEST(ScriptedHand, AnswersAWindowOnceWhileItsAnswerLetsTheEventsRun) {
  ScriptedHand hand;
  int answers = 0;
  hand.Expect(QStringLiteral("message:Weiter?"), [&answers](QWidget* box) {
    ++answers;
    QTest::qWait(1000);
    PressMessageButton(box, QMessageBox::Yes);
  });
  EXPECT_EQ(AskQuestion(QStringLiteral("Weiter?")), QMessageBox::Yes);
  ExpectScriptDone(hand);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(hand.History(), QStringList{QStringLiteral("message:Weiter?")});
}

// A window its answer leaves open (a refused value) is answered again, by the next step.
TEST(ScriptedHand, AnswersAWindowAgainWhenItStaysAfterItsAnswer) {
  ScriptedHand hand;
  hand.Expect(QStringLiteral("message:Weiter?"), [](QWidget*) {});
  hand.Expect(QStringLiteral("message:Weiter?"), PressButton(QMessageBox::No));
  EXPECT_EQ(AskQuestion(QStringLiteral("Weiter?")), QMessageBox::No);
  ExpectScriptDone(hand);
  EXPECT_EQ(hand.Answered(), 2);
}

// A window that an event posted before the wait opens is waited for and answered; a window that
// nothing will open ends the wait as soon as the window has settled, still expected.
TEST(ScriptedHand, WaitsForAPostedWindowAndNotForOneThatNeverComes) {
  ScriptedHand hand;
  int asked = 0;
  QMetaObject::invokeMethod(
      qApp, [&asked] { asked = AskQuestion(QStringLiteral("Später?")); }, Qt::QueuedConnection);
  hand.Expect(QStringLiteral("message:Später?"), PressButton(QMessageBox::Yes));
  ExpectScriptDone(hand);
  EXPECT_EQ(asked, QMessageBox::Yes);

  hand.Expect(QStringLiteral("message:Nie"), PressButton(QMessageBox::Yes));
  hand.WaitForScript();
  EXPECT_EQ(hand.Pending(), 1);
  EXPECT_TRUE(hand.Unexpected().isEmpty());
}

}  // namespace
}  // namespace zor::qt::test
