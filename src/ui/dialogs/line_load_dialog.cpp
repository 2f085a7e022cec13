// Template 4304 "Linienlasten" and its procedure.
#include "ui/dialogs/line_load_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Edit ids of the two force components and the point coordinates.
enum Control { kFx = 1066, kFy = 1067, kX = 1070, kY = 1072 };
// Group box ids; kLoad is handed to LoadNumberBox, which places the load-number controls in row 0.
enum Box { kLoad = 1, kForces, kPoint };

// JoinControls puts the LoadNumberBox controls first and this dialog's own controls after them,
// with the forces box in row 1 and the point box in row 2.
constexpr auto kControls =
    JoinControls(LoadNumberBox(kLoad), std::array{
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
                                       });

// Template 4304, titled "Linienlasten", built from the joined control array.
constexpr DialogTemplate kTemplate{kTemplateLineLoad, "Linienlasten", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Pairs each edit id with the LineLoadRecord member it stands for. The table goes to
// DlgProcLoadValues, so a new field needs both an EditField above and a row here.
constexpr RealEdit<LineLoadRecord> kValues[] = {
    {kX, &LineLoadRecord::x_Ort},
    {kY, &LineLoadRecord::y_Ort},
    {kFx, &LineLoadRecord::Kraft_Fx},
    {kFy, &LineLoadRecord::Kraft_Fy},
};

}  // namespace

// The shared load procedure gets the record, the block, the load-number control id and the value
// table.
DlgProcLineLoad::DlgProcLineLoad(LineLoadRecord& load, DialogTransferBlock& block)
    : DlgProcLoadValues(load, block, kIdLoadNumber, kValues) {}

}  // namespace zor::ui
