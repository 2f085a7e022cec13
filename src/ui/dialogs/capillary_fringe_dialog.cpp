// Template 4319 "Teilgesättigte Schicht mit Kapillarsaum" and its procedure.
#include "ui/dialogs/capillary_fringe_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Control ids shared by the template and the Show and Read calls; kLayerNumber is a static, not an
// edit field.
enum Control {
  kFormula = 208,
  kActive = 1221,
  kNoSuction = 1155,
  kLinearToZero = 1156,
  kConstant = 1157,
  kLinearVsog = 1158,
  kVsog = 1312,
  kLayerNumber = 1314,
  kHk = 1338,
  kHaToHk = 1339,
  kGrainWeight = 1340,
  kAlpha = 1351,
};
// Group-box ids; kLayer holds only the layer-number static.
enum Box { kConditions = 1, kOptions, kInput, kLayer, kCaution, kFormulaChoice };

// Controls sit in rows and columns of their group box: kOptions puts the v_sog label and field in
// row 4, next to the last radio button.
constexpr ControlTemplate kControls[] = {
    GroupBox(kConditions, "Voraussetzungen", {kDialogBox, 0, 0}),
    Label("Eine teilgesättigte Schicht kann nur berücksichtigt werden, wenn", {kConditions, 0, 0}),
    Label("Grundwasserpolygon und Kapillarsaum innerhalb einer Schicht", {kConditions, 1, 0}),
    Label("ZOR-Netz systematisch", {kConditions, 2, 0}),
    Label("Kapillarhöhe hk = const", {kConditions, 3, 0}),
    GroupBox(kLayer, "Schicht-Nr.", {kDialogBox, 0, 1}),
    StaticText(kLayerNumber, "1", {kLayer, 0, 0}),
    GroupBox(kOptions, "Optionen", {kDialogBox, 1, 0, 2}),
    CheckBox(kActive, "Kapillarsaum aktiv", {kOptions, 0, 0}),
    RadioButton(kNoSuction, "Saugspannungen oberhalb KPS = 0", 1, {kOptions, 1, 0}),
    RadioButton(kLinearToZero, "Saugspannungen oberhalb KPS linear auf 0 abnehmend", 1, {kOptions, 2, 0}),
    RadioButton(kConstant, "Saugspannungen oberhalb KPS = konst", 1, {kOptions, 3, 0}),
    RadioButton(kLinearVsog, "Saugspannungen linear mit v_sog berechnen", 1, {kOptions, 4, 0}),
    Label("v_sog = us_ob/us_unt\n0 <= v_sog <=1\nempfohlen", {kOptions, 4, 1}),
    EditField(kVsog, {kOptions, 4, 2}),
    GroupBox(kInput, "Eingangswerte", {kDialogBox, 2, 0, 2}),
    Label("Steighöhe hk in [m]", {kInput, 0, 0}),
    EditField(kHk, {kInput, 0, 1}),
    Label("Verhältnis hA/ hk [1]\n0 <= hA/ hr < 1", {kInput, 1, 0}),
    EditField(kHaToHk, {kInput, 1, 1}),
    Label("Kornwichte", {kInput, 2, 0}),
    EditField(kGrainWeight, {kInput, 2, 1}),
    Label("Exponent alpha\n0 <= alpha <=10 ", {kInput, 3, 0}),
    EditField(kAlpha, {kInput, 3, 1}),
    GroupBox(kFormulaChoice, "Formelauswahl", {kDialogBox, 3, 0, 2}),
    CheckBox(kFormula, "(konservative) Formel nach Velbrak, sonst nach Vanapalli", {kFormulaChoice, 0, 0}),
    GroupBox(kCaution, "Vorsicht", {kDialogBox, 4, 0, 2}),
    Label("Es sollte gewährleistet sein, dass der  Scherfestigkeit erzeugende Unterdruck dauerhaft  wirkt !",
          {kCaution, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateCapillaryFringe, "Teilgesättigte Schicht mit Kapillarsaum",
                                   kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Pairs each of the four radio buttons with the suctionMode value 0 to 3 it stands for; Init and
// Command use the same table.
constexpr RadioChoice kSuctionModes[] = {
    {kNoSuction, 0}, {kLinearToZero, 1}, {kConstant, 2}, {kLinearVsog, 3}};

// The values in the order OK reads them; none may be negative. The printed upper limits are
// advice only.
constexpr struct {
  int id;
  // Pointer to a double field of the record, used as capillary_.*field.
  double CapillaryRecord::*field;
} kValues[] = {{kHk, &CapillaryRecord::hk},
               {kHaToHk, &CapillaryRecord::hAzuhk},
               {kGrainWeight, &CapillaryRecord::gammas},
               {kAlpha, &CapillaryRecord::alpha},
               {kVsog, &CapillaryRecord::v_sog}};

}  // namespace

std::optional<int> DlgProcCapillaryFringe::Init(DialogControls& controls) {
  // Flags, mode and layer are shown first, then the five values in table order.
  ShowCheck(controls, kActive, capillary_.aktiv_flag);
  ShowCheck(controls, kFormula, capillary_.formulaFlag);
  // Checks the button whose value in kSuctionModes equals suctionMode.
  ShowRadioChoice(controls, kSuctionModes, capillary_.suctionMode);
  // The layer number is shown but never read back in Command, so this dialog cannot change it.
  ShowInteger(controls, kLayerNumber, capillary_.layerNumber, 4);
  for (const auto& value : kValues) ShowReal(controls, value.id, capillary_.*value.field);
  return std::nullopt;
}

std::optional<int> DlgProcCapillaryFringe::Command(int id, DialogControls& controls) {
  // Cancel returns before any read, so capillary_ keeps its values.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  return ReadAllOrNothing(
      controls,
      [&] {
        // Flags and suction mode are read in the same call to ReadAllOrNothing as the values.
        ReadCheck(controls, kActive, capillary_.aktiv_flag);
        ReadCheck(controls, kFormula, capillary_.formulaFlag);
        // Stores the value paired with the checked button in kSuctionModes.
        ReadRadioChoice(controls, kSuctionModes, capillary_.suctionMode);
        for (const auto& value : kValues)
          ReadReal(controls, value.id, capillary_.*value.field, kStoredNotNegative);
      },
      capillary_);
}

}  // namespace zor::ui
