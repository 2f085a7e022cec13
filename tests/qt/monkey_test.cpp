// The monkey: seeded random clicks, drags, right clicks, menu and toolbar commands and key presses
// on the main window with each fixture project, every modal window answered at random. It passes
// when nothing crashes or hangs, every project file written during the run reads back, and a
// project file saved for the project in the window reopens as that project (its objective and
// mesh), checked after every step that wrote one, and the calculation input that every
// calculation writes calculates again to its objective, to the last bit.
// A seed walks the same road on every machine: the run is as long as its steps, and the clock and
// the ESC of the window's long runs are counted, not timed. A failure prints how to replay it.
// ZOR_MONKEY_STEPS changes the length of a run (for long runs by hand, or to stop at a failing
// step); ZOR_MONKEY_LOG=1 prints every step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "analysis/calculation.h"
#include "datafile/data_file_writer.h"
#include "platform/services.h"
#include "qt/qt_plot_widget.h"
#include "support/fixture_projects.h"
#include "support/project_reopen.h"
#include "support/table_rows.h"
#include "support/test_platform.h"
#include "ui/command_ids.h"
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

// The steps of a run. The sanitizer build, some three times slower, walks the first half of the
// same road.
#ifdef ZOR_SANITIZE
constexpr int kSteps = 500;
#else
constexpr int kSteps = 1000;
#endif

int EnvOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Exit, the user guide (the desktop's viewer) and the print dialog's printing stay out of reach:
// they leave the test program or the machine.
bool OutOfReach(const QtMainWindow& window, QAction* action) {
  for (ui::CommandId id : {ui::CommandId::kExit, ui::CommandId::kUserGuide}) {
    if (window.MenuAction(id) == action || window.ToolbarAction(id) == action) return true;
  }
  return false;
}

// The steps and answers of a run as readable lines, the last ones kept for a failure report.
class Trail {
 public:
  explicit Trail(const MonkeyRun& run) : run_(run) {}
  void Note(const std::string& what) {
    ++progress_;
    if (std::getenv("ZOR_MONKEY_LOG")) std::fprintf(stderr, "%s\n", what.c_str());
    std::lock_guard lock(mutex_);
    recent_.push_back(what);
    if (recent_.size() > kKept) recent_.pop_front();
  }
  void BeginStep(int step) { step_ = step; }
  long long Progress() const { return progress_; }

  // What a developer needs to walk the road again: the row, its seed and fixture, the step, the
  // last actions, and the command running just this row up to that step.
  void Print(const char* why) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = test ? std::string(test->test_suite_name()) + "." + test->name() : run_.name;
    std::lock_guard lock(mutex_);
    std::fprintf(stderr, "monkey %s (fixture %s, seed %u): %s in step %d; the last %zu actions:\n", run_.name,
                 run_.fixture, run_.seed, why, step_.load(), recent_.size());
    for (const auto& line : recent_) std::fprintf(stderr, "  %s\n", line.c_str());
    std::error_code noPath;
    const std::string program = fs::read_symlink("/proc/self/exe", noPath).string();
    std::fprintf(stderr,
                 "replay: LC_ALL=de_DE.UTF-8 ZOR_MONKEY_STEPS=%d ZOR_MONKEY_LOG=1 %s --gtest_filter='%s'\n",
                 step_.load(), program.c_str(), filter.c_str());
    std::fflush(stderr);
  }

 private:
  static constexpr std::size_t kKept = 30;
  const MonkeyRun& run_;
  std::atomic<int> step_{0};
  std::atomic<long long> progress_{0};
  std::mutex mutex_;
  std::deque<std::string> recent_;
};

// Ends the program with the run's replay when nothing happened for too long: a hang.
class Watchdog {
 public:
  Watchdog(Trail& trail, int seconds) : trail_(trail), seconds_(seconds), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }

 private:
  void Watch() {
    long long seen = -1;
    auto since = std::chrono::steady_clock::now();
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (trail_.Progress() != seen) {
        seen = trail_.Progress();
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds_)) {
        trail_.Print(("no progress for " + std::to_string(seconds_) + " s").c_str());
        std::abort();
      }
    }
  }
  Trail& trail_;
  int seconds_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The window's services with the clock and the ESC of its long runs counted: every reading of the
// clock advances it by a tenth of a second, so that a time limit ends a run after as many
// evaluations on any machine, and a step's long runs are ended with ESC after a number of cancel
// polls (an optimisation with a long time limit typed at random).
class CountingPlatform : public PlatformServices {
 public:
  CountingPlatform(PlatformServices& window, Trail& trail) : window_(window), trail_(trail) { ResetTimer(); }

  void BeginStep() { polls_ = 0; }

  int ShowMessage(int textId, int captionId, int style) override {
    return window_.ShowMessage(textId, captionId, style);
  }
  int ShowMessageText(const std::string& text, int captionId, int style) override {
    return window_.ShowMessageText(text, captionId, style);
  }
  int ShowMessageWithCaption(const std::string& text, const std::string& caption, int style) override {
    return window_.ShowMessageWithCaption(text, caption, style);
  }
  void Beep(int frequencyHz, int durationMs) override { window_.Beep(frequencyHz, durationMs); }
  void ShowStatusText(const std::string& text) override { window_.ShowStatusText(text); }
  void KeepAlive() override { window_.KeepAlive(); }
  DateStamp Today() override { return window_.Today(); }
  bool CancelRequested() override {
    // The window's poll still runs: it lets the window paint during the run.
    if (window_.CancelRequested()) return true;
    if (++polls_ < kEscapeAfterPolls) return false;
    if (polls_ == kEscapeAfterPolls) trail_.Note("  ESC after " + std::to_string(polls_) + " cancel polls");
    return true;
  }
  double ClockSeconds() override { return 0.1 * static_cast<double>(++readings_); }

 private:
  static constexpr int kEscapeAfterPolls = 50;
  PlatformServices& window_;
  Trail& trail_;
  int polls_ = 0;
  long long readings_ = 0;
};

class Monkey {
 public:
  Monkey(WindowUnderTest& w, const fs::path& folder, unsigned seed, Trail& trail)
      : w_(w), folder_(folder), rng_(seed), trail_(trail) {
    w_.hand.SetFallback([this](QWidget* modal) { Answer(modal); });
  }

  void Step(int number) {
    const int kind = Pick(100);
    QWidget* plot = w_.window.Plot();
    const QPoint at = PickPixel(plot);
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
      const QPoint to = PickPixel(plot);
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
      what += "key " + QKeySequence(key).toString().toStdString();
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
  // x drawn before y, whichever order a compiler evaluates arguments in.
  QPoint PickPixel(const QWidget* widget) {
    const int x = Pick(widget->width());
    return {x, Pick(widget->height())};
  }
  static std::string Point(QPoint p) {
    std::string text = "(";
    text += std::to_string(p.x());
    text += ',';
    text += std::to_string(p.y());
    text += ')';
    return text;
  }
  void Note(const std::string& what) { trail_.Note(what); }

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
    const std::string answer = "  answer " + name.left(60).simplified().toStdString() + ": ";
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      const auto buttons = box->buttons();
      if (buttons.isEmpty()) return Note(answer + "no button");
      QAbstractButton* button = buttons[Pick(buttons.size())];
      Note(answer + "button " + button->text().toStdString());
      return button->click();
    }
    if (auto* box = qobject_cast<QFileDialog*>(modal)) {
      if (Pick(10) < 3) return Escape(modal, answer);
      if (box->acceptMode() == QFileDialog::AcceptSave) {
        const fs::path file = folder_ / ("monkey" + std::to_string(Pick(3)));
        Note(answer + "save as " + file.filename().string());
        return ChooseFile(modal, QString::fromStdString(file.string()));
      }
      std::vector<fs::path> projects;
      for (const auto& entry : fs::directory_iterator(folder_)) {
        if (entry.path().extension() == ".zor0" || entry.path().extension() == ".zor")
          projects.push_back(entry.path());
      }
      // In the order of their names: a folder lists its files in an order of its own.
      std::sort(projects.begin(), projects.end());
      if (projects.empty()) return Escape(modal, answer);
      const fs::path& file = projects[Pick(projects.size())];
      Note(answer + "open " + file.filename().string());
      return ChooseFile(modal, QString::fromStdString(file.string()));
    }
    if (!name.startsWith(QStringLiteral("dialog_"))) return Escape(modal, answer);

    const int seen = modal->property("monkeySeen").toInt() + 1;
    modal->setProperty("monkeySeen", seen);
    const auto edits = modal->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
      if (seen == 1) edit->setProperty("monkeyFirst", edit->text());
    }
    if (seen > 3) {
      for (QLineEdit* edit : edits) edit->setText(edit->property("monkeyFirst").toString());
      const int button = modal->findChild<QAbstractButton*>(QStringLiteral("control_2")) ? 2 : 1;
      Note(answer + "first values back, control " + std::to_string(button));
      return ClickControl(modal, button);
    }
    static const char* const kValues[] = {"",     "0",   "-1",    "1",     "2",       "7",    "33",
                                          "1e9",  "abc", "3,5",   "12.5",  "-1e-300", "64",   "105",
                                          "0.01", "90",  "99999", "-50.0", "4",       "1e308"};
    std::string did;
    for (QLineEdit* edit : edits) {
      if (edit->isEnabled() && Pick(4) == 0) {
        const char* value = kValues[Pick(std::size(kValues))];
        edit->setText(QString::fromLatin1(value));
        did += Named(edit) + "=\"" + value + "\" ";
      }
    }
    for (QCheckBox* check : modal->findChildren<QCheckBox*>()) {
      if (check->isEnabled() && Pick(7) == 0) {
        check->click();
        did += "tick " + Named(check) + " ";
      }
    }
    for (QRadioButton* radio : modal->findChildren<QRadioButton*>()) {
      if (radio->isEnabled() && Pick(10) == 0) {
        radio->click();
        did += "choose " + Named(radio) + " ";
      }
    }
    const int choice = Pick(100);
    for (int id : {1, 2}) {
      if (choice < (id == 1 ? 50 : 65) &&
          modal->findChild<QAbstractButton*>(QStringLiteral("control_%1").arg(id))) {
        Note(answer + did + "control " + std::to_string(id));
        return ClickControl(modal, id);
      }
    }
    if (choice < 80) return Escape(modal, answer + did);
    if (choice < 90) {
      Note(answer + did + "Return");
      return PressKey(modal, Qt::Key_Return);
    }
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (button->isEnabled() && button->isVisible()) buttons.push_back(button);
    }
    if (buttons.empty()) return Escape(modal, answer + did);
    QPushButton* button = buttons[Pick(buttons.size())];
    Note(answer + did + "button " + Named(button));
    button->click();
  }
  void Escape(QWidget* modal, const std::string& answer) {
    Note(answer + "ESC");
    PressKey(modal, Qt::Key_Escape);
  }
  // A control by its id (the object name "control_<id>"), else by its text.
  static std::string Named(const QWidget* control) {
    const QString name = control->objectName();
    if (name.startsWith(QStringLiteral("control_"))) return name.mid(8).toStdString();
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return "\"" + (button ? button->text() : control->objectName()).toStdString() + "\"";
  }

  std::map<QString, int> seen_;  // what was answered how often, for the run's summary

  WindowUnderTest& w_;
  fs::path folder_;
  std::mt19937 rng_;
  Trail& trail_;
};

// The project files of the run's folder with what they hold. After every command the window
// dispatches and after every step, the files written since the last look are read back: while the
// window holds no unsaved changes its own project file must reopen (and calculate) as the project
// in the window; every other one must at least read.
class SavedFiles {
 public:
  explicit SavedFiles(fs::path folder) : folder_(std::move(folder)) { Changed(); }

  // Looks at the files after every whole command of the window (its nested commands done), and
  // at the calculation input after every finished calculation.
  void Watch(ui::MainWindowState& state) {
    auto dispatch = state.dispatch;
    state.dispatch = [this, dispatch](ui::MainWindowState& s) {
      const ui::CommandId id = s.CurrentCommandId;
      const bool finishing = id == ui::CommandId::kShowResults;
      const std::optional<fs::file_time_type> before = finishing ? InputWritten(s) : std::nullopt;
      const int result = dispatch(s);
      if (finishing) CheckCalculation(s, before);
      if (s.commandDepth == 0) Check(s, "by command " + std::to_string(static_cast<int>(id)));
      return result;
    };
  }

  // When the calculation input of the project in the window was written last.
  static std::optional<fs::file_time_type> InputWritten(const ui::MainWindowState& state) {
    std::error_code error;
    const fs::file_time_type time =
        fs::last_write_time(DataFilePath(state.Model().projectSettings, kInputFileExtension), error);
    if (error) return std::nullopt;
    return time;
  }

  // The calculation input a calculation wrote beside its results, calculated again as the window
  // opens it with the window's settings, gives the objective the window shows, to the last bit
  // (unless the optimisation kept its mechanism's own result, which the summary says).
  void CheckCalculation(const ui::MainWindowState& state, std::optional<fs::file_time_type> before) {
    const std::optional<fs::file_time_type> after = InputWritten(state);
    const ModelArrays& window = state.Model();
    if (!after || after == before || window.optimisation.storedGeometryDiffers) return;
    ++calculationsChecked;
    const fs::path input = DataFilePath(window.projectSettings, kInputFileExtension);
    const auto again = zor::test::CalculateWrittenFile(input, window);
    ASSERT_NE(again, nullptr) << input.filename() << " does not calculate again";
    const OptimisationRecord& o = again->optimisation;
    EXPECT_EQ(o.targetValue, window.optimisation.targetValue) << input.filename() << " calculated again";
    EXPECT_EQ(o.tensionPenalty, window.optimisation.tensionPenalty)
        << input.filename() << " calculated again";
    EXPECT_EQ(o.invalidGeometry, window.optimisation.invalidGeometry)
        << input.filename() << " calculated again";
  }

  int calculationsChecked = 0;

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

  const int steps = EnvOr("ZOR_MONKEY_STEPS", kSteps);
  Trail trail(run);
  Watchdog watchdog(trail, 120);
  {
    WindowUnderTest w;
    CountingPlatform counting(w.platform, trail);
    ScopedPlatform installed(counting);
    Monkey monkey(w, folder.path(), run.seed, trail);
    if (!project.empty()) ui::OpenProjectAtStart(w.window.State(), project.string());
    SavedFiles saved(folder.path());
    saved.Watch(w.window.State());
    QElapsedTimer clock;  // for the report only
    clock.start();
    int done = 0;
    while (done < steps) {
      trail.BeginStep(++done);
      counting.BeginStep();
      monkey.Step(done);
      saved.Check(w.window.State(), "in step " + std::to_string(done));
      if (HasFailure()) {
        trail.Print("failed");
        break;
      }
    }
    std::printf("monkey %s: %d steps, %d answers in %lld ms:%s; %d calculations calculated again\n", run.name,
                done, w.hand.Answered(), static_cast<long long>(clock.elapsed()), monkey.Summary().c_str(),
                saved.calculationsChecked);
    // Whatever the last step left open is answered before the window goes.
    WaitUntil([] { return QApplication::activeModalWidget() == nullptr; });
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
    // Seeds whose moves give the load drawings extreme views (a plot window of -1e-300..0, an area
    // load dragged far out).
    {"SmallSlopeFarView", "small_slope", 1007u},
    {"SlopeFarView", "slope", 1011u},
    // A seed whose moves lead to a project that is saved, reopened and calculated again.
    {"SlopeSeed3013", "slope", 3013u},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, MonkeyTest, ::testing::ValuesIn(kRuns), zor::test::RowName());

}  // namespace
}  // namespace zor::qt::test
