// The monkey: seeded random clicks, drags, right clicks, menu and toolbar commands and key presses
// on the main window with each fixture project, every modal window answered at random. It passes
// when nothing crashes or hangs, every project file written during the run reads back, and a
// project file saved for the project in the window reopens as that project (its objective and
// mesh), checked after every step that wrote one.
// ZOR_MONKEY_STEPS and ZOR_MONKEY_SECONDS change the length of a run (for long runs by hand);
// ZOR_MONKEY_LOG=1 prints every step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "analysis/calculation.h"
#include "datafile/data_file_writer.h"
#include "qt/qt_plot_widget.h"
#include "support/fixture_projects.h"
#include "support/project_reopen.h"
#include "support/table_rows.h"
#include "support/test_platform.h"
#include "ui/commands/project_changes.h"
#include "ui/main_window.h"
#include "window_under_test.h"

namespace zor::qt::test {
namespace {

namespace fs = std::filesystem;

struct MonkeyRun {
  const char* name;
  const char* fixture;  // "slope", "footing", "small_slope" or "new"
  unsigned seed;
};

int EnvOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Exit, the user guide (the desktop's viewer) and the print dialog's printing stay out of reach:
// they leave the test program or the machine.
bool OutOfReach(const QtMainWindow& window, QAction* action) {
  for (int id : {4006, 4901}) {
    if (window.MenuAction(id) == action || window.ToolbarAction(id) == action) return true;
  }
  return false;
}

// Ends the program with the run's last steps when nothing happened for too long: a hang.
class Watchdog {
 public:
  explicit Watchdog(int seconds) : seconds_(seconds), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  void Progress(const std::string& what) {
    ++progress_;
    std::lock_guard lock(mutex_);
    recent_.push_back(what);
    if (recent_.size() > 25) recent_.pop_front();
  }

 private:
  void Watch() {
    long long seen = -1;
    auto since = std::chrono::steady_clock::now();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (progress_ != seen) {
        seen = progress_;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds_)) {
        std::lock_guard lock(mutex_);
        std::fprintf(stderr, "monkey: no progress for %d s; the last steps:\n", seconds_);
        for (const auto& step : recent_) std::fprintf(stderr, "  %s\n", step.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  int seconds_;
  std::atomic<bool> stop_{false};
  std::atomic<long long> progress_{0};
  std::mutex mutex_;
  std::deque<std::string> recent_;
  std::thread thread_;
};

class Monkey {
 public:
  Monkey(WindowUnderTest& w, const fs::path& folder, unsigned seed, Watchdog& watchdog)
      : w_(w), folder_(folder), rng_(seed), watchdog_(watchdog) {
    w_.hand.SetFallback([this](QWidget* modal) { Answer(modal); });
    // A long run (an optimisation with a long time limit typed at random) is ended with ESC.
    QObject::connect(&escaper_, &QTimer::timeout, [this] {
      if (stepClock_.isValid() && stepClock_.elapsed() > 4000 && !QApplication::activeModalWidget()) {
        QTest::keyClick(&w_.window, Qt::Key_Escape);
      }
    });
    escaper_.start(500);
  }

  void Step(int number) {
    stepClock_.start();
    const int kind = Pick(100);
    QWidget* plot = w_.window.Plot();
    const QPoint at(Pick(plot->width()), Pick(plot->height()));
    std::string what = "step " + std::to_string(number) + ": ";
    if (kind < 28) {
      what += "left click " + Point(at);
      Note(what);
      QTest::mouseClick(plot, Qt::LeftButton, {}, at);
    } else if (kind < 38) {
      what += "right click " + Point(at);
      Note(what);
      QTest::mouseClick(plot, Qt::RightButton, {}, at);
    } else if (kind < 50) {
      const QPoint to(Pick(plot->width()), Pick(plot->height()));
      what += "drag " + Point(at) + " to " + Point(to);
      Note(what);
      QTest::mousePress(plot, Qt::LeftButton, {}, at);
      for (int i = 1; i <= 4; ++i) QTest::mouseMove(plot, at + (to - at) * i / 4);
      QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    } else if (kind < 56) {
      what += "move " + Point(at);
      Note(what);
      QTest::mouseMove(plot, at);
    } else if (kind < 82) {
      Trigger(w_.MenuItems(), what + "menu ");
    } else if (kind < 90) {
      Trigger(w_.window.Toolbar()->actions(), what + "toolbar ");
    } else {
      static constexpr Qt::Key kKeys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right,
                                          Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Plus, Qt::Key_Minus,
                                          Qt::Key_Delete, Qt::Key_Space,  Qt::Key_A,    Qt::Key_Z};
      const Qt::Key key = kKeys[Pick(std::size(kKeys))];
      what += "key " + std::to_string(key);
      Note(what);
      QTest::keyClick(&w_.window, key);
    }
    WindowUnderTest::Settle();
  }

 public:
  std::string Summary() const {
    std::string text;
    for (const auto& [name, count] : seen_) {
      text += ' ';
      text += name.toStdString();
      text += 'x';
      text += std::to_string(count);
    }
    return text;
  }

 private:
  int Pick(std::size_t n) { return n == 0 ? 0 : static_cast<int>(rng_() % n); }
  static std::string Point(QPoint p) {
    std::string text = "(";
    text += std::to_string(p.x());
    text += ',';
    text += std::to_string(p.y());
    text += ')';
    return text;
  }
  void Note(const std::string& what) {
    watchdog_.Progress(what);
    if (std::getenv("ZOR_MONKEY_LOG")) std::fprintf(stderr, "%s\n", what.c_str());
  }

  template <class Actions>
  void Trigger(const Actions& all, std::string what) {
    std::vector<QAction*> usable;
    for (QAction* action : all) {
      if (action->isEnabled() && !action->isSeparator() && !OutOfReach(w_.window, action))
        usable.push_back(action);
    }
    if (usable.empty()) return;
    QAction* action = usable[Pick(usable.size())];
    what += action->text().toStdString();
    Note(what);
    action->trigger();
  }

  // A random answer: any button of a message box; a name in the run's folder or Cancel in a file
  // box; values typed, boxes ticked and a button pressed in a dialog. A dialog that keeps refusing
  // what it was given gets its first values back.
  void Answer(QWidget* modal) {
    const QString name = ModalName(modal);
    ++seen_[name.startsWith(QStringLiteral("message:")) ? QStringLiteral("message") : name];
    Note("answer " + name.left(60).toStdString());
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      const auto buttons = box->buttons();
      if (!buttons.isEmpty()) buttons[Pick(buttons.size())]->click();
      return;
    }
    if (auto* box = qobject_cast<QFileDialog*>(modal)) {
      if (Pick(10) < 3) return PressKey(modal, Qt::Key_Escape);
      if (box->acceptMode() == QFileDialog::AcceptSave) {
        return ChooseFile(modal,
                          QString::fromStdString((folder_ / ("monkey" + std::to_string(Pick(3)))).string()));
      }
      std::vector<fs::path> projects;
      for (const auto& entry : fs::directory_iterator(folder_)) {
        if (entry.path().extension() == ".zor0" || entry.path().extension() == ".zor")
          projects.push_back(entry.path());
      }
      if (projects.empty()) return PressKey(modal, Qt::Key_Escape);
      return ChooseFile(modal, QString::fromStdString(projects[Pick(projects.size())].string()));
    }
    if (!name.startsWith(QStringLiteral("dialog_"))) return PressKey(modal, Qt::Key_Escape);

    const int seen = modal->property("monkeySeen").toInt() + 1;
    modal->setProperty("monkeySeen", seen);
    const auto edits = modal->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
      if (seen == 1) edit->setProperty("monkeyFirst", edit->text());
    }
    if (seen > 3) {
      for (QLineEdit* edit : edits) edit->setText(edit->property("monkeyFirst").toString());
      if (modal->findChild<QAbstractButton*>(QStringLiteral("control_2"))) return ClickControl(modal, 2);
      return ClickControl(modal, 1);
    }
    static const char* const kValues[] = {"",     "0",   "-1",    "1",     "2",       "7",    "33",
                                          "1e9",  "abc", "3,5",   "12.5",  "-1e-300", "64",   "105",
                                          "0.01", "90",  "99999", "-50.0", "4",       "1e308"};
    for (QLineEdit* edit : edits) {
      if (edit->isEnabled() && Pick(4) == 0)
        edit->setText(QString::fromLatin1(kValues[Pick(std::size(kValues))]));
    }
    for (QCheckBox* check : modal->findChildren<QCheckBox*>()) {
      if (check->isEnabled() && Pick(7) == 0) check->click();
    }
    for (QRadioButton* radio : modal->findChildren<QRadioButton*>()) {
      if (radio->isEnabled() && Pick(10) == 0) radio->click();
    }
    const int choice = Pick(100);
    if (choice < 50 && modal->findChild<QAbstractButton*>(QStringLiteral("control_1")))
      return ClickControl(modal, 1);
    if (choice < 65 && modal->findChild<QAbstractButton*>(QStringLiteral("control_2")))
      return ClickControl(modal, 2);
    if (choice < 80) return PressKey(modal, Qt::Key_Escape);
    if (choice < 90) return PressKey(modal, Qt::Key_Return);
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (button->isEnabled() && button->isVisible()) buttons.push_back(button);
    }
    if (buttons.empty()) return PressKey(modal, Qt::Key_Escape);
    buttons[Pick(buttons.size())]->click();
  }

  std::map<QString, int> seen_;  // what was answered how often, for the run's summary

  WindowUnderTest& w_;
  fs::path folder_;
  std::mt19937 rng_;
  Watchdog& watchdog_;
  QTimer escaper_;
  QElapsedTimer stepClock_;
};

// The project files of the run's folder with what they hold. After every command the window
// dispatches and after every step, the files written since the last look are read back: while the
// window holds no unsaved changes its own project file must reopen (and calculate) as the project
// in the window; every other one must at least read.
class SavedFiles {
 public:
  explicit SavedFiles(fs::path folder) : folder_(std::move(folder)) { Changed(); }

  // Looks at the files after every whole command of the window (its nested commands done).
  void Watch(ui::MainWindowState& state) {
    auto dispatch = state.dispatch;
    state.dispatch = [this, dispatch](ui::MainWindowState& s) {
      const int id = s.CurrentCommandId;
      const int result = dispatch(s);
      if (s.commandDepth == 0) Check(s, "by command " + std::to_string(id));
      return result;
    };
  }

  void Check(const ui::MainWindowState& state, const std::string& step) {
    const ModelArrays& window = state.Model();
    for (const fs::path& file : Changed()) {
      const ProjectSettingsRecord& s = window.projectSettings;
      const bool ownProject =
          s.projectOpen && !ui::HasUnsavedChanges(state) && DataFilePath(s, kProjectFileExtension) == file;
      if (ownProject) {
        EXPECT_TRUE(zor::test::ReopensAsSaved(file, window)) << "written " << step;
        continue;
      }
      zor::test::TestPlatform quiet;
      ModelArrays model;
      ReadFailure failure;
      EXPECT_EQ(LoadAndBuildModel(model, file.string(), {}, &failure), 0)
          << file.filename() << " written " << step << " does not read back: line " << failure.line << " ("
          << failure.section << "), " << failure.reason;
    }
  }

 private:
  // The project files whose content changed since the last look.
  std::vector<fs::path> Changed() {
    std::vector<fs::path> changed;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().extension() != ".zor0") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      std::string& known = contents_[entry.path()];
      if (known == bytes) continue;
      known = bytes;
      changed.push_back(entry.path());
    }
    return changed;
  }

  fs::path folder_;
  std::map<fs::path, std::string> contents_;
};

class MonkeyTest : public ::testing::TestWithParam<MonkeyRun> {};

TEST_P(MonkeyTest, NothingCrashesHangsOrWritesUnreadableFiles) {
  const MonkeyRun& run = GetParam();
  SCOPED_TRACE(std::string("seed ") + std::to_string(run.seed));
  zor::test::ScratchFolder folder(std::string("monkey_") + run.name);
  const fs::path examples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";
  fs::path project;
  if (std::string(run.fixture) == "small_slope") {
    zor::test::TestPlatform quiet;
    ASSERT_NE(zor::test::OpenSmallSlopeProject(folder.path()), nullptr);
    project = folder.path() / "small_slope.zor0";
  } else if (std::string(run.fixture) != "new") {
    project = folder.path() / (std::string(run.fixture) + ".zor0");
    fs::copy_file(examples / (std::string(run.fixture) + ".zor0"), project);
  }

  const int steps = EnvOr("ZOR_MONKEY_STEPS", 1000);
  const int seconds = EnvOr("ZOR_MONKEY_SECONDS", 120);
  Watchdog watchdog(120);
  {
    WindowUnderTest w;
    Monkey monkey(w, folder.path(), run.seed, watchdog);
    if (!project.empty()) ui::OpenProjectAtStart(w.window.State(), project.string());
    SavedFiles saved(folder.path());
    saved.Watch(w.window.State());
    QElapsedTimer clock;
    clock.start();
    int done = 0;
    while (done < steps && clock.elapsed() < seconds * 1000) {
      monkey.Step(++done);
      saved.Check(w.window.State(), "in step " + std::to_string(done));
    }
    std::printf("monkey %s: %d steps, %d answers in %lld ms:%s\n", run.name, done, w.hand.Answered(),
                static_cast<long long>(clock.elapsed()), monkey.Summary().c_str());
    // Whatever the last step left open is answered before the window goes.
    for (int i = 0; i < 200 && QApplication::activeModalWidget(); ++i) QTest::qWait(20);
  }

  zor::test::TestPlatform quiet;
  int files = 0;
  std::string written;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    written += " " + entry.path().filename().string();
  std::printf("monkey %s: files%s\n", run.name, written.c_str());
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    if (entry.path().extension() != ".zor0" && entry.path().extension() != ".zor") continue;
    ++files;
    ModelArrays model;
    ReadFailure failure;
    EXPECT_EQ(LoadAndBuildModel(model, entry.path().string(), {}, &failure), 0)
        << entry.path().filename() << " does not read back: line " << failure.line << " (" << failure.section
        << "), " << failure.reason;
  }
  std::printf("monkey %s: %d project files read back\n", run.name, files);
}

ZOR_PRINT_ROW_NAME(MonkeyRun)

constexpr MonkeyRun kRuns[] = {
    {"SlopeExample", "slope", 20261214u},
    {"FootingExample", "footing", 1u},
    {"SmallSlopeFixture", "small_slope", 77u},
    {"NewProject", "new", 4242u},
    // A mesh point set free where the mesh cannot take it, then saved under a new name.
    {"FootingSeed1012", "footing", 1012u},
    // Seeds that once froze the window in the load drawings (a plot window of -1e-300..0, an area
    // load dragged far out).
    {"SmallSlopeFarView", "small_slope", 1007u},
    {"SlopeFarView", "slope", 1011u},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, MonkeyTest, ::testing::ValuesIn(kRuns), zor::test::RowName());

}  // namespace
}  // namespace zor::qt::test
