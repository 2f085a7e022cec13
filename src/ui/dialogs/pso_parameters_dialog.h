// The PSO-parameter dialog (template 4320): edits the optimisation record in place.
#pragma once

#include <string>

#include "model/settings.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplatePsoParameters = 4320;

// The time limit as the dialog shows it: whole seconds from 1 s up ("180"), else with one
// decimal ("0.5").
std::string FormatTimeLimit(double seconds);

class DlgProcPsoParameters : public DialogLogic {
 public:
  explicit DlgProcPsoParameters(OptimisationRecord& optimisation) : optimisation_(optimisation) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  OptimisationRecord& optimisation_;
};

}  // namespace zor::ui
