// One surface load (template 156): its ends, the normal and tangential stresses there, the
// transfer check switch and, for information, the reduction factors the check found.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateSurfaceLoad = 156;

// number1 is the load's number, number2 the number of surface loads (raised to at least 1 on
// opening). The ends are taken as typed: they are not moved onto the ground surface here.
class DlgProcSurfaceLoad : public DialogLogic {
 public:
  DlgProcSurfaceLoad(SurfaceLoadRecord& load, DialogTransferBlock& block) : load_(load), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  SurfaceLoadRecord& load_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
