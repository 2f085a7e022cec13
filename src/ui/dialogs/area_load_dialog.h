// One area load in the subsoil (template 4301): its ends and the stress components there.
#pragma once

#include "model/records.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {

inline constexpr int kTemplateAreaLoad = 4301;

// number1 is the load's number, number2 the number of area loads (raised to at least 1 on
// opening). Every value is taken as typed.
class DlgProcAreaLoad : public DlgProcLoadValues<AreaLoadRecord> {
 public:
  DlgProcAreaLoad(AreaLoadRecord& load, DialogTransferBlock& block);
};

}  // namespace zor::ui
