// Template 4335 "Bauteilpunkt und Eigenschaften" and the point part of its procedure.
#include "ui/dialogs/member_point_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Control ids of the read-only point number and the two coordinate edits.
enum Control { kPointNumber = 1314, kX = 1003, kY = 1015 };
// Group box ids: kPoint holds the numbers and coordinates, kProperties the member values.
enum Box { kPoint = 1, kProperties };

// The member number, aktiv, weight and tau controls use the shared ids, so the inherited Init and
// Command fill and read them unchanged.
constexpr ControlTemplate kControls[] = {
    GroupBox(kPoint, "Punkt", {kDialogBox, 0, 0}),
    Label("Bauteil- Nr.", {kPoint, 0, 0}),
    StaticText(kIdMemberNumber, "BtNr", {kPoint, 0, 1}),
    Label("Punkt- Nr.", {kPoint, 1, 0}),
    StaticText(kPointNumber, "PNr", {kPoint, 1, 1}),
    Label("x- Koordinate", {kPoint, 2, 0}),
    EditField(kX, {kPoint, 2, 1}),
    Label("y- Koordinate", {kPoint, 3, 0}),
    EditField(kY, {kPoint, 3, 1}),
    GroupBox(kProperties, "Eigenschaften", {kDialogBox, 0, 1}),
    CheckBox(kIdAktiv, "aktiv", {kProperties, 0, 0}),
    Label("Gamma [kN/m³]", {kProperties, 1, 0}),
    EditField(kIdMemberWeight, {kProperties, 1, 1}),
    Label("Tau [kN/m²]", {kProperties, 2, 0}),
    EditField(kIdMemberTau, {kProperties, 2, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateMemberPoint, "Bauteilpunkt und Eigenschaften", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// Called by the inherited Init after the member number and before the weight. It shows number2 as
// passed in, but the coordinates of the clamped Point().
void DlgProcMemberPoint::ShowPoint(DialogControls& controls) {
  ShowInteger(controls, kPointNumber, block_.number2, 4);
  ShowReal(controls, kX, member_.x[Point()]);
  ShowReal(controls, kY, member_.y[Point()]);
}

// Called by the inherited Command inside ReadAllOrNothing, after aktiv and before the weight.
// Coordinates use kStoredValue, so any value is taken.
void DlgProcMemberPoint::ReadPoint(const DialogControls& controls) {
  ReadReal(controls, kX, member_.x[Point()], kStoredValue);
  ReadReal(controls, kY, member_.y[Point()], kStoredValue);
}

}  // namespace zor::ui
