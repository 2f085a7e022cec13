// The procedure of the layer and member choice dialogs.
#include "ui/dialogs/layer_or_member_choice_dialog.h"

#include <algorithm>

#include "model/arrays.h"
#include "ui/dialogs/dialog_fields.h"

namespace zor::ui {
namespace {

// Maps each radio button id to the option value that is shown from and read into
// layerDialogChoice.
constexpr RadioChoice kOptions[] = {{kChoiceReplace, kChoiceReplaceOne},
                                    {kChoiceDelete, kChoiceDeleteLast},
                                    {kChoiceAdd, kChoiceAddOne},
                                    {kChoiceRenew, kChoiceRenewAll}};

}  // namespace

// Each opening resets the choice and the number to 1, so Cancel also leaves layerDialogChoice at
// 1. number1 is clamped and written back. For example, number1 = 0 gives k = 1 and shows last 1,
// added 2, new count 1; at k = kMaxObjects the added number stays kMaxObjects.
std::optional<int> DlgProcLayerOrMemberChoice::Init(DialogControls& controls) {
  settings_.layerDialogChoice = kChoiceReplaceOne;
  settings_.layerDialogNumber = 1;
  ShowRadioChoice(controls, kOptions, kChoiceReplaceOne);
  const int k = std::clamp(block_.number1, 1, kMaxObjects);
  block_.number1 = k;
  ShowInteger(controls, kChoiceReplacedNumber, 1, 4);
  ShowInteger(controls, kChoiceLastNumber, k, 4);
  ShowInteger(controls, kChoiceAddedNumber, std::min(k + 1, kMaxObjects), 4);
  ShowInteger(controls, kChoiceNewCount, k, 4);
  return std::nullopt;
}

// Only OK and Cancel end the dialog; any other id keeps it open.
std::optional<int> DlgProcLayerOrMemberChoice::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  return ReadAllOrNothing(
      controls,
      [&] {
        ReadRadioChoice(controls, kOptions, settings_.layerDialogChoice);
        int typed = 0;
        switch (settings_.layerDialogChoice) {
          case kChoiceReplaceOne:
            // The typed number is clamped to the current count. With number1 = 5, a typed 9 gives
            // 5 and a typed 0 gives 1. If the read fails, layerDialogNumber keeps the 1 set by
            // Init.
            if (ReadInteger(controls, kChoiceReplacedNumber, typed)) {
              settings_.layerDialogNumber = std::clamp(typed, 1, block_.number1);
            }
            break;
          case kChoiceAddOne:
            // Caps the count at kMaxObjects - 1, so the command's added object still fits. The
            // delete-last option changes nothing here.
            block_.number1 = std::min(block_.number1, kMaxObjects - 1);
            break;
          case kChoiceRenewAll:
            if (ReadInteger(controls, kChoiceNewCount, typed)) {
              // newCount may be 0 while number1 stays at least 1. For example, a typed 0 gives
              // newCount 0 and number1 1.
              block_.newCount = std::clamp(typed, 0, kMaxObjects);
              block_.number1 = std::clamp(typed, 1, kMaxObjects);
            }
            break;
          default:
            break;
        }
      },
      settings_.layerDialogChoice, settings_.layerDialogNumber, block_);
}

}  // namespace zor::ui
