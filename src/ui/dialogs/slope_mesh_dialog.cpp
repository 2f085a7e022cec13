// Template 131 "ZOR- Netz Böschung" and its procedure.
#include "ui/dialogs/slope_mesh_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// These ids are read and written only in this file. The element count field is the one that count_
// handles.
enum Control { kElementCount = 1045, kAllVertical = 1047, kJanbu = 1048 };
// Three boxes are stacked in rows 0 to 2 of the dialog box.
enum Box { kNote = 1, kCount, kInnerEdges };

// The only button is OK. The element count has no range of its own here; count_ handles it.
constexpr ControlTemplate kControls[] = {
    GroupBox(kNote, "Hinweis zur Böschungs- Netz Erstellung", {kDialogBox, 0, 0}),
    Label("Das ZOR- Netz wird automatisch erstellt durch grafische Eingabe von 4 Hilfspunkten.",
          {kNote, 0, 0}),
    GroupBox(kCount, "Anzahl der ZOR-Elemente", {kDialogBox, 1, 0}),
    EditField(kElementCount, {kCount, 0, 0}),
    GroupBox(kInnerEdges, "Innere Elementkanten", {kDialogBox, 2, 0}),
    CheckBox(kAllVertical, "alle vertikal", {kInnerEdges, 0, 0}),
    CheckBox(kJanbu, "phi=0 und c=0 (Ansatz bei Janbu)", {kInnerEdges, 1, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// Registered during static initialisation under kTemplateSlopeMesh.
constexpr DialogTemplate kTemplate{kTemplateSlopeMesh, "ZOR- Netz Böschung", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// The two switches come from the session state. The element count field and the dialog's first
// result are left to count_.
std::optional<int> DlgProcSlopeMesh::Init(DialogControls& controls) {
  ShowCheck(controls, kAllVertical, session_.innerEdgesVertical);
  ShowCheck(controls, kJanbu, session_.innerEdgesJanbu);
  return count_.Init(controls);
}

std::optional<int> DlgProcSlopeMesh::Command(int id, DialogControls& controls) {
  // count_ sees every id first, and its result is the one returned. The two check boxes are stored
  // whenever id is OK, whatever count_ returned.
  const std::optional<int> result = count_.Command(id, controls);
  if (id == kIdOk) {
    ReadCheck(controls, kAllVertical, session_.innerEdgesVertical);
    ReadCheck(controls, kJanbu, session_.innerEdgesJanbu);
  }
  return result;
}

}  // namespace zor::ui
