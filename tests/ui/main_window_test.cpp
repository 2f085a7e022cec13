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
const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

// The menu items by popup, as the command tables of the program list them.
const std::map<int, std::vector<int>> kMenuItems = {
    {4000, {4001, 5085, 4003, 4004, 4103, 4005, 4006}},
    {4100, {4201, 4202, 4203, 4204, 4205, 4206, 4207, 4208, 4209, 4302}},
    {4200, {4301, 4303, 4305, 4304, 4906, 4907, 4306, 4307, 4905}},
    {4300, {4401, 4403, 4402, 4404, 4909, 4910, 4405, 5080, 5081, 4406}},
    {4400, {4501, 4503, 4502, 4504, 5053, 5082, 4505, 5083, 5088, 5084, 5005, 5090}},
    {4500, {4601, 4602, 4603, 4604}},
    {4600, {4701, 4702, 4704, 4705, 4706, 4707, 4708, 4709, 4710, 4711}},
    {4700, {4801, 4809, 4810}},
    {4800, {4901, 5078, 5079, 4904}},
};

TEST(CommandTable, MenuBarHasNinePopupsWithEveryItemAndItsText) {
  const auto popups = MenuBarTable();
  ASSERT_EQ(popups.size(), 9u);
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < popups.size(); ++i) {
    EXPECT_EQ(popups[i].helpTextId, static_cast<int>(4000 + 100 * i));
    titles.push_back(PopupTitle(popups[i]));
    const std::vector<int> items(popups[i].commands.begin(), popups[i].commands.end());
    EXPECT_EQ(items, kMenuItems.at(popups[i].helpTextId));
    for (const int id : items) EXPECT_FALSE(MenuItemText(id).empty()) << id;
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Datei", "Ansicht", "Erstellen", "Ändern", "Verschieben",
                                              "Extras", "&ZorNetz", "&Rechnen", "&Hilfe"}));
  EXPECT_EQ(MenuItemText(4001), "Ö&ffnen");
  EXPECT_EQ(MenuItemText(4206), "Vollbild &Geometrie ");
  EXPECT_EQ(MenuItemText(5005), "&Ergebnistext, Schichtlegende oder  Schema verschieben");
  EXPECT_EQ(MenuItemText(4708), "Selektiv hori&zontal teilen");
}

TEST(CommandTable, EveryCommandHasItsHelpTextExceptTheMemberPointPick) {
  std::set<int> ids = {CMD_TOGGLE_SNAP_TO_GRID, CMD_TOGGLE_NUMBERING, CMD_TOGGLE_LAYER_COLOURS};
  for (const auto& [popup, items] : kMenuItems) ids.insert(items.begin(), items.end());
  for (const int id : ids) EXPECT_EQ(HasString(id), id != 5081) << id;
  for (int popup = 4100; popup <= 4800; popup += 100) EXPECT_TRUE(HasString(popup)) << popup;
}

TEST(CommandTable, ToolbarHasThirtyButtonsThreeCheckButtonsAndEightSeparators) {
  const auto toolbar = ToolbarTable();
  ASSERT_EQ(toolbar.size(), 38u);
  std::vector<int> order;
  std::vector<int> checkButtons;
  std::vector<std::size_t> separators;
  std::vector<std::size_t> hidden;
  std::set<int> images;
  for (std::size_t i = 0; i < toolbar.size(); ++i) {
    const ToolbarEntry& entry = toolbar[i];
    switch (entry.kind) {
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
    EXPECT_EQ(FindToolbarButton(entry.commandId), &entry);
    // Every button is a menu item too, except the three check buttons.
    EXPECT_EQ(HasMenuItem(entry.commandId), entry.kind == ToolbarEntryKind::kButton) << entry.commandId;
  }
  EXPECT_EQ(order, (std::vector<int>{4001, 5085, 4003, 4005, 4201, 4301, 4321, 4913, 5087, 4302,
                                     4206, 4205, 4207, 4208, 4209, 4501, 4401, 4503, 4502, 4504,
                                     4505, 5053, 5088, 5084, 4801, 4809, 5005, 5078, 4901, 5090}));
  EXPECT_EQ(checkButtons, (std::vector<int>{4321, 4913, 5087}));
  EXPECT_EQ(separators, (std::vector<std::size_t>{6, 12, 18, 28, 29, 32, 36, 37}));
  EXPECT_EQ(hidden, (std::vector<std::size_t>{28}));
  // The five standard images and each of the program's 25 once.
  std::set<int> expectedImages = {5, 7, 8, 9, 14};
  for (int i = 0; i < kProgramImageCount; ++i) expectedImages.insert(kFirstProgramImage + i);
  EXPECT_EQ(images, expectedImages);
  EXPECT_EQ(FindToolbarButton(4004), nullptr);
  EXPECT_EQ(FindToolbarButton(0), nullptr);
}

TEST(CommandTable, AcceleratorsGiveTheManualAndTheInformation) {
  std::vector<std::pair<std::string, int>> table;
  for (const Accelerator& a : AcceleratorTable()) table.emplace_back(a.keys, a.commandId);
  EXPECT_EQ(table,
            (std::vector<std::pair<std::string, int>>{{"F1", 4901}, {"Alt+/", 4904}, {"Alt+?", 4904}}));
}

TEST(MainWindowRules, StatusPartsEndAtTwoThirdsAHundredMoreAndTheWidth) {
  EXPECT_EQ(StatusPartRightEdges(1200), (std::array{800, 900, 1200}));
  EXPECT_EQ(StatusPartRightEdges(1000), (std::array{666, 766, 1000}));
}

TEST(MainWindowRules, MenuSelectionShowsThePopupOrCommandHelp) {
  EXPECT_EQ(MenuSelectHelpId(0), 4000);
  EXPECT_EQ(MenuSelectHelpId(3), 4300);
  EXPECT_EQ(MenuSelectHelpId(8), 4800);
  EXPECT_EQ(MenuSelectHelpId(4301), 4301);
  EXPECT_EQ(MenuSelectHelpId(0x10000 + 2), 4200);  // read as a signed 16-bit value

  ScriptedWindowSystem ws;
  const std::vector<std::pair<int, std::string>> cases = {
      {2, "Hinzufügen/ Ersetzen/ Ändern von Plotfenster, Baugrund, Lasten, Konstruktionselementen"},
      {0, " "},  // the first popup, and the end of the selection
      {4205, "Zoom"},
      {5081, ""},  // no help text: the part is emptied
      {8, "Hilfe"},
  };
  for (const auto& [item, text] : cases) {
    ShowMenuSelectHelp(ws, item);
    EXPECT_EQ(ws.statusTexts[kStatusPartText], text) << item;
  }
}

TEST(MainWindowRules, TooltipIsTheHelpText) {
  EXPECT_EQ(CommandTooltip(5087), "Schichtfarben ein/ ausschalten");
  EXPECT_EQ(CommandTooltip(4708), LoadString(4708));
  EXPECT_EQ(CommandTooltip(5081), "");
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { CreateMainWindow(state, "/opt/zor/bin"); }

  test::TestPlatform platform;
  ScriptedWindowSystem ws;
  MainWindowState state{ws};
};

TEST_F(MainWindowTest, CreationDisablesTheProjectCommandsAndSetsTheDefaultsInEveryView) {
  EXPECT_EQ(ws.disabled, std::set<int>(ProjectCommands().begin(), ProjectCommands().end()));
  EXPECT_EQ(ws.checked,
            (std::set<int>{CMD_TOGGLE_SNAP_TO_GRID, CMD_TOGGLE_NUMBERING, CMD_TOGGLE_LAYER_COLOURS}));
  EXPECT_EQ(ws.statusTexts[kStatusPartText], "Bereit");
  EXPECT_EQ(state.HelpFilePath, "/opt/zor/bin/docs/benutzerhandbuch.html");
  EXPECT_EQ(state.ProgramTitle, ProgramTitle());
  for (const gfx::ViewRecord* view :
       {&state.defaultView, &state.currentView, &state.savedView, &state.fullGeometryView}) {
    EXPECT_EQ((std::array{view->x0, view->y0, view->x1, view->y1}), (std::array{-10.0, -5.5, 10.0, 5.5}));
  }
  EXPECT_EQ(state.Model().groundWater.gamma_w, 10.0);
}

TEST_F(MainWindowTest, ResizeGivesEveryViewTheDrawingAreaBelowTheToolbarAboveTheStatusBar) {
  ResizeMainWindow(state, {1200, 800, 30, 22});
  EXPECT_EQ(ws.statusTexts[kStatusPartCaption], "Koordinaten");
  for (const gfx::ViewRecord* view :
       {&state.defaultView, &state.currentView, &state.savedView, &state.fullGeometryView}) {
    EXPECT_EQ(view->clientRect, (std::array{0, 30, 1200, 777}));
    EXPECT_GT(view->scaleX, 0.0);
  }
  gfx::Point pixel;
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
  state.savedView = state.fullGeometryView = view;
  state.Model().groundWater.gamma_w = 9.81;
  state.Model().projectSettings.ggz = -0.9;
  state.ViewMode = kViewGeometry;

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
  EXPECT_NEAR(state.CursorPoint.x, 1.5, 0.05);
  EXPECT_NEAR(state.CursorPoint.y, -2.25, 0.05);
  EXPECT_EQ(ws.statusTexts[kStatusPartCoordinates], CoordinateText(state.CursorPoint));
  EXPECT_EQ(CoordinateText({1.5, -2.25}), "X =    1.500  Y =   -2.250");
  EXPECT_EQ(CoordinateText({123456.0, 0.0}), "X = ********  Y =    0.000");
  // Without a pending mouse command the buttons do nothing.
  ws.statusTexts.clear();
  HandleMouseMessage(state, MouseMessage::kLeftDown, gfx::PackMouseParam(pixel.x, pixel.y));
  EXPECT_TRUE(ws.statusTexts.empty());
}

TEST_F(MainWindowTest, PictureShowsTheGridOnceThereIsSomethingToShow) {
  ResizeMainWindow(state, {1000, 700, 30, 22});
  gfx::RecordingDc empty;
  PaintMainWindowPicture(state, empty);
  EXPECT_TRUE(empty.Records().empty());

  state.Model().projectSettings.xmin = -10.0;  // the plot window of a new project was set
  state.Model().projectSettings.xmax = 10.0;
  gfx::RecordingDc grid;
  PaintMainWindowPicture(state, grid);
  EXPECT_GT(grid.Count(gfx::DrawKind::kLine) + grid.Count(gfx::DrawKind::kPolyline), 0);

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
  fs::copy_file(kExamples / "slope.zor0", folder / "slope.zor0");
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  ResizeMainWindow(state, {1000, 700, 30, 22});
  InstallCommandDispatcher(state);
  OpenProjectAtStart(state, "slope.zor0");
  fs::current_path(previous);

  const ProjectSettingsRecord& settings = state.Model().projectSettings;
  EXPECT_EQ(fs::path(settings.path), folder / "slope.zor0");
  EXPECT_EQ(settings.projectName, "slope");
  EXPECT_TRUE(settings.projectOpen);
  EXPECT_TRUE(settings.resultsPresent);
  EXPECT_EQ(state.ViewMode, kViewGeometry);
  EXPECT_EQ(state.CurrentCommandId, 404);
  EXPECT_TRUE(ws.IsCommandEnabled(4801));
  EXPECT_FALSE(ws.IsCommandEnabled(5090));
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
    auto written = test::OpenSmallSlopeProject(folder.path() / "written");
    ASSERT_NE(written, nullptr);
    ASSERT_GT(written->objectCounts.anchorCount, 0);
    ASSERT_GT(written->objectCounts.pileCount, 0);
    ASSERT_GT(written->objectCounts.memberCount, 0);
    fs::create_directories(folder.path() / "window");
    project = folder.path() / "window" / "small_slope.zor0";
    fs::copy_file(folder.path() / "written" / "small_slope.zor0", project);
  }
  auto batch = MakeModel();
  ASSERT_EQ(LoadProjectAsAtStart(*batch, (folder.path() / "written" / "small_slope.zor0").string()), 0);
  AnalysisContext context;
  CalculateOnce(*batch, context);

  ResizeMainWindow(state, {1000, 700, 30, 22});
  InstallCommandDispatcher(state);
  OpenProjectAtStart(state, project.string());
  ASSERT_TRUE(state.Model().projectSettings.resultsPresent);
  EXPECT_EQ(state.Model().optimisation.ZielFlag, 2);
  EXPECT_EQ(state.Model().optimisation.targetValue, batch->optimisation.targetValue);
  EXPECT_TRUE(state.Model().projectSettings.reduceAnchorForces);
}

TEST_F(MainWindowTest, CommandLineFileThatCannotBeOpenedChangesNothing) {
  InstallCommandDispatcher(state);
  OpenProjectAtStart(state, (kExamples / "missing.zor0").string());
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{}));
  EXPECT_EQ(platform.messageTexts,
            std::vector<std::string>{LoadString(kTextIoError) + "\r\rDatei lässt sich nicht öffnen"});
  OpenProjectAtStart(state, (kExamples / "slope.txt").string());  // refused as by the open box
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{29, kTextIoError}));
  EXPECT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_FALSE(state.Model().projectSettings.projectOpen);
  EXPECT_TRUE(state.Model().projectSettings.path.empty());
  EXPECT_EQ(state.ViewMode, kViewNothing);
  EXPECT_FALSE(ws.IsCommandEnabled(4801));
  EXPECT_EQ(ws.invalidations, 0);
}

}  // namespace
}  // namespace zor::ui
