// The displacement components of a picked displacement edge (template 132) and the multipliers
// of tan(phi) and c on displacement edges.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateEdgeDisplacement = 132;

// The record is the edge's displacement row (vn, vt); number1 is the edge number, value1 and
// value2 the multipliers, which the opener fills from the project and copies back.
class DlgProcEdgeDisplacement : public DialogLogic {
 public:
  DlgProcEdgeDisplacement(DisplacementEdgeRow& row, DialogTransferBlock& block) : row_(row), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  DisplacementEdgeRow& row_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
