// Template 177 "Pfahl mit Normal- und Querkraftverlauf" and its procedure.
#include "ui/dialogs/pile_dialog.h"

#include <algorithm>

#include "loads/piles.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"
#include "util/geometry.h"

namespace zor::ui {
namespace {

// Ids of the pile dialog's edits and its number field.
enum Control {
  kHeadX = 1298,
  kHeadY = 1299,
  kFootX = 1300,
  kFootY = 1301,
  kN1 = 1302,
  kN2 = 1303,
  kN3 = 1304,
  kLengthN1 = 1305,
  kLengthN2 = 1306,
  kQ0 = 1307,
  kLengthQ1 = 1308,
  kLengthQ2 = 1309,
  kNumber = 1310,
};

// Group boxes; kPileNumber, kDefinitions and the picture share the dialog's top row.
enum Box { kPileNumber = 1, kDefinitions, kCoordinates, kNormalForce, kShearForce, kHints };

constexpr ControlTemplate kControls[] = {
    GroupBox(kPileNumber, "Pfahl- Nr", {kDialogBox, 0, 0}),
    StaticText(kNumber, "01", {kPileNumber, 0, 0}),
    CheckBox(kIdAktiv, "aktiv", {kPileNumber, 0, 1}),
    GroupBox(kDefinitions, "Definitionen", {kDialogBox, 0, 1}),
    Label("Alle Längen in [m]", {kDefinitions, 0, 0}),
    Label("Alle Kräfte in [kN/m]", {kDefinitions, 1, 0}),
    Label("(Dies entspricht :", {kDefinitions, 2, 0}),
    Label("Pfahlabstand = 1 [m] )", {kDefinitions, 3, 0}),
    GroupBox(kCoordinates, "Pfahl- Koordinaten", {kDialogBox, 1, 0, 2}),
    Label("x -Kopf =", {kCoordinates, 0, 0}),
    EditField(kHeadX, {kCoordinates, 0, 1}),
    Label("y-Kopf =", {kCoordinates, 0, 2}),
    EditField(kHeadY, {kCoordinates, 0, 3}),
    Label("x -Fuß =", {kCoordinates, 1, 0}),
    EditField(kFootX, {kCoordinates, 1, 1}),
    Label("y-Fuß =", {kCoordinates, 1, 2}),
    EditField(kFootY, {kCoordinates, 1, 3}),
    GroupBox(kNormalForce, "Normalkraft", {kDialogBox, 2, 0}),
    Label("Kraft N1 =", {kNormalForce, 0, 0}),
    EditField(kN1, {kNormalForce, 0, 1}),
    Label("Länge ln1=", {kNormalForce, 1, 0}),
    EditField(kLengthN1, {kNormalForce, 1, 1}),
    Label("Kraft N2 =", {kNormalForce, 2, 0}),
    EditField(kN2, {kNormalForce, 2, 1}),
    Label("Länge ln2=", {kNormalForce, 3, 0}),
    EditField(kLengthN2, {kNormalForce, 3, 1}),
    Label("Kraft N3 =", {kNormalForce, 4, 0}),
    EditField(kN3, {kNormalForce, 4, 1}),
    GroupBox(kShearForce, "Querkraft", {kDialogBox, 2, 1}),
    Label("Kraft Q0 =", {kShearForce, 0, 0}),
    EditField(kQ0, {kShearForce, 0, 1}),
    Label("Länge lq1=", {kShearForce, 1, 0}),
    EditField(kLengthQ1, {kShearForce, 1, 1}),
    Label("Länge lq2=", {kShearForce, 2, 0}),
    EditField(kLengthQ2, {kShearForce, 2, 1}),
    GroupBox(kHints, "Hinweise", {kDialogBox, 3, 0, 2}),
    Label("Einzelne Kräfte -und Längen-", {kHints, 0, 0}),
    Label("dürfen 0 sein.", {kHints, 1, 0}),
    Label("Die Kräfte können -optional- mit", {kHints, 2, 0}),
    Label("mit eta reduziert werden.", {kHints, 3, 0}),
    Picture(kNoControlId, kPilePicture, {kDialogBox, 0, 2, 1, 4}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplatePile, "Pfahl mit Normal- und Querkraftverlauf", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// The twelve values in the order of their edits; the lengths are taken when >= 0.
struct PileField {
  // Control id of the edit.
  int id;
  // Field of the record that the edit shows and sets.
  double PileRecord::*field;
  // A length is refused when negative; the other values are taken as typed.
  bool isLength;
};
// Init shows the values in this order and Command reads them in the same order.
constexpr PileField kFields[] = {
    {kHeadX, &PileRecord::x_Kopf, false}, {kHeadY, &PileRecord::y_Kopf, false},
    {kFootX, &PileRecord::x_Ende, false}, {kFootY, &PileRecord::y_Ende, false},
    {kN1, &PileRecord::N1_K, false},      {kN2, &PileRecord::N2_K, false},
    {kN3, &PileRecord::N3_K, false},      {kLengthN1, &PileRecord::N1_L, true},
    {kLengthN2, &PileRecord::N2_L, true}, {kQ0, &PileRecord::Q0_K, false},
    {kLengthQ1, &PileRecord::Q1_l, true}, {kLengthQ2, &PileRecord::Q2_l, true},
};

}  // namespace

std::optional<int> DlgProcPile::Init(DialogControls& controls) {
  PileRecord& p = pile_;
  // Also raises number2 in the block to at least 1.
  ShowObjectNumber(controls, kNumber, block_);
  ShowAktiv(controls, p.Aktivflag);
  // Shown before the clamping below, so the edits hold the record's values from before this
  // opening.
  for (const PileField& f : kFields) ShowReal(controls, f.id, p.*f.field);
  // The pile's length is the head-to-foot distance, computed from the stored coordinates, not from
  // the edits.
  p.length = Distance2D(p.x_Kopf, p.y_Kopf, p.x_Ende, p.y_Ende);
  // A pile of length 8 turns N1_L 10 into 8 and leaves 5 as it is; a pile of length 0 sets all
  // four to 0.
  for (double* length : {&p.N1_L, &p.N2_L, &p.Q1_l, &p.Q2_l}) {
    *length = p.length > 0.0 ? std::min(*length, p.length) : 0.0;
  }
  return std::nullopt;
}

std::optional<int> DlgProcPile::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The result is kept so a failed read can be returned as it is.
  const std::optional<int> read = ReadAllOrNothing(
      controls,
      [&] {
        ReadAktiv(controls, pile_.Aktivflag);
        for (const PileField& f : kFields)
          ReadReal(controls, f.id, pile_.*f.field, f.isLength ? kStoredNotNegative : kStoredValue);
      },
      pile_);
  // On a failed read the geometry is not rebuilt and the transfer state stays.
  if (!read) return read;
  // Reset only after a successful read.
  pile_.transferState = 0;
  // Runs after all twelve values are stored, so it uses the new head and foot.
  PrepareOnePileGeometry(pile_);
  // A successful OK always ends with kDialogTrue.
  return kDialogTrue;
}

}  // namespace zor::ui
