// Template 4301 "Fächenlastkomponenten in kN/m*m" and its procedure.
#include "ui/dialogs/area_load_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Ids of the four stress fields; the point fields use the kIdLoad* ids instead.
enum Control { kFxStart = 1066, kFyStart = 1067, kFxEnd = 1068, kFyEnd = 1069 };
// kLeftPoint and kRightPoint are the boxes of LoadEndBoxes.
enum Box { kLoad = 1, kLeft, kRight, kLeftPoint, kRightPoint, kComment };

// JoinControls puts the arrays together in this order: the number box, the two stress boxes, the
// point boxes from LoadEndBoxes starting at kLeftPoint, then the comment and the buttons.
constexpr auto kControls = JoinControls(
    LoadNumberBox(kLoad),
    std::array{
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
    },
    LoadEndBoxes(kLeftPoint, 2),
    std::array{
        GroupBox(kComment, "Kommentar zur Berechnung der Flächenlast", {kDialogBox, 3, 0, 2}),
        Label("Die Kraftkomponenten werden durch Multilikation der gemittelten Spannungskomponenten mit der "
              "zugehörigen Lastlänge (nicht Projektion) ermittelt",
              {kComment, 0, 0}),
        DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
        PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
    });

constexpr DialogTemplate kTemplate{kTemplateAreaLoad, "Fächenlastkomponenten in kN/m*m", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Start point, end point, then the stresses.
constexpr RealEdit<AreaLoadRecord> kValues[] = {
    {kIdLoadStartX, &AreaLoadRecord::x_AnfOrt}, {kIdLoadStartY, &AreaLoadRecord::y_AnfOrt},
    {kIdLoadEndX, &AreaLoadRecord::x_EndOrt},   {kIdLoadEndY, &AreaLoadRecord::y_EndOrt},
    {kFxStart, &AreaLoadRecord::Fx_Anf},        {kFyStart, &AreaLoadRecord::Fy_Anf},
    {kFxEnd, &AreaLoadRecord::Fx_End},          {kFyEnd, &AreaLoadRecord::Fy_End},
};

}  // namespace

// All behaviour comes from DlgProcLoadValues, which gets the record, the block, the id of the
// number static and the kValues table, whose eight entries each pair an edit id with a field of
// the record.
DlgProcAreaLoad::DlgProcAreaLoad(AreaLoadRecord& load, DialogTransferBlock& block)
    : DlgProcLoadValues(load, block, kIdLoadNumber, kValues) {}

}  // namespace zor::ui
