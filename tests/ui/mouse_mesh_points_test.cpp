// Mesh points placed with the mouse: the auxiliary points P1 to P4 of a generated mesh with the
// rubber curve of P4 and the calculation that follows (a new project saved first), and the
// points of an individual mesh with their prompts, written and calculated after the last one.
#include "ui/mouse/mouse_mesh_points.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "datafile/data_file_writer.h"
#include "graphics/primitives.h"
#include "mesh/element_polygons.h"
#include "mesh/individual_mesh_wizard.h"
#include "mesh/slope_mesh.h"
#include "mouse_fixture.h"
#include "support/individual_mesh_entry.h"
#include "support/table_rows.h"
#include "ui/dialogs/displacement_edge_dialog.h"

namespace zor::ui::test {
namespace {

constexpr int kElements = 10;
// Controls of the displacement-edge dialog.
constexpr int kDisplacementEdgeNumber = 1171;
constexpr int kDisplacementAwayFromSoil = 1173;

// The slope example's auxiliary points: P1 at the toe, P2 and P3 on the crest, P4 below.
constexpr gfx::WorldPoint kP1{-2.0, 0.0};
constexpr gfx::WorldPoint kP2{15.0, 6.0};
constexpr gfx::WorldPoint kP3{12.0, 6.0};
constexpr gfx::WorldPoint kP4{5.0, -3.0};

class MeshPoints : public MouseFixture {
 protected:
  // The slope example's layers as a new project has them after they were drawn.
  void ShowNewProject() { Show(zor::test::LayersOnlyModel()); }

  // What the slope-mesh command leaves before the first click.
  void ArmSlopeMesh() {
    ASSERT_EQ(PresetGeneratedMesh(Model(), GeneratedMeshKind::kSlope, kElements), 0);
    Arm(kMouseAuxPoints, CommandId::kSlopeMesh);
  }

  gfx::WorldPoint OnGround(gfx::WorldPoint p) const {
    const XY moved = MovePointOntoGround(state.Model().layers[1], {p.x, p.y});
    return {moved.x, moved.y};
  }
  gfx::WorldPoint Aux(int i) const {
    return {state.Model().auxPoints.auxX[i], state.Model().auxPoints.auxY[i]};
  }

  void PlaceAuxPoints(gfx::WorldPoint p1, gfx::WorldPoint p2, gfx::WorldPoint p3, gfx::WorldPoint p4) {
    Click(p1);
    Click(p2);
    Click(p3);
    Drag({p4.x + 1.0, p4.y + 1.0}, p4);
  }

  std::vector<CommandId> SentIds() const {
    std::vector<CommandId> ids;
    for (const SentCommand& c : sent) ids.push_back(c.id);
    return ids;
  }
  std::string Prompt() { return ws.statusTexts[kStatusPartText]; }
};

TEST_F(MeshPoints, P2OnP1MovesTwoGridStepsUpAndRightOntoTheGround) {
  ShowNewProject();
  ArmSlopeMesh();
  Click(kP1);
  EXPECT_EQ(Prompt(), "äußeren Verschiebungsrandpunkt P2   auf GOK mit linker MT picken");
  Click(kP1);
  const gfx::WorldPoint p1 = OnGround(Lands(kP1));
  const gfx::ViewRecord& view = state.currentView;
  const gfx::WorldPoint expected = OnGround({p1.x + 2.0 * view.gridDx, p1.y + 2.0 * view.gridDy});
  EXPECT_EQ(Aux(1), p1);
  EXPECT_EQ(Aux(2), expected);
  EXPECT_EQ(state.DragPoint, expected);
  EXPECT_GT(expected.x, p1.x);
  EXPECT_EQ(Prompt(),
            "inneren Verschiebungsrandpunkt P3  mit linker MT picken. Er muss zwischen P1 und P2 liegen!");
  // Two pale blue markers: P1 and the P2 that was moved (and the P2 on P1 before it).
  EXPECT_EQ(ws.windowDc.Count(gfx::DrawKind::kEllipse), 3);
}

TEST_F(MeshPoints, P1ToP3LandOnTheGroundAndP4IsOnlySnapped) {
  ShowNewProject();
  ArmSlopeMesh();
  const gfx::WorldPoint above{-3.0, 3.0}, below{14.0, 2.0}, beside{11.0, 8.0};
  Click(above);
  Click(below);
  Click(beside);
  EXPECT_EQ(Prompt(),
            "Hilfspunkt P4 unterhalb GOK mit  linker MT drücken, Unterkante ZorNetz  aufziehen und Punkt "
            "loslassen");
  EXPECT_EQ(Aux(1), OnGround(Lands(above)));
  EXPECT_EQ(Aux(2), OnGround(Lands(below)));
  EXPECT_EQ(Aux(3), OnGround(Lands(beside)));
  EXPECT_DOUBLE_EQ(Aux(1).y, 0.0);
  EXPECT_DOUBLE_EQ(Aux(2).y, 6.0);
  ws.fileAnswers.push_back("");  // the new project's save box is cancelled
  Answer(kTemplateDisplacementEdge);
  Drag({4.0, -2.0}, {5.3, -3.4});
  EXPECT_EQ(Aux(4), Lands({5.3, -3.4}));
  EXPECT_FALSE(ws.captured);
}

TEST_F(MeshPoints, RubberCurveHasOnePieceForEveryElementAndGoesWhenDrawnAgain) {
  ShowNewProject();
  ArmSlopeMesh();
  Click(kP1);
  Click(kP2);
  Click(kP3);
  ws.windowDc.Clear();
  Press({4.0, -2.0});
  EXPECT_TRUE(ws.captured);
  EXPECT_FALSE(ws.windowDc.Records().empty());  // the P4 marker
  ws.windowDc.Clear();
  Move(kP4);
  EXPECT_EQ(state.ControlPoint, Arrives(kP4));  // the cursor, not snapped
  EXPECT_EQ(Model().projectSettings.dragActive, -1);
  // Every piece a thick line of three inverted strokes, from P1 to P2.
  const auto first = ws.windowDc.OfKind(gfx::DrawKind::kLine);
  ASSERT_EQ(first.size(), 3u * kElements);
  for (const auto& stroke : first) EXPECT_EQ(stroke.rasterOp, gfx::RasterOp::kNot);
  gfx::Point p1, p2;
  ASSERT_TRUE(gfx::WorldToScreen(state.currentView, Aux(1), p1));
  ASSERT_TRUE(gfx::WorldToScreen(state.currentView, Aux(2), p2));
  EXPECT_EQ(first[0].currentPosition, p1);
  EXPECT_EQ(first[3 * kElements - 3].points.back(), p2);
  // The next move draws the old curve again, then the new one.
  Move({6.0, -4.0});
  const auto both = ws.windowDc.OfKind(gfx::DrawKind::kLine);
  ASSERT_EQ(both.size(), 9u * kElements);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(both[first.size() + i], first[i]) << i;
}

TEST_F(MeshPoints, NewProjectsSlopeMeshIsSavedLoadedAndCalculated) {
  ShowNewProject();
  ArmSlopeMesh();
  const fs::path project = folder / "clicked.zor0";
  ws.fileAnswers.push_back(project.string());
  Answer(kTemplateDisplacementEdge);
  PlaceAuxPoints(kP1, kP2, kP3, kP4);
  EXPECT_EQ(SentIds(), (std::vector<CommandId>{CommandId::kSaveProjectAs, CommandId::kLoadModel,
                                               CommandId::kCalculateOnce, CommandId::kShowResults}));
  ASSERT_FALSE(ws.dialogs.empty());
  EXPECT_EQ(ws.dialogs[0].templateId, kTemplateDisplacementEdge);
  EXPECT_EQ(ws.dialogs[0].shown.Text(kDisplacementEdgeNumber), "20");  // twice the element count
  EXPECT_TRUE(fs::exists(project));
  EXPECT_TRUE(fs::exists(folder / "clicked.zor"));
  EXPECT_TRUE(fs::exists(folder / "clicked.out"));
  const ModelArrays& m = Model();
  EXPECT_TRUE(m.projectSettings.projectOpen);
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_EQ(m.meshSizes.elementCount, kElements);
  EXPECT_EQ(m.meshSizes.AutoTyp, 2);
  EXPECT_NEAR(m.auxPoints.auxX[1], Lands(kP1).x, 1e-3);
  EXPECT_NEAR(m.auxPoints.auxY[4], Lands(kP4).y, 1e-3);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

TEST_F(MeshPoints, OpenProjectsNewMeshIsCalculatedAtOnce) {
  ShowSmallSlope();
  ArmSlopeMesh();
  Answer(kTemplateDisplacementEdge, [](FakeDialogControls& c) { c.Click(kDisplacementAwayFromSoil); });
  PlaceAuxPoints(kP1, kP2, kP3, kP4);
  EXPECT_EQ(SentIds(), (std::vector<CommandId>{CommandId::kCalculateOnce, CommandId::kShowResults}));
  EXPECT_TRUE(ws.fileBoxes.empty());
  const ModelArrays& m = Model();
  EXPECT_EQ(m.meshSizes.elementCount, kElements);
  EXPECT_GT(m.optimisation.variableCount, 0);
  EXPECT_EQ(m.displacementEdges[1].vn, -1.0);
  // The driving body moves as answered: away from the soil.
  double gx = 0.0, gy = 0.0;
  EdgeComponentsToGlobal(1, m.meshSizes.Randnummer, m.meshPoints, m.meshEdges, gx, gy, -1.0, 0.0);
  EXPECT_EQ(m.displacementEdges[1].directionX, gx);
  EXPECT_EQ(m.displacementEdges[1].directionY, gy);
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_EQ(state.MouseMode, kMouseNone);
}

TEST_F(MeshPoints, CancelledSaveBoxEndsTheEntryWithTheMeshUnsaved) {
  ShowNewProject();
  ArmSlopeMesh();
  ws.fileAnswers.push_back("");
  Answer(kTemplateDisplacementEdge);
  PlaceAuxPoints(kP1, kP2, kP3, kP4);
  EXPECT_EQ(SentIds(), std::vector<CommandId>{CommandId::kSaveProjectAs});
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.ClickCounter, 0);
  EXPECT_TRUE(fs::is_empty(folder));
  // Nothing was painted anew: the curve is drawn once more, which takes it off the screen.
  EXPECT_EQ(Model().projectSettings.dragActive, 0);
  EXPECT_EQ(ws.invalidations + ws.paints, 0);
  const auto lines = ws.windowDc.OfKind(gfx::DrawKind::kLine);
  const std::size_t n = 3 * kElements;
  ASSERT_GE(lines.size(), 2 * n);
  for (std::size_t i = 0; i < n; ++i)
    EXPECT_EQ(lines[lines.size() - n + i], lines[lines.size() - 2 * n + i]) << i;
  EXPECT_EQ(Model().meshSizes.elementCount, kElements);
  // A click after it places nothing.
  Click({-4.0, 0.0});
  EXPECT_EQ(state.ClickCounter, 0);
  EXPECT_EQ(Aux(1), OnGround(Lands(kP1)));
}

TEST_F(MeshPoints, ClickOfAnotherCommandOnlyCountsTheStep) {
  ShowNewProject();
  ArmSlopeMesh();
  state.CurrentCommandId = CommandId::kKinematics;  // a toolbar toggle came in between
  Click(kP1);
  Click(kP2);
  EXPECT_EQ(state.ClickCounter, 2);
  EXPECT_EQ(Aux(1), gfx::WorldPoint{});
  EXPECT_EQ(ws.windowDc.Records().size(), 0u);
}

// ---- Points of an individual mesh ----

// The prompt's number stands right-aligned in columns 7 to 9.
struct PromptRow {
  const char* name;
  int k;
  const char* text;
};
ZOR_PRINT_ROW_NAME(PromptRow)
class MeshPointPromptText : public testing::TestWithParam<PromptRow> {};
TEST_P(MeshPointPromptText, NumberInColumnsSevenToNine) {
  EXPECT_EQ(MeshPointPrompt(GetParam().k), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Numbers, MeshPointPromptText,
                         testing::Values(PromptRow{"One", 1, "Punkt   1 mit linker MT setzen"},
                                         PromptRow{"Eight", 8, "Punkt   8 mit linker MT setzen"},
                                         PromptRow{"Twelve", 12, "Punkt  12 mit linker MT setzen"},
                                         PromptRow{"Largest", 832, "Punkt 832 mit linker MT setzen"}),
                         zor::test::RowName());

class IndividualMeshPoints : public MeshPoints {
 protected:
  // The wizard's preset mesh of three elements and six points, entered as command 4704 does.
  void EnterPresetMesh() {
    zor::test::PresetMeshDialogs presets;
    ASSERT_EQ(RunIndividualMeshWizard(presets, Model(), state.meshSession), WizardResult::kCompleted);
    Arm(kMouseMeshPoints, CommandId::kIndividualMesh);
    state.VertexCounter = 0;
  }
  // On the flat ground left of the slope: points 1, 3, 5 and 6 on it, 2 and 4 below.
  void ClickPresetPoints() {
    for (const gfx::WorldPoint p : kPlaces) Click(p);
  }
  static constexpr gfx::WorldPoint kPlaces[6] = {{-12, 0.5}, {-11, -2}, {-10, -0.5},
                                                 {-7, -2},   {-8, 0.3}, {-6, 0}};
};

TEST_F(IndividualMeshPoints, EveryClickPlacesTheNextPointAndThePromptNamesTheOneAfter) {
  ShowNewProject();
  EnterPresetMesh();
  Model().meshSizes.pointCount = 9;  // more points than the preset, for the prompt's sake
  for (int k = 1; k <= 7; ++k) Click({-14.0 + k, -1.0});
  EXPECT_EQ(Prompt(), "Punkt   8 mit linker MT setzen");
  EXPECT_EQ(state.VertexCounter, 7);
  // Point 3 lies on the layer: it went onto the ground with its arc position; point 2 did not.
  const MeshPointRecord& onLayer = Model().meshPoints[3];
  EXPECT_EQ(onLayer.OptTyp, 3);
  EXPECT_DOUBLE_EQ(onLayer.y, 0.0);
  EXPECT_NEAR(onLayer.layerValue, onLayer.x + 15.0, 1e-9);
  EXPECT_EQ(Model().meshPoints[2].y, Lands({-12.0, -1.0}).y);
  // The markers are black, size 10.
  const auto markers = ws.windowDc.OfKind(gfx::DrawKind::kEllipse);
  ASSERT_EQ(markers.size(), 7u);
  EXPECT_EQ(markers[0].brush.colour, gfx::kBlack);
  EXPECT_EQ(markers[0].points[1].x - markers[0].points[0].x, 10);
}

TEST_F(IndividualMeshPoints, NewProjectIsSavedLoadedAndCalculated) {
  ShowNewProject();
  EnterPresetMesh();
  const fs::path project = folder / "individual.zor0";
  ws.fileAnswers.push_back(project.string());
  ClickPresetPoints();
  EXPECT_EQ(SentIds(), (std::vector<CommandId>{CommandId::kSaveProjectAs, CommandId::kLoadModel,
                                               CommandId::kCalculateOnce, CommandId::kShowResults}));
  ASSERT_EQ(ws.fileBoxes.size(), 1u);
  EXPECT_TRUE(ws.fileBoxes[0].save);
  EXPECT_TRUE(fs::exists(project));
  EXPECT_TRUE(fs::exists(folder / "individual.zor"));
  EXPECT_FALSE(fs::exists(folder / ".zor"));
  const ModelArrays& m = Model();
  EXPECT_EQ(m.projectSettings.basePath, (folder / "individual").string());
  EXPECT_TRUE(m.projectSettings.projectOpen);
  EXPECT_EQ(m.meshSizes.AutoTyp, 0);
  EXPECT_NEAR(m.meshPoints[4].x, Lands(kPlaces[3]).x, 1e-9);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(state.VertexCounter, 0);
}

TEST_F(IndividualMeshPoints, CancelledNameKeepsTheMeshAndWritesAndCalculatesNothing) {
  ShowNewProject();
  EnterPresetMesh();
  ws.fileAnswers.push_back("");
  ClickPresetPoints();
  EXPECT_EQ(SentIds(), std::vector<CommandId>{CommandId::kSaveProjectAs});
  EXPECT_EQ(ws.fileBoxes.size(), 1u);
  EXPECT_TRUE(fs::is_empty(folder));
  const ModelArrays& m = Model();
  EXPECT_EQ(m.meshSizes.pointCount, 6);
  EXPECT_EQ(m.meshPoints[6].x, Lands(kPlaces[5]).x);
  EXPECT_EQ(m.meshPoints[2].y, Lands(kPlaces[1]).y);
  EXPECT_FALSE(m.projectSettings.projectOpen);
  EXPECT_EQ(state.MouseMode, kMouseNone);
  EXPECT_EQ(Prompt(), "Bereit");
}

TEST_F(IndividualMeshPoints, OpenProjectWritesItsCalculationInputAtOnce) {
  ShowSmallSlope();
  EnterPresetMesh();
  const fs::path input = folder / "fixture" / "small_slope.zor";
  fs::remove(input);
  ClickPresetPoints();
  EXPECT_TRUE(ws.fileBoxes.empty());
  EXPECT_EQ(SentIds(), (std::vector<CommandId>{CommandId::kCalculateOnce, CommandId::kShowResults}));
  EXPECT_TRUE(fs::exists(input));
}

TEST_F(IndividualMeshPoints, ClicksAfterTheLastPointPlaceNothing) {
  ShowNewProject();
  EnterPresetMesh();
  state.VertexCounter = 6;  // left over: every point is placed
  const MeshPointRecord before = Model().meshPoints[7];
  Click({0.0, 0.0});
  EXPECT_EQ(state.VertexCounter, 6);
  EXPECT_EQ(Model().meshPoints[7].x, before.x);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace zor::ui::test
