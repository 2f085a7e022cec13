// Template 165 "Element- Punkte bei individuellen ZOR- Element" and its procedure.
#include "ui/dialogs/individual_element_points_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// 1187 is the same element-number id that template 168 uses.
enum Control { kThree = 1155, kFour = 1156, kElementNumber = 1187 };
enum Box { kElement = 1, kCorners };

// Both radio buttons belong to group 1, so exactly one of the two counts is checked.
constexpr ControlTemplate kControls[] = {
    GroupBox(kElement, "Element- Nr.", {kDialogBox, 0, 0}),
    StaticText(kElementNumber, "1", {kElement, 0, 0}),
    GroupBox(kCorners, "Anzahl der Elementpunkte", {kDialogBox, 0, 1}),
    RadioButton(kThree, "3 Punkte", 1, {kCorners, 0, 0}),
    RadioButton(kFour, "4 Punkte", 1, {kCorners, 1, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

constexpr DialogTemplate kTemplate{kTemplateIndividualElementPoints,
                                   "Element- Punkte bei individuellen ZOR- Element", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

std::optional<int> DlgProcIndividualElementPoints::Init(DialogControls& controls) {
  ShowInteger(controls, kElementNumber, element_, 3);
  // Only a preset of 3 checks "3 Punkte"; any other value, such as 0 or 5, checks "4 Punkte".
  ShowCheck(controls, preset_ == 3 ? kThree : kFour, true);
  return std::nullopt;
}

std::optional<int> DlgProcIndividualElementPoints::Command(int id, DialogControls& controls) {
  // kIdCancel, from Escape since the dialog has no Cancel button, ends with false before corners_
  // is written.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // corners_ is only ever set to 3 or 4, and only on OK.
  corners_ = controls.IsChecked(kThree) ? 3 : 4;
  return kDialogTrue;
}

}  // namespace zor::ui
