// Qt message boxes by style, the services the core reaches through them, and the input filter
// of long runs behind the cancel poll.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

#include "platform/services.h"
#include "qt/qt_platform_services.h"
#include "scripted_hand.h"

namespace zor::qt {
namespace {

// Acts on the message box once it is open; keeps what it saw.
struct SeenBox {
  // Fields are filled by AnswerBox only when it is given a SeenBox; the parent is compared by
  // pointer.
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* parent = nullptr;
};

// Arms a zero-delay timer that runs inside the box's modal loop, so it must be called before the
// code that opens the box. It finds the box as the active modal widget, records what it shows if
// seen is non-null, then applies the answer. The seen pointer must stay valid until then.
void AnswerBox(std::function<void(QMessageBox*)> answer, SeenBox* seen = nullptr) {
  QTimer::singleShot(0, [answer, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (seen) *seen = {box->windowTitle(), box->text(), box->icon(), box->parentWidget()};
    answer(box);
  });
}

// The returned answer fails the test if the box lacks that button, instead of crashing on a null
// button.
std::function<void(QMessageBox*)> Click(QMessageBox::StandardButton which) {
  return [which](QMessageBox* box) {
    ASSERT_NE(box->button(which), nullptr);
    box->button(which)->click();
  };
}
// What Escape yields depends on the box's escape button: the table below expects 1 for style 64
// and 7 for style 36.
void PressEscape(QMessageBox* box) {
  QTest::keyClick(box, Qt::Key_Escape);
}

// Each row is checked on its own, and the style number is streamed into any failure message.
TEST(MessageBoxStyles, IconAndButtons) {
  const struct {
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
  } table[] = {
      {0, QMessageBox::NoIcon, QMessageBox::Ok},
      {4, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No},
      {32, QMessageBox::Question, QMessageBox::Ok},
      {36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
      {48, QMessageBox::Warning, QMessageBox::Ok},
      {64, QMessageBox::Information, QMessageBox::Ok},
  };
  for (const auto& row : table) {
    const MessageBoxLook look = MessageBoxLookOfStyle(row.style);
    EXPECT_EQ(look.icon, row.icon) << row.style;
    EXPECT_EQ(look.buttons, row.buttons) << row.style;
  }
}

// The name serves both as the test name and as the printed value. The result is the integer
// ShowMessageBox must return.
struct AnswerCase {
  const char* name;
  int style;
  std::function<void(QMessageBox*)> answer;
  int result;
};
// Lets gtest print a case by its name instead of dumping the raw bytes of the struct and its
// std::function.
void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class MessageBoxAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswers, GiveTheButtonIds) {
  const AnswerCase& c = GetParam();
  AnswerBox(c.answer);
  // No parent window is given, so only the style decides how the box looks and what it returns.
  EXPECT_EQ(ShowMessageBox(nullptr, "Text", "Titel", c.style), c.result);
}

// The name generator uses param.name, so every name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Table, MessageBoxAnswers,
                         testing::Values(AnswerCase{"Ok", 0, Click(QMessageBox::Ok), 1},
                                         AnswerCase{"OkByEscape", 64, PressEscape, 1},
                                         AnswerCase{"Yes", 4, Click(QMessageBox::Yes), 6},
                                         AnswerCase{"No", 4, Click(QMessageBox::No), 7},
                                         AnswerCase{"QuestionYes", 36, Click(QMessageBox::Yes), 6},
                                         AnswerCase{"QuestionEscapeIsNo", 36, PressEscape, 7},
                                         AnswerCase{"QuestionOk", 32, Click(QMessageBox::Ok), 1},
                                         AnswerCase{"ExclamationOk", 48, Click(QMessageBox::Ok), 1}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// The caption and text are looked up by id, then shown over the window given to SetParentWindow.
TEST(QtPlatformServices, MessagesOverTheMainWindowWithLineBreaks) {
  QWidget mainWindow;
  mainWindow.show();
  QtPlatformServices services;
  services.SetParentWindow(&mainWindow);
  // For this scope, the free message-box and status functions reach these services.
  ScopedPlatform installed(services);
  SeenBox seen;
  AnswerBox(Click(QMessageBox::Ok), &seen);
  EXPECT_EQ(MessageBoxFromIds(kTextIoError, kCaptionIoError, kStyleInformation), kButtonOk);
  EXPECT_EQ(seen.title, "IO- Fehler");
  EXPECT_EQ(seen.text, "Lese oder Schreibfehler\n-> Projektende");
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  EXPECT_EQ(seen.parent, &mainWindow);

  AnswerBox(Click(QMessageBox::No), &seen);
  // A carriage return in the text comes out as a newline. "<b>" stays literal text, and the title
  // keeps its double space.
  EXPECT_EQ(MessageBoxWithCaption("Ä\rÖ <b>", "Bauteil- Nr. =  3", 36), kButtonNo);
  EXPECT_EQ(seen.title, "Bauteil- Nr. =  3");
  EXPECT_EQ(seen.text, "Ä\nÖ <b>");
  EXPECT_EQ(seen.icon, QMessageBox::Question);

  AnswerBox(Click(QMessageBox::Ok), &seen);
  // No caption is passed; the expected title is the one tied to the second argument.
  MessageBoxWithText("Last-Nr. =    1", 20, kStyleOk);
  EXPECT_EQ(seen.title, "Oberflächenlast(en) erstellen");
}

TEST(QtPlatformServices, StatusTextGoesToTheHandler) {
  QtPlatformServices services;
  ScopedPlatform installed(services);
  // Without a handler, the call must still return without effect.
  ShowStatusText("ohne Empfänger");  // nobody listens yet: nothing happens
  std::string shown;
  services.SetStatusTextHandler([&](const std::string& text) { shown = text; });
  ShowStatusText(" Bitte warten");
  EXPECT_EQ(shown, " Bitte warten");
  // The clock must be running and the date plausible; only lower bounds are checked.
  EXPECT_GT(services.ClockSeconds(), 0.0);
  EXPECT_GE(services.Today().year, 2024);
}

// Counts paint events, so the test can show painting still reaches widgets while input is
// swallowed.
class CountingWidget : public QLineEdit {
 public:
  int paints = 0;

 protected:
  // Counts, then paints as a normal line edit so the widget still draws.
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    QLineEdit::paintEvent(event);
  }
};

TEST(LongRunInputFilter, SwallowsInputNotesEscapeAndLetsPaintingThrough) {
  CountingWidget edit;
  edit.show();
  QPushButton button("Knopf");
  button.show();
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  QtPlatformServices services;
  ScopedPlatform installed(services);
  LongRunInputFilter& filter = services.LongRunInput();

  EXPECT_FALSE(CancelRequested());  // outside a run
  filter.Begin();
  // Begin nests: the filter stays active until End has been called as often, as the checks further
  // down show.
  filter.Begin();  // nested
  QTest::keyClicks(&edit, "abc");
  QTest::mouseClick(&button, Qt::LeftButton);
  // Neither the typed keys nor the click reached their widgets.
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(clicks, 0);
  const int paintsBefore = edit.paints;
  // update posts a paint event; running posted events shows it passes through the filter.
  edit.update();
  test::RunPostedEvents();
  EXPECT_GT(edit.paints, paintsBefore);
  EXPECT_FALSE(CancelRequested());
  // Escape is swallowed like any key, but it is noted as a cancel request.
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_TRUE(CancelRequested());

  // A message box of the run still takes its answer.
  AnswerBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  // Return in the box gives Yes, so a box opened during the run still gets its input.
  EXPECT_EQ(MessageBoxWithCaption("Meldung", "Fehlermeldung", kStyleYesNo), kButtonYes);

  filter.End();
  // One End after two Begins leaves the filter active.
  EXPECT_TRUE(filter.Active());
  filter.End();
  EXPECT_FALSE(filter.Active());
  // After the outermost End, the cancel request no longer reads true and typing reaches the edit
  // again.
  EXPECT_FALSE(CancelRequested());
  QTest::keyClicks(&edit, "abc");
  EXPECT_EQ(edit.text(), "abc");

  filter.Begin();  // a new run forgets the old ESC
  EXPECT_FALSE(CancelRequested());
  filter.End();
}

// A close from the window system during a run becomes a cancel request. The close itself happens
// only after End, once posted events run.
TEST(LongRunInputFilter, TheCloseBoxEndsTheRunAndClosesTheWindowAfterIt) {
  QWidget window;
  window.show();
  QtPlatformServices services;
  ScopedPlatform installed(services);
  LongRunInputFilter& filter = services.LongRunInput();
  filter.Begin();
  QCloseEvent closeBox;
  // Marked spontaneous so the filter sees it as a close from the window system.
  QSpontaneKeyEvent::setSpontaneous(&closeBox);
  qApp->notify(&window, &closeBox);  // as the window system delivers it: spontaneous
  EXPECT_TRUE(window.isVisible());   // not during the run
  EXPECT_TRUE(CancelRequested());
  filter.End();
  EXPECT_TRUE(window.isVisible());  // not before the running command has returned
  // The delayed close arrives as a posted event, so the window hides only when these are
  // processed.
  test::RunPostedEvents();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zor::qt
