// Template 110 "Zielfunktion + Berechnungseinstellungen" and its procedure.
#include "ui/dialogs/calculation_settings_dialog.h"

#include <algorithm>

#include "platform/string_table.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

// Ids of the controls; kSafetyFactor and kWork are the two radio buttons that stand for number1.
enum Control {
  kSafetyFactor = 1043,
  kWork = 1044,
  kDepth = 1254,
  kReduceFlank = 1221,
  kCalc3D = 1222,
  kK0FromPhi = 1223,
  kK0 = 1255,
  kReduceAnchors = 1224,
  kReducePiles = 1225,
  kReduceMembers = 1226,
  kLambda = 1322,
  kPreOptimise = 1355,
  kPso = 1356,
  kCalculationLine = 1358,
  kFrictionAveraging = 208,
  kFpsi = 1323,
};

// Group-box ids for the layout; kCalculate holds the OK and Cancel buttons instead of the button
// bar.
enum Box { kTarget = 1, kKind, kMethods, kReductions, kTension, kDilatancy, kPseudo3D, kCalculate };

constexpr ControlTemplate kControls[] = {
    GroupBox(kTarget, "Zielfunktion", {kDialogBox, 0, 0}),
    RadioButton(kSafetyFactor, "Standsicherheit", 1, {kTarget, 0, 0}),
    RadioButton(kWork, "Arbeit", 1, {kTarget, 1, 0}),
    GroupBox(kKind, "Berechnungsart", {kDialogBox, 0, 1}),
    StaticText(kCalculationLine, "Berechnung", {kKind, 0, 0}),
    GroupBox(kMethods, "Optimierungsmethode(n) bei gewählter Berechnungsart \"Optimierung\"",
             {kDialogBox, 1, 0, 2}),
    CheckBox(kPreOptimise, "Vorab- Optimierung der Hilfspunkte P1 - P4 (nur bei Böschungen)",
             {kMethods, 0, 0}),
    CheckBox(kPso, "PSO- Optimierung (meist die Hauptoptimierung)", {kMethods, 1, 0}),
    GroupBox(kReductions, "Schnittkräfte aus Konstruktionen mit Standsicherheit reduzieren",
             {kDialogBox, 2, 0, 2}),
    CheckBox(kReduceAnchors, "Ankerkräfte", {kReductions, 0, 0}),
    CheckBox(kReducePiles, "Pfahlkräfte", {kReductions, 0, 1}),
    CheckBox(kReduceMembers, "Bauteilkräfte", {kReductions, 0, 2}),
    GroupBox(kTension, " evtl. zulässige Zugkräfte bei Kohäsion", {kDialogBox, 3, 0}),
    Label("0 <= lambda <= 2 empfohlen", {kTension, 0, 0}),
    EditField(kLambda, {kTension, 0, 1}),
    GroupBox(kDilatancy, "Dilatanz", {kDialogBox, 3, 1}),
    Label("Dilatanzfaktor -1 <= fpsi <= 1", {kDilatancy, 0, 0}),
    EditField(kFpsi, {kDilatancy, 0, 1}),
    GroupBox(kPseudo3D, "Pseudo-3D-Berechnung mit Flankenkräften", {kDialogBox, 4, 0, 2}),
    CheckBox(kCalc3D, "3D- Berechnung (Alternative ist 2D)", {kPseudo3D, 0, 0, 2}),
    Label("Berechnungstiefe in  [m]", {kPseudo3D, 1, 0}),
    EditField(kDepth, {kPseudo3D, 1, 1}),
    CheckBox(kK0FromPhi, "K0 = 1-sin(phi)  oder K0 = const =", {kPseudo3D, 2, 0}),
    EditField(kK0, {kPseudo3D, 2, 1}),
    CheckBox(kReduceFlank, "Flankenkräfte mit Sicherheit reduzieren", {kPseudo3D, 3, 0, 2}),
    CheckBox(kFrictionAveraging,
             "Reibungswinkelmittelung bei Schichten  kraftgesteuert (sonst :längengewichtet)",
             {kDialogBox, 5, 0, 2}),
    GroupBox(kCalculate, "Berechnen", {kDialogBox, 6, 0, 2}),
    DefaultButton(kIdOk, "OK", {kCalculate, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kCalculate, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateCalculationSettings, "Zielfunktion + Berechnungseinstellungen",
                                   kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// The check boxes and the flags of the block they show, in the order OK reads them.
struct CheckedFlag {
  int id;
  // Pointer to the bool member of the block that the box shows, used as block_.*flag.
  bool DialogTransferBlock::*flag;
};
// Nine boxes; flag9 has no box because it picks the caption of the calculation line.
constexpr CheckedFlag kCheckedFlags[] = {
    {kPreOptimise, &DialogTransferBlock::flag1},        {kPso, &DialogTransferBlock::flag2},
    {kReduceAnchors, &DialogTransferBlock::flag3},      {kReducePiles, &DialogTransferBlock::flag4},
    {kReduceMembers, &DialogTransferBlock::flag5},      {kCalc3D, &DialogTransferBlock::flag6},
    {kK0FromPhi, &DialogTransferBlock::flag7},          {kReduceFlank, &DialogTransferBlock::flag8},
    {kFrictionAveraging, &DialogTransferBlock::flag10},
};

}  // namespace

void TransferCalcSettings(ProjectSettingsRecord& s, OptimisationRecord& o, DialogTransferBlock& b,
                          bool toBlock) {
  // Every pair is copied one way or the other; listing them once keeps the two ways in step.
  const auto copy = [toBlock](auto& blockField, auto& recordField) {
    if (toBlock) {
      blockField = recordField;
    } else {
      recordField = blockField;
    }
  };
  // number1 carries the target: Init reads 1 as work and anything else as safety factor, and
  // Command writes 1 or 2.
  copy(b.number1, o.ZielFlag);
  copy(b.flag1, o.preOptimiseAuxPoints);
  copy(b.flag2, o.usePso);
  copy(b.flag3, s.reduceAnchorForces);
  copy(b.flag4, s.reducePileForces);
  copy(b.flag5, s.reduceMemberForces);
  copy(b.flag6, s.calc3D);
  copy(b.flag7, s.k0FromFrictionAngle);
  copy(b.flag8, s.reduceFlankForces);
  copy(b.flag10, s.forceWeightedFrictionAveraging);
  copy(b.value1, o.lambda);
  copy(b.value2, s.K0);
  copy(b.value3, s.calculationDepth);
  copy(b.value4, s.fpsi);
  // Only on the way back: fpsi 0.3 turns dilatancyOn on, fpsi 0 turns it off, whatever it was
  // before.
  if (!toBlock) s.dilatancyOn = s.fpsi != 0.0;
}

std::optional<int> DlgProcCalculationSettings::Init(DialogControls& controls) {
  // flag9 chooses the caption: the optimisation text when set, the single-calculation text
  // otherwise.
  const int caption = block_.flag9 ? kTextOptimise : kTextCalculateOnce;
  // The loaded string is cut to kDialogFieldCharacters before it is shown.
  controls.SetText(kCalculationLine, CutToCharacters(LoadString(caption), kDialogFieldCharacters));
  // Checks only one of the two radio buttons; every number1 value other than 1 shows the safety
  // factor.
  ShowCheck(controls, block_.number1 == 1 ? kWork : kSafetyFactor, true);
  // Each box shows the block flag its table entry points at.
  for (const CheckedFlag& box : kCheckedFlags) ShowCheck(controls, box.id, block_.*box.flag);
  ShowReal(controls, kLambda, block_.value1);
  ShowReal(controls, kK0, block_.value2);
  ShowReal(controls, kDepth, block_.value3);
  ShowReal(controls, kFpsi, block_.value4);
  return std::nullopt;
}

std::optional<int> DlgProcCalculationSettings::Command(int id, DialogControls& controls) {
  // Cancel returns before any read, so the block keeps the values Init showed.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  return ReadAllOrNothing(
      controls,
      [&] {
        // lambda, K0 and the depth may not be negative; fpsi below has no rule of its own.
        ReadReal(controls, kLambda, block_.value1, kNotNegative);
        ReadReal(controls, kK0, block_.value2, kNotNegative);
        ReadReal(controls, kDepth, block_.value3, kNotNegative);
        // fpsi is clamped only when its read succeeds: 1.5 is stored as 1.0 and -3 as -1.0.
        if (ReadReal(controls, kFpsi, block_.value4)) block_.value4 = std::clamp(block_.value4, -1.0, 1.0);
        // An unchecked kWork stores 2, so the safety factor is the fallback.
        block_.number1 = controls.IsChecked(kWork) ? 1 : 2;
        // The same table as Init, so every box stores the flag it showed.
        for (const CheckedFlag& box : kCheckedFlags) ReadCheck(controls, box.id, block_.*box.flag);
      },
      block_);
}

}  // namespace zor::ui
