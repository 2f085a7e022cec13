// Template 162 "Verschiebungsrand" and its procedure.
#include "ui/dialogs/displacement_edge_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Control ids of template 162; the tan(phi) edit uses 1051 and the edge number 1171, the same ids
// as in template 132.
enum Control { kEdgeNumber = 1171, kTowardsSoil = 1172, kAwayFromSoil = 1173, kTanPhiFactor = 1051 };
enum Box { kDisplacement = 1, kEdge, kFactor };

constexpr ControlTemplate kControls[] = {
    GroupBox(kDisplacement, "Randverschiebung", {kDialogBox, 0, 0}),
    RadioButton(kTowardsSoil, "gegen Boden", 1, {kDisplacement, 0, 0}),
    RadioButton(kAwayFromSoil, "weg vom Boden", 1, {kDisplacement, 1, 0}),
    GroupBox(kEdge, "Kanten-Nr.", {kDialogBox, 0, 1}),
    StaticText(kEdgeNumber, "Nummer", {kEdge, 0, 0}),
    GroupBox(kFactor, "Multiplikationsfaktor für tan(phi)", {kDialogBox, 1, 0, 2}),
    EditField(kTanPhiFactor, {kFactor, 0, 0}),
    Label("Faktor zwischen 0 und 1\r wird bei  Standsicherheit ignoriert", {kFactor, 0, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

constexpr DialogTemplate kTemplate{kTemplateDisplacementEdge, "Verschiebungsrand", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// Keeps the opened value1 and value2 so that Command can start from them and write value2 back
// unchanged.
std::optional<int> DlgProcDisplacementEdge::Init(DialogControls& controls) {
  openedValue1_ = block_.value1;
  openedValue2_ = block_.value2;
  // Exactly one radio button is checked: "gegen Boden" when flag1 is set, otherwise "weg vom
  // Boden".
  ShowCheck(controls, block_.flag1 ? kTowardsSoil : kAwayFromSoil, true);
  // The edge number is static text, three characters wide, and is never read back.
  ShowInteger(controls, kEdgeNumber, block_.number1, 3);
  ShowReal(controls, kTanPhiFactor, block_.value1);
  return std::nullopt;
}

std::optional<int> DlgProcDisplacementEdge::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The factor is read into a local that starts at the opened value, so block_ is written only
  // after the read has come through.
  double factor = openedValue1_;
  const std::optional<int> read =
      ReadAllOrNothing(controls, [&] { ReadReal(controls, kTanPhiFactor, factor, Stored(kZeroToOne)); });
  // A failed read passes on nullopt, which keeps the dialog open with nothing stored.
  if (!read) return read;
  const bool towardsSoil = controls.IsChecked(kTowardsSoil);
  // The radio choice becomes the sign of the normal component: towards the soil gives vn = +1,
  // away from it gives -1. The tangential component is always cleared.
  row_.vn = towardsSoil ? 1.0 : -1.0;
  row_.vt = 0.0;
  block_.value1 = factor;
  block_.value2 = openedValue2_;
  block_.flag1 = towardsSoil;
  return kDialogTrue;
}

}  // namespace zor::ui
