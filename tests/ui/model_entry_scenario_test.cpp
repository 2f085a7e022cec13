// A project entered from nothing through the menus: plot window, two layers and their values,
// a water table, a surface load, a generated mesh from P1..P4, saved and calculated; the model
// that results, and the project file read back.
//
// Every click goes through the mouse handlers.
#include <gtest/gtest.h>

#include "analysis/calculation.h"
#include "dialog_rows.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "ui/message_boxes.h"

namespace zor::ui::test {
namespace {

using ModelEntryScenario = MouseFixture;

TEST_F(ModelEntryScenario, AProjectEnteredFromNothingIsSavedAndCalculated) {
  const fs::path project = folder / "neu.zor0";

  // Plotfenster: the model rectangle and its grid.
  ws.dialogAnswers.push_back({108, Type({{1006, "-12"}, {1007, "-10"}, {1004, "12"}, {1005, "3"}})});
  SendCommand(state, CommandId::kPlotWindow);
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kCreateLayers));
  EXPECT_FALSE(ws.windowDc.Records().empty());  // the grid, drawn at once

  // Schicht(en): two layers, each a single right click (a horizontal polyline), then their values.
  ws.dialogAnswers.push_back({127, Type({{1040, "2"}})});
  SendCommand(state, CommandId::kCreateLayers);
  ASSERT_EQ(state.MouseMode, kMouseLayerPolygon);
  ASSERT_EQ(state.LayerEntryCounter, 1);
  ws.dialogAnswers.push_back({121, Type({{1031, "19"}, {1032, "20"}, {1033, "30"}, {1034, "5"}})});
  ws.dialogAnswers.push_back({121, Type({{1031, "20"}, {1032, "21"}, {1033, "32.5"}, {1034, "10"}})});
  Polyline({{-12, 0}, {-3, 0}, {12, 0}});
  EXPECT_EQ(state.LayerEntryCounter, 2);
  Polyline({{-12, -6}, {4, -6}, {12, -6}});
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_TRUE(Model().projectSettings.layerValuesEntered);
  EXPECT_FALSE(ws.IsCommandEnabled(CommandId::kCreateLayers));
  EXPECT_TRUE(ws.IsCommandEnabled(CommandId::kBearingLoadMesh));

  // Wasserspiegel.
  SendCommand(state, CommandId::kCreateWaterTable);
  ASSERT_EQ(state.MouseMode, kMouseLayerPolygon);
  Polyline({{-12, -2}, {0, -2}, {12, -2}});
  EXPECT_EQ(state.MouseMode, kMouseNone);

  // Oberflächenlast: one load by two clicks, its stresses in its dialog.
  ws.dialogAnswers.push_back({128, Type({{1041, "1"}})});
  SendCommand(state, CommandId::kCreateSurfaceLoads);
  ASSERT_EQ(state.MouseMode, kMouseCreateByClicks);
  ws.dialogAnswers.push_back({156, Type({{229, "20"}, {231, "20"}})});
  Click({-1, 0.5});
  EXPECT_EQ(state.ClickCounter, 1);
  Click({-5, 0.5});
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(Lands({-5, 0.5}).x, -5);  // the grid catches the clicks
  EXPECT_EQ(Lands({-1, 0.5}).x, -1);

  // Traglast: three elements, P1..P4; the new project is saved, loaded and calculated.
  ws.dialogAnswers.push_back({164, Type({{1045, "3"}})});
  SendCommand(state, CommandId::kBearingLoadMesh);
  ASSERT_EQ(state.MouseMode, kMouseAuxPoints);
  ws.fileAnswers.push_back(project.string());
  Click({-6, 1});
  Click({2, 0});
  Click({0, -1});
  Drag({0, -1}, {-1.5, -3});

  const ModelArrays& m = Model();
  EXPECT_TRUE(m.projectSettings.projectOpen);
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_EQ(m.projectSettings.projectFilePath, project.string());
  EXPECT_TRUE(fs::exists(project));
  EXPECT_TRUE(fs::exists(folder / "neu.out"));
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.CurrentCommandId, CommandId::kShowResults);
  // The two polylines were accepted (question 12), the water table was announced (17), and no
  // file failed on the way.
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{12, 12, kTextWaterPolygon}));
  ASSERT_FALSE(platform.messageTexts.empty());
  EXPECT_NE(platform.messageTexts.back().find(LoadString(9)),
            std::string::npos);  // the result box: "Äußere Arbeit ="

  // The model entered.
  struct Expected {
    const char* what;
    double actual;
    double expected;
  };
  const LayerRecord& ground = m.layers[1];
  const LayerRecord& lower = m.layers[2];
  const SurfaceLoadRecord& load = m.surfaceLoads[1];
  const Expected table[] = {
      {"model xmin", m.projectSettings.xmin, -12},
      {"model ymax", m.projectSettings.ymax, 3},
      {"layers", double(m.objectCounts.layerCount), 2},
      {"ground points (ends added at the model edges)", double(ground.pointCount), 5},
      {"ground y", ground.y[2], 0},
      {"ground right end", ground.x[ground.pointCount], 12},
      {"layer 1 phi", ground.phi, 30},
      {"layer 1 c", ground.c, 5},
      {"layer 2 y", lower.y[2], -6},
      {"layer 2 gamma_r", lower.gamma_r, 21},
      {"layer 2 phi", lower.phi, 32.5},
      {"water points", double(m.objectCounts.waterTablePointCount), 5},
      {"water y", m.groundWater.y[2], -2},
      {"gamma_w", m.groundWater.gamma_w, 10},
      {"surface loads", double(m.objectCounts.surfaceLoadCount), 1},
      {"load start x", load.x_AnfOrt, -5},
      {"load start y (on the ground)", load.y_AnfOrt, 0},
      {"load end x", load.x_EndOrt, -1},
      {"load stress", load.Fn_Anf, 20},
      {"mesh type", double(m.meshSizes.AutoTyp), 1},
      {"elements", double(m.meshSizes.elementCount), 3},
      {"mesh points", double(m.meshSizes.pointCount), 8},
      {"target", double(m.optimisation.ZielFlag), 1},
      {"P1 x", m.auxPoints.auxX[1], -6},
      {"P1 y (on the ground)", m.auxPoints.auxY[1], 0},
      {"P4 y", m.auxPoints.auxY[4], -3},
  };
  for (const Expected& row : table) EXPECT_NEAR(row.actual, row.expected, 1e-9) << row.what;

  // The project file read back gives the same project.
  auto readBack = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*readBack, project.string()), 0);
  const ModelArrays& r = *readBack;
  EXPECT_EQ(r.objectCounts.layerCount, m.objectCounts.layerCount);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(r.layers[k].pointCount, m.layers[k].pointCount) << "layer " << k;
    for (int i = 1; i <= m.layers[k].pointCount; ++i) {
      EXPECT_DOUBLE_EQ(r.layers[k].x[i], m.layers[k].x[i]);
      EXPECT_DOUBLE_EQ(r.layers[k].y[i], m.layers[k].y[i]);
    }
    EXPECT_DOUBLE_EQ(r.layers[k].phi, m.layers[k].phi);
    EXPECT_DOUBLE_EQ(r.layers[k].c, m.layers[k].c);
    EXPECT_DOUBLE_EQ(r.layers[k].gamma_f, m.layers[k].gamma_f);
  }
  EXPECT_EQ(r.objectCounts.waterTablePointCount, m.objectCounts.waterTablePointCount);
  EXPECT_DOUBLE_EQ(r.groundWater.y[2], m.groundWater.y[2]);
  EXPECT_DOUBLE_EQ(r.surfaceLoads[1].x_AnfOrt, load.x_AnfOrt);
  EXPECT_DOUBLE_EQ(r.surfaceLoads[1].Fn_End, load.Fn_End);
  EXPECT_EQ(r.meshSizes.elementCount, m.meshSizes.elementCount);
  EXPECT_EQ(r.meshSizes.AutoTyp, m.meshSizes.AutoTyp);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(r.auxPoints.auxX[i], m.auxPoints.auxX[i], 1e-4) << "P" << i;
}

}  // namespace
}  // namespace zor::ui::test
