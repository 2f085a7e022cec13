// One line load in the subsoil (template 4304): its point and its force components per metre.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateLineLoad = 4304;

// number1 is the load's number, number2 the number of line loads (raised to at least 1 on
// opening). Every value is taken as typed.
class DlgProcLineLoad : public DialogLogic {
 public:
  DlgProcLineLoad(LineLoadRecord& load, DialogTransferBlock& block) : load_(load), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  LineLoadRecord& load_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
