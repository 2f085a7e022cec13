// The displacement edge of a generated mesh (template 162), asked after its fourth auxiliary
// point: the direction of the displacement and the multiplier of tan(phi).
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateDisplacementEdge = 162;

// The record is the edge's displacement row; number1 is the edge number, value1 and value2 the
// multipliers of tan(phi) and c, flag1 "gegen Boden" (in and out). OK sets vn to +1 or -1 and
// vt to 0; value2 goes back as it came. No Cancel button: Escape ends with false.
class DlgProcDisplacementEdge : public DialogLogic {
 public:
  DlgProcDisplacementEdge(DisplacementEdgeRow& row, DialogTransferBlock& block) : row_(row), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  DisplacementEdgeRow& row_;
  DialogTransferBlock& block_;
  double openedValue1_ = 0.0;
  double openedValue2_ = 0.0;
};

}  // namespace zor::ui
