// The Qt main window: menus, accelerators, toolbar and status bar built from the tables, command
// states on the real widgets, menu help while hovering, the drawing area's client offset, the
// overlay, and pictures of the empty window and of the slope example.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "graphics/drawing_styles.h"
#include "platform/string_table.h"
#include "qt/qt_main_window.h"
#include "qt/qt_plot_widget.h"
#include "qt/qt_status_strip.h"
#include "qt/qt_toolbar_icons.h"
#include "scripted_hand.h"
#include "support/scratch_folder.h"
#include "support/table_rows.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "ui/command_states.h"
#include "ui/command_table.h"
#include "ui/commands/project_changes.h"
#include "ui/mouse/mouse_input.h"
#include "ui/scripted_window_system.h"

namespace zor::qt {
namespace {

namespace fs = std::filesystem;
// The shipped examples folder, reached from the test data directory two levels up; tests copy
// slope.zor0 from here into a scratch folder, so opening, changing and saving work on a copy.
const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

// Each test gets a fresh window at 1200 by 800, the width the status-bar test measures against;
// platform is declared before window, so it is built first and destroyed last.
class QtMainWindowTest : public ::testing::Test {
 protected:
  QtMainWindowTest() {
    window.resize(1200, 800);
    window.show();
    // Settling after show lets layout and show events run before any test reads geometry or the
    // status bar.
    Settle();
  }

  // Three rounds of processEvents give events posted while handling earlier ones, such as a posted
  // close, their own round too.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // Whether the command's button is on the toolbar now.
  bool ButtonShown(ui::CommandId id) const {
    // A command without a toolbar action counts as not shown, and so does one whose button is
    // hidden or disabled.
    QAction* action = window.ToolbarAction(id);
    QWidget* button = action ? window.Toolbar()->widgetForAction(action) : nullptr;
    return button != nullptr && button->isVisible() && button->isEnabled();
  }

  // Part is one of the kStatusPart constants, or 0 for the help part the menus write to.
  std::string Status(int part) const { return window.StatusPart(part)->text().toStdString(); }

  // grab renders the whole window with menu bar, toolbar and status bar; the result of save is not
  // checked, so no test fails on the picture alone.
  void SavePicture(const std::string& name) {
    window.grab().save(QString::fromStdString(zor::test::PictureDir() + "/" + name));
  }

  zor::test::TestPlatform platform;
  QtMainWindow window;
};

// The desktop's opener is a script first on the search path that answers with the given exit
// code after noting the document it was given.
class DocumentOpener : public QtMainWindowTest {
 protected:
  // Writes a shell script named xdg-open that stores its first argument in folder/opened and exits
  // with exitCode, then puts folder/bin first on PATH; PATH is rebuilt from the saved path_ on
  // each call, so a second call does not add bin twice.
  void InstallOpener(int exitCode) {
    const fs::path script = folder / "bin" / "xdg-open";
    fs::create_directories(script.parent_path());
    {
      std::ofstream out(script);
      out << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (folder / "opened").string() << "'\nexit " << exitCode
          << "\n";
    }
    // owner_all includes the execute bit; without it the script could not be run as the opener.
    fs::permissions(script, fs::perms::owner_all);
    qputenv("PATH", QByteArray::fromStdString((folder / "bin").string()) + ":" + path_);
  }
  // Restores the PATH read when the fixture was built, so later tests find the system's own
  // programs.
  ~DocumentOpener() override { qputenv("PATH", path_); }

  // Opens a file and waits until the opener has ended; whether it was reported as not shown.
  bool ReportedNotShown() {
    const fs::path document = folder / "handbuch.html";
    std::ofstream(document) << "<html></html>";
    bool notShown = false;
    // True means the opener was started; whether the document was shown is only known once the
    // process ends, through the callback.
    EXPECT_TRUE(window.WindowSystem().OpenDocument(document.string(), [&notShown] { notShown = true; }));
    // Waits until no QProcess child of the window is still running, so the callback of a failing
    // opener has had its chance before notShown is read.
    EXPECT_TRUE(test::WaitUntil([&] {
      for (const QProcess* opener : window.findChildren<QProcess*>()) {
        if (opener->state() != QProcess::NotRunning) return false;
      }
      return true;
    }));
    // The script wrote its argument with printf '%s', so the file holds the path alone, without a
    // newline, and can be compared whole.
    std::ifstream opened(folder / "opened");
    const std::string given((std::istreambuf_iterator<char>(opened)), std::istreambuf_iterator<char>());
    EXPECT_EQ(given, document.string());
    return notShown;
  }

  // scratch must come before folder: members are initialised in declaration order and folder is
  // copied from scratch.path().
  zor::test::ScratchFolder scratch{"opener"};
  fs::path folder = scratch.path();
  // Read when the fixture is built, before InstallOpener changes PATH.
  QByteArray path_ = qgetenv("PATH");
};

TEST_F(DocumentOpener, AViewerThatFailsIsReportedAndOneThatShowsTheDocumentIsNot) {
  // Exit code 4 from the opener must end in the callback; exit code 0 must not.
  InstallOpener(4);
  EXPECT_TRUE(ReportedNotShown());
  InstallOpener(0);
  EXPECT_FALSE(ReportedNotShown());
  bool notShown = false;
  // A document that does not exist is refused at once by the return value, and the callback is
  // never called for it.
  EXPECT_FALSE(
      window.WindowSystem().OpenDocument((folder / "fehlt.html").string(), [&] { notShown = true; }));
  EXPECT_FALSE(notShown);
}

TEST_F(QtMainWindowTest, MenuBarHoldsEveryCommandWithItsText) {
  // One top-level action per table popup, in table order; each item's data holds its CommandId as
  // an int, and MenuAction must map that id back to the same QAction.
  const auto popups = ui::MenuBarTable();
  ASSERT_EQ(window.menuBar()->actions().size(), static_cast<qsizetype>(popups.size()));
  for (std::size_t i = 0; i < popups.size(); ++i) {
    QMenu* menu = window.Popup(static_cast<int>(i));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().toStdString(), ui::PopupTitle(popups[i]));
    std::vector<ui::CommandId> ids;
    for (QAction* action : menu->actions()) {
      const auto id = static_cast<ui::CommandId>(action->data().toInt());  // the item's command
      ids.push_back(id);
      EXPECT_EQ(action->text().toStdString(), ui::MenuItemText(id));
      EXPECT_EQ(window.MenuAction(id), action);
      EXPECT_TRUE(action->statusTip().isEmpty());  // help texts go to part 0 only
    }
    EXPECT_EQ(ids, std::vector<ui::CommandId>(popups[i].commands.begin(), popups[i].commands.end()));
  }
  // The fourth popup's title is compared as a QString with an umlaut, so a wrong conversion of the
  // table's text would show here.
  EXPECT_EQ(window.menuBar()->actions()[3]->text(), QStringLiteral("Ändern"));
}

TEST_F(QtMainWindowTest, AcceleratorsSitOnTheManualAndTheInformation) {
  EXPECT_EQ(window.MenuAction(ui::CommandId::kUserGuide)->shortcuts(),
            QList<QKeySequence>{QKeySequence(Qt::Key_F1)});
  EXPECT_EQ(
      window.MenuAction(ui::CommandId::kAbout)->shortcuts(),
      (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_Slash), QKeySequence(Qt::ALT | Qt::Key_Question)}));
  // Counting the shortcuts of every QAction in the window proves the three keys above are the only
  // ones.
  int shortcuts = 0;
  for (QAction* action : window.findChildren<QAction*>())
    shortcuts += static_cast<int>(action->shortcuts().size());
  EXPECT_EQ(shortcuts, 3);
}

TEST_F(QtMainWindowTest, AcceleratorKeysSendTheirCommands) {
  std::vector<ui::CommandId> sent;
  // Dispatch is replaced so each command is only recorded with the id it was sent with, never run.
  window.State().dispatch = [&sent](ui::MainWindowState& state) {
    sent.push_back(state.CurrentCommandId);
    return 0;
  };
  window.activateWindow();
  // Window shortcuts fire only in the active window, so the keys are sent only once it is active.
  ASSERT_TRUE(test::WaitUntil([this] { return window.isActiveWindow(); }));
  QTest::keyClick(&window, Qt::Key_F1);
  QTest::keyClick(&window, Qt::Key_Slash, Qt::AltModifier);
  QTest::keyClick(&window, Qt::Key_Question, Qt::AltModifier);
  EXPECT_EQ(sent, (std::vector<ui::CommandId>{ui::CommandId::kUserGuide, ui::CommandId::kAbout,
                                              ui::CommandId::kAbout}));
}

// The toolbar's actions match the table one to one, separators included; a hidden separator is a
// separator action that is not visible.
TEST_F(QtMainWindowTest, ToolbarFollowsTheTableWithItsSeparatorsCheckButtonsAndTooltips) {
  const QList<QAction*> actions = window.Toolbar()->actions();
  const auto table = ui::ToolbarTable();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(table.size()));
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ui::ToolbarEntry& entry = table[i];
    QAction* action = actions[static_cast<qsizetype>(i)];
    const bool separator = entry.kind == ui::ToolbarEntryKind::kSeparator ||
                           entry.kind == ui::ToolbarEntryKind::kHiddenSeparator;
    EXPECT_EQ(action->isSeparator(), separator) << i;
    if (separator) {
      EXPECT_EQ(action->isVisible(), entry.kind == ui::ToolbarEntryKind::kSeparator) << i;
      continue;
    }
    EXPECT_EQ(static_cast<ui::CommandId>(action->data().toInt()), entry.commandId);
    EXPECT_EQ(action->isCheckable(), entry.kind == ui::ToolbarEntryKind::kCheckButton) << entry.commandId;
    EXPECT_EQ(action->toolTip().toStdString(), ui::CommandTooltip(entry.commandId));
    // Every button must have an icon that renders at the toolbar's size of 20 by 20.
    EXPECT_FALSE(action->icon().pixmap(20, 20).isNull()) << entry.commandId;
  }
  // At start the check buttons show the view switches, all on.
  for (const ui::CommandId id : {ui::CommandId::kToggleSnapToGrid, ui::CommandId::kToggleNumbering,
                                 ui::CommandId::kToggleLayerColours}) {
    EXPECT_TRUE(window.ToolbarAction(id)->isChecked()) << id;
  }
}

TEST_F(QtMainWindowTest, StatusBarPartsForAWidthOf1200) {
  ASSERT_EQ(window.Status()->width(), 1200);
  // The right edges of the three parts at this width; each part ends 2 pixels before its edge, so
  // part 0 spans 0..797, part 1 800..897 and part 2 900..1197.
  const std::array<int, 3> edges = {800, 900, 1200};
  int left = 0;
  for (int part = 0; part < 3; ++part) {
    const QRect frame = window.StatusPart(part)->geometry();
    EXPECT_EQ(frame.left(), left) << part;
    EXPECT_EQ(frame.right() + 1 + 2, edges[static_cast<std::size_t>(part)]) << part;  // a gap of 2
    left = edges[static_cast<std::size_t>(part)];
  }
  EXPECT_EQ(Status(ui::kStatusPartText), "Bereit");
  EXPECT_EQ(Status(ui::kStatusPartCaption), "Koordinaten");
  EXPECT_EQ(window.StatusPart(ui::kStatusPartCaption)->frameShadow(), QFrame::Raised);
  EXPECT_EQ(window.StatusPart(ui::kStatusPartText)->frameShadow(), QFrame::Sunken);
}

TEST_F(QtMainWindowTest, HoveringTheMenusShowsThePopupAndCommandHelp) {
  // Opening the popup shows the help of LoadString(4200) in part 0; hovering an item replaces it
  // with that item's help.
  QMenu* create = window.Popup(2);
  create->popup(QPoint(10, 10));
  EXPECT_EQ(Status(0), LoadString(4200));
  window.MenuAction(ui::CommandId::kCreateWaterTable)->hover();
  EXPECT_EQ(Status(0), "Grundwasserspiegel- Polygon erstellen");
  // A greyed item shows its help as well.
  ASSERT_FALSE(window.MenuAction(ui::CommandId::kCreateLayers)->isEnabled());
  // The greyed item is reached by a real mouse move over its geometry in the popup, not by
  // QAction::hover.
  const QPoint onItem = create->actionGeometry(window.MenuAction(ui::CommandId::kCreateLayers)).center();
  QMouseEvent move(QEvent::MouseMove, onItem, create->mapToGlobal(onItem), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(create, &move);
  EXPECT_EQ(Status(0), "Schichtdaten erstellen");
  create->grab().save(QString::fromStdString(zor::test::PictureDir() + "/main_window_menu_create.png"));
  create->hide();
  // With no popup open, part 0 holds a single space.
  EXPECT_EQ(Status(0), " ");

  // Moving along the menu bar from one popup to the next.
  window.menuBar()->setActiveAction(window.Popup(6)->menuAction());
  Settle();
  window.menuBar()->setActiveAction(window.Popup(7)->menuAction());
  Settle();
  EXPECT_EQ(Status(0), "Kinematik und Statik berechnen");
  window.menuBar()->setActiveAction(window.Popup(0)->menuAction());
  Settle();
  EXPECT_EQ(Status(0), " ");
  // The last popup is hidden so the test leaves no menu open.
  window.Popup(0)->hide();
  Settle();
}

TEST_F(QtMainWindowTest, DrawingAreaStartsBelowTheToolbarInClientPixels) {
  PlotWidget* plot = window.Plot();
  const int menuBottom = window.menuBar()->geometry().bottom() + 1;
  // The toolbar's height is measured as the gap between the menu bar's bottom and the central
  // widget's top, which may exceed the toolbar widget itself.
  const int toolbarHeight = window.centralWidget()->y() - menuBottom;
  EXPECT_GE(toolbarHeight, window.Toolbar()->height());
  EXPECT_EQ(plot->ClientTop(), toolbarHeight);
  const auto& client = window.State().currentView.clientRect;
  // The client rectangle is {left, top, right, bottom} with an inclusive bottom: a toolbar of 30
  // and a plot of 1200 by 700 give {0, 30, 1200, 729}.
  EXPECT_EQ(client, (std::array{0, toolbarHeight, plot->width(), toolbarHeight + plot->height() - 1}));

  // A mouse move at a widget pixel maps with the client pixel below the toolbar.
  const QPoint at(300, 200);
  // Widget pixel (300, 200) must arrive as client pixel (300, 200 + toolbarHeight); both the
  // cursor point and the coordinate text follow from ScreenToWorld of that pixel.
  QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(plot, &move);
  gfx::WorldPoint expected;
  ASSERT_TRUE(gfx::ScreenToWorld(window.State().currentView, {300, 200 + toolbarHeight}, expected));
  EXPECT_EQ(window.State().CursorPoint, expected);
  EXPECT_EQ(Status(ui::kStatusPartCoordinates), ui::CoordinateText(expected));
}

TEST_F(QtMainWindowTest, OverlayShowsOnThePictureUntilTheNextPaint) {
  PlotWidget* plot = window.Plot();
  const int top = plot->ClientTop();
  gfx::DeviceContext& dc = window.WindowSystem().WindowDc();
  // The device context works in client pixels, so a line at client y top + 50 lands on widget row
  // 50, and a 3-pixel pen covers pixel (150, 50).
  gfx::SelectPen(dc, 's', 3, gfx::Rgb(255, 0, 0));
  dc.MoveTo({100, top + 50});
  dc.LineTo({200, top + 50});
  EXPECT_EQ(plot->grab().toImage().pixelColor(150, 50), QColor(255, 0, 0));
  EXPECT_EQ(plot->Picture().pixelColor(150, 50), QColor(Qt::white));  // the kept picture is untouched
  // PaintNow repaints from the kept picture, so the drawn line disappears.
  window.WindowSystem().PaintNow();
  EXPECT_EQ(plot->grab().toImage().pixelColor(150, 50), QColor(Qt::white));
}

TEST_F(QtMainWindowTest, SaveBoxAddsTheSuffixAndAsksNothingUnlessTold) {
  zor::test::ScratchFolder scratch("save-box");
  const fs::path& folder = scratch.path();
  ui::FileBoxRequest request;
  request.save = true;
  request.title = "Grafik speichern als";
  request.filters = {{"Erweiterte Meta- Datei(*.emf)", "*.emf"}, {"Alle Dateien", "*.*"}};
  request.defaultSuffix = "*.emf";
  QStringList shownFilters;
  bool asksBeforeOverwriting = true;
  // The box runs modally; this zero-delay shot fires inside its event loop, reads the filters and
  // the overwrite option, gives a name without suffix and accepts.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownFilters = box->nameFilters();
    asksBeforeOverwriting = !box->testOption(QFileDialog::DontConfirmOverwrite);
    box->selectFile(QString::fromStdString((folder / "bild").string()));
    QMetaObject::invokeMethod(box, "accept");
  });
  std::string path;
  ASSERT_TRUE(window.WindowSystem().ChooseFile(request, path));
  // The default suffix given as "*.emf" is added as ".emf" to a name without extension.
  EXPECT_EQ(path, (folder / "bild.emf").string());
  // A label that already names its pattern is shown as it is; "Alle Dateien" with "*.*" is shown
  // with " (*)" appended.
  EXPECT_EQ(shownFilters, (QStringList{"Erweiterte Meta- Datei(*.emf)", "Alle Dateien (*)"}));
  EXPECT_FALSE(asksBeforeOverwriting);
}

TEST_F(QtMainWindowTest, InputDuringASleepIsThrownAwayAndCloseComesAfterTheCommand) {
  const auto moveTo = [this](QPoint at) {
    return new QMouseEvent(QEvent::MouseMove, at, window.Plot()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
  };
  // The first move is handled normally, so part 2 shows its coordinates rather than a single
  // space.
  QApplication::postEvent(window.Plot(), moveTo({100, 100}));
  Settle();
  const std::string shown = Status(ui::kStatusPartCoordinates);
  EXPECT_NE(shown, " ");
  QApplication::postEvent(window.Plot(), moveTo({400, 300}));
  // The move posted just before the sleep is discarded: after settling, the coordinates are still
  // those of the first move.
  window.WindowSystem().SleepDiscardingInput(30);
  Settle();
  EXPECT_EQ(Status(ui::kStatusPartCoordinates), shown);

  // PostClose only posts the close; the window is still visible until the event loop runs, that is
  // after the current command has returned.
  window.WindowSystem().PostClose();
  EXPECT_TRUE(window.isVisible());
  Settle();
  EXPECT_FALSE(window.isVisible());
}

// One state case: the name for the test's name, a change to the model's counts, and commands
// expected enabled and disabled afterwards.
struct StateRow {
  const char* name;
  std::function<void(ModelArrays&)> set;
  std::vector<ui::CommandId> on;
  std::vector<ui::CommandId> off;
};
ZOR_PRINT_ROW_NAME(StateRow)

class QtCommandStates : public QtMainWindowTest, public ::testing::WithParamInterface<StateRow> {};

// The real menu and toolbar agree with the rules: after a load the counts decide; a disabled
// command's menu item is greyed and its button hidden.
TEST_P(QtCommandStates, MenuItemsGreyAndButtonsHideByTheCounts) {
  // The scripted window system records which commands the rules enable, to compare with the real
  // widgets.
  ui::ScriptedWindowSystem rules;
  ui::MainWindowState ruled(rules);
  // Both states go through the same steps: every project command disabled, the row's counts set,
  // then enabled from the counts, so any enabled command comes from the counts alone.
  for (ui::MainWindowState* state : {&window.State(), &ruled}) {
    ui::DisableProjectCommands(state->windowSystem, state->viewOptions);
    GetParam().set(state->Model());
    const ModelArrays& m = state->Model();
    ui::EnableProjectCommands(state->windowSystem, m.objectCounts, m.meshSizes, state->viewOptions);
  }
  Settle();
  for (const ui::CommandId id : GetParam().on) EXPECT_TRUE(window.MenuAction(id)->isEnabled()) << id;
  for (const ui::CommandId id : GetParam().off) EXPECT_FALSE(window.MenuAction(id)->isEnabled()) << id;
  // Every menu command must agree with the rules, stay visible when greyed, and, if it has a
  // toolbar button, have that button shown exactly when enabled.
  for (const ui::PopupMenu& popup : ui::MenuBarTable()) {
    for (const ui::CommandId id : popup.commands) {
      EXPECT_EQ(window.MenuAction(id)->isEnabled(), rules.IsCommandEnabled(id)) << id;
      EXPECT_TRUE(window.MenuAction(id)->isVisible()) << id;  // greyed, never hidden
      if (ui::FindToolbarButton(id)) {
        EXPECT_EQ(ButtonShown(id), rules.IsCommandEnabled(id)) << id;
      }
    }
  }
}

// In the IndividualMesh row a single calculation is allowed and every split and merge is off; in
// the last row, AutoTyp 2 with one column and one flexible edge, splitting is allowed and merging
// is not.
INSTANTIATE_TEST_SUITE_P(
    Counts, QtCommandStates,
    ::testing::Values(StateRow{"OneAnchor",
                               [](ModelArrays& m) { m.objectCounts.anchorCount = 1; },
                               {ui::CommandId::kChangeAnchor, ui::CommandId::kMoveAnchorPoint},
                               {ui::CommandId::kEqualiseAnchors}},
                      StateRow{"IndividualMesh",
                               [](ModelArrays& m) { m.meshSizes.Anzahl_Spalten = 3; },
                               {ui::CommandId::kCalculateOnce},
                               {ui::CommandId::kSplitAllColumns, ui::CommandId::kSplitAllRows,
                                ui::CommandId::kSplitSelectedElements, ui::CommandId::kSplitSelectedRows,
                                ui::CommandId::kMergeColumns, ui::CommandId::kMergeRows}},
                      StateRow{"GeneratedMeshOneColumn",
                               [](ModelArrays& m) {
                                 m.meshSizes.AutoTyp = 2;
                                 m.meshSizes.Anzahl_Spalten = 1;
                                 m.meshSizes.Anzahl_Flex_Raender = 1;
                               },
                               {ui::CommandId::kSplitAllColumns, ui::CommandId::kSplitAllRows,
                                ui::CommandId::kSplitSelectedElements, ui::CommandId::kSplitSelectedRows},
                               {ui::CommandId::kMergeColumns, ui::CommandId::kMergeRows}}),
    zor::test::RowName{});

TEST_F(QtMainWindowTest, StartHidesTheProjectButtonsAndGreysTheirItems) {
  // At start, before any project, every project command is greyed and its button hidden.
  for (const ui::CommandId id : ui::ProjectCommands()) {
    EXPECT_FALSE(window.MenuAction(id)->isEnabled()) << id;
    EXPECT_FALSE(ButtonShown(id)) << id;
  }
  // These commands need no project and keep their buttons at start.
  for (const ui::CommandId id :
       {ui::CommandId::kOpenProject, ui::CommandId::kPlotWindow, ui::CommandId::kViewSettings,
        ui::CommandId::kMoveTextBlock, ui::CommandId::kColourSymbols, ui::CommandId::kUserGuide})
    EXPECT_TRUE(ButtonShown(id)) << id;
  SavePicture("main_window_empty.png");
  // Nothing is drawn on the empty plot, so its inside stays white.
  EXPECT_EQ(window.Plot()->grab().toImage().pixelColor(200, 200), QColor(Qt::white));
}

TEST_F(QtMainWindowTest, SlopeExampleOpensAsFromTheCommandLine) {
  zor::test::ScratchFolder scratch("qt-main-window");
  const fs::path& folder = scratch.path();
  fs::copy_file(kExamples / "slope.zor0", folder / "slope.zor0");
  // The calculation-settings dialog of the first calculation is confirmed as it comes up.
  int confirmed = 0;
  {
    // The hand lives only in this block, so it stops answering dialogs before the window settles;
    // Answered counts the dialogs it confirmed.
    test::ScriptedHand hand;
    hand.ConfirmAll();
    ui::OpenProjectAtStart(window.State(), (folder / "slope.zor0").string());
    confirmed = hand.Answered();
  }
  Settle();
  // Exactly one dialog, the calculation settings, came up while the project opened.
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(window.State().Model().projectSettings.resultsPresent);
  EXPECT_TRUE(window.State().Model().projectSettings.projectOpen);
  EXPECT_TRUE(ButtonShown(ui::CommandId::kCalculateOnce));
  EXPECT_TRUE(platform.messages.empty());
  SavePicture("main_window_slope.png");
  // The picture shows the survey grid now.
  const QImage picture = window.Plot()->grab().toImage();
  int coloured = 0;
  // Sampling every third pixel in both directions, more than 100 samples that are not white show
  // the drawing is on the plot.
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) coloured += picture.pixelColor(x, y) != QColor(Qt::white);
  }
  EXPECT_GT(coloured, 100);
}

// The window's close box and "Beenden" ask before unsaved changes are lost: "Abbrechen" keeps the
// window, "Nein" closes it (once, without a second question after "Beenden").
TEST_F(QtMainWindowTest, ClosingWithUnsavedChangesAsks) {
  zor::test::ScratchFolder scratch("qt-unsaved");
  const fs::path& folder = scratch.path();
  fs::copy_file(kExamples / "slope.zor0", folder / "slope.zor0");
  {
    test::ScriptedHand hand;
    hand.ConfirmAll();
    ui::OpenProjectAtStart(window.State(), (folder / "slope.zor0").string());
  }
  Settle();
  ASSERT_TRUE(window.State().Model().projectSettings.projectOpen);
  // Nothing changed: the window closes without a question.
  EXPECT_TRUE(ui::MayCloseMainWindow(window.State()));
  // Cleared so the checks below see only the messages of the close attempts.
  platform.messages.clear();

  // An element given its own unit weight, as the element dialog does.
  window.State().Model().elements[1].GammaFlag = 1;
  // NoteModelRevision marks the changed model as unsaved; without it the close would not ask.
  ui::NoteModelRevision(window.State());
  // Each answer is queued before the action that asks, since the question comes up synchronously
  // inside it.
  platform.scriptedAnswers.push_back(kButtonCancel);
  // Cancel refuses the close event, so close() returns false and the window stays.
  EXPECT_FALSE(window.close());
  Settle();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{ui::kTextSaveChanges});

  platform.scriptedAnswers.push_back(kButtonCancel);
  window.MenuAction(ui::CommandId::kExit)->trigger();
  Settle();
  EXPECT_TRUE(window.isVisible());

  platform.messages.clear();
  // "Nein" discards the changes and lets the window close; the message list must then hold just
  // one save question.
  platform.scriptedAnswers.push_back(kButtonNo);
  window.MenuAction(ui::CommandId::kExit)->trigger();
  Settle();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{ui::kTextSaveChanges});
}

// Each image drawn, at the toolbar's size and larger, into one sheet to look at.
TEST(ToolbarIcons, EveryImageAndTheApplicationIconDraw) {
  // These five images come first, followed by every program image.
  std::vector<int> images = {5, 7, 8, 9, 14};
  for (int i = 0; i < ui::kProgramImageCount; ++i) images.push_back(ui::kFirstProgramImage + i);
  // Each image gets a 52-pixel column, and 60 pixels more hold the application icon: 10 images
  // give a sheet 580 wide.
  QImage sheet(static_cast<int>(images.size()) * 52 + 60, 84, QImage::Format_RGB32);
  sheet.fill(QColor(236, 236, 236));
  QPainter painter(&sheet);
  int x = 4;
  for (const int image : images) {
    const QImage pixels = ToolbarIcon(image).pixmap(20, 20).toImage();
    ASSERT_FALSE(pixels.isNull()) << image;
    int opaque = 0;
    for (int py = 0; py < pixels.height(); ++py) {
      for (int px = 0; px < pixels.width(); ++px) opaque += pixels.pixelColor(px, py).alpha() > 128;
    }
    // Of the 400 pixels at 20 by 20, more than 30 must be mostly opaque, so an empty or nearly
    // blank image fails.
    EXPECT_GT(opaque, 30) << image;
    // Toolbar size on top, 48 by 48 below it, both in the same column.
    painter.drawImage(x + 14, 6, pixels);
    painter.drawPixmap(x, 32, ToolbarIcon(image).pixmap(48, 48));
    x += 52;
  }
  painter.drawPixmap(x + 4, 18, ApplicationIcon().pixmap(48, 48));
  painter.end();
  // Index 40 must give a null icon.
  EXPECT_TRUE(ToolbarIcon(40).isNull());
  sheet.save(QString::fromStdString(zor::test::PictureDir() + "/toolbar_icons.png"));
}

}  // namespace
}  // namespace zor::qt
