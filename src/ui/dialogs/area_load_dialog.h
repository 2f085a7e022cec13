// One area load in the subsoil (template 4301): its ends and the stress components there.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateAreaLoad = 4301;

// number1 is the load's number, number2 the number of area loads (raised to at least 1 on
// opening). Every value is taken as typed.
class DlgProcAreaLoad : public DialogLogic {
 public:
  DlgProcAreaLoad(AreaLoadRecord& load, DialogTransferBlock& block) : load_(load), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  AreaLoadRecord& load_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
