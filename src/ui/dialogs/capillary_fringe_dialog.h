// The capillary-fringe dialog (template 4319): the partially saturated zone above the water
// table, its suction mode and formula and their values.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateCapillaryFringe = 4319;

// OK stores the two flags, the suction mode and the five values, each value when >= 0; the
// layer number is only shown.
class DlgProcCapillaryFringe : public DialogLogic {
 public:
  explicit DlgProcCapillaryFringe(CapillaryRecord& capillary) : capillary_(capillary) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  CapillaryRecord& capillary_;
};

}  // namespace zor::ui
