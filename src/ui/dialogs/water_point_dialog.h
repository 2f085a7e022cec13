// The water-table point dialog (template 107): the coordinates of one point of the water table
// and whether the water table is active.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateWaterPoint = 107;

// number1 is the picked point, limited to the water table's points; OK stores AktivFlag and the
// point's x and y as typed.
class DlgProcWaterPoint : public DialogLogic {
 public:
  DlgProcWaterPoint(GroundWaterRecord& water, DialogTransferBlock& block) : water_(water), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  GroundWaterRecord& water_;
  DialogTransferBlock& block_;
  int point_ = 1;  // the point being edited
};

}  // namespace zor::ui
