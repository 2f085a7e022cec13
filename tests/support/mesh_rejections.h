// Damaged meshes, one row per rule of the outer-edge list that rejects a mesh: each damages the
// footing mesh of the test builder in one place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_arrays.h"
#include "support/mesh_builder.h"

namespace zor::test {

// Each row pairs a rule label with a mutation that Damaged applies to a freshly loaded footing
// mesh.
struct Rejection {
  std::string rule;
  std::function<void(ModelArrays&)> damage;
};

// A regular mesh placed on a unit grid.
inline XY RejectionGrid(int line, int position) {
  return {static_cast<double>(position), -static_cast<double>(line)};
}

// The footing mesh with the row's damage.
inline std::unique_ptr<ModelArrays> Damaged(const Rejection& row) {
  // Each call loads a new model, so the damage of one row never reaches another.
  auto model = MakeModel();
  LoadMesh(MakeFootingMesh(), *model);
  row.damage(*model);
  return model;
}

inline std::vector<Rejection> TopologyRejections() {
  // The rows rely on the footing mesh numbering: 3 elements, 8 edges, 6 points and 1 displacement
  // edge. So E2 = 5 exceeds 3 + 1, point 7 is one above the count, and edge 9 is one above the
  // edge count.
  return {
      {"E2 above elements + displacement edges", [](ModelArrays& m) { m.meshEdges[1].E2 = 5; }},
      {"E1 below -2", [](ModelArrays& m) { m.meshEdges[7].E1 = -3; }},
      {"Rand-Typ 3", [](ModelArrays& m) { m.meshEdges[5].Rand_Typ = 3; }},
      {"Rand-Typ outside -2..4", [](ModelArrays& m) { m.meshEdges[5].Rand_Typ = -3; }},
      {"rigid edge not own edge of its element", [](ModelArrays& m) { m.meshEdges[3].E1 = 1; }},
      {"inner edge not own edge of the lower element", [](ModelArrays& m) { m.meshEdges[4].E1 = 1; }},
      {"inner edge naming an element above the count", [](ModelArrays& m) { m.meshEdges[4].E2 = 4; }},
      {"displacement edge without element", [](ModelArrays& m) { m.meshEdges[6].E1 = 0; }},
      {"displacement edge not naming the next pseudo-element", [](ModelArrays& m) { m.meshEdges[6].E2 = 2; }},
      {"free edge without element", [](ModelArrays& m) { m.meshEdges[7].E1 = 0; }},
      {"free edges miscounted", [](ModelArrays& m) { m.meshSizes.freeEdgeCount = 3; }},
      {"displacement edges miscounted", [](ModelArrays& m) { m.meshSizes.Anzahl_Flex_Raender = 2; }},
      {"corner outside the points", [](ModelArrays& m) { m.elements[2].cornerPoints[3] = 7; }},
      {"element edge outside the edges", [](ModelArrays& m) { m.elements[3].edgeNumbers[2] = 9; }},
      {"element edge 0", [](ModelArrays& m) { m.elements[3].edgeNumbers[2] = 0; }},
      {"ground element of two corners", [](ModelArrays& m) { m.elements[1].Punkt_Anzahl = 2; }},
      {"ground element without ground side", [](ModelArrays& m) { m.elements[1].edgeNumbers[3] = 1; }},
      {"two ground sides without common corner",
       [](ModelArrays& m) {
         // Slot 0 is unused in the 1-based array. Element 2 is given ground edges 6 (5-4) and 7
         // (2-1), which share no point.
         m.elements[2].edgeNumbers = {0, 6, 3, 4, 7};
       }},
      {"ground chain point outside the points (vflag 0)",
       [](ModelArrays& m) {
         // This row replaces the footing mesh with a one-element regular mesh on the unit grid,
         // then sets vflag to 0.
         LoadMesh(MakeRegularMesh(1, 1, 1, 2, RejectionGrid), m);
         m.meshSizes.vflag = 0;
       }},
      {"edge owned by a pseudo-element",
       [](ModelArrays& m) {
         // Edge 7 becomes rigid, owned by element 4, which is the pseudo-element after the 3
         // elements. The free-edge count drops to 1 so it still matches edge 8, and the counts
         // stay consistent.
         m.meshEdges[7] = MeshEdgeRecord{.Rand_Typ = 0, .P1 = 2, .P2 = 1, .E1 = 4, .E2 = 0};
         m.meshSizes.freeEdgeCount = 1;
       }},
      {"edge end point 0", [](ModelArrays& m) { m.meshEdges[3].P1 = 0; }},
      {"edge end point -1", [](ModelArrays& m) { m.meshEdges[3].P2 = -1; }},
      {"edge end point 900", [](ModelArrays& m) { m.meshEdges[7].P1 = 900; }},
      {"edge end point one above the count", [](ModelArrays& m) { m.meshEdges[8].P2 = 7; }},
  };
}

}  // namespace zor::test
