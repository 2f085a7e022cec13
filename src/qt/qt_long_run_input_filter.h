// While a long run (an optimisation) works on the window's thread, user input is thrown away and
// ESC is noted for the cancel poll; painting goes on.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zor::qt {

class LongRunInputFilter : public QObject {
  Q_OBJECT

 public:
  // Between Begin and End (nested pairs count as one) mouse, key, wheel and touch input to every
  // window is swallowed; ESC is noted. A click on a window's close box ends the run as ESC does,
  // and the window closes once the run is over. Input to a modal window opened during the run
  // (a message box) still reaches it.
  void Begin();
  void End();
  bool Active() const { return depth_ > 0; }
  // Lets pending events run (at most every 20 ms, so the poll stays cheap) and tells whether ESC
  // was pressed since Begin. Outside a run: false, and nothing runs.
  bool CancelRequested();
  // Lets pending events run as CancelRequested does, for a computation that reads no ESC.
  void KeepAlive();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int depth_ = 0;
  bool escapePressed_ = false;
  QPointer<QWidget> closeAfterRun_;  // the window whose close box was clicked during the run
  QElapsedTimer sinceLastPoll_;
};

}  // namespace zor::qt
