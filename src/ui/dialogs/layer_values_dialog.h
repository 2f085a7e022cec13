// The soil values of one layer (template 121), with the unit weight of water and the weight
// factors g_x and g_y that hold for all weights, handed in and out through value1 to value3.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateLayerValues = 121;

// The record is the layer number1.
class DlgProcLayerValues : public DialogLogic {
 public:
  DlgProcLayerValues(LayerRecord& layer, DialogTransferBlock& block) : layer_(layer), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  LayerRecord& layer_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
