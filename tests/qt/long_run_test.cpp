// The window through the optimisation: alive during the pre-optimisation (paints, progress line,
// an ESC kept for the swarm's first poll), and a particle count the memory cannot hold refused
// with a message instead of a crash.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/optimisation.h"
#include "platform/string_table.h"
#include "qt/qt_plot_widget.h"
#include "support/fixture_projects.h"
#include "ui/main_window.h"
#include "window_under_test.h"

namespace zor::qt::test {
namespace {

namespace fs = std::filesystem;

// Program dialogs are confirmed, message boxes take their default button.
void Confirm(QWidget* modal) {
  if (ModalName(modal).startsWith(QStringLiteral("dialog_"))) {
    ClickControl(modal, ui::kIdOk);
  } else {
    PressKey(modal, Qt::Key_Return);
  }
}

class LongRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path examples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";
    project_ = folder_.path() / "slope.zor0";
    fs::copy_file(examples / "slope.zor0", project_);
    w_.hand.SetFallback(Confirm);
    ui::OpenProjectAtStart(w_.window.State(), project_.string());
    WindowUnderTest::Settle();
    ASSERT_TRUE(Model().projectSettings.projectOpen);
  }
  ModelArrays& Model() { return w_.window.State().Model(); }
  void Menu(ui::CommandId id) {
    QAction* action = w_.window.MenuAction(id);
    ASSERT_NE(action, nullptr);
    action->trigger();
    WindowUnderTest::Settle();
  }

  zor::test::ScratchFolder folder_{"long_run"};
  fs::path project_;
  WindowUnderTest w_;
};

// Counts the plot's paint events and notes whether one came while the swarm had not begun.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* plot, const OptimisationRecord& o) : o_(o) { plot->installEventFilter(this); }
  bool armed = false;
  int paintsBeforeTheSwarm = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && armed && o_.optimisationStatus == 0 && o_.evaluationCount > 0) {
      ++paintsBeforeTheSwarm;
    }
    return false;
  }

 private:
  const OptimisationRecord& o_;
};

TEST_F(LongRun, PreOptimisationPaintsAndKeepsAnEscapeForTheSwarm) {
  OptimisationRecord& o = Model().optimisation;
  ASSERT_EQ(o.ZielFlag, 2);
  o.preOptimiseAuxPoints = true;
  o.usePso = true;
  o.timeLimit = 600.0;
  o.optimisationStatus = 0;

  // Every progress line, with the swarm's status when it was shown; the first line of the
  // pre-optimisation asks for a repaint and presses ESC at the next chance the window gets.
  struct Line {
    int status;
    bool afterEscape;
  };
  std::vector<Line> lines;
  bool escapePressed = false;
  PaintWatch paints(w_.window.Plot(), o);
  const std::string progress = LoadString(5006);  // "Zeitdauer der Optimierung in Sek.="
  w_.platform.SetStatusTextHandler([&](const std::string& text) {
    w_.window.State().windowSystem.SetStatusText(ui::kStatusPartText, text);
    if (text.rfind(progress, 0) != 0) return;
    lines.push_back({o.optimisationStatus, escapePressed});
    if (lines.size() == 1 && o.optimisationStatus == 0) {
      QTimer::singleShot(0, [&] {
        paints.armed = true;
        w_.window.Plot()->update();
        QTest::keyClick(&w_.window, Qt::Key_Escape);
        escapePressed = o.optimisationStatus == 0;
      });
    }
  });
  int statusAtTheResult = -99;
  w_.hand.SetFallback([&](QWidget* modal) {
    // The first message box is the optimisation's result box.
    if (!ModalName(modal).startsWith(QStringLiteral("dialog_")) && statusAtTheResult == -99) {
      statusAtTheResult = o.optimisationStatus;
    }
    Confirm(modal);
  });

  Menu(ui::CommandId::kOptimise);  // PSO- Optimierung

  EXPECT_TRUE(escapePressed) << "ESC pressed while the pre-optimisation ran";
  EXPECT_GT(paints.paintsBeforeTheSwarm, 0) << "a paint was served during the pre-optimisation";
  int preOptimisationAfterEscape = 0;
  int swarmLines = 0;
  for (const Line& line : lines) {
    if (line.afterEscape && line.status == 0) ++preOptimisationAfterEscape;
    if (line.status != 0) ++swarmLines;
  }
  EXPECT_GT(preOptimisationAfterEscape, 1) << "ESC has no effect inside the pre-optimisation";
  // Particle 1 shows its line before the swarm has a status, particle 2 after; the poll after
  // particle 2 is the swarm's first, and it ends the run.
  EXPECT_EQ(swarmLines, 1);
  EXPECT_EQ(statusAtTheResult, kSwarmCancelled);
  EXPECT_TRUE(w_.window.isVisible());
}

// A particle count beyond the swarm's bound: the dialog says so and keeps the old count; a count
// that comes in another way ends the run with a message, the model as it was.
TEST_F(LongRun, AParticleCountTheMemoryCannotHoldIsRefused) {
  OptimisationRecord& o = Model().optimisation;
  const int before = o.particleCount;
  w_.hand.Expect("dialog_4320", [](QWidget* d) {
    SetEdit(d, 1348, QStringLiteral("2000000000"));
    ClickControl(d, ui::kIdOk);
  });
  w_.hand.Expect("message:Der Wert im Feld", [](QWidget* box) { PressKey(box, Qt::Key_Return); });
  w_.hand.Expect("dialog_4320", [](QWidget* d) { ClickControl(d, ui::kIdCancel); });
  Menu(ui::CommandId::kPsoParameters);  // PSO- Parameter
  EXPECT_EQ(w_.hand.Pending(), 0);
  EXPECT_EQ(o.particleCount, before);

  o.particleCount = 2000000000;
  o.preOptimiseAuxPoints = false;
  o.usePso = true;
  const double targetBefore = o.targetValue;
  const double x = Model().meshPoints[3].x;
  QStringList said;
  w_.hand.SetFallback([&](QWidget* modal) {
    said << ModalName(modal);
    Confirm(modal);
  });
  Menu(ui::CommandId::kOptimise);  // PSO- Optimierung
  EXPECT_TRUE(said.join(QStringLiteral("|")).contains(QString::fromStdString(LoadString(9372)).left(30)))
      << said.join(QStringLiteral("|")).toStdString();
  EXPECT_TRUE(w_.window.isVisible());
  EXPECT_EQ(Model().meshPoints[3].x, x);
  EXPECT_DOUBLE_EQ(o.targetValue, targetBefore);
}

}  // namespace
}  // namespace zor::qt::test
