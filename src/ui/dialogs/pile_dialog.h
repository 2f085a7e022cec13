// One pile (template 177): head, foot and the three-part normal-force and shear-force
// distributions along it.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplatePile = 177;
// The pile sketch of the template.
inline constexpr const char* kPilePicture = ":/dialogs/pile.svg";

// number1 is the pile's number, number2 the number of piles (raised to at least 1 on opening).
// Opening stores the pile's length and limits the four distribution lengths of the record to it
// (0 for a pile of no length), even when the dialog is cancelled; the edits show the values as
// they were. OK rebuilds the derived geometry and sets the transfer state to 0.
class DlgProcPile : public DialogLogic {
 public:
  DlgProcPile(PileRecord& pile, DialogTransferBlock& block) : pile_(pile), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  PileRecord& pile_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
