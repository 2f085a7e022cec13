// No road through the window ends in a project file the program refuses to open: the mesh-edge
// dialog refuses an edge type the file or the mesh cannot hold, the mesh-point dialog a degree of
// freedom the mesh cannot take, and "Projekt speichern als", the calculation and the refinements
// check what they are about to write before any file is replaced. Every save is read back.
#include <gtest/gtest.h>

#include <fstream>

#include "analysis/calculation.h"
#include "analysis/project_file_guard.h"
#include "datafile/number_format.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "support/project_reopen.h"
#include "support/table_rows.h"

namespace zor::ui::test {
namespace {

constexpr int kEdgeType = 1352;   // "Rand-Typ" in dialog 122
constexpr int kEdgePhi = 1032;    // its friction angle
constexpr int kPointFree = 1156;  // "Punkt = frei" in dialog 116

// An object's name and number as the messages show them.
std::string Named(int textId, int number) {
  return LoadString(textId) + " " + FormatInteger(number, 3);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveableProjects : public MouseFixture {
 protected:
  // The footing example opened through the menu (loaded and calculated).
  void OpenFooting() {
    project = CopyExample("footing.zor0", "footing.zor0");
    Open(project);
    ASSERT_TRUE(Model().projectSettings.resultsPresent);
    ws.dialogs.clear();
    platform.messages.clear();
    platform.messageTexts.clear();
    sent.clear();
  }
  // The first edge of a type.
  int EdgeOfType(int type) {
    for (int e = 1; e <= Model().meshSizes.edgeCount; ++e) {
      if (Model().meshEdges[e].Rand_Typ == type) return e;
    }
    return 0;
  }
  std::vector<int> MessageIds() const { return platform.MessageIds(); }
  // The text of the last composed message.
  std::string LastText() const { return platform.messageTexts.empty() ? "" : platform.messageTexts.back(); }
  std::vector<CommandId> SentIds() const {
    std::vector<CommandId> ids;
    for (const SentCommand& c : sent) ids.push_back(c.id);
    return ids;
  }
  // "Projekt speichern als" under a new name: it is written and reopens as the project.
  void SaveAndReopen(const std::string& name) {
    const fs::path saved = folder / name;
    ws.fileAnswers.push_back(saved.string());
    SendCommand(state, CommandId::kSaveProjectAs);
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_TRUE(zor::test::ReopensAsSaved(saved, Model()));
  }

  fs::path project;
};

// ---- Dialog 122: the edge type ----

struct EdgeTypeRow {
  const char* name;
  int edgeType;  // the edge picked is the first of this type
  const char* typed;
};
ZOR_PRINT_ROW_NAME(EdgeTypeRow)

class EdgeTypes : public SaveableProjects, public testing::WithParamInterface<EdgeTypeRow> {};

TEST_P(EdgeTypes, ATypeTheMeshCannotHoldIsRefusedAndTheOldOneKept) {
  const EdgeTypeRow& row = GetParam();
  OpenFooting();
  const int edge = EdgeOfType(row.edgeType);
  ASSERT_GT(edge, 0);
  const MeshEdgeRecord& e = Model().meshEdges[edge];
  SendCommand(state, CommandId::kEditEdgeValues);
  Answer(kMeshEdgeDialog, [&row](FakeDialogControls& c) {
    c.SetText(kEdgeType, row.typed);
    c.SetText(kEdgePhi, "20");
  });
  Click({e.midX, e.midY});
  ASSERT_EQ(DialogsOpened().front(), kMeshEdgeDialog);
  ASSERT_EQ(state.transfer.number1, edge);

  EXPECT_EQ(e.Rand_Typ, row.edgeType);
  EXPECT_DOUBLE_EQ(e.phi, 20.0);  // the other values of the dialog are taken
  ASSERT_EQ(MessageIds(), std::vector<int>{});
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_NE(LastText().find(LoadString(kTextChangeRefused)), std::string::npos);
  EXPECT_NE(LastText().find(Named(9163, edge)), std::string::npos) << LastText();
  // Calculated and saved, the project opens again.
  ws.dialogAnswers.clear();
  SendCommand(state, CommandId::kCalculateOnce);
  EXPECT_TRUE(Model().projectSettings.resultsPresent);
  SaveAndReopen("rand.zor0");
}

INSTANTIATE_TEST_SUITE_P(Types, EdgeTypes,
                         testing::Values(EdgeTypeRow{"KluftOnAnInnerEdge", 2, "3"},
                                         EdgeTypeRow{"KluftOnTheRigidSurroundings", 0, "3"},
                                         EdgeTypeRow{"KluftOnTheGround", -1, "3"},
                                         EdgeTypeRow{"DisplacementEdgeOnTheGroundInside", 2, "1"},
                                         EdgeTypeRow{"DisplacementEdgeBelowTheGroundInside", 2, "4"},
                                         EdgeTypeRow{"RigidInsteadOfInner", 2, "0"}),
                         zor::test::RowName());

// ---- Dialog 116: the degree of freedom ----

TEST_F(SaveableProjects, APointSetFreeWhereTheMeshCannotTakeItKeepsItsType) {
  OpenFooting();
  const MeshPointRecord& point = Model().meshPoints[8];
  ASSERT_EQ(point.OptTyp, 3);
  const gfx::WorldPoint at{point.x, point.y};
  SendCommand(state, CommandId::kChangeMeshPoint);
  Answer(kMeshPointDialog, [](FakeDialogControls& c) { c.Click(kPointFree); });
  Click(at);
  ASSERT_EQ(DialogsOpened(), std::vector<int>{kMeshPointDialog});
  EXPECT_EQ(point.OptTyp, 3);
  // One message: the change is refused and point 8 named; no file error.
  EXPECT_EQ(MessageIds(), std::vector<int>{});
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_NE(LastText().find(LoadString(kTextChangeRefused)), std::string::npos);
  EXPECT_NE(LastText().find(Named(9165, 8)), std::string::npos) << LastText();

  ws.dialogAnswers.clear();
  SendCommand(state, CommandId::kCalculateOnce);
  EXPECT_NE(Model().optimisation.targetValue, Model().optimisation.failureValue);
  SaveAndReopen("punkt.zor0");
}

TEST_F(SaveableProjects, ADegreeOfFreedomTheMeshTakesIsKept) {
  OpenFooting();
  // Point 9 lies below the ground between two columns: it may move freely.
  const MeshPointRecord& point = Model().meshPoints[9];
  ASSERT_EQ(point.OptTyp, 2);
  SendCommand(state, CommandId::kChangeMeshPoint);
  Answer(kMeshPointDialog, [](FakeDialogControls& c) { c.Click(1155); });  // "Punkt = fix"
  Click({point.x, point.y});
  EXPECT_EQ(point.OptTyp, 1);
  EXPECT_TRUE(platform.messageTexts.empty());
  SaveAndReopen("fix.zor0");
}

// Point 8 of the footing, the ground chain's neighbour of point 1 beyond the wedge, made identical
// to point 1: point 1 has no second neighbour to lie halfway to, and stays where it is through
// calculations, saves and loads instead of halving its way towards point 2 at each of them.
TEST_F(SaveableProjects, APointMadeIdenticalToPointOneLeavesItWhereItIs) {
  OpenFooting();
  const MeshPointRecord& eight = Model().meshPoints[8];
  const MeshPointRecord& one = Model().meshPoints[1];
  const double x1 = one.x;
  SendCommand(state, CommandId::kChangeMeshPoint);
  Answer(kMeshPointDialog, [](FakeDialogControls& c) {
    c.Click(1158);  // "Punkt = identisch zu Punkt j"
    c.SetText(1014, "1");
  });
  Click({eight.x, eight.y});
  ASSERT_EQ(eight.OptTyp, 4);
  ws.dialogAnswers.clear();
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    SendCommand(state, CommandId::kCalculateOnce);
    EXPECT_EQ(one.x, x1);
    EXPECT_EQ(eight.x, x1);
    SaveAndReopen("identisch.zor0");
    ws.fileAnswers.push_back((folder / "identisch.zor0").string());
    SendCommand(state, CommandId::kOpenProject);  // "Öffnen"
    EXPECT_EQ(one.x, x1);
  }
}

// ---- One guard before any file is replaced ----

// Point 8 of the footing, on the ground line's lower end, set free in memory as no dialog lets it
// be any more: the points around it give it no second reference, so its file would not open.
class UnreadableProject : public SaveableProjects {
 protected:
  void SetUp() override {
    SaveableProjects::SetUp();
    OpenFooting();
    ModelArrays& m = Model();
    m.meshPoints[8].OptTyp = 2;
    ASSERT_NE(CheckProjectReadsBack(m), 0);
    before = ReadAll(project);
    input = folder / "footing.zor";
    results = folder / "footing.out";
    inputBefore = ReadAll(input);
    resultsBefore = ReadAll(results);
  }
  void ExpectNothingWritten() {
    EXPECT_TRUE(ReadAll(project) == before);
    EXPECT_TRUE(ReadAll(input) == inputBefore);
    EXPECT_TRUE(ReadAll(results) == resultsBefore);
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "footing.zor0" || name == "footing.zor" || name == "footing.out") << name;
    }
  }
  void ExpectRefusalNamingThePoint(int textId = kTextFileRefused) {
    ASSERT_FALSE(platform.messageTexts.empty());
    EXPECT_NE(LastText().find(LoadString(textId)), std::string::npos) << LastText();
    EXPECT_NE(LastText().find(LoadString(9165)), std::string::npos) << LastText();
    EXPECT_EQ(platform.messageCaptions.back(), LoadString(kCaptionNotSaveable));
    EXPECT_EQ(MessageIds(), std::vector<int>{});  // no file error
  }
  std::string before, inputBefore, resultsBefore;
  fs::path input, results;
};

TEST_F(UnreadableProject, SaveAsSaysWhyAndWritesNothing) {
  ws.fileAnswers.push_back((folder / "neu.zor0").string());
  SendCommand(state, CommandId::kSaveProjectAs);
  ExpectRefusalNamingThePoint();
  EXPECT_NE(LastText().find(Named(9165, 8)), std::string::npos) << LastText();
  EXPECT_TRUE(ws.fileBoxes.size() == 1u);  // the open box only: no name is asked for
  EXPECT_EQ(SentIds(), std::vector<CommandId>{CommandId::kSaveProjectAs});  // no load follows
  EXPECT_FALSE(fs::exists(folder / "neu.zor0"));
  ExpectNothingWritten();
}

TEST_F(UnreadableProject, CalculationStopsBeforeCalculating) {
  Model().optimisation.targetValue = -1.0;
  SendCommand(state, CommandId::kCalculateOnce);
  ExpectRefusalNamingThePoint();
  EXPECT_EQ(Model().optimisation.targetValue, -1.0);
  EXPECT_EQ(SentIds(), std::vector<CommandId>{CommandId::kCalculateOnce});
  EXPECT_TRUE(ws.dialogs.empty());
  ExpectNothingWritten();
}

// The finishing step follows a result the box has shown: its message says only that no file is
// written, never that nothing was calculated.
TEST_F(UnreadableProject, TheFinishingStepWritesNoFile) {
  SendCommand(state, CommandId::kShowResults);
  ASSERT_EQ(platform.messageTexts.size(), 2u);
  EXPECT_EQ(platform.messageCaptions.front(), LoadString(kCaptionResults));
  ExpectRefusalNamingThePoint(kTextFilesNotWritten);
  EXPECT_EQ(LastText().find(LoadString(kTextFileRefused)), std::string::npos) << LastText();
  ExpectNothingWritten();
}

// A value that no file can hold, put into the model on a road the dialogs do not guard (here an
// element load in memory): the calculation does not start, and its message names the section, the
// object and the value. No result was shown before it.
TEST_F(UnreadableProject, AValueNoFileHoldsIsNamedWhole) {
  Model().meshPoints[8].OptTyp = 1;  // the mesh as it was
  ASSERT_EQ(CheckProjectReadsBack(Model()), 0);
  Model().elements[1].Px = 1e300;
  Model().optimisation.targetValue = -1.0;
  SendCommand(state, CommandId::kCalculateOnce);
  ASSERT_EQ(platform.messageTexts.size(), 1u);
  EXPECT_NE(LastText().find(LoadString(kTextFileRefused)), std::string::npos) << LastText();
  EXPECT_NE(LastText().find("Ein Wert passt nicht in die Datei, Abschnitt ZORELEMENT, Nr. 1: 1e+300"),
            std::string::npos)
      << LastText();
  EXPECT_EQ(Model().optimisation.targetValue, -1.0);
  EXPECT_TRUE(ws.dialogs.empty());
  ExpectNothingWritten();
}

// The refinement builds the point types of its new mesh itself; what it carries over unchanged
// (here a count the reader refuses, below 0) is checked before its calculation input is written.
TEST_F(UnreadableProject, RefinementStopsBeforeLoading) {
  Model().meshPoints[8].OptTyp = 3;
  Model().objectCounts.anchorCount = -1;
  ASSERT_NE(CheckProjectReadsBack(Model()), 0);
  SendCommand(state, CommandId::kSplitAllColumns);
  ASSERT_FALSE(platform.messageTexts.empty());
  EXPECT_NE(LastText().find(LoadString(kTextFileRefused)), std::string::npos) << LastText();
  EXPECT_NE(LastText().find("ANKER"), std::string::npos) << LastText();
  EXPECT_EQ(MessageIds(), std::vector<int>{});  // no file error
  EXPECT_EQ(SentIds(), (std::vector<CommandId>{CommandId::kSplitAllColumns, CommandId::kApplyMeshEdit}));
  EXPECT_EQ(Model().meshSizes.elementCount, 6);
  ExpectNothingWritten();
}

// ---- A file that holds no project ----

TEST_F(SaveableProjects, AFileWithoutAProjectIsRefusedAndThePreviousProjectStays) {
  OpenFooting();
  const fs::path empty = folder / "leer.zor0";
  std::ofstream(empty, std::ios::binary) << "AUTOTYP\r\n 0  0\r\n";
  const std::string name = Model().projectSettings.projectName;
  const double target = Model().optimisation.targetValue;
  const int elements = Model().meshSizes.elementCount;
  ws.dialogs.clear();
  platform.messageTexts.clear();
  Open(empty);
  EXPECT_EQ(MessageIds(), std::vector<int>{});
  // The indented line is a comment: the file ends inside AUTOTYP.
  EXPECT_EQ(platform.messageTexts,
            std::vector<std::string>{LoadString(kTextIoError) + "\r\r" + empty.string() +
                                     "\rZeile 2 (AUTOTYP): Dateiende mitten im Abschnitt"});
  EXPECT_TRUE(ws.dialogs.empty());  // no calculation
  const ModelArrays& m = Model();
  EXPECT_EQ(m.projectSettings.projectName, name);
  EXPECT_EQ(m.projectSettings.projectFilePath, project.string());
  EXPECT_TRUE(m.projectSettings.resultsPresent);
  EXPECT_EQ(m.meshSizes.elementCount, elements);
  EXPECT_EQ(m.optimisation.targetValue, target);
  // It is whole: it calculates and saves.
  SendCommand(state, CommandId::kCalculateOnce);
  EXPECT_NEAR(Model().optimisation.targetValue, target, 1e-9 * target);
  SaveAndReopen("noch.zor0");
}

// ---- Polylines ----

// Layers and a water table clicked exactly on the plot window's edges with the grid catching the
// clicks, and one layer by a single right click: the data file keeps the inner points only, and
// every polyline reads back at the heights it was entered with (the second layer at y = -2, not 0).
TEST_F(SaveableProjects, PolylinesClickedOnTheWindowEdgesReadBackAsEntered) {
  ASSERT_TRUE(state.viewOptions.snapToGrid);
  Answer(108);  // the default plot window, -10 .. 10
  SendCommand(state, CommandId::kPlotWindow);
  ws.dialogAnswers.push_back({127, [](FakeDialogControls& c) { c.SetText(1040, "2"); }});
  SendCommand(state, CommandId::kCreateLayers);
  Answer(121);
  Answer(121);
  const double left = state.currentView.x0;
  const double right = state.currentView.x1;
  Polyline({{left, 0.0}, {right, 1.0}});
  Polyline({{left, -2.0}});
  ASSERT_TRUE(Model().projectSettings.layerValuesEntered);
  SendCommand(state, CommandId::kCreateWaterTable);
  Polyline({{right, -1.0}});
  ASSERT_EQ(state.MouseMode, kMouseNone);

  // A bearing-load mesh of three elements, saved under a name, loaded and calculated.
  Answer(164);
  SendCommand(state, CommandId::kBearingLoadMesh);
  const fs::path saved = folder / "kanten.zor0";
  ws.fileAnswers.push_back(saved.string());
  Click({-6, 0});
  Click({2, 1});
  Click({0, 1});
  Drag({0, -1}, {-1.5, -3});
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_TRUE(zor::test::ReopensAsSaved(saved, Model()));

  zor::test::TestPlatform quiet;
  auto readBack = MakeModel();
  ASSERT_EQ(LoadAndBuildModel(*readBack, saved.string()), 0);
  const ModelArrays& m = Model();
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE("layer " + std::to_string(k));
    const LayerRecord& entered = m.layers[k];
    const LayerRecord& read = readBack->layers[k];
    ASSERT_GE(read.Anzahl_innerer_Punkte_n, 1);
    ASSERT_EQ(read.pointCount, entered.pointCount);
    for (int i = 1; i <= entered.pointCount; ++i) {
      EXPECT_DOUBLE_EQ(read.x[i], entered.x[i]) << i;
      EXPECT_DOUBLE_EQ(read.y[i], entered.y[i]) << i;
    }
  }
  EXPECT_DOUBLE_EQ(readBack->layers[2].y[1], -2.0);
  EXPECT_DOUBLE_EQ(readBack->layers[2].y[readBack->layers[2].pointCount], -2.0);
  ASSERT_EQ(readBack->objectCounts.waterTablePointCount, m.objectCounts.waterTablePointCount);
  ASSERT_GE(readBack->groundWater.Anzahl_innerer_GW1_Punkte_n, 1);
  for (int i = 1; i <= m.objectCounts.waterTablePointCount; ++i) {
    EXPECT_DOUBLE_EQ(readBack->groundWater.y[i], -1.0) << i;
  }
}

// ---- The file system ----

TEST_F(SaveableProjects, AReadOnlyProjectFileIsNotReplaced) {
  OpenFooting();
  const fs::path locked = folder / "gesperrt.zor0";
  fs::copy_file(project, locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string lockedBefore = ReadAll(locked);
  ws.fileAnswers.push_back(locked.string());
  platform.scriptedAnswers.push_back(kButtonYes);  // "Projekt existiert schon, Überschreiben ?"
  SendCommand(state, CommandId::kSaveProjectAs);
  ASSERT_FALSE(platform.messageTexts.empty());
  EXPECT_NE(LastText().find(LoadString(kTextReadOnlyFile)), std::string::npos) << LastText();
  EXPECT_NE(LastText().find(locked.string()), std::string::npos);
  EXPECT_EQ(ReadAll(locked), lockedBefore);
  EXPECT_EQ(Model().projectSettings.projectFilePath, project.string());  // the names stay
  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace zor::ui::test
