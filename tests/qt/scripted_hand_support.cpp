// The scripted hand: a timer looks for a new modal window and answers it from the script.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <limits>

#include "scripted_hand.h"

namespace zor::qt::test {
namespace {

// How long a wait for a state may last before it is taken for a hang.
constexpr qint64 kWatchdogMs = 60000;

// The property counting the answers a window got: a window that stays after its answer (a refused
// value) is answered anew, and the way out escalates.
constexpr char kAnswersProperty[] = "scriptedHandAnswers";

// Posted at the lowest priority: delivered after every event posted before it.
class PostedMarker : public QObject {
 public:
  bool delivered = false;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    delivered = true;
    return true;
  }
};

template <class Widget>
Widget* Control(QWidget* dialog, int controlId) {
  return dialog->findChild<Widget*>(QStringLiteral("control_%1").arg(controlId));
}

}  // namespace

bool WaitUntil(const std::function<bool()>& reached) {
  QElapsedTimer watchdog;
  watchdog.start();
  while (!reached()) {
    if (watchdog.elapsed() > kWatchdogMs) {
      ADD_FAILURE() << "waited " << kWatchdogMs / 1000 << " s in vain: a hang";
      return false;
    }
    QTest::qWait(5);
  }
  return true;
}

void RunPostedEvents() {
  PostedMarker marker;
  QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), std::numeric_limits<int>::min());
  WaitUntil([&marker] { return marker.delivered; });
}

QString ModalName(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) return QStringLiteral("message:") + box->text();
  if (qobject_cast<QFileDialog*>(modal)) return QStringLiteral("file");
  if (modal->inherits("QPrintDialog") || modal->inherits("QAbstractPrintDialog"))
    return QStringLiteral("print");
  if (!modal->objectName().isEmpty()) return modal->objectName();
  return QString::fromLatin1(modal->metaObject()->className());
}

void SetEdit(QWidget* dialog, int controlId, const QString& text) {
  if (auto* edit = Control<QLineEdit>(dialog, controlId)) edit->setText(text);
}

void SetChecked(QWidget* dialog, int controlId, bool checked) {
  if (auto* button = Control<QAbstractButton>(dialog, controlId)) {
    if (button->isChecked() != checked) button->click();
  }
}

void ClickControl(QWidget* dialog, int controlId) {
  if (auto* button = Control<QAbstractButton>(dialog, controlId)) button->click();
}

void PressKey(QWidget* modal, Qt::Key key) {
  QTest::keyClick(modal, key);
}

void PressMessageButton(QWidget* box, int standardButton) {
  auto* messageBox = qobject_cast<QMessageBox*>(box);
  if (!messageBox) return;
  if (QAbstractButton* button =
          messageBox->button(static_cast<QMessageBox::StandardButton>(standardButton))) {
    button->click();
  } else {
    QTest::keyClick(box, Qt::Key_Escape);
  }
}

void ChooseFile(QWidget* box, const QString& path) {
  auto* fileBox = qobject_cast<QFileDialog*>(box);
  if (!fileBox) return;
  // Typed as a whole path: the box shows its folder only once it has read it, and an open box
  // accepts only a file it finds.
  const QFileInfo file(path);
  fileBox->setDirectory(file.absolutePath());
  if (auto* name = fileBox->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    name->setText(file.absoluteFilePath());
  } else {
    fileBox->selectFile(file.absoluteFilePath());
  }
  QMetaObject::invokeMethod(fileBox, "accept", Qt::DirectConnection);
}

ScriptedHand::ScriptedHand() {
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start(15);
}

ScriptedHand::~ScriptedHand() = default;

void ScriptedHand::Expect(const QString& expected, Answer answer) {
  script_.push_back({expected, std::move(answer)});
}

void ScriptedHand::ConfirmAll(std::map<int, QString> typing) {
  // Return presses the default button, as a user confirming what the window offers.
  SetFallback([typing = std::move(typing)](QWidget* modal) {
    for (const auto& [id, text] : typing) SetEdit(modal, id, text);
    PressKey(modal, Qt::Key_Return);
  });
}

void ScriptedHand::WaitForScript() {
  WaitUntil([this] {
    if (script_.empty()) return true;
    RunPostedEvents();
    return !QApplication::activeModalWidget() && answering_.empty();
  });
}

bool ScriptedHand::Answering(const QWidget* modal) const {
  return std::any_of(answering_.begin(), answering_.end(),
                     [modal](const QPointer<QWidget>& w) { return w == modal; });
}

void ScriptedHand::Tick() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || Answering(modal)) return;
  const int before = modal->property(kAnswersProperty).toInt();
  modal->setProperty(kAnswersProperty, before + 1);
  const QString name = ModalName(modal);
  history_ << name.section(QLatin1Char('\n'), 0, 0);

  Answer answer;
  if (!script_.empty()) {
    Step step = std::move(script_.front());
    script_.pop_front();
    if (name.startsWith(step.expected)) {
      answer = std::move(step.answer);
    } else {
      unexpected_ << QStringLiteral("expected %1, came %2").arg(step.expected, name);
    }
  } else if (fallback_) {
    answer = fallback_;
  } else {
    unexpected_ << name;
  }
  if (!answer) {
    // Out of the way: Escape, then Cancel, then OK, then closed by force.
    answer = [before](QWidget* w) {
      auto* dialog = qobject_cast<QDialog*>(w);
      if (before == 0) {
        PressKey(w, Qt::Key_Escape);
      } else if (before == 1 && Control<QAbstractButton>(w, 2)) {
        ClickControl(w, 2);
      } else if (before <= 2 && Control<QAbstractButton>(w, 1)) {
        ClickControl(w, 1);
      } else if (dialog) {
        dialog->done(0);
      }
    };
  }
  ++answered_;
  answering_.emplace_back(modal);
  // The answer runs from a timer of its own: a window it opens in turn (a message about a refused
  // value) is modal inside it, and this timer must be free to answer that one.
  QPointer<QWidget> target(modal);
  QTimer::singleShot(0, this, [this, target, answer] {
    if (target) answer(target);
    const auto done = std::find(answering_.begin(), answering_.end(), target);
    if (target && done != answering_.end()) answering_.erase(done);
    std::erase_if(answering_, [](const QPointer<QWidget>& w) { return w.isNull(); });
  });
}

ScriptedHand::Answer TypeAndOk(std::vector<std::pair<int, QString>> values) {
  return [values = std::move(values)](QWidget* dialog) {
    for (const auto& [id, text] : values) SetEdit(dialog, id, text);
    ClickControl(dialog, 1);
  };
}

ScriptedHand::Answer PressButton(int standardButton) {
  return [standardButton](QWidget* box) { PressMessageButton(box, standardButton); };
}

void ExpectScriptDone(ScriptedHand& hand) {
  hand.WaitForScript();
  EXPECT_EQ(hand.Pending(), 0) << "windows expected but not shown";
  EXPECT_TRUE(hand.Unexpected().isEmpty())
      << hand.Unexpected().join(QStringLiteral("; ")).toStdString()
      << "\nanswered so far: " << hand.History().join(QStringLiteral(" | ")).toStdString();
}

}  // namespace zor::qt::test
