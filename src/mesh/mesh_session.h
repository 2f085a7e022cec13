// Mesh options that live for the program's run and are stored in no file. The user interface
// owns one instance and passes it to the mesh generation, the pre-optimisation and the wizard.
#pragma once

namespace zor {

struct MeshSessionState {
  // "alle vertikal": the inner column edges of a slope mesh run vertically, and its lower
  // interior points stay below their upper points.
  bool innerEdgesVertical = false;
  // "phi=0 und c=0 (Ansatz bei Janbu)": the inner column edges get phi = 0 and c = 0.
  bool innerEdgesJanbu = false;
};

}  // namespace zor
