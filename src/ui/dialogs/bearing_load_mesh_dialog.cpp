// Template 164 "ZOR- Netz Traglast" and its procedure; the element count it shares with the
// slope-mesh dialog.
#include "ui/dialogs/bearing_load_mesh_dialog.h"

#include <algorithm>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Id of the single edit field; the enum holds no other control id.
constexpr int kElementCount = 1045;
enum Box { kCount = 1, kNote };

constexpr ControlTemplate kControls[] = {
    GroupBox(kCount, "Anzahl der Elemente", {kDialogBox, 0, 0}),
    EditField(kElementCount, {kCount, 0, 0}),
    GroupBox(kNote, "Hinweis zur Erstellung eines Traglast- Netzes", {kDialogBox, 1, 0}),
    Label("Das ZOR- Netz wird automatisch erstellt durch grafische  Eingabe von 4 Hilfspunkten",
          {kNote, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

constexpr DialogTemplate kTemplate{kTemplateBearingLoadMesh, "ZOR- Netz Traglast", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

std::optional<int> DlgProcBearingLoadMesh::Init(DialogControls& controls) {
  // The raised value is written back, so a count of 0 or below becomes 1 in sizes_ even when the
  // dialog is then cancelled.
  sizes_.elementCount = std::max(sizes_.elementCount, 1);
  ShowInteger(controls, kElementCount, sizes_.elementCount, 3);
  return std::nullopt;
}

std::optional<int> DlgProcBearingLoadMesh::Command(int id, DialogControls& controls) {
  // kIdCancel is still handled although the template has no Cancel button.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The result of ReadAllOrNothing is returned as is, so a refused count decides the outcome
  // there.
  return ReadAllOrNothing(
      controls,
      [&] {
        // The bounds are 1 and kMaxElements, the latter converted to double for ValueRange.
        ReadInteger(controls, kElementCount, sizes_.elementCount,
                    ValueRange{1.0, static_cast<double>(kMaxElements)});
      },
      sizes_);
}

}  // namespace zor::ui
