// The dialog "Kinematik" (template 109) after each run of the kinematics animation: enlarge,
// reduce or type the displacement scale, handed in and out through value1 of the transfer block.
#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateKinematicsFactor = 109;
inline constexpr int kIdLarger = 1004;   // "&größer"
inline constexpr int kIdSmaller = 1005;  // "&kleiner"

class DlgProcKinematicsFactor : public DialogLogic {
 public:
  explicit DlgProcKinematicsFactor(DialogTransferBlock& block) : block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  DialogTransferBlock& block_;
  double factor_ = 0.0;  // the working value of the open dialog
};

}  // namespace zor::ui
