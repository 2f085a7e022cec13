// Template 121 "Schicht- Werte" and its procedure.
#include "ui/dialogs/layer_values_dialog.h"

#include "platform/string_table.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Control ids: the read-only layer number, the three values kept in the transfer block, and the
// layer's cgrad and YREFCONST.
enum Control {
  kNumber = 1028,
  kGammaWater = 1168,
  kFactorX = 1169,
  kFactorY = 1170,
  kCgrad = 233,
  kYrefConst = 234,
};

// Group box ids for the number, weights, shear values, the all-weights values and the hint.
enum Box { kLayer = 1, kWeight, kShear, kAllWeights, kHint };

// The soil edits use the shared ids read by the layer soil helpers. Gamma water and the x and y
// factors live in value1 to value3 of the block, not in the layer record.
constexpr ControlTemplate kControls[] = {
    GroupBox(kLayer, "Schicht- Nr", {kDialogBox, 0, 0}),
    StaticText(kNumber, "Schicht-Nr.", {kLayer, 0, 0}),
    GroupBox(kWeight, "Wichte", {kDialogBox, 1, 0}),
    Label("gamma -feucht", {kWeight, 0, 0}),
    EditField(kIdGammaF, {kWeight, 0, 1}),
    Label("gamma -gesättigt", {kWeight, 1, 0}),
    EditField(kIdGammaR, {kWeight, 1, 1}),
    GroupBox(kShear, "Scherparameter", {kDialogBox, 0, 1, 1, 2}),
    Label("Reibungswinkel Phi [°]", {kShear, 0, 0}),
    EditField(kIdPhi, {kShear, 0, 1}),
    Label("Kohäsion c [kN/m*m]", {kShear, 1, 0}),
    EditField(kIdCohesion, {kShear, 1, 1}),
    Label("cgrad in KN/m", {kShear, 2, 0}),
    EditField(kCgrad, {kShear, 2, 1}),
    Label("cgrad-- Zunahme nach unten = positiv", {kShear, 3, 0, 2}),
    CheckBox(kYrefConst, "YREFCONST", {kShear, 4, 0}),
    Label("checked: Ref = y(P1)\rnot: Ref = Polygon", {kShear, 4, 1}),
    GroupBox(kAllWeights, "Gilt für alle Gewichtsberechnungen", {kDialogBox, 2, 0}),
    Label("gamma-wasser", {kAllWeights, 0, 0}),
    EditField(kGammaWater, {kAllWeights, 0, 1}),
    Label("x -Faktor", {kAllWeights, 1, 0}),
    EditField(kFactorX, {kAllWeights, 1, 1}),
    Label("y- Faktor", {kAllWeights, 2, 0}),
    EditField(kFactorY, {kAllWeights, 2, 1}),
    GroupBox(kHint, "Hinweis", {kDialogBox, 2, 1}),
    Label("Es gilt: Gewicht_x= x-Faktor*Gewicht, Gewicht_y=y-Faktor*Gewicht, Vorzeichen: y nach unten = "
          "negativ und  x nach rechts = positiv",
          {kHint, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

// String table id of the message shown when YREFCONST is unchecked.
constexpr int kTextOnlyConstantReference = 9195;  // "nur angekreuzt (Ref = y(P1)): ..."

// The template title is "Schicht- Werte"; the id 121 is the one DlgProcLayerValues is opened with.
constexpr DialogTemplate kTemplate{kTemplateLayerValues, "Schicht- Werte", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// Shows the layer record first (number, soil values, cgrad, YREFCONST), then gamma water and the x
// and y factors from value1, value2 and value3.
std::optional<int> DlgProcLayerValues::Init(DialogControls& controls) {
  ShowInteger(controls, kNumber, block_.number1, 4);
  ShowLayerSoilValues(controls, layer_);
  ShowReal(controls, kCgrad, layer_.cgrad);
  ShowCheck(controls, kYrefConst, layer_.YREFCONST);
  ShowReal(controls, kGammaWater, block_.value1);
  ShowReal(controls, kFactorX, block_.value2);
  ShowReal(controls, kFactorY, block_.value3);
  return std::nullopt;
}

// Cancel returns kDialogFalse and leaves the layer and the block as they were.
std::optional<int> DlgProcLayerValues::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The data file holds no reference depth of its own for a layer: read back, every layer takes
  // y(P1), and so does every calculation, which calculates the project as its file holds it.
  if (layer_.YREFCONST && !controls.IsChecked(kYrefConst)) {
    // Unchecking a set YREFCONST is refused with the string-table message, and nothing is read.
    // Checking it when it was clear is accepted.
    ReportRefusedField(controls, {kYrefConst, LoadString(kTextOnlyConstantReference)});
    return std::nullopt;
  }
  // All reads run inside ReadAllOrNothing, with both layer_ and block_ handed in, since the reads
  // write into both.
  return ReadAllOrNothing(
      controls,
      [&] {
        // YREFCONST is read first; the refusal check above has already ruled out the case where it
        // would go from set to clear.
        ReadCheck(controls, kYrefConst, layer_.YREFCONST);
        ReadLayerSoilValues(controls, layer_);
        // cgrad and gamma water must not be negative. The x and y factors use kStoredValue, so a
        // negative factor such as -1.0 is taken, in line with the sign rule in the hint.
        ReadReal(controls, kCgrad, layer_.cgrad, kStoredNotNegative);
        ReadReal(controls, kGammaWater, block_.value1, kStoredNotNegative);
        ReadReal(controls, kFactorX, block_.value2, kStoredValue);
        ReadReal(controls, kFactorY, block_.value3, kStoredValue);
      },
      layer_, block_);
}

}  // namespace zor::ui
