// Template 156 "Oberflächenlastkomponenten in kN/m*m" and its procedure.
#include "ui/dialogs/surface_load_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

enum Control {
  kNumber = 1065,
  kNormalStart = 229,
  kTangentialStart = 230,
  kNormalEnd = 231,
  kTangentialEnd = 232,
  kCheckActive = 224,
  kNormalFactor = 225,
  kTangentialFactor = 227,
};

enum Box { kLoad = 1, kLeft, kRight, kLeftPoint, kRightPoint, kCheck, kFactors };

constexpr ControlTemplate kControls[] = {
    GroupBox(kLoad, "Last-Nr.", {kDialogBox, 0, 0}),
    StaticText(kNumber, "Nr", {kLoad, 0, 0}),
    CheckBox(kIdAktiv, "aktiv", {kLoad, 0, 1}),
    GroupBox(kLeft, "Belastung (Spannung) linker Punkt", {kDialogBox, 1, 0}),
    Label("Normal_Komponente\n+ = Druck", {kLeft, 0, 0}),
    EditField(kNormalStart, {kLeft, 0, 1}),
    Label("Tangential_Komponente", {kLeft, 1, 0}),
    EditField(kTangentialStart, {kLeft, 1, 1}),
    GroupBox(kRight, "Belastung (Spannung) rechter Punkt", {kDialogBox, 1, 1}),
    Label("Normal_Komponente", {kRight, 0, 0}),
    EditField(kNormalEnd, {kRight, 0, 1}),
    Label("Tangential_Komponente\n+ = im Uhrzeigersinn", {kRight, 1, 0}),
    EditField(kTangentialEnd, {kRight, 1, 1}),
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
    GroupBox(kCheck, "Kontrolle der Übertragbarkeit der Lasten auf die GOK", {kDialogBox, 3, 0, 2}),
    CheckBox(kCheckActive, "Kontrolle aktiv", {kCheck, 0, 0}),
    Label("gilt für alle ", {kCheck, 0, 1}),
    Label("Bei aktiver Kontrolle: Es wird geprüft, ob die Belastungen über den Reibungswinkel der obersten "
          "Schicht  auf den Boden übertragen werden können. Im negativen Fall werden sie auf zulässige Werte "
          "reduziert.",
          {kCheck, 1, 0, 2}),
    GroupBox(kFactors, "Reduktionsfaktoren gegenüber ursprünglicher Belastung zur Info",
             {kDialogBox, 4, 0, 2}),
    Label("rf_normal", {kFactors, 0, 0}),
    StaticText(kNormalFactor, "rf_n", {kFactors, 0, 1}),
    Label("rf_tangential", {kFactors, 0, 2}),
    StaticText(kTangentialFactor, "rf_t", {kFactors, 0, 3}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateSurfaceLoad, "Oberflächenlastkomponenten in kN/m*m", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

std::optional<int> DlgProcSurfaceLoad::Init(DialogControls& controls) {
  ShowObjectNumber(controls, kNumber, block_);
  ShowAktiv(controls, load_.AktivFlag);
  ShowCheck(controls, kCheckActive, load_.Kontrolle_aktiv);
  ShowReal(controls, kNormalFactor, load_.rf_n);
  ShowReal(controls, kTangentialFactor, load_.rf_t);
  ShowLoadEnds(controls, load_);
  ShowReal(controls, kNormalStart, load_.Fn_Anf);
  ShowReal(controls, kTangentialStart, load_.Ft_Anf);
  ShowReal(controls, kNormalEnd, load_.Fn_End);
  ShowReal(controls, kTangentialEnd, load_.Ft_End);
  return std::nullopt;
}

std::optional<int> DlgProcSurfaceLoad::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  ReadAktiv(controls, load_.AktivFlag);
  ReadCheck(controls, kCheckActive, load_.Kontrolle_aktiv);
  ReadLoadEnds(controls, load_);
  ReadReal(controls, kNormalStart, load_.Fn_Anf);
  ReadReal(controls, kTangentialStart, load_.Ft_Anf);
  ReadReal(controls, kNormalEnd, load_.Fn_End);
  ReadReal(controls, kTangentialEnd, load_.Ft_End);
  return kDialogTrue;
}

}  // namespace zor::ui
