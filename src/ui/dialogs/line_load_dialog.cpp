// Template 4304 "Linienlasten" and its procedure.
#include "ui/dialogs/line_load_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

enum Control { kNumber = 1065, kFx = 1066, kFy = 1067, kX = 1070, kY = 1072 };
enum Box { kLoad = 1, kForces, kPoint };

constexpr ControlTemplate kControls[] = {
    GroupBox(kLoad, "Last-Nr.", {kDialogBox, 0, 0}),
    StaticText(kNumber, "Nr", {kLoad, 0, 0}),
    CheckBox(kIdAktiv, "aktiv", {kLoad, 0, 1}),
    GroupBox(kForces, "Lastkomponenten in [kN/m]", {kDialogBox, 1, 0}),
    Label("x- Komponente (n. rechts = + )", {kForces, 0, 0}),
    EditField(kFx, {kForces, 0, 1}),
    Label("y- Komponente (n. unten = - )", {kForces, 1, 0}),
    EditField(kFy, {kForces, 1, 1}),
    GroupBox(kPoint, "Koordinaten in [m]", {kDialogBox, 2, 0}),
    Label("x", {kPoint, 0, 0}),
    EditField(kX, {kPoint, 0, 1}),
    Label("y", {kPoint, 1, 0}),
    EditField(kY, {kPoint, 1, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateLineLoad, "Linienlasten", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

std::optional<int> DlgProcLineLoad::Init(DialogControls& controls) {
  ShowObjectNumber(controls, kNumber, block_);
  ShowAktiv(controls, load_.AktivFlag);
  ShowReal(controls, kX, load_.x_Ort);
  ShowReal(controls, kY, load_.y_Ort);
  ShowReal(controls, kFx, load_.Kraft_Fx);
  ShowReal(controls, kFy, load_.Kraft_Fy);
  return std::nullopt;
}

std::optional<int> DlgProcLineLoad::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  ReadAktiv(controls, load_.AktivFlag);
  ReadReal(controls, kX, load_.x_Ort);
  ReadReal(controls, kY, load_.y_Ort);
  ReadReal(controls, kFx, load_.Kraft_Fx);
  ReadReal(controls, kFy, load_.Kraft_Fy);
  return kDialogTrue;
}

}  // namespace zor::ui
