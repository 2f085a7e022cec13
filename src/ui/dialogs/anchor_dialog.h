// One grouted anchor or soil nail (template 118): head, end, steel force, grouted length, bond
// stress, and the direction angle and total length as a second way to place the end.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateAnchor = 118;
// The anchor sketch of the template.
inline constexpr const char* kAnchorPicture = ":/dialogs/anchor.svg";

// number1 is the anchor's number, number2 the number of anchors (raised to at least 1 on
// opening). When the angle or the length was changed (relative change above 1e-5), the end is
// placed from the head by them, whatever end coordinates were typed. OK rebuilds the derived
// geometry and sets the transfer state to 0.
class DlgProcAnchor : public DialogLogic {
 public:
  DlgProcAnchor(AnchorRecord& anchor, DialogTransferBlock& block) : anchor_(anchor), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  AnchorRecord& anchor_;
  DialogTransferBlock& block_;
  double length_ = 0.0;  // head to end when the dialog opened
  double angle_ = 0.0;   // degrees against the horizontal when the dialog opened
};

}  // namespace zor::ui
