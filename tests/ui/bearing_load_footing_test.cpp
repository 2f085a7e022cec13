// A bearing-load project entered as a new user enters it: plot window and one clay layer with
// their defaults, "Individuelles Netz" with the wizard's preset mesh (Return through every dialog),
// the points clicked, the project saved and calculated, then optimised. The footing (the
// displacement edge between points 5 and 6) keeps its width: the failure load stays above
// Prandtl's (2 + pi) c B instead of shrinking with the footing to nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "analysis/calculation.h"
#include "datafile/data_file_writer.h"
#include "mesh/held_points.h"
#include "mouse_fixture.h"
#include "platform/string_table.h"
#include "support/project_reopen.h"
#include "ui/commands/object_editing.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui::test {
namespace {

constexpr int kPlotWindowDialog = 108;
constexpr int kLayerCountDialog = 127;
constexpr int kSettingsDialog = 110;
constexpr int kOnLayer = 1157;  // "Punkt auf Schicht j variabel" in the mesh-point dialog
constexpr int kFree = 1156;     // "Punkt = frei"
constexpr int kYFree = 1162;    // "y = frei; x =x von Punkt j (bzw. fix: wenn j=0)"

constexpr double kCohesion = 40.0;
constexpr double kWidth = 3.0;  // the footing from x = 1 to 4
constexpr double kOneCalculation = 786.666667;
constexpr double kWithFixedFooting = 634.980;  // point 5 fixed by hand in the saved file
const double kPrandtl = (2.0 + std::numbers::pi) * kCohesion * kWidth;

class BearingLoadFooting : public MouseFixture {
 protected:
  // The road up to the first calculation; the project file is `project`.
  void EnterProject() {
    Answer(kPlotWindowDialog);
    SendCommand(state, CommandId::kPlotWindow);
    ws.dialogAnswers.push_back({kLayerCountDialog, [](FakeDialogControls& c) { c.SetText(1040, "1"); }});
    Answer(kLayerValuesDialog, [](FakeDialogControls& c) {
      c.SetText(kIdGammaF, "19");
      c.SetText(kIdGammaR, "19");
      c.SetText(kIdPhi, "0");
      c.SetText(kIdCohesion, "40");
    });
    SendCommand(state, CommandId::kCreateLayers);
    Polyline({{-8.0, 0.0}, {2.0, 0.0}, {8.0, 0.0}});
    Answer(163);
    for (int j = 1; j <= 3; ++j) {
      Answer(165);
      Answer(168);
    }
    SendCommand(state, CommandId::kIndividualMesh);
    ws.fileAnswers.push_back(project.string());
    Answer(kSettingsDialog);
    for (const gfx::WorldPoint p : {gfx::WorldPoint{-6, 0}, {-3, -3}, {-2, 0}, {2, -3}, {1, 0}, {4, 0}})
      Click(p);
  }

  void Optimise() {
    Answer(kSettingsDialog);
    SendCommand(state, CommandId::kOptimise);
  }

  double Target() { return Model().optimisation.targetValue; }

  // The footing: points 5 and 6 where they were clicked.
  void ExpectFootingKept() {
    EXPECT_EQ(Model().meshPoints[5].x, 1.0);
    EXPECT_EQ(Model().meshPoints[5].y, 0.0);
    EXPECT_EQ(Model().meshPoints[6].x, 4.0);
    EXPECT_EQ(Model().meshPoints[6].y, 0.0);
  }

  // The texts of the messages that named held points.
  std::vector<std::string> HeldNotes() const {
    std::vector<std::string> notes;
    for (const std::string& text : platform.messageTexts) {
      if (text.starts_with(LoadString(kTextHeldEnds))) notes.push_back(text);
    }
    return notes;
  }

  fs::path project = folder / "fundament.zor0";
};

TEST_F(BearingLoadFooting, OptimisedFailureLoadStaysAbovePrandtl) {
  EnterProject();
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_EQ(Model().optimisation.ZielFlag, 1);
  EXPECT_NEAR(Target(), kOneCalculation, 1e-6);
  // The wizard's preset fixes the inner end of the footing in a bearing-load project.
  EXPECT_EQ(Model().meshPoints[5].OptTyp, 1);
  EXPECT_EQ(Model().meshPoints[6].OptTyp, 1);

  Optimise();
  EXPECT_FALSE(Model().optimisation.invalidGeometry);
  EXPECT_GE(Target(), kPrandtl);
  EXPECT_LE(Target(), kOneCalculation);
  EXPECT_NEAR(Target(), kWithFixedFooting, 1e-3);
  ExpectFootingKept();
  EXPECT_TRUE(HeldNotes().empty());

  // Saved under another name (which calculates again) and reopened, it calculates to the value shown.
  const fs::path saved = folder / "optimiert.zor0";
  ws.fileAnswers.push_back(saved.string());
  Answer(kSettingsDialog);
  SendCommand(state, CommandId::kSaveProjectAs);
  EXPECT_NEAR(Target(), kWithFixedFooting, 1e-3);
  EXPECT_TRUE(zor::test::ReopensAsSaved(saved, Model()));
}

// A stored footing whose inner point 5 slides along the ground (OptTyp 3): it opens and
// calculates; the calculation notes once that the point is held, and the optimisation keeps the
// footing as the fixed point does.
TEST_F(BearingLoadFooting, AStoredSlidingFootingPointIsHeld) {
  EnterProject();
  Model().meshPoints[5].OptTyp = 3;
  Model().meshPoints[5].AbhaengigkeitsFlag = 1;
  ASSERT_EQ(WriteDataFile(kProjectFileExtension, Model()), 0);
  SendCommand(state, CommandId::kCloseProject);  // close

  platform.messageTexts.clear();
  platform.messageCaptions.clear();
  Answer(kSettingsDialog);
  Open(project);
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_EQ(Model().meshPoints[5].OptTyp, 3);
  EXPECT_NEAR(Target(), kOneCalculation, 1e-6);
  ASSERT_EQ(HeldNotes().size(), 1u);
  EXPECT_EQ(HeldNotes()[0], LoadString(kTextHeldEnds) + "\rZOR- Punkt   5");
  // A note, not an error: its caption says so.
  const auto note = std::ranges::find(platform.messageTexts, HeldNotes()[0]);
  const auto index = static_cast<std::size_t>(note - platform.messageTexts.begin());
  EXPECT_EQ(platform.messageCaptions.at(index), "Hinweis");

  Optimise();
  EXPECT_EQ(HeldNotes().size(), 1u);  // said once
  EXPECT_NEAR(Target(), kWithFixedFooting, 1e-3);
  EXPECT_GE(Target(), kPrandtl);
  ExpectFootingKept();
  EXPECT_EQ(Model().meshPoints[5].OptTyp, 3);  // the file's degree of freedom stays

  // A second optimisation starts counting anew: its first evaluation says it again.
  Optimise();
  EXPECT_EQ(HeldNotes().size(), 2u);
}

// The point dialog takes no degree of freedom but "Punkt = fix" for an end of the footing in a
// bearing-load project, and says which point; other points, a slope project and a new one whose
// objective is not chosen yet take it.
TEST_F(BearingLoadFooting, PointDialogRefusesAMovableFootingEnd) {
  EnterProject();
  struct Row {
    int point;
    int radio;
    int target;
    bool refused;
  };
  for (const Row& row : {Row{5, kOnLayer, 1, true}, Row{6, kFree, 1, true}, Row{2, kYFree, 1, false},
                         Row{5, kOnLayer, 2, false}, Row{5, kOnLayer, 0, false}}) {
    SCOPED_TRACE(std::to_string(row.point) + " in ZielFlag " + std::to_string(row.target));
    MeshPointRecord& point = Model().meshPoints[row.point];
    const MeshPointRecord before = point;
    Model().optimisation.ZielFlag = row.target;
    platform.messageTexts.clear();
    Answer(kMeshPointDialog, [&row](FakeDialogControls& c) { c.Click(row.radio); });
    EditMeshPoints(state, row.point);
    if (row.refused) {
      EXPECT_EQ(point.OptTyp, before.OptTyp);
      ASSERT_EQ(platform.messageTexts.size(), 1u);
      EXPECT_EQ(platform.messageTexts[0],
                LoadString(kTextHeldEndRefused) + "\rZOR- Punkt   " + std::to_string(row.point));
    } else {
      EXPECT_NE(point.OptTyp, before.OptTyp);
      EXPECT_TRUE(platform.messageTexts.empty());
    }
    point.OptTyp = before.OptTyp;
    point.AbhaengigkeitsFlag = before.AbhaengigkeitsFlag;
  }
}

// The swarm's parameter dialog shows the number of variables the mesh has now: six for the
// footing (point 5 held or fixed), far more for the slope example.
TEST_F(BearingLoadFooting, PsoParameterDialogShowsTheVariableCount) {
  EnterProject();
  SendCommand(state, CommandId::kPsoParameters);
  ASSERT_FALSE(ws.dialogs.empty());
  EXPECT_EQ(ws.dialogs.back().templateId, 4320);
  EXPECT_EQ(ws.dialogs.back().shown.texts.at(1314), "6");

  Answer(kSettingsDialog);
  Open(CopyExample("slope.zor0", "slope.zor0"));
  const int variables = Model().optimisation.variableCount;
  EXPECT_GE(variables, 20);
  SendCommand(state, CommandId::kPsoParameters);
  EXPECT_EQ(ws.dialogs.back().shown.texts.at(1314), std::to_string(variables));
}

}  // namespace
}  // namespace zor::ui::test
