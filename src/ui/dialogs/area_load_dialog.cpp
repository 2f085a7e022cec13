// Template 4301 "Fächenlastkomponenten in kN/m*m" and its procedure.
#include "ui/dialogs/area_load_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

enum Control { kNumber = 1065, kFxStart = 1066, kFyStart = 1067, kFxEnd = 1068, kFyEnd = 1069 };
enum Box { kLoad = 1, kLeft, kRight, kLeftPoint, kRightPoint, kComment };

constexpr ControlTemplate kControls[] = {
    GroupBox(kLoad, "Last-Nr.", {kDialogBox, 0, 0}),
    StaticText(kNumber, "Nr", {kLoad, 0, 0}),
    CheckBox(kIdAktiv, "aktiv", {kLoad, 0, 1}),
    GroupBox(kLeft, "linker Punkt: Belastung (Sannung)", {kDialogBox, 1, 0}),
    Label("x- Komponente (n. rechts = + )", {kLeft, 0, 0}),
    EditField(kFxStart, {kLeft, 0, 1}),
    Label("y- Komponente (n. unten = - )", {kLeft, 1, 0}),
    EditField(kFyStart, {kLeft, 1, 1}),
    GroupBox(kRight, "rechter Punkt: Belastung (Spannung)", {kDialogBox, 1, 1}),
    Label("x- Komponente (n. rechts = + )", {kRight, 0, 0}),
    EditField(kFxEnd, {kRight, 0, 1}),
    Label("y- Komponente (n. unten = - )", {kRight, 1, 0}),
    EditField(kFyEnd, {kRight, 1, 1}),
    GroupBox(kLeftPoint, "Koordinaten", {kDialogBox, 2, 0}),
    Label("x", {kLeftPoint, 0, 0}),
    EditField(kIdLoadStartX, {kLeftPoint, 0, 1}),
    Label("y", {kLeftPoint, 1, 0}),
    EditField(kIdLoadStartY, {kLeftPoint, 1, 1}),
    GroupBox(kRightPoint, "Koordinaten", {kDialogBox, 2, 1}),
    Label("x", {kRightPoint, 0, 0}),
    EditField(kIdLoadEndX, {kRightPoint, 0, 1}),
    Label("y", {kRightPoint, 1, 0}),
    EditField(kIdLoadEndY, {kRightPoint, 1, 1}),
    GroupBox(kComment, "Kommentar zur Berechnung der Flächenlast", {kDialogBox, 3, 0, 2}),
    Label("Die Kraftkomponenten werden durch Multilikation der gemittelten Spannungskomponenten mit der "
          "zugehörigen Lastlänge (nicht Projektion) ermittelt",
          {kComment, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateAreaLoad, "Fächenlastkomponenten in kN/m*m", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

std::optional<int> DlgProcAreaLoad::Init(DialogControls& controls) {
  ShowObjectNumber(controls, kNumber, block_);
  ShowAktiv(controls, load_.AktivFlag);
  ShowLoadEnds(controls, load_);
  ShowReal(controls, kFxStart, load_.Fx_Anf);
  ShowReal(controls, kFyStart, load_.Fy_Anf);
  ShowReal(controls, kFxEnd, load_.Fx_End);
  ShowReal(controls, kFyEnd, load_.Fy_End);
  return std::nullopt;
}

std::optional<int> DlgProcAreaLoad::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  ReadAktiv(controls, load_.AktivFlag);
  ReadLoadEnds(controls, load_);
  ReadReal(controls, kFxStart, load_.Fx_Anf);
  ReadReal(controls, kFyStart, load_.Fy_Anf);
  ReadReal(controls, kFxEnd, load_.Fx_End);
  ReadReal(controls, kFyEnd, load_.Fy_End);
  return kDialogTrue;
}

}  // namespace zor::ui
