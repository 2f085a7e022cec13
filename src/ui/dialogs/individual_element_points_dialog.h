// The corner count of one element of an individual mesh (template 165).
#pragma once

#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateIndividualElementPoints = 165;

// Shows the element's number with "3 Punkte" or "4 Punkte" checked by `preset`; OK sets
// `corners` to 3 or 4. No Cancel button: Escape ends with false and leaves `corners`.
class DlgProcIndividualElementPoints : public DialogLogic {
 public:
  DlgProcIndividualElementPoints(int element, int preset, int& corners)
      : element_(element), preset_(preset), corners_(corners) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  int element_;
  int preset_;
  int& corners_;
};

}  // namespace zor::ui
