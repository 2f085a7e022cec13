// Entry of an individual mesh (AutoTyp 0) element by element: the counts, then per element its
// corner count and the global numbers and types of its corner points and edges. Each element is
// tested as it is entered and repeated until it passes; the whole topology is tested at the end.
// The three dialogs stay behind IndividualMeshDialogs, so the logic runs without a window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "mesh/mesh_session.h"
#include "mesh/mesh_types.h"
#include "model/model_arrays.h"

namespace zor {

// Message ids of the entry.
inline constexpr int kTextRepeatElement = 184;  // "Elementeingabe wiederholen"
inline constexpr int kCaptionInputError = 185;  // "Eingabefehler"
inline constexpr int kTextUserAbort = 186;  // "Benutzerabbruch: neues Standardnetz oder individuelles ..."

// The counts of dialog 163 ("Ausgangswerte für individuelles Netz").
struct IndividualMeshCounts {
  int elementCount = 3;
  int pointCount = 6;
  int displacementEdgeCount = 1;
  int freeEdgeCount = 2;
  int vflag = 1;                        // 1 "rechts", -1 "links"
  bool displacementTowardsSoil = true;  // "Verschiebung gegen Boden"
};

// What dialog 163 hands back: the texts of its four count fields and its two radio pairs.
struct CountsDialogEntry {
  std::string elements;
  std::string points;
  std::string displacementEdges;
  std::string freeEdges;
  bool right = true;
  bool towardsSoil = true;
};

// The numbers of one element in dialog 168 ("Globale Punkt- und Randnummern"), slots 1..4.
struct ElementNumbers {
  Arr1<int, 4> cornerPoints{};
  Arr1<int, 4> cornerTypes{};  // OptTyp for the point at each corner
  Arr1<int, 4> edgeNumbers{};
  Arr1<int, 4> edgeTypes{};  // Rand-Typ for the edge in each slot
};

// What dialog 168 hands back: the texts of its four rows, slots 1..4 at indices 0..3.
struct ElementNumbersEntry {
  std::array<std::string, 4> cornerPoints;
  std::array<std::string, 4> cornerTypes;
  std::array<std::string, 4> edgeNumbers;
  std::array<std::string, 4> edgeTypes;
};

// The dialogs and view hooks of the entry. The user interface implements them with its modal
// dialogs; tests script the answers.
class IndividualMeshDialogs {
 public:
  virtual ~IndividualMeshDialogs() = default;
  // Dialog 163 showing `shown`; nullopt when cancelled.
  virtual std::optional<CountsDialogEntry> AskCounts(const IndividualMeshCounts& shown) = 0;
  // Dialog 165 for element `element` of `elementCount` with the radio `preset` (3 or 4)
  // checked; returns 3 or 4, or 0 when it was closed with Escape.
  virtual int AskCornerCount(int element, int elementCount, int preset) = 0;
  // Dialog 168 for element `element` showing `shown`; nullopt when cancelled.
  virtual std::optional<ElementNumbersEntry> AskElementNumbers(int element, const ElementNumbers& shown) = 0;
  // Switches the view option "Vermessungsraster zeigen" on.
  virtual void ShowSurveyGrid() = 0;
  // Ends the current command (its id becomes 0).
  virtual void EndCurrentCommand() = 0;
  // The counts are confirmed: the mesh the project had, and its results, give way to the new one.
  virtual void DropPresentMesh() {}
};

enum class WizardResult {
  kCompleted,   // the topology is complete; the points are to be placed next
  kCancelled,   // a dialog was cancelled (after the message)
  kFailedTest,  // the final test refused the topology (no message)
};

// An edit-field text as an integer: optional blanks, an optional sign and decimal digits that
// fit an int. False, leaving value unchanged, for anything else.
bool ReadDialogInteger(std::string_view text, int& value);

// The counts dialog 163 accepts: elements clamped to 1..104, points to 1..832 (a data file holds
// no more), displacement edges and free edges: negative -> 1, above 16 -> 16 and above 105 -> 105;
// a text that is no integer keeps the value shown.
IndividualMeshCounts AcceptCountsEntry(const CountsDialogEntry& entry, const IndividualMeshCounts& shown);

// The numbers dialog 168 accepts: corner points 0..852, corner types 0..8, edges 0..105 (or up to
// edgeCount when the mesh has more edges), edge types -2..4; any other text keeps the value shown.
// A number the mesh does not have is refused afterwards by the element's test.
ElementNumbers AcceptElementNumbersEntry(const ElementNumbersEntry& entry, const ElementNumbers& shown,
                                         int edgeCount);

// The final test: every element's corners in 1..pointCount and its own edges 2j-1, 2j among its
// edges; every point a corner of some element; every edge in one or two elements, shared edges
// passed in opposite directions; the free edges (numbers above 2n) as declared; every declared
// displacement edge entered. Writes E1 and E2 (a displacement edge, in edge order, the pseudo
// element n + i) and sorts Randnummer. Returns 0, or -1 on the first rule broken.
int CheckElementReferences(MeshSizes& sizes, ElementArray& elements, MeshEdgeArray& edges);

// P1 and P2 of the edges from the corner order of the elements: element j writes every edge of
// its slots numbered 2j - 1 or higher, from the slot's corner to the next one.
void SetBoundaryEndNodes(const MeshSizes& sizes, const ElementArray& elements, MeshEdgeArray& edges);

// Runs the whole entry on cleared mesh arrays, clearing both switches of the session. Under a
// bearing-load objective the preset fixes the ends of its displacement edge, and an element that
// gives an end of a displacement edge another type than 1 is repeated after a message naming the
// point. On kCompleted the mesh has its topology (no coordinates yet); otherwise the mesh arrays
// are cleared again.
WizardResult RunIndividualMeshWizard(IndividualMeshDialogs& dialogs, ModelArrays& model,
                                     MeshSessionState& session);

}  // namespace zor
