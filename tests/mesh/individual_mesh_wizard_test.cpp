// The individual-mesh entry driven by scripted dialogs: presets, rejected and repeated elements,
// cancel, the final test, and the acceptance rules of the dialog fields.
#include "mesh/individual_mesh_wizard.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mesh/held_points.h"
#include "mesh_invariants.h"
#include "model/model_arrays.h"
#include "platform/string_table.h"
#include "support/mesh_builder.h"
#include "support/test_platform.h"

namespace zor {
namespace {

using NumbersAnswer = std::function<std::optional<ElementNumbersEntry>(const ElementNumbers& shown)>;

// The texts a dialog shows for its values.
ElementNumbersEntry Texts(const ElementNumbers& numbers) {
  // Turns slots 1..4 of the shown numbers into the 0-based text fields, so returning it unchanged
  // accepts exactly what was shown.
  ElementNumbersEntry entry;
  for (int k = 1; k <= 4; ++k) {
    entry.cornerPoints[k - 1] = std::to_string(numbers.cornerPoints[k]);
    entry.cornerTypes[k - 1] = std::to_string(numbers.cornerTypes[k]);
    entry.edgeNumbers[k - 1] = std::to_string(numbers.edgeNumbers[k]);
    entry.edgeTypes[k - 1] = std::to_string(numbers.edgeTypes[k]);
  }
  return entry;
}

NumbersAnswer AcceptShown() {
  return [](const ElementNumbers& shown) { return Texts(shown); };
}

// An empty answer stands for cancelling the numbers dialog.
NumbersAnswer CancelNumbers() {
  return [](const ElementNumbers&) { return std::nullopt; };
}

// The shown values with some fields retyped.
NumbersAnswer Retype(std::function<void(ElementNumbersEntry&)> change) {
  // The change is captured by value, so the returned answer can run after Retype has returned.
  return [change](const ElementNumbers& shown) {
    ElementNumbersEntry entry = Texts(shown);
    change(entry);
    return std::optional(entry);
  };
}

// Every slot typed anew: corners, corner types, edges and edge types.
NumbersAnswer Typed(std::array<int, 4> corners, std::array<int, 4> types, std::array<int, 4> edges,
                    std::array<int, 4> edgeTypes) {
  // Ignores what is shown and types all sixteen fields anew.
  return [=](const ElementNumbers&) {
    ElementNumbersEntry entry;
    for (int k = 0; k < 4; ++k) {
      entry.cornerPoints[k] = std::to_string(corners[k]);
      entry.cornerTypes[k] = std::to_string(types[k]);
      entry.edgeNumbers[k] = std::to_string(edges[k]);
      entry.edgeTypes[k] = std::to_string(edgeTypes[k]);
    }
    return std::optional(entry);
  };
}

// Element 3 as a quadrilateral: the presets fill slots 1..3 only.
NumbersAnswer CompleteFourthSlot() {
  // Index 3 is the fourth slot: corner 7, edge 9 and edge type -1.
  return Retype([](ElementNumbersEntry& e) {
    e.cornerPoints[3] = std::to_string(7);
    e.edgeNumbers[3] = std::to_string(9);
    e.edgeTypes[3] = std::to_string(-1);
  });
}

// Turns counts back into dialog fields. The check box stands for vflag == 1, and AcceptCountsEntry
// maps a cleared box back to vflag -1.
CountsDialogEntry CountsTexts(const IndividualMeshCounts& counts) {
  return {std::to_string(counts.elementCount),
          std::to_string(counts.pointCount),
          std::to_string(counts.displacementEdgeCount),
          std::to_string(counts.freeEdgeCount),
          counts.vflag == 1,
          counts.displacementTowardsSoil};
}

// Answers from queues; an exhausted queue accepts the counts, takes the corner-count preset and
// cancels dialog 168, so that no script can loop for ever.
class ScriptedDialogs : public IndividualMeshDialogs {
 public:
  // Answers are used in queue order, one per call of the matching dialog.
  std::deque<std::optional<CountsDialogEntry>> counts;
  // An answer of 0 here is taken as Escape.
  std::deque<int> cornerCounts;  // 0 = Escape
  std::deque<NumbersAnswer> numbers;

  // Everything shown is recorded, so tests can check the presets and how often each element was
  // asked.
  std::vector<IndividualMeshCounts> countsShown;
  std::vector<std::pair<int, int>> cornerPresets;  // (element, preset)
  std::vector<std::pair<int, ElementNumbers>> numbersShown;
  bool surveyGridShown = false;
  bool commandEnded = false;
  bool meshDropped = false;

  std::optional<CountsDialogEntry> AskCounts(const IndividualMeshCounts& shown) override {
    countsShown.push_back(shown);
    // An exhausted queue accepts the counts exactly as shown.
    if (counts.empty()) return CountsTexts(shown);
    auto answer = counts.front();
    counts.pop_front();
    return answer;
  }
  int AskCornerCount(int element, int /*elementCount*/, int preset) override {
    cornerPresets.emplace_back(element, preset);
    if (cornerCounts.empty()) return preset;
    const int answer = cornerCounts.front();
    cornerCounts.pop_front();
    return answer;
  }
  std::optional<ElementNumbersEntry> AskElementNumbers(int element, const ElementNumbers& shown) override {
    numbersShown.emplace_back(element, shown);
    // An exhausted queue cancels, so a script that runs short ends the wizard instead of repeating
    // an element for ever.
    if (numbers.empty()) return std::nullopt;
    auto answer = numbers.front();
    numbers.pop_front();
    return answer(shown);
  }
  void ShowSurveyGrid() override { surveyGridShown = true; }
  void EndCurrentCommand() override { commandEnded = true; }
  void DropPresentMesh() override { meshDropped = true; }
};

struct WizardRun {
  WizardResult result;
  std::vector<int> messages;
};

class IndividualMeshWizard : public testing::Test {
 protected:
  WizardRun Run() {
    test::TestPlatform platform;
    // The session starts with both options on. After the run they must be off exactly when the
    // wizard dropped the present mesh.
    MeshSessionState session{true, true};
    const WizardResult result = RunIndividualMeshWizard(dialogs, *model, session);
    // The session's options belong to the mesh: reset once the present one is dropped.
    EXPECT_EQ(session.innerEdgesVertical, !dialogs.meshDropped);
    EXPECT_EQ(session.innerEdgesJanbu, !dialogs.meshDropped);
    EXPECT_TRUE(dialogs.surveyGridShown);
    // Every message box raised through the platform must carry the input-error caption and the
    // question style.
    for (const auto& m : platform.messages) {
      EXPECT_EQ(m.captionId, kCaptionInputError);
      EXPECT_EQ(m.style, kStyleQuestion);
    }
    return {result, platform.MessageIds()};
  }

  // Checks the counts, the first element's corner count and the first edge's type, each of which
  // is zero after clearing.
  void ExpectMeshCleared() {
    EXPECT_EQ(model->meshSizes.elementCount, 0);
    EXPECT_EQ(model->meshSizes.pointCount, 0);
    EXPECT_EQ(model->elements[1].Punkt_Anzahl, 0);
    EXPECT_EQ(model->meshEdges[1].Rand_Typ, 0);
  }

  // A slope project: the presets as the table gives them, the ends of a displacement edge free to
  // slide. The bearing-load cases below choose their objective.
  IndividualMeshWizard() { model->optimisation.ZielFlag = 2; }

  ScriptedDialogs dialogs;
  std::unique_ptr<ModelArrays> model = MakeModel();
};

TEST_F(IndividualMeshWizard, AllPresetsGiveTheExampleMesh) {
  for (int j = 0; j < 3; ++j) dialogs.numbers.push_back(AcceptShown());
  const WizardRun run = Run();
  // ASSERT, because the checks below read a mesh that exists only on completion.
  ASSERT_EQ(run.result, WizardResult::kCompleted);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_FALSE(dialogs.commandEnded);
  EXPECT_TRUE(dialogs.meshDropped);

  const MeshSizes& sizes = model->meshSizes;
  EXPECT_EQ(sizes.AutoTyp, 0);
  EXPECT_EQ(sizes.vflag, 1);
  EXPECT_EQ(sizes.elementCount, 3);
  EXPECT_EQ(sizes.pointCount, 6);
  EXPECT_EQ(sizes.edgeCount, 8);
  EXPECT_EQ(sizes.kinematicEdgeCount, 6);
  EXPECT_EQ(sizes.Anzahl_Spalten, 3);
  EXPECT_EQ(sizes.outerEdgeCount, 3);
  EXPECT_EQ(sizes.doubledOuterEdgeCount, 6);
  EXPECT_EQ(sizes.Randnummer[1], 6);
  struct EdgeRow {
    int type, p1, p2, e1, e2;
  };
  // Columns: type, P1, P2, E1, E2. Types 0 and 2 are the presets' inner edges, 1 is the
  // displacement edge 6, and -1 marks the two ground edges 7 and 8, whose E2 is -1.
  const std::vector<EdgeRow> edges = {{0, 1, 2, 1, 0}, {2, 2, 3, 1, 2}, {0, 2, 4, 2, 0},   {2, 4, 5, 2, 3},
                                      {0, 4, 6, 3, 0}, {1, 6, 5, 3, 4}, {-1, 3, 1, 1, -1}, {-1, 5, 3, 2, -1}};
  for (int e = 1; e <= 8; ++e) {
    const MeshEdgeRecord& edge = model->meshEdges[e];
    const EdgeRow& row = edges[e - 1];
    EXPECT_EQ(edge.Rand_Typ, row.type) << e;
    EXPECT_EQ(edge.P1, row.p1) << e;
    EXPECT_EQ(edge.P2, row.p2) << e;
    EXPECT_EQ(edge.E1, row.e1) << e;
    EXPECT_EQ(edge.E2, row.e2) << e;
  }
  const std::array<int, 6> types = {3, 2, 3, 2, 3, 1};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(model->meshPoints[p].OptTyp, types[p - 1]) << p;
  // Point 7 is not one of the six mesh points.
  EXPECT_EQ(model->meshPoints[7].OptTyp, 1);
  for (int row = 1; row <= kMaxDisplacementEdges; ++row) EXPECT_EQ(model->displacementEdges[row].vn, 1.0);
  // Pairs are (element, preset corner count): triangles 1 and 3, and quadrilateral 2.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {3, 3}}), dialogs.cornerPresets);

  // Placed by mouse, the mesh loads: ground points 1, 3, 5, 6 and points 2, 4 below.
  const std::array<XY, 6> places = {{{0, 0}, {1, -2}, {2, 0}, {5, -2}, {4, 0}, {6, 0}}};
  test::MeshRecipe ground;
  ground.ground = {{-5, 0}, {15, 0}};
  // Loading replaces the mesh with the ground alone, so the wizard has to run again before
  // coordinates can be placed.
  test::LoadMesh(ground, *model);  // clears the mesh: enter it again
  for (int j = 0; j < 3; ++j) dialogs.numbers.push_back(AcceptShown());
  ASSERT_EQ(Run().result, WizardResult::kCompleted);
  for (int p = 1; p <= 6; ++p) {
    model->meshPoints[p].x = places[p - 1].x;
    model->meshPoints[p].y = places[p - 1].y;
  }
  // The mesh entered in the dialogs must pass preparation and the soundness checks once it has
  // coordinates.
  ASSERT_EQ(test::PrepareMesh(*model), 0);
  test::ExpectSoundMesh(*model);
}

TEST_F(IndividualMeshWizard, PresetsAreShownForElementsOneToThreeEveryTime) {
  IndividualMeshCounts counts;
  counts.elementCount = 5;
  counts.pointCount = 8;
  counts.freeEdgeCount = 3;
  dialogs.counts.push_back(CountsTexts(counts));
  // Element 1 is accepted, element 2 is refused once for corner 9 and then accepted, element 3 is
  // completed to four corners, and element 4 is cancelled.
  dialogs.numbers = {AcceptShown(),
                     Retype([](ElementNumbersEntry& e) { e.cornerPoints[0] = std::to_string(9); }),
                     AcceptShown(), CompleteFourthSlot(), CancelNumbers()};
  const WizardRun run = Run();
  EXPECT_EQ(run.result, WizardResult::kCancelled);
  EXPECT_EQ(run.messages, (std::vector<int>{kTextRepeatElement, kTextUserAbort}));
  // Element 2 appears twice because it was repeated, and each time with the same preset of 4.
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {2, 4}, {3, 4}, {4, 4}}),
            dialogs.cornerPresets);
  ASSERT_EQ(dialogs.numbersShown.size(), 5u);
  // Element 2 was repeated after its corner 9 (above the 8 points): the presets again.
  for (int i : {1, 2}) {
    const auto& [element, shown] = dialogs.numbersShown[i];
    EXPECT_EQ(element, 2);
    EXPECT_EQ(shown.cornerPoints[1], 3);
    EXPECT_EQ(shown.edgeNumbers[4], 8);
    EXPECT_EQ(shown.edgeTypes[4], -1);
  }
  // Element 4, a quadrilateral without presets: only its own edges 7 and 8, in slots 2 and 3.
  const auto& [fourth, shown] = dialogs.numbersShown[4];
  EXPECT_EQ(fourth, 4);
  // Slot 0 is unused, so edge numbers 7 and 8 are in slots 2 and 3.
  EXPECT_EQ(shown.edgeNumbers, (Arr1<int, 4>{0, 0, 7, 8, 0}));
  EXPECT_EQ(shown.cornerPoints, (Arr1<int, 4>{}));
  EXPECT_EQ(shown.edgeTypes, (Arr1<int, 4>{}));
}

TEST_F(IndividualMeshWizard, TheLastTriangleOffersItsDisplacementEdge) {
  IndividualMeshCounts counts;
  counts.elementCount = 4;
  counts.pointCount = 8;
  dialogs.counts.push_back(CountsTexts(counts));
  dialogs.numbers = {AcceptShown(), AcceptShown(), CompleteFourthSlot(), CancelNumbers()};
  Run();
  ASSERT_EQ(dialogs.numbersShown.size(), 4u);
  const ElementNumbers& last = dialogs.numbersShown[3].second;
  // The last triangle offers edges 7 and 8 in slots 1 and 2, and edge type 1 in slot 3 while that
  // slot's edge number is still 0.
  EXPECT_EQ(last.edgeNumbers, (Arr1<int, 4>{0, 7, 8, 0, 0}));
  EXPECT_EQ(last.edgeTypes, (Arr1<int, 4>{0, 0, 0, 1, 0}));
}

// Broken off before anything was entered: the mesh the project had stays, and nothing is said.
TEST_F(IndividualMeshWizard, CancelAtTheCountsKeepsThePresentMesh) {
  model->meshSizes.elementCount = 5;
  model->meshPoints[1].x = 2.5;
  dialogs.counts.push_back(std::nullopt);
  const WizardRun run = Run();
  EXPECT_EQ(run.result, WizardResult::kCancelled);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_TRUE(dialogs.commandEnded);
  EXPECT_FALSE(dialogs.meshDropped);
  EXPECT_TRUE(dialogs.numbersShown.empty());
  EXPECT_EQ(model->meshSizes.elementCount, 5);
  EXPECT_EQ(model->meshPoints[1].x, 2.5);
}

TEST_F(IndividualMeshWizard, CancelAtAnElementClearsWhatWasEntered) {
  dialogs.numbers = {AcceptShown(), CancelNumbers()};
  const WizardRun run = Run();
  EXPECT_EQ(run.result, WizardResult::kCancelled);
  EXPECT_EQ(run.messages, std::vector<int>{kTextUserAbort});
  EXPECT_TRUE(dialogs.commandEnded);
  ExpectMeshCleared();
  // Point 2 had type 2 from element 1's presets, and clearing resets it to 0.
  EXPECT_EQ(model->meshPoints[2].OptTyp, 0);
}

TEST_F(IndividualMeshWizard, BadNumbersRepeatTheElementOnce) {
  // Corner 7 is beyond the 6 points and edge number 0 is refused. Each refusal repeats its element
  // once, so 3 elements take 5 dialogs.
  dialogs.numbers = {
      Retype([](ElementNumbersEntry& e) { e.cornerPoints[1] = std::to_string(7); }),  // 6 points
      AcceptShown(), Retype([](ElementNumbersEntry& e) { e.edgeNumbers[2] = std::to_string(0); }),
      AcceptShown(), AcceptShown()};
  const WizardRun run = Run();
  EXPECT_EQ(run.result, WizardResult::kCompleted);
  EXPECT_EQ(run.messages, (std::vector<int>{kTextRepeatElement, kTextRepeatElement}));
  EXPECT_EQ(dialogs.numbersShown.size(), 5u);
}

// A rejected attempt counted its displacement edge and retyped an edge; neither may stay, or
// the element could never be entered again.
TEST_F(IndividualMeshWizard, RejectedElementLeavesNoTrace) {
  dialogs.numbers = {AcceptShown(), AcceptShown(), Retype([](ElementNumbersEntry& e) {
                       e.edgeTypes[0] = std::to_string(1);     // edge 4 as a displacement edge
                       e.cornerPoints[2] = std::to_string(9);  // refused afterwards
                     }),
                     AcceptShown()};
  const WizardRun run = Run();
  ASSERT_EQ(run.result, WizardResult::kCompleted);
  EXPECT_EQ(run.messages, std::vector<int>{kTextRepeatElement});
  // Edge 4 keeps its preset type 2, the displacement edge list still starts with edge 6, and edge
  // 6 keeps its E2 of 4 from the full table.
  EXPECT_EQ(model->meshEdges[4].Rand_Typ, 2);
  EXPECT_EQ(model->meshSizes.Randnummer[1], 6);
  EXPECT_EQ(model->meshEdges[6].E2, 4);
}

TEST_F(IndividualMeshWizard, EscapeInTheCornerDialogFailsTheFinalTest) {
  // Element 1 takes 3 corners and element 2 answers Escape. The wizard fails its final test
  // without a message and without ending the command.
  dialogs.cornerCounts = {3, 0};
  for (int j = 0; j < 3; ++j) dialogs.numbers.push_back(AcceptShown());
  const WizardRun run = Run();
  EXPECT_EQ(run.result, WizardResult::kFailedTest);
  EXPECT_TRUE(run.messages.empty());
  EXPECT_FALSE(dialogs.commandEnded);
  ExpectMeshCleared();
}

TEST_F(IndividualMeshWizard, FinalTestRefusals) {
  struct Case {
    const char* name;
    IndividualMeshCounts counts;
    std::function<void(ElementNumbersEntry&)> changeElement2;
  };
  IndividualMeshCounts morePoints;
  morePoints.pointCount = 7;
  IndividualMeshCounts moreDisplacementEdges;
  moreDisplacementEdges.displacementEdgeCount = 2;
  IndividualMeshCounts moreFreeEdges;
  moreFreeEdges.freeEdgeCount = 3;
  const std::vector<Case> cases = {
      // Corners 2, 3 instead of 3, 2: the shared edge 2 runs the same way in both elements.
      {"shared edge in one direction",
       {},
       [](ElementNumbersEntry& e) { std::swap(e.cornerPoints[0], e.cornerPoints[1]); }},
      {"a point that no element uses", morePoints, nullptr},
      {"fewer displacement edges than declared", moreDisplacementEdges, nullptr},
      {"a declared free edge missing", moreFreeEdges, nullptr},
      // Type 3 passes the dialog, but the loader refuses it.
      {"an edge type the loader refuses",
       {},
       [](ElementNumbersEntry& e) { e.edgeTypes[3] = std::to_string(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with fresh dialogs, so queues and records left by the last case do not
    // carry over.
    dialogs = ScriptedDialogs{};
    dialogs.counts.push_back(CountsTexts(c.counts));
    // A case with no change accepts element 2 as shown, and its refusal then comes from the counts
    // alone.
    dialogs.numbers = {AcceptShown(), c.changeElement2 ? Retype(c.changeElement2) : AcceptShown(),
                       AcceptShown()};
    const WizardRun run = Run();
    EXPECT_EQ(run.result, WizardResult::kFailedTest);
    EXPECT_TRUE(run.messages.empty());
    ExpectMeshCleared();
  }
}

// Under a bearing load (or an objective not chosen yet, which a project file reads as one) the
// preset fixes point 5, the inner end of the displacement edge 6; a slope project lets it slide.
TEST_F(IndividualMeshWizard, PresetFixesTheDisplacementEdgeUnderABearingLoad) {
  for (const int target : {0, 1, 2}) {
    SCOPED_TRACE(target);
    // A fresh model for each objective, so point types from the previous run cannot carry over.
    model = MakeModel();
    model->optimisation.ZielFlag = target;
    for (int j = 0; j < 3; ++j) dialogs.numbers.push_back(AcceptShown());
    const WizardRun run = Run();
    ASSERT_EQ(run.result, WizardResult::kCompleted);
    EXPECT_TRUE(run.messages.empty());
    const std::array<int, 6> types =
        target == 2 ? std::array<int, 6>{3, 2, 3, 2, 3, 1} : std::array<int, 6>{3, 2, 3, 2, 1, 1};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(model->meshPoints[p].OptTyp, types[p - 1]) << p;
  }
}

// Two triangles: element 1 (1 2 3) with the displacement edge 2 from point 2 to 3, element 2
// (2 1 4) sharing edge 1 with it. Under a bearing load every end of a displacement edge must be
// fixed, whichever element names it: an element giving one another type repeats after a message
// naming the point; a slope project, and a new one whose objective is not chosen yet, take the
// same entry (calculated as a bearing load, such a point is held).
TEST_F(IndividualMeshWizard, BearingLoadRefusesAMovableEndOfADisplacementEdge) {
  struct Row {
    const char* name;
    std::array<int, 4> firstTypes;   // points 1, 2, 3
    std::array<int, 4> secondTypes;  // points 2, 1, 4
    int refused;                     // the point named, 0: none
  };
  const Row rows[] = {
      {"end in its own element", {2, 1, 3, 0}, {1, 2, 1, 0}, 3},
      {"end named again by a later element", {2, 1, 1, 0}, {3, 2, 1, 0}, 2},
      {"ends fixed", {2, 1, 1, 0}, {1, 2, 1, 0}, 0},
  };
  for (const Row& row : rows) {
    for (const int target : {0, 1, 2}) {
      SCOPED_TRACE(std::string(row.name) + ", ZielFlag " + std::to_string(target));
      model = MakeModel();
      model->optimisation.ZielFlag = target;
      dialogs = ScriptedDialogs{};
      IndividualMeshCounts counts;
      counts.elementCount = 2;
      counts.pointCount = 4;
      counts.freeEdgeCount = 1;
      dialogs.counts.push_back(CountsTexts(counts));
      // Edge 2 of the first element has type 1, so it is the displacement edge from point 2 to
      // point 3. Edge 5 has type -1.
      const auto first = Typed({1, 2, 3, 0}, row.firstTypes, {1, 2, 5, 0}, {2, 1, -1, 0});
      const auto second = Typed({2, 1, 4, 0}, row.secondTypes, {1, 3, 4, 0}, {2, 0, 0, 0});
      const auto fixedEnds = Typed({2, 1, 4, 0}, {1, 2, 1, 0}, {1, 3, 4, 0}, {2, 0, 0, 0});
      // Only ZielFlag 1 refuses. With 0 or 2 the same entries are taken without a message.
      const bool refused = target == 1 && row.refused != 0;
      // When the refused point is 3, the first element is at fault and is repeated with all three
      // ends fixed. Otherwise the second element is repeated with fixedEnds.
      const bool refusedFirst = refused && row.refused == 3;
      dialogs.numbers = {first};
      if (refusedFirst)
        dialogs.numbers.push_back(Typed({1, 2, 3, 0}, {2, 1, 1, 0}, {1, 2, 5, 0}, {2, 1, -1, 0}));
      dialogs.numbers.push_back(second);
      if (refused && !refusedFirst) dialogs.numbers.push_back(fixedEnds);

      test::TestPlatform platform;
      MeshSessionState session;
      RunIndividualMeshWizard(dialogs, *model, session);
      // A refusal adds exactly one dialog, the repeat of the refused element.
      EXPECT_EQ(dialogs.numbersShown.size(), refused ? 3u : 2u);
      if (refused) {
        ASSERT_EQ(platform.messageTexts.size(), 1u);
        // The text joins the refusal string, the point line and the repeat string with \r
        // separators, the point's number standing last in its line.
        EXPECT_EQ(platform.messageTexts[0], LoadString(kTextHeldEndRefused) + "\rZOR- Punkt   " +
                                                std::to_string(row.refused) + "\r\r" +
                                                LoadString(kTextRepeatElement));
        EXPECT_EQ(platform.messageCaptions[0], LoadString(kCaptionInputError));
        // The refused element is asked again.
        EXPECT_EQ(dialogs.numbersShown[refusedFirst ? 1 : 2].first, refusedFirst ? 1 : 2);
      } else {
        EXPECT_TRUE(platform.messageTexts.empty());
      }
      // This refusal is reported as message text only and raises no message box.
      EXPECT_TRUE(platform.messages.empty());
      if (target == 1) {
        // After a bearing-load run both ends of the displacement edge, points 2 and 3, are held.
        for (const int end : {2, 3}) EXPECT_EQ(model->meshPoints[end].OptTyp, 1) << end;
      }
    }
  }
}

// Two displacement edges entered in descending order are numbered in edge order, as the loader
// requires: a triangle 1 3 2 with its ground edge 5 and a triangle listing edges 4, 2, 3.
TEST_F(IndividualMeshWizard, DisplacementEdgesAreNumberedInEdgeOrder) {
  IndividualMeshCounts counts;
  counts.elementCount = 2;
  counts.pointCount = 4;
  counts.displacementEdgeCount = 2;
  counts.freeEdgeCount = 1;
  dialogs.counts.push_back(CountsTexts(counts));
  // Element 2 gives edge 4 type 4 before edge 3 type 2 in its list, yet the displacement edges are
  // numbered 3, 4 below.
  dialogs.numbers = {Typed({1, 3, 2, 0}, {3, 2, 3, 0}, {1, 2, 5, 0}, {0, 2, -1, 0}),
                     Typed({4, 2, 3, 0}, {1, 3, 2, 0}, {4, 2, 3, 0}, {4, 2, 4, 0})};
  const WizardRun run = Run();
  ASSERT_EQ(run.result, WizardResult::kCompleted);
  EXPECT_EQ(model->meshSizes.Randnummer[1], 3);
  EXPECT_EQ(model->meshSizes.Randnummer[2], 4);
  EXPECT_EQ(model->meshEdges[3].E2, 3);
  EXPECT_EQ(model->meshEdges[4].E2, 4);
  // The ground edge 5 (type -1) keeps E2 = -1, like the ground edges of the full table.
  EXPECT_EQ(model->meshEdges[5].E2, -1);
}

TEST(IndividualMeshDialogFields, ReadDialogInteger) {
  // One optional sign, leading zeros and surrounding spaces are accepted. Empty text, decimals,
  // trailing characters, two signs, inner spaces and a value above the int range are refused.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"12", 12},
                                                                         {"  12 ", 12},
                                                                         {"+7", 7},
                                                                         {"-3", -3},
                                                                         {"007", 7},
                                                                         {"-0", 0},
                                                                         {"", std::nullopt},
                                                                         {"   ", std::nullopt},
                                                                         {"1.0", std::nullopt},
                                                                         {"12a", std::nullopt},
                                                                         {"+-3", std::nullopt},
                                                                         {"++3", std::nullopt},
                                                                         {"1 2", std::nullopt},
                                                                         {"99999999999", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    int value = -99;
    EXPECT_EQ(ReadDialogInteger(text, value), expected.has_value()) << '"' << text << '"';
    // On refusal the value keeps its -99, so a failed read never overwrites the target.
    EXPECT_EQ(value, expected.value_or(-99)) << '"' << text << '"';
  }
}

TEST(IndividualMeshDialogFields, CountsAreClamped) {
  const IndividualMeshCounts shown;
  struct Case {
    CountsDialogEntry entry;
    IndividualMeshCounts expected;
  };
  const std::vector<Case> cases = {
      {{"0", "-4", "-3", "-3", false, false}, {1, 1, 1, 1, -1, false}},
      {{"200", "900", "20", "106", true, true}, {104, 832, 16, 105, 1, true}},
      {{"7", "832", "0", "0", true, true}, {7, 832, 0, 0, 1, true}},
      {{"x", "", "1.5", "zwei", true, true}, shown},
  };
  for (const Case& c : cases) {
    const IndividualMeshCounts counts = AcceptCountsEntry(c.entry, shown);
    EXPECT_EQ(counts.elementCount, c.expected.elementCount) << c.entry.elements;
    EXPECT_EQ(counts.pointCount, c.expected.pointCount) << c.entry.points;
    EXPECT_EQ(counts.displacementEdgeCount, c.expected.displacementEdgeCount) << c.entry.displacementEdges;
    EXPECT_EQ(counts.freeEdgeCount, c.expected.freeEdgeCount) << c.entry.freeEdges;
    EXPECT_EQ(counts.vflag, c.expected.vflag);
    EXPECT_EQ(counts.displacementTowardsSoil, c.expected.displacementTowardsSoil);
  }
}

TEST(IndividualMeshDialogFields, NumbersOutOfRangeKeepTheirValue) {
  ElementNumbers shown;
  for (int k = 1; k <= 4; ++k) {
    shown.cornerPoints[k] = k;
    shown.cornerTypes[k] = 2;
    shown.edgeNumbers[k] = 10 + k;
    shown.edgeTypes[k] = -1;
  }
  ElementNumbersEntry entry = Texts(shown);
  entry.cornerPoints = {"853", "852", "-1", "0"};
  entry.cornerTypes = {"9", "8", "-1", "0"};
  entry.edgeNumbers = {"121", "120", "abc", "0"};
  entry.edgeTypes = {"-3", "-2", "5", "3"};
  // Limits shown here: corner points 0 to 852, corner types 0 to 8, edge numbers 0 up to the
  // passed 120, and edge types -2 to 3. A field outside its range, or one that does not read,
  // keeps the shown value.
  const ElementNumbers numbers = AcceptElementNumbersEntry(entry, shown, 120);
  EXPECT_EQ(numbers.cornerPoints, (Arr1<int, 4>{0, 1, 852, 3, 0}));
  EXPECT_EQ(numbers.cornerTypes, (Arr1<int, 4>{0, 2, 8, 2, 0}));
  EXPECT_EQ(numbers.edgeNumbers, (Arr1<int, 4>{0, 11, 120, 13, 0}));
  // Edge type -3 and edge type 5 keep the shown -1, while -2 and 3 are taken.
  EXPECT_EQ(numbers.edgeTypes, (Arr1<int, 4>{0, -1, -2, -1, 3}));
}

}  // namespace
}  // namespace zor
