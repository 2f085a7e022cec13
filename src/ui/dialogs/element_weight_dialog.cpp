// Template 123 "Element - Wichten..." and its procedure.
#include "ui/dialogs/element_weight_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Control ids of template 123; the two radio buttons 1166 and 1167 choose where the unit weight
// comes from.
enum Control {
  kElementNumber = 1032,
  kGamma = 1034,
  kPx = 1036,
  kPy = 1037,
  kFromLayer = 1166,
  kDirect = 1167
};
// Group boxes listed in the order they are stacked in the dialog's single column, rows 0 to 5.
enum Box { kNumber = 1, kAssignment, kDirectGamma, kForces, kForcesNote, kNote };

constexpr ControlTemplate kControls[] = {
    GroupBox(kNumber, "", {kDialogBox, 0, 0}),
    Label("Element -Nr.", {kNumber, 0, 0}),
    StaticText(kElementNumber, "Element -Nr.", {kNumber, 0, 1}),
    GroupBox(kAssignment, "Wichtenzuordnung", {kDialogBox, 1, 0}),
    RadioButton(kFromLayer, "Gammawerte aus Schicht", 1, {kAssignment, 0, 0}),
    RadioButton(kDirect, "Direkte Zurdnung der Wichte zum Element", 1, {kAssignment, 1, 0}),
    GroupBox(kDirectGamma, "Wichte bei direkter Zuordnung zum Element", {kDialogBox, 2, 0}),
    Label("gamma [kN/m3] ", {kDirectGamma, 0, 0}),
    EditField(kGamma, {kDirectGamma, 0, 1}),
    GroupBox(kNote, "Hinweis", {kDialogBox, 3, 0}),
    Label("Eine Änderung der Wichte wirkt sich nicht auf die Schichtwerte aus", {kNote, 0, 0}),
    GroupBox(kForces, "Zusätzliche Elementkräfte", {kDialogBox, 4, 0}),
    Label("Px [kN/m] (n.rechts = +)", {kForces, 0, 0}),
    EditField(kPx, {kForces, 0, 1}),
    Label("Py [kN/m] (n. unten = -)", {kForces, 1, 0}),
    EditField(kPy, {kForces, 1, 1}),
    GroupBox(kForcesNote, "Px und Py", {kDialogBox, 5, 0}),
    Label("Die Kraftkomponenten sind rechnerische Hilfsmittel für eine bessere Konstruktion ",
          {kForcesNote, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateElementWeight, "Element - Wichten...", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// Init: a GammaFlag of any nonzero value checks "direct"; zero checks "from layer".
std::optional<int> DlgProcElementWeight::Init(DialogControls& controls) {
  ShowCheck(controls, element_.GammaFlag != 0 ? kDirect : kFromLayer, true);
  // The element number comes from number1, shown four characters wide, and is only displayed.
  ShowInteger(controls, kElementNumber, block_.number1, 4);
  // gamma is shown and read whichever radio button is checked.
  ShowReal(controls, kGamma, element_.gamma);
  ShowReal(controls, kPx, element_.Px);
  ShowReal(controls, kPy, element_.Py);
  return std::nullopt;
}

std::optional<int> DlgProcElementWeight::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  return ReadAllOrNothing(
      controls,
      [&] {
        // GammaFlag is stored as 0 for "from layer" and 1 for "direct", so an earlier nonzero
        // value such as 2 becomes 1.
        element_.GammaFlag = controls.IsChecked(kFromLayer) ? 0 : 1;
        // gamma must not be negative; the note says that changing it leaves the layer values
        // alone.
        ReadReal(controls, kGamma, element_.gamma, kStoredNotNegative);
        // Px and Py may take either sign. As the labels say, Px is positive to the right and Py is
        // negative downwards.
        ReadReal(controls, kPx, element_.Px, kStoredValue);
        ReadReal(controls, kPy, element_.Py, kStoredValue);
      },
      element_);
}

}  // namespace zor::ui
