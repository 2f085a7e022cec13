// The mesh-edge dialog (template 122): where the edge's shear strength comes from, its directly
// assigned friction angle and cohesion, and its edge type.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateMeshEdge = 122;
// The steepest friction angle an edge may have, as for the layers.
inline constexpr double kMaxEdgeFrictionAngle = 85.0;

// The record is the edge number1. OK stores ScherFlag, Rand-Typ -2..4, phi 0..85 (degrees) with
// its tangent and c >= 0, and copies the three into the file values.
class DlgProcMeshEdge : public DialogLogic {
 public:
  DlgProcMeshEdge(MeshEdgeRecord& edge, DialogTransferBlock& block) : edge_(edge), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  MeshEdgeRecord& edge_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
