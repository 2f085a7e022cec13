// The preset answers of the individual-mesh wizard and the comparison of entered meshes.
#include "support/individual_mesh_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace zor::test {

// Accepts whatever the dialog shows: the counts are echoed back as text and a value is always
// returned, so the wizard never sees a cancel.
std::optional<CountsDialogEntry> PresetMeshDialogs::AskCounts(const IndividualMeshCounts& shown) {
  // The integer vflag becomes the check-box state, true only for 1.
  return CountsDialogEntry{std::to_string(shown.elementCount),
                           std::to_string(shown.pointCount),
                           std::to_string(shown.displacementEdgeCount),
                           std::to_string(shown.freeEdgeCount),
                           shown.vflag == 1,
                           shown.displacementTowardsSoil};
}

// The element arguments are ignored; every element keeps the wizard's preset corner count.
int PresetMeshDialogs::AskCornerCount(int /*element*/, int /*elementCount*/, int preset) {
  return preset;
}

// The shown numbers are indexed 1..4 and the entry fields 0..3, hence k - 1 below.
std::optional<ElementNumbersEntry> PresetMeshDialogs::AskElementNumbers(int /*element*/,
                                                                        const ElementNumbers& shown) {
  ElementNumbersEntry entry;
  for (int k = 1; k <= 4; ++k) {
    entry.cornerPoints[k - 1] = std::to_string(shown.cornerPoints[k]);
    entry.cornerTypes[k - 1] = std::to_string(shown.cornerTypes[k]);
    entry.edgeNumbers[k - 1] = std::to_string(shown.edgeNumbers[k]);
    entry.edgeTypes[k - 1] = std::to_string(shown.edgeTypes[k]);
  }
  return entry;
}

// Every slot up to the array maximum is compared, not only the used counts, so values left in
// unused slots must match too. Coordinates are not compared, only the point flags.
void ExpectSameEnteredMesh(const ModelArrays& actual, const ModelArrays& expected) {
  const auto sizes = [](const MeshSizes& s) {
    return std::make_tuple(s.AutoTyp, s.vflag, s.elementCount, s.pointCount, s.Anzahl_Flex_Raender,
                           s.freeEdgeCount, s.edgeCount, s.kinematicEdgeCount, s.Anzahl_Spalten,
                           s.outerEdgeCount, s.doubledOuterEdgeCount, s.outerEdgeExtent, s.Randnummer);
  };
  // Comparing the sizes as one tuple gives a single failure message that shows all of them.
  EXPECT_EQ(sizes(actual.meshSizes), sizes(expected.meshSizes));
  for (int j = 1; j <= kMaxElements; ++j) {
    const ElementRecord& a = actual.elements[j];
    const ElementRecord& e = expected.elements[j];
    // The index is streamed after the tuple so each failure names its element, edge, point or
    // displacement edge.
    EXPECT_EQ(std::make_tuple(a.Punkt_Anzahl, a.GammaFlag, a.cornerPoints, a.edgeNumbers),
              std::make_tuple(e.Punkt_Anzahl, e.GammaFlag, e.cornerPoints, e.edgeNumbers))
        << "element " << j;
  }
  for (int k = 1; k <= kMaxEdges; ++k) {
    const MeshEdgeRecord& a = actual.meshEdges[k];
    const MeshEdgeRecord& e = expected.meshEdges[k];
    EXPECT_EQ(std::make_tuple(a.Rand_Typ, a.ScherFlag, a.P1, a.P2, a.E1, a.E2),
              std::make_tuple(e.Rand_Typ, e.ScherFlag, e.P1, e.P2, e.E1, e.E2))
        << "edge " << k;
  }
  for (int p = 1; p <= kMaxPointSlots; ++p) {
    const MeshPointRecord& a = actual.meshPoints[p];
    const MeshPointRecord& e = expected.meshPoints[p];
    EXPECT_EQ(std::make_tuple(a.OptTyp, a.AbhaengigkeitsFlag),
              std::make_tuple(e.OptTyp, e.AbhaengigkeitsFlag))
        << "point " << p;
  }
  for (int i = 1; i <= kMaxDisplacementEdges; ++i) {
    EXPECT_EQ(std::make_tuple(actual.displacementEdges[i].vn, actual.displacementEdges[i].vt),
              std::make_tuple(expected.displacementEdges[i].vn, expected.displacementEdges[i].vt))
        << "displacement edge " << i;
  }
}

}  // namespace zor::test
