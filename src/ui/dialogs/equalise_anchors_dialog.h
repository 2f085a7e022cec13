// Sets the bond stress t, the total length, the grouted length or the angle of all anchors to
// one value (template 120); the edits start with the values of anchor 1.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateEqualiseAnchors = 120;

// The record is the anchor array; number1 is the number of anchors. Only the checked values are
// read; one that does not read or fails its test keeps anchor 1's value. They are applied to
// every anchor in the order angle, grouted length, total length, t: an anchor turned to the new
// angle keeps its head, its total length and its grouted length. The derived geometry of all
// anchors is rebuilt.
class DlgProcEqualiseAnchors : public DialogLogic {
 public:
  DlgProcEqualiseAnchors(Arr1<AnchorRecord, kMaxObjects>& anchors, const DialogTransferBlock& block)
      : anchors_(anchors), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  Arr1<AnchorRecord, kMaxObjects>& anchors_;
  const DialogTransferBlock& block_;
  // The values of anchor 1 when the dialog opened.
  double t_ = 0.0;
  double length_ = 0.0;
  double groutedLength_ = 0.0;
  double angle_ = 0.0;
};

}  // namespace zor::ui
