// The individual-mesh entry.
#include "mesh/individual_mesh_wizard.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "mesh/held_points.h"
#include "mesh/topology.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "util/picking.h"

namespace zor {
namespace {

constexpr int kMaxCountsFreeEdges = 105;
constexpr int kMaxEntryPointNumber = kMaxPointSlots;
constexpr int kMaxEntryEdgeNumber = 105;  // the widest edge number the dialog's field takes
constexpr int kMaxPointType = 8;

// The preset mesh of three elements, applied to elements 1..3 every time their numbers are asked.
// Point 5, the inner end of the displacement edge 6, slides along the ground in a slope project
// and is fixed under a bearing load.
struct ElementPreset {
  int corners;  // slots the preset fills
  std::array<int, 4> cornerPoints;
  std::array<int, 4> cornerTypes;         // of a slope project
  std::array<int, 4> bearingCornerTypes;  // of a bearing-load project
  std::array<int, 4> edgeNumbers;
  std::array<int, 4> edgeTypes;
};
constexpr std::array<ElementPreset, 3> kPresets = {{
    {3, {1, 2, 3, 0}, {3, 2, 3, 0}, {3, 2, 3, 0}, {1, 2, 7, 0}, {0, 2, -1, 0}},
    {4, {3, 2, 4, 5}, {3, 2, 2, 3}, {3, 2, 2, 1}, {2, 3, 4, 8}, {2, 0, 2, -1}},
    {3, {5, 4, 6, 0}, {3, 2, 1, 0}, {1, 2, 1, 0}, {4, 5, 6, 0}, {2, 0, 1, 0}},
}};

// A count of displacement or free edges: negative -> 1, 0 stays, above the limit -> the limit.
int EdgeCountValue(int value, int limit) {
  return value < 0 ? 1 : std::min(value, limit);
}

// Takes the text's integer when it lies in lo..hi; otherwise the field keeps its value.
void AcceptInRange(const std::string& text, int lo, int hi, int& field) {
  int value = 0;
  if (ReadDialogInteger(text, value) && value >= lo && value <= hi) field = value;
}

// Cyclic successor of slot k among slots 1..count.
int NextSlot(int k, int count) {
  return k % count + 1;
}

bool HasEdge(const ElementRecord& element, int edge) {
  const int count = std::clamp(element.Punkt_Anzahl, 0, 4);
  return std::find(element.edgeNumbers.begin() + 1, element.edgeNumbers.begin() + 1 + count, edge) !=
         element.edgeNumbers.begin() + 1 + count;
}

// What entering one element changes, kept so that a rejected element leaves no trace.
struct EntryState {
  std::vector<int> enteredEdges;
  std::vector<int> displacementEnds;
  int displacementCount = 0;
  Arr1<int, kMaxDisplacementEdges> Randnummer{};
  std::vector<int> pointTypes;
  std::vector<int> edgeTypes;
};

EntryState Snapshot(const std::vector<int>& enteredEdges, const std::vector<int>& displacementEnds,
                    int displacementCount, const ModelArrays& model) {
  const MeshSizes& sizes = model.meshSizes;
  EntryState state{enteredEdges, displacementEnds, displacementCount, sizes.Randnummer, {}, {}};
  state.pointTypes.resize(sizes.pointCount + 1);
  state.edgeTypes.resize(sizes.edgeCount + 1);
  for (int p = 1; p <= sizes.pointCount; ++p) state.pointTypes[p] = model.meshPoints[p].OptTyp;
  for (int e = 1; e <= sizes.edgeCount; ++e) state.edgeTypes[e] = model.meshEdges[e].Rand_Typ;
  return state;
}

void Restore(const EntryState& state, std::vector<int>& enteredEdges, std::vector<int>& displacementEnds,
             int& displacementCount, ModelArrays& model) {
  MeshSizes& sizes = model.meshSizes;
  enteredEdges = state.enteredEdges;
  displacementEnds = state.displacementEnds;
  displacementCount = state.displacementCount;
  sizes.Randnummer = state.Randnummer;
  for (int p = 1; p <= sizes.pointCount; ++p) model.meshPoints[p].OptTyp = state.pointTypes[p];
  for (int e = 1; e <= sizes.edgeCount; ++e) model.meshEdges[e].Rand_Typ = state.edgeTypes[e];
}

// Tests and enters the element's slots. False when a slot is refused.
bool EnterElement(const ElementRecord& element, const ElementNumbers& numbers, ModelArrays& model,
                  std::vector<int>& enteredEdges, int& displacementCount) {
  MeshSizes& sizes = model.meshSizes;
  for (int k = 1; k <= std::min(element.Punkt_Anzahl, 4); ++k) {
    const int p = element.cornerPoints[k];
    const int e = element.edgeNumbers[k];
    if (p < 1 || p > sizes.pointCount || e < 1 || e > sizes.edgeCount) return false;
    model.meshPoints[p].OptTyp = numbers.cornerTypes[k];
    const int type = numbers.edgeTypes[k];
    MeshEdgeRecord& edge = model.meshEdges[e];
    if (std::find(enteredEdges.begin(), enteredEdges.end(), e) == enteredEdges.end()) {
      enteredEdges.push_back(e);
      edge.Rand_Typ = type;
    } else if (type != edge.Rand_Typ) {
      // A second mention typed 0 keeps the edge's first type.
      if (type == 0) continue;
      edge.Rand_Typ = type;
    }
    if (type == 1 || type == 4) {
      if (++displacementCount > sizes.Anzahl_Flex_Raender) return false;
      sizes.Randnummer[displacementCount] = e;
    }
  }
  return true;
}

// Notes the ends of the element's displacement edges among the ends entered so far. Under a
// bearing load every such end must be fixed: returns the first corner of the element that ends a
// displacement edge and is not, else 0.
int NoteDisplacementEnds(const ElementRecord& element, const ModelArrays& model, bool refusesLooseEnds,
                         std::vector<int>& displacementEnds) {
  const int count = std::clamp(element.Punkt_Anzahl, 0, 4);
  auto noted = [&](int p) {
    return std::find(displacementEnds.begin(), displacementEnds.end(), p) != displacementEnds.end();
  };
  for (int k = 1; k <= count; ++k) {
    const int type = model.meshEdges[element.edgeNumbers[k]].Rand_Typ;
    if (type != 1 && type != 4) continue;
    for (const int p : {element.cornerPoints[k], element.cornerPoints[k % count + 1]}) {
      if (!noted(p)) displacementEnds.push_back(p);
    }
  }
  if (!refusesLooseEnds) return 0;
  for (int k = 1; k <= count; ++k) {
    const int p = element.cornerPoints[k];
    if (model.meshPoints[p].OptTyp != 1 && noted(p)) return p;
  }
  return 0;
}

// The slots dialog 168 shows for element j: own edges, the displacement-edge type of the last
// element, and the preset mesh for elements 1..3 (its fixed footing under a bearing load).
void PrepareElementNumbers(int j, int n, bool holdsEnds, ElementRecord& element, ElementNumbers& numbers) {
  if (element.Punkt_Anzahl == 3) {
    element.edgeNumbers[1] = 2 * j - 1;
    element.edgeNumbers[2] = 2 * j;
    element.cornerPoints[4] = 0;
    element.edgeNumbers[4] = 0;
    numbers.cornerTypes[4] = 0;
    numbers.edgeTypes = {};
    if (j == n) numbers.edgeTypes[3] = 1;
  } else {
    element.edgeNumbers[2] = 2 * j - 1;
    element.edgeNumbers[3] = 2 * j;
    if (j == n) numbers.edgeTypes[4] = 1;
  }
  if (j <= static_cast<int>(kPresets.size())) {
    const ElementPreset& preset = kPresets[j - 1];
    for (int k = 1; k <= preset.corners; ++k) {
      element.cornerPoints[k] = preset.cornerPoints[k - 1];
      numbers.cornerTypes[k] = (holdsEnds ? preset.bearingCornerTypes : preset.cornerTypes)[k - 1];
      element.edgeNumbers[k] = preset.edgeNumbers[k - 1];
      numbers.edgeTypes[k] = preset.edgeTypes[k - 1];
    }
  }
  for (int k = 1; k <= 4; ++k) {
    numbers.cornerPoints[k] = element.cornerPoints[k];
    numbers.edgeNumbers[k] = element.edgeNumbers[k];
  }
}

// The counts of dialog 163 written into the mesh, with the cleared type fields of every slot.
void BeginMesh(const IndividualMeshCounts& counts, ModelArrays& model) {
  MeshSizes& sizes = model.meshSizes;
  const int n = counts.elementCount;
  const int d = counts.displacementEdgeCount;
  const int f = counts.freeEdgeCount;
  sizes = MeshSizes{};
  sizes.AutoTyp = 0;
  sizes.vflag = counts.vflag;
  sizes.elementCount = n;
  sizes.pointCount = counts.pointCount;
  sizes.Anzahl_Flex_Raender = d;
  sizes.freeEdgeCount = f;
  sizes.Anzahl_Spalten = n;
  sizes.kinematicEdgeCount = 2 * n;
  sizes.edgeCount = 2 * n + f;
  sizes.outerEdgeCount = f + d;
  sizes.doubledOuterEdgeCount = 2 * (f + d);
  sizes.outerEdgeExtent = 2 * (f + d);
  for (auto& row : model.displacementEdges) {
    row.vn = counts.displacementTowardsSoil ? 1.0 : -1.0;
    row.vt = 0.0;
  }
  model.displacementEdges[0] = DisplacementEdgeRow{};
  for (int e = 1; e <= kMaxEdges; ++e) {
    model.meshEdges[e].ScherFlag = 0;
    model.meshEdges[e].Rand_Typ = 0;
  }
  for (int k = 1; k <= kMaxElements; ++k) model.elements[k].GammaFlag = 0;
  for (int p = 1; p <= kMaxPointSlots; ++p) {
    model.meshPoints[p].OptTyp = 1;
    model.meshPoints[p].AbhaengigkeitsFlag = 0;
  }
}

// What the loader's topology check would say about the entered mesh, tested on a copy so that
// the entered records stay as entered.
bool PassesMeshCheck(const ModelArrays& model) {
  struct MeshCopy {
    MeshSizes sizes;
    ElementArray elements;
    MeshEdgeArray edges;
  };
  auto copy = std::make_unique<MeshCopy>(MeshCopy{model.meshSizes, model.elements, model.meshEdges});
  const MeshSizes& sizes = model.meshSizes;
  // The outer-edge table holds both ends of every free and displacement edge.
  if (2 * (sizes.freeEdgeCount + sizes.Anzahl_Flex_Raender) > kMaxOuterEdges) return false;
  return CheckMeshBoundaries(copy->sizes, copy->elements, copy->edges) == 0;
}

WizardResult Cancel(IndividualMeshDialogs& dialogs, ModelArrays& model) {
  MessageBoxFromIds(kTextUserAbort, kCaptionInputError, kStyleQuestion);
  dialogs.EndCurrentCommand();
  ClearMeshArrays(model);
  return WizardResult::kCancelled;
}

}  // namespace

bool ReadDialogInteger(std::string_view text, int& value) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  }
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

IndividualMeshCounts AcceptCountsEntry(const CountsDialogEntry& entry, const IndividualMeshCounts& shown) {
  IndividualMeshCounts counts = shown;
  int value = 0;
  if (ReadDialogInteger(entry.elements, value)) counts.elementCount = std::clamp(value, 1, kMaxElements);
  if (ReadDialogInteger(entry.points, value)) counts.pointCount = std::clamp(value, 1, kMaxFilePoints);
  if (ReadDialogInteger(entry.displacementEdges, value))
    counts.displacementEdgeCount = EdgeCountValue(value, kMaxDisplacementEdges);
  if (ReadDialogInteger(entry.freeEdges, value))
    counts.freeEdgeCount = EdgeCountValue(value, kMaxCountsFreeEdges);
  counts.vflag = entry.right ? 1 : -1;
  counts.displacementTowardsSoil = entry.towardsSoil;
  return counts;
}

ElementNumbers AcceptElementNumbersEntry(const ElementNumbersEntry& entry, const ElementNumbers& shown,
                                         int edgeCount) {
  ElementNumbers numbers = shown;
  for (int k = 1; k <= 4; ++k) {
    AcceptInRange(entry.cornerPoints[k - 1], 0, kMaxEntryPointNumber, numbers.cornerPoints[k]);
    AcceptInRange(entry.cornerTypes[k - 1], 0, kMaxPointType, numbers.cornerTypes[k]);
    // An edge number the mesh does not have, but the field can hold, is taken: the element's
    // test then refuses it with its message.
    AcceptInRange(entry.edgeNumbers[k - 1], 0, std::max(edgeCount, kMaxEntryEdgeNumber),
                  numbers.edgeNumbers[k]);
    AcceptInRange(entry.edgeTypes[k - 1], -2, 4, numbers.edgeTypes[k]);
  }
  return numbers;
}

int CheckElementReferences(MeshSizes& sizes, ElementArray& elements, MeshEdgeArray& edges) {
  const int n = sizes.elementCount;
  const int d = sizes.Anzahl_Flex_Raender;
  if (n < 1 || n > kMaxElements || d < 0 || d > kMaxDisplacementEdges || sizes.pointCount < 1 ||
      sizes.pointCount > kMaxPointSlots || sizes.edgeCount < 1 || sizes.edgeCount > kMaxEdges) {
    return -1;
  }
  std::vector<bool> used(sizes.pointCount + 1, false);
  for (int j = 1; j <= n; ++j) {
    const ElementRecord& element = elements[j];
    for (int k = 1; k <= std::clamp(element.Punkt_Anzahl, 0, 4); ++k) {
      const int p = element.cornerPoints[k];
      if (p < 1 || p > sizes.pointCount) return -1;
      used[p] = true;
    }
    if (!HasEdge(element, 2 * j - 1) || !HasEdge(element, 2 * j)) return -1;
  }
  // A point no element uses would be left out of the processing order.
  if (std::find(used.begin() + 1, used.end(), false) != used.end()) return -1;
  for (int i = 1; i <= d; ++i) {
    if (sizes.Randnummer[i] < 1 || sizes.Randnummer[i] > sizes.edgeCount) return -1;
  }

  int free = 0;
  for (int e = 1; e <= sizes.edgeCount; ++e) {
    int occurrences = 0;
    int firstElement = 0;
    int firstCorner = 0;
    int firstNext = 0;
    int secondElement = 0;
    for (int j = 1; j <= n; ++j) {
      const ElementRecord& element = elements[j];
      const int count = std::clamp(element.Punkt_Anzahl, 0, 4);
      for (int k = 1; k <= count; ++k) {
        if (element.edgeNumbers[k] != e) continue;
        const int corner = element.cornerPoints[k];
        const int next = element.cornerPoints[NextSlot(k, count)];
        if (++occurrences == 1) {
          firstElement = j;
          firstCorner = corner;
          firstNext = next;
        } else if (occurrences == 2) {
          if (next != firstCorner || corner != firstNext) return -1;
          secondElement = j;
        } else {
          return -1;
        }
      }
    }
    if (occurrences == 0) return -1;
    MeshEdgeRecord& edge = edges[e];
    edge.E1 = firstElement;
    if (occurrences == 2) {
      edge.E2 = secondElement;
    } else if (e > 2 * n) {
      edge.E2 = -1;
      ++free;
    } else {
      edge.E2 = 0;
    }
  }
  if (free != sizes.freeEdgeCount) return -1;
  // The loader expects the displacement edges to name n + 1, n + 2, ... in edge order.
  std::sort(sizes.Randnummer.begin() + 1, sizes.Randnummer.begin() + 1 + d);
  for (int i = 1; i <= d; ++i) edges[sizes.Randnummer[i]].E2 = n + i;
  return 0;
}

void SetBoundaryEndNodes(const MeshSizes& sizes, const ElementArray& elements, MeshEdgeArray& edges) {
  for (int j = 1; j <= std::min(sizes.elementCount, kMaxElements); ++j) {
    const ElementRecord& element = elements[j];
    const int count = std::clamp(element.Punkt_Anzahl, 0, 4);
    for (int k = 1; k <= count; ++k) {
      const int e = element.edgeNumbers[k];
      if (e < 2 * j - 1 || e > kMaxEdges) continue;
      edges[e].P1 = element.cornerPoints[k];
      edges[e].P2 = element.cornerPoints[NextSlot(k, count)];
    }
  }
}

WizardResult RunIndividualMeshWizard(IndividualMeshDialogs& dialogs, ModelArrays& model,
                                     MeshSessionState& session) {
  dialogs.ShowSurveyGrid();
  const IndividualMeshCounts presets;
  const std::optional<CountsDialogEntry> countsEntry = dialogs.AskCounts(presets);
  // Broken off before anything was entered: the project keeps its mesh and its results.
  if (!countsEntry) {
    dialogs.EndCurrentCommand();
    return WizardResult::kCancelled;
  }
  dialogs.DropPresentMesh();
  ClearMeshArrays(model);
  session.innerEdgesVertical = false;
  session.innerEdgesJanbu = false;
  const IndividualMeshCounts counts = AcceptCountsEntry(*countsEntry, presets);
  BeginMesh(counts, model);
  const int n = counts.elementCount;

  // Under a bearing load the ends of the displacement edges stay where they are placed.
  const bool holdsEnds = HoldsDisplacementEdgeEnds(model.optimisation.ZielFlag);
  const bool refusesLooseEnds = RefusesLooseDisplacementEdgeEnds(model.optimisation.ZielFlag);
  std::vector<int> enteredEdges;
  std::vector<int> displacementEnds;
  int displacementCount = 0;
  for (int j = 1; j <= n; ++j) {
    ElementRecord& element = model.elements[j];
    ElementNumbers numbers;
    for (;;) {
      const int corners = dialogs.AskCornerCount(j, n, j == 1 || j == n ? 3 : 4);
      if (corners == 3 || corners == 4) element.Punkt_Anzahl = corners;
      PrepareElementNumbers(j, n, holdsEnds, element, numbers);
      const std::optional<ElementNumbersEntry> entry = dialogs.AskElementNumbers(j, numbers);
      if (!entry) return Cancel(dialogs, model);
      numbers = AcceptElementNumbersEntry(*entry, numbers, model.meshSizes.edgeCount);
      for (int k = 1; k <= 4; ++k) {
        element.cornerPoints[k] = numbers.cornerPoints[k];
        element.edgeNumbers[k] = numbers.edgeNumbers[k];
      }
      const EntryState before = Snapshot(enteredEdges, displacementEnds, displacementCount, model);
      int looseEnd = 0;
      if (EnterElement(element, numbers, model, enteredEdges, displacementCount)) {
        looseEnd = NoteDisplacementEnds(element, model, refusesLooseEnds, displacementEnds);
        if (looseEnd == 0) break;
      }
      Restore(before, enteredEdges, displacementEnds, displacementCount, model);
      if (looseEnd != 0) {
        MessageBoxWithText(
            TextNamingPoints(kTextHeldEndRefused, {looseEnd}) + "\r\r" + LoadString(kTextRepeatElement),
            kCaptionInputError, kStyleQuestion);
      } else {
        MessageBoxFromIds(kTextRepeatElement, kCaptionInputError, kStyleQuestion);
      }
    }
  }

  MeshSizes& sizes = model.meshSizes;
  if (CheckElementReferences(sizes, model.elements, model.meshEdges) != 0) {
    ClearMeshArrays(model);
    return WizardResult::kFailedTest;
  }
  SetBoundaryEndNodes(sizes, model.elements, model.meshEdges);
  if (!PassesMeshCheck(model)) {
    ClearMeshArrays(model);
    return WizardResult::kFailedTest;
  }
  return WizardResult::kCompleted;
}

}  // namespace zor
