// The choice what to do with existing layers (template 180) or members (template 4314): replace
// one, delete the last, add one, or delete all and enter a new number of them. The command that
// opened it carries the choice out with number1, newCount and layerDialogNumber.
#pragma once

#include "model/settings.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateLayerChoice = 180;
inline constexpr int kTemplateMemberChoice = 4314;

// The options of layerDialogChoice.
inline constexpr int kChoiceReplaceOne = 1;
inline constexpr int kChoiceDeleteLast = 2;
inline constexpr int kChoiceAddOne = 3;
inline constexpr int kChoiceRenewAll = 4;

// Control ids both templates share.
enum ChoiceControl {
  kChoiceReplace = 1155,         // radio: replace one
  kChoiceDelete = 1156,          // radio: delete the last
  kChoiceAdd = 1157,             // radio: add one
  kChoiceRenew = 1158,           // radio: delete all and create anew
  kChoiceReplacedNumber = 1312,  // edit: the number of the one to replace
  kChoiceNewCount = 1313,        // edit: how many new ones
  kChoiceLastNumber = 1314,      // text: the number of the last one
  kChoiceAddedNumber = 1315,     // text: the number of an added one
};

// number1 holds the current count on opening; it is clamped to 1..24 at once. OK stores the
// option in layerDialogChoice and:
//  1: layerDialogNumber := the typed number of the object to replace, clamped to 1..number1;
//  3: number1 := at most 23, so that the command's number1 + 1 objects never exceed 24;
//  4: newCount := the typed number clamped to 0..24, number1 := it clamped to 1..24.
class DlgProcLayerOrMemberChoice : public DialogLogic {
 public:
  DlgProcLayerOrMemberChoice(ProjectSettingsRecord& settings, DialogTransferBlock& block)
      : settings_(settings), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  ProjectSettingsRecord& settings_;
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
