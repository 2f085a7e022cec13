// One surface load (template 156): its ends, the normal and tangential stresses there, the
// transfer check switch and, for information, the reduction factors the check found.
#pragma once

#include "model/records.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {

inline constexpr int kTemplateSurfaceLoad = 156;

// number1 is the load's number, number2 the number of surface loads (raised to at least 1 on
// opening). The ends are taken as typed: they are not moved onto the ground surface here.
class DlgProcSurfaceLoad : public DlgProcLoadValues<SurfaceLoadRecord> {
 public:
  DlgProcSurfaceLoad(SurfaceLoadRecord& load, DialogTransferBlock& block);

 protected:
  void ShowMore(DialogControls& controls) override;
  void ReadMore(const DialogControls& controls) override;
};

}  // namespace zor::ui
