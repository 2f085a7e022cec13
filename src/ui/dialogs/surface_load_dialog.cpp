// Template 156 "Oberflächenlastkomponenten in kN/m*m" and its procedure.
#include "ui/dialogs/surface_load_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// The stress fields and the check controls use fixed ids. The ends use the shared kIdLoad* ids
// supplied by the load end boxes.
enum Control {
  kNormalStart = 229,
  kTangentialStart = 230,
  kNormalEnd = 231,
  kTangentialEnd = 232,
  // The only control ReadMore reads back. The label beside it says the check applies to all
  // surface loads.
  kCheckActive = 224,
  // Both factor controls are static texts. ShowMore fills them, and nothing reads them back.
  kNormalFactor = 225,
  kTangentialFactor = 227,
};

// kLeftPoint and kRightPoint are the boxes of LoadEndBoxes.
enum Box { kLoad = 1, kLeft, kRight, kLeftPoint, kRightPoint, kCheck, kFactors };

// Rows of the dialog box, in order: the load number box from LoadNumberBox at row 0, the left and
// right stress boxes side by side in row 1, the end point boxes from LoadEndBoxes, the check box
// group in row 3 and the factors in row 4.
constexpr auto kControls = JoinControls(
    LoadNumberBox(kLoad),
    std::array{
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
    },
    LoadEndBoxes(kLeftPoint, 2),
    std::array{
        GroupBox(kCheck, "Kontrolle der Übertragbarkeit der Lasten auf die GOK", {kDialogBox, 3, 0, 2}),
        CheckBox(kCheckActive, "Kontrolle aktiv", {kCheck, 0, 0}),
        Label("gilt für alle ", {kCheck, 0, 1}),
        Label(
            "Bei aktiver Kontrolle: Es wird geprüft, ob die Belastungen über den Reibungswinkel der obersten "
            "Schicht  auf den Boden übertragen werden können. Im negativen Fall werden sie auf zulässige "
            "Werte "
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
    });

// The id is shared with the header's kTemplateSurfaceLoad.
constexpr DialogTemplate kTemplate{kTemplateSurfaceLoad, "Oberflächenlastkomponenten in kN/m*m", kDialogPlain,
                                   kControls};
// Registered during static initialisation.
const DialogTemplateRegistration kRegistration(kTemplate);

// Start point, end point, then the stresses.
constexpr RealEdit<SurfaceLoadRecord> kValues[] = {
    {kIdLoadStartX, &SurfaceLoadRecord::x_AnfOrt}, {kIdLoadStartY, &SurfaceLoadRecord::y_AnfOrt},
    {kIdLoadEndX, &SurfaceLoadRecord::x_EndOrt},   {kIdLoadEndY, &SurfaceLoadRecord::y_EndOrt},
    {kNormalStart, &SurfaceLoadRecord::Fn_Anf},    {kTangentialStart, &SurfaceLoadRecord::Ft_Anf},
    {kNormalEnd, &SurfaceLoadRecord::Fn_End},      {kTangentialEnd, &SurfaceLoadRecord::Ft_End},
};

}  // namespace

// The base class takes the number field id and the eight pairs in kValues, which link the end
// coordinates and the four stresses to edit fields. This class only adds the check switch and the
// factors through ShowMore and ReadMore.
DlgProcSurfaceLoad::DlgProcSurfaceLoad(SurfaceLoadRecord& load, DialogTransferBlock& block)
    : DlgProcLoadValues(load, block, kIdLoadNumber, kValues) {}

// rf_n and rf_t are only shown, so the reduction the check found stays visible beside the
// stresses.
void DlgProcSurfaceLoad::ShowMore(DialogControls& controls) {
  ShowCheck(controls, kCheckActive, load_.Kontrolle_aktiv);
  ShowReal(controls, kNormalFactor, load_.rf_n);
  ShowReal(controls, kTangentialFactor, load_.rf_t);
}

// Only the switch is stored. rf_n and rf_t keep the values they had before the dialog opened.
void DlgProcSurfaceLoad::ReadMore(const DialogControls& controls) {
  ReadCheck(controls, kCheckActive, load_.Kontrolle_aktiv);
}

}  // namespace zor::ui
