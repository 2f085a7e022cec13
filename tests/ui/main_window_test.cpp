// The main window's rules without a toolkit: the command tables, menu help texts, status-bar
// layout, creation, resizing, the coordinate display, the stand-in dispatcher and the project
// named on the command line.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "graphics/recording_dc.h"
#include "platform/string_table.h"
#include "support/fixture_projects.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"
#include "ui/command_states.h"
#include "ui/command_table.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/main_window_picture.h"
#include "ui/mouse/mouse_input.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

namespace fs = std::filesystem;
// The examples folder lies two levels above the test data folder named by ZOR_TEST_DATA_DIR, which
// must be defined at build time.
const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

// A menu item as the menu reports it: the number of its command.
int MenuItemId(CommandId id) {
  // The menu identifies an item by its command's number, so the enum value is cast unchanged.
  return static_cast<int>(id);
}

// The menu items by popup, as the command tables of the program list them.
const std::map<int, std::vector<CommandId>> kMenuItems = {
    {4000,
     {CommandId::kOpenProject, CommandId::kCloseProject, CommandId::kSaveProjectAs, CommandId::kSavePictureAs,
      CommandId::kCopyPicture, CommandId::kPrintPicture, CommandId::kExit}},
    {4100,
     {CommandId::kViewResultsFile, CommandId::kViewInputFile, CommandId::kZoomIn, CommandId::kZoomOut,
      CommandId::kZoomRectangle, CommandId::kFullGeometry, CommandId::kKinematics,
      CommandId::kMechanismForcePolygon, CommandId::kChooseElementForcePolygon, CommandId::kViewSettings}},
    {4200,
     {CommandId::kPlotWindow, CommandId::kCreateLayers, CommandId::kCreateWaterTable,
      CommandId::kCreateSurfaceLoads, CommandId::kCreateAreaLoads, CommandId::kCreateLineLoads,
      CommandId::kCreateAnchors, CommandId::kCreatePiles, CommandId::kCreateMembers}},
    {4300,
     {CommandId::kChangeMeshPoint, CommandId::kChangeLayerPoint, CommandId::kChangeWaterPoint,
      CommandId::kChangeSurfaceLoad, CommandId::kChangeAreaLoad, CommandId::kChangeLineLoad,
      CommandId::kChangeAnchor, CommandId::kChangePile, CommandId::kChangeMemberPoint,
      CommandId::kEqualiseAnchors}},
    {4400,
     {CommandId::kMoveMeshPoint, CommandId::kMoveLayerPoint, CommandId::kMoveWaterPoint,
      CommandId::kMoveSurfaceLoadPoint, CommandId::kMoveAreaLoadPoint, CommandId::kMoveLineLoad,
      CommandId::kMoveAnchorPoint, CommandId::kMovePilePoint, CommandId::kMoveMember,
      CommandId::kMoveMemberPoint, CommandId::kMoveTextBlock, CommandId::kEndMouseCommand}},
    {4500,
     {CommandId::kEditLayerValues, CommandId::kEditEdgeValues, CommandId::kEditElementWeight,
      CommandId::kEditCapillaryValues}},
    {4600,
     {CommandId::kBearingLoadMesh, CommandId::kSlopeMesh, CommandId::kIndividualMesh,
      CommandId::kSplitAllColumns, CommandId::kSplitAllRows, CommandId::kSplitSelectedElements,
      CommandId::kSplitSelectedRows, CommandId::kMergeColumns, CommandId::kMergeRows,
      CommandId::kPreviousMesh}},
    {4700, {CommandId::kCalculateOnce, CommandId::kOptimise, CommandId::kPsoParameters}},
    {4800,
     {CommandId::kUserGuide, CommandId::kColourSymbols, CommandId::kStandardExamples, CommandId::kAbout}},
};

// Popup i carries help text id 4000 + 100·i, e.g. the fourth popup 4300, and that id keys
// kMenuItems, so both the order of popups and the items of each are checked.
TEST(CommandTable, MenuBarHasNinePopupsWithEveryItemAndItsText) {
  const auto popups = MenuBarTable();
  ASSERT_EQ(popups.size(), 9u);
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < popups.size(); ++i) {
    EXPECT_EQ(popups[i].helpTextId, static_cast<int>(4000 + 100 * i));
    titles.push_back(PopupTitle(popups[i]));
    const std::vector<CommandId> items(popups[i].commands.begin(), popups[i].commands.end());
    EXPECT_EQ(items, kMenuItems.at(popups[i].helpTextId));
    for (const CommandId id : items) EXPECT_FALSE(MenuItemText(id).empty()) << id;
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Datei", "Ansicht", "Erstellen", "Ändern", "Verschieben",
                                              "Extras", "&ZorNetz", "&Rechnen", "&Hilfe"}));
  EXPECT_EQ(MenuItemText(CommandId::kOpenProject), "Ö&ffnen");
  EXPECT_EQ(MenuItemText(CommandId::kFullGeometry), "Vollbild &Geometrie ");
  EXPECT_EQ(MenuItemText(CommandId::kMoveTextBlock),
            "&Ergebnistext, Schichtlegende oder  Schema verschieben");
  EXPECT_EQ(MenuItemText(CommandId::kSplitSelectedRows), "Selektiv hori&zontal teilen");
}

// The three toggles are toolbar check buttons rather than menu items, so they are added to the set
// by hand.
TEST(CommandTable, EveryCommandHasItsHelpTextExceptTheMemberPointPick) {
  std::set<CommandId> ids = {CommandId::kToggleSnapToGrid, CommandId::kToggleNumbering,
                             CommandId::kToggleLayerColours};
  for (const auto& [popup, items] : kMenuItems) ids.insert(items.begin(), items.end());
  for (const CommandId id : ids) {
    EXPECT_EQ(HasString(CommandHelpTextId(id)), id != CommandId::kChangeMemberPoint) << id;
  }
  // The popups' own help texts from 4100 to 4800 must exist as well.
  for (int popup = 4100; popup <= 4800; popup += 100) EXPECT_TRUE(HasString(popup)) << popup;
}

TEST(CommandTable, ToolbarHasThirtyButtonsThreeCheckButtonsAndEightSeparators) {
  const auto toolbar = ToolbarTable();
  // 38 entries: 30 buttons, the three check buttons among them, and 8 separators.
  ASSERT_EQ(toolbar.size(), 38u);
  std::vector<CommandId> order;
  std::vector<CommandId> checkButtons;
  std::vector<std::size_t> separators;
  std::vector<std::size_t> hidden;
  std::set<int> images;
  for (std::size_t i = 0; i < toolbar.size(); ++i) {
    const ToolbarEntry& entry = toolbar[i];
    switch (entry.kind) {
      // A hidden separator is counted as a separator as well, through the fallthrough, and like
      // any separator never joins the button order.
      case ToolbarEntryKind::kHiddenSeparator:
        hidden.push_back(i + 1);
        [[fallthrough]];
      case ToolbarEntryKind::kSeparator:
        separators.push_back(i + 1);
        continue;
      case ToolbarEntryKind::kCheckButton:
        checkButtons.push_back(entry.commandId);
        break;
      case ToolbarEntryKind::kButton:
        break;
    }
    order.push_back(entry.commandId);
    images.insert(entry.image);
    // Address equality, not just a match: a command placed on two buttons would fail for one of
    // them.
    EXPECT_EQ(FindToolbarButton(entry.commandId), &entry);
    // Every button is a menu item too, except the three check buttons.
    EXPECT_EQ(HasMenuItem(entry.commandId), entry.kind == ToolbarEntryKind::kButton) << entry.commandId;
  }
  EXPECT_EQ(order, (std::vector<CommandId>{CommandId::kOpenProject,
                                           CommandId::kCloseProject,
                                           CommandId::kSaveProjectAs,
                                           CommandId::kPrintPicture,
                                           CommandId::kViewResultsFile,
                                           CommandId::kPlotWindow,
                                           CommandId::kToggleSnapToGrid,
                                           CommandId::kToggleNumbering,
                                           CommandId::kToggleLayerColours,
                                           CommandId::kViewSettings,
                                           CommandId::kFullGeometry,
                                           CommandId::kZoomRectangle,
                                           CommandId::kKinematics,
                                           CommandId::kMechanismForcePolygon,
                                           CommandId::kChooseElementForcePolygon,
                                           CommandId::kMoveMeshPoint,
                                           CommandId::kChangeMeshPoint,
                                           CommandId::kMoveLayerPoint,
                                           CommandId::kMoveWaterPoint,
                                           CommandId::kMoveSurfaceLoadPoint,
                                           CommandId::kMoveAnchorPoint,
                                           CommandId::kMoveAreaLoadPoint,
                                           CommandId::kMoveMember,
                                           CommandId::kMoveMemberPoint,
                                           CommandId::kCalculateOnce,
                                           CommandId::kOptimise,
                                           CommandId::kMoveTextBlock,
                                           CommandId::kColourSymbols,
                                           CommandId::kUserGuide,
                                           CommandId::kEndMouseCommand}));
  EXPECT_EQ(checkButtons, (std::vector<CommandId>{CommandId::kToggleSnapToGrid, CommandId::kToggleNumbering,
                                                  CommandId::kToggleLayerColours}));
  // Positions are 1-based, so 6 is the sixth entry, right after the five file buttons.
  EXPECT_EQ(separators, (std::vector<std::size_t>{6, 12, 18, 28, 29, 32, 36, 37}));
  EXPECT_EQ(hidden, (std::vector<std::size_t>{28}));
  // The five standard images and each of the program's 25 once.
  std::set<int> expectedImages = {5, 7, 8, 9, 14};
  // Comparing sets means every listed image must appear and no image outside them may be used.
  for (int i = 0; i < kProgramImageCount; ++i) expectedImages.insert(kFirstProgramImage + i);
  EXPECT_EQ(images, expectedImages);
  // kSavePictureAs is a menu item with no button, and kNone finds no entry.
  EXPECT_EQ(FindToolbarButton(CommandId::kSavePictureAs), nullptr);
  EXPECT_EQ(FindToolbarButton(CommandId::kNone), nullptr);
}

TEST(CommandTable, AcceleratorsGiveTheManualAndTheInformation) {
  std::vector<std::pair<std::string, CommandId>> table;
  // Keys are kept as text; two spellings lead to kAbout.
  for (const Accelerator& a : AcceleratorTable()) table.emplace_back(a.keys, a.commandId);
  EXPECT_EQ(table,
            (std::vector<std::pair<std::string, CommandId>>{
                {"F1", CommandId::kUserGuide}, {"Alt+/", CommandId::kAbout}, {"Alt+?", CommandId::kAbout}}));
}

TEST(MainWindowRules, StatusPartsEndAtTwoThirdsAHundredMoreAndTheWidth) {
  // 1200·2/3 = 800, plus 100 = 900, then the width; for 1000 two thirds is 666.67, truncated to
  // 666.
  EXPECT_EQ(StatusPartRightEdges(1200), (std::array{800, 900, 1200}));
  EXPECT_EQ(StatusPartRightEdges(1000), (std::array{666, 766, 1000}));
}

TEST(MainWindowRules, MenuSelectionShowsThePopupOrCommandHelp) {
  // Values 0 to 8 are popup positions and map to 4000 + 100·position; command numbers map to the
  // command's help text.
  EXPECT_EQ(MenuSelectHelpId(0), 4000);
  EXPECT_EQ(MenuSelectHelpId(3), 4300);
  EXPECT_EQ(MenuSelectHelpId(8), 4800);
  EXPECT_EQ(MenuSelectHelpId(MenuItemId(CommandId::kPlotWindow)), CommandHelpTextId(CommandId::kPlotWindow));
  EXPECT_EQ(MenuSelectHelpId(0x10000 + 2), 4200);  // read as a signed 16-bit value

  ScriptedWindowSystem ws;
  const std::vector<std::pair<int, std::string>> cases = {
      {2, "Hinzufügen/ Ersetzen/ Ändern von Plotfenster, Baugrund, Lasten, Konstruktionselementen"},
      {0, " "},  // the first popup, and the end of the selection
      {MenuItemId(CommandId::kZoomRectangle), "Zoom"},
      {MenuItemId(CommandId::kChangeMemberPoint), ""},  // no help text: the part is emptied
      {8, "Hilfe"},
  };
  // All cases go through the same window system in turn, so each also shows the text part is
  // overwritten rather than appended.
  for (const auto& [item, text] : cases) {
    ShowMenuSelectHelp(ws, item);
    EXPECT_EQ(ws.statusTexts[kStatusPartText], text) << item;
  }
}

TEST(MainWindowRules, TooltipIsTheHelpText) {
  EXPECT_EQ(CommandTooltip(CommandId::kToggleLayerColours), "Schichtfarben ein/ ausschalten");
  EXPECT_EQ(CommandTooltip(CommandId::kSplitSelectedRows),
            LoadString(CommandHelpTextId(CommandId::kSplitSelectedRows)));
  EXPECT_EQ(CommandTooltip(CommandId::kChangeMemberPoint), "");
}

class MainWindowTest : public ::testing::Test {
 protected:
  // Creation runs in the constructor with "/opt/zor/bin" as the program folder, from which the
  // help file path is built.
  MainWindowTest() { CreateMainWindow(state, "/opt/zor/bin"); }

  // Declared before ws and state, so the platform exists during creation and outlives the state;
  // ws likewise precedes state, which is constructed with a reference to it.
  test::TestPlatform platform;
  ScriptedWindowSystem ws;
  MainWindowState state{ws};
};

TEST_F(MainWindowTest, CreationDisablesTheProjectCommandsAndSetsTheDefaultsInEveryView) {
  // Creation disables exactly the project commands and checks the three toolbar toggles.
  EXPECT_EQ(ws.disabled, std::set<CommandId>(ProjectCommands().begin(), ProjectCommands().end()));
  EXPECT_EQ(ws.checked, (std::set<CommandId>{CommandId::kToggleSnapToGrid, CommandId::kToggleNumbering,
                                             CommandId::kToggleLayerColours}));
  EXPECT_EQ(ws.statusTexts[kStatusPartText], "Bereit");
  EXPECT_EQ(state.HelpFilePath, "/opt/zor/bin/docs/benutzerhandbuch.html");
  EXPECT_EQ(state.ProgramTitle, ProgramTitle());
  for (const gfx::ViewRecord* view :
       {&state.defaultView, &state.currentView, &state.savedView, &state.fullGeometryView}) {
    // All four views start with the same window, −10 to 10 by −5.5 to 5.5.
    EXPECT_EQ((std::array{view->x0, view->y0, view->x1, view->y1}), (std::array{-10.0, -5.5, 10.0, 5.5}));
  }
  EXPECT_EQ(state.Model().groundWater.gamma_w, 10.0);
}

TEST_F(MainWindowTest, ResizeGivesEveryViewTheDrawingAreaBelowTheToolbarAboveTheStatusBar) {
  // With these numbers the drawing area runs from y = 30 down to 777, i.e. 800 − 22 − 1; with a
  // height of 900 below it ends at 877.
  ResizeMainWindow(state, {1200, 800, 30, 22});
  EXPECT_EQ(ws.statusTexts[kStatusPartCaption], "Koordinaten");
  for (const gfx::ViewRecord* view :
       {&state.defaultView, &state.currentView, &state.savedView, &state.fullGeometryView}) {
    EXPECT_EQ(view->clientRect, (std::array{0, 30, 1200, 777}));
    EXPECT_GT(view->scaleX, 0.0);
  }
  gfx::Point pixel;
  // x = −10 is the left edge of the current view, so it maps to the first pixel column.
  ASSERT_TRUE(gfx::WorldToScreen(state.currentView, {-10.0, 0.0}, pixel));
  EXPECT_EQ(pixel.x, 0);
}

// A resize without an open project keeps what a new project has entered: the plot window, the
// unit weight of water, the view mode.
TEST_F(MainWindowTest, ResizeWithoutAProjectKeepsTheNewProjectsPlotWindowAndValues) {
  ResizeMainWindow(state, {1000, 700, 30, 22});
  gfx::ViewRecord& view = state.currentView;
  view.x0 = 0.0;
  view.y0 = -20.0;
  view.x1 = 60.0;
  view.y1 = 10.0;
  view.gridDx = view.gridDy = 5.0;
  // The window is changed as a new project would set it and copied into the saved and
  // full-geometry views; the default view stays as created.
  state.savedView = state.fullGeometryView = view;
  state.Model().groundWater.gamma_w = 9.81;
  state.Model().projectSettings.ggz = -0.9;
  state.ViewMode = kViewGeometry;

  // The second resize may change only the client rectangles; the window, gamma_w, ggz and view
  // mode must remain, and the default view keeps x1 = 10.
  ResizeMainWindow(state, {1600, 900, 30, 22});

  EXPECT_EQ((std::array{view.x0, view.y0, view.x1, view.y1}), (std::array{0.0, -20.0, 60.0, 10.0}));
  EXPECT_EQ(view.clientRect, (std::array{0, 30, 1600, 877}));
  EXPECT_EQ(state.fullGeometryView.clientRect, view.clientRect);
  EXPECT_EQ(state.fullGeometryView.x1, 60.0);
  EXPECT_EQ(state.defaultView.x1, 10.0);
  EXPECT_EQ(state.Model().groundWater.gamma_w, 9.81);
  EXPECT_EQ(state.Model().projectSettings.ggz, -0.9);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
}

TEST_F(MainWindowTest, MouseMoveShowsTheWorldPointLocaleFree) {
  ResizeMainWindow(state, {1000, 700, 30, 22});
  gfx::Point pixel;
  ASSERT_TRUE(gfx::WorldToScreen(state.currentView, {1.5, -2.25}, pixel));
  HandleMouseMessage(state, MouseMessage::kMove, gfx::PackMouseParam(pixel.x, pixel.y));
  // The world point comes back from a whole pixel, so it only holds to within 0.05.
  EXPECT_NEAR(state.CursorPoint.x, 1.5, 0.05);
  EXPECT_NEAR(state.CursorPoint.y, -2.25, 0.05);
  EXPECT_EQ(ws.statusTexts[kStatusPartCoordinates], CoordinateText(state.CursorPoint));
  // Each coordinate takes eight characters with three decimals and a point as separator;
  // 123456.000 needs ten, so the field is filled with asterisks.
  EXPECT_EQ(CoordinateText({1.5, -2.25}), "X =    1.500  Y =   -2.250");
  EXPECT_EQ(CoordinateText({123456.0, 0.0}), "X = ********  Y =    0.000");
  // Without a pending mouse command the buttons do nothing.
  ws.statusTexts.clear();
  // With no mouse command pending, a left click writes nothing to the status bar.
  HandleMouseMessage(state, MouseMessage::kLeftDown, gfx::PackMouseParam(pixel.x, pixel.y));
  EXPECT_TRUE(ws.statusTexts.empty());
}

TEST_F(MainWindowTest, PictureShowsTheGridOnceThereIsSomethingToShow) {
  ResizeMainWindow(state, {1000, 700, 30, 22});
  gfx::RecordingDc empty;
  // Before the plot window is set nothing is drawn, not even the grid.
  PaintMainWindowPicture(state, empty);
  EXPECT_TRUE(empty.Records().empty());

  state.Model().projectSettings.xmin = -10.0;  // the plot window of a new project was set
  state.Model().projectSettings.xmax = 10.0;
  gfx::RecordingDc grid;
  PaintMainWindowPicture(state, grid);
  EXPECT_GT(grid.Count(gfx::DrawKind::kLine) + grid.Count(gfx::DrawKind::kPolyline), 0);

  // With the survey grid off, the otherwise empty model draws nothing.
  state.viewOptions.showSurveyGrid = false;
  gfx::RecordingDc none;
  PaintMainWindowPicture(state, none);
  EXPECT_TRUE(none.Records().empty());
}

// The project named on the command line goes the way of "Öffnen": loaded, calculated once (the
// settings dialog, cancelled here, still calculates) and finished with its files beside it.
TEST_F(MainWindowTest, CommandLineProjectIsOpenedAndCalculatedAsByTheOpenCommand) {
  zor::test::ScratchFolder scratch("command-line");
  const fs::path& folder = scratch.path();
  // The project is copied into a scratch folder, so the results file written beside it does not
  // land among the examples.
  fs::copy_file(kExamples / "slope.zor0", folder / "slope.zor0");
  const fs::path previous = fs::current_path();
  // The bare name "slope.zor0" resolves against the current folder, as a command-line argument
  // would; the folder is restored before any check, so a failing expectation still leaves it set
  // back.
  fs::current_path(folder);
  ResizeMainWindow(state, {1000, 700, 30, 22});
  InstallCommandDispatcher(state);
  OpenProjectAtStart(state, "slope.zor0");
  fs::current_path(previous);

  const ProjectSettingsRecord& settings = state.Model().projectSettings;
  // The stored path is the absolute one in the scratch folder, not the relative name given.
  EXPECT_EQ(fs::path(settings.path), folder / "slope.zor0");
  EXPECT_EQ(settings.projectName, "slope");
  EXPECT_TRUE(settings.projectOpen);
  EXPECT_TRUE(settings.resultsPresent);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  // Calculating chains into kShowResults, which is the last command id left.
  EXPECT_EQ(state.CurrentCommandId, CommandId::kShowResults);
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kCalculateOnce));
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kEndMouseCommand));
  // A dialog was shown, yet the results file exists, so the cancelled dialog does not stop the
  // calculation.
  ASSERT_FALSE(ws.dialogs.empty());
  EXPECT_TRUE(fs::exists(folder / "slope.out"));
  for (const int id : platform.MessageIds()) EXPECT_NE(id, kTextIoError);
}

// zor-calc and zor-render open a project through LoadProjectAsAtStart; the window opened just now
// must calculate the same mechanism, here a slope whose anchor, pile and member forces are reduced.
TEST_F(MainWindowTest, WindowCalculatesWhatTheBatchProgramsCalculate) {
  test::ScratchFolder folder("window_and_batch");
  fs::path project;
  {
    // The written project lives in its own block, so the object holding it is released before the
    // batch and the window open their copies.
    auto written = test::OpenSmallSlopeProject(folder.path() / "written");
    ASSERT_NE(written, nullptr);
    ASSERT_GT(written->objectCounts.anchorCount, 0);
    ASSERT_GT(written->objectCounts.pileCount, 0);
    ASSERT_GT(written->objectCounts.memberCount, 0);
    fs::create_directories(folder.path() / "window");
    project = folder.path() / "window" / "small_slope.zor0";
    // The window opens a copy in its own folder, so its calculation writes its files apart from
    // the batch run's.
    fs::copy_file(folder.path() / "written" / "small_slope.zor0", project);
  }
  auto batch = MakeModel();
  // LoadProjectAsAtStart returns 0 on success.
  ASSERT_EQ(LoadProjectAsAtStart(*batch, (folder.path() / "written" / "small_slope.zor0").string()), 0);
  AnalysisContext context;
  CalculateOnce(*batch, context);

  ResizeMainWindow(state, {1000, 700, 30, 22});
  InstallCommandDispatcher(state);
  OpenProjectAtStart(state, project.string());
  ASSERT_TRUE(state.Model().projectSettings.resultsPresent);
  EXPECT_EQ(state.Model().optimisation.ZielFlag, 2);
  // Exact equality: the window and the batch run must reach the same target value bit for bit.
  EXPECT_EQ(state.Model().optimisation.targetValue, batch->optimisation.targetValue);
  EXPECT_TRUE(state.Model().projectSettings.reduceAnchorForces);
}

TEST_F(MainWindowTest, CommandLineFileThatCannotBeOpenedChangesNothing) {
  InstallCommandDispatcher(state);
  // The message names the file the command line gave, as the program looked for it.
  const fs::path missing = fs::absolute(kExamples / "missing.zor0");
  OpenProjectAtStart(state, (kExamples / "missing.zor0").string());
  // Nothing is shown by id: the single message is a composed text of the io error string, two
  // carriage returns, the path and the reason.
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{}));
  EXPECT_EQ(platform.messageTexts,
            std::vector<std::string>{LoadString(kTextIoError) + "\r\r" + missing.string() +
                                     "\rDatei lässt sich nicht öffnen"});
  // A .txt name is refused as the open box refuses it: message 29, then kTextIoError by id, and no
  // second composed text.
  OpenProjectAtStart(state, (kExamples / "slope.txt").string());  // refused as by the open box
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{29, kTextIoError}));
  EXPECT_EQ(platform.messageTexts.size(), 1u);
  // Neither attempt opens a project, sets a path, switches the view mode, enables calculation or
  // asks for a redraw.
  EXPECT_FALSE(state.Model().projectSettings.projectOpen);
  EXPECT_TRUE(state.Model().projectSettings.path.empty());
  EXPECT_EQ(state.ViewMode, kViewNothing);
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCalculateOnce));
  EXPECT_EQ(ws.invalidations, 0);
}

}  // namespace
}  // namespace zor::ui
