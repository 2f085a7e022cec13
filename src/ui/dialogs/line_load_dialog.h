// One line load in the subsoil (template 4304): its point and its force components per metre.
#pragma once

#include "model/records.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {

inline constexpr int kTemplateLineLoad = 4304;

// number1 is the load's number, number2 the number of line loads (raised to at least 1 on
// opening). Every value is taken as typed.
class DlgProcLineLoad : public DlgProcLoadValues<LineLoadRecord> {
 public:
  DlgProcLineLoad(LineLoadRecord& load, DialogTransferBlock& block);
};

}  // namespace zor::ui
