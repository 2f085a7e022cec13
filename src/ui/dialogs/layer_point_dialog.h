// One point of a layer's polyline with the layer's soil values (template 4334), opened for a
// picked layer point.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateLayerPoint = 4334;

// The record is the layer number1; number2 is the point (1 to 64). The point is taken as typed,
// without an ordering test; YREFCONST and cgrad stay.
class DlgProcLayerPoint : public DialogLogic {
 public:
  DlgProcLayerPoint(LayerRecord& layer, const DialogTransferBlock& block) : layer_(layer), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  int Point() const;

  LayerRecord& layer_;
  const DialogTransferBlock& block_;
};

}  // namespace zor::ui
