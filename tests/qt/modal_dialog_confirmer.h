// Confirms with Return every modal dialog that comes up while it lives, so that a command that
// asks something can run to its end in a test.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace zor::test {

class ModalDialogConfirmer {
 public:
  ModalDialogConfirmer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        QTest::keyClick(dialog, Qt::Key_Return);
        ++confirmed_;
      }
    });
    timer_.start(20);
  }
  ModalDialogConfirmer(const ModalDialogConfirmer&) = delete;
  ModalDialogConfirmer& operator=(const ModalDialogConfirmer&) = delete;

  // How many dialogs were confirmed so far.
  int Confirmed() const { return confirmed_; }

 private:
  QTimer timer_;
  int confirmed_ = 0;
};

}  // namespace zor::test
