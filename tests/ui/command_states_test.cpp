// Command states: the project commands off, back on by object counts and mesh type, one command
// on menu and toolbar at once; the new-project defaults.
#include "ui/command_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "support/table_rows.h"
#include "ui/command_table.h"
#include "ui/main_window_state.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

// Everything a loaded project always gets back.
const std::set<int> kAlwaysAfterLoad = {4001, 4103, 4005, 4003, 5085, 4004, 4202, 4201, 4205, 4206,
                                        4203, 4204, 4207, 4208, 4209, 4401, 4403, 4501, 4503, 4601,
                                        4602, 4603, 4604, 4701, 4702, 4704, 4711, 4801, 4809, 4810};
// Commands no list switches off.
const std::set<int> kNeverDisabled = {4001, 4006, 4301, 4302, 4321, 4913, 5087, 5005, 4901, 5078, 5079, 4904};

struct CountsRow {
  const char* name;
  std::function<void(ModelArrays&)> set;
  std::set<int> enabledBeyondAlways;  // among the project commands
};
ZOR_PRINT_ROW_NAME(CountsRow)

class EnableProjectCommandsTable : public ::testing::TestWithParam<CountsRow> {};

TEST_P(EnableProjectCommandsTable, EnablesExactlyTheCommandsTheCountsAllow) {
  ScriptedWindowSystem ws;
  const gfx::ViewOptions options;
  auto model = MakeModel();
  DisableProjectCommands(ws, options);
  GetParam().set(*model);
  EnableProjectCommands(ws, model->objectCounts, model->meshSizes, options);

  std::set<int> expected = kAlwaysAfterLoad;
  expected.insert(GetParam().enabledBeyondAlways.begin(), GetParam().enabledBeyondAlways.end());
  std::set<int> enabled;
  for (const int id : ProjectCommands()) {
    if (ws.IsCommandEnabled(id)) enabled.insert(id);
  }
  enabled.insert(4001);  // never switched off, switched on again all the same
  EXPECT_EQ(enabled, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, EnableProjectCommandsTable,
    ::testing::Values(
        CountsRow{"EmptyIndividualMesh", [](ModelArrays&) {}, {}},
        CountsRow{"OneAnchor", [](ModelArrays& m) { m.objectCounts.anchorCount = 1; }, {4405, 4505}},
        CountsRow{"TwoAnchors", [](ModelArrays& m) { m.objectCounts.anchorCount = 2; }, {4405, 4505, 4406}},
        CountsRow{"Layers",
                  [](ModelArrays& m) { m.objectCounts.layerCount = 2; },
                  {4303, 4305, 4304, 4906, 4907, 4306, 4307, 4905}},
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
                  {4705, 4706, 4707, 4708, 4710}},
        CountsRow{"BearingMeshOneRow",
                  [](ModelArrays& m) {
                    m.meshSizes.AutoTyp = 1;
                    m.meshSizes.Anzahl_Spalten = 5;
                    m.meshSizes.Anzahl_Flex_Raender = 1;
                  },
                  {4705, 4706, 4707, 4708, 4709}},
        CountsRow{"OneOfEveryObject",
                  [](ModelArrays& m) {
                    ObjectCounts& c = m.objectCounts;
                    c.surfaceLoadCount = c.areaLoadCount = c.pileCount = c.lineLoadCount = 1;
                    c.waterTablePointCount = c.memberCount = 1;
                  },
                  {4404, 4504, 4909, 5053, 5080, 5083, 4910, 5082, 4402, 4502, 5081, 5084, 5088}}),
    test::RowName{});

TEST(CommandStates, ProjectCommandsAreTheSixtyOfTheListAndSpareTheAlwaysAvailable) {
  const auto ids = ProjectCommands();
  const std::set<int> distinct(ids.begin(), ids.end());
  EXPECT_EQ(ids.size(), 60u);
  EXPECT_EQ(distinct.size(), 60u);
  EXPECT_EQ(ids.front(), 4005);
  EXPECT_EQ(ids.back(), 5090);
  for (const int id : kNeverDisabled) EXPECT_FALSE(distinct.count(id)) << id;
  // What the enable rules can bring back: the same ids, with 4001 added and 5090 left out.
  std::set<int> reenabled;
  for (const EnableRule& rule : EnableRules()) reenabled.insert(rule.commands.begin(), rule.commands.end());
  std::set<int> expected = distinct;
  expected.erase(5090);
  expected.insert(4001);
  EXPECT_EQ(reenabled, expected);
}

TEST(CommandStates, DisablingSetsTheCheckButtonsAndEnablingNeverSwitchesOff) {
  ScriptedWindowSystem ws;
  gfx::ViewOptions options;
  options.snapToGrid = false;
  options.layersColoured = true;
  options.showNumbering = false;
  DisableProjectCommands(ws, options);
  for (const int id : ProjectCommands()) EXPECT_FALSE(ws.IsCommandEnabled(id)) << id;
  EXPECT_EQ(ws.checked, (std::set<int>{CMD_TOGGLE_LAYER_COLOURS}));

  EnableCommand(ws, 5090, true);  // a pick mode was armed
  EnableCommand(ws, 4406, true);
  options.showNumbering = true;
  const ObjectCounts none;
  EnableProjectCommands(ws, none, MeshSizes{}, options);  // 4406 would not be enabled, but stays so
  EXPECT_TRUE(ws.IsCommandEnabled(5090));
  EXPECT_TRUE(ws.IsCommandEnabled(4406));
  EXPECT_EQ(ws.checked, (std::set<int>{CMD_TOGGLE_LAYER_COLOURS, CMD_TOGGLE_NUMBERING}));
}

TEST(CommandStates, EnableCommandAnswersOneAndSwitchesBothWays) {
  ScriptedWindowSystem ws;
  EXPECT_EQ(EnableCommand(ws, 4801, false), 1);
  EXPECT_FALSE(ws.IsCommandEnabled(4801));
  EXPECT_EQ(EnableCommand(ws, 4801, true), 1);
  EXPECT_TRUE(ws.IsCommandEnabled(4801));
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
}  // namespace zor::ui
