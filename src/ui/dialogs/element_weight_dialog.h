// The element dialog (template 123): a directly assigned unit weight and the extra element forces
// Px and Py of one element.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateElementWeight = 123;

// The record is the element number1. OK stores GammaFlag, gamma >= 0, Px and Py.
class DlgProcElementWeight : public DialogLogic {
 public:
  DlgProcElementWeight(ElementRecord& element, DialogTransferBlock& block)
      : element_(element), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  ElementRecord& element_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
