// Command states: what a user finds enabled after each step of the program's roads (start, a new
// project, a generated mesh, opening, calculating, editing the mesh, closing), the commands the
// object counts and the mesh bring back, one command on menu and toolbar at once; the new-project
// defaults.
#include "ui/command_states.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <set>

#include "dialog_rows.h"
#include "mouse_fixture.h"
#include "support/table_rows.h"
#include "ui/command_ids.h"
#include "ui/main_window_state.h"
#include "ui/scripted_window_system.h"

namespace zor::ui::test {
namespace {

// ---- What a user sees ----

// The commands a user reaches for, watched in every state below. The scripted window keeps one
// state per command, that of its menu item; the window gives it to the toolbar button too (shown
// while enabled, hidden while greyed), which the Qt tests check.
constexpr CommandId kWatched[] = {
    CommandId::kOpenProject,           CommandId::kCloseProject,    CommandId::kSaveProjectAs,
    CommandId::kPrintPicture,          CommandId::kViewResultsFile, CommandId::kKinematics,
    CommandId::kMechanismForcePolygon, CommandId::kPlotWindow,      CommandId::kCreateLayers,
    CommandId::kCreateWaterTable,      CommandId::kChangeAnchor,    CommandId::kEqualiseAnchors,
    CommandId::kBearingLoadMesh,       CommandId::kSlopeMesh,       CommandId::kIndividualMesh,
    CommandId::kSplitAllColumns,       CommandId::kMergeColumns,    CommandId::kMergeRows,
    CommandId::kPreviousMesh,          CommandId::kCalculateOnce,   CommandId::kOptimise,
    CommandId::kPsoParameters,         CommandId::kEndMouseCommand, CommandId::kUserGuide,
};

std::set<CommandId> Union(std::initializer_list<std::set<CommandId>> parts) {
  std::set<CommandId> all;
  for (const std::set<CommandId>& part : parts) all.insert(part.begin(), part.end());
  return all;
}

// Nothing open: a project can be opened or a new one begun with its plot window.
const std::set<CommandId> kNothingOpen = {CommandId::kOpenProject, CommandId::kPlotWindow,
                                          CommandId::kUserGuide};
// A new project's layers with their values: the water table, the other objects and the three mesh
// generators become available; the layers themselves are entered.
const std::set<CommandId> kNewProjectLayers = {CommandId::kOpenProject,      CommandId::kPlotWindow,
                                               CommandId::kCreateWaterTable, CommandId::kBearingLoadMesh,
                                               CommandId::kSlopeMesh,        CommandId::kIndividualMesh,
                                               CommandId::kUserGuide};
// A calculated project with layers and a mesh, whatever its objects.
const std::set<CommandId> kProjectOpen = {CommandId::kOpenProject,           CommandId::kCloseProject,
                                          CommandId::kSaveProjectAs,         CommandId::kPrintPicture,
                                          CommandId::kViewResultsFile,       CommandId::kKinematics,
                                          CommandId::kMechanismForcePolygon, CommandId::kPlotWindow,
                                          CommandId::kCreateLayers,          CommandId::kCreateWaterTable,
                                          CommandId::kBearingLoadMesh,       CommandId::kSlopeMesh,
                                          CommandId::kIndividualMesh,        CommandId::kPreviousMesh,
                                          CommandId::kCalculateOnce,         CommandId::kOptimise,
                                          CommandId::kPsoParameters,         CommandId::kUserGuide};
// A generated mesh of one row and several columns: split, and merge two columns.
const std::set<CommandId> kOneRowEdits = {CommandId::kSplitAllColumns, CommandId::kMergeColumns};

class CommandStatesSeen;

struct SeenRow {
  const char* name;
  void (CommandStatesSeen::*road)();  // from program start to the state
  std::set<CommandId> enabled;        // the watched commands enabled there, the others greyed
};
ZOR_PRINT_ROW_NAME(SeenRow)

class CommandStatesSeen : public MouseFixture, public ::testing::WithParamInterface<SeenRow> {
 public:
  void ProgramStart() {}

  void NewPlotWindow() {
    Answer(108, Type({{1006, "-12"}, {1007, "-10"}, {1004, "12"}, {1005, "3"}}));
    SendCommand(state, CommandId::kPlotWindow);
  }

  // One horizontal layer, a single right click, and its values.
  void NewLayerValues() {
    NewPlotWindow();
    Answer(127, Type({{1040, "1"}}));
    SendCommand(state, CommandId::kCreateLayers);
    Answer(kLayerValuesDialog);
    Polyline({{0, 0}});
  }

  // "Traglast" chosen: the mesh waits for its auxiliary points.
  void NewBearingLoadMeshChosen() {
    NewLayerValues();
    Answer(164, Type({{1045, "3"}}));
    SendCommand(state, CommandId::kBearingLoadMesh);
    ASSERT_EQ(state.MouseMode, kMouseAuxPoints);
  }

  // P1..P4 placed: the new project is saved, loaded and calculated.
  void NewBearingLoadMeshCalculated() {
    NewBearingLoadMeshChosen();
    ws.fileAnswers.push_back((folder / "neu.zor0").string());
    Click({-6, 1});
    Click({2, 0});
    Click({0, -1});
    Drag({0, -1}, {-1.5, -3});
    ASSERT_TRUE(Model().projectSettings.resultsPresent);
  }

  // slope.zor0: a slope mesh of one row and ten columns, no anchors; opening calculates it.
  void OpenedSlope() { OpenExample("slope.zor0"); }
  // fb4sko.zor0: the same kind of mesh with two anchors.
  void OpenedWithAnchors() { OpenExample("fb4sko.zor0"); }
  // fu2ai.zor0: an individual mesh.
  void OpenedIndividualMesh() { OpenExample("fu2ai.zor0"); }

  void OpenExample(const char* example) {
    Open(CopyExample(example, example));
    ASSERT_TRUE(Model().projectSettings.resultsPresent);
  }

  void CalculatedAgain() {
    OpenedSlope();
    Model().projectSettings.resultsPresent = false;
    SendCommand(state, CommandId::kCalculateOnce);
    ASSERT_TRUE(Model().projectSettings.resultsPresent);
  }

  // "Horizontal teilen": the mesh gets two rows, is reloaded and calculated.
  void RowsSplit() {
    OpenedSlope();
    SendCommand(state, CommandId::kSplitAllRows);
    ASSERT_EQ(Model().meshSizes.Anzahl_Flex_Raender, 2);
  }

  void MovePointArmed() {
    OpenedSlope();
    SendCommand(state, CommandId::kMoveMeshPoint);
    ASSERT_EQ(state.MouseMode, kMouseDrag);
  }

  void MouseCommandEnded() {
    MovePointArmed();
    SendCommand(state, CommandId::kEndMouseCommand);
    ASSERT_EQ(state.MouseMode, kMouseNone);
  }

  void Closed() {
    OpenedSlope();
    ASSERT_TRUE(Model().projectSettings.projectOpen);
    SendCommand(state, CommandId::kCloseProject);
    ASSERT_FALSE(Model().projectSettings.projectOpen);
  }
};

TEST_P(CommandStatesSeen, WatchedCommandsAreEnabledExactlyWhereAUserNeedsThem) {
  (this->*GetParam().road)();
  std::set<CommandId> enabled;
  for (const CommandId id : kWatched) {
    if (ws.IsCommandEnabled(id)) enabled.insert(id);
  }
  EXPECT_EQ(enabled, GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    States, CommandStatesSeen,
    ::testing::Values(
        SeenRow{"ProgramStart", &CommandStatesSeen::ProgramStart, kNothingOpen},
        SeenRow{"NewPlotWindow", &CommandStatesSeen::NewPlotWindow,
                Union({kNothingOpen, {CommandId::kCreateLayers}})},
        SeenRow{"NewLayerValues", &CommandStatesSeen::NewLayerValues, kNewProjectLayers},
        // Nothing to calculate before the four points are placed.
        SeenRow{"NewBearingLoadMeshChosen", &CommandStatesSeen::NewBearingLoadMeshChosen, kNewProjectLayers},
        SeenRow{"NewBearingLoadMeshCalculated", &CommandStatesSeen::NewBearingLoadMeshCalculated,
                Union({kProjectOpen, kOneRowEdits})},
        SeenRow{"OpenedSlope", &CommandStatesSeen::OpenedSlope, Union({kProjectOpen, kOneRowEdits})},
        SeenRow{"OpenedWithAnchors", &CommandStatesSeen::OpenedWithAnchors,
                Union({kProjectOpen, kOneRowEdits, {CommandId::kChangeAnchor, CommandId::kEqualiseAnchors}})},
        // An individual mesh is not split or merged by columns and rows.
        SeenRow{"OpenedIndividualMesh", &CommandStatesSeen::OpenedIndividualMesh, kProjectOpen},
        SeenRow{"CalculatedAgain", &CommandStatesSeen::CalculatedAgain, Union({kProjectOpen, kOneRowEdits})},
        SeenRow{"RowsSplit", &CommandStatesSeen::RowsSplit,
                Union({kProjectOpen, kOneRowEdits, {CommandId::kMergeRows}})},
        SeenRow{"MovePointArmed", &CommandStatesSeen::MovePointArmed,
                Union({kProjectOpen, kOneRowEdits, {CommandId::kEndMouseCommand}})},
        SeenRow{"MouseCommandEnded", &CommandStatesSeen::MouseCommandEnded,
                Union({kProjectOpen, kOneRowEdits})},
        SeenRow{"Closed", &CommandStatesSeen::Closed, kNothingOpen}),
    zor::test::RowName{});

// ---- The commands the counts and the mesh bring back ----

struct CountsRow {
  const char* name;
  std::function<void(ModelArrays&)> set;
  std::set<CommandId> enabledBeyondEmpty;  // beyond those of a project without objects on an individual mesh
};
ZOR_PRINT_ROW_NAME(CountsRow)

// The commands enabled after a load or a calculation of the model, from program start.
std::set<CommandId> EnabledAfterLoad(const ModelArrays& model) {
  ScriptedWindowSystem ws;
  const gfx::ViewOptions options;
  DisableProjectCommands(ws, options);
  EnableProjectCommands(ws, model.objectCounts, model.meshSizes, options);
  std::set<CommandId> enabled;
  for (const CommandId id : ProjectCommands()) {
    if (ws.IsCommandEnabled(id)) enabled.insert(id);
  }
  return enabled;
}

class EnableProjectCommandsTable : public ::testing::TestWithParam<CountsRow> {};

TEST_P(EnableProjectCommandsTable, EnablesExactlyTheCommandsTheCountsAllow) {
  auto model = MakeModel();
  const std::set<CommandId> empty = EnabledAfterLoad(*model);
  GetParam().set(*model);
  std::set<CommandId> beyond;
  for (const CommandId id : EnabledAfterLoad(*model)) {
    if (!empty.count(id)) beyond.insert(id);
  }
  EXPECT_EQ(beyond, GetParam().enabledBeyondEmpty);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, EnableProjectCommandsTable,
    ::testing::Values(
        CountsRow{"OneAnchor",
                  [](ModelArrays& m) { m.objectCounts.anchorCount = 1; },
                  {CommandId::kChangeAnchor, CommandId::kMoveAnchorPoint}},
        CountsRow{"TwoAnchors",
                  [](ModelArrays& m) { m.objectCounts.anchorCount = 2; },
                  {CommandId::kChangeAnchor, CommandId::kMoveAnchorPoint, CommandId::kEqualiseAnchors}},
        CountsRow{"Layers",
                  [](ModelArrays& m) { m.objectCounts.layerCount = 2; },
                  {CommandId::kCreateLayers, CommandId::kCreateWaterTable, CommandId::kCreateSurfaceLoads,
                   CommandId::kCreateAreaLoads, CommandId::kCreateLineLoads, CommandId::kCreateAnchors,
                   CommandId::kCreatePiles, CommandId::kCreateMembers}},
        CountsRow{"IndividualMeshWithColumnsAndRows",
                  [](ModelArrays& m) {
                    m.meshSizes.AutoTyp = 0;
                    m.meshSizes.Anzahl_Spalten = 4;
                    m.meshSizes.Anzahl_Flex_Raender = 3;
                  },
                  {}},
        CountsRow{"SlopeMeshOneColumn",
                  [](ModelArrays& m) {
                    m.meshSizes.AutoTyp = 2;
                    m.meshSizes.Anzahl_Spalten = 1;
                    m.meshSizes.Anzahl_Flex_Raender = 2;
                  },
                  {CommandId::kSplitAllColumns, CommandId::kSplitAllRows, CommandId::kSplitSelectedElements,
                   CommandId::kSplitSelectedRows, CommandId::kMergeRows}},
        CountsRow{"BearingMeshOneRow",
                  [](ModelArrays& m) {
                    m.meshSizes.AutoTyp = 1;
                    m.meshSizes.Anzahl_Spalten = 5;
                    m.meshSizes.Anzahl_Flex_Raender = 1;
                  },
                  {CommandId::kSplitAllColumns, CommandId::kSplitAllRows, CommandId::kSplitSelectedElements,
                   CommandId::kSplitSelectedRows, CommandId::kMergeColumns}},
        CountsRow{"OneOfEveryObject",
                  [](ModelArrays& m) {
                    ObjectCounts& c = m.objectCounts;
                    c.surfaceLoadCount = c.areaLoadCount = c.pileCount = c.lineLoadCount = 1;
                    c.waterTablePointCount = c.memberCount = 1;
                  },
                  {CommandId::kChangeSurfaceLoad, CommandId::kMoveSurfaceLoadPoint,
                   CommandId::kChangeAreaLoad, CommandId::kMoveAreaLoadPoint, CommandId::kChangePile,
                   CommandId::kMovePilePoint, CommandId::kChangeLineLoad, CommandId::kMoveLineLoad,
                   CommandId::kChangeWaterPoint, CommandId::kMoveWaterPoint, CommandId::kChangeMemberPoint,
                   CommandId::kMoveMemberPoint, CommandId::kMoveMember}}),
    zor::test::RowName{});

TEST(CommandStates, DisablingSetsTheCheckButtonsAndEnablingNeverSwitchesOff) {
  ScriptedWindowSystem ws;
  gfx::ViewOptions options;
  options.snapToGrid = false;
  options.layersColoured = true;
  options.showNumbering = false;
  DisableProjectCommands(ws, options);
  for (const CommandId id : ProjectCommands()) EXPECT_FALSE(ws.IsCommandEnabled(id)) << id;
  EXPECT_EQ(ws.checked, (std::set<CommandId>{CommandId::kToggleLayerColours}));

  EnableCommand(ws, CommandId::kEndMouseCommand, true);  // a pick mode was armed
  EnableCommand(ws, CommandId::kEqualiseAnchors, true);
  options.showNumbering = true;
  const ObjectCounts none;
  // Without anchors CommandId::kEqualiseAnchors would not be enabled, but it stays so.
  EnableProjectCommands(ws, none, MeshSizes{}, options);
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kEndMouseCommand));
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kEqualiseAnchors));
  EXPECT_EQ(ws.checked, (std::set<CommandId>{CommandId::kToggleLayerColours, CommandId::kToggleNumbering}));
}

TEST(CommandStates, EnableCommandAnswersOneAndSwitchesBothWays) {
  ScriptedWindowSystem ws;
  EXPECT_EQ(EnableCommand(ws, CommandId::kCalculateOnce, false), 1);
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCalculateOnce));
  EXPECT_EQ(EnableCommand(ws, CommandId::kCalculateOnce, true), 1);
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kCalculateOnce));
}

TEST(NewProjectDefaults, SetEveryListedValueAndKeepTheRest) {
  auto model = MakeModel();
  ModelArrays& m = *model;
  gfx::ViewOptions options{false, false, false, false, false, false, false};
  int viewMode = kViewGeometry;
  m.projectSettings.projectOpen = m.projectSettings.resultsPresent = m.projectSettings.layerValuesEntered =
      true;
  m.projectSettings.ggz = 5.0;
  m.projectSettings.K0 = 0.7;
  m.groundWater.gamma_w = 9.81;
  m.capillary.aktiv_flag = true;
  m.capillary.suctionMode = 3;
  m.capillary.v_sog = 0.4;
  gfx::ViewRecord view;
  view.pixelWidth = 640;

  SetNewProjectDefaults(view, m, options, viewMode);

  EXPECT_TRUE(options.showSurveyGrid);
  EXPECT_TRUE(options.showLayerLegend);
  EXPECT_TRUE(options.showNumbering);
  EXPECT_FALSE(options.snapToGrid);  // the other four keep their values
  EXPECT_FALSE(options.showScheme);
  EXPECT_EQ(viewMode, kViewNothing);
  EXPECT_EQ((std::array{view.x0, view.y0, view.x1, view.y1, view.gridDx, view.gridDy}),
            (std::array{-10.0, -5.5, 10.0, 5.5, 1.0, 1.0}));
  EXPECT_EQ(view.pixelWidth, 640);
  EXPECT_FALSE(m.projectSettings.projectOpen);
  EXPECT_FALSE(m.projectSettings.resultsPresent);
  EXPECT_FALSE(m.projectSettings.layerValuesEntered);
  EXPECT_TRUE(m.projectSettings.reduceAnchorForces);
  EXPECT_EQ(m.projectSettings.ggz, -1.0);
  EXPECT_EQ(m.projectSettings.K0, 0.7);
  EXPECT_EQ(m.optimisation.lowerBoundWork, -1e50);
  EXPECT_EQ(m.optimisation.failureValueSafety, 1e6);
  EXPECT_EQ(m.groundWater.gamma_w, 10.0);
  const CapillaryRecord& c = m.capillary;
  EXPECT_FALSE(c.aktiv_flag);
  EXPECT_EQ(c.suctionMode, 0);
  EXPECT_EQ((std::array{c.hk, c.gammas, c.hAzuhk, c.alpha}), (std::array{1.0, 26.5, 0.2, 1.0}));
  EXPECT_EQ(c.layerNumber, 1);
  EXPECT_EQ(c.v_sog, 0.4);
}

}  // namespace
}  // namespace zor::ui::test
